#include "kelvane/data/calculation_input_checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/field_range_checks.h"
#include "kelvane/data/input_fields.h"
#include "kelvane/data/load_combinations.h"
#include "kelvane/data/pier_value_checks.h"
#include "kelvane/data/pile_levels.h"
#include "platform/basic_numbers.h"
#include "platform/cp932.h"

namespace dravik::kelvane {
// Named, not anonymous: the helpers of the save checks have the same names.
namespace calculation_checks {

// Differences below these margins are equality (metres, millimetres).
constexpr double kMargin = 1e-9;
constexpr double kMarginMm = 1e-6;

InputCheck Refuse(UserInterface& ui, const std::string& text, const char* title) {
  ui.ShowMessage(text, title, MessageIcon::Critical);
  return InputCheck::Failed;
}

const MovingLoad* Record(const InputData& data, int index) {
  if (index < 1 || static_cast<std::size_t>(index) >= data.MovingLoads.size()) return nullptr;
  return &data.MovingLoads[static_cast<std::size_t>(index)];
}

// The calculation programs skip every line that begins with "$" and read a
// line of at most 255 bytes: a text that breaks either rule shifts every
// later value of the control file by a line.
std::optional<std::string> TextLineFault(const std::string& text, const std::string& what) {
  if (!text.empty() && text.front() == '$') return what + "の先頭に｢$｣は使用できません";
  // A text CP932 cannot hold is the writer's to report.
  if (auto bytes = platform::Utf8ToCp932(text); bytes && bytes->size() > kMaxTextLineBytes)
    return what + "が長すぎます（半角" + std::to_string(kMaxTextLineBytes) + "文字、全角" +
           std::to_string(kMaxTextLineBytes / 2) + "文字まで）";
  return std::nullopt;
}

InputCheck CheckTextLines(const InputData& data, UserInterface& ui) {
  if (auto fault = TextLineFault(data.conditions.JobTitle, "業務名称")) return Refuse(ui, *fault, kInputErrorTitle);
  for (int i = 1; i <= data.MovingLoadCount; ++i) {
    const MovingLoad* m = Record(data, i);
    if (!m) break;
    if (auto fault = TextLineFault(m->Name, "移動荷重の名称［" + m->Name + "］"))
      return Refuse(ui, *fault, kInputErrorTitle);
  }
  return InputCheck::Passed;
}

// A pile without its diameter or wall gives the frame a member of no
// section; the later checks would only name the corrosion that "eats" a
// wall of 0 mm. A wall below the joint counts only on a pile with a joint.
InputCheck CheckPileDimensions(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= pier.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileDimensionGroup& pile = row[static_cast<std::size_t>(k)].dimensions;
      const bool joint = pile.SectionChangePosition > 0.0;
      if (pile.Diameter > 0.0 && pile.WallThickness[0] > 0.0 && (!joint || pile.WallThickness[1] > 0.0)) continue;
      return Refuse(ui,
                    "杭（法線平行方向 " + std::to_string(i) + " 列目・法線直角方向 " + std::to_string(k) +
                        " 列目）の杭径または杭厚さが入力されていません",
                    kInputErrorTitle);
    }
  }
  return InputCheck::Passed;
}

// Corrosion loss over the service life, mm: a zone under cathodic
// protection loses only the unprotected share while the protection lasts.
double CorrosionLoss(const PierDimensions& pier, const PileCorrosionGroup& zones, int s) {
  const double rate = zones.CorrosionRate[static_cast<std::size_t>(s)];
  if (zones.CorrosionProtection[static_cast<std::size_t>(s)] == 0) return pier.ServiceLife * rate;
  return (pier.ProtectionYears * (1.0 - pier.ProtectionRate) + (pier.ServiceLife - pier.ProtectionYears)) * rate;
}

// Upper limit of corrosion zone s of a pile, m, as the frame model takes it.
double ZoneUpperLimit(const InputData& data, const PileCorrosionGroup& zones, const PileSoilGroup& soil, int s) {
  const auto z = static_cast<std::size_t>(s);
  switch (zones.CorrosionUpperLimitMethod[z]) {
    case 1: return soil.SoilLayerCount >= 1 ? soil.LayerTopElevation[1] : std::numeric_limits<double>::infinity();
    case 2: return data.pier.BottomElevation;
    default: return zones.CorrosionUpperLimit[z];
  }
}

// A zone's upper limit as the engineer finds it: the level typed, or the
// level its method takes.
std::string ZoneLimitText(const PileCorrosionGroup& zones, int s, double level) {
  const std::string metres = platform::FormatNumber(level, "#0.000") + " m";
  switch (zones.CorrosionUpperLimitMethod[static_cast<std::size_t>(s)]) {
    case 1: return "仮想地表面 " + metres;
    case 2: return "上部工下端 " + metres;
    default: return metres;
  }
}

// The corrosion zones of each perpendicular pile row as typed: a zone begun
// in the grid without its upper limit or its rate is held as it is and
// refused here, never written with a value nobody typed; and the zones
// stand from the top down (the frame divides each pile from its head
// downwards at their limits), each limit at or below the one before, as
// the pile's own ground and the superstructure's underside place those of
// 仮想地表面 and 上部工下端.
InputCheck CheckCorrosionZones(const InputData& data, UserInterface& ui) {
  if (CheckCorrosionZonesTyped(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  const PierDimensions& pier = data.pier;
  for (int k = 1; k <= pier.PileRowsPerp; ++k) {
    if (data.PileGrid.empty() || static_cast<std::size_t>(k) >= data.PileGrid[0].Piles.size()) break;
    const PileCorrosionGroup& zones = data.PileGrid[0].Piles[static_cast<std::size_t>(k)].corrosion;
    const int count = std::min<int>(zones.CorrosionSegmentCount, 8);
    const std::string row = std::string(fields::kMaterialPage) + "法線直角方向 " + std::to_string(k) + " 列目の杭の";
    for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
      const auto& piles = data.PileGrid[static_cast<std::size_t>(i)].Piles;
      if (static_cast<std::size_t>(k) >= piles.size()) continue;
      const PileSoilGroup& soil = piles[static_cast<std::size_t>(k)].soil;
      for (int s = 2; s <= count; ++s) {
        const double above = ZoneUpperLimit(data, zones, soil, s - 1);
        const double top = ZoneUpperLimit(data, zones, soil, s);
        // A pile without soil has no ground to place 仮想地表面 at: its own
        // check names it.
        if (!std::isfinite(above) || !std::isfinite(top) || top <= above + kMargin) continue;
        const bool ground = zones.CorrosionUpperLimitMethod[static_cast<std::size_t>(s)] == 1 ||
                            zones.CorrosionUpperLimitMethod[static_cast<std::size_t>(s - 1)] == 1;
        const std::string where =
            ground ? std::string(fields::kMaterialPage) + "杭（法線平行方向 " + std::to_string(i) + " 列目・法線直角方向 " +
                         std::to_string(k) + " 列目）の"
                   : row;
        return Refuse(ui,
                      where + "腐食区間 " + std::to_string(s) + " の範囲上限（" + ZoneLimitText(zones, s, top) +
                          "）が腐食区間 " + std::to_string(s - 1) + " の範囲上限（" +
                          ZoneLimitText(zones, s - 1, above) + "）を超えています（腐食区間は上から順に入力して下さい）",
                      kInputErrorTitle);
      }
    }
  }
  return InputCheck::Passed;
}

// A steel pipe pile whose corrosion loss reaches its wall leaves no section
// in that zone: the frame would stand on members of no area and no stiffness.
// Zone s reaches from its upper limit down to the limit of zone s + 1 (the
// last zone down to the tip); on a pile with a joint it is held against the
// wall of each part it reaches, above and below the joint.
InputCheck CheckPileWallsAgainstCorrosion(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int k = 1; k <= pier.PileRowsPerp; ++k) {
    if (data.PileGrid.empty() || static_cast<std::size_t>(k) >= data.PileGrid[0].Piles.size()) break;
    const PileCorrosionGroup& zones = data.PileGrid[0].Piles[static_cast<std::size_t>(k)].corrosion;
    const int count = std::min<int>(zones.CorrosionSegmentCount, 8);
    for (int i = 1; i <= pier.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
      const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
      if (static_cast<std::size_t>(k) >= row.size()) continue;
      const PileDimensionGroup& pile = row[static_cast<std::size_t>(k)].dimensions;
      const PileSoilGroup& soil = row[static_cast<std::size_t>(k)].soil;
      const bool joint = pile.SectionChangePosition > 0.0;
      const double jointY = joint ? PileJointElevation(data, pile) : 0.0;
      for (int s = 1; s <= count; ++s) {
        const double loss = CorrosionLoss(pier, zones, s);
        if (loss <= 0.0) continue;
        double wall = pile.WallThickness[0];
        if (joint) {
          const double top = ZoneUpperLimit(data, zones, soil, s);
          const double bottom =
              s < count ? ZoneUpperLimit(data, zones, soil, s + 1) : -std::numeric_limits<double>::infinity();
          const bool above = top > jointY;
          const bool below = bottom < jointY;
          if (above && below) wall = std::min(pile.WallThickness[0], pile.WallThickness[1]);
          else if (below) wall = pile.WallThickness[1];
          else if (!above) continue;  // a zone of no extent
        }
        if (loss < wall - kMarginMm) continue;
        return Refuse(ui,
                      "杭（法線平行方向 " + std::to_string(i) + " 列目・法線直角方向 " + std::to_string(k) +
                          " 列目）の腐食区間 " + std::to_string(s) + " で腐食量 " +
                          platform::FormatNumber(loss, "0.000") + "mm が肉厚 " +
                          platform::FormatNumber(wall, "0.000") + "mm 以上になります",
                      kInputErrorTitle);
      }
    }
  }
  return InputCheck::Passed;
}

// The rows and load columns of the beam tables that a check direction uses,
// in the order the combination window shows the rows.
struct CombinationCellsInUse {
  std::vector<int> rows;
  std::vector<int> columns;
};

CombinationCellsInUse CellsInUse(bool perpendicular, bool serviceability) {
  if (perpendicular) {
    if (!serviceability) return {{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    return {{0, 1, 2, 3}, {0, 1, 4, 5, 7, 8, 10, 12, 13, 14}};
  }
  if (!serviceability) return {{0, 1, 4, 5, 6}, {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 14}};
  return {{0, 1}, {0, 1, 7, 8, 10, 14}};
}

// The beam line the calculation checks takes at most so many loads in one
// combination: the frame program holds no more in a combination, and would
// find out only after the whole analysis.
InputCheck CheckBeamCombinationCounts(const InputData& data, UserInterface& ui) {
  const bool perpendicular = data.conditions.CheckDirection == 0;
  const auto& records =
      perpendicular ? data.loadCombinations.BeamCombinationsPerp : data.loadCombinations.BeamCombinationsPar;
  const int p = (perpendicular ? data.pier.SelectedCheckPositionPerp : data.pier.SelectedCheckPositionPar) + 1;
  if (p < 1 || static_cast<std::size_t>(p) >= records.size()) return InputCheck::Passed;
  const BeamCombinationSet& record = records[static_cast<std::size_t>(p)];
  for (bool serviceability : {false, true}) {
    if (serviceability && data.conditions.LimitStateDesign == 0) break;
    const CombinationCellsInUse cells = CellsInUse(perpendicular, serviceability);
    const int most = serviceability ? kMostBeamServiceabilityLoads : kMostBeamUltimateLoads;
    for (std::size_t n = 0; n < cells.rows.size(); ++n) {
      const auto row = static_cast<std::size_t>(cells.rows[n]);
      int loads = 0;
      for (int c : cells.columns) {
        const std::int16_t flag = serviceability ? record.Serviceability[row][static_cast<std::size_t>(c)]
                                                 : record.Ultimate[row][static_cast<std::size_t>(c)];
        if (flag != 0) ++loads;
      }
      if (loads > most)
        return Refuse(ui, BeamCombinationCountMessage(static_cast<int>(n) + 1, most), kInputErrorTitle);
    }
  }
  return InputCheck::Passed;
}

}  // namespace calculation_checks

std::string BeamCombinationCountMessage(int caseNumber, int most) {
  // The count that is refused, as one full-width digit.
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const int refused = most + 1;
  const std::string count = refused >= 0 && refused <= 9 ? kDigits[refused] : std::to_string(refused);
  return "梁－荷重のCase-" + std::to_string(caseNumber) + "の組み合わせ数が" + count + "以上です";
}

InputCheck CheckCorrosionZonesTyped(const InputData& data, UserInterface& ui) {
  const PierDimensions& pier = data.pier;
  for (int k = 1; k <= pier.PileRowsPerp; ++k) {
    if (data.PileGrid.empty() || static_cast<std::size_t>(k) >= data.PileGrid[0].Piles.size()) break;
    const PileCorrosionGroup& zones = data.PileGrid[0].Piles[static_cast<std::size_t>(k)].corrosion;
    const int count = std::min<int>(zones.CorrosionSegmentCount, 8);
    const std::string row = std::string(fields::kMaterialPage) + "法線直角方向 " + std::to_string(k) + " 列目の杭の";
    for (int s = 1; s <= count; ++s) {
      const std::uint8_t missing = zones.CorrosionMissing[static_cast<std::size_t>(s)];
      const std::string zone = row + "腐食区間 " + std::to_string(s) + " の";
      if ((missing & kCorrosionLevelMissing) != 0)
        return calculation_checks::Refuse(ui, zone + fields::CorrosionUpperLimit.label + "が入力されていません",
                                          kInputErrorTitle);
      if ((missing & kCorrosionRateMissing) != 0)
        return calculation_checks::Refuse(ui, zone + fields::CorrosionRate.label + "が入力されていません",
                                          kInputErrorTitle);
    }
  }
  return InputCheck::Passed;
}

InputCheck CheckCalculationInput(const InputData& data, UserInterface& ui) {
  using namespace calculation_checks;
  if (CheckTextLines(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileDimensions(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckCorrosionZones(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileWallsAgainstCorrosion(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckBeamCombinationCounts(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  if (CheckPileLengthsAndSoil(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  // Every value within its field's range, then the sizes against one
  // another: what the input alone decides, before any program reads it.
  if (CheckEnteredValueRanges(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  return CheckSizeRelations(data, ui);
}

InputCheck CheckInputBeforeCalculation(const InputData& data, UserInterface& ui) {
  if (CheckInputData(data, ui) == InputCheck::Failed) return InputCheck::Failed;
  return CheckCalculationInput(data, ui);
}

}  // namespace dravik::kelvane
