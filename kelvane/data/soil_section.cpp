// Lines of "$土質条件": the soil layers at every pile, parallel row outer and
// perpendicular row inner. A pile's group is its header ("$杭" and the
// perpendicular row number, so the headers repeat for every parallel row),
// the layer count, the skin-friction switch and eight lines per layer.

#include <cstddef>
#include <string>

#include "kelvane/data/input_sections.h"
#include "kelvane/data/pile_section_lines.h"

namespace dravik::kelvane {
namespace {

constexpr int kMaxSoilLayers = 20;

// The unit weight and the two friction angles have no page: they travel as
// the second field of lines 2 to 4. The two subgrade values take 15 columns.
void LayerLines(SectionIo& io, PileSoilGroup& s, std::size_t L) {
  io.Fields({Real(s.LayerTopElevation[L], "##0.000")}, "     $層上限の標高");
  io.Fields({Real(s.Cohesion[L], "##0.000"), Real(s.SoilUnitWeight[L], "#0.000")},
            "     $粘着力（切片）, 単位体積重量");
  io.Fields({Real(s.CohesionGradient[L], "##0.000"), Real(s.InternalFrictionAngle[L], "#0.0")},
            "     $粘着力勾配 , 内部摩擦角");
  io.Fields({Real(s.CohesionBaseElevation[L], "##0.000"), Real(s.WallFrictionAngle[L], "#0.0")},
            "     $粘着力基準高 , 壁面摩擦角");
  io.Fields({Int(s.KhMethod[L], "0")},
            "     $Kh値の計算方法　1:直接入力　2:Kh=1500･N　3:N値→Kh値(横山の図)　4:N値→Kh値(道路橋示方書)　"
            "5:E0値→Kh値(道路橋示方書)　6:粘性土qu→N値→Kh値");
  io.Fields({Real(s.NValue[L], "##0.00")}, "     $Ｎ値");
  io.Fields({Real(s.SubgradeReactionCoefficient[L], "##0.0", 15)}, "     $地盤反力係数");
  io.Fields({Real(s.DeformationModulus[L], "####0.0", 15)}, "     $変形係数");
}

void PileLines(SectionIo& io, PileSoilGroup& s, int perpendicularRow) {
  io.Keyword("$杭" + std::to_string(perpendicularRow));
  if (io.Writing() && s.SoilLayerCount > kMaxSoilLayers) {
    RefuseWritingCountAbove(io, "土層数", s.SoilLayerCount, kMaxSoilLayers);
    return;
  }
  const int countLine = io.NextLineNumber();
  io.Fields({Int(s.SoilLayerCount, "#0")}, "     $土層数");
  if (io.Reading() && io.ok() && (s.SoilLayerCount > kMaxSoilLayers || s.SoilLayerCount < 0)) {
    RefuseCountAbove(io, countLine, "土層数", s.SoilLayerCount, kMaxSoilLayers);
    return;
  }
  io.Fields({Int(s.SkinFrictionCheck, "0")}, "     $周面摩擦の検討の判定定数　0:検討せず　1:検討する");
  for (int L = 1; L <= s.SoilLayerCount && io.ok(); ++L) LayerLines(io, s, static_cast<std::size_t>(L));
}

Status SoilSection(SectionIo& io, InputData& data) {
  if (!PileGridHolds(io, data)) return io.status();
  io.Keyword("$土質条件");
  for (int i = 1; i <= data.pier.PileRowsPar && io.ok(); ++i)
    for (int k = 1; k <= data.pier.PileRowsPerp && io.ok(); ++k)
      PileLines(io, data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)].soil, k);
  return io.status();
}

}  // namespace

Status WriteSoilSection(SectionIo& io, InputData& data, FileContext&) { return SoilSection(io, data); }

// Layers above the new count keep what they held before the file was read.
Status ReadSoilSection(SectionIo& io, InputData& data, FileContext&) { return SoilSection(io, data); }

}  // namespace dravik::kelvane
