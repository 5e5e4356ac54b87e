#include "kelvane/data/pier_value_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/data/input_fields.h"

namespace dravik::kelvane {
namespace {

constexpr const char* kImpossibleValueTitle = "入力値エラー";

// The pages and windows as the engineer finds them.
constexpr const char* kPilePage = fields::kPilePage;
constexpr const char* kSoilPage = fields::kSoilPage;
constexpr const char* kUpliftDialog = "［他外力－揚圧力係数kの設定］";
constexpr const char* kVehicleWindow = fields::kVehicleWindow;

InputCheck RefuseValue(UserInterface& ui, const std::string& text) {
  ui.ShowMessage(text, kImpossibleValueTitle, MessageIcon::Critical);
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
      const PileRecord& pile = row[static_cast<std::size_t>(k)];
      if (!(pile.dimensions.PileLength > 0.0))
        return RefuseValue(ui, kPilePage + PileName(i, k) + "の杭長が正しくありません（0 以下です）");
      const PileSoilGroup& soil = pile.soil;
      if (soil.SoilLayerCount < 1)
        return RefuseValue(ui, kSoilPage + PileName(i, k) + "の土層が入力されていません");
      const int layers = std::min<int>(soil.SoilLayerCount, static_cast<int>(soil.NValue.size()) - 1);
      for (int n = 1; n <= layers; ++n) {
        const auto z = static_cast<std::size_t>(n);
        // An N of 0 is a measured value (a soft clay), which gives the layer
        // no spring where Kh is drawn from N; a negative N is none.
        if (soil.NValue[z] < 0.0)
          return RefuseValue(ui, kSoilPage + PileName(i, k) + "の" + LayerName(n) + "のN値が負の値です");
      }
    }
  }
  return InputCheck::Passed;
}

InputCheck CheckUpliftCoefficients(const InputData& data, UserInterface& ui) {
  const ExternalLoadData& loads = data.externalLoads;
  const std::vector<double>* lists[] = {&loads.CoefficientsPar, &loads.CoefficientsPerp};
  const char* directions[] = {"法線平行方向", "法線直角方向"};
  for (std::size_t d = 0; d < 2; ++d) {
    const std::vector<double>& k = *lists[d];
    for (int span = 1; span <= loads.SpanCount[d] && static_cast<std::size_t>(span) < k.size(); ++span) {
      if (k[static_cast<std::size_t>(span)] < 0.0)
        return RefuseValue(ui, kUpliftDialog + std::string(directions[d]) + "のスパン " + std::to_string(span) +
                              " の係数 k が負の値です");
    }
  }
  return InputCheck::Passed;
}

InputCheck CheckVehicleDimensions(const InputData& data, UserInterface& ui) {
  for (int i = 1; i <= data.MovingLoadCount && static_cast<std::size_t>(i) < data.MovingLoads.size(); ++i) {
    const MovingLoad& m = data.MovingLoads[static_cast<std::size_t>(i)];
    const std::string vehicle = kVehicleWindow + std::string("移動荷重［") + m.Name + "］の";
    if (!(m.TotalWidth > 0.0)) return RefuseValue(ui, vehicle + "全幅が正しくありません（0 以下です）");
    if (!(m.TotalLength > 0.0)) return RefuseValue(ui, vehicle + "全長が正しくありません（0 以下です）");
    for (int j = 1; j <= m.PatchCount && static_cast<std::size_t>(j) < m.PatchWidthX.size(); ++j) {
      const auto z = static_cast<std::size_t>(j);
      const std::string patch = vehicle + "作用荷重 No." + std::to_string(j) + " の";
      if (!(m.PatchWidthX[z] > 0.0)) return RefuseValue(ui, patch + "x方向　幅が正しくありません（0 以下です）");
      if (!(m.PatchWidthY[z] > 0.0)) return RefuseValue(ui, patch + "y方向　幅が正しくありません（0 以下です）");
    }
  }
  return InputCheck::Passed;
}

}  // namespace dravik::kelvane

namespace dravik::kelvane {
namespace {

constexpr const char* kSlabBeamPage = fields::kSlabBeamPage;
constexpr const char* kShapePage = fields::kShapePage;

// Millimetres of a cover against a depth given in metres: anything below
// this margin is equality of values typed with a few decimals.
constexpr double kCoverMarginMm = 1e-6;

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
  // A haunch reaches no deeper than the deepest beam it stands beside.
  if (p.CheckPositionCounts[0] > 0 && s.DimF > deepestPar + 1e-9)
    return RefuseValue(ui, std::string(kShapePage) + "上部工形状（法線平行方向）のハンチ f が梁の深さ b を超えています");
  if (p.CheckPositionCounts[1] > 0 && s.DimK > deepestPerp + 1e-9)
    return RefuseValue(ui, std::string(kShapePage) + "上部工形状（法線直角方向）のハンチ k が梁の深さ h を超えています");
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
  const char* shearParts[] = {"床版の", "法線直角方向の梁の支点部の", "法線直角方向の梁の支間部の",
                              "法線平行方向の梁の支点部の", "法線平行方向の梁の支間部の"};
  for (std::size_t part = 0; part < s.ShearBars.size(); ++part) {
    const ShearBarSet& set = s.ShearBars[part];
    if (set.BarSize == 0) continue;  // なし
    const std::string where = std::string(kSlabBeamPage) + shearParts[part] + "せん断補強筋の";
    if (!(set.Spacing > 0.0)) return RefuseValue(ui, where + "間隔が正しくありません（0 以下です）");
    if (set.Sets < 1) return RefuseValue(ui, where + "組数が正しくありません（1 未満です）");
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
  if (CheckSlabCovers(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckBeamSizes(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileSections(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  return CheckSoilCoefficients(data, ui);
}

}  // namespace dravik::kelvane
