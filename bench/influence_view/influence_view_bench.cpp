// influence_view_bench [--project <file.qdm>] [runs]
//
// Runs the calculation chain of a project (the largest pier the input allows
// unless one is named) in a fresh copy of the built program folder, opens
// page 5's influence view offscreen on its results and prints the mean and
// longest time of a step with ">" through every point of interest (grid
// refill and repaint) and of a paint. A step should stay under 30 ms, a
// paint under 10 ms.

#include <QApplication>
#include <QFrame>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "bench/support/bench_project_argument.h"
#include "bench/support/bench_projects.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/views/influence_view.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;
using dravik::bench::Ms;

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  SetUpApplication();
  const fs::path pier = dravik::bench::BenchRunFolder("influence_view_bench_pier");
  const std::optional<fs::path> named = dravik::bench::ProjectArgument(argc, argv, pier);
  if (!named) return 1;
  const fs::path project = *named;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

  const fs::path folder = dravik::bench::BenchRunFolder("influence_view_bench");
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress);
  if (!run || !run->resultsRead) {
    std::cerr << "the chain did not complete on " << project << "\n" << progress.str();
    return 1;
  }

  QFrame frame;
  DesignConditions conditions;
  std::int16_t loaded = -1, sw = -1, mode = -1;
  InfluenceView::Host host;
  host.frame = &frame;
  host.programFolder = [&folder] { return folder; };
  host.conditions = [&conditions]() -> DesignConditions& { return conditions; };
  host.resultsLoaded = &loaded;
  host.bandState = &sw;
  host.zoomMode = &mode;
  auto* view = new InfluenceView(host);
  view->BeforeShow();
  view->ShowCurrent();

  const int points = view->Cmb_gm52[1]->count();
  double stepSum = 0.0, stepLongest = 0.0;
  int steps = 0;
  for (int r = 0; r < runs; ++r) {
    view->Bt_gm53[0]->click();
    for (int i = 1; i < points; ++i) {
      const auto start = Clock::now();
      view->Bt_gm53[2]->click();
      const double t = Ms(Clock::now() - start);
      stepSum += t;
      stepLongest = std::max(stepLongest, t);
      ++steps;
    }
  }
  double paintSum = 0.0, paintLongest = 0.0;
  for (int r = 0; r < runs * 10; ++r) {
    const auto start = Clock::now();
    view->Repaint();
    const double t = Ms(Clock::now() - start);
    paintSum += t;
    paintLongest = std::max(paintLongest, t);
  }
  std::cout << project.filename().string() << ": " << points << " points, " << view->Cmb_gm52[2]->count()
            << " moving loads; step mean " << stepSum / std::max(steps, 1) << " ms, longest " << stepLongest
            << " ms (goal < 30 ms); paint mean " << paintSum / (runs * 10) << " ms, longest " << paintLongest
            << " ms (goal < 10 ms)\n";
  delete view;
  fs::remove_all(folder);
  fs::remove_all(pier);
  return 0;
}
