#include <filesystem>

#include "fennick/fennick_run.h"

int main(int, char** argv) {
  const std::filesystem::path folder = std::filesystem::current_path();
  dravik::fennick::TakeHugePagesForTheHeaps(argv, folder);
  dravik::fennick::KeepFreedBlocksForTheRun();
  return dravik::fennick::Run(folder);
}
