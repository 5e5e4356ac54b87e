// results_window_bench [--project <file.qdm>]
//
// Runs the calculation request without a window on a project (the largest
// pier the input allows unless one is named) in a fresh copy of the built
// program folder, then
// opens the results window offscreen on the results read and prints the time
// of the opening (start-up and the first drawing of every page) and the
// longest and mean time of a member change on the slab and the beam page
// (both grids refilled and copied into the window) or, in limit-state design,
// of a panel change on each slab page (its three grids). Goals: the opening
// under 1 s, a member or panel change under 100 ms (the engineer steps
// through them one after another and waits for each).

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "bench/support/bench_project_argument.h"
#include "bench/support/bench_projects.h"
#include "bench/support/results_window_bench.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/ui/results/results_window.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;
using dravik::bench::Ms;

namespace {

constexpr double kOpenGoalMs = 1000.0;
constexpr double kChangeGoalMs = 100.0;

// Every entry of a selector in turn through the window, as the engineer
// chooses them; the longest and the mean time.
std::pair<double, double> MemberChanges(ResultsWindow& window, ComboBox* combo) {
  double longest = 0.0;
  double sum = 0.0;
  const int n = combo->count();
  for (int i = 0; i < n; ++i) {
    const auto start = Clock::now();
    combo->setCurrentIndex(i);
    emit combo->Click();
    const double t = Ms(Clock::now() - start);
    longest = std::max(longest, t);
    sum += t;
  }
  (void)window;
  return {longest, n > 0 ? sum / n : 0.0};
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const fs::path pier = dravik::bench::BenchRunFolder("results_window_bench_pier");
  const std::optional<fs::path> named = dravik::bench::ProjectArgument(argc, argv, pier);
  if (!named) return 1;
  for (const std::optional<fs::path>& project : {named}) {
    const fs::path folder = dravik::bench::BenchRunFolder("results_window_bench");
    std::ostringstream progress;
    auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress);
    const std::string name = project ? project->filename().string() : "NEWFILE.QDM";
    if (!run || !run->resultsRead) {
      std::cout << name << ": the chain did not end with results\n";
      fs::remove_all(folder);
      continue;
    }
    dravik::bench::BenchResultsWindow opened(run->results, ResultFileContext{run->programFolder, {}});
    ResultsWindow& window = opened.window;
    const auto start = Clock::now();
    window.Load();
    window.show();
    QApplication::processEvents();
    std::cout << name << ": open " << Ms(Clock::now() - start) << " ms (goal < " << kOpenGoalMs << " ms)";
    if (window.view().LimitStateDesign()) {
      // The three grids of each slab page, refilled and copied into the window.
      for (int page = 0; page < 3; ++page) {
        window.Tab_gm[0]->SetTab(page);
        auto [max, mean] = MemberChanges(window, window.Cmb_Genk0[page]);
        std::cout << "; slab page " << page << " panel change max " << max << " ms, mean " << mean << " ms";
      }
      std::cout << " (goal < " << kChangeGoalMs << " ms)\n";
    } else {
      auto [slabMax, slabMean] = MemberChanges(window, window.Cmb_Kyok0[0]);
      window.Toolbar1->Press("Bm");
      auto [beamMax, beamMean] = MemberChanges(window, window.Cmb_Kyok1[0]);
      std::cout << "; slab member change max " << slabMax << " ms, mean " << slabMean << " ms; beam member change max "
                << beamMax << " ms, mean " << beamMean << " ms (goal < " << kChangeGoalMs << " ms)\n";
    }
    window.close();
    fs::remove_all(folder);
  }
  fs::remove_all(pier);
  return 0;
}
