// The uplift-coefficient and pile-count dialogs on the template.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/dialogs/tests/dialogs_fixture.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"

namespace dravik::kelvane::ui {
namespace {

using testing::DialogsFixture;

// Gives each test a loaded dialog that is already open. The helpers call Load before open, as the
// opener must, then process events so that pending layout work is done before sizes are read.
// open() returns at once, so the test itself can edit cells and click buttons.
struct TwinDialogsTest : DialogsFixture {
  void SetUp() override {
    DialogsFixture::SetUp();
    // Leaving page 1 derives the span counts from the pile layout, as the
    // engineer reaches 設定 on page 5.
    window->PageSelector(5);
  }
  std::unique_ptr<UpliftCoefficientDialog> Uplift() {
    auto dialog = std::make_unique<UpliftCoefficientDialog>(
        State(), [this] { return pages->ShownCheckDirection(); }, window.get());
    // The rows depend on the direction and the span count at this moment. Data changed later only
    // shows in a newly built dialog, so tests set their values before calling the helper.
    dialog->Load();
    dialog->open();
    QApplication::processEvents();
    return dialog;
  }
  std::unique_ptr<PileCountDialog> PileCounts() {
    auto dialog = std::make_unique<PileCountDialog>(
        State(), [this] { return pages->ShownCheckDirection(); },
        [this](int d) { return page->Txt_gm02[d]->Text(); }, window.get());
    dialog->Load();
    dialog->open();
    QApplication::processEvents();
    return dialog;
  }
  // Coefficients are indexed by span number from 1. Element 0 has no row in the dialog, so a
  // vector of 22 serves 21 spans.
  std::vector<double>& Perp() { return Data().externalLoads.CoefficientsPerp; }
};

TEST_F(TwinDialogsTest, UpliftCoefficientsOfTheTemplate) {
  ASSERT_EQ(Data().externalLoads.SpanCount[1], 3);
  // A zero planted before loading proves the replacement: row 2 shows 1.0, and the data itself
  // then holds 1.0 as well.
  Perp()[2] = 0.0;
  const std::vector<double> parallel = Data().externalLoads.CoefficientsPar;
  auto dialog = Uplift();
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "揚圧力係数kの設定");
  EXPECT_EQ(dialog->Lbl_k[0]->text(), "法線直角方向");
  EditGrid* grid = dialog->GridofPYat;
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->RowText(0), "\t係数 k");
  EXPECT_EQ(grid->RowText(1), " スパン 1\t1.0");
  EXPECT_EQ(grid->RowText(2), " スパン 2\t1.0");
  EXPECT_EQ(grid->RowText(3), " スパン 3\t1.0");
  EXPECT_EQ(Perp()[2], 1.0);
  const TwipsRect size = GeometryTwips(dialog.get());
  testing::ExpectTwips(size.width, 2835, "width");
  testing::ExpectTwips(size.height, 5625, "height");
  EXPECT_EQ(GeometryTwips(dialog->CB_Exit).left, 90);
  testkit::Figshot(dialog.get(), "uplift-coefficients-newfile");

  // Clearing the flags just before the edit ties the later -1 values to the OK button.
  ClearFlags();
  grid->SetTextMatrix(1, 1, std::string("2.5"));
  emit dialog->CB_Exit->Click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Perp()[1], 2.5);
  EXPECT_EQ(Data().externalLoads.CoefficientsPar, parallel);  // set 1 only
  EXPECT_EQ(State().DataChanged, -1);
  EXPECT_EQ(State().CalcNeeded, -1);
}

// The replacement of zero by 1.0 happens while loading, before a button is pressed, so cancelling
// does not bring the zero back. It does not count as a change either: DataChanged stays 0.
TEST_F(TwinDialogsTest, AZeroCoefficientStaysOneAfterCancel) {
  Perp()[3] = 0.0;
  auto dialog = Uplift();
  EXPECT_EQ(dialog->GridofPYat->TextMatrix(3, 1), "1.0");
  ClearFlags();
  emit dialog->CB_Cancel->Click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(Perp()[3], 1.0);
  EXPECT_EQ(State().DataChanged, 0);
}

TEST_F(TwinDialogsTest, TwentyTwoRowsMakeTheGridTaller) {
  // Twenty spans and the header make 21 rows, the last count with the normal height. One more span
  // gives 22 rows and adds 270 twips.
  Data().externalLoads.SpanCount[1] = 20;
  Perp().resize(22, 1.0);
  const int twentyOne = GeometryTwips(Uplift()->GridofPYat).height;
  Data().externalLoads.SpanCount[1] = 21;
  auto dialog = Uplift();
  EXPECT_EQ(dialog->GridofPYat->Rows(), 22);
  EXPECT_EQ(GeometryTwips(dialog->GridofPYat).height - twentyOne, 270);
  // Never beyond the coefficients held.
  Data().externalLoads.SpanCount[1] = 30;
  // The 22 coefficients less the unused element 0 allow 21 value rows, so with the header the grid
  // stops at 22 rows although 30 spans are asked for.
  EXPECT_EQ(Uplift()->GridofPYat->Rows(), 22);
}

TEST_F(TwinDialogsTest, PileCountsOfTheTemplate) {
  auto dialog = PileCounts();
  EXPECT_EQ(dialog->windowTitle(), "杭の考慮");
  EXPECT_EQ(dialog->Lbl_k[0]->text(), "法線直角方向");
  EditGrid* grid = dialog->GridofKSel;
  ASSERT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->RowText(0), "\t杭本数");
  EXPECT_EQ(grid->RowText(1), "1列目\t1");
  EXPECT_EQ(grid->RowText(2), "2列目\t1");
  const TwipsRect size = GeometryTwips(dialog.get());
  testing::ExpectTwips(size.width, 2850, "width");
  testing::ExpectTwips(size.height, 5640, "height");
  EXPECT_EQ(GeometryTwips(dialog->CB_Cancel).left, 90);
  testkit::Figshot(dialog.get(), "pile-counts-newfile");

  // Both halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4. Rounding halves up
  // would give 3 for the first.
  grid->SetTextMatrix(1, 1, std::string("2.5"));
  grid->SetTextMatrix(2, 1, std::string("3.5"));
  emit dialog->CB_Exit->Click();
  EXPECT_EQ(Data().PileGrid[0].Piles[1].PileCount, 2);
  EXPECT_EQ(Data().PileGrid[0].Piles[2].PileCount, 4);

  // Beyond the 16-bit range the count is limited to it.
  dialog = PileCounts();
  dialog->GridofKSel->SetTextMatrix(1, 1, std::string("99999"));
  dialog->GridofKSel->SetTextMatrix(2, 1, std::string("-40000"));
  emit dialog->CB_Exit->Click();
  EXPECT_EQ(Data().PileGrid[0].Piles[1].PileCount, 32767);
  EXPECT_EQ(Data().PileGrid[0].Piles[2].PileCount, -32768);
}

// The box asks for 5 rows but the pile grid holds 2, so 3 grid rows appear with the header. An
// empty or negative text leaves the header alone.
TEST_F(TwinDialogsTest, PileCountRowsNeverBeyondTheGrid) {
  page->Txt_gm02[1]->SetText(std::string("5"));
  EXPECT_EQ(PileCounts()->GridofKSel->Rows(), 3);
  page->Txt_gm02[1]->SetText(std::string(""));
  EXPECT_EQ(PileCounts()->GridofKSel->Rows(), 1);
  page->Txt_gm02[1]->SetText(std::string("-2"));
  EXPECT_EQ(PileCounts()->GridofKSel->Rows(), 1);
  // The parallel direction reads its own box and rows.
  page->Op_gm0[2]->SetValue(true);
  auto dialog = PileCounts();
  EXPECT_EQ(dialog->Lbl_k[0]->text(), "法線平行方向");
  EXPECT_EQ(dialog->GridofKSel->Rows(), 4);
}

// The buttons of the main window run the dialogs modally.
TEST_F(TwinDialogsTest, OpenedModallyFromTheMainWindow) {
  EXPECT_FALSE(page->Bt_Combi->testAttribute(Qt::WA_ForceDisabled));
  // 杭の本数設定 is among the controls the start-up hides and disables.
  EXPECT_TRUE(page->Bt_KSel->isHidden());
  ASSERT_TRUE(page->hooks.OpenPileCountDialog);
  std::vector<QString> seen;
  // Must be called before the dialog is opened, because the modal call does not return until the
  // dialog closes. The zero timer fires inside the dialog's own event loop. `ok` is copied since
  // the call has ended by then, while `seen` outlives every timer.
  auto answer = [&seen](bool ok) {
    QTimer::singleShot(0, [&seen, ok] {
      auto* dialog = qobject_cast<TwinValueDialog*>(QApplication::activeModalWidget());
      // With no twin dialog active nothing is recorded, and the comparison of titles at the end
      // fails.
      if (!dialog) return;
      seen.push_back(dialog->windowTitle());
      dialog->Grid()->SetTextMatrix(1, 1, std::string("3"));
      emit(ok ? dialog->CB_Exit : dialog->CB_Cancel)->Click();
    });
  };
  answer(true);
  pages->OpenUpliftCoefficients();
  answer(true);
  page->hooks.OpenPileCountDialog();
  answer(false);
  pages->OpenUpliftCoefficients();
  EXPECT_EQ(seen, (std::vector<QString>{"揚圧力係数kの設定", "杭の考慮", "揚圧力係数kの設定"}));
  EXPECT_EQ(Perp()[1], 3.0);
  EXPECT_EQ(Data().PileGrid[0].Piles[1].PileCount, 3);
}

}  // namespace
}  // namespace dravik::kelvane::ui
