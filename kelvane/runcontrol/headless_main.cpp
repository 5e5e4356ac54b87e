// dravik_calculate <built program folder> <run folder> [project.qdm]
//
// Runs the calculation chain of the desktop program without a window on a
// project, or on the template NEWFILE.QDM as a new project, in a fresh copy
// of the program folder, and lists the result files. Exit code 0 when the
// results were read back, 1 otherwise.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: dravik_calculate <built program folder> <run folder> [project.qdm]\n";
    return 2;
  }
  std::optional<std::filesystem::path> project;
  if (argc == 4) project = argv[3];
  auto run = dravik::kelvane::RunCalculationHeadless(argv[1], argv[2], project, std::cout);
  if (!run) {
    std::cerr << run.error() << "\n";
    return 1;
  }
  std::cout << "Program folder of the run: " << run->programFolder.string() << "\n";
  const std::vector<std::string> files = dravik::kelvane::ResultFilesOf(run->programFolder);
  for (const std::string& file : files) std::cout << "  " << file << "\n";
  std::cout << dravik::kelvane::HeadlessRunEnding(*run, files) << "\n";
  return run->resultsRead ? 0 : 1;
}
