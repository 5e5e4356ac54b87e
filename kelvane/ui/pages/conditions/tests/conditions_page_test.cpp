// Page 1 in the main window: the template and the examples shown, the
// change check and store, the field editors, the options and the corrosion
// grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "kelvane/checks/rounding.h"
#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_snapshot.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "platform/cp932.h"

namespace dravik::kelvane::ui {
namespace {

using testing::MainWindowFixture;
namespace fs = std::filesystem;

const char* const kExamples[] = {"allowable_stress_parallel.qdm", "inclined_piles_crane.qdm",
                                 "two_vehicles_influence.qdm"};

struct ConditionsPageTest : MainWindowFixture {
  void SetUp() override {
    Start({.conditions = true});
    ASSERT_TRUE(loaded);
    page = pages->Conditions();
    ASSERT_NE(page, nullptr);
  }
  void Open(const std::string& name) {
    std::filesystem::path path = CopyExample(name);
    (void)window->Files().OpenInputFile(true, path.string());
    ShowAgain();
  }
  // Shows page 1 afresh, as the page selector does after a file command.
  void ShowAgain() {
    window->Binding().CurrentPage = -1;
    window->PageSelector(1);
  }
  // The comparison and the store of a commit, without the span counts.
  bool Commit() {
    State().DataChanged = 0;
    State().CalcNeeded = 0;
    window->Binding().CheckPageChanged(1);
    window->Binding().StorePage(1);
    EXPECT_EQ(State().DataChanged, State().CalcNeeded);
    return State().DataChanged == -1;
  }
  // Usable on its sub-tab: neither the control nor a frame of the page
  // between it and the sub-tab frame is disabled.
  static bool Usable(QWidget* w) {
    for (QWidget* p = w; p && !p->objectName().startsWith("Frm_gm01"); p = p->parentWidget())
      if (p->testAttribute(Qt::WA_ForceDisabled)) return false;
    return true;
  }
  std::string T01(int i) { return page->Txt_gm01[i]->Text(); }
  std::string T03(int i) { return page->Txt_gm03[i]->Text(); }
  bool Op0(int i) { return page->Op_gm0[i]->Value(); }
  ConditionsPage* page = nullptr;
};

TEST_F(ConditionsPageTest, TemplateIsShown) {
  EXPECT_EQ(page->Txt_gm00->Text(), "新規作成データ");
  const std::pair<int, const char*> t01[] = {{0, "15.000"}, {1, "10.000"}, {3, "2.500"}, {5, "-10.000"},
                                             {10, "24.0"},  {11, "25.000"}, {18, "345.0"}, {20, "176.0"},
                                             {13, "0.150"}, {21, "0.500"}};
  for (const auto& [i, text] : t01) EXPECT_EQ(T01(i), text) << "Txt_gm01 " << i;
  EXPECT_EQ(page->Txt_gm02[0]->Text(), "3");
  EXPECT_EQ(page->Txt_gm02[1]->Text(), "2");
  const std::pair<int, const char*> t03[] = {
      {0, "0.90"},  {1, "30"},   {2, "50"},     {3, "1.10"},      {4, "1.00"},         {9, "1.30"},
      {14, "1.05"}, {16, "0.90"}, {47, "1.10"}, {53, "1.30"},     {60, "80.0"},        {61, "0.0035"},
      {63, "0.0001500"}, {67, "0.1"}, {69, "10000000.0"}, {70, "100000"}, {79, "0.06"}, {80, "120.0"}};
  for (const auto& [i, text] : t03) EXPECT_EQ(T03(i), text) << "Txt_gm03 " << i;
  // The template turns vehicles end for end (移動荷重の設置方法 パターン２, 17).
  for (int i : {1, 3, 5, 7, 8, 10, 13, 14, 17, 20}) EXPECT_TRUE(Op0(i)) << "Op_gm0 " << i;
  // The chloride check is off in the template ("しない", 2).
  for (int i : {1, 2, 5, 6, 9}) EXPECT_TRUE(page->Op_gm03[i]->Value()) << "Op_gm03 " << i;
  EXPECT_TRUE(page->Op_gm1[0]->Value());
  EXPECT_EQ(page->Cmb_gm001[0]->Text(), "剛結");
  EXPECT_EQ(page->Cmb_gm001[1]->Text(), "水平ローラー");
  EXPECT_TRUE(Usable(page->Cmb_gm010[1]));
  EXPECT_EQ(page->Cmb_gm010[1]->Text(), "法線平行方向　杭       2  列目");
  EXPECT_FALSE(Usable(page->Cmb_gm010[0]));
  EXPECT_EQ(page->Cmb_gm010[0]->Text(), "法線直角方向　杭       1  列目");
  for (int i : {2, 3}) {
    EXPECT_TRUE(Usable(page->Chk_gm00[i])) << i;
    EXPECT_EQ(page->Chk_gm00[i]->Value(), 1) << i;
  }
  for (int i : {0, 1, 4, 5}) EXPECT_FALSE(Usable(page->Chk_gm00[i])) << i;
  EXPECT_TRUE(window->Container(1)->TabEnabled(4));
  const DesignChoiceState& s = page->DesignChoices();
  EXPECT_FALSE(s.tab0Visible);
  EXPECT_EQ(s.tabCaptions[1], "他外力１");
  EXPECT_EQ(s.tabCaptions[2], "他外力２");
  EXPECT_TRUE(s.influenceControls);  // tabs 2 and 3 enabled
  EXPECT_EQ(s.currentTab, 1);
  EXPECT_TRUE(s.loadDirectionPerp);
  EXPECT_FALSE(s.loadDirectionPar);
  EXPECT_EQ(State().RoundHalfUp, 1);
  // The loaded layout: sub-tab 条件その４ and the page buttons usable.
  EXPECT_TRUE(window->Container(1)->TabEnabled(3));
  for (int p = 2; p <= 6; ++p) EXPECT_TRUE(window->Toolbar2()->ButtonAt(p)->isEnabled()) << p;
  EXPECT_EQ(page->Layout().PlanRowCounts, (std::array<std::int16_t, 2>{3, 2}));
}

// The sea level carries the project's value in a box that is never shown:
// its caption and unit go with it, the other rows of the frame stay.
TEST_F(ConditionsPageTest, TheHiddenSeaLevelBoxTakesItsCaptionAndUnit) {
  window->show();
  window->Container(1)->SetTab(1);
  QApplication::processEvents();
  QWidget* frame = page->Txt_gm01[9]->parentWidget();
  ASSERT_FALSE(page->Txt_gm01[9]->isVisible());
  std::vector<std::string> shown;
  for (QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->isVisible()) shown.push_back(label->text().toStdString());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "海面高度"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "法勾配終点位置"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "(m)"), 4);
}

TEST_F(ConditionsPageTest, FileNewShowsTheTemplateAgain) {
  Open("inclined_piles_crane.qdm");
  page->CorrosionNavigate(3);
  ASSERT_GT(page->CorrosionPileRow, 1);
  window->FileNew();
  EXPECT_EQ(page->Txt_gm00->Text(), "新規作成データ");
  EXPECT_EQ(page->Layout().PlanRowCounts, (std::array<std::int16_t, 2>{3, 2}));
  EXPECT_EQ(page->CorrosionPileRow, 1);
  EXPECT_EQ(page->GridofFsk->RowText(1), "1\t上部工下端\t0.000\t0.300\t電気防食");
  EXPECT_EQ(State().DataChanged, 0);
  EXPECT_TRUE(window->Container(1)->TabEnabled(3));
}

TEST_F(ConditionsPageTest, HoverSwapsPicturesAndShowsHelp) {
  page->FrameMouseMove(9);
  EXPECT_FALSE(page->Pic_bm1[2]->isHidden());
  EXPECT_TRUE(page->Pic_bm1[0]->isHidden());
  EXPECT_EQ(window->Status()->Text(), "杭の本数・設置位置を入力します");
  page->FrameMouseMove(37);
  EXPECT_FALSE(page->Pic_bm1[0]->isHidden());
  EXPECT_TRUE(page->Pic_bm1[2]->isHidden());
  emit page->Bt_gm1->MouseMove();
  EXPECT_EQ(window->Status()->Text(), "各杭の腐食データを現在表示してあるデータに全てコピーします");
  page->Txt03GotFocus(61);
  EXPECT_EQ(window->Status()->Text(), "許容ひび割れ幅の係数を入力します");
  page->Txt01GotFocus(0);
  EXPECT_EQ(window->Status()->Text(), "上部工の長さを入力します");
}

TEST_F(ConditionsPageTest, ShowingAndLeavingChangesNothing) {
  auto check = [this](const std::string& name) {
    InputData shown = Data();
    EXPECT_FALSE(Commit()) << name;
    EXPECT_EQ(Data(), shown) << name;
    EXPECT_EQ(Data().conditions, shown.conditions) << name;
    EXPECT_EQ(Data().pier, shown.pier) << name;
    EXPECT_EQ(Data().PileGrid, shown.PileGrid) << name;
    EXPECT_EQ(Data().superstructure, shown.superstructure) << name;
    EXPECT_EQ(Data().loadCombinations, shown.loadCombinations) << name;
    EXPECT_EQ(Data().pier.SelectedCheckPositionTextPar, shown.pier.SelectedCheckPositionTextPar) << name;
    EXPECT_EQ(Data().pier.SelectedCheckPositionTextPerp, shown.pier.SelectedCheckPositionTextPerp) << name;
    EXPECT_EQ(Data().pier.SelectedCheckPositionPar, shown.pier.SelectedCheckPositionPar) << name;
    EXPECT_EQ(Data().pier.SelectedCheckPositionPerp, shown.pier.SelectedCheckPositionPerp) << name;
    ShowAgain();
    EXPECT_FALSE(Commit()) << name << " shown again";
  };
  check("template");
  for (const char* name : kExamples) {
    Open(name);
    check(name);
  }
}

TEST_F(ConditionsPageTest, MethodTwoZonesSurviveShowAndStore) {
  Open("inclined_piles_crane.qdm");
  const PileCorrosionGroup before = Data().PileGrid[0].Piles[1].corrosion;
  bool hasUnderside = false;
  for (int z = 1; z <= before.CorrosionSegmentCount; ++z)
    hasUnderside = hasUnderside || before.CorrosionUpperLimitMethod[static_cast<std::size_t>(z)] == 2;
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Data().PileGrid[0].Piles[1].corrosion, before);
  if (hasUnderside) {
    EXPECT_NE(page->GridofFsk->RowText(1).indexOf("上部工下端"), -1);
  }
}

TEST_F(ConditionsPageTest, EachChangedControlSetsBothFlags) {
  struct Case {
    const char* name;
    std::function<void(ConditionsPage&)> change;
  };
  const std::vector<Case> cases = {
      {"影響線の使用方法", [](ConditionsPage& p) { p.Op_gm0[9]->SetValue(true); }},
      {"梁－部材力の計算方法", [](ConditionsPage& p) { p.Op_gm0[15]->SetValue(true); }},
      {"移動荷重の設置方法", [](ConditionsPage& p) { p.Op_gm0[p.Op_gm0[17]->Value() ? 16 : 17]->SetValue(true); }},
      {"鉄筋径の採用方法", [](ConditionsPage& p) { p.Op_gm03[7]->SetValue(true); }},
      {"牽引時", [](ConditionsPage& p) { p.Chk_gm00[2]->SetValue(0); }},
      {"接岸時", [](ConditionsPage& p) { p.Chk_gm00[3]->SetValue(0); }},
      {"取扱総貨物量", [](ConditionsPage& p) { p.Txt_gm03[69]->SetText(std::string("123.0")); }},
      {"総取扱ｺﾝﾃﾅ数", [](ConditionsPage& p) { p.Txt_gm03[70]->SetText(std::string("7")); }},
      {"業務名称 letter case", [](ConditionsPage& p) { p.Txt_gm00->SetText(std::string("新規作成データA")); }},
      {"上部工の結合条件", [](ConditionsPage& p) { Selector(p.Cmb_gm001[0], "ピン"); }},
      {"丸め方法", [](ConditionsPage& p) { p.Op_gm0[4]->SetValue(true); }},
      {"設計法", [](ConditionsPage& p) { p.Op_gm0[6]->SetValue(true); }},
      {"床版の検討方法", [](ConditionsPage& p) { p.Op_gm02[p.Op_gm02[0]->Value() ? 1 : 0]->SetValue(true); }},
      {"塩化物", [](ConditionsPage& p) { p.Op_gm03[p.Op_gm03[3]->Value() ? 2 : 3]->SetValue(true); }},
  };
  for (const Case& c : cases) {
    ShowAgain();
    c.change(*page);
    EXPECT_TRUE(Commit()) << c.name;
    EXPECT_FALSE(Commit()) << c.name << " stored";
  }
  EXPECT_EQ(Data().conditions.CargoVolume, 123.0);
  EXPECT_EQ(Data().conditions.ContainerCount, 7.0);
}

TEST_F(ConditionsPageTest, BindingEdgeCases) {
  // A value finer than the box's pattern is shown rounded and stays as it
  // is while the box is not edited.
  Data().pier.PlanLength = 12.3456;
  ShowAgain();
  EXPECT_EQ(T01(0), "12.346");
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Data().pier.PlanLength, 12.3456);
  page->Txt_gm01[0]->SetText("12.347");
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().pier.PlanLength, 12.347);

  // (The stored 0 is set before the fill: the input written between a fill
  // and the commit counts as an edit of its own.)
  Data().pier.PlanLength = 0.0;
  ShowAgain();
  page->Txt_gm01[0]->SetText(std::string());
  EXPECT_FALSE(Commit());  // an empty box equals a stored 0

  Data().pier.PileRowsPar = 2;
  ShowAgain();
  page->Txt_gm02[0]->SetText(std::string("2.5"));
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().pier.PileRowsPar, 2);
  page->Txt_gm02[0]->SetText(std::string("3.5"));
  Commit();
  EXPECT_EQ(Data().pier.PileRowsPar, 4);

  Data().conditions.InfluenceLinePattern = 5;
  ShowAgain();
  EXPECT_TRUE(Op0(18));
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().conditions.InfluenceLinePattern, 2);

  Data().conditions.RoundingMethod = 1;
  ShowAgain();
  page->GroupOf(page->Op_gm0, 4).Clear();
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Data().conditions.RoundingMethod, 1);

  // Values the page keeps as they are.
  Data().conditions.SituationChecked[1] = 1;
  Data().conditions.SituationChecked[2] = 0;
  Data().pier.SlabCheckPattern = 2;
  ShowAgain();
  EXPECT_TRUE(page->Op_gm02[2]->Value());
  EXPECT_EQ(page->Chk_gm00[4]->Value(), 1);
  EXPECT_EQ(page->Chk_gm00[1]->Value(), 0);
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Data().conditions.SituationChecked[1], 1);
  EXPECT_EQ(Data().conditions.SituationChecked[2], 0);
  EXPECT_EQ(Data().pier.SlabCheckPattern, 2);

  // A stored joint outside the list shows nothing and is kept.
  Data().pier.JointCondition[1] = 9;
  ShowAgain();
  EXPECT_EQ(page->Cmb_gm001[1]->Text(), "");
  EXPECT_FALSE(Commit());
  EXPECT_EQ(Data().pier.JointCondition[1], 9);
}

TEST_F(ConditionsPageTest, CorrosionComparedWithTheLastFileWrite) {
  SnapshotInputData(Data(), State().snapshot);  // as a save does
  ShowAgain();
  EditGrid* grid = page->GridofFsk;
  const std::string saved = grid->TextMatrix(1, 3);
  grid->SetTextMatrix(1, 3, std::string("0.500"));
  EXPECT_TRUE(Commit());
  EXPECT_EQ(Data().PileGrid[0].Piles[1].corrosion.CorrosionRate[1], 0.5);
  EXPECT_TRUE(Commit()) << "differs from the saved copy until the next write";
  grid->SetTextMatrix(1, 3, saved);
  EXPECT_FALSE(Commit());
  // A changed perpendicular row count switches the comparison off.
  grid->SetTextMatrix(1, 3, std::string("0.700"));
  State().snapshot.SnapshotGridSize[1] = 5;
  EXPECT_FALSE(Commit());
}

struct ShownMessages {
  testkit::FakeMessages& fake;
  std::size_t seen = 0;
  std::vector<testkit::ShownMessage> Take() {
    std::vector<testkit::ShownMessage> out(fake.shown.begin() + static_cast<long>(seen), fake.shown.end());
    seen = fake.shown.size();
    return out;
  }
};

TEST_F(ConditionsPageTest, Txt01Editing) {
  int figures = 0;
  page->hooks.DrawSuperstructureFigure = [&figures](int) { ++figures; };
  page->hooks.DrawBlockPlan = [&figures] { ++figures; };
  ShownMessages msgs{messages, messages.shown.size()};
  struct Case {
    int index;
    std::string typed;
    std::string shown;
    bool message;
  };
  // A refused text gives back what the box showed before (a negative 延長
  // no longer empties it).
  const Case cases[] = {{0, "12.3456", "12.346", false}, {2, "-3", "-3.000", false},
                        {0, "-3", "12.346", true},       {10, "abc", T01(10), true},
                        {10, "１０", T01(10), true},      {0, "99999999999", "12.346", true}};
  for (const Case& c : cases) {
    page->Txt_gm01[c.index]->setText(QString::fromStdString(c.typed));  // typed
    emit page->Txt_gm01[c.index]->LostFocus();
    EXPECT_EQ(T01(c.index), c.shown) << c.typed;
    std::vector<testkit::ShownMessage> shown = msgs.Take();
    // A new 延長 lays out again the template's rows, which were not evenly
    // spaced, and says so.
    if (c.index == 0 && !c.message) {
      ASSERT_EQ(shown.size(), 1u) << c.typed;
      EXPECT_EQ(shown[0].text, "上部工の延長が変わったため、法線平行方向の杭の配置位置（列間隔）を等間隔に配置し直しました");
      EXPECT_EQ(shown[0].icon, MessageIcon::Information);
      continue;
    }
    ASSERT_EQ(shown.size(), c.message ? 1u : 0u) << c.typed;
    if (c.message) {
      // The field, its range and its unit, titled as every input message.
      const NumberField& field = *page->Txt_gm01[c.index]->Field();
      EXPECT_EQ(shown[0].text, IsNotANumber(c.typed) ? NotANumberText(field, c.typed) : FieldRefusalText(field));
      EXPECT_EQ(shown[0].title, "入力値エラー");
      EXPECT_FALSE(shown[0].buttons.has_value());
    }
  }
  // An emptied 幅 is refused as 0 is: the box shows the width again.
  const std::string width = T01(1);
  page->Txt_gm01[1]->setText(QString());
  emit page->Txt_gm01[1]->LostFocus();
  EXPECT_EQ(T01(1), width);
  EXPECT_EQ(msgs.Take().size(), 1u);
  page->Txt_gm01[1]->setText("0");
  emit page->Txt_gm01[1]->LostFocus();
  EXPECT_EQ(T01(1), width);
  EXPECT_EQ(msgs.Take().size(), 1u);

  // A project without a block: 条件その３ becomes usable at the second number.
  Data().pier.PlanLength = 0.0;
  Data().pier.PlanWidth = 0.0;
  window->Container(1)->SetTabEnabled(2, false);
  ShowAgain();
  EXPECT_FALSE(window->Container(1)->TabEnabled(2));
  page->Txt_gm01[0]->SetText(std::string("30"));
  EXPECT_FALSE(window->Container(1)->TabEnabled(2));
  page->Txt_gm01[1]->SetText(std::string("10"));
  EXPECT_TRUE(window->Container(1)->TabEnabled(2));
  EXPECT_EQ(page->EnteredBlockLength, 30.0);
  EXPECT_EQ(page->EnteredBlockWidth, 10.0);
}

TEST_F(ConditionsPageTest, Txt03Editing) {
  ShownMessages msgs{messages, messages.shown.size()};
  struct Case {
    int index;
    std::string typed;
    std::string shown;
    bool message;
  };
  // A refused text gives back what the box showed before.
  page->Txt_gm03[3]->SetText(std::string("1.10"));
  // An emptied box is refused: it would be stored as 0.
  const Case cases[] = {{3, "abc", "1.10", true},   {3, "-1", "1.10", true},         {3, "", "1.10", true},
                        {70, "", T03(70), true},    {62, "0.005", "0.0050", false},    {63, "0.0001", "0.0001000", false},
                        {69, "2.67", "2.7", false}, {1, "2.6", "3", false},          {69, "１０", "2.7", true},
                        {69, "1234567890", "2.7", true}};
  for (const Case& c : cases) {
    page->Txt_gm03[c.index]->setText(QString::fromStdString(c.typed));  // typed
    emit page->Txt_gm03[c.index]->LostFocus();
    EXPECT_EQ(T03(c.index), c.shown) << c.index << " " << c.typed;
    EXPECT_EQ(msgs.Take().size(), c.message ? 1u : 0u) << c.index << " " << c.typed;
  }
}

TEST_F(ConditionsPageTest, OptionsMakeDependentControlsUsable) {
  page->Op_gm03[8]->SetValue(true);  // 疲労限界 しない
  for (int i : {69, 70}) EXPECT_FALSE(Usable(page->Txt_gm03[i])) << i;
  for (int i : {4, 5, 6, 7}) EXPECT_FALSE(Usable(page->Op_gm03[i])) << i;
  EXPECT_EQ(T03(69), "10000000.0");
  EXPECT_TRUE(Usable(page->Txt_gm03[79]));
  page->Op_gm03[2]->SetValue(true);  // 塩化物 しない
  for (int i : {65, 66, 67, 68}) EXPECT_FALSE(Usable(page->Txt_gm03[i])) << i;
  EXPECT_TRUE(Usable(page->Txt_gm03[59]));
  page->Op_gm1[1]->SetValue(true);
  page->Op_gm1[0]->SetValue(true);  // 直接入力
  EXPECT_TRUE(Usable(page->Txt_gm01[13]));
  for (int i : {14, 15, 16}) EXPECT_FALSE(Usable(page->Txt_gm01[i])) << i;
  page->Op_gm0[2]->SetValue(true);  // 法線平行方向
  EXPECT_TRUE(Usable(page->Cmb_gm010[0]));
  EXPECT_FALSE(Usable(page->Cmb_gm010[1]));
  EXPECT_FALSE(Usable(page->Chk_gm00[2]));
  EXPECT_EQ(Data().LoadDirectionFlag, -1);
  page->Op_gm0[6]->SetValue(true);  // 許容応力度法
  EXPECT_FALSE(window->Container(1)->TabEnabled(4));
}

TEST_F(ConditionsPageTest, RoundingOptionSetsTheChecksRule) {
  auto round = [this](double x) { return RoundDecimal(x, 0, State().RoundHalfUp != 0); };
  page->Op_gm0[4]->SetValue(true);  // 五捨五入（JIS Z8401 規則A）
  EXPECT_EQ(round(2.5), 2.0);
  EXPECT_EQ(round(3.5), 4.0);
  page->Op_gm0[5]->SetValue(true);  // 四捨五入
  EXPECT_EQ(round(2.5), 3.0);
  EXPECT_EQ(round(3.5), 4.0);
}

TEST_F(ConditionsPageTest, CorrosionGridOfTheTemplate) {
  EditGrid* grid = page->GridofFsk;
  EXPECT_EQ(grid->RowText(1), "1\t上部工下端\t0.000\t0.300\t電気防食");
  EXPECT_EQ(grid->RowText(2), "2\t直接入力\t-1.000\t0.100\t電気防食");
  EXPECT_EQ(grid->RowText(3), "3\t仮想地表面\t0.000\t0.030\t防食なし");
  EXPECT_FALSE(grid->IsEditable(1, 2));
  EXPECT_TRUE(grid->IsEditable(2, 2));
  EXPECT_FALSE(grid->IsEditable(3, 2));
  EXPECT_EQ(grid->TextMatrix(0, 3), "腐食速度(mm/年)");
  grid->setCurrentCell(2, 3);
  EXPECT_EQ(window->Status()->Text(), "腐食率を入力します");
  grid->setCurrentCell(2, 1);
  EXPECT_EQ(window->Status()->Text(), "腐食の上限の標高の入力方法を指定します");
  EXPECT_EQ(page->Cmb_gm1->count(), 2);
  EXPECT_EQ(page->Cmb_gm1->List(0), " 杭   1 列目");
  EXPECT_EQ(page->Cmb_gm1->List(1), " 杭   2 列目");
}

TEST_F(ConditionsPageTest, CorrosionGridEdgeCases) {
  EditGrid* grid = page->GridofFsk;
  PileCorrosionGroup& row1 = Data().PileGrid[0].Piles[1].corrosion;
  // Four zones; rows 3 and 4 cleared give 2.
  row1.CorrosionSegmentCount = 4;
  row1.CorrosionUpperLimitMethod = {0, 0, 0, 0, 0};
  row1.CorrosionUpperLimit[1] = -1.5;
  row1.CorrosionRate[1] = 0.02;
  page->ShowCorrosionGrid();
  EXPECT_EQ(grid->TextMatrix(1, 2), "-1.500");
  EXPECT_EQ(grid->TextMatrix(1, 3), "0.020");
  for (int r : {3, 4})
    for (int c = 0; c < 5; ++c) grid->SetTextMatrix(r, c, std::string());
  page->StoreCorrosionGrid();
  EXPECT_EQ(row1.CorrosionSegmentCount, 2);
  row1.CorrosionSegmentCount = 0;
  page->ShowCorrosionGrid();
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid->RowText(r), "\t\t\t\t") << r;
}

// A zone begun in the grid holds what was typed and nothing else: −5 in
// 範囲上限 of row 4 and 0.05 in 腐食速度 of row 5 begin two zones whose
// other values stay empty and owed (no 0.000 nobody typed); the project
// holds them as begun, and a save (as a calculation: the file holds no
// empty value) is refused naming the page, the row, the zone and the field
// until each is whole; zones that do not stand from the top down are saved
// and refused by the calculation. Then the file holds the five zones typed.
TEST_F(ConditionsPageTest, AZoneBegunInTheGridIsHeldAsTypedAndRefusedUntilWholeAndInOrder) {
  window->show();
  window->Container(1)->SetTabEnabled(3, true);
  window->Container(1)->SetTab(3);
  QApplication::processEvents();
  EditGrid* grid = page->GridofFsk;
  auto type = [&](int row, int col, const char* text) {
    grid->setCurrentCell(row, col);
    ASSERT_TRUE(grid->BeginEdit()) << row << "," << col;
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(QString::fromUtf8(text));
    if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setEditText(QString::fromUtf8(text));
    grid->EndEdit();
    QApplication::processEvents();
  };
  const fs::path saved = root / "zones.qdm";
  // Save As: the message of the refusal, or "" when the file was written.
  auto save = [&]() -> std::string {
    messages.shown.clear();
    fs::remove(saved);
    dialogs.results.push_back(saved.string());
    window->FileSaveAs();
    QApplication::processEvents();
    dialogs.results.clear();
    if (messages.shown.empty()) return fs::exists(saved) ? "" : "not written";
    EXPECT_EQ(messages.shown.back().title, "入力値エラー");
    EXPECT_FALSE(fs::exists(saved));
    return messages.shown.back().text;
  };
  ASSERT_EQ(grid->RowText(4), "\t\t\t\t");
  type(4, 2, "-5");
  EXPECT_EQ(grid->RowText(4), "4\t直接入力\t-5.000\t\t防食なし");
  EXPECT_TRUE(grid->IsOwed(4, 3));
  EXPECT_FALSE(grid->IsOwed(4, 2));
  EXPECT_TRUE(messages.shown.empty());
  // Row 5 follows a zone begun and may be begun in turn.
  type(5, 3, "0.05");
  EXPECT_EQ(grid->RowText(5), "5\t直接入力\t\t0.050\t防食なし");
  EXPECT_TRUE(grid->IsOwed(5, 2));
  // The owed cells drawn pale red.
  EXPECT_FALSE(testkit::Figshot(grid, "corrosion_zones_begun").isEmpty());
  page->StoreCorrosionGrid();
  const PileCorrosionGroup& row1 = Data().PileGrid[0].Piles[1].corrosion;
  EXPECT_EQ(row1.CorrosionSegmentCount, 5);
  EXPECT_EQ(row1.CorrosionMissing[4], kCorrosionRateMissing);
  EXPECT_EQ(row1.CorrosionMissing[5], kCorrosionLevelMissing);
  // Another pile row shown and this one again: the zones as typed.
  Selector(page->Cmb_gm1, page->Cmb_gm1->itemText(1));
  Selector(page->Cmb_gm1, page->Cmb_gm1->itemText(0));
  EXPECT_EQ(grid->RowText(4), "4\t直接入力\t-5.000\t\t防食なし");
  EXPECT_EQ(grid->RowText(5), "5\t直接入力\t\t0.050\t防食なし");

  const std::string row = "［基本条件－条件その４］法線直角方向 1 列目の杭の";
  EXPECT_EQ(save(), row + "腐食区間 4 の腐食速度が入力されていません");
  type(4, 3, "0.1");
  EXPECT_EQ(save(), row + "腐食区間 5 の範囲上限が入力されていません");
  type(5, 2, "-20");
  // Zone 3 starts at each pile's own ground, the template's sea bed at
  // −10.000 m: zone 4 at −5.000 m would stand above it. The zones out of
  // order are work in progress the file holds; the calculation refuses them.
  EXPECT_EQ(save(), "");
  messages.shown.clear();
  EXPECT_EQ(CheckInputBeforeCalculation(Data(), *window), InputCheck::Failed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "［基本条件－条件その４］杭（法線平行方向 1 列目・法線直角方向 1 列目）の腐食区間 4 の範囲上限（-5.000 m）が"
            "腐食区間 3 の範囲上限（仮想地表面 -10.000 m）を超えています（腐食区間は上から順に入力して下さい）");
  type(4, 2, "-12");
  EXPECT_EQ(save(), "");
  // Read back from the file.
  (void)window->Files().OpenInputFile(true, saved.string());
  const PileCorrosionGroup& written = Data().PileGrid[0].Piles[1].corrosion;
  EXPECT_EQ(written.CorrosionSegmentCount, 5);
  for (int z = 1; z <= 5; ++z) EXPECT_EQ(written.CorrosionMissing[static_cast<std::size_t>(z)], 0) << z;
  EXPECT_EQ(written.CorrosionUpperLimit[4], -12.0);
  EXPECT_EQ(written.CorrosionRate[4], 0.1);
  EXPECT_EQ(written.CorrosionUpperLimit[5], -20.0);
  EXPECT_EQ(written.CorrosionRate[5], 0.05);
}

// A zone taken out through its row's pop-up, 削除: the crane example's pile
// row 1 has three zones (上部工下端 0.300 電気防食; −1.000 0.100 電気防食;
// 仮想地表面 0.030 防食なし). No to the question leaves it; Yes to the
// question on zone 2 leaves zones 1 and 3, the third moved up, and the file
// saved then is the file saved before with zone 2 of pile row 1 gone and
// its count 2: nothing else of any pile row changed. An empty row has no
// pop-up.
TEST_F(ConditionsPageTest, AZoneDeletedThroughItsPopUpIsTakenOutAndTheZonesBelowMoveUp) {
  window->show();
  Open("inclined_piles_crane.qdm");
  window->Container(1)->SetTabEnabled(3, true);
  window->Container(1)->SetTab(3);
  QApplication::processEvents();
  EditGrid* grid = page->GridofFsk;
  auto saveAs = [&](const char* name) {
    const fs::path path = root / name;
    dialogs.results.push_back(path.string());
    window->FileSaveAs();
    QApplication::processEvents();
    dialogs.results.clear();
    std::ifstream in(path, std::ios::binary);
    return platform::Cp932ToUtf8(std::string(std::istreambuf_iterator<char>(in), {})).value_or("");
  };
  const std::string before = saveAs("before.qdm");
  const QString zone1 = grid->RowText(1);
  const QString zone3 = grid->RowText(3);
  ASSERT_EQ(zone1, "1\t上部工下端\t0.000\t0.300\t電気防食");
  ASSERT_EQ(grid->RowText(2), "2\t直接入力\t-1.000\t0.100\t電気防食");
  ASSERT_EQ(zone3, "3\t仮想地表面\t0.000\t0.030\t防食なし");

  page->CorrosionZoneMenuAt(4, grid->mapToGlobal(QPoint(10, 10)));
  EXPECT_FALSE(page->Menu_Fsk->isVisible()) << "a pop-up on a row with no zone";

  messages.answers.push_back(MessageAnswer::No);
  page->DeleteCorrosionZone(2);
  ASSERT_EQ(messages.Questions().size(), 1u);
  EXPECT_EQ(messages.Questions()[0].text, "2番目の腐食データを削除します。\rよろしいですか？");
  EXPECT_EQ(messages.Questions()[0].title, "データの削除");
  EXPECT_EQ(grid->RowText(2), "2\t直接入力\t-1.000\t0.100\t電気防食");

  messages.answers.push_back(MessageAnswer::Yes);
  page->DeleteCorrosionZone(2);
  EXPECT_EQ(grid->RowText(1), zone1);
  EXPECT_EQ(grid->RowText(2), "2\t仮想地表面\t0.000\t0.030\t防食なし");
  EXPECT_EQ(grid->RowText(3), "\t\t\t\t");
  EXPECT_TRUE(messages.answers.empty());
  EXPECT_FALSE(testkit::Figshot(grid, "corrosion_zone_deleted").isEmpty());

  std::string expected = before;
  const std::string pile1 = "$杭  1\r\n          3     $杭の腐食設定数\r\n";
  const std::string zone2 = "     -1.000      0.100          1          0\r\n";
  const auto at = expected.find(pile1);
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, pile1.size(), "$杭  1\r\n          2     $杭の腐食設定数\r\n");
  const auto zoneAt = expected.find(zone2, at);
  ASSERT_NE(zoneAt, std::string::npos);
  expected.erase(zoneAt, zone2.size());
  EXPECT_TRUE(saveAs("after.qdm") == expected) << "the file holds more or less than zone 2 taken out";
}

TEST_F(ConditionsPageTest, CorrosionSelectorNavigation) {
  page->CorrosionNavigate(1);  // "<" on the first
  EXPECT_EQ(page->Cmb_gm1->Text(), " 杭   1 列目");
  EXPECT_EQ(page->CorrosionPileRow, 1);
  page->CorrosionNavigate(3);  // ">>"
  EXPECT_EQ(page->Cmb_gm1->Text(), " 杭   2 列目");
  EXPECT_EQ(page->CorrosionPileRow, 2);
  page->CorrosionNavigate(2);  // ">" on the last
  EXPECT_EQ(page->CorrosionPileRow, 2);
}

TEST_F(ConditionsPageTest, CopyToAllAsksAndCopies) {
  Open("inclined_piles_crane.qdm");
  ASSERT_GE(Data().pier.PileRowsPerp, 3);
  page->CorrosionNavigate(2);  // row 2
  ASSERT_EQ(page->CorrosionPileRow, 2);
  EditGrid* grid = page->GridofFsk;
  grid->SetRowText(1, "1\t直接入力\t1.250\t0.200\t防食なし");
  grid->SetRowText(2, "2\t仮想地表面\t0.000\t0.040\t電気防食");
  for (int r = 3; r <= 5; ++r) grid->SetRowText(r, "\t\t\t\t");
  messages.answers.push_back(MessageAnswer::Yes);
  page->CorrosionCopyToAll();
  std::vector<testkit::ShownMessage> questions = messages.Questions();
  ASSERT_FALSE(questions.empty());
  const testkit::ShownMessage& q = questions.back();
  EXPECT_EQ(q.text, "全部の杭の腐食データを現在表示している腐食データにコピーします。\rよろしいですか？");
  EXPECT_EQ(q.title, "データのコピー");
  EXPECT_EQ(q.icon, MessageIcon::Question);
  EXPECT_EQ(q.buttons, MessageButtons::YesNo);
  EXPECT_EQ(q.defaultButton, MessageAnswer::Yes);
  const PileCorrosionGroup& source = Data().PileGrid[0].Piles[2].corrosion;
  EXPECT_EQ(source.CorrosionSegmentCount, 2);
  for (int row : {1, 3}) {
    const PileCorrosionGroup& to = Data().PileGrid[0].Piles[static_cast<std::size_t>(row)].corrosion;
    EXPECT_EQ(to.CorrosionSegmentCount, 2) << row;
    for (std::size_t z = 1; z <= 2; ++z) {
      EXPECT_EQ(to.CorrosionUpperLimit[z], source.CorrosionUpperLimit[z]) << row;
      EXPECT_EQ(to.CorrosionRate[z], source.CorrosionRate[z]) << row;
      EXPECT_EQ(to.CorrosionUpperLimitMethod[z], source.CorrosionUpperLimitMethod[z]) << row;
      EXPECT_EQ(to.CorrosionProtection[z], source.CorrosionProtection[z]) << row;
    }
  }
  EXPECT_EQ(Data().PileGrid[0].Piles[1].corrosion.CorrosionRate[1], 0.2);

  // No: nothing stored.
  grid->SetTextMatrix(1, 3, std::string("0.900"));
  messages.answers.push_back(MessageAnswer::No);
  page->CorrosionCopyToAll();
  EXPECT_EQ(source.CorrosionRate[1], 0.2);
}

TEST_F(ConditionsPageTest, CopyWithOneRowOnlyStores) {
  page->Layout().PlanRowCounts[1] = 1;
  page->GridofFsk->SetTextMatrix(1, 3, std::string("0.450"));
  const PileCorrosionGroup row2 = Data().PileGrid[0].Piles[2].corrosion;
  messages.answers.push_back(MessageAnswer::Yes);
  page->CorrosionCopyToAll();
  EXPECT_EQ(Data().PileGrid[0].Piles[1].corrosion.CorrosionRate[1], 0.45);
  EXPECT_EQ(Data().PileGrid[0].Piles[2].corrosion, row2);
}

void ExpectSameControls(const CalcFlagControls& a, const CalcFlagControls& b, const std::string& name) {
  EXPECT_EQ(a.perpendicularSelected, b.perpendicularSelected) << name;
  EXPECT_EQ(a.allowableStressSelected, b.allowableStressSelected) << name;
  EXPECT_EQ(a.parallelList.entries, b.parallelList.entries) << name;
  EXPECT_EQ(a.parallelList.shownText, b.parallelList.shownText) << name;
  EXPECT_EQ(a.perpendicularList.entries, b.perpendicularList.entries) << name;
  EXPECT_EQ(a.perpendicularList.shownText, b.perpendicularList.shownText) << name;
}

TEST_F(ConditionsPageTest, CalcFlagControlsFollowThePage) {
  InputData copy = Data();
  ExpectSameControls(page->CalcFlagControlsShown(), StudyPositionControls(copy), "template");
  for (const char* name : kExamples) {
    Open(name);
    InputData data = Data();
    ExpectSameControls(page->CalcFlagControlsShown(), StudyPositionControls(data), name);
  }
}

TEST_F(ConditionsPageTest, ShowingTheLargestExampleIsQuick) {
  Open("allowable_stress_parallel.qdm");
  State().PileLayoutLoaded = -1;  // with the loading pass of a file just read
  auto start = std::chrono::steady_clock::now();
  ShowAgain();
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("show_page1_ms", std::to_string(ms));
  std::printf("ShowPage(1) of allowable_stress_parallel.qdm: %.1f ms\n", ms);
}

// ---- Layout ---------------------------------------------------------------------

bool IsExempt(const QWidget* w) {
  // The four situation boxes sit below the visible area of their frame.
  static const QStringList below = {"Chk_gm00(0)", "Chk_gm00(1)", "Chk_gm00(4)", "Chk_gm00(5)"};
  return below.contains(w->objectName());
}

void CheckLayout(QWidget* parent, const QString& where) {
  QList<QWidget*> children;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(parent) || IsExempt(w)) continue;
    if (w->objectName().startsWith("qt_")) continue;
    children << w;
  }
  const QRect inside = parent->rect();
  for (QWidget* w : children) {
    EXPECT_TRUE(inside.contains(w->geometry())) << where.toStdString() << ": " << w->objectName().toStdString()
                                                << " outside its frame";
    if (qobject_cast<Frame*>(w) || w->objectName() == "Frame") CheckLayout(w, where + "/" + w->objectName());
  }
  for (int i = 0; i < children.size(); ++i)
    for (int j = i + 1; j < children.size(); ++j) {
      const QString a = children[i]->objectName();
      const QString b = children[j]->objectName();
      // The shell's help button sits in the corner the pictures reach into.
      if ((a.startsWith("Bt_Help") && b.startsWith("Pic_bm1")) || (b.startsWith("Bt_Help") && a.startsWith("Pic_bm1")))
        continue;
      EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
          << where.toStdString() << ": " << a.toStdString() << " overlaps " << b.toStdString();
    }
}

TEST_F(ConditionsPageTest, NoVisibleControlsOverlapAndAllStayInTheirFrames) {
  window->show();
  QApplication::processEvents();
  for (int s = 0; s < 5; ++s) {
    window->Container(1)->SetTabEnabled(s, true);
    window->Container(1)->SetTab(s);
    QApplication::processEvents();
    QWidget* frame = window->SubTabFrame(1, s);
    CheckLayout(frame, QString("Frm_gm01(%1) %2x%3").arg(s).arg(frame->width()).arg(frame->height()));
  }
}

void Figshots(MainWindow& window, const QString& prefix) {
  TabControl* tabs = window.Container(1);
  window.show();
  window.resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  QApplication::processEvents();
  for (int s = 0; s < 5; ++s) {
    tabs->SetTabEnabled(s, true);
    tabs->SetTab(s);
    QApplication::processEvents();
    EXPECT_FALSE(testkit::Figshot(&window, QString("%1_%2").arg(prefix).arg(s + 1)).isEmpty());
  }
  tabs->SetTab(0);
}

TEST_F(ConditionsPageTest, Figshots) {
  Figshots(*window, "conditions_template");
  Open("allowable_stress_parallel.qdm");
  Figshots(*window, "conditions_allowable_stress_parallel");
}

}  // namespace
}  // namespace dravik::kelvane::ui
