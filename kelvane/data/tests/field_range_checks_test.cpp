// Values outside the range of their field, and sizes that do not fit one
// another, refused by the input check before any program runs, each with a
// message naming the page, the place and the field; the shipped template,
// the examples and the generated piers, up to the largest, pass.

#include "kelvane/data/field_range_checks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/pier_value_checks.h"
#include "kelvane/data/pile_levels.h"
#include "platform/basic_numbers.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;

InputData RangeTemplate() { return tools::NewFileTemplate(); }

PileRecord& RangePileAt(InputData& data, int i, int k) {
  return data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
}

// The tip of pile (2, 1) of the template, m.
double TemplateTip21() {
  InputData data = RangeTemplate();
  return PileTipElevation(data, RangePileAt(data, 2, 1).dimensions);
}

InputCheck RangeCheck(const InputData& data, FakeUserInterface& ui) {
  ui.boxes = InputBoxTextsOf(data);
  return CheckInputBeforeCalculation(data, ui);
}

void ExpectPasses(const InputData& data, const std::string& name) {
  FakeUserInterface ui;
  EXPECT_EQ(RangeCheck(data, ui), InputCheck::Passed) << name;
  EXPECT_TRUE(ui.messages.empty()) << name << ": " << ui.messages[0].text;
}

TEST(FieldRangeChecks, TheShippedAndGeneratedPiersPass) {
  ExpectPasses(RangeTemplate(), "template");
  for (const tools::ProjectFile& example : tools::ExampleProjects()) ExpectPasses(example.data, example.fileName);
  ExpectPasses(tools::SmallPier(false), "small pier");
  ExpectPasses(tools::SmallPier(true), "small pier, allowable stress");
  ExpectPasses(tools::LargestPier(), "largest pier");
}

// The generator of piers for timing writes a pier an engineer could enter
// for every count of pile rows and vehicles it takes: a single row each way
// still holds a truck crane on its deck.
TEST(FieldRangeChecks, EveryGeneratedPierForTimingPasses) {
  for (int rows = 1; rows <= tools::kMaxPileRows; ++rows)
    for (int vehicles = 1; vehicles <= tools::kMaxVehicles; ++vehicles)
      ExpectPasses(tools::LargePier(rows, vehicles),
                   "pier of " + std::to_string(rows) + " rows, " + std::to_string(vehicles) + " vehicles");
}

// The population of piers of every kind holds only piers an engineer could
// enter: the chain and the report are tried on what the input takes.
TEST(FieldRangeChecks, EveryPierOfThePopulationPasses) {
  for (int index = 1; index <= 400; ++index) ExpectPasses(tools::PopulationPier(index), "population pier " + std::to_string(index));
}

// The shipped examples and the reliability cases as files, read as the
// window opens them.
TEST(FieldRangeChecks, TheProjectFilesOfTheExamplesAndCasesPass) {
  const std::filesystem::path source = DRAVIK_SOURCE_DIR;
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"examples", "kelvane/runcontrol/tests/fixtures/reliability"})
    for (const auto& entry : std::filesystem::directory_iterator(source / folder))
      if (entry.path().extension() == ".qdm") files.push_back(entry.path());
  ASSERT_GE(files.size(), 6u);
  for (const std::filesystem::path& file : files) {
    ProgramState state;
    state.ProgramVersion = 31200;
    FakeUserInterface reading;
    ASSERT_TRUE(ReadInputFile(state, reading, file)) << file;
    if (file.filename() == "zero-section-pile-member.qdm") {
      // Its corrosion eats a whole pile wall: refused for that, by the
      // check that holds the walls against the corrosion, and by no range.
      FakeUserInterface ui;
      EXPECT_EQ(RangeCheck(state.data, ui), InputCheck::Failed);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(ui.messages[0].text.find("の腐食区間 1 で腐食量"), std::string::npos) << ui.messages[0].text;
      continue;
    }
    ExpectPasses(state.data, file.filename().string());
  }
}

// Every field names itself, its unit where it has one, and both ends of
// its range: nothing the engineer types is taken without an upper limit.
TEST(FieldRangeChecks, EveryFieldDeclaresBothEndsAndItsName) {
  ASSERT_GE(fields::Declared().size(), 100u);
  for (const InputField* field : fields::Declared()) {
    EXPECT_FALSE(field->label.empty());
    EXPECT_EQ(field->range.name, field->label);
    EXPECT_EQ(field->range.unit, field->unit);
    EXPECT_TRUE(std::isfinite(field->range.lowest)) << field->label;
    EXPECT_TRUE(std::isfinite(field->range.highest)) << field->label;
    EXPECT_LT(field->range.lowest, field->range.highest) << field->label;
    EXPECT_TRUE(field->range.needsValue) << field->label;
  }
}

// One wording for the boxes, the grid cells and the stored values: the
// field, its range in the field's pattern and its unit.
TEST(FieldRangeChecks, ARefusalNamesTheFieldItsRangeAndItsUnit) {
  const struct {
    NumberField field;
    const char* typed;
    const char* message;
  } cases[] = {
      {fields::SlabThicknessInner.Shown("#0.000"), "50000", "床版厚　内部は 0.100〜3.000 m の範囲で入力して下さい"},
      {fields::SlabThicknessInner.Shown("#0.000"), "", "床版厚　内部は 0.100〜3.000 m の範囲で入力して下さい"},
      {fields::PileLength.Shown("#0.000"), "10000", "杭長は 0.000 を超え 150.000 m 以下の範囲で入力して下さい"},
      {fields::InclinationAngle.Shown("#0.0"), "90", "傾斜角は -90.0 を超え 90.0 度 未満の範囲で入力して下さい"},
      {fields::MaterialFactor.Shown("#0.00"), "0", "材料係数は 0.00 を超え 3.00 以下の範囲で入力して下さい"},
      {fields::NValue.Shown("#0.0"), "-1", "N値は 0.0〜300.0 回 の範囲で入力して下さい"},
      // A count is a whole number within its range, however it is mistyped.
      {fields::PileRowsParCount.ShownInteger("#0"), "25", "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::PileRowsParCount.ShownInteger("#0"), "50000", "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::PileRowsParCount.ShownInteger("#0"), "0", "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::PileRowsParCount.ShownInteger("#0"), "-5", "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::PileRowsParCount.ShownInteger("#0"), "", "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::PileRowsPerpCount.ShownInteger("#0"), "2.4", "法線直角方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
      {fields::BarCount.ShownInteger("#0"), "2.6", "主鉄筋の本数は 0 を超え 200 本 以下の範囲で入力して下さい"},
      {fields::ShearBarSets.ShownInteger("#0"), "1.5", "せん断補強筋の組数は 0 を超え 100 組 以下の範囲で入力して下さい"},
      {fields::PileCount.ShownInteger("#0"), "0.5", "杭本数は 0〜100 本 の範囲で入力して下さい"},
      {fields::ContainerCount.Shown("####0"), "100000.5", "総取扱コンテナ数は 0〜100000000 の範囲で入力して下さい"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberRefusal(c.field, c.typed).value_or("taken"), c.message) << c.typed;
    EXPECT_EQ(FieldRefusalText(c.field), c.message);
  }
  // A text that is no number is told so, with what the field takes; a
  // number ahead of the letters ("36abc" within the range of 杭長) counts
  // for nothing, as the file readers refuse text after a number.
  const struct {
    NumberField field;
    const char* typed;
    const char* message;
  } notNumbers[] = {
      {fields::PileLength.Shown("#0.000"), "36abc",
       "「36abc」は数値ではありません。杭長は 0.000 を超え 150.000 m 以下の範囲で入力して下さい"},
      {fields::InclinationAngle.Shown("#0.0"), " 2abc ",
       "「2abc」は数値ではありません。傾斜角は -90.0 を超え 90.0 度 未満の範囲で入力して下さい"},
      {fields::SlabThicknessInner.Shown("#0.000"), "abc",
       "「abc」は数値ではありません。床版厚　内部は 0.100〜3.000 m の範囲で入力して下さい"},
      {fields::NValue.Shown("#0.0"), "1e3", "「1e3」は数値ではありません。N値は 0.0〜300.0 回 の範囲で入力して下さい"},
      {fields::PileRowsParCount.ShownInteger("#0"), "１０",
       "「１０」は数値ではありません。法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい"},
  };
  for (const auto& c : notNumbers) EXPECT_EQ(NumberRefusal(c.field, c.typed).value_or("taken"), c.message) << c.typed;
  // A field declared without its name keeps the general words.
  EXPECT_EQ(NumberRefusal(RealField("#0.000"), "abc").value_or(""), "適切な値を入力して下さい");
  // Whole numbers are counts, however they are written; a fraction is not
  // a real field's concern.
  for (const char* whole : {"20", "3.0", "1"})
    EXPECT_FALSE(NumberRefusal(fields::PileRowsParCount.ShownInteger("#0"), whole)) << whole;
  EXPECT_FALSE(NumberRefusal(fields::SlabThicknessInner.Shown("#0.000"), "0.45"));
  EXPECT_FALSE(NumberRefusal(fields::ContainerCount.Shown("####0"), "100000"));
}

// Slips of the keyboard are refused; the values an engineer enters for a
// real pier, however large, are taken.
TEST(FieldRangeChecks, SlipsAreRefusedAndLargeRealValuesTaken) {
  const struct {
    const InputField& field;
    double value;
    bool taken;
  } cases[] = {
      {fields::SlabThicknessInner, 50000.0, false},  // a slab of 50 km
      {fields::PileLength, 10000.0, false},
      {fields::SlabCover, 50000.0, false},  // a cover of 50 m, in mm
      {fields::BeamCover, 50000.0, false},
      {fields::RatedLoad, 50000.0, false},
      {fields::PatchLoad, 50000.0, false},
      {fields::PlanLength, 50000.0, false},
      {fields::MaterialFactor, 0.0, false},
      {fields::MemberFactor, 0.0, false},
      {fields::StructureFactor, 0.0, false},
      {fields::SeaWaterUnitWeight, 0.0, false},
      {fields::ShearBarSpacing, 0.0, false},
      {fields::ShearBarSets, 0.0, false},
      {fields::PileLength, 60.0, true},
      {fields::PileLength, 95.0, true},
      {fields::SlabThicknessInner, 1.2, true},
      {fields::SlabThicknessEdge, 1.2, true},
      {fields::NValue, 0.0, true},
      {fields::PlanLength, 200.0, true},
      {fields::RatedLoad, 1000.0, true},
      {fields::MaterialFactor, 1.3, true},
      {fields::SeaWaterUnitWeight, 10.1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.field.range.InRange(c.value), c.taken) << c.field.label << " " << c.value;
}

// Every value the walk visits on the template lies within its field's
// range, and every field of the declarations is reached.
TEST(FieldRangeChecks, TheWalkReachesEveryDeclaredFieldOfTheTemplate) {
  std::set<std::string> reached;
  VisitEnteredValues(RangeTemplate(), [&](const InputField& field, double value, const std::string& place) {
    EXPECT_TRUE(field.range.InRange(value)) << field.label << " " << place << " " << value;
    reached.insert(field.page + field.label);
    return true;
  });
  for (const InputField* f : {&fields::PlanLength, &fields::SlabCover, &fields::DimF, &fields::SectionChangePosition,
                              &fields::Cohesion, &fields::SubgradeReaction, &fields::SeaWaterUnitWeight,
                              &fields::InfluenceSurchargeSeismic, &fields::ShearBarSpacing, &fields::ShearBarSets})
    EXPECT_TRUE(reached.count(f->page + f->label)) << f->label;
}

// One case per class of refusal: the value just outside the range refused
// naming page, place and field; the value just inside passes.
TEST(FieldRangeChecks, EachClassIsRefusedJustOutsideAndTakenJustInside) {
  const std::string pile21 = "杭（法線平行方向 2 列目・法線直角方向 1 列目）の";
  struct Case {
    const char* label;
    std::function<void(InputData&, double)> set;
    double outside;
    double inside;
    std::string message;
  };
  const Case cases[] = {
      // Above 0.
      {"plan length", [](InputData& d, double v) { d.pier.PlanLength = v; }, -5.0, 1000.0,
       "［基本条件－条件その２］延長が正しくありません（0 以下です）"},
      {"slab cover", [](InputData& d, double v) { d.superstructure.SlabCover[0][1] = v; }, 0.0, 1.0,
       "［上部工－床版・梁］法線直角方向鉄筋 上側の有効かぶりが正しくありません（0 以下です）"},
      {"bar pitch", [](InputData& d, double v) { d.superstructure.SlabBarPitch[1][0][0] = v; }, -5.0, 1.0,
       "［上部工－床版・梁］支間部 法線平行方向鉄筋 上側の配筋ピッチが正しくありません（0 以下です）"},
      {"beam cover", [](InputData& d, double v) { d.superstructure.Beams[1].VerticalCover[1] = v; }, -5.0, 60.0,
       "［上部工－床版・梁］法線平行方向の梁の縦 下側の梁の有効かぶりが正しくありません（0 以下です）"},
      {"slab unit weight", [](InputData& d, double v) { d.superstructure.SlabUnitWeight = v; }, 0.0, 0.1,
       "［上部工－上部工形状］床版自重が正しくありません（0 以下です）"},
      // Not negative.
      {"pavement", [](InputData& d, double v) { d.superstructure.PavementThickness = v; }, -0.001, 0.0,
       "［上部工－上部工形状］舗装厚が正しくありません（0 未満です）"},
      {"haunch f", [](InputData& d, double v) { d.superstructure.DimF = v; }, -5.0, 0.0,
       "［上部工－上部工形状］上部工形状（法線平行方向）fが正しくありません（0 未満です）"},
      {"cover reduction", [](InputData& d, double v) { d.superstructure.Beams[0].CoverReduction = v; }, -5.0, 0.0,
       "［上部工－床版・梁］法線直角方向の梁の有効かぶりの低減厚が正しくありません（0 未満です）"},
      {"stirrup spacing",
       [](InputData& d, double v) {
         d.superstructure.ShearBars[1].BarSize = 1;
         d.superstructure.ShearBars[1].Spacing = v;
       },
       0.0, 100.0, "［上部工－床版・梁］法線直角方向の梁の支点部のせん断補強筋の間隔が正しくありません（0 以下です）"},
      {"stirrup sets",
       [](InputData& d, double v) {
         d.superstructure.ShearBars[2].BarSize = 1;
         d.superstructure.ShearBars[2].Sets = static_cast<std::int16_t>(v);
       },
       0.0, 1.0, "［上部工－床版・梁］法線直角方向の梁の支間部のせん断補強筋の組数が正しくありません（0 以下です）"},
      // Above their upper ends: slips of the keyboard.
      {"slab of 50 km", [](InputData& d, double v) { d.pier.SlabThickness[0] = v; }, 50000.0, 3.0,
       "［基本条件－条件その３］床版厚　内部が正しくありません（3 を超えています）"},
      {"pile of 10 km", [](InputData& d, double v) { RangePileAt(d, 2, 1).dimensions.PileLength = v; }, 10000.0, 95.0,
       "［杭寸法］" + pile21 + "杭長が正しくありません（150 を超えています）"},
      // Under allowable stresses, where the rated load is not held against
      // the patch loads (a save check that would name it first).
      {"vehicle of 50 000 kN",
       [](InputData& d, double v) {
         d.MovingLoads[1].RatedLoad = v;
         d.conditions.LimitStateDesign = 0;
       },
       50000.0, 0.0,
       "［他外力－移動荷重データ］移動荷重［" + RangeTemplate().MovingLoads[1].Name + "］の定格荷重が正しくありません（10000 を超えています）"},
      {"joint position", [](InputData& d, double v) { RangePileAt(d, 2, 1).dimensions.SectionChangePosition = v; }, -5.0,
       0.0, "［杭寸法］" + pile21 + "断面変化位置が正しくありません（0 未満です）"},
      {"cohesion", [](InputData& d, double v) { RangePileAt(d, 2, 1).soil.Cohesion[1] = v; }, -5.0, 0.0,
       "［土質条件］" + pile21 + "第 1 層の粘着力Coが正しくありません（0 未満です）"},
      {"sea water", [](InputData& d, double v) { d.externalLoads.SeaWaterUnitWeight = v; }, -5.0, 10.1,
       "［他外力］γwが正しくありません（9 未満です）"},
      {"wave height", [](InputData& d, double v) { d.externalLoads.WaveHeight = v; }, -5.0, 0.0,
       "［他外力］入射波高が正しくありません（0 未満です）"},
      {"surcharge, seismic", [](InputData& d, double v) { d.externalLoads.InfluenceSurcharge[1] = v; }, -5.0, 0.0,
       "［他外力］上載荷重　地震時が正しくありません（0 未満です）"},
      {"case surcharge", [](InputData& d, double v) { d.externalLoads.CaseSurcharge[3] = v; }, -0.001, 0.0,
       "［他外力］上載荷重が正しくありません（0 未満です）"},
      // Within a range.
      {"Kh method", [](InputData& d, double v) { RangePileAt(d, 2, 1).soil.KhMethod[2] = static_cast<std::int16_t>(v); },
       7.0, 6.0, "［土質条件］" + pile21 + "第 2 層のKh値の計算方法が正しくありません（6 を超えています）"},
      {"protection rate", [](InputData& d, double v) { d.pier.ProtectionRate = v; }, 1.01, 1.0,
       "［基本条件－条件その４］電気防食効率が正しくありません（1 を超えています）"},
      {"inclination", [](InputData& d, double v) { RangePileAt(d, 2, 1).dimensions.InclinationAngle = v; }, 90.0, 45.0,
       "［杭寸法］" + pile21 + "傾斜角が正しくありません（90 以上です）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    InputData data = RangeTemplate();
    c.set(data, c.inside);
    ExpectPasses(data, c.label);
    c.set(data, c.outside);
    const InputData before = data;
    FakeUserInterface ui;
    EXPECT_EQ(RangeCheck(data, ui), InputCheck::Failed);
    EXPECT_EQ(data, before);
    ASSERT_EQ(ui.messages.size(), 1u);
    // What is wrong, then the range the field takes.
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(text.substr(0, c.message.size()), c.message);
    EXPECT_EQ(text.substr(c.message.size(), std::string("：").size()), "：") << text;
    EXPECT_NE(text.find("の範囲で入力して下さい"), std::string::npos) << text;
    EXPECT_EQ(ui.messages[0].title, "入力値エラー");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  }
}

// Sizes within their own ranges that do not fit together, one case per
// relation, with the value that just fits beside it.
TEST(FieldRangeChecks, SizesThatDoNotFitTogetherAreRefusedNamingPageAndField) {
  const std::string pile21 = "［杭寸法］杭（法線平行方向 2 列目・法線直角方向 1 列目）の";
  const std::string layer = "［土質条件］杭（法線平行方向 2 列目・法線直角方向 1 列目）の第 1 層の";
  struct Case {
    const char* label;
    std::function<void(InputData&)> fits;
    std::function<void(InputData&)> clashes;
    std::string message;
  };
  auto slabCovers = [](double upper, double lower) {
    return [upper, lower](InputData& d) {
      d.pier.SlabThickness = {0.40, 0.40};
      d.superstructure.PavementThickness = 0.0;
      d.superstructure.SlabCover[0][0] = upper;
      d.superstructure.SlabCover[1][0] = lower;
    };
  };
  const Case cases[] = {
      {"slab too thin for its two covers", slabCovers(200.0, 199.9), slabCovers(200.0, 200.0),
       "［上部工－床版・梁］有効かぶり（法線平行方向鉄筋 上側＋下側）が床版厚（内部）から舗装厚を除いた厚さ以上です"},
      {"haunch deeper than the beam",
       [](InputData& d) { d.superstructure.DimF = *std::max_element(d.superstructure.DimB.begin(), d.superstructure.DimB.end()); },
       [](InputData& d) { d.superstructure.DimF = *std::max_element(d.superstructure.DimB.begin(), d.superstructure.DimB.end()) + 0.001; },
       "［上部工－上部工形状］上部工形状（法線平行方向）のハンチ f が梁の深さ b を超えています"},
      {"beam covers through the beam",
       [](InputData& d) { d.superstructure.Beams[0].VerticalCover = {100.0, 100.0}; },
       [](InputData& d) {
         // Slab 0.40 m on beams 0.30 m deep: 700 mm of concrete for 800 mm
         // of covers.
         d.pier.SlabThickness = {0.40, 0.40};
         d.superstructure.PavementThickness = 0.0;
         d.superstructure.DimB.fill(0.3);
         d.superstructure.DimH.fill(0.3);
         d.superstructure.DimF = 0.3;
         d.superstructure.DimL = 0.3;
         d.superstructure.Beams[0].VerticalCover = {400.0, 400.0};
       },
       "［上部工－床版・梁］法線直角方向の梁の有効かぶり（縦 上側＋下側）が梁の高さ以上です"},
      {"cover reduced to nothing",
       [](InputData& d) {
         BeamSpec& b = d.superstructure.Beams[1];
         b.HorizontalCover[0] = 60.0;
         b.CoverReduction = std::min({b.VerticalCover[0], b.VerticalCover[1], b.HorizontalCover[0], b.HorizontalCover[1]}) - 1.0;
       },
       [](InputData& d) {
         BeamSpec& b = d.superstructure.Beams[1];
         b.HorizontalCover[0] = 60.0;
         b.CoverReduction = std::min({b.VerticalCover[0], b.VerticalCover[1], b.HorizontalCover[0], b.HorizontalCover[1]});
       },
       "［上部工－床版・梁］法線平行方向の梁の有効かぶりの低減厚が有効かぶり以上です"},
      {"shear bar chosen without spacing",
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 1}; },
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 0.0, 90.0, 1}; },
       "［上部工－床版・梁］床版のせん断補強筋の間隔が正しくありません（0 以下です）："
       "せん断補強筋の間隔は 0 を超え 1000 mm 以下の範囲で入力して下さい"},
      {"shear bar chosen without sets",
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 1}; },
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 0}; },
       "［上部工－床版・梁］床版のせん断補強筋の組数が正しくありません（0 以下です）："
       "せん断補強筋の組数は 0 を超え 100 組 以下の範囲で入力して下さい"},
      {"deck top on its underside",
       [](InputData& d) { d.pier.TopElevation = d.pier.BottomElevation + d.superstructure.PavementThickness + 0.001; },
       [](InputData& d) { d.pier.TopElevation = d.pier.BottomElevation; },
       "横桟橋の上部工天端高・上部工下端高の入力が正しくありません"},
      {"soil layers out of order",
       [](InputData& d) {
         PileSoilGroup& soil = RangePileAt(d, 2, 1).soil;
         soil.LayerTopElevation[2] = soil.LayerTopElevation[1] - 0.001;
       },
       [](InputData& d) {
         PileSoilGroup& soil = RangePileAt(d, 2, 1).soil;
         soil.LayerTopElevation[2] = soil.LayerTopElevation[1] + 3.0;
       },
       "［土質条件］杭（法線平行方向 2 列目・法線直角方向 1 列目）の第 2 層の層上限の標高（" +
           platform::FormatNumber(RangeTemplate().PileGrid[2].Piles[1].soil.LayerTopElevation[1] + 3.0, "#0.000") +
           " m）が第 1 層の層上限の標高（" +
           platform::FormatNumber(RangeTemplate().PileGrid[2].Piles[1].soil.LayerTopElevation[1], "#0.000") +
           " m）以上です（土層は上から順に入力して下さい）"},
      {"pile tip 8 m above the sea bed",
       [](InputData& d) {
         PileRecord& pile = RangePileAt(d, 2, 1);
         pile.soil.LayerTopElevation[1] = PileTipElevation(d, pile.dimensions) + 0.001;
         pile.soil.SoilLayerCount = 1;
       },
       [](InputData& d) {
         PileRecord& pile = RangePileAt(d, 2, 1);
         pile.soil.LayerTopElevation[1] = PileTipElevation(d, pile.dimensions) - 8.0;
         pile.soil.SoilLayerCount = 1;
       },
       pile21 + "杭長が短すぎます：杭先端の標高（" +
           platform::FormatNumber(TemplateTip21(), "#0.000") +
           " m）が［土質条件］第 1 層の層上限の標高（" +
           platform::FormatNumber(TemplateTip21() - 8.0, "#0.000") +
           " m）以上です"},
      {"vehicle 15 m wide on a 10 m deck",
       [](InputData& d) {
         d.pier.PlanLength = 10.0;
         d.pier.PlanWidth = 10.0;
         d.MovingLoads[1].TotalWidth = 10.0;
       },
       [](InputData& d) {
         d.pier.PlanLength = 10.0;
         d.pier.PlanWidth = 10.0;
         d.MovingLoads[1].TotalWidth = 15.0;
       },
       "［他外力－移動荷重データ］移動荷重［" + RangeTemplate().MovingLoads[1].Name +
           "］の全幅（15.000 m）が［基本条件－条件その２］上部工の延長（10.000 m）と幅（10.000 m）のいずれも超えています"},
      {"pile wall of the whole radius",
       [](InputData& d) {
         RangePileAt(d, 2, 1).dimensions.Diameter = 300.0;
         RangePileAt(d, 2, 1).dimensions.WallThickness[0] = 149.9;
       },
       [](InputData& d) {
         RangePileAt(d, 2, 1).dimensions.Diameter = 300.0;
         RangePileAt(d, 2, 1).dimensions.WallThickness[0] = 150.0;
       },
       pile21 + "杭厚さ１が杭径の 1/2 以上です"},
      {"joint at the tip",
       [](InputData& d) {
         RangePileAt(d, 2, 1).dimensions.WallThickness[1] = RangePileAt(d, 2, 1).dimensions.WallThickness[0];
         RangePileAt(d, 2, 1).dimensions.SectionChangePosition = RangePileAt(d, 2, 1).dimensions.PileLength - 0.001;
       },
       [](InputData& d) {
         RangePileAt(d, 2, 1).dimensions.WallThickness[1] = RangePileAt(d, 2, 1).dimensions.WallThickness[0];
         RangePileAt(d, 2, 1).dimensions.SectionChangePosition = RangePileAt(d, 2, 1).dimensions.PileLength;
       },
       pile21 + "断面変化位置が杭長以上です"},
      {"Kh entered directly left at 0",
       [](InputData& d) {
         RangePileAt(d, 2, 1).soil.KhMethod[1] = 1;
         RangePileAt(d, 2, 1).soil.SubgradeReactionCoefficient[1] = 0.1;
       },
       [](InputData& d) {
         RangePileAt(d, 2, 1).soil.KhMethod[1] = 1;
         RangePileAt(d, 2, 1).soil.SubgradeReactionCoefficient[1] = 0.0;
       },
       layer + "地盤反力係数 Kh が正しくありません（0 以下です）"},
      {"E0 left at 0 under method 5",
       [](InputData& d) {
         RangePileAt(d, 2, 1).soil.KhMethod[1] = 5;
         RangePileAt(d, 2, 1).soil.DeformationModulus[1] = 0.1;
       },
       [](InputData& d) {
         RangePileAt(d, 2, 1).soil.KhMethod[1] = 5;
         RangePileAt(d, 2, 1).soil.DeformationModulus[1] = 0.0;
       },
       layer + "変形係数 E0 が正しくありません（0 以下です）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    InputData data = RangeTemplate();
    c.fits(data);
    ExpectPasses(data, c.label);
    c.clashes(data);
    FakeUserInterface ui;
    EXPECT_EQ(RangeCheck(data, ui), InputCheck::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].title, "入力値エラー");
  }
}

// A vehicle on tyres or outriggers must fit on the deck, turned either way;
// a gantry crane runs on rails that may span beyond the block (the other
// rail on the next block or on land) and is not held to the deck's size.
TEST(FieldRangeChecks, OnlyVehiclesThatStandOnTheDeckAreHeldToItsSize) {
  const struct {
    const char* label;
    std::int16_t series;
    double vehicleWidth, planLength, planWidth;
    bool refused;
  } cases[] = {
      {"gantry crane of 21.0 m on a 15.5 x 18.1 m deck", kGantryCraneSeries, 21.0, 15.5, 18.1, false},
      {"gantry crane of 40.0 m on a 3.0 x 3.0 m deck", kGantryCraneSeries, 40.0, 3.0, 3.0, false},
      {"forklift of 22.2 m on an 8.8 x 21.6 m deck", 1, 22.2, 8.8, 21.6, true},
      {"forklift of 21.6 m on an 8.8 x 21.6 m deck, turned across", 1, 21.6, 8.8, 21.6, false},
      {"truck crane of 5.0 m on a 3.0 x 3.0 m deck", 2, 5.0, 3.0, 3.0, true},
      {"truck crane of 5.0 m on a 5.0 x 3.0 m deck, along the face line", 2, 5.0, 5.0, 3.0, false},
      {"truck of 18.2 m on a 15.5 x 18.1 m deck", 0, 18.2, 15.5, 18.1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    InputData d = RangeTemplate();
    d.pier.PlanLength = c.planLength;
    d.pier.PlanWidth = c.planWidth;
    MovingLoad& m = d.MovingLoads[1];
    m.Series = c.series;
    m.TotalWidth = c.vehicleWidth;
    // Its rated load kept below the sum of its wheels, as a truck's or a
    // forklift's must be.
    m.RatedLoad = 1.0;
    if (!c.refused) {
      ExpectPasses(d, c.label);
      continue;
    }
    FakeUserInterface ui;
    EXPECT_EQ(RangeCheck(d, ui), InputCheck::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "［他外力－移動荷重データ］移動荷重［" + m.Name + "］の全幅（" +
                                       platform::FormatNumber(c.vehicleWidth, "#0.000") +
                                       " m）が［基本条件－条件その２］上部工の延長（" +
                                       platform::FormatNumber(c.planLength, "#0.000") + " m）と幅（" +
                                       platform::FormatNumber(c.planWidth, "#0.000") + " m）のいずれも超えています");
    EXPECT_EQ(ui.messages[0].title, "入力値エラー");
  }
}

// The haunch of each direction is held against the beams of that
// direction, in both beam shapes: f against b along the face line, l
// against h across it. k is the width of the edge beams across the face
// line (shape A) and no haunch: an edge beam wider than the beams are deep
// is a pier that computes.
TEST(FieldRangeChecks, EachHaunchIsHeldAgainstTheBeamsOfItsDirectionInEveryLayout) {
  for (std::int16_t shape : {0, 1}) {
    SCOPED_TRACE(shape == 0 ? "beam shape A" : "beam shape B");
    auto pier = [shape](double f, double k, double l) {
      InputData d = RangeTemplate();
      SuperstructureData& s = d.superstructure;
      s.BeamShapePattern = shape;
      s.DimB.fill(0.0);
      s.DimH.fill(0.0);
      for (int r = 0; r < d.pier.CheckPositionCounts[0]; ++r) s.DimB[static_cast<std::size_t>(r)] = 0.9;
      for (int r = 0; r < d.pier.CheckPositionCounts[1]; ++r) s.DimH[static_cast<std::size_t>(r)] = 0.86;
      s.DimE = 1.0;  // edge-beam width along the face line
      s.DimF = f;
      s.DimK = k;
      s.DimL = l;
      return d;
    };
    ASSERT_GT(RangeTemplate().pier.CheckPositionCounts[0], 0);
    ASSERT_GT(RangeTemplate().pier.CheckPositionCounts[1], 0);
    // The generated pier of the fault: edge beams 1.0 wide, haunch 0.590
    // under beams 0.860 deep.
    ExpectPasses(pier(0.3, 1.0, 0.59), "edge beam k wider than h is deep");
    ExpectPasses(pier(0.9, 1.0, 0.86), "haunches as deep as their beams");
    const struct {
      double f, l;
      const char* message;
    } refused[] = {
        {0.901, 0.59, "［上部工－上部工形状］上部工形状（法線平行方向）のハンチ f が梁の深さ b を超えています"},
        {0.3, 0.861, "［上部工－上部工形状］上部工形状（法線直角方向）のハンチ l が梁の深さ h を超えています"},
    };
    for (const auto& c : refused) {
      FakeUserInterface ui;
      EXPECT_EQ(RangeCheck(pier(c.f, 1.0, c.l), ui), InputCheck::Failed);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, c.message);
    }
  }
}

// A cover that does not fit the slab names the thickness and the cover,
// with their pages.
TEST(FieldRangeChecks, ACoverThatFillsTheSlabNamesPagesAndFields) {
  InputData d = RangeTemplate();
  d.pier.SlabThickness = {0.50, 0.50};
  d.superstructure.PavementThickness = 0.0;
  d.superstructure.SlabCover[0][0] = 500.0;
  FakeUserInterface ui;
  EXPECT_EQ(RangeCheck(d, ui), InputCheck::Failed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "床版厚が有効かぶりよりも下回っています（［基本条件－条件その３］床版厚　内部 0.500 m − "
            "［上部工－上部工形状］舗装厚 0.000 m ≦ ［上部工－床版・梁］有効かぶり（法線平行方向鉄筋 上側） 500 mm）");
  EXPECT_EQ(ui.messages[0].title, "入力値エラー");
}

}  // namespace
}  // namespace dravik::kelvane
