// result_commands_bench
//
// Runs the calculation request without a window on the template and on every
// example project, opens the results window offscreen with the result list
// window open, and prints the time of a reinforcement edit committed on the
// first bar cell of the slab page and of the beam page (store, recheck, refill
// of every page, list refill, copy into the widgets), and of 計算結果保存 and
// 計算結果読込 pressed on the beam page.

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_list_window.h"
#include "kelvane/ui/results/results_window.h"

namespace fs = std::filesystem;
using namespace dravik::kelvane;
using namespace dravik::kelvane::ui;
using Clock = std::chrono::steady_clock;

namespace {

class Host : public ResultsWindowHost {
 public:
  void SetDialogOpenFlag(int, bool) override {}
  bool RoundHalfUp() const override { return true; }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
  std::vector<std::optional<fs::path>> projects{std::nullopt};
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_SOURCE_DIR) / "examples"))
    if (entry.path().extension() == ".qdm") projects.push_back(entry.path());

  for (const auto& project : projects) {
    const fs::path folder = fs::temp_directory_path() / ("result_commands_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::ostringstream progress;
    auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress);
    const std::string name = project ? project->filename().string() : "NEWFILE.QDM";
    RunFlagState flags;
    if (!run || !run->resultsRead || !ReadCalcFlag(run->programFolder, flags)) {
      std::cout << name << ": the chain did not end with results\n";
      fs::remove_all(folder);
      continue;
    }
    ResultWindowState state;
    Host host;
    LimitStateViews limitState;
    QtMessageService messages;
    ResultsWindow window(run->results, state, host, limitState, ResultFileContext{run->programFolder, flags.calFlag},
                         messages);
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
              << " ms, 計算結果読込 " << read << " ms (-1: no editable cell)\n";
    if (window.ListWindow()) window.ListWindow()->close();
    window.close();
    fs::remove_all(folder);
  }
  return 0;
}
