// wasm_drive SEED SCRIPT: answers the driver's commands in SCRIPT, and then prints the game's files as JSON.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "hosts/drive/driver.h"

int main(int argc, char** argv) {
  using namespace vazhebaf;
  if (argc != 3) return 2;
  MemoryStore store;
  Driver driver(store, std::stoul(argv[1]), HeadlessHost().time);
  std::ifstream script(argv[2]);
  for (std::string line; std::getline(script, line);) std::cout << driver.run(line) << '\n';
  std::cout << nlohmann::json(store.files) << '\n';
}
