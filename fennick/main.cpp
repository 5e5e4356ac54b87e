#include <filesystem>

#include "fennick/fennick_run.h"

int main(int, char** argv) {
  dravik::fennick::TakeHugePagesForTheHeaps(argv);
  dravik::fennick::KeepFreedBlocksForTheRun();
  return dravik::fennick::Run(std::filesystem::current_path());
}
