// The results window and the beam edit method dialog as widgets, on the
// results of the whole chain: the controls show what the window logic holds,
// ｷｬﾝｾﾙ writes nothing, 編集設定 raises one dialog. Each window is written to
// figshots/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <fstream>
#include <map>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/results/beam_edit_method_dialog.h"
#include "kelvane/ui/results/results_window.h"
#include "platform/basic_numbers.h"
#include "chain_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;
using namespace results_test;

// Places on screen are whole pixels of 15 twips: within one pixel of the
// twips laid out.
void ExpectPlace(QWidget* widget, TwipsRect expected) {
  const TwipsRect shown = GeometryTwips(widget);
  EXPECT_NEAR(shown.left, expected.left, 15);
  EXPECT_NEAR(shown.top, expected.top, 15);
  EXPECT_NEAR(shown.width, expected.width, 15);
  EXPECT_NEAR(shown.height, expected.height, 15);
}

// Reads the regular files directly inside the folder as raw bytes, keyed by file name, so two
// calls compare equal only when names and contents both match. Subfolders are skipped and not
// entered. A missing folder makes directory_iterator throw.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The window is declared last because it is constructed from the members above it: they must exist
// before it and, as members are destroyed in reverse order, outlive it. The results belong to the
// caller and must live longer than this struct.
struct Window {
  explicit Window(ResultsData& results, const fs::path& programFolder = {})
      : window(results, state, host, limitState, ResultFileContext{programFolder, {}}, messages) {}
  ResultWindowState state;
  FakeHost host;
  NoLimitStateResults limitState;
  testkit::FakeMessages messages;
  ResultsWindow window;
};

class AllowableWindow : public AllowableExampleSuite {
 protected:
  // The chain runs once for the whole suite. The tests share chain_, so each copies run.results
  // before opening a window; a value changed in one test then does not reach the next.
  static void SetUpTestSuite() { RunTheExample("kelvane_rw_allow"); }
};

TEST_F(AllowableWindow, SlabAndBeamPages) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->run.programFolder);
  QElapsedTimer timer;
  timer.start();
  w.window.Load();
  w.window.show();
  // Runs the events queued by show(), so the time read next includes them. That time is recorded
  // and printed, but no limit is asserted on it.
  QApplication::processEvents();
  RecordProperty("open_ms", static_cast<int>(timer.elapsed()));
  std::cout << "Opening the window took " << timer.elapsed() << " ms\n";
  EXPECT_EQ(w.window.windowTitle(), "計算結果");
  EXPECT_EQ(w.window.Toolbar1->PressedKey(), "FB");
  EXPECT_TRUE(w.window.Toolbar1->Button("Bm")->isEnabled());
  EXPECT_TRUE(w.window.Tab_gm[2]->isVisible());
  EXPECT_FALSE(w.window.Tab_gm[3]->isVisible());
  EXPECT_EQ(w.window.Tab_gm[2]->TabCaption(0), "許容応力度法");
  ExpectPlace(w.window.Tab_gm[2], TwipsRect{0, 630, 11865, 7635});
  ExpectPlace(w.window.GridofKyok[0], TwipsRect{240, 1200, 5500, 5500});
  ExpectPlace(w.window.GridofKyok[1], TwipsRect{6900, 1200, 4300, 2500});
  EXPECT_EQ(w.window.Cmb_Kyok0[0]->count(), 4);
  EXPECT_EQ(w.window.Cmb_KyP->currentText(), "上側");
  EXPECT_EQ(w.window.GridofKyok[0]->TextMatrix(12, 1), "1.19");
  EXPECT_EQ(w.window.GridofKyok[0]->TextMatrix(1, 2), "支 間 部");
  EXPECT_EQ(w.window.Txt_Lblk[1]->text(), "法線平行方向");
  EXPECT_TRUE(w.window.Txt_Lblk[1]->isVisible());
  EXPECT_EQ(w.window.GridofKyok[0]->CellBackColor(6, 1), QColor(128, 255, 255));
  EXPECT_FALSE(w.window.Cmb_Klist[0]->isVisible());
  testkit::Figshot(&w.window, "results-allowable-slab");

  // The side button and the navigation go through to the grids.
  w.window.Bt_Pmk[1]->click();
  EXPECT_EQ(w.window.Cmb_KyP->currentText(), "下側");
  w.window.Bt_gmk[3]->click();
  EXPECT_EQ(w.window.Cmb_Kyok0[0]->currentText(), "S4 床版");
  testkit::Figshot(&w.window, "results-allowable-slab-s4-lower");
  // An entry the engineer picks runs the same selection.
  w.window.Cmb_Kyok0[0]->setCurrentIndex(1);
  // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the user, so
  // the test emits it to run the handler.
  emit w.window.Cmb_Kyok0[0]->activated(1);
  EXPECT_EQ(w.window.view().state().SlabPageMember[0], 1);
  // The last index is the side. The click on Bt_Pmk[1] chose the lower side, and picking another
  // panel must keep it, so the cell comes from side 1 of the second record.
  EXPECT_EQ(w.window.GridofKyok[0]->TextMatrix(3, 1),
            platform::FormatNumber(results.slab.SlabAllowablePoints[1].EffectiveDepth[0][0][1], "##0"));  // 下側

  w.window.Toolbar1->Press("Bm");
  QApplication::processEvents();
  EXPECT_TRUE(w.window.Tab_gm[3]->isVisible());
  EXPECT_FALSE(w.window.Tab_gm[2]->isVisible());
  EXPECT_EQ(w.window.Cmb_Kyok1[0]->count(), 7);
  EXPECT_EQ(w.window.GridofKyk_h[0]->TextMatrix(3, 1), "1599.853");
  EXPECT_EQ(w.window.GridofKyk_h[1]->TextMatrix(8, 1), "4765.2");
  EXPECT_EQ(w.window.GridofKyk_h[0]->CellBackColor(6, 2), QColor(128, 255, 255));
  ExpectPlace(w.window.GridofKyk_h[1], TwipsRect{6900, 1200, 4300, 3400});
  testkit::Figshot(&w.window, "results-allowable-beam");
  w.window.Bt_gmk1[3]->click();
  EXPECT_EQ(w.window.Cmb_Kyok1[0]->currentText(), "支間部 3");
  testkit::Figshot(&w.window, "results-allowable-beam-span3");
  w.window.close();
}

TEST_F(AllowableWindow, CancelWritesNothingAndReleasesTheMainWindow) {
  ResultsData results = chain_->run.results;
  const fs::path data = chain_->run.programFolder / "DATA";
  const auto before = FilesOf(data);
  // With no files to begin with, the comparisons below would hold without proving anything.
  ASSERT_FALSE(before.empty());
  Window w(results, chain_->run.programFolder);
  w.window.Load();
  w.window.show();
  EXPECT_FALSE(w.host.mainWindowEnabled);
  w.window.Bt_Cancel[6]->click();
  QApplication::processEvents();
  EXPECT_FALSE(w.window.isVisible());
  EXPECT_TRUE(w.host.mainWindowEnabled);
  EXPECT_EQ(FilesOf(data), before);

  // The close box does the same.
  Window again(results, chain_->run.programFolder);
  again.window.Load();
  again.window.show();
  // Checked before closing as well, so that the enabled state afterwards is known to come from the
  // close and not from the host's starting value.
  EXPECT_FALSE(again.host.mainWindowEnabled);
  again.window.close();
  EXPECT_TRUE(again.host.mainWindowEnabled);
  EXPECT_EQ(FilesOf(data), before);
}

TEST_F(AllowableWindow, EditMethodDialog) {
  ResultsData results = chain_->run.results;
  Window w(results, chain_->run.programFolder);
  w.window.Load();
  w.window.show();
  // Refers into the same results object the window was built on: the test sets the value the
  // dialog opens with and reads back what OK stored.
  std::int16_t& method = results.beam.CurrentBeamLine.EditMethod;
  w.window.Toolbar1->Press("Bm");

  method = 1;
  w.window.Bt_Edit[3]->click();
  BeamEditMethodDialog* dialog = w.window.EditMethodDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "梁の編集方法");
  EXPECT_EQ(dialog->size(), QSize(ToPixels(3480), ToPixels(1890)));
  EXPECT_TRUE(dialog->Op_gm[1]->isChecked());
  EXPECT_EQ(dialog->Op_gm[1]->text(), "支点部・支間部毎に編集");
  testkit::Figshot(dialog, "beam-edit-method-dialog");
  // A second 編集設定 raises the same dialog.
  w.window.Bt_Edit[3]->click();
  EXPECT_EQ(w.window.EditMethodDialog(), dialog);
  dialog->Bt_OK[0]->click();
  // An object released with deleteLater goes away only when its DeferredDelete event is delivered.
  // No event loop is running here, so the test delivers that event itself before it asks for a
  // dialog again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(method, 1);

  // 7 matches none of the options 0 to 2. The dialog opens with option 2 checked, and OK stores
  // that option, so 7 becomes 2 even though the user picked nothing.
  method = 7;
  w.window.Bt_Edit[3]->click();
  dialog = w.window.EditMethodDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->Op_gm[2]->isChecked());
  EXPECT_EQ(dialog->Op_gm[2]->text(), "各支点部・各支間部毎に編集");
  dialog->Bt_OK[0]->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(method, 2);

  w.window.Bt_Edit[3]->click();
  dialog = w.window.EditMethodDialog();
  ASSERT_NE(dialog, nullptr);
  // Picks a different option before cancelling. Method staying at 2 then shows that the choice was
  // dropped, which an untouched dialog could not show.
  dialog->Op_gm[0]->click();
  dialog->Bt_Cancel[0]->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.window.EditMethodDialog(), nullptr);
  EXPECT_EQ(method, 2);
  w.window.close();
}

// Runs a chain of its own instead of using the shared suite, because these results must lead to
// the limit-state tabs: Tab_gm[0] for the slab and Tab_gm[1] for the beam.
TEST(TemplateWindow, LimitStateSlabTabSet) {
  ChainRun chain = RunProject(std::nullopt, "kelvane_rw_template");
  ResultsData results = chain.run.results;
  Window w(results, chain.run.programFolder);
  w.window.Load();
  w.window.show();
  QApplication::processEvents();
  TabControl* slab = w.window.Tab_gm[0];
  EXPECT_TRUE(slab->isVisible());
  EXPECT_EQ(slab->TabCaption(0), "終局限界状態");
  EXPECT_EQ(slab->TabCaption(1), "使用限界状態");
  EXPECT_EQ(slab->TabCaption(2), "疲労限界状態");
  for (int p = 0; p < 3; ++p) EXPECT_TRUE(slab->TabEnabled(p)) << p;
  testkit::Figshot(&w.window, "results-template-limit-slab");
  slab->SetTab(1);
  // The button toggles between two checks on the same tab. Its own text names the check it would
  // switch to, while Lbl_gm[2] names the one on show, so the two texts swap with each click.
  w.window.Bt_Change[0]->click();
  EXPECT_EQ(w.window.Lbl_gm[2]->text(), "塩化物イオン濃度の検討");
  EXPECT_EQ(w.window.Bt_Change[0]->text(), "曲げひび割れの検討");
  testkit::Figshot(&w.window, "results-template-limit-slab-chloride");
  w.window.Bt_Change[0]->click();
  EXPECT_EQ(w.window.Lbl_gm[2]->text(), "曲げひび割れの検討");
  w.window.Toolbar1->Press("Bm");
  EXPECT_TRUE(w.window.Tab_gm[1]->isVisible());
  w.window.Toolbar1->Press("FB");
  // Going to the beam page and back must keep the tab that was chosen with SetTab(1), not return
  // to tab 0.
  EXPECT_EQ(w.window.Tab_gm[0]->Tab(), 1);
  w.window.close();
  fs::remove_all(chain.folder);
}

}  // namespace
}  // namespace dravik::kelvane::ui
