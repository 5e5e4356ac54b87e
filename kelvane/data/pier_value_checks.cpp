#include "kelvane/data/pier_value_checks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik::kelvane {
namespace {

constexpr const char* kImpossibleValueTitle = "入力値エラー";

// The pages and windows as the engineer finds them.
constexpr const char* kPilePage = "［杭寸法］";
constexpr const char* kSoilPage = "［土質条件］";
constexpr const char* kUpliftDialog = "［他外力－揚圧力係数kの設定］";
constexpr const char* kVehicleWindow = "［他外力－移動荷重データ］";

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
