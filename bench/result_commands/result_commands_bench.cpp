// result_commands_bench [--project <file.qdm>]
//
// Runs the calculation request without a window on a project (the largest
// pier the input allows unless one is named), opens the results window offscreen with the result list
// window open, and prints the time of a reinforcement edit committed on the
// first bar cell of the slab page and of the beam page (store, recheck, refill
// of every page, list refill, copy into the widgets), and of 計算結果保存 and
// 計算結果読込 pressed on the beam page. Goal: each under 1 s (an edit or a
// file command the engineer waits for before the next).

#include <QApplication>
#include <QKeyEvent>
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
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/ui/results/result_list_window.h"
#include "kelvane/ui/results/results_window.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;
using dravik::bench::Ms;

namespace {

constexpr double kCommandGoalMs = 1000.0;

// Opens the list editor of (row, col), picks the entry after the shown one
// and presses Enter: the whole commit as the engineer runs it.
double Commit(ResultsWindow& window, FlexGrid* grid, ComboBox* list, int row, int col) {
  grid->SetRow(row);
  grid->SetCol(col);
  emit grid->Click();
  emit grid->DblClick();
  if (!list->isVisible()) return -1.0;
  const auto start = Clock::now();
  list->setCurrentIndex((list->currentIndex() + 1) % list->count());
  emit list->activated(list->currentIndex());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(list, &enter);
  (void)window;
  return Ms(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const fs::path pier = dravik::bench::BenchRunFolder("result_commands_bench_pier");
  const std::optional<fs::path> named = dravik::bench::ProjectArgument(argc, argv, pier);
  if (!named) return 1;
  for (const std::optional<fs::path>& project : {named}) {
    const fs::path folder = dravik::bench::BenchRunFolder("result_commands_bench");
    std::ostringstream progress;
    auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress);
    const std::string name = project ? project->filename().string() : "NEWFILE.QDM";
    RunFlagState flags;
    if (!run || !run->resultsRead || !ReadCalcFlag(run->programFolder, flags)) {
      std::cout << name << ": the chain did not end with results\n";
      fs::remove_all(folder);
      continue;
    }
    dravik::bench::BenchResultsWindow opened(run->results, ResultFileContext{run->programFolder, flags.calFlag});
    ResultsWindow& window = opened.window;
    window.Load();
    window.show();
    QApplication::processEvents();
    const bool limit = window.view().LimitStateDesign();
    window.Bt_ShowList[limit ? 0 : 6]->click();
    const double slab = limit ? Commit(window, window.GridofGenk[0], window.Cmb_Glist[0], 6, 1)
                              : Commit(window, window.GridofKyok[0], window.Cmb_Klist[0], 6, 1);
    window.Toolbar1->Press("Bm");
    const double beam = limit ? Commit(window, window.GridofGnk_h[0], window.Cmb_Glist1[0], 5, 1)
                              : Commit(window, window.GridofKyk_h[0], window.Cmb_Klist1[0], 4, 1);
    auto start = Clock::now();
    window.Bt_Save[limit ? 3 : 7]->click();
    const double save = Ms(Clock::now() - start);
    start = Clock::now();
    window.Bt_Read[limit ? 3 : 7]->click();
    QApplication::processEvents();
    const double read = Ms(Clock::now() - start);
    std::cout << name << ": slab commit " << slab << " ms, beam commit " << beam << " ms, 計算結果保存 " << save
              << " ms, 計算結果読込 " << read << " ms (-1: no editable cell; goal < " << kCommandGoalMs << " ms each)\n";
    if (window.ListWindow()) window.ListWindow()->close();
    window.close();
    fs::remove_all(folder);
  }
  fs::remove_all(pier);
  return 0;
}
