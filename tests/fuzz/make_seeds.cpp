// Fills a folder with inputs for the fuzzer to start from: the files and the state at many moments of a real play.

#include <filesystem>
#include <fstream>

#include "tests/fuzz/input.h"

int main(int argc, char** argv) {
  using namespace vazhebaf;
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  int frames = 0;
  const auto sample = [&](Play& play) {
    if (++frames % 25 != 0) return;
    Files files = play.disk.files;
    files["save.ini"] = play.game().snapshot();
    std::ofstream(folder / ("seed" + std::to_string(frames))) << packFiles(files);
  };
  Play early(tourFiles());
  early.afterFrame = [&] { sample(early); };
  tour(early);
  Play late(saved(99));
  late.afterFrame = [&] { sample(late); };
  winNextLevel(late);
  late.frames(25);
}
