// Page 5 as the program builds it: every page of the program's page set,
// then New, page 5's show and store, the moving-load sub-tab and the
// influence-line sub-tab, and File Open of a shipped influence-line example
// over the results of its own run. Checks that the page's vehicle steps and
// its influence-view step reach the components of the other sub-tabs, that
// the main window's hooks of page 5 are set, and that sub-tab 1 is laid out
// whole in the main window; writes the pictures of sub-tabs 1 and 3.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"
#include "kelvane/ui/views/influence_view.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;

QString U(const char* s) { return QString::fromUtf8(s); }

// The program folder after a full calculation of the example.
fs::path RunOfExample(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("page5_joined_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, fs::path(DRAVIK_SOURCE_DIR) / "examples" / name,
                                    progress, kelvane::testing::FixedClock());
  EXPECT_TRUE(run && run->resultsRead) << progress.str();
  return folder;
}

struct Page5Joined : testing::ProgramWindowFixture {
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramWindowFixture::SetUp());
    page = pages->ExternalForces();
    table = pages->MovingLoads();
    view = pages->Influence();
    ASSERT_TRUE(page && table && view);
  }
  void UseRun(const fs::path& run) {
    for (const auto& entry : fs::directory_iterator(run))
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), program / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  std::vector<std::string> Items(int list) {
    std::vector<std::string> items;
    for (int i = 0; i < table->ListCount(list); ++i)
      items.push_back(table->ListText(list, i) + (table->ListSelected(list, i) ? " *" : ""));
    return items;
  }
  std::string Row(int r) { return table->GridofTKList->TextMatrix(r, 0); }
  void SubTab(int s) {
    window->Container(5)->SetTabVisible(s, true);
    window->Container(5)->SetTab(s);
    QApplication::processEvents();
  }
  ExternalForcePage* page = nullptr;
  MovingLoadTable* table = nullptr;
  InfluenceView* view = nullptr;
};

// Every visible control of `frame` lies inside it, and no two overlap but
// where a label carries a raised unit digit.
void ExpectWholeAndApart(QWidget* frame) {
  QList<QWidget*> shown;
  for (QObject* o : frame->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(frame) || w->objectName().startsWith("qt_")) continue;
    if (w->width() == 0 || w->height() == 0) continue;
    shown << w;
  }
  ASSERT_FALSE(shown.isEmpty());
  for (QWidget* w : shown)
    EXPECT_TRUE(frame->rect().contains(w->geometry()))
        << w->objectName().toStdString() << " cut off: bottom " << w->geometry().bottom() << " of "
        << frame->height();
  for (int i = 0; i < shown.size(); ++i)
    for (int j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << shown[i]->objectName().toStdString() << " overlaps " << shown[j]->objectName().toStdString();
}

TEST_F(Page5Joined, NewShowStoreSubTabsAndOpenOfAnInfluenceExample) {
  const fs::path run = RunOfExample("two_vehicles_influence.qdm");
  UseRun(run);
  fs::remove_all(run);  // the run's own folder is large; the program folder holds the copy
  // The main window reaches the influence view through its hooks.
  const PageHooks& hooks = window->Hooks();
  EXPECT_TRUE(hooks.beforeShow[5] && hooks.afterShow[5] && hooks.afterSubTab[5] && hooks.closeLoadPositionWindow);
  EXPECT_TRUE(page->hooks.ShowInfluenceView);

  // New: the template's vehicle in the table and in both lists; its results
  // are not on disk, so the view is disabled.
  window->FileNew();
  window->PageSelector(5);
  ASSERT_EQ(window->Binding().CurrentPage, 5);
  const InputData& data = window->State().data;
  ASSERT_GE(data.MovingLoadCount, 1);
  EXPECT_EQ(Row(1), data.MovingLoads[1].Name);
  EXPECT_EQ(Row(data.MovingLoadCount + 1), "");
  EXPECT_EQ(table->ListCount(0), data.MovingLoadCount);
  EXPECT_EQ(table->ListCount(1), data.MovingLoadCount);
  EXPECT_EQ(window->State().InfluenceResultsLoaded, 0);
  EXPECT_TRUE(view->Cmb_gm52[0]->testAttribute(Qt::WA_ForceDisabled));  // disabled itself

  // Store: an unchanged page is no change; a use mark taken off is stored
  // and is a change of the input.
  window->State().DataChanged = 0;
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(window->State().DataChanged, 0);
  const int slabUse = data.MovingLoads[1].SlabUse;
  table->Lst_gm50[0]->SetSelected(0, slabUse == 0);
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(window->State().DataChanged, -1);
  EXPECT_EQ(window->State().CalcNeeded, -1);
  EXPECT_EQ(data.MovingLoads[1].SlabUse, slabUse == 0 ? 1 : 0);

  // Sub-tabs 1 and 3 in the main window of start-up size.
  SubTab(1);
  ExpectWholeAndApart(window->SubTabFrame(5, 1));
  EXPECT_FALSE(testkit::Figshot(window.get(), "page5_joined_new_1").isEmpty());
  SubTab(3);
  EXPECT_FALSE(testkit::Figshot(window.get(), "page5_joined_new_3").isEmpty());

  // File Open of the example whose results lie in the program folder: its
  // two vehicles in the table and the lists, the view filled.
  dialogs.results.push_back(CopyExample("two_vehicles_influence.qdm").string());
  messages.answers = {MessageAnswer::No};  // the changed template is not saved
  window->FileOpen();
  ASSERT_EQ(window->State().ProjectName, "two_vehicles_influence");
  window->PageSelector(5);
  ASSERT_EQ(window->Binding().CurrentPage, 5);
  EXPECT_EQ(Row(1), "トラック　２４５ｋＮ");
  EXPECT_EQ(Row(2), "フォークリフト　５ｔ");
  EXPECT_EQ(Row(3), "");
  for (int list = 0; list < 2; ++list) {
    ASSERT_EQ(table->ListCount(list), 2) << list;
    EXPECT_EQ(table->ListText(list, 0), "トラック　２４５ｋＮ");
    EXPECT_EQ(table->ListText(list, 1), "フォークリフト　５ｔ");
    for (int i = 0; i < 2; ++i) {
      const MovingLoad& m = window->State().data.MovingLoads[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(table->ListSelected(list, i), (list == 0 ? m.SlabUse : m.BeamUse) == 1) << list << "," << i;
    }
  }
  EXPECT_EQ(window->State().InfluenceResultsLoaded, -1);
  EXPECT_FALSE(view->Cmb_gm52[0]->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_EQ(view->Cmb_gm52[0]->currentText(), U("モーメント"));
  EXPECT_EQ(view->Cmb_gm52[2]->currentText(), U("トラック　２４５ｋＮ"));

  SubTab(1);
  ExpectWholeAndApart(window->SubTabFrame(5, 1));
  EXPECT_FALSE(testkit::Figshot(window.get(), "page5_joined_two_vehicles_1").isEmpty());
  SubTab(3);
  // The view's sub-tab step still runs: leaving and coming back shows the
  // first moving load again.
  view->Bt_gm53[7]->click();
  EXPECT_EQ(view->Cmb_gm52[2]->currentText(), U("フォークリフト　５ｔ"));
  SubTab(1);
  SubTab(3);
  EXPECT_EQ(view->Cmb_gm52[2]->currentText(), U("トラック　２４５ｋＮ"));
  view->Bt_gm53[2]->click();  // 支点部 1　右, which has placements
  view->GridofTKPos->setCurrentCell(1, 1);
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(window.get(), "page5_joined_two_vehicles_3").isEmpty());
  // The load-position window still closes on a calculation request.
  view->PlacementGridClick();
  ASSERT_TRUE(view->LoadPositionWindowOpen());
  window->Runs().ClosePlacementWindow();
  QApplication::processEvents();
  EXPECT_FALSE(view->LoadPositionWindowOpen());
  // Unchanged after the open: leaving the page reports nothing.
  window->State().DataChanged = 0;
  window->Binding().CommitCurrentPage();
  EXPECT_EQ(window->State().DataChanged, 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
