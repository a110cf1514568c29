// The game without a window, played by commands on standard input.

#include <iostream>

#include "engine/text.h"
#include "hosts/desktop/disk_store.h"
#include "hosts/desktop/painter.h"
#include "hosts/drive/driver.h"

namespace vazhebaf {
namespace {

// The defaults make a run without `--seed` or `--clock` repeatable. An empty optional marks a
// value that failed to parse, and an empty `data` a folder that was never named; parseOptions
// refuses both.
struct Options {
  std::string data;
  std::optional<std::uint64_t> seed = 1;
  std::optional<WallClock> clock = HeadlessHost().time;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  // Reads names and values in pairs, so a last name without a value is left over here and caught
  // by the parity test below: `drive --data d --seed` has argc 4, the loop stops at i = 3, and 4
  // is even.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--data") {
      options.data = argv[i + 1];
    } else if (name == "--seed") {
      options.seed = parseWhole<std::uint64_t>(argv[i + 1]);
    } else if (name == "--clock") {
      options.clock = parseClock(argv[i + 1]);
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.data.empty() || !options.seed || !options.clock) return std::nullopt;
  return options;
}

void drive(const Options& options) {
  std::optional<Painter> painter;
  const auto camera = [&](const DrawList& list, const std::string& file) {
    // Built for the first picture and kept for later ones, so a run that takes none never looks
    // for the assets.
    if (!painter) painter.emplace(AssetFolder::besideProgram(), 2);
    painter->paint(list);
    if (cairo_surface_write_to_png(painter->image(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + file);
    }
  };
  DiskStore files(options.data);
  // Only the low 32 bits of the seed count: 4294967297 plays like 1.
  Driver driver(files, static_cast<std::uint32_t>(*options.seed), *options.clock, camera);
  // The end of the input is like pulling the plug: nothing more is saved.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.run(line) << std::endl;
}

}  // namespace
}  // namespace vazhebaf

int main(int argc, char** argv) {
  const std::optional<vazhebaf::Options> options = vazhebaf::parseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: drive --data DIR [--seed N] [--clock 2026-01-05T12:05:00]\n";
    return 2;
  }
  try {
    vazhebaf::drive(*options);
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
