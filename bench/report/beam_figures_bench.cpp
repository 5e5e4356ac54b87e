// beam_figures_bench [project.qdm] [runs]
//
// Runs the calculation request without a window on the project named, or on
// the largest example project, in a fresh copy of the built program folder,
// reads the report's inputs there once and then writes every beam figure of
// the run (load-sharing plan, frame model, load, section-force and
// moving-load figures) `runs` times (20 unless given), printing the figure
// count and the fastest, median and slowest wall-clock time of one pass.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/bench_projects.h"
#include "kelvane/runcontrol/headless_run.h"
#include "mirolet/report_generator.h"
#include "mirolet/tests/beam_figure_run.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using dravik::bench::LargestExample;

int main(int argc, char** argv) {
  const fs::path project = argc > 1 ? fs::path(argv[1]) : LargestExample();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  const fs::path runFolder = dravik::bench::BenchRunFolder("beam_figures_bench");
  std::ostringstream progress;
  auto run = dravik::kelvane::RunCalculationHeadless(DRAVIK_PROGRAM_DIR, runFolder, project, progress);
  if (!run || !run->resultsRead) {
    std::fprintf(stderr, "beam_figures_bench: the calculation of %s did not complete\n", project.c_str());
    fs::remove_all(runFolder);
    return 1;
  }
  dravik::mirolet::ReportGenerator report(run->programFolder);
  if (auto s = report.ReadReportInputs(); !s) {
    std::fprintf(stderr, "beam_figures_bench: %s\n", s.error().c_str());
    fs::remove_all(runFolder);
    return 1;
  }
  if (auto s = report.WriteBeamChapters(); !s) {
    std::fprintf(stderr, "beam_figures_bench: %s\n", s.error().c_str());
    fs::remove_all(runFolder);
    return 1;
  }
  std::vector<double> times, processor;
  std::size_t figures = 0;
  for (int k = 0; k < runs; ++k) {
    const auto start = Clock::now();
    const std::clock_t cpuStart = std::clock();
    const auto written = dravik::mirolet::testing::WriteBeamFigures(report);
    processor.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    figures = written.names.size();
    if (!written.failures.empty()) {
      std::fprintf(stderr, "beam_figures_bench: %s\n", written.failures.front().c_str());
      fs::remove_all(runFolder);
      return 1;
    }
  }
  std::sort(times.begin(), times.end());
  std::sort(processor.begin(), processor.end());
  // Wall time includes the flush to disk of every file replaced.
  std::printf("%s: %zu beam figures, %d passes, fastest %.1f ms, median %.1f ms, slowest %.1f ms wall; "
              "median %.1f ms processor\n",
              project.filename().c_str(), figures, runs, times.front(), times[times.size() / 2], times.back(),
              processor[processor.size() / 2]);
  fs::remove_all(runFolder);
  return 0;
}
