#include <filesystem>

#include "fennick/fennick_run.h"

int main() {
  dravik::fennick::KeepFreedBlocksForTheRun();
  return dravik::fennick::Run(std::filesystem::current_path());
}
