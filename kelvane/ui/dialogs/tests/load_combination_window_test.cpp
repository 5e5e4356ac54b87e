// The load-combination window in the main window: what it shows for the
// template and the examples, its checks, locks and stores, and how it stays
// with the check position it showed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "kelvane/data/pile_grid.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/dialogs/tests/dialogs_fixture.h"

namespace dravik::kelvane::ui {
namespace {

using testing::DialogsFixture;
using testing::ExpectTwips;
const QString O = QString::fromUtf8(kCombinationMark);

struct CombinationWindowTest : DialogsFixture {
  LoadCombinationWindow* OpenWindow() {
    emit page->Bt_Combi->Click();
    QApplication::processEvents();
    return pages->OpenedCombinationWindow();
  }
  // What the engineer can put into a cell: refused while locked.
  static bool Mark(EditGrid* grid, int row, int col, const QString& text = O) {
    if (!grid->IsEditable(row, col)) return false;
    grid->SetTextMatrix(row, col, text);
    return true;
  }
  static QString Row(EditGrid* grid, int row) { return grid->RowText(row); }
  // The window closed itself (deleted on close).
  bool Closed() {
    QApplication::processEvents();
    return pages->OpenedCombinationWindow() == nullptr;
  }
  BeamCombinationSet& Perp(int p) { return Data().loadCombinations.BeamCombinationsPerp[static_cast<std::size_t>(p)]; }
  BeamCombinationSet& Par(int p) { return Data().loadCombinations.BeamCombinationsPar[static_cast<std::size_t>(p)]; }
};

// The window opens over the main window, centred on it, not where the
// window system would put a window of its own (the screen's corner).
TEST_F(CombinationWindowTest, OpensCentredOverTheMainWindow) {
  window->show();
  window->setGeometry(120, 90, 1000, 700);
  QApplication::processEvents();
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const QRect main = window->frameGeometry();
  const QRect own = w->frameGeometry();
  // Centred by the outer sizes, moved only as far as the screen's room asks.
  const QRect room = window->screen()->availableGeometry();
  const int left = std::clamp(main.x() + main.width() / 2 - own.width() / 2, room.left(),
                              std::max(room.left(), room.right() + 1 - own.width()));
  const int top = std::clamp(main.y() + main.height() / 2 - own.height() / 2, room.top(),
                             std::max(room.top(), room.bottom() + 1 - own.height()));
  EXPECT_EQ(own.topLeft(), QPoint(left, top)) << room.width() << "x" << room.height();
  EXPECT_GT(own.intersected(main).width(), own.width() / 2);
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_EQ(w->windowHandle()->transientParent(), window->windowHandle());
}

TEST_F(CombinationWindowTest, TemplateOpensOnTheSlabDefaultsAndRecordTwo) {
  // The template: limit-state design, perpendicular, position 2 of 3.
  ASSERT_TRUE(page->Op_gm0[7]->Value());
  ASSERT_TRUE(page->Op_gm0[3]->Value());
  ASSERT_EQ(page->Cmb_gm010[1]->ListCount(), 3);
  ASSERT_EQ(page->Cmb_gm010[1]->ListIndex(), 1);
  // Marks that tell records 1 and 2 apart.
  Perp(2).Ultimate[0][14] = 1;  // wind, grid column 11
  Perp(1).Ultimate[0][13] = 1;
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_TRUE(w->isWindow());
  EXPECT_FALSE(w->isModal());
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(w->windowTitle(), "荷重の組み合わせ");
  EXPECT_EQ(w->Tab_gm->Tab(), 0);
  EXPECT_EQ(w->Tab_gm->TabCaption(0), "床版");
  EXPECT_EQ(w->Tab_gm->TabCaption(1), "梁");

  EditGrid* slab = w->GridofCombi[0];
  EXPECT_EQ(Row(slab, 0), "\t永 久 荷 重\t上 載 荷 重\t車両分布荷重\t車両集中荷重\t揚  圧  力");
  EXPECT_EQ(Row(slab, 1), "Case-1\t○\t○\t \t \t ");
  EXPECT_EQ(Row(slab, 4), "Case-4\t○\t \t \t \t○");
  EXPECT_EQ(Row(w->GridofCombi[1], 3), "Case-3\t○\t \t \t○");
  EditGrid* beam = w->GridofCombi[2];
  ASSERT_EQ(beam->Rows(), 9);
  ASSERT_EQ(beam->Cols(), 16);
  EXPECT_EQ(beam->TextMatrix(2, 11), "○");   // record 2's wind
  EXPECT_EQ(beam->TextMatrix(2, 15), "");    // record 1's mark not shown
  EXPECT_EQ(beam->TextMatrix(8, 0), "Case-7");
  EXPECT_EQ(w->GridofCombi[3]->Rows(), 6);
  EXPECT_EQ(w->Txt_gm[0]->text(), "終局限界状態");
  EXPECT_EQ(w->Txt_gm[3]->text(), "使用限界状態");

  // 14450 × 6000 twips.
  const TwipsRect size = GeometryTwips(w);
  ExpectTwips(size.width, 14450, "window width");
  ExpectTwips(size.height, 6000, "window height");
  const TwipsRect grid = GeometryTwips(beam);
  const TwipsRect wind = GeometryTwips(w->Txt_Dmy[10]);
  EXPECT_EQ(w->Txt_Dmy[10]->text(), "風荷重");
  ExpectTwips(wind.left - grid.left, 9410, "風荷重 left");
  ExpectTwips(wind.width, 854, "風荷重 width");
  const TwipsRect pileHead = GeometryTwips(w->Txt_Dmy[9]);
  EXPECT_EQ(w->Txt_Dmy[9]->text(), "杭頭断面力");
  ExpectTwips(pileHead.left - grid.left, 10274, "杭頭断面力 left");
  ExpectTwips(pileHead.width, 3446, "杭頭断面力 width");
  EXPECT_FALSE(w->Txt_Dmy[19]->isHidden());
  EXPECT_TRUE(w->Txt_Dmy[20]->isHidden());
  EXPECT_TRUE(w->Txt_Dmy2[10]->text().isEmpty());
  testkit::Figshot(w, "load-combination-newfile-slab");
  w->Tab_gm->SetTab(1);
  QApplication::processEvents();
  testkit::Figshot(w, "load-combination-newfile-beam");
}

TEST_F(CombinationWindowTest, AllowableStressParallelShowsTheUltimateGridsOnly) {
  Open("allowable_stress_parallel.qdm");
  ASSERT_TRUE(page->Op_gm0[6]->Value());
  ASSERT_TRUE(page->Op_gm0[2]->Value());
  const LoadCombinationFlags before = Data().loadCombinations;
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const TwipsRect size = GeometryTwips(w);
  ExpectTwips(size.width, 12385, "window width");
  ExpectTwips(size.height, 4080, "window height");
  for (int g : {1, 3}) EXPECT_TRUE(w->GridofCombi[g]->isHidden()) << g;
  EXPECT_FALSE(w->GridofCombi[2]->isHidden());
  for (int g = 0; g < 4; ++g) EXPECT_TRUE(w->Txt_gm[g]->isHidden()) << g;
  for (int i = 9; i < 22; ++i) EXPECT_TRUE(w->Txt_Dmy[i]->isHidden()) << i;
  EditGrid* beam = w->GridofCombi[2];
  ASSERT_EQ(beam->Rows(), 7);
  ASSERT_EQ(beam->Cols(), 12);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(beam->TextMatrix(2 + k, 0), "Case-" + std::to_string(k + 1));
  testkit::Figshot(w, "load-combination-allowable-parallel-slab");
  w->Tab_gm->SetTab(1);
  QApplication::processEvents();
  testkit::Figshot(w, "load-combination-allowable-parallel-beam");

  // 初期設定 fills the ultimate grid of its tab only; the hidden grid is
  // not even set up.
  for (int c = 1; c < beam->Cols(); ++c) beam->SetTextMatrix(2, c, O);
  emit w->Bt_DSet[1]->Click();
  EXPECT_EQ(Row(beam, 2), "Case-1\t○\t○\t \t \t \t○\t \t \t \t○\t ");
  EXPECT_EQ(w->GridofCombi[3]->Rows(), 0);
  EXPECT_TRUE(w->GridofCombi[3]->isHidden());
  emit w->Bt_Cancel[1]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
}

TEST_F(CombinationWindowTest, TooManyLoadsStoreNothingAndKeepTheWindowOpen) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const LoadCombinationFlags before = Data().loadCombinations;
  EditGrid* slab = w->GridofCombi[0];
  // Case-2: permanent, surcharge, vehicle distributed, uplift.
  for (int c : {1, 2, 3, 5}) ASSERT_TRUE(Mark(slab, 2, c)) << c;
  emit w->Bt_OK[0]->Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "床版－荷重のCase-2の組み合わせ数が４以上です");
  EXPECT_EQ(messages.shown[0].title, "入力値エラー");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  // The box is the combination window's, in front of it, not the main
  // window's behind it.
  EXPECT_EQ(messages.shown[0].owner, w);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
  EXPECT_EQ(slab->TextMatrix(2, 5), "○");  // the cells stay

  // Three are accepted; a beam case of seven still stops everything.
  ASSERT_TRUE(Mark(slab, 2, 5, " "));
  EditGrid* beam = w->GridofCombi[2];
  for (int c = 1; c <= 15; ++c) beam->SetTextMatrix(4, c, c <= 7 ? O : QString());
  emit w->Bt_OK[1]->Click();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "梁－荷重のCase-3の組み合わせ数が７以上です");
  EXPECT_EQ(Data().loadCombinations, before);
  EXPECT_FALSE(Closed());

  // Six are accepted; the slab serviceability grid takes any number.
  beam->SetTextMatrix(4, 7, QString());
  for (int c = 1; c <= 4; ++c) w->GridofCombi[1]->SetTextMatrix(1, c, O);
  ClearFlags();
  emit w->Bt_OK[1]->Click();
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations.SlabUltimate[1], (std::array<std::int16_t, 5>{1, 1, 1, 0, 0}));
  EXPECT_EQ(Data().loadCombinations.SlabServiceability[0], (std::array<std::int16_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(Perp(2).Ultimate[2], (std::array<std::int16_t, 15>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(State().DataChanged, -1);
  EXPECT_EQ(State().CalcNeeded, -1);
}

// A text that is no mark, typed into 床版 Case-3 上載荷重 and committed by
// the window losing the focus (the editor is left open by such a commit):
// the cell keeps its mark, the editor closes, so that the keys typed next go
// to the grid, and the box belongs to the combination window and names the
// cell and what it takes.
TEST_F(CombinationWindowTest, ARefusedTextIsSaidOverTheWindowNamingTheCell) {
  window->show();
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  EditGrid* slab = w->GridofCombi[0];
  int col = -1;
  for (int c = 1; c < slab->Cols(); ++c)
    if (slab->TextMatrix(0, c) == "上 載 荷 重") col = c;
  ASSERT_GT(col, 0);
  ASSERT_EQ(slab->TextMatrix(3, 0), "Case-3");
  const std::string before = slab->TextMatrix(3, col);
  slab->setCurrentCell(3, col);
  ASSERT_TRUE(slab->BeginEdit());
  auto* list = slab->findChild<QComboBox*>();
  ASSERT_NE(list, nullptr);
  list->setEditText("x");
  QMetaObject::invokeMethod(slab, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, list));
  QApplication::processEvents();
  EXPECT_FALSE(slab->IsEditing());
  EXPECT_EQ(slab->TextMatrix(3, col), before);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "［荷重の組み合わせ－床版］終局限界状態 Case-3・上載荷重：「x」は選択肢にありません。"
            "空欄、「○」のいずれかを選んで下さい");
  EXPECT_EQ(messages.shown[0].title, "入力値エラー");
  EXPECT_EQ(messages.shown[0].owner, w);
}

TEST_F(CombinationWindowTest, LockedLoadsRefuseTheMark) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EditGrid* beam = w->GridofCombi[2];
  // Case-1 holds surcharge normal (column 2): the seismic force is locked.
  ASSERT_EQ(beam->TextMatrix(2, 2), "○");
  EXPECT_FALSE(Mark(beam, 2, 7));
  // Seismic force first: the normal surcharge can still be marked.
  ASSERT_EQ(beam->TextMatrix(7, 7), "○");  // Case-6
  ASSERT_EQ(beam->TextMatrix(7, 3), "○");  // seismic surcharge locks column 2
  ASSERT_TRUE(Mark(beam, 7, 3, ""));
  EXPECT_TRUE(Mark(beam, 7, 2));
  // One pile-head state at a time.
  EXPECT_FALSE(Mark(beam, 2, 13));
  // Grid 0: vehicle distributed and concentrated exclude each other.
  EditGrid* slab = w->GridofCombi[0];
  ASSERT_TRUE(Mark(slab, 1, 3));
  EXPECT_FALSE(slab->IsEditable(1, 4));
  ASSERT_TRUE(Mark(slab, 1, 3, " "));
  ASSERT_TRUE(Mark(slab, 1, 4));
  EXPECT_FALSE(slab->IsEditable(1, 3));

  // The engineer's own edit: the cell's choice list " |○".
  w->show();
  QApplication::processEvents();
  slab->setCurrentCell(2, 2);
  ASSERT_TRUE(slab->BeginEdit());
  auto* list = slab->findChild<QComboBox*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  list->setCurrentIndex(list->findText(O));
  slab->EndEdit();
  EXPECT_EQ(slab->TextMatrix(2, 2), "○");
  EXPECT_EQ(slab->item(2, 2)->textAlignment(), Qt::AlignCenter);
}

TEST_F(CombinationWindowTest, StoreGoesThroughTheMapsOfTheDirection) {
  Perp(2).Ultimate[4][4] = 2;   // any non-zero flag shows "○"
  Perp(2).Ultimate[4][5] = -1;  // and is written back as 1
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EditGrid* beam = w->GridofCombi[2];
  EXPECT_EQ(beam->TextMatrix(6, 5), "○");
  EXPECT_EQ(beam->TextMatrix(6, 6), "○");
  for (int c = 1; c <= 15; ++c) beam->SetTextMatrix(2, c, QString());
  beam->SetTextMatrix(2, 11, O);
  beam->SetTextMatrix(2, 12, O);
  emit w->Bt_OK[1]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Perp(2).Ultimate[0], (std::array<std::int16_t, 15>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(Perp(2).Ultimate[4][4], 1);
  EXPECT_EQ(Perp(2).Ultimate[4][5], 1);
}

TEST_F(CombinationWindowTest, ParallelStoreLeavesWhatItDoesNotShow) {
  Open("allowable_stress_parallel.qdm");
  ASSERT_TRUE(page->Op_gm0[2]->Value());
  const int p = page->Cmb_gm010[0]->ListIndex() + 1;
  ASSERT_GE(p, 1);
  auto hidden = [](int c, int k) { return c == 2 || c == 3 || k == 4 || k == 5 || k == 12 || k == 13; };
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 15; ++k)
      if (hidden(c, k)) Par(p).Ultimate[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = 7;
  for (auto& row : Par(p).Serviceability) row.fill(7);
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // Every shown cell cleared: the shown flags become 0, the others stay.
  EditGrid* beam = w->GridofCombi[2];
  for (int r = 2; r < beam->Rows(); ++r)
    for (int c = 1; c < beam->Cols(); ++c) beam->SetTextMatrix(r, c, QString());
  // Limit-state design chosen on page 1 meanwhile: the hidden serviceability
  // grid is still not stored (as blanks).
  page->Op_gm0[7]->SetValue(true);
  emit w->Bt_OK[1]->Click();
  EXPECT_TRUE(Closed());
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 15; ++k)
      EXPECT_EQ(Par(p).Ultimate[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)], hidden(c, k) ? 7 : 0)
          << c << "," << k;
  // The serviceability table is neither shown nor stored under allowable stress.
  for (const auto& row : Par(p).Serviceability)
    for (std::int16_t flag : row) EXPECT_EQ(flag, 7);
}

TEST_F(CombinationWindowTest, DefaultsBecomeStoredOnlyThroughOk) {
  for (auto& row : Perp(2).Ultimate) row.fill(0);
  for (auto& row : Perp(2).Serviceability) row.fill(0);
  Perp(2).Ultimate[0][13] = 1;  // set (wind would not count): no defaults on opening
  const BeamCombinationSet mine = Perp(2);
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  emit w->Bt_DSet[1]->Click();
  EXPECT_EQ(Row(w->GridofCombi[2], 7), "Case-6\t○\t \t○\t \t \t \t○\t○\t \t \t \t \t○\t \t ");
  emit w->Bt_Cancel[1]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Perp(2), mine);

  w = OpenWindow();
  ASSERT_NE(w, nullptr);
  emit w->Bt_DSet[1]->Click();
  emit w->Bt_OK[1]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Perp(2).Ultimate[5], (std::array<std::int16_t, 15>{1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(Perp(2).Ultimate[0][13], 0);
  EXPECT_EQ(Perp(2).Serviceability[3], (std::array<std::int16_t, 15>{1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST_F(CombinationWindowTest, EmptyTablesGetTheDefaultsEvenWhenCancelled) {
  Data().loadCombinations.SlabUltimate = {};
  Data().loadCombinations.SlabServiceability = {};
  for (auto& row : Perp(3).Ultimate) row.fill(0);
  for (auto& row : Perp(3).Serviceability) row.fill(0);
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Row(w->GridofCombi[0], 1), "Case-1\t○\t○\t \t \t ");
  emit w->Bt_Cancel[0]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations.SlabUltimate[3], (std::array<std::int16_t, 5>{1, 0, 0, 0, 1}));
  EXPECT_EQ(Data().loadCombinations.SlabServiceability[2], (std::array<std::int16_t, 4>{1, 0, 0, 1}));
  EXPECT_EQ(Perp(3).Ultimate[0][7], 1);
}

TEST_F(CombinationWindowTest, TheCloseBoxStoresNothing) {
  const LoadCombinationFlags before = Data().loadCombinations;
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  w->GridofCombi[0]->SetTextMatrix(1, 5, O);
  w->close();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
}

TEST_F(CombinationWindowTest, KeepsToThePositionItShowed) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const LoadCombinationFlags before = Data().loadCombinations;
  // Page 1 switched to 法線平行方向, position 1, while the window is open.
  page->Op_gm0[2]->SetValue(true);
  page->Cmb_gm010[0]->SetListIndex(0);
  ASSERT_EQ(pages->ShownCombinationChoices().direction, CombinationDirection::Parallel);
  w->GridofCombi[2]->SetTextMatrix(2, 11, O);
  ClearFlags();
  emit w->Bt_OK[1]->Click();
  EXPECT_TRUE(Closed());
  LoadCombinationFlags expected = before;
  expected.BeamCombinationsPerp[2].Ultimate[0][14] = 1;
  EXPECT_EQ(Data().loadCombinations, expected);
  EXPECT_EQ(State().DataChanged, -1);
  EXPECT_EQ(State().CalcNeeded, -1);
}

TEST_F(CombinationWindowTest, OkWithoutAChangeLeavesTheFlags) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  ClearFlags();
  emit w->Bt_OK[0]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(State().DataChanged, 0);
  EXPECT_EQ(State().CalcNeeded, 0);
}

TEST_F(CombinationWindowTest, PageOneShownAgainClosesWithoutStoring) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const LoadCombinationFlags before = Data().loadCombinations;
  w->GridofCombi[0]->SetTextMatrix(1, 5, O);
  window->PageSelector(2);
  EXPECT_FALSE(Closed());
  window->PageSelector(1);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
}

TEST_F(CombinationWindowTest, ClosingTheMainWindowClosesIt) {
  window->show();
  QApplication::processEvents();
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const LoadCombinationFlags before = Data().loadCombinations;
  w->GridofCombi[0]->SetTextMatrix(1, 5, O);
  messages.answers.push_back(MessageAnswer::No);  // the save question, if asked
  ASSERT_TRUE(window->close());
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
}

TEST_F(CombinationWindowTest, NoRecordShowsEmptyBeamRowsAndStoresTheSlabOnly) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // The pile rows changed while the window was open: record 2 is gone.
  Data().pier.CheckPositionCounts[0] = 1;
  Data().loadCombinations.BeamCombinationsPerp.resize(2);
  w->GridofCombi[0]->SetTextMatrix(1, 2, QString(" "));
  emit w->Bt_OK[0]->Click();
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations.SlabUltimate[0][1], 0);
  EXPECT_EQ(Data().loadCombinations.BeamCombinationsPerp.size(), 2u);

  // A list whose text is no entry: the beam grids show empty case rows.
  Data().pier.CheckPositionCounts[0] = 3;
  Data().loadCombinations.BeamCombinationsPerp.resize(4);
  page->Cmb_gm010[1]->setCurrentIndex(-1);
  w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Choices().positionPerp, 0);
  EditGrid* beam = w->GridofCombi[2];
  EXPECT_EQ(beam->TextMatrix(1, 11), "");
  EXPECT_EQ(Row(beam, 2), "Case-1\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t");
  EXPECT_EQ(w->Txt_Dmy[10]->text(), "風荷重");
  EXPECT_FALSE(beam->isEnabled());
  emit w->Bt_Cancel[1]->Click();
  EXPECT_TRUE(Closed());
}

TEST_F(CombinationWindowTest, ReplacedInputClosesTheWindowWhateverTheRows) {
  LoadCombinationWindow* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  messages.answers.push_back(MessageAnswer::No);  // the save question, if asked
  window->FileNew();
  EXPECT_TRUE(Closed());

  // Input without pile rows (the file writer refuses to write such a
  // template, so the replaced input is made here), shown as New, Open and
  // Import show it: no page current.
  w = OpenWindow();
  ASSERT_NE(w, nullptr);
  const LoadCombinationFlags before = Data().loadCombinations;
  w->GridofCombi[0]->SetTextMatrix(1, 5, O);
  Data().pier.PileRowsPar = 0;
  Data().pier.PileRowsPerp = 0;
  ResizePileGrid(Data().PileGrid, 0, 0, false);
  window->Binding().CurrentPage = -1;
  window->PageSelector(1);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Data().loadCombinations, before);
}

}  // namespace
}  // namespace dravik::kelvane::ui
