// pdtlint <folder>: checks the print data of a folder (every chapter file
// with the templates and figures it places). Prints each problem and each
// deviation on a line of its own; exits 1 when there is a problem, 0 when
// there is none (deviations alone are no failure), 2 on a wrong call.

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/print_data_checker.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::fprintf(stderr, "usage: pdtlint <folder>\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    std::fprintf(stderr, "pdtlint: %s: not a folder\n", argv[1]);
    return 2;
  }
  const dravik::printdata::testing::Findings findings = dravik::printdata::testing::InspectPrintDataFolder(folder);
  for (const std::string& problem : findings.Problems) std::printf("problem: %s\n", problem.c_str());
  for (const std::string& deviation : findings.Deviations) std::printf("deviation: %s\n", deviation.c_str());
  return findings.Problems.empty() ? 0 : 1;
}
