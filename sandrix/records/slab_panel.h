#pragma once
// One deck slab panel: a bay of the pile grid (or an overhang) with its
// spans, the load items acting on it, their bending moments and shear forces
// in both span directions, the load combinations and their envelopes.
//
// Naming shared by the slab steps: direction i = 0 is that of the bars
// parallel to the face line (span SpanX), i = 1 the perpendicular bars
// (SpanY); side s = 0 the upper face (tension under hogging), s = 1 the lower
// face (sagging); part j = 0 the support section, j = 1 the span section;
// check cell n = s + 2j + 4i, position m = j + 2i.
//
// Load items k: 0 permanent (slab and pavement), 1 surcharge, 2 vehicle
// distributed (each vehicle spread into a uniform load), 3 uplift (acting
// upwards, so negative), 4 vehicle concentrated (the governing wheel group).
// Moments are kN·m per metre, positive sagging (lower face in tension) and
// negative hogging; shears kN per metre; loads per area kN/m².

#include <array>
#include <vector>

namespace dravik::sandrix {

class CSlabPanel {
 public:
  // Geometry, from the pile grid.
  double SpanX = 0.0;      // m, between two neighbouring rows of PositionsPar
  double SpanY = 0.0;      // m, between two neighbouring rows of PositionsPerp
  double SpanRatio = 0.0;  // SpanX / SpanY
  double Thickness = 0.0;  // m, RC slab without the pavement
  // Depth through which a wheel load spreads (half the slab and the
  // pavement), m; on a cantilever the spread length of its governing vehicle.
  double SpreadDepth = 0.0;
  double CantileverSpreadLength = 0.0;
  // Poisson's ratio of the wheel-load series; always 0.
  double PoissonRatio = 0.0;

  // Uniform-load coefficients from the tables: [0] first support, [1] span,
  // [2] second support (moment = coefficient · w · L² with L the shorter
  // span; shear = coefficient · w · L).
  std::array<double, 3> MomentCoefX{};
  std::array<double, 3> MomentCoefY{};
  double ShearCoefX = 0.0;
  double ShearCoefY = 0.0;

  // Forces per load item k. DesignMoment [k][0] the governing support moment
  // (the larger of the two supports), [k][1] the span moment; Moment [k][c]
  // first support, span, second support.
  std::array<std::array<double, 2>, 5> DesignMomentX{};
  std::array<std::array<double, 2>, 5> DesignMomentY{};
  std::array<std::array<double, 3>, 5> MomentX{};
  std::array<std::array<double, 3>, 5> MomentY{};
  std::array<double, 5> ShearX{};
  std::array<double, 5> ShearY{};
  // Intensities of the uniform load items 0..3, kN/m² (uplift negative).
  std::array<double, 4> LoadIntensity{};

  // The governing wheel group (load item 4): total load P (kN) and its spread
  // rectangle u × v (m).
  double WheelGroupLoad = 0.0;
  double WheelGroupWidthX = 0.0;
  double WheelGroupWidthY = 0.0;

  // One entry per vehicle with SlabUse set, in the order of Vehicles: load
  // placed across the panel (kN), its equivalent uniform load (kN/m²), its
  // total width (m), series and rated load, from the uniform-load step and
  // from the wheel-group step.
  std::vector<double> VehicleLoadSums;
  std::vector<double> VehicleUniformLoads;
  std::vector<double> VehicleWidths;
  std::vector<int> VehicleSeries;
  std::vector<int> WheelVehicleSeries;
  std::vector<double> VehicleRatedLoads;
  std::vector<double> WheelVehicleRatedLoads;
  // The governing vehicle of load item 2 and of load item 4: its position in
  // the lists above (0 when there is none), series and rated load.
  int GovUniformSeries = 0;
  int GovWheelSeries = 0;
  int GovUniformIndex = 0;
  int GovWheelIndex = 0;
  double GovUniformRatedLoad = 0.0;
  double GovWheelRatedLoad = 0.0;

  // Per patch group g (0 patches at y ≥ 0, 1 at y < 0, 2 all) one entry per
  // slab vehicle: the wheel group chosen (spread widths m, load kN) and, on a
  // cantilever, its width of spread across the cantilever (m).
  std::array<std::vector<double>, 3> GroupWidthX;
  std::array<std::vector<double>, 3> GroupWidthY;
  std::array<std::vector<double>, 3> GroupLoad;
  std::array<std::vector<double>, 3> GroupSpreadWidth;
  // Per list 2g + o (o = 0 the group as placed, 1 turned by a right angle)
  // one entry per slab vehicle: moments and shears of the wheel group.
  std::array<std::vector<double>, 6> SeriesMomentX;
  std::array<std::vector<double>, 6> SeriesMomentY;
  std::array<std::vector<double>, 6> SeriesShearX;
  std::array<std::vector<double>, 6> SeriesShearY;

  // 0 interior, 1 edge panel, 2 corner panel of the third division pattern;
  // selects the moment-coefficient family and the shear-coefficient group.
  int FreeEdges = 0;
  // 1 for a corner panel with two fixed and two free edges, designed as a
  // cantilever.
  int IsCantilever = 0;
  // Bar pitch, mm: [part][side][direction].
  std::array<std::array<std::array<double, 2>, 2>, 2> BarPitch{};

  // Load combinations. Ultimate limit state, per combination c = 0..3: the
  // governing factored moments [c][j] and shears, and the factors of the
  // governing variant (flag × load factor) in four groups of five, in the
  // combination-slot order permanent, surcharge, vehicle distributed, vehicle
  // concentrated, uplift: group 0 support moment, 1 shear, 2 span moment,
  // group 3 unused.
  std::array<std::array<double, 2>, 4> UltimateMomentX{};
  std::array<std::array<double, 2>, 4> UltimateMomentY{};
  std::array<double, 4> UltimateShearX{};
  std::array<double, 4> UltimateShearY{};
  std::array<std::array<double, 20>, 4> UltimateFactorsX{};
  std::array<std::array<double, 20>, 4> UltimateFactorsY{};
  // Ultimate envelopes: the design moment of check cell n, the design shear
  // [i][0 most negative, 1 largest positive].
  std::array<double, 8> DesignMoment{};
  std::array<std::array<double, 2>, 2> DesignShear{};

  // Serviceability, per combination c = 0..2, with the factors of the four
  // loads permanent, surcharge, vehicle distributed, vehicle concentrated;
  // envelopes [i][j] and [i].
  std::array<std::array<double, 2>, 3> ServiceMomentX{};
  std::array<std::array<double, 2>, 3> ServiceMomentY{};
  std::array<double, 3> ServiceShearX{};
  std::array<double, 3> ServiceShearY{};
  std::array<std::array<double, 4>, 3> ServiceFactors{};
  std::array<std::array<double, 2>, 2> ServiceMoment{};
  std::array<double, 2> ServiceShear{};

  // Fatigue, per combination f (0 with the vehicle distributed load, 1 with
  // the vehicle concentrated load): moments [f][j], shears, the factors of
  // the permanent load and of the vehicle; the envelope [i][j] with the
  // vehicle and the combination that last set one of its values.
  std::array<std::array<double, 2>, 2> FatigueMomentX{};
  std::array<std::array<double, 2>, 2> FatigueMomentY{};
  std::array<double, 2> FatigueShearX{};
  std::array<double, 2> FatigueShearY{};
  std::array<std::array<double, 2>, 2> FatigueFactors{};
  std::array<std::array<double, 2>, 2> FatigueMoment{};
  int FatigueVehicleSeries = 0;
  int FatigueVehicleIndex = 0;
  double FatigueVehicleRatedLoad = 0.0;
  int FatigueCombination = 0;
};

// Bars per metre of slab width at a pitch (mm): 1000 / pitch cut toward
// zero. A pitch that is not positive lays no bar (0), so such a cell offers
// no steel rather than an unbounded count.
int BarsPerMetre(double pitch);

}  // namespace dravik::sandrix
