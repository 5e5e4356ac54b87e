// The page binding: commit order and flags, the binders' conventions and the
// span counts, from the rules of the binding worked by hand.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "kelvane/data/input_file.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/bound_section.h"
#include "kelvane/ui/common/page_binding.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui::testing {
namespace {

struct Binding : ::testing::Test {
  ProgramState state;
  PageBinding binding{state};
  CountingSection section;
};

TEST_F(Binding, NoPageAndPageSixCompareAndStoreNothingButUpdateSpanCounts) {
  for (int page : {-1, 6}) {
    SCOPED_TRACE(page);
    binding.Register(page == -1 ? 1 : 6, &section);
    section.differs = true;
    binding.CurrentPage = static_cast<std::int16_t>(page);
    state.data.externalLoads.SpanCount = {7, 7};
    binding.CommitCurrentPage();
    EXPECT_EQ(section.checks + section.stores, 0);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.CalcNeeded, 0);
    // No rows: both counts 0 (−1 clamped).
    EXPECT_EQ(state.data.externalLoads.SpanCount[0], 0);
    EXPECT_EQ(state.data.externalLoads.SpanCount[1], 0);
  }
}

TEST_F(Binding, ACommitNeverClearsAFlagAndChecksBeforeItStores) {
  binding.Register(3, &section);
  binding.CurrentPage = 3;
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, 0);
  section.differs = true;
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.CalcNeeded, -1);
  section.differs = false;
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.CalcNeeded, -1);
  EXPECT_EQ(section.checks, 3);
  EXPECT_EQ(section.stores, 3);
}

// In-cell editors and dialogs write the input themselves, between the fill
// and the commit: the commit finds what they wrote against the input as the
// fill, the last commit or the last file write or read left it.
TEST_F(Binding, ACommitFindsWhatEditorsAndDialogsWroteSinceTheFill) {
  struct Case {
    const char* what;
    std::function<void(InputData&)> write;
    bool changed;
  };
  const std::vector<Case> cases = {
      {"a spacing typed into the pile grid", [](InputData& d) { d.pier.PileSpacingPar = {0.0, 1.5, 8.5, 13.5, 15.0}; },
       true},
      {"a combination marked", [](InputData& d) { d.loadCombinations.SlabUltimate[1][2] = 1; }, true},
      {"an uplift coefficient", [](InputData& d) { d.externalLoads.CoefficientsPar = {0.0, 1.2}; }, true},
      {"a vehicle's name", [](InputData& d) { d.MovingLoads[1].Name = "T-25"; }, true},
      {"a spacing typed and typed back",
       [](InputData& d) {
         const std::vector<double> was = d.pier.PileSpacingPar;
         d.pier.PileSpacingPar = {0.0, 1.5, 8.5, 13.5, 15.0};
         d.pier.PileSpacingPar = was;
       },
       false},
      {"nothing", [](InputData&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState fresh;
    fresh.data.pier.PileSpacingPar = {0.0, 1.5, 7.5, 13.5, 15.0};
    fresh.data.MovingLoadCount = 1;
    fresh.data.MovingLoads.resize(2);
    PageBinding b(fresh);
    CountingSection page;
    b.Register(1, &page);
    b.CurrentPage = 1;
    b.ShowPage(1);
    c.write(fresh.data);
    b.CommitCurrentPage();
    EXPECT_EQ(fresh.DataChanged, c.changed ? -1 : 0);
    EXPECT_EQ(fresh.CalcNeeded, c.changed ? -1 : 0);
    // The commit settled what it found: a save clears the flag, and the
    // next commit finds nothing more.
    fresh.DataChanged = 0;
    fresh.CalcNeeded = 0;
    b.CommitCurrentPage();
    EXPECT_EQ(fresh.DataChanged, 0);
    EXPECT_EQ(fresh.CalcNeeded, 0);
  }
}

// What a fill sets in the input (the defaults of empty tables, a layout
// rebuilt from a file) and what a file write or read leaves are no edit.
TEST_F(Binding, TheFillAndTheFilesSettleTheInput) {
  BoundSection page;
  page.AddStep({nullptr, nullptr, [this](PageBinding&) { state.data.loadCombinations.SlabUltimate[1][1] = 1; }});
  binding.Register(1, &page);
  binding.CurrentPage = 1;
  binding.ShowPage(1);
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, 0);
  // A write of the input file takes its copies from the input it wrote.
  state.data.pier.PileSpacingPar = {0.0, 2.0, 4.0};
  SnapshotInputData(state.data, state.snapshot);
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, 0);
  EXPECT_EQ(state.CalcNeeded, 0);
}

// Page 6 holds no input: its commit compares nothing, the input written
// meanwhile included (the one window that can write it there marks its own
// O.K.).
TEST_F(Binding, PageSixComparesNoWrittenInput) {
  binding.Register(6, &section);
  binding.CurrentPage = 6;
  binding.ShowPage(6);
  state.data.pier.PileSpacingPar = {0.0, 2.0, 4.0};
  binding.CommitCurrentPage();
  EXPECT_EQ(state.DataChanged, 0);
}

TEST_F(Binding, AGridStoredByTheCheckIsNotStoredAgain) {
  BoundSection page;
  int gridStores = 0;
  page.AddStep({[](PageBinding& b) {
                  b.MarkGridStored();
                  return false;
                },
                [&](PageBinding& b) {
                  if (!b.GridStoredByCheck()) ++gridStores;
                },
                nullptr});
  binding.Register(1, &page);
  binding.CurrentPage = 1;
  binding.CommitCurrentPage();
  EXPECT_EQ(gridStores, 0);
  EXPECT_FALSE(binding.GridStoredByCheck());
  binding.StorePage(1);  // a store without a check stores the grid
  EXPECT_EQ(gridStores, 1);
}

TEST_F(Binding, NumberBoxes) {
  struct Case {
    const char* text;
    double stored;
    bool differs;
    double afterStore;
  };
  const Case cases[] = {
      {"1.234", 1.2344, false, 1.2344},  // the text the stored value shows: kept
      {"1.235", 1.2344, true, 1.235},    // an edit is read back as typed
      {"", 0.0, false, 0.0},           // empty box = 0
      {"", 5.0, true, 0.0},
      {"12abc", 12.0, false, 12.0},    // the leading number
      {"abc", 0.0, false, 0.0},
      {"-0.500", -0.5, false, -0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextBox box;
    double field = c.stored;
    BoundSection page;
    page.Number(&box, [&]() -> double& { return field; }, "##0.000");
    box.SetText(std::string(c.text));
    EXPECT_EQ(page.Check(binding), c.differs);
    page.Store(binding);
    EXPECT_EQ(field, c.afterStore);
  }
  // The stored 1.2344 is shown as 1.234 and is no difference while shown.
  TextBox box;
  double field = 1.2344;
  BoundSection page;
  page.Number(&box, [&]() -> double& { return field; }, "##0.000");
  page.Show(binding);
  EXPECT_EQ(box.Text(), "1.234");
  EXPECT_FALSE(page.Check(binding));
  page.Store(binding);
  EXPECT_EQ(field, 1.2344);
}

TEST_F(Binding, IntegerBoxesRoundHalvesToEvenAndKeepToSixteenBits) {
  struct Case {
    const char* text;
    std::int16_t stored;
    bool differs;
    std::int16_t afterStore;
  };
  const Case cases[] = {
      {"3", 3, false, 3},       {"2.5", 2, true, 2},         {"3.5", 3, true, 4},
      {"40000", 0, true, 32767}, {"40000", 32767, true, 32767}, {"-99999", 0, true, -32768},
      {"", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextBox box;
    std::int16_t field = c.stored;
    BoundSection page;
    page.Integer(&box, [&]() -> std::int16_t& { return field; }, "#0");
    box.SetText(std::string(c.text));
    EXPECT_EQ(page.Check(binding), c.differs);
    page.Store(binding);
    EXPECT_EQ(field, c.afterStore);
  }
}

TEST_F(Binding, OptionGroupsCheckBoxesChoiceListsAndTexts) {
  QWidget frame;
  OptionGroup group;
  OptionButton reference("許容応力度法", &frame), other("限界状態設計法", &frame);
  group.Add(0, &reference);
  group.Add(1, &other);
  CheckBox box;
  ComboBox combo;
  FillCombo(&combo, {"固定", "ピン", "水平ローラー"});
  TextBox title;
  std::int16_t method = 1, ticked = 5, joint = 2;
  std::string job = "桟橋";
  BoundSection page;
  page.TwoOption(&group, 0, 1, [&]() -> std::int16_t& { return method; });
  page.Check(&box, [&]() -> std::int16_t& { return ticked; });
  page.Choice(&combo, [&]() -> std::int16_t& { return joint; });
  page.Text(&title, [&]() -> std::string& { return job; });
  int comboClicks = 0;
  QObject::connect(&combo, &ComboBox::Click, [&] { ++comboClicks; });

  page.Show(binding);
  EXPECT_TRUE(other.Value());
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(combo.Text(), "水平ローラー");
  EXPECT_EQ(comboClicks, 1);  // showing a choice runs its Click
  EXPECT_EQ(title.Text(), "桟橋");
  // A check box stored as 5 shows checked but compares as 1.
  EXPECT_TRUE(page.Check(binding));
  page.Store(binding);
  EXPECT_EQ(ticked, 1);
  EXPECT_FALSE(page.Check(binding));

  group.Select(0);
  combo.setCurrentIndex(0);
  title.SetText(std::string("桟橋 "));
  EXPECT_TRUE(page.Check(binding));
  page.Store(binding);
  EXPECT_EQ(method, 0);
  EXPECT_EQ(joint, 0);
  EXPECT_EQ(job, "桟橋 ");

  // A shown text that is no entry stores the entry count.
  combo.setEditable(true);
  combo.setEditText("ヒンジ");
  page.Store(binding);
  EXPECT_EQ(joint, 3);
  // With no option selected the group stores 1 (not the reference option).
  group.Clear();
  page.Store(binding);
  EXPECT_EQ(method, 1);
}

TEST_F(Binding, ThreeOptionGroups) {
  QWidget frame;
  OptionGroup group;
  OptionButton a("パターン１", &frame), b("パターン２", &frame), c("パターン３", &frame);
  group.Add(8, &a);
  group.Add(9, &b);
  group.Add(18, &c);
  std::int16_t pattern = 7;
  BoundSection page;
  page.ThreeOption(&group, 8, 9, 18, [&]() -> std::int16_t& { return pattern; });
  page.Show(binding);
  EXPECT_TRUE(c.Value());  // any other value shows the third option
  EXPECT_TRUE(page.Check(binding));
  page.Store(binding);
  EXPECT_EQ(pattern, 2);
  for (auto [value, option] : {std::pair<std::int16_t, OptionButton*>{0, &a}, {1, &b}, {2, &c}}) {
    pattern = value;
    page.Show(binding);
    EXPECT_TRUE(option->Value()) << value;
    EXPECT_FALSE(page.Check(binding)) << value;
  }
  group.Clear();  // none selected stores 2
  page.Store(binding);
  EXPECT_EQ(pattern, 2);
}

TEST(InclinedPiles, WhichRowsDecide) {
  InputData data;
  data.pier.PileRowsPar = 2;
  data.pier.PileRowsPerp = 3;
  ResizePileGrid(data.PileGrid, 2, 3, false);
  auto angle = [&](int i, int k) -> double& { return data.PileGrid[i].Piles[k].dimensions.InclinationAngle; };
  struct Case {
    std::int16_t pierType;
    int imported;
    int i, k;  // the one inclined record
    std::int16_t expected;
  };
  const Case cases[] = {
      {1, 0, 0, 2, 1},   // RC pier: header of perpendicular row 2
      {1, 0, 2, 0, 0},   // RC pier: a parallel row header does not count
      {0, 0, 2, 0, 1},   // PC pier: header of parallel row 2
      {0, 0, 0, 2, 0},   // PC pier: a perpendicular row header does not count
      {0, 1, 0, 3, 1},   // PC pier from an import: as an RC pier
      {0, 2, 0, 3, 0},   // any other flag: 0
      {2, 0, 0, 3, 0},   // any other pier type: 0
      {1, 0, 1, 2, 1},   // a pile of the row (files of the current layout)
      {0, 0, 2, 3, 1},
      {1, 0, 0, 0, 0},   // [0][0] is no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pierType << " " << c.imported << " [" << c.i << "][" << c.k << "]");
    ResizePileGrid(data.PileGrid, 2, 3, false);
    data.conditions.PierType = c.pierType;
    angle(c.i, c.k) = 10.0;
    EXPECT_EQ(InclinedPilesOf(data, c.imported), c.expected);
  }
}

TEST(SpanCounts, EndSpansWhereTheEndSpacingsDiffer) {
  // Three beam lines; positions 0, 1.5, 7.5, 13.5, 15 (rows 1..3).
  std::vector<double> both = {0.0, 1.5, 7.5, 13.5, 15.0};
  std::vector<double> none = {0.0, 0.0, 7.5, 15.0, 15.0};
  EXPECT_EQ(SpanCountOf(3, both, 3), 4);
  EXPECT_EQ(SpanCountOf(3, none, 3), 2);
  EXPECT_EQ(SpanCountOf(0, {0.0, 0.0}, 0), 0);  // −1 stored as 0
  std::vector<double> first = {0.0, 1.5, 15.0, 15.0};  // the last row on the far edge
  EXPECT_EQ(SpanCountOf(2, first, 2), 2);
}

TEST(SpanCounts, CoefficientsGrowShrinkAndZeroBecomesOne) {
  std::vector<double> k = {0.0, 0.5, 0.8};
  FitCoefficients(k, 4);
  EXPECT_EQ(k, (std::vector<double>{0.0, 0.5, 0.8, 1.0, 1.0}));
  k[2] = 0.0;
  k[3] = -0.2;
  FitCoefficients(k, 4);
  EXPECT_EQ(k, (std::vector<double>{0.0, 0.5, 1.0, -0.2, 1.0}));
  FitCoefficients(k, 1);
  EXPECT_EQ(k, (std::vector<double>{0.0, 0.5}));
}

TEST(SpanCounts, FromTheStudyPositionListsOfTheData) {
  ProgramState state;
  PageBinding binding(state);
  InputData& d = state.data;
  d.pier.PileRowsPar = 3;
  d.pier.PileRowsPerp = 2;
  d.pier.PileSpacingPar = {0.0, 1.5, 7.5, 13.5, 15.0};
  d.pier.PileSpacingPerp = {0.0, 1.5, 8.5, 10.0};
  ResizePileGrid(d.PileGrid, 3, 2, false);
  d.externalLoads.CoefficientsPar = {0.0, 0.7};
  binding.UpdateSpanCounts();
  EXPECT_EQ(d.externalLoads.SpanCount[0], 4);
  EXPECT_EQ(d.externalLoads.SpanCount[1], 3);
  EXPECT_EQ(d.externalLoads.CoefficientsPar, (std::vector<double>{0.0, 0.7, 1.0, 1.0, 1.0}));
  EXPECT_EQ(d.externalLoads.CoefficientsPerp, (std::vector<double>{0.0, 1.0, 1.0, 1.0}));
  // Page 1's lists take over when it registers them, once a page shows the
  // project; while none does they may still be those of the project before,
  // and the data decide.
  binding.SetStudyPositionCounts([] { return std::array<int, 2>{1, 2}; });
  binding.UpdateSpanCounts();
  EXPECT_EQ(d.externalLoads.SpanCount[0], 4);
  EXPECT_EQ(d.externalLoads.SpanCount[1], 3);
  binding.CurrentPage = 1;
  binding.UpdateSpanCounts();
  EXPECT_EQ(d.externalLoads.SpanCount[0], 3);
  EXPECT_EQ(d.externalLoads.SpanCount[1], 2);
}

using BindingOfAProject = MainWindowFixture;

TEST_F(BindingOfAProject, TheInclinedCraneExampleKeepsItsInclinedPiles) {
  MainWindow& w = Start();
  fs::path file = CopyExample("inclined_piles_crane.qdm");
  dialogs.results = {file.string()};
  w.FileOpen();
  ASSERT_EQ(w.windowTitle().toStdString(), "Dravik - inclined_piles_crane");
  EXPECT_EQ(w.State().data.conditions.HasInclinedPiles, 1);
  w.Binding().CommitCurrentPage();
  EXPECT_EQ(w.State().data.conditions.HasInclinedPiles, 1);
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
