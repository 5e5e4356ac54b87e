// report_bench [project.qdm] [runs]
//
// Runs the calculation request without a window on the project named, or on
// the largest example project, in a fresh copy of the built program folder,
// then starts the report program there as the print run does, `runs` times
// (20 unless given), and prints the fastest, median and slowest wall-clock
// time of a report run, process start included.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/bench_projects.h"
#include "kelvane/runcontrol/headless_run.h"
#include "platform/process.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using dravik::bench::LargestExample;

int main(int argc, char** argv) {
  const fs::path project = argc > 1 ? fs::path(argv[1]) : LargestExample();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const fs::path runFolder = dravik::bench::BenchRunFolder("report_bench");
  std::ostringstream progress;
  auto run = dravik::kelvane::RunCalculationHeadless(DRAVIK_PROGRAM_DIR, runFolder, project, progress);
  if (!run || !run->resultsRead) {
    std::fprintf(stderr, "report_bench: the calculation of %s did not complete\n", project.c_str());
    fs::remove_all(runFolder);
    return 1;
  }
  std::vector<double> times;
  for (int k = 0; k < runs; ++k) {
    const auto start = Clock::now();
    auto outcome = dravik::platform::RunProgramAndWait(fs::path(DRAVIK_PROGRAM_DIR) / "mirolet", {},
                                                       run->programFolder, {}, std::chrono::milliseconds(1));
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!outcome || !outcome->Succeeded()) {
      std::fprintf(stderr, "report_bench: the report program failed\n");
      fs::remove_all(runFolder);
      return 1;
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("%s: %d report runs, fastest %.1f ms, median %.1f ms, slowest %.1f ms\n",
              project.filename().c_str(), runs, times.front(), times[times.size() / 2], times.back());
  fs::remove_all(runFolder);
  return 0;
}
