// calculation_chain_bench [project.qdm]
//
// Runs the calculation request without a window on the project named, or on
// the largest example project, in a fresh copy of the built program folder,
// and prints the wall-clock time of every program in the order started, with
// its run status and outcome, and the time of the whole request.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"

namespace fs = std::filesystem;
using namespace dravik;
using namespace dravik::kelvane;
using Clock = std::chrono::steady_clock;

namespace {

fs::path LargestExample() {
  fs::path largest;
  std::uintmax_t size = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".qdm") continue;
    if (entry.file_size() > size) {
      size = entry.file_size();
      largest = entry.path();
    }
  }
  return largest;
}

// The run status in CAL_FLG as the program about to start will read it.
std::string StatusInCalcFlag(const fs::path& folder) {
  std::FILE* f = std::fopen((folder / "CAL_FLG").c_str(), "rb");
  if (!f) return "?";
  char line[32] = {};
  std::string status = std::fgets(line, sizeof line, f) ? std::string(line) : "?";
  std::fclose(f);
  const auto first = status.find_first_not_of(" \r\n");
  const auto last = status.find_last_not_of(" \r\n");
  return first == std::string::npos ? "?" : status.substr(first, last - first + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path project = argc > 1 ? fs::path(argv[1]) : LargestExample();
  const fs::path runFolder = fs::temp_directory_path() / ("calculation_chain_bench_" + std::to_string(::getpid()));

  RunServices services;
  services.startProgram = [](const fs::path& program, const std::vector<std::string>& arguments,
                             const fs::path& folder, const std::function<void()>& pump,
                             std::chrono::milliseconds pause) {
    const std::string status = StatusInCalcFlag(folder);
    const auto start = Clock::now();
    auto outcome = platform::RunProgramAndWait(program, arguments, folder, pump, pause);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-10s status %s  %9.3f s  %s\n", program.filename().c_str(), status.c_str(), seconds,
                outcome ? platform::DescribeOutcome(*outcome).c_str() : outcome.error().c_str());
    return outcome;
  };

  std::printf("project %s\n", project.string().c_str());
  std::ostringstream progress;
  const auto start = Clock::now();
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, runFolder, project, progress, services);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::error_code ignored;
  fs::remove_all(runFolder, ignored);
  if (!run) {
    std::fprintf(stderr, "%s\n", run.error().c_str());
    return 1;
  }
  std::printf("whole request %9.3f s, %s\n", seconds,
              run->resultsRead ? "results read back" : "the chain did not complete");
  return run->resultsRead ? 0 : 1;
}
