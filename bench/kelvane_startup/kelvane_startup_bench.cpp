// kelvane_startup_bench [--project <file.qdm>] [switches]
//
// Starts the main window offscreen with all its pages on a temporary copy of
// the program folder (the shipped support files) and times the start-up from
// the window's construction to the idle, shown main window with the
// template; then times ファイル-開く of a project (the largest pier the input
// allows unless one is named), three times over, and `switches` page
// switches (default 120) round the six pages, each page's mean and longest.
// Then the same switches after 計算 - 実行 with the built batch programs.
// Goals: start-up under 2 s, ファイル-開く under 1 s, pages 1 (基本条件) and 6
// (模式図) shown under 15 ms, any other under 100 ms.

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
#include "kelvane/ui/results/results_window.h"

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
  // ファイル-開く is answered with the project.
  struct ProjectDialog : dravik::bench::NoDialogs {
    std::filesystem::path project;
    std::optional<std::string> Open(const FileDialogRequest&) override { return project.string(); }
  } dialogs;
  dialogs.project = *project;
  MainWindow window(folder.Options(messages, dialogs));
  new PageSet(window);
  if (!window.Load()) return 1;
  window.show();
  QApplication::processEvents();
  const double startUp = Ms(Clock::now() - start) / 1000.0;
  std::printf("start-up to the idle main window: %.3f s (goal < 2 s)\n", startUp);

  // ファイル-開く from the menu: the file read, the pages filled and the
  // page shown drawn again, until the window is idle. Three times, as the
  // engineer opens a project over another; the goal holds for the longest.
  double firstOpen = 0.0, longestOpen = 0.0;
  for (int open = 0; open < 3; ++open) {
    const auto opening = Clock::now();
    window.MenuItem("Menu_FileOpen")->trigger();
    if (window.State().ProjectName != project->stem().string()) {
      std::fprintf(stderr, "cannot open %s\n", project->string().c_str());
      return 1;
    }
    QApplication::processEvents();
    const double t = Ms(Clock::now() - opening);
    if (open == 0) firstOpen = t;
    longestOpen = std::max(longestOpen, t);
  }
  std::printf("ファイル-開く of %s: first %.1f ms, longest of 3 %.1f ms (goal < 1000 ms)\n",
              project->filename().string().c_str(), firstOpen, longestOpen);
  for (int page = 2; page <= 6; ++page) window.SetPageButtonEnabled(page, true);
  bool met = startUp < 2.0 && longestOpen < 1000.0;
  // `switches` page switches round the six pages, each page's mean and
  // longest against its goal.
  auto switchPages = [&](const char* when) {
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
    for (std::size_t page = 0; page < 6; ++page) {
      if (count[page] == 0) continue;
      const double goal = page == 0 || page == 5 ? 15.0 : 100.0;
      const double mean = sum[page] / count[page];
      met = met && mean < goal;
      std::printf("page %zu shown on %s%s: mean %.2f ms, longest %.2f ms over %d (goal < %.0f ms)\n", page + 1,
                  project->filename().string().c_str(), when, mean, longest[page], count[page], goal);
    }
  };
  switchPages("");

  // The same after 計算 - 実行 with the built batch programs, 計算結果 closed:
  // page 5 then shows the influence and moving-load results read again.
  for (const auto& entry : std::filesystem::directory_iterator(DRAVIK_PROGRAM_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "kelvane" && name != "dravik-viewer")
      std::filesystem::copy_file(entry.path(), folder.program / name, std::filesystem::copy_options::overwrite_existing);
  }
  const auto calculating = Clock::now();
  window.MenuItem("Menu_RunCal")->trigger();
  QApplication::processEvents();
  ResultsWindow* results = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<ResultsWindow*>(top); shown && shown->isVisible()) results = shown;
  if (!results) {
    std::printf("計算 - 実行 on %s opened no results window\n", project->filename().string().c_str());
    return 1;
  }
  std::printf("計算 - 実行 on %s to 計算結果 shown: %.0f ms\n", project->filename().string().c_str(),
              Ms(Clock::now() - calculating));
  results->close();
  QApplication::processEvents();
  switchPages(" after 計算 - 実行");
  return met ? 0 : 1;
}
