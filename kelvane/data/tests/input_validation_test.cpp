// The input checks before a save or a calculation: every check in its place
// with its own message and title, the first failure winning, the limits of
// the comparisons worked out by hand, and the checks changing nothing.

#include "kelvane/data/input_validation.h"
#include "kelvane/data/calculation_input_checks.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/batch_helpers.h"
#include "fake_user_interface.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "sample_input.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;

// A project that passes every check: a truck 2.5 × 7 m of rated load 100 kN
// on four patches of 0.2 × 0.5 m and 30 kN, used and chosen for the slab and the beams; slabs of 0.40
// and 0.45 m under 0.1 m of pavement against covers of 70 mm.
struct Project {
  InputData data;
  FakeUserInterface ui;

  // The shipped template, whose every value lies within its field's range,
  // with the values the checks below read set here.
  Project() : data(tools::NewFileTemplate()) {
    data.loadCombinations = LoadCombinationFlags{};
    data.conditions.CheckDirection = 0;
    data.pier.SelectedCheckPositionPerp = 0;
    data.pier.SelectedCheckPositionPar = 0;
    InputBoxTexts& b = ui.boxes;
    b.SlabDesignTicked = true;
    b.BeamDesignTicked = true;
    b.PlanLength = "120";
    b.PlanWidth = "30.5";
    b.TopElevation = "3.5";
    b.BottomElevation = "2.0";
    b.SlabThickness = {"0.40", "0.45"};
    b.PileRowCounts = {"3", "2"};
    b.PavementThickness = "0.1";

    data.conditions.JobTitle = "桟橋上部工の設計";
    data.conditions.LimitStateDesign = 1;
    data.conditions.CargoVolume = 1000;
    data.conditions.ContainerCount = 10;
    data.pier.SlabThickness = {0.40, 0.45};
    data.superstructure.PavementThickness = 0.1;
    data.superstructure.SlabCover = {{{70, 70}, {70, 70}}};
    data.MovingLoadCount = 1;
    data.MovingLoads.resize(2);
    MovingLoad& m = data.MovingLoads[1];
    m.Name = "トラック";
    m.Series = 0;
    m.SlabUse = 1;
    m.BeamUse = 1;
    m.ListSelected = {1, 1};
    m.RatedLoad = 100;
    m.TotalWidth = 2.5;
    m.TotalLength = 7.0;
    m.PatchCount = 4;
    m.PatchWidthX = {0, 0.2, 0.2, 0.2, 0.2};
    m.PatchWidthY = {0, 0.5, 0.5, 0.5, 0.5};
    m.PatchLoad = {0, 30, 30, 30, 30};
  }

  MovingLoad& truck() { return data.MovingLoads[1]; }
  InputCheck Check() { return CheckInputData(data, ui); }
  InputCheck CheckForCalculation() { return CheckInputBeforeCalculation(data, ui); }
};

// A pile 30 m long in one sand layer (Kh = 1500·N, N = 10): what the checks
// of the pile's length and soil ask of every pile.
void StandInSoil(PileRecord& pile) {
  pile.dimensions.PileLength = 30.0;
  pile.soil.SoilLayerCount = 1;
  pile.soil.LayerTopElevation[1] = -10.0;
  pile.soil.KhMethod[1] = 2;
  pile.soil.NValue[1] = 10.0;
}

// One pile at parallel row 2 and perpendicular row 1 of a 2 × 1 grid, a
// wall of `above` mm (and `below` mm under a joint when below > 0), and one
// corrosion zone of `rate` mm a year over 30 years (protected: 20 of them
// at a rate of 90 %).
void SetPileCorrosion(InputData& data, double above, double below, double rate, bool protectedZone,
                      double zoneEnd = 0.0) {
  data.pier.PileRowsPar = 2;
  data.pier.PileRowsPerp = 1;
  data.pier.ServiceLife = 30;
  data.pier.ProtectionYears = 20;
  data.pier.ProtectionRate = 0.9;
  ResizePileGrid(data.PileGrid, 2, 1, false);
  for (int i = 1; i <= 2; ++i) {
    StandInSoil(data.PileGrid[static_cast<std::size_t>(i)].Piles[1]);
    PileDimensionGroup& d = data.PileGrid[static_cast<std::size_t>(i)].Piles[1].dimensions;
    d.Diameter = 700;
    d.WallThickness = {i == 2 ? above : 20.0, below};
    d.SectionChangePosition = below > 0 ? 10.0 : 0.0;
  }
  PileCorrosionGroup& z = data.PileGrid[0].Piles[1].corrosion;
  z.CorrosionSegmentCount = 1;
  z.CorrosionUpperLimit[1] = 3.0;
  z.CorrosionRate[1] = rate;
  z.CorrosionProtection[1] = protectedZone ? 1 : 0;
  // A second zone without loss from `zoneEnd` down ends the first there.
  if (zoneEnd != 0.0) {
    z.CorrosionSegmentCount = 2;
    z.CorrosionUpperLimit[2] = zoneEnd;
  }
}

struct CheckCase {
  const char* label;
  std::function<void(Project&)> breakIt;
  std::string message;
  std::string title;  // empty: the program's own title
  MessageIcon icon;
};

const std::vector<CheckCase>& CheckTable() {
  static const std::vector<CheckCase> table = {
      {"1 no design chosen",
       [](Project& p) { p.ui.boxes.SlabDesignTicked = p.ui.boxes.BeamDesignTicked = false; },
       "｢床版の設計｣｢梁の設計｣がどちらも選択されていません", "設定エラー", MessageIcon::Critical},
      {"2 plan length empty", [](Project& p) { p.ui.boxes.PlanLength = ""; },
       "横桟橋の上部工の寸法が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"3 plan width without a leading number", [](Project& p) { p.ui.boxes.PlanWidth = "abc"; },
       "横桟橋の上部工の寸法が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"4 first slab thickness 0", [](Project& p) { p.ui.boxes.SlabThickness[0] = "0"; },
       "横桟橋の床版厚の寸法が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"5 second slab thickness empty", [](Project& p) { p.ui.boxes.SlabThickness[1] = ""; },
       "横桟橋の床版厚の寸法が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"6 bottom equal to top", [](Project& p) { p.ui.boxes.BottomElevation = "3.5"; },
       "横桟橋の上部工天端高・上部工下端高の入力が正しくありません", "入力値エラー", MessageIcon::Critical},
      {"7 perpendicular pile rows 0", [](Project& p) { p.ui.boxes.PileRowCounts[1] = "0"; },
       "杭の本数が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"8 pavement thicker than the superstructure", [](Project& p) { p.ui.boxes.PavementThickness = "1.6"; },
       "上部工厚が負の値になります", "入力値エラー", MessageIcon::Critical},
      {"9 no moving load used", [](Project& p) { p.truck().SlabUse = p.truck().BeamUse = 0; },
       "移動荷重が床版・梁で設定されていません", "入力値エラー", MessageIcon::Critical},
      {"10 cover equal to the slab less pavement", [](Project& p) { p.data.superstructure.SlabCover[1][0] = 300; },
       "床版厚が有効かぶりよりも下回っています（［基本条件－条件その３］床版厚　内部 0.400 m − "
       "［上部工－上部工形状］舗装厚 0.100 m ≦ ［上部工－床版・梁］有効かぶり（法線平行方向鉄筋 下側） 300 mm）",
       "入力値エラー", MessageIcon::Critical},
      {"11 moving load chosen in no list", [](Project& p) { p.truck().ListSelected = {0, 0}; },
       "移動荷重が選択されていません", "", MessageIcon::None},
      {"13 no cargo volume", [](Project& p) { p.data.conditions.CargoVolume = 0; },
       "取扱総貨物量が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"14 no container count", [](Project& p) { p.data.conditions.ContainerCount = 0; },
       "総取扱コンテナ数が入力されていません", "入力値エラー", MessageIcon::Critical},
      {"15 rated load equal to the patch loads", [](Project& p) { p.truck().RatedLoad = 120; },
       "トラックの定格荷重に床版での作用荷重の合計値以上の値が設定されています（［他外力－移動荷重データ］定格荷重 "
       "120.000 kN ≧ 床版での作用荷重の合計値 120.000 kN。定格荷重は作用荷重の合計値未満で入力して下さい）",
       "入力値エラー",
       MessageIcon::Critical},
  };
  return table;
}

// What the calculation needs beyond a save: refused before a run, never
// before a save, so that work in progress can be kept.
const std::vector<CheckCase>& CalculationCheckTable() {
  static const std::vector<CheckCase> table = {
      {"title beginning with $", [](Project& p) { p.data.conditions.JobTitle = "$桟橋"; },
       "業務名称の先頭に｢$｣は使用できません", "入力値エラー", MessageIcon::Critical},
      // A second record, used nowhere and light, so that the checks of the
      // first record still name it.
      {"moving-load name beginning with $",
       [](Project& p) {
         p.data.MovingLoads.push_back(p.truck());
         p.data.MovingLoadCount = 2;
         MovingLoad& second = p.data.MovingLoads[2];
         second.Name = "$トラック";
         second.SlabUse = second.BeamUse = 0;
         second.ListSelected = {0, 0};
         second.RatedLoad = 10;
       },
       "移動荷重の名称［$トラック］の先頭に｢$｣は使用できません", "入力値エラー", MessageIcon::Critical},
      {"pile with no diameter", [](Project& p) { SetPileCorrosion(p.data, 9, 0, 0.0, false);
                                                p.data.PileGrid[2].Piles[1].dimensions.Diameter = 0; },
       "杭（法線平行方向 2 列目・法線直角方向 1 列目）の杭径または杭厚さが入力されていません", "入力値エラー",
       MessageIcon::Critical},
      {"corrosion that eats the wall of a pile", [](Project& p) { SetPileCorrosion(p.data, 9, 0, 0.3, false); },
       "杭（法線平行方向 2 列目・法線直角方向 1 列目）の腐食区間 1 で腐食量 9.000mm が肉厚 9.000mm 以上になります",
       "入力値エラー", MessageIcon::Critical},
      {"beam combination of seven loads",
       [](Project& p) {
         p.data.loadCombinations.BeamCombinationsPerp.resize(2);
         for (int c = 0; c < 7; ++c) p.data.loadCombinations.BeamCombinationsPerp[1].Ultimate[2][c] = 1;
       },
       "梁－荷重のCase-3の組み合わせ数が７以上です", "入力値エラー", MessageIcon::Critical},
  };
  return table;
}

// Every check in the order the calculation runs them.
std::vector<CheckCase> AllChecks() {
  std::vector<CheckCase> all = CheckTable();
  all.insert(all.end(), CalculationCheckTable().begin(), CalculationCheckTable().end());
  return all;
}

void ExpectOneMessage(const FakeUserInterface& ui, const CheckCase& c) {
  ASSERT_EQ(ui.messages.size(), 1u) << c.label;
  EXPECT_EQ(ui.messages[0].text, c.message) << c.label;
  EXPECT_EQ(ui.messages[0].title, c.title) << c.label;
  EXPECT_EQ(ui.messages[0].icon, c.icon) << c.label;
}

TEST(CheckInputData, AProjectThatPassesShowsNothing) {
  Project p;
  EXPECT_EQ(p.Check(), InputCheck::Passed);
  EXPECT_TRUE(p.ui.messages.empty());
}

TEST(CheckInputData, EachCheckShowsItsOwnMessageAndTitle) {
  for (const CheckCase& c : CheckTable()) {
    Project p;
    c.breakIt(p);
    EXPECT_EQ(p.Check(), InputCheck::Failed) << c.label;
    ExpectOneMessage(p.ui, c);
    Project run;
    c.breakIt(run);
    EXPECT_EQ(run.CheckForCalculation(), InputCheck::Failed) << c.label;
    ExpectOneMessage(run.ui, c);
  }
}

// Work in progress is saved as it is: what only the calculation needs stops
// the calculation, with its own message, and never a save.
TEST(CheckInputBeforeCalculation, RefusesWhatASaveKeeps) {
  for (const CheckCase& c : CalculationCheckTable()) {
    Project save;
    c.breakIt(save);
    EXPECT_EQ(save.Check(), InputCheck::Passed) << c.label;
    EXPECT_TRUE(save.ui.messages.empty()) << c.label << ": " << save.ui.messages.at(0).text;
    Project run;
    c.breakIt(run);
    EXPECT_EQ(run.CheckForCalculation(), InputCheck::Failed) << c.label;
    ExpectOneMessage(run.ui, c);
  }
}

// Each case broken together with every case after it: its own message is
// the one shown, so no later check runs ahead of it.
TEST(CheckInputBeforeCalculation, TheFirstFailingCheckWins) {
  const std::vector<CheckCase> table = AllChecks();
  for (std::size_t i = 0; i < table.size(); ++i) {
    Project p;
    for (std::size_t j = table.size(); j-- > i;) table[j].breakIt(p);
    EXPECT_EQ(p.CheckForCalculation(), InputCheck::Failed) << table[i].label;
    ExpectOneMessage(p.ui, table[i]);
  }
}

TEST(CheckInputData, NeitherDesignChosenIsTheOnlyMessageEvenWithEverythingEmpty) {
  Project p;
  p.ui.boxes = InputBoxTexts{};
  p.data = InputData{};
  EXPECT_EQ(p.Check(), InputCheck::Failed);
  ASSERT_EQ(p.ui.messages.size(), 1u);
  EXPECT_EQ(p.ui.messages[0].title, "設定エラー");
}

struct ThicknessCase {
  const char* top;
  const char* bottom;
  const char* pavement;
  bool passes;
};

// top − bottom − pavement < 0 fails; 0 is not negative. 3.3 − 2.2 − 1.1 is
// exactly 0 for the engineer although binary fractions make it −4.4e-16.
TEST(CheckInputData, SuperstructureDepthLessPavementMustNotBeNegative) {
  const ThicknessCase cases[] = {
      {"3.5", "2.5", "1.0", true},
      {"3.5", "2.5", "1.001", false},
      {"3.3", "2.2", "1.1", true},
      {"3.3", "2.2", "1.1001", false},
      {"3.5", "2.5", "", true},
  };
  for (const ThicknessCase& c : cases) {
    Project p;
    p.ui.boxes.TopElevation = c.top;
    p.ui.boxes.BottomElevation = c.bottom;
    p.ui.boxes.PavementThickness = c.pavement;
    EXPECT_EQ(p.Check() == InputCheck::Passed, c.passes) << c.top << " " << c.bottom << " " << c.pavement;
    if (!c.passes) {
      EXPECT_EQ(p.ui.messages.at(0).text, "上部工厚が負の値になります");
    }
  }
}

struct CoverCase {
  double slab;
  double pavement;
  double cover;
  bool passes;
};

// (t − pavement) · 1000 must exceed every cover; equality fails. 0.16 − 0.055
// is 105 mm, although in binary it comes out 105.00000000000001.
TEST(CheckInputData, SlabLessPavementMustExceedEveryCover) {
  const CoverCase cases[] = {
      {0.25, 0.0, 250.0, false},
      {0.25, 0.0, 249.9, true},
      {0.16, 0.055, 105.0, false},
      {0.16, 0.055, 104.99, true},
  };
  for (const CoverCase& c : cases) {
    for (int side = 0; side < 2; ++side) {
      for (int bar = 0; bar < 2; ++bar) {
        for (int slab = 0; slab < 2; ++slab) {
          Project p;
          p.data.pier.SlabThickness[static_cast<std::size_t>(slab)] = c.slab;
          p.data.superstructure.PavementThickness = c.pavement;
          // The other covers as thin as leaves each pair of covers room in
          // the slab, which a later check asks of them.
          p.data.superstructure.SlabCover = {{{0.001, 0.001}, {0.001, 0.001}}};
          p.data.superstructure.SlabCover[static_cast<std::size_t>(side)][static_cast<std::size_t>(bar)] = c.cover;
          EXPECT_EQ(p.Check() == InputCheck::Passed, c.passes)
              << (p.ui.messages.empty() ? "" : p.ui.messages[0].text) << c.slab << " " << c.pavement << " " << c.cover << " slab " << slab << " cover " << side << bar;
        }
      }
    }
  }
}

TEST(CheckInputData, MovingLoadsMustBeUsedForTheSlabAndForTheBeams) {
  struct UseCase {
    std::int16_t slab, beam;
    const char* message;
  };
  const UseCase cases[] = {
      {0, 0, "移動荷重が床版・梁で設定されていません"},
      {1, 0, "移動荷重が梁で設定されていません"},
      {0, 1, "移動荷重が床版で設定されていません"},
  };
  for (const UseCase& c : cases) {
    Project p;
    p.truck().SlabUse = c.slab;
    p.truck().BeamUse = c.beam;
    EXPECT_EQ(p.Check(), InputCheck::Failed);
    EXPECT_EQ(p.ui.messages.at(0).text, c.message);
  }
}

TEST(CheckInputData, NoMovingLoadFailsAlsoWhenOnlyTheSlabIsDesigned) {
  Project p;
  p.ui.boxes.BeamDesignTicked = false;
  p.data.MovingLoadCount = 0;
  EXPECT_EQ(p.Check(), InputCheck::Failed);
  EXPECT_EQ(p.ui.messages.at(0).text, "移動荷重が床版・梁で設定されていません");
}

TEST(CheckMovingLoadSelection, BothListsMustHoldALoadUsedThere) {
  struct SelectionCase {
    const char* label;
    std::function<void(Project&)> change;
    const char* message;  // nullptr: passes
  };
  const SelectionCase cases[] = {
      {"used for the slab but chosen in no slab list", [](Project& p) { p.truck().ListSelected[0] = 0; },
       "移動荷重が選択されていません"},
      {"chosen in the slab list only by a load not used there",
       [](Project& p) {
         p.data.MovingLoadCount = 2;
         p.data.MovingLoads.push_back(p.truck());
         p.data.MovingLoads[1].ListSelected = {0, 1};
         p.data.MovingLoads[2].ListSelected = {1, 0};
         p.data.MovingLoads[2].SlabUse = 0;
       },
       "床版に作用する移動荷重が設定されていません"},
      {"chosen in the beam list only by a load not used there",
       [](Project& p) {
         p.data.MovingLoadCount = 2;
         p.data.MovingLoads.push_back(p.truck());
         p.data.MovingLoads[1].ListSelected = {1, 0};
         p.data.MovingLoads[2].ListSelected = {0, 1};
         p.data.MovingLoads[2].BeamUse = 0;
       },
       "梁に作用する移動荷重が設定されていません"},
      {"each list served by its own load",
       [](Project& p) {
         p.data.MovingLoadCount = 2;
         p.data.MovingLoads.push_back(p.truck());
         p.data.MovingLoads[1].ListSelected = {1, 0};
         p.data.MovingLoads[1].BeamUse = 0;
         p.data.MovingLoads[2].ListSelected = {0, 1};
         p.data.MovingLoads[2].SlabUse = 0;
       },
       nullptr},
  };
  for (const SelectionCase& c : cases) {
    Project p;
    c.change(p);
    EXPECT_EQ(CheckMovingLoadSelection(p.data, p.ui) == InputCheck::Passed, c.message == nullptr) << c.label;
    if (c.message) {
      ASSERT_EQ(p.ui.messages.size(), 1u) << c.label;
      EXPECT_EQ(p.ui.messages[0].text, c.message) << c.label;
      EXPECT_EQ(p.ui.messages[0].title, "") << c.label;
      EXPECT_EQ(p.ui.messages[0].icon, MessageIcon::None) << c.label;
    }
  }
}

// Loss = 30 years × rate, or with protection (20 · 0.1 + 10) · rate = 12 ·
// rate. A loss equal to the wall leaves nothing (30 × 0.3 = 9 is 9 also in
// binary fractions). On a pile with a joint (head at 0.0, joint 10 m below
// it at −10.0) a zone is held against the wall of every part it reaches: the
// zone from 3.0 down to the tip reaches both, the zone from 3.0 to −5.0 only
// the part above the joint.
TEST(CheckInputBeforeCalculation, CorrosionMustLeaveTheWallOfEveryPile) {
  struct Case {
    const char* label;
    double above, below, rate;
    bool protectedZone;
    double zoneEnd;  // 0: the zone reaches the tip
    bool passes;
  } const cases[] = {
      {"loss 8.97 below 9", 9, 0, 0.299, false, 0.0, true},
      {"loss 9 equal to 9", 9, 0, 0.3, false, 0.0, false},
      {"protected loss 9.6 below 10", 10, 0, 0.8, true, 0.0, true},
      {"protected loss 12 beyond 10", 10, 0, 1.0, true, 0.0, false},
      {"loss 9 through the wall below the joint, the zone reaching it", 12, 9, 0.3, false, 0.0, false},
      {"loss 9 above the joint only, on the thicker wall", 12, 9, 0.3, false, -5.0, true},
      {"loss 9 above the joint only, through the wall there", 9, 12, 0.3, false, -5.0, false},
      {"loss 12 through both walls", 12, 9, 0.4, false, 0.0, false},
      {"no corrosion on a wall", 9, 0, 0.0, false, 0.0, true},
  };
  for (const Case& c : cases) {
    Project p;
    SetPileCorrosion(p.data, c.above, c.below, c.rate, c.protectedZone, c.zoneEnd);
    EXPECT_EQ(p.CheckForCalculation(), c.passes ? InputCheck::Passed : InputCheck::Failed) << c.label;
    EXPECT_EQ(p.ui.messages.size(), c.passes ? 0u : 1u) << c.label;
  }
}

// The zones of a pile row as typed. On the 2 × 1 grid of SetPileCorrosion
// (both piles in sand from −10.000 m, their ground) under a superstructure
// whose underside is at 2.000 m: a zone begun without its level or its rate
// is named by the zone and the field; a limit above the one of the zone
// before is refused, whether typed or taken from 上部工下端 (2.000 m) or
// from 仮想地表面 (the pile's ground, −10.000 m); a limit equal to the one
// before (a zone of no extent) passes.
TEST(CheckInputBeforeCalculation, CorrosionZonesMustBeWholeAndStandFromTheTopDown) {
  struct Zone {
    std::int16_t method;
    double level;
    std::uint8_t missing;
  };
  const std::string row = "［基本条件－条件その４］法線直角方向 1 列目の杭の";
  const std::string pile = "［基本条件－条件その４］杭（法線平行方向 1 列目・法線直角方向 1 列目）の";
  const std::string order = "（腐食区間は上から順に入力して下さい）";
  const struct Case {
    const char* label;
    std::vector<Zone> zones;
    std::string message;  // empty: passes
  } cases[] = {
      {"whole, from the top down", {{2, 0.0, 0}, {0, -1.0, 0}, {1, 0.0, 0}}, ""},
      {"level not typed", {{2, 0.0, 0}, {0, 0.0, kCorrosionLevelMissing}}, row + "腐食区間 2 の範囲上限が入力されていません"},
      {"rate not typed", {{0, -1.0, kCorrosionRateMissing}}, row + "腐食区間 1 の腐食速度が入力されていません"},
      {"neither typed: the level first", {{0, 0.0, kCorrosionLevelMissing | kCorrosionRateMissing}},
       row + "腐食区間 1 の範囲上限が入力されていません"},
      {"typed levels rising", {{0, -1.0, 0}, {0, -0.5, 0}},
       row + "腐食区間 2 の範囲上限（-0.500 m）が腐食区間 1 の範囲上限（-1.000 m）を超えています" + order},
      {"equal levels", {{0, -1.0, 0}, {0, -1.0, 0}}, ""},
      {"above the superstructure's underside", {{2, 0.0, 0}, {0, 3.0, 0}},
       row + "腐食区間 2 の範囲上限（3.000 m）が腐食区間 1 の範囲上限（上部工下端 2.000 m）を超えています" + order},
      {"above the pile's ground", {{1, 0.0, 0}, {0, -5.0, 0}},
       pile + "腐食区間 2 の範囲上限（-5.000 m）が腐食区間 1 の範囲上限（仮想地表面 -10.000 m）を超えています" + order},
      {"the ground above a typed level", {{0, -12.0, 0}, {1, 0.0, 0}},
       pile + "腐食区間 2 の範囲上限（仮想地表面 -10.000 m）が腐食区間 1 の範囲上限（-12.000 m）を超えています" + order},
  };
  for (const Case& c : cases) {
    Project p;
    SetPileCorrosion(p.data, 20, 0, 0.01, false);
    p.data.pier.BottomElevation = 2.0;
    PileCorrosionGroup& z = p.data.PileGrid[0].Piles[1].corrosion;
    z.CorrosionSegmentCount = static_cast<std::int16_t>(c.zones.size());
    for (std::size_t s = 1; s <= c.zones.size(); ++s) {
      z.CorrosionUpperLimitMethod[s] = c.zones[s - 1].method;
      z.CorrosionUpperLimit[s] = c.zones[s - 1].level;
      z.CorrosionRate[s] = 0.01;
      z.CorrosionMissing[s] = c.zones[s - 1].missing;
    }
    const InputCheck result = p.CheckForCalculation();
    EXPECT_EQ(result, c.message.empty() ? InputCheck::Passed : InputCheck::Failed) << c.label;
    if (c.message.empty()) {
      EXPECT_TRUE(p.ui.messages.empty()) << c.label << ": " << p.ui.messages[0].text;
    } else {
      ASSERT_EQ(p.ui.messages.size(), 1u) << c.label;
      EXPECT_EQ(p.ui.messages[0].text, c.message) << c.label;
      EXPECT_EQ(p.ui.messages[0].title, "入力値エラー") << c.label;
    }
  }
}

// Every pile of the grid needs its diameter and its wall; the wall below
// the joint only where there is a joint. The message names the first pile
// found without, parallel rows outermost. A grid of 2 × 3 piles 700 × 12 mm.
TEST(CheckInputBeforeCalculation, EveryPileNeedsItsDiameterAndWall) {
  struct Case {
    const char* label;
    int row, column;  // the pile that is changed
    double diameter, above, below, joint;
    const char* named;  // nullptr: passes
  } const cases[] = {
      {"every pile whole", 1, 1, 700, 12, 0, 0, nullptr},
      {"no diameter", 2, 3, 0, 12, 0, 0, "杭（法線平行方向 2 列目・法線直角方向 3 列目）"},
      {"no wall", 1, 2, 700, 0, 0, 0, "杭（法線平行方向 1 列目・法線直角方向 2 列目）"},
      {"no wall below a joint", 2, 1, 700, 12, 0, 8.5, "杭（法線平行方向 2 列目・法線直角方向 1 列目）"},
      {"a wall below a joint", 2, 1, 700, 12, 10, 8.5, nullptr},
      {"no wall below where there is no joint", 2, 1, 700, 12, 0, 0, nullptr},
      {"a new pile of nothing", 2, 2, 0, 0, 0, 0, "杭（法線平行方向 2 列目・法線直角方向 2 列目）"},
  };
  for (const Case& c : cases) {
    Project p;
    p.data.pier.PileRowsPar = 2;
    p.data.pier.PileRowsPerp = 3;
    ResizePileGrid(p.data.PileGrid, 2, 3, false);
    for (int i = 1; i <= 2; ++i)
      for (int k = 1; k <= 3; ++k) {
        StandInSoil(p.data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)]);
        PileDimensionGroup& d = p.data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)].dimensions;
        d.Diameter = 700;
        d.WallThickness = {12, 0};
      }
    PileDimensionGroup& d =
        p.data.PileGrid[static_cast<std::size_t>(c.row)].Piles[static_cast<std::size_t>(c.column)].dimensions;
    d.Diameter = c.diameter;
    d.WallThickness = {c.above, c.below};
    d.SectionChangePosition = c.joint;
    EXPECT_EQ(p.CheckForCalculation(), c.named ? InputCheck::Failed : InputCheck::Passed) << c.label;
    if (!c.named) {
      EXPECT_TRUE(p.ui.messages.empty()) << c.label;
      continue;
    }
    ASSERT_EQ(p.ui.messages.size(), 1u) << c.label;
    EXPECT_EQ(p.ui.messages[0].text, std::string(c.named) + "の杭径または杭厚さが入力されていません") << c.label;
    EXPECT_EQ(p.ui.messages[0].title, "入力値エラー") << c.label;
  }
}

// The beam line the calculation checks holds at most six loads in an
// ultimate combination and five in a serviceability one, counted over the
// rows and load columns of the check direction; the case is numbered as the
// combination window shows it (the parallel direction shows rows 0, 1, 4, 5,
// 6 as Case-1 to Case-5). Other beam lines are not the calculation's.
TEST(CheckInputBeforeCalculation, BeamCombinationsHoldWhatTheCalculationHasRoomFor) {
  struct Case {
    const char* label;
    int direction;    // CheckDirection
    bool allowable;   // allowable-stress design
    bool serviceability;
    int row;
    std::vector<int> columns;
    int position;     // beam line 1.. of the flags; the calculation checks line 2
    const char* message;  // nullptr: passes
  } const cases[] = {
      {"six ultimate loads", 0, false, false, 6, {0, 1, 2, 3, 6, 7}, 2, nullptr},
      {"seven ultimate loads", 0, false, false, 6, {0, 1, 2, 3, 6, 7, 14}, 2,
       "梁－荷重のCase-7の組み合わせ数が７以上です"},
      {"seven ultimate loads on another beam line", 0, false, false, 6, {0, 1, 2, 3, 6, 7, 14}, 1, nullptr},
      {"five serviceability loads", 0, false, true, 1, {0, 1, 7, 8, 10}, 2, nullptr},
      {"six serviceability loads", 0, false, true, 1, {0, 1, 7, 8, 10, 14}, 2,
       "梁－荷重のCase-2の組み合わせ数が６以上です"},
      {"six serviceability loads under allowable stresses", 0, true, true, 1, {0, 1, 7, 8, 10, 14}, 2, nullptr},
      {"seven ultimate loads of the parallel direction", 1, false, false, 4, {0, 1, 2, 3, 6, 7, 14}, 2,
       "梁－荷重のCase-3の組み合わせ数が７以上です"},
      {"seven in a parallel row the window does not show", 1, false, false, 2, {0, 1, 2, 3, 6, 7, 14}, 2, nullptr},
      {"seven with columns the parallel direction does not use", 1, false, false, 0, {0, 1, 4, 5, 6, 12, 13}, 2,
       nullptr},
  };
  for (const Case& c : cases) {
    Project p;
    p.data.conditions.CheckDirection = static_cast<std::int16_t>(c.direction);
    if (c.allowable) p.data.conditions.LimitStateDesign = 0;
    p.data.pier.SelectedCheckPositionPerp = 1;
    p.data.pier.SelectedCheckPositionPar = 1;
    auto& lines = c.direction == 0 ? p.data.loadCombinations.BeamCombinationsPerp
                                   : p.data.loadCombinations.BeamCombinationsPar;
    lines.resize(3);
    BeamCombinationSet& set = lines[static_cast<std::size_t>(c.position)];
    for (int column : c.columns) {
      auto& row = c.serviceability ? set.Serviceability[static_cast<std::size_t>(c.row)]
                                   : set.Ultimate[static_cast<std::size_t>(c.row)];
      row[static_cast<std::size_t>(column)] = 1;
    }
    EXPECT_EQ(p.CheckForCalculation(), c.message ? InputCheck::Failed : InputCheck::Passed) << c.label;
    if (c.message) {
      ASSERT_EQ(p.ui.messages.size(), 1u) << c.label;
      EXPECT_EQ(p.ui.messages[0].text, c.message) << c.label;
    } else {
      EXPECT_TRUE(p.ui.messages.empty()) << c.label;
    }
  }
}

TEST(CheckInputData, AllowableStressDesignSkipsTheLimitStateChecks) {
  Project p;
  p.data.conditions.LimitStateDesign = 0;
  p.data.conditions.CargoVolume = 0;
  p.data.conditions.ContainerCount = 0;
  p.truck().RatedLoad = 500;
  EXPECT_EQ(p.Check(), InputCheck::Passed);
  EXPECT_TRUE(p.ui.messages.empty());
}

struct RatedCase {
  const char* label;
  std::int16_t series;
  double rated;
  std::vector<double> patches;
  bool passes;
};

TEST(CheckRatedLoad, TrucksAndForkliftsMustWeighLessThanTheirPatchLoads) {
  const RatedCase cases[] = {
      {"forklift 100 on 4 x 30", 1, 100, {30, 30, 30, 30}, true},
      {"forklift 100 on 4 x 20", 1, 100, {20, 20, 20, 20}, false},
      {"truck 100 on 4 x 20", 0, 100, {20, 20, 20, 20}, false},
      {"truck 80 on 4 x 20 (equal)", 0, 80, {20, 20, 20, 20}, false},
      {"truck 0.3 on 0.1 + 0.2 (equal, 0.30000000000000004 in binary)", 0, 0.3, {0.1, 0.2}, false},
      {"truck 0.29 on 0.1 + 0.2", 0, 0.29, {0.1, 0.2}, true},
      {"truck crane 100 on 4 x 20", 2, 100, {20, 20, 20, 20}, true},
      {"gantry crane 100 on 4 x 20", 3, 100, {20, 20, 20, 20}, true},
      {"forklift 0 without patches", 1, 0, {}, false},
  };
  for (const RatedCase& c : cases) {
    Project p;
    p.truck().Name = "フォークリフト２５ｔ";
    p.truck().Series = c.series;
    p.truck().RatedLoad = c.rated;
    p.truck().PatchCount = static_cast<std::int16_t>(c.patches.size());
    p.truck().PatchLoad = {};
    for (std::size_t j = 0; j < c.patches.size(); ++j) p.truck().PatchLoad[j + 1] = c.patches[j];
    EXPECT_EQ(CheckRatedLoad(p.data, 1, p.ui) == InputCheck::Passed, c.passes) << c.label;
    EXPECT_EQ(p.Check() == InputCheck::Passed, c.passes) << c.label;
    if (!c.passes) {
      // The page, the vehicle and both loads, worked out from the case.
      double sum = 0.0;
      for (double load : c.patches) sum += load;
      char loads[256];
      std::snprintf(loads, sizeof loads, "定格荷重 %.3f kN ≧ 床版での作用荷重の合計値 %.3f kN", c.rated, sum);
      EXPECT_EQ(p.ui.messages.back().text,
                std::string("フォークリフト２５ｔの定格荷重に床版での作用荷重の合計値以上の値が設定されています（"
                            "［他外力－移動荷重データ］") +
                    loads + "。定格荷重は作用荷重の合計値未満で入力して下さい）")
          << c.label;
      EXPECT_EQ(p.ui.messages.back().title, "入力値エラー");
    }
  }
}

TEST(CheckInputData, TheFirstHeavyLoadEndsTheCheck) {
  Project p;
  p.data.MovingLoadCount = 3;
  p.data.MovingLoads.resize(4, p.truck());
  p.data.MovingLoads[2].Name = "二台目";
  p.data.MovingLoads[2].RatedLoad = 200;
  p.data.MovingLoads[3].Name = "三台目";
  p.data.MovingLoads[3].RatedLoad = 200;
  EXPECT_EQ(p.Check(), InputCheck::Failed);
  ASSERT_EQ(p.ui.messages.size(), 1u);
  EXPECT_EQ(p.ui.messages[0].text.rfind("二台目の定格荷重に床版での作用荷重の合計値以上の値が設定されています", 0), 0u)
      << p.ui.messages[0].text;
}

// The calculation programs read a line of at most 255 bytes with its line
// end: a text of 254 bytes is one line, one of 255 bytes becomes two.
TEST(CheckInputBeforeCalculation, TextsLongerThanTheCalculationLineAreRefused) {
  struct LengthCase {
    std::string text;
    bool passes;
  };
  std::string kanji127;
  for (int i = 0; i < 127; ++i) kanji127 += "桟";
  const LengthCase cases[] = {
      {std::string(254, 'a'), true},
      {std::string(255, 'a'), false},
      {kanji127, true},
      {kanji127 + "a", false},
      {"", true},
  };
  for (const LengthCase& c : cases) {
    Project title;
    title.data.conditions.JobTitle = c.text;
    EXPECT_EQ(title.CheckForCalculation() == InputCheck::Passed, c.passes) << c.text.size();
    if (!c.passes) {
      EXPECT_EQ(title.ui.messages.at(0).text, "業務名称が長すぎます（半角254文字、全角127文字まで）");
    }

    Project name;
    name.truck().Name = c.text;
    name.truck().RatedLoad = 10;  // check 15 names the load: keep it quiet
    EXPECT_EQ(name.CheckForCalculation() == InputCheck::Passed, c.passes) << c.text.size();
    if (!c.passes) {
      EXPECT_EQ(name.ui.messages.at(0).text,
                "移動荷重の名称［" + c.text + "］が長すぎます（半角254文字、全角127文字まで）");
    }
  }
}

TEST(CheckInputData, TheLimitIsWhatTheCalculationProgramsReadAsOneLine) {
  testing::TempFolder folder;
  for (std::size_t bytes : {kMaxTextLineBytes, kMaxTextLineBytes + 1}) {
    std::string title(bytes, 'a');
    ASSERT_TRUE(platform::WriteTextLinesBytes(folder / "QDM_WIN.CAL", {" 31200", title, "next"}));
    platform::TextInFile in(folder / "QDM_WIN.CAL");
    std::string line;
    batch::ReadDataLine(line, in);
    batch::ReadDataLine(line, in);
    batch::ReadDataLine(line, in);
    EXPECT_EQ(line == "next\n", bytes == kMaxTextLineBytes) << bytes;
  }
}

TEST(CheckInputData, ChangesNothing) {
  for (const CheckCase& c : AllChecks()) {
    Project p;
    c.breakIt(p);
    InputData before = p.data;
    (void)p.CheckForCalculation();
    EXPECT_EQ(p.data, before) << c.label;
  }
}

TEST(InputBoxTextsOf, ShowsTheInputAsThePagesDo) {
  InputData data;
  data.conditions.SlabDesign = 1;
  data.pier.PlanLength = 120;
  data.pier.PlanWidth = -99999.0;  // an empty box
  data.pier.TopElevation = 3.5;
  data.pier.BottomElevation = -2.25;
  data.pier.SlabThickness = {0.4, 0.45};
  data.pier.PileRowsPar = 3;
  data.pier.PileRowsPerp = 2;
  data.superstructure.PavementThickness = 0.1;
  InputBoxTexts b = InputBoxTextsOf(data);
  EXPECT_TRUE(b.SlabDesignTicked);
  EXPECT_FALSE(b.BeamDesignTicked);
  EXPECT_EQ(b.PlanLength, "120");
  EXPECT_EQ(b.PlanWidth, "");
  EXPECT_EQ(b.TopElevation, "3.5");
  EXPECT_EQ(b.BottomElevation, "-2.25");
  EXPECT_EQ(b.SlabThickness[0], "0.4");
  EXPECT_EQ(b.SlabThickness[1], "0.45");
  EXPECT_EQ(b.PileRowCounts[0], "3");
  EXPECT_EQ(b.PileRowCounts[1], "2");
  EXPECT_EQ(b.PavementThickness, "0.1");
}

}  // namespace
}  // namespace dravik::kelvane
