/*
 * Walks the stored input group by group (conditions, superstructure, piles, loads) and hands each
 * visited value, with its field and a place text, to a callback. The Visit functions share one
 * Walk object, which remembers that the callback has said false and drops every value after that.
 * CheckEnteredValueRanges is such a callback: it tests the field's range, shows one message for
 * the first value outside it and ends the walk. The visiting order therefore decides which of
 * several bad values the user hears about. Counts taken from the data are held to a fixed limit or
 * a container size before they index anything.
 */
#include "kelvane/data/field_range_checks.h"

#include <algorithm>
#include <cstddef>

namespace dravik::kelvane {
namespace {

constexpr double kEmptyOutlineBox = -99999.0;

// Ends in "の" so that a layer text or the field label can follow directly: PilePlace(1, 2) gives
// "杭（法線平行方向 1 列目・法線直角方向 2 列目）の".
std::string PilePlace(int i, int k) {
  return "杭（法線平行方向 " + std::to_string(i) + " 列目・法線直角方向 " + std::to_string(k) + " 列目）の";
}

// Stops the walk once `visit` has said false.
class Walk {
 public:
  // Only a reference to the visitor is kept, so the visitor must outlive the Walk.
  explicit Walk(const EnteredValueVisitor& visit) : visit_(visit) {}
  void operator()(const InputField& field, double value, const std::string& place = std::string()) {
    // going_ is tested first, so the visitor is not called again once it has refused. The loops
    // below can run on to their end without testing for a stop themselves.
    if (going_ && !visit_(field, value, place)) going_ = false;
  }
  bool Going() const { return going_; }

 private:
  const EnteredValueVisitor& visit_;
  bool going_ = true;
};

void VisitConditions(const InputData& data, Walk& v) {
  const PierDimensions& p = data.pier;
  v(fields::PlanLength, p.PlanLength);
  v(fields::PlanWidth, p.PlanWidth);
  v(fields::TopElevation, p.TopElevation);
  v(fields::BottomElevation, p.BottomElevation);
  v(fields::ConnectingSlabWidth, p.ConnectingSlabWidth);
  // An outline box left empty stands in the file as −99999: no value to
  // hold against the range.
  auto box = [&v](const InputField& field, double value) {
    // The comparison is exact: -99999 is passed over, while -99998 would be visited and held
    // against the range like any depth or position.
    if (value != kEmptyOutlineBox) v(field, value);
  };
  box(fields::DesignDepthFront, p.DesignDepthFront);
  box(fields::DesignDepthBack, p.DesignDepthBack);
  box(fields::SlopeStart, p.SlopePosition[0]);
  box(fields::SlopeEnd, p.SlopePosition[1]);
  v(fields::LoadingWidth, p.LoadingWidth);
  v(fields::SlabThicknessInner, p.SlabThickness[0]);
  v(fields::SlabThicknessEdge, p.SlabThickness[1]);

  const DesignConditions& c = data.conditions;
  v(fields::ConcreteStrength, c.ConcreteStrength);
  v(fields::ConcreteModulus, c.ConcreteModulus);
  v(fields::RebarModulus, c.RebarModulus);
  v(fields::RebarYieldStrength, c.RebarYieldStrength);
  v(fields::RebarTensileStrength, c.RebarTensileStrength);
  v(fields::RebarAllowable, c.RebarAllowable);
  v(fields::DesignSeismicCoefficient, c.SeismicCoefficients[0]);
  v(fields::RegionalSeismicCoefficient, c.SeismicCoefficients[1]);
  v(fields::SoilTypeFactor, c.SeismicCoefficients[2]);
  v(fields::ImportanceFactor, c.SeismicCoefficients[3]);
  v(fields::ProtectionRate, p.ProtectionRate);
  v(fields::ProtectionYears, p.ProtectionYears);
  v(fields::ServiceLife, p.ServiceLife);
  v(fields::ClayQuDivisor, c.ClayQuDivisor);
  // The corrosion zones, one set per perpendicular pile row.
  for (int k = 1; k <= p.PileRowsPerp && !data.PileGrid.empty(); ++k) {
    // Piles are counted from 1, so a row of size 3 holds piles 1 and 2. With PileRowsPerp = 3 the
    // loop stops here at k = 3 instead of reading past the end.
    if (static_cast<std::size_t>(k) >= data.PileGrid[0].Piles.size()) break;
    // The zones are taken from grid row 0, which VisitPiles does not visit because it starts at
    // row 1. One pass over k thus covers each perpendicular row once, however many parallel rows
    // there are.
    const PileCorrosionGroup& zones = data.PileGrid[0].Piles[static_cast<std::size_t>(k)].corrosion;
    // Zones also count from 1. A stored count of 12 visits zones 1 to 8, and a count of zero or
    // less visits none.
    for (int s = 1; s <= std::min<int>(zones.CorrosionSegmentCount, 8); ++s) {
      const auto z = static_cast<std::size_t>(s);
      const std::string place = "法線直角方向 " + std::to_string(k) + " 列目の杭の腐食区間 " + std::to_string(s) + " の";
      // A value not yet typed has nothing to hold against the range.
      const std::uint8_t missing = zones.CorrosionMissing[z];
      // The upper limit is visited only where its method is 0 and its own missing bit is clear.
      // The bits are tested separately, so a zone without a level still has its rate visited
      // below.
      if (zones.CorrosionUpperLimitMethod[z] == 0 && (missing & kCorrosionLevelMissing) == 0)
        v(fields::CorrosionUpperLimit, zones.CorrosionUpperLimit[z], place);
      if ((missing & kCorrosionRateMissing) == 0) v(fields::CorrosionRate, zones.CorrosionRate[z], place);
    }
  }

  // The factor tables are visited without a place, so a refusal names the page and the field but
  // not which element of the table was wrong.
  for (double f : c.StructureFactors) v(fields::StructureFactor, f);
  for (const auto& row : c.MaterialFactors)
    for (double f : row) v(fields::MaterialFactor, f);
  for (const auto& row : c.LoadFactors)
    for (double f : row) v(fields::LoadFactor, f);
  for (const auto& row : c.MemberFactors)
    for (double f : row) v(fields::MemberFactor, f);
  v(fields::ChlorideSafetyFactor, c.ChlorideSafetyFactor);
  v(fields::CrackWidthFactorUpper, c.CrackWidthFactors[0]);
  v(fields::CrackWidthFactorLower, c.CrackWidthFactors[1]);
  v(fields::ShrinkageSlab, c.ShrinkageCreepFactors[0]);
  v(fields::ShrinkageBeam, c.ShrinkageCreepFactors[1]);
  v(fields::ChlorideLimit, c.CorrosionThresholdChloride);
  v(fields::SurfaceChloride, c.SurfaceChloride);
  v(fields::ChlorideDiffusion, c.ChlorideDiffusion);
  v(fields::CrackChlorideEffect, c.CrackChlorideEffect);
  v(fields::CargoVolume, c.CargoVolume);
  v(fields::ContainerCount, c.ContainerCount);
  // These two values are stored with the superstructure but visited here, ahead of everything in
  // VisitSuperstructure.
  v(fields::FatigueFrequencyFactor, data.superstructure.FatigueFrequencyFactor);
  v(fields::StressIncreaseLimit, data.superstructure.StressIncreaseLimit);
}

void VisitSuperstructure(const InputData& data, Walk& v) {
  const SuperstructureData& s = data.superstructure;
  v(fields::DimC, s.DimC);
  v(fields::DimD, s.DimD);
  v(fields::DimE, s.DimE);
  v(fields::DimF, s.DimF);
  v(fields::DimI, s.DimI);
  v(fields::DimJ, s.DimJ);
  v(fields::DimK, s.DimK);
  v(fields::DimL, s.DimL);
  // The shape grids hold one row per check position of their direction.
  for (int d = 0; d < 2; ++d) {
    // Clamping keeps a damaged count inside the grids: 25 gives 21 rows, -1 gives none.
    const int rows = std::clamp<int>(data.pier.CheckPositionCounts[static_cast<std::size_t>(d)], 0, 21);
    for (int r = 0; r < rows; ++r) {
      const auto z = static_cast<std::size_t>(r);
      // The shape rows are stored from 0 but named from 1, unlike the piles and zones, whose index
      // is also their displayed number.
      const std::string place = std::to_string(r + 1) + " 行目の";
      // Direction 0 takes its pair from DimA and DimB, direction 1 from DimG and DimH, each with
      // its own field.
      v(d == 0 ? fields::DimA : fields::DimG, d == 0 ? s.DimA[z] : s.DimG[z], place);
      v(d == 0 ? fields::DimB : fields::DimH, d == 0 ? s.DimB[z] : s.DimH[z], place);
    }
  }
  v(fields::SlabUnitWeight, s.SlabUnitWeight);
  v(fields::PavementThickness, s.PavementThickness);
  v(fields::PavementUnitWeight, s.PavementUnitWeight);
  v(fields::ConnectingSlabThickness, s.ConnectingSlabThickness);
  v(fields::ConnectingSlabUnitWeight, s.ConnectingSlabUnitWeight);
  v(fields::ConnectingSlabPavementThickness, s.ConnectingSlabPavementThickness);
  v(fields::ConnectingSlabPavementUnitWeight, s.ConnectingSlabPavementUnitWeight);
  for (int d = 1; d <= 2; ++d) {
    // The profiles use elements 1 and 2, so d = 1 is the perpendicular direction here, whereas the
    // beams below use 0 for it. Points count from 1 as well, up to 50.
    const SlabWeightProfile& w = data.SlabSelfWeight[static_cast<std::size_t>(d)];
    const char* direction = d == 1 ? "法線直角方向の" : "法線平行方向の";
    for (int k = 1; k <= std::min<int>(w.PointCount, 50); ++k) {
      const auto z = static_cast<std::size_t>(k);
      const std::string place = direction + std::to_string(k) + " 点目の";
      v(fields::SlabWeightPosition, w.Position[z], place);
      v(fields::SlabWeightLoad, w.Load[z], place);
    }
  }

  // The order of these texts must follow the array indexes they name: sides[0] belongs to side
  // index 0 and bars[0] to dir index 0. The loops below reuse both tables, so a swapped entry
  // would send the user to the wrong box.
  const char* sides[] = {"上側", "下側"};
  const char* bars[] = {"法線平行方向鉄筋", "法線直角方向鉄筋"};
  for (int side = 0; side < 2; ++side)
    for (int dir = 0; dir < 2; ++dir)
      v(fields::SlabCover, s.SlabCover[static_cast<std::size_t>(side)][static_cast<std::size_t>(dir)],
        std::string(bars[dir]) + " " + sides[side] + "の");
  const char* zones[] = {"支点部", "支間部"};
  // The array is indexed zone, side, direction, but the place reads zone, bar, side: zone 1, side
  // 0, dir 1 gives "支間部 法線直角方向鉄筋 上側の".
  for (int zone = 0; zone < 2; ++zone)
    for (int side = 0; side < 2; ++side)
      for (int dir = 0; dir < 2; ++dir)
        v(fields::SlabBarPitch,
          s.SlabBarPitch[static_cast<std::size_t>(zone)][static_cast<std::size_t>(side)][static_cast<std::size_t>(dir)],
          std::string(zones[zone]) + " " + bars[dir] + " " + sides[side] + "の");
  const char* beams[] = {"法線直角方向の梁の", "法線平行方向の梁の"};
  for (int d = 0; d < 2; ++d) {
    const BeamSpec& b = s.Beams[static_cast<std::size_t>(d)];
    for (int side = 0; side < 2; ++side) {
      // Vertical and horizontal cover share one field and so one range; only "縦" or "横" in the
      // place tells them apart.
      v(fields::BeamCover, b.VerticalCover[static_cast<std::size_t>(side)], std::string(beams[d]) + "縦 " + sides[side] + "の");
      v(fields::BeamCover, b.HorizontalCover[static_cast<std::size_t>(side)], std::string(beams[d]) + "横 " + sides[side] + "の");
    }
    v(fields::CoverReduction, b.CoverReduction, beams[d]);
    // Only layers within LayerCount are visited, at most three a side, so bar counts left in
    // unused layers cannot refuse the input.
    for (int side = 0; side < 2; ++side)
      for (int layer = 0; layer < std::clamp<int>(b.LayerCount[static_cast<std::size_t>(side)], 0, 3); ++layer)
        v(fields::BarCount, b.BarsPerLayer[static_cast<std::size_t>(side)][static_cast<std::size_t>(layer)],
          std::string(beams[d]) + sides[side] + " " + std::to_string(layer + 1) + " 段目の");
  }
  // Indexed by the position in ShearBars, so this table needs one text for each element there, in
  // the same order. An element added to ShearBars needs a text here too.
  const char* shearParts[] = {"床版の", "法線直角方向の梁の支点部の", "法線直角方向の梁の支間部の",
                              "法線平行方向の梁の支点部の", "法線平行方向の梁の支間部の"};
  for (std::size_t part = 0; part < s.ShearBars.size(); ++part) {
    const ShearBarSet& set = s.ShearBars[part];
    // Spacing, sets and angle stand only beside a chosen bar (なし: 0).
    if (set.BarSize == 0) continue;
    v(fields::ShearBarSpacing, set.Spacing, shearParts[part]);
    v(fields::ShearBarSets, set.Sets, shearParts[part]);
    v(fields::ShearBarAngle, set.Angle, shearParts[part]);
  }
  v(fields::SlabBeamFactor, s.SlabBeamFactor);
  v(fields::SlabCorrectionFactor, s.SlabCorrectionFactor);
}

// Goes over the piles twice, first for dimensions and then for soil layers. A bad diameter on the
// last pile is therefore reported before a bad layer on the first.
void VisitPiles(const InputData& data, Walk& v) {
  const PierDimensions& p = data.pier;
  // Both the row count and the container size bound the index, and element 0 is skipped:
  // PileRowsPar = 4 with a grid of size 4 visits rows 1 to 3.
  for (int i = 1; i <= p.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= p.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileRecord& pile = row[static_cast<std::size_t>(k)];
      const std::string place = PilePlace(i, k);
      const PileDimensionGroup& d = pile.dimensions;
      v(fields::PileLength, d.PileLength, place);
      v(fields::InclinationAngle, d.InclinationAngle, place);
      v(fields::PileDiameter, d.Diameter, place);
      v(fields::WallThicknessUpper, d.WallThickness[0], place);
      v(fields::WallThicknessLower, d.WallThickness[1], place);
      v(fields::SectionChangePosition, d.SectionChangePosition, place);
      v(fields::EmbedmentLength, d.EmbedmentLength, place);
      v(fields::JointStressReduction, d.JointStressReduction, place);
    }
  }
  for (int i = 1; i <= p.PileRowsPar && static_cast<std::size_t>(i) < data.PileGrid.size(); ++i) {
    const auto& row = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    for (int k = 1; k <= p.PileRowsPerp && static_cast<std::size_t>(k) < row.size(); ++k) {
      const PileSoilGroup& soil = row[static_cast<std::size_t>(k)].soil;
      for (int n = 1; n <= std::min<int>(soil.SoilLayerCount, 20); ++n) {
        const auto z = static_cast<std::size_t>(n);
        // The layer is appended to the pile's place, giving "杭（…）の第 3 層の" for n = 3.
        const std::string place = PilePlace(i, k) + "第 " + std::to_string(n) + " 層の";
        v(fields::LayerTopElevation, soil.LayerTopElevation[z], place);
        v(fields::Cohesion, soil.Cohesion[z], place);
        v(fields::CohesionGradient, soil.CohesionGradient[z], place);
        v(fields::CohesionBaseElevation, soil.CohesionBaseElevation[z], place);
        v(fields::KhMethod, soil.KhMethod[z], place);
        v(fields::NValue, soil.NValue[z], place);
        v(fields::SubgradeReaction, soil.SubgradeReactionCoefficient[z], place);
        v(fields::DeformationModulus, soil.DeformationModulus[z], place);
      }
    }
  }
}

void VisitLoads(const InputData& data, Walk& v) {
  const ExternalLoadData& l = data.externalLoads;
  for (double q : l.CaseSurcharge) v(fields::CaseSurcharge, q);
  v(fields::BerthingForce, l.BerthingForce);
  v(fields::TractionForce, l.TractionForce);
  v(fields::WindLoad, l.WindLoad);
  // The unit weight of the water is read only for the uplift.
  const bool uplift = l.InfluenceUpliftConsidered != 0 ||
                      std::any_of(l.UpliftConsidered.begin(), l.UpliftConsidered.end(), [](double on) { return on != 0.0; });
  // One case with uplift switched on, or the influence flag, is enough to have the unit weight
  // visited. With all of them at 0 an out-of-range weight is passed over.
  if (uplift) v(fields::SeaWaterUnitWeight, l.SeaWaterUnitWeight);
  v(fields::WaveHeight, l.WaveHeight);
  v(fields::InfluenceSurchargeNormal, l.InfluenceSurcharge[0]);
  v(fields::InfluenceSurchargeSeismic, l.InfluenceSurcharge[1]);
  // Parallel comes first here, so SpanCount[0] must be the parallel count and directions[0] the
  // parallel text. The crane data of the same ExternalLoadData has perpendicular at index 0, so
  // the indexes are not interchangeable.
  const std::vector<double>* coefficients[] = {&l.CoefficientsPar, &l.CoefficientsPerp};
  const char* directions[] = {"法線平行方向のスパン ", "法線直角方向のスパン "};
  for (std::size_t d = 0; d < 2; ++d) {
    const std::vector<double>& k = *coefficients[d];
    // Spans count from 1: SpanCount 5 with a vector of size 4 visits spans 1 to 3.
    for (int span = 1; span <= l.SpanCount[d] && static_cast<std::size_t>(span) < k.size(); ++span)
      v(fields::UpliftCoefficient, k[static_cast<std::size_t>(span)], directions[d] + std::to_string(span) + " の");
  }
  for (int i = 1; i <= data.MovingLoadCount && static_cast<std::size_t>(i) < data.MovingLoads.size(); ++i) {
    const MovingLoad& m = data.MovingLoads[static_cast<std::size_t>(i)];
    const std::string vehicle = "移動荷重［" + m.Name + "］の";
    v(fields::RatedLoad, m.RatedLoad, vehicle);
    v(fields::VehicleWidth, m.TotalWidth, vehicle);
    v(fields::VehicleLength, m.TotalLength, vehicle);
    // Only the size of PatchLoad is tested, yet the same index reads the position and width
    // arrays, so those must be at least as long.
    for (int j = 1; j <= m.PatchCount && static_cast<std::size_t>(j) < m.PatchLoad.size(); ++j) {
      const auto z = static_cast<std::size_t>(j);
      const std::string patch = vehicle + "No." + std::to_string(j) + " の";
      v(fields::PatchPosition, m.PatchX[z], patch + "x方向の");
      v(fields::PatchPosition, m.PatchY[z], patch + "y方向の");
      v(fields::PatchWidth, m.PatchWidthX[z], patch + "x方向の");
      v(fields::PatchWidth, m.PatchWidthY[z], patch + "y方向の");
      v(fields::PatchLoad, m.PatchLoad[z], patch);
    }
  }
}

}  // namespace

// The Going tests only save walking groups whose values Walk would drop anyway. Moving a call
// changes which value is reported first.
void VisitEnteredValues(const InputData& data, const EnteredValueVisitor& visit) {
  Walk walk(visit);
  VisitConditions(data, walk);
  if (walk.Going()) VisitSuperstructure(data, walk);
  if (walk.Going()) VisitPiles(data, walk);
  if (walk.Going()) VisitLoads(data, walk);
}

// The parts join without separators, which is why a place ends in "の". If OutOfRangeText has no
// text for the value, the brackets stay empty.
std::string OutOfRangeMessage(const InputField& field, const std::string& place, double value) {
  // The value as it stands, then the range the field takes, in the words a
  // box refusing it says.
  return field.page + place + field.label + "が正しくありません（" + OutOfRangeText(field.range, value).value_or("") +
         "）：" + FieldRefusalText(field.range);
}

InputCheck CheckEnteredValueRanges(const InputData& data, UserInterface& ui) {
  InputCheck result = InputCheck::Passed;
  // Returning true moves on to the next value. Returning false after the message ends the walk, so
  // one call shows at most one message, and result stays Passed if no visited value is refused.
  VisitEnteredValues(data, [&](const InputField& field, double value, const std::string& place) {
    if (field.range.InRange(value)) return true;
    ui.ShowMessage(OutOfRangeMessage(field, place, value), kInputErrorTitle, MessageIcon::Critical);
    result = InputCheck::Failed;
    return false;
  });
  return result;
}

}  // namespace dravik::kelvane
