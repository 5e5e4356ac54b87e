// Values outside the range of their field, and sizes that do not fit one
// another, refused by the input check before any program runs, each with a
// message naming the page, the place and the field; the shipped template,
// the examples and the generated piers, up to the largest, pass.

#include "kelvane/data/field_range_checks.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/pier_value_checks.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;

InputData RangeTemplate() { return tools::NewFileTemplate(); }

PileRecord& RangePileAt(InputData& data, int i, int k) {
  return data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
}

InputCheck RangeCheck(const InputData& data, FakeUserInterface& ui) {
  ui.boxes = InputBoxTextsOf(data);
  return CheckInputData(data, ui);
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
  for (int rows : {2, 5, 10}) ExpectPasses(tools::LargePier(rows, 4), "pier of " + std::to_string(rows) + " rows");
  ExpectPasses(tools::LargestPier(), "largest pier");
}

// Every value the walk visits on the template lies within its field's
// range, and every field of the declarations is reached.
TEST(FieldRangeChecks, TheWalkReachesEveryDeclaredFieldOfTheTemplate) {
  std::set<std::string> reached;
  VisitEnteredValues(RangeTemplate(), [&](const InputField& field, double value, const std::string& place) {
    EXPECT_TRUE(field.range.InRange(value)) << field.label << " " << place << " " << value;
    // An empty text is refused, or declared to mean something.
    EXPECT_NE(field.range.needsValue, !field.emptyMeans.empty()) << field.label;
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
      {"plan length", [](InputData& d, double v) { d.pier.PlanLength = v; }, -5.0, 0.001,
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
      {"stirrup spacing", [](InputData& d, double v) { d.superstructure.ShearBars[1].Spacing = v; }, -5.0, 100.0,
       "［上部工－床版・梁］法線直角方向の梁の支点部のせん断補強筋の間隔が正しくありません（0 未満です）"},
      {"stirrup sets",
       [](InputData& d, double v) { d.superstructure.ShearBars[2].Sets = static_cast<std::int16_t>(v); }, -5.0, 1.0,
       "［上部工－床版・梁］法線直角方向の梁の支間部のせん断補強筋の組数が正しくありません（0 未満です）"},
      {"joint position", [](InputData& d, double v) { RangePileAt(d, 2, 1).dimensions.SectionChangePosition = v; }, -5.0,
       0.0, "［杭寸法］" + pile21 + "断面変化位置が正しくありません（0 未満です）"},
      {"cohesion", [](InputData& d, double v) { RangePileAt(d, 2, 1).soil.Cohesion[1] = v; }, -5.0, 0.0,
       "［土質条件］" + pile21 + "第 1 層の粘着力Coが正しくありません（0 未満です）"},
      {"sea water", [](InputData& d, double v) { d.externalLoads.SeaWaterUnitWeight = v; }, -5.0, 10.1,
       "［他外力］γwが正しくありません（0 未満です）"},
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
      {"inclination", [](InputData& d, double v) { RangePileAt(d, 2, 1).dimensions.InclinationAngle = v; }, 90.0, 89.999,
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
    EXPECT_EQ(ui.messages[0].text, c.message);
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
       [](InputData& d) { d.superstructure.Beams[0].VerticalCover = {9000.0, 9000.0}; },
       "［上部工－床版・梁］法線直角方向の梁の有効かぶり（縦 上側＋下側）が梁の高さ以上です"},
      {"cover reduced to nothing",
       [](InputData& d) {
         BeamSpec& b = d.superstructure.Beams[1];
         b.CoverReduction = std::min({b.VerticalCover[0], b.VerticalCover[1], b.HorizontalCover[0], b.HorizontalCover[1]}) - 1.0;
       },
       [](InputData& d) {
         BeamSpec& b = d.superstructure.Beams[1];
         b.CoverReduction = std::min({b.VerticalCover[0], b.VerticalCover[1], b.HorizontalCover[0], b.HorizontalCover[1]});
       },
       "［上部工－床版・梁］法線平行方向の梁の有効かぶりの低減厚が有効かぶり以上です"},
      {"shear bar chosen without spacing",
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 1}; },
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 0.0, 90.0, 1}; },
       "［上部工－床版・梁］床版のせん断補強筋の間隔が正しくありません（0 以下です）"},
      {"shear bar chosen without sets",
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 1}; },
       [](InputData& d) { d.superstructure.ShearBars[0] = {1, 150.0, 90.0, 0}; },
       "［上部工－床版・梁］床版のせん断補強筋の組数が正しくありません（1 未満です）"},
      {"pile wall of the whole radius",
       [](InputData& d) { RangePileAt(d, 2, 1).dimensions.WallThickness[0] = RangePileAt(d, 2, 1).dimensions.Diameter / 2 - 0.1; },
       [](InputData& d) { RangePileAt(d, 2, 1).dimensions.WallThickness[0] = RangePileAt(d, 2, 1).dimensions.Diameter / 2; },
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

}  // namespace
}  // namespace dravik::kelvane
