#pragma once
// A pier opened in the main window and walked through as an engineer would:
// ファイル-開く, every page and sub-tab, the pile plan with each row of both
// position grids selected, the 模式図 in both directions fitted, zoomed in
// twice and out once, and after 計算 - 実行 the influence view and the
// results windows (計算結果 with each of its pages and tabs, and 結果一覧).
// The window test of the population and the developer's larger run
// (window_population) share it, so that the run a developer makes before
// resolving a change is the one the tests sample.
//
// Each step is named to `step` as it starts ("ファイル-開く", "the pile
// plan, row 3 of grid 1"), so that a watchdog can say where a pier hangs,
// and each page, sub-tab and window shown is timed to `shown`. It uses only
// what the main window offers the engineer's clicks, so that it drives the
// previous release's window too.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <functional>
#include <string>

#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/main/page_set.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/results/result_list_window.h"
#include "kelvane/ui/results/results_window.h"
#include "kelvane/ui/views/influence_view.h"
#include "kelvane/ui/views/section_view.h"

namespace dravik::tools {

struct WindowVisit {
  kelvane::ui::MainWindow& window;
  kelvane::ui::PageSet& pages;
  std::function<void(const std::string& step)> step = [](const std::string&) {};
  std::function<void(const std::string& what, double ms)> shown = [](const std::string&, double) {};

  // Runs `action` as step `name`, then the events it left; its time in ms.
  template <typename Action>
  double Timed(const std::string& name, Action&& action) {
    step(name);
    QElapsedTimer timer;
    timer.start();
    action();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  void Shown(const std::string& name, const std::function<void()>& action) { shown(name, Timed(name, action)); }

  // ファイル-開く of `project` through the file dialog (the caller's dialogs
  // answer with it).
  void Open() {
    Shown("ファイル-開く", [&] { window.FileOpen(); });
  }

  // Every page and every sub-tab the window lets the engineer choose.
  void EveryPage() {
    for (int page = 1; page <= 6; ++page) {
      const std::string name = "page " + std::to_string(page);
      Shown(name, [&] { window.PageSelector(page); });
      kelvane::ui::TabControl* tabs = window.Container(page);
      for (int tab = 0; tab < kelvane::ui::kSubTabCounts[static_cast<std::size_t>(page - 1)]; ++tab) {
        if (!tabs || !tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab)) continue;
        Shown(name + " sub-tab " + std::to_string(tab + 1), [&] { tabs->SetTab(tab); });
      }
    }
  }

  // 条件その３ with each row of both position grids clicked, and the keys
  // moving through them.
  void PilePlan() {
    kelvane::ui::ConditionsPage* conditions = pages.Conditions();
    if (!conditions) return;
    Shown("page 1", [&] { window.PageSelector(1); });
    Shown("page 1 sub-tab 3", [&] { window.Container(1)->SetTab(2); });
    for (int grid = 0; grid < 2; ++grid) {
      kelvane::ui::FlexGrid* g = conditions->GridofPile[grid];
      if (!g || !g->isEnabled()) continue;
      for (int row = 1; row < g->Rows(); ++row) {
        Shown("the pile plan, row " + std::to_string(row) + " of grid " + std::to_string(grid), [&] {
          g->SetRow(row);
          conditions->PileGridClick(grid);
        });
      }
      for (int key : {Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) {
        Shown("the pile plan, a key through grid " + std::to_string(grid), [&] {
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
          QApplication::sendEvent(g, &press);
        });
      }
    }
  }

  // The 模式図 of the first and the last row of both directions: fitted,
  // zoomed in by a band twice, out once, and fitted again.
  void CrossSection() {
    kelvane::ui::SectionView* section = pages.CrossSection();
    if (!section) return;
    Shown("page 6", [&] { window.PageSelector(6); });
    auto band = [&](const std::string& name, int mode, QPoint from, QPoint to) {
      Shown("the 模式図 " + name, [&] {
        section->Op_gm6[static_cast<std::size_t>(mode)]->click();
        emit section->Pic_bm6->MouseDown(1, from.x(), from.y());
        emit section->Pic_bm6->MouseMove(1, to.x(), to.y());
        emit section->Pic_bm6->MouseDown(1, to.x(), to.y());
      });
    };
    for (int direction = 0; direction < 2; ++direction) {
      const std::string across = direction == 0 ? " across the face line" : " along the face line";
      Shown("the 模式図" + across, [&] { section->Op_gm61[static_cast<std::size_t>(direction)]->click(); });
      for (int row : {0, 3}) {
        const std::string which = across + (row == 0 ? ", first row" : ", last row");
        Shown("the 模式図 row" + which, [&] { section->Bt_gm61[static_cast<std::size_t>(row)]->click(); });
        Shown("the 模式図 fitted" + which, [&] { section->Bt_gm6->click(); });
        band("zoomed in" + which, 0, {100, 80}, {300, 250});
        band("zoomed in again" + which, 0, {150, 120}, {250, 220});
        band("zoomed out" + which, 1, {50, 50}, {250, 300});
        Shown("the 模式図 fitted again" + which, [&] { section->Bt_gm6->click(); });
      }
    }
  }

  // 計算 - 実行 from the menu.
  void Calculate() {
    Shown("計算 - 実行", [&] { window.MenuItem("Menu_RunCal")->trigger(); });
  }

  // The influence view of page 5: each section force, the first and the
  // last point of interest and vehicle, a placement clicked, fitted and
  // zoomed.
  void Influence() {
    kelvane::ui::InfluenceView* view = pages.Influence();
    kelvane::ui::TabControl* tabs = window.Container(5);
    // The view stands on the fourth sub-tab.
    constexpr int kInfluenceTab = 3;
    if (!view || !tabs || !tabs->isTabVisible(kInfluenceTab) || !tabs->isTabEnabled(kInfluenceTab)) return;
    Shown("page 5", [&] { window.PageSelector(5); });
    Shown("the influence view", [&] { tabs->SetTab(kInfluenceTab); });
    if (!view->Bt_gm50->isEnabled()) return;
    for (int force = 0; force < view->Cmb_gm52[0]->count(); ++force) {
      const std::string which = ", section force " + std::to_string(force + 1);
      if (force > 0) Shown("the influence view" + which, [&] { view->Bt_gm54[1]->click(); });
      // The last and the first point of interest, then of vehicle.
      for (int button : {3, 0, 7, 4}) {
        Shown("the influence view, a step" + which, [&] { view->Bt_gm53[static_cast<std::size_t>(button)]->click(); });
      }
      Shown("the influence view, a placement" + which, [&] {
        if (view->GridofTKPos->Rows() > 1) {
          view->GridofTKPos->SetRow(1);
          emit view->GridofTKPos->Click();
        }
      });
      Shown("the influence view zoomed in" + which, [&] {
        view->Op_gm50[0]->click();
        emit view->Pic_bm51->MouseDown(1, 100, 80);
        emit view->Pic_bm51->MouseMove(1, 300, 250);
        emit view->Pic_bm51->MouseDown(1, 300, 250);
      });
      Shown("the influence view fitted" + which, [&] { view->Bt_gm50->click(); });
    }
    view->ClosePlacementWindow();
  }

  // The results window the calculation opened, nullptr when none is open.
  static kelvane::ui::ResultsWindow* OpenResults() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* results = qobject_cast<kelvane::ui::ResultsWindow*>(top); results && results->isVisible())
        return results;
    return nullptr;
  }

  // 計算結果: both pages, every tab of each, 結果一覧 opened and closed; then
  // the window closed.
  void Results(kelvane::ui::ResultsWindow& results) {
    for (const char* key : {"FB", "Bm"}) {
      QAction* button = results.Toolbar1->Button(key);
      if (!button || !button->isEnabled()) continue;
      const std::string page = std::string("計算結果 ") + (std::string(key) == "FB" ? "床版の設計" : "梁の設計");
      Shown(page, [&] { results.Toolbar1->Press(key); });
      for (int index : results.Tab_gm.Indexes()) {
        kelvane::ui::TabControl* tabs = results.Tab_gm[index];
        if (!tabs->isVisible()) continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
          if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab)) continue;
          Shown(page + " tab " + std::to_string(tab + 1), [&] { tabs->SetTab(tab); });
        }
      }
      for (int index : results.Bt_ShowList.Indexes()) {
        kelvane::ui::CommandButton* list = results.Bt_ShowList[index];
        if (!list->isVisible() || !list->isEnabled()) continue;
        Shown("結果一覧 of " + page, [&] { list->click(); });
        if (kelvane::ui::ResultListWindow* open = results.ListWindow()) Shown("結果一覧 closed", [&] { open->close(); });
        break;
      }
    }
    Shown("計算結果 closed", [&] { results.close(); });
  }
};

}  // namespace dravik::tools
