// kelvane_startup_bench [--project <file.qdm>] [switches]
//
// Starts the main window offscreen with all its pages on a temporary copy of
// the program folder (the shipped support files) and times the start-up from
// the window's construction to the idle, shown main window with the
// template; then opens a project (the largest pier the input allows unless
// one is named) and times `switches` page switches (default 120) round the
// six pages, each page's mean and longest. Goals: start-up under 2 s, pages
// 1 (基本条件) and 6 (模式図) shown under 15 ms, any other under 100 ms.

#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/support/bench_project_argument.h"
#include "bench/support/bench_projects.h"
#include "bench/support/offscreen_main_window.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/main/page_set.h"

using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;
using dravik::bench::Ms;

int main(int argc, char** argv) {
  dravik::bench::OffscreenProgramFolder folder;
  const std::optional<std::filesystem::path> project = dravik::bench::ProjectArgument(argc, argv, folder.root / "pier");
  if (!project) return 1;
  const int switches = argc > 1 ? std::max(0, std::atoi(argv[1])) : 120;

  auto start = Clock::now();
  QApplication app(argc, argv);
  SetUpApplication();
  // Nothing is asked in the run; a box would be a fault of the set-up.
  dravik::bench::SilentMessages messages(MessageAnswer::No);
  dravik::bench::NoDialogs dialogs;
  MainWindow window(folder.Options(messages, dialogs));
  new PageSet(window);
  if (!window.Load()) return 1;
  window.show();
  QApplication::processEvents();
  const double startUp = Ms(Clock::now() - start) / 1000.0;
  std::printf("start-up to the idle main window: %.3f s (goal < 2 s)\n", startUp);

  if (window.Files().OpenInputFile(true, project->string()) != OpenOutcome::Opened) {
    std::fprintf(stderr, "cannot open %s\n", project->string().c_str());
    return 1;
  }
  QApplication::processEvents();
  for (int page = 2; page <= 6; ++page) window.SetPageButtonEnabled(page, true);
  std::array<double, 6> sum{}, longest{};
  std::array<int, 6> count{};
  for (int i = 0; i < switches; ++i) {
    const std::size_t page = static_cast<std::size_t>(i % 6);
    const auto shown = Clock::now();
    window.Toolbar2()->Press(kPageKeys[page]);
    QApplication::processEvents();
    const double t = Ms(Clock::now() - shown);
    sum[page] += t;
    longest[page] = std::max(longest[page], t);
    ++count[page];
  }
  bool met = startUp < 2.0;
  for (std::size_t page = 0; page < 6; ++page) {
    if (count[page] == 0) continue;
    const double goal = page == 0 || page == 5 ? 15.0 : 100.0;
    const double mean = sum[page] / count[page];
    met = met && mean < goal;
    std::printf("page %zu shown on %s: mean %.2f ms, longest %.2f ms over %d (goal < %.0f ms)\n", page + 1,
                project->filename().string().c_str(), mean, longest[page], count[page], goal);
  }
  return met ? 0 : 1;
}
