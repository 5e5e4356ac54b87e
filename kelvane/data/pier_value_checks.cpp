#include "kelvane/data/pier_value_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/data/input_fields.h"
#include "kelvane/data/pile_levels.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane {
namespace {

// The pages and windows as the engineer finds them.
constexpr const char* kPilePage = fields::kPilePage;
constexpr const char* kSoilPage = fields::kSoilPage;

InputCheck RefuseValue(UserInterface& ui, const std::string& text) {
  ui.ShowMessage(text, kInputErrorTitle, MessageIcon::Critical);
  return InputCheck::Failed;
}

std::string PileName(int i, int k) {
  return "杭（法線平行方向 " + std::to_string(i) + " 列目・法線直角方向 " + std::to_string(k) + " 列目）";
}

std::string LayerName(int layer) { return "第 " + std::to_string(layer) + " 層"; }

}  // namespace

InputCheck CheckPileLengthsAndSoil(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= pier.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      if (row[static_cast<std::size_t>(k)].soil.SoilLayerCount < 1)
        return RefuseValue(ui, kSoilPage + PileName(i, k) + "の土層が入力されていません");
    }
  }
  return InputCheck::Passed;
}

}  // namespace dravik::kelvane

namespace dravik::kelvane {
namespace {

constexpr const char* kSlabBeamPage = fields::kSlabBeamPage;
constexpr const char* kShapePage = fields::kShapePage;

// Millimetres of a cover against a depth given in metres, and metres of
// two levels: anything below these margins is equality of values typed
// with a few decimals.
constexpr double kCoverMarginMm = 1e-6;
constexpr double kLevelMargin = 1e-9;

// The deepest beam below the slab among the rows of one shape grid, m.
double DeepestBeam(const std::array<double, 21>& depths, int rows) {
  double deepest = 0.0;
  for (int r = 0; r < std::clamp(rows, 0, 21); ++r) deepest = std::max(deepest, depths[static_cast<std::size_t>(r)]);
  return deepest;
}

InputCheck CheckSlabCovers(const InputData& data, UserInterface& ui) {
  const SuperstructureData& s = data.superstructure;
  const char* bars[] = {"法線平行方向鉄筋", "法線直角方向鉄筋"};
  const char* zones[] = {"内部", "端部"};
  for (int zone = 0; zone < 2; ++zone) {
    // The concrete that holds the bars: the slab less its pavement, mm.
    const double concrete = (data.pier.SlabThickness[static_cast<std::size_t>(zone)] - s.PavementThickness) * 1000.0;
    for (int dir = 0; dir < 2; ++dir) {
      const double covers = s.SlabCover[0][static_cast<std::size_t>(dir)] + s.SlabCover[1][static_cast<std::size_t>(dir)];
      if (covers < concrete - kCoverMarginMm) continue;
      return RefuseValue(ui, std::string(kSlabBeamPage) + "有効かぶり（" + bars[dir] + " 上側＋下側）が床版厚（" +
                                 zones[zone] + "）から舗装厚を除いた厚さ以上です");
    }
  }
  return InputCheck::Passed;
}

InputCheck CheckBeamSizes(const InputData& data, UserInterface& ui) {
  const SuperstructureData& s = data.superstructure;
  const PierDimensions& p = data.pier;
  const double deepestPar = DeepestBeam(s.DimB, p.CheckPositionCounts[0]);
  const double deepestPerp = DeepestBeam(s.DimH, p.CheckPositionCounts[1]);
  // A haunch reaches no deeper than the deepest beam it stands beside. The
  // haunch along the face line is f (c, d the depths and e the width of
  // its edge beams); across it the letters follow in the same places: i, j
  // the edge-beam depths, k their width, l the haunch. Both beam shapes
  // draw the haunch with the same letter.
  if (p.CheckPositionCounts[0] > 0 && s.DimF > deepestPar + 1e-9)
    return RefuseValue(ui, std::string(kShapePage) + "上部工形状（法線平行方向）のハンチ f が梁の深さ b を超えています");
  if (p.CheckPositionCounts[1] > 0 && s.DimL > deepestPerp + 1e-9)
    return RefuseValue(ui, std::string(kShapePage) + "上部工形状（法線直角方向）のハンチ l が梁の深さ h を超えています");
  // The deepest beam section there is: the thicker slab and the deepest
  // beam below it, mm. Covers that reach through it fit no beam at all.
  const double deepestSection =
      (std::max(p.SlabThickness[0], p.SlabThickness[1]) + std::max(deepestPar, deepestPerp)) * 1000.0;
  const char* beams[] = {"法線直角方向の梁", "法線平行方向の梁"};
  for (int d = 0; d < 2; ++d) {
    const BeamSpec& b = s.Beams[static_cast<std::size_t>(d)];
    const std::string beam = std::string(kSlabBeamPage) + beams[d] + "の";
    if (b.VerticalCover[0] + b.VerticalCover[1] >= deepestSection - kCoverMarginMm)
      return RefuseValue(ui, beam + "有効かぶり（縦 上側＋下側）が梁の高さ以上です");
    const double cover = std::min({b.VerticalCover[0], b.VerticalCover[1], b.HorizontalCover[0], b.HorizontalCover[1]});
    if (b.CoverReduction >= cover - kCoverMarginMm) return RefuseValue(ui, beam + "有効かぶりの低減厚が有効かぶり以上です");
  }
  return InputCheck::Passed;
}

InputCheck CheckPileSections(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= pier.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileDimensionGroup& pile = row[static_cast<std::size_t>(k)].dimensions;
      const std::string name = kPilePage + PileName(i, k) + "の";
      const bool joint = pile.SectionChangePosition > 0.0;
      // A steel pipe's wall is less than its radius, or it has no bore.
      if (pile.Diameter > 0.0 && pile.WallThickness[0] * 2.0 >= pile.Diameter)
        return RefuseValue(ui, name + "杭厚さ１が杭径の 1/2 以上です");
      if (joint && pile.Diameter > 0.0 && pile.WallThickness[1] * 2.0 >= pile.Diameter)
        return RefuseValue(ui, name + "杭厚さ２が杭径の 1/2 以上です");
      if (joint && pile.PileLength > 0.0 && pile.SectionChangePosition >= pile.PileLength)
        return RefuseValue(ui, name + "断面変化位置が杭長以上です");
    }
  }
  return InputCheck::Passed;
}

// The ground a pile is driven into, the layers of its soil from the top
// down, and its tip below the ground: a pile whose tip stands above the sea
// bed has no length in soil and the frame would hang it in the water.
InputCheck CheckPileGround(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= pier.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileRecord& pile = row[static_cast<std::size_t>(k)];
      const PileSoilGroup& soil = pile.soil;
      const int layers = std::min<int>(soil.SoilLayerCount, 20);
      if (layers < 1) continue;
      for (int n = 2; n <= layers; ++n) {
        const auto z = static_cast<std::size_t>(n);
        if (soil.LayerTopElevation[z] < soil.LayerTopElevation[z - 1] - kLevelMargin) continue;
        return RefuseValue(ui, kSoilPage + PileName(i, k) + "の" + LayerName(n) + "の層上限の標高（" +
                                   platform::FormatNumber(soil.LayerTopElevation[z], "#0.000") + " m）が" +
                                   LayerName(n - 1) + "の層上限の標高（" +
                                   platform::FormatNumber(soil.LayerTopElevation[z - 1], "#0.000") +
                                   " m）以上です（土層は上から順に入力して下さい）");
      }
      const double ground = soil.LayerTopElevation[1];
      const double tip = PileTipElevation(data, pile.dimensions);
      if (tip < ground - kLevelMargin) continue;
      return RefuseValue(ui, kPilePage + PileName(i, k) + "の杭長が短すぎます：杭先端の標高（" +
                                 platform::FormatNumber(tip, "#0.000") + " m）が" + kSoilPage + "第 1 層の層上限の標高（" +
                                 platform::FormatNumber(ground, "#0.000") + " m）以上です");
    }
  }
  return InputCheck::Passed;
}

// The deck's top above its underside, by the values the project holds.
InputCheck CheckDeckLevels(const InputData& data, UserInterface& ui) {
  const PierDimensions& p = data.pier;
  if (p.TopElevation > p.BottomElevation + kLevelMargin) return InputCheck::Passed;
  return RefuseValue(ui, std::string(fields::kOutlinePage) + "上部工天端高（" + platform::FormatNumber(p.TopElevation, "#0.000") +
                             " m）が上部工下端高（" + platform::FormatNumber(p.BottomElevation, "#0.000") +
                             " m）以下です");
}

// A vehicle on tyres or outriggers stands on the deck, turned either way:
// it fits within the deck's plan along the face line or across it. A
// vehicle wider than both plan sizes fits in no way. A gantry crane runs on
// rails whose gauge may span beyond one pier block (the other rail on the
// next block or on land): it is not held to the deck, and the moving-load
// search takes only the wheels that stand on the line.
InputCheck CheckVehiclesOnDeck(const InputData& data, UserInterface& ui) {
  const PierDimensions& p = data.pier;
  const double deck = std::max(p.PlanLength, p.PlanWidth);
  for (int v = 1; v <= data.MovingLoadCount && static_cast<std::size_t>(v) < data.MovingLoads.size(); ++v) {
    const MovingLoad& m = data.MovingLoads[static_cast<std::size_t>(v)];
    if (m.Series == kGantryCraneSeries) continue;
    if (m.TotalWidth <= deck + kLevelMargin) continue;
    return RefuseValue(ui, std::string(fields::kVehicleWindow) + "移動荷重［" + m.Name + "］の全幅（" +
                               platform::FormatNumber(m.TotalWidth, "#0.000") + " m）が" + fields::kOutlinePage +
                               "上部工の延長（" + platform::FormatNumber(p.PlanLength, "#0.000") + " m）と幅（" +
                               platform::FormatNumber(p.PlanWidth, "#0.000") + " m）のいずれも超えています");
  }
  return InputCheck::Passed;
}

// Kh entered directly (method 1) and Kh from E0 (method 5) need the value
// their method reads; the other methods draw Kh from N.
InputCheck CheckSoilCoefficients(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= pier.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileSoilGroup& soil = row[static_cast<std::size_t>(k)].soil;
      for (int n = 1; n <= std::min<int>(soil.SoilLayerCount, 20); ++n) {
        const auto z = static_cast<std::size_t>(n);
        const std::string layer = kSoilPage + PileName(i, k) + "の" + LayerName(n) + "の";
        if (soil.KhMethod[z] == 1 && !(soil.SubgradeReactionCoefficient[z] > 0.0))
          return RefuseValue(ui, layer + "地盤反力係数 Kh が正しくありません（0 以下です）");
        if (soil.KhMethod[z] == 5 && !(soil.DeformationModulus[z] > 0.0))
          return RefuseValue(ui, layer + "変形係数 E0 が正しくありません（0 以下です）");
      }
    }
  }
  return InputCheck::Passed;
}

}  // namespace

InputCheck CheckSizeRelations(const InputData& data, UserInterface& ui) {
  if (CheckDeckLevels(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckSlabCovers(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckBeamSizes(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileSections(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileGround(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckSoilCoefficients(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  return CheckVehiclesOnDeck(data, ui);
}

}  // namespace dravik::kelvane
