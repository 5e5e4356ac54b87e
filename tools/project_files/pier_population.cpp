// A population of piers of every kind the input takes, each made from its
// number alone, for trying the whole chain and the report on many piers at
// once: one to twenty pile rows each way at varied spacings, short and long
// cantilevers, piles raked across or along the face line, layered soil of
// sand and clay, slab stirrups, both design methods and both directions of
// study, the beams on influence lines or not, concentrated and crane loads,
// and one to four vehicles of
// the four series (trucks, forklifts, truck cranes, gantry cranes, the
// widest of them spanning beyond the deck on its rails).
//
// Every pier is one an engineer could enter: its values lie within the
// ranges of their fields and fit one another (the deck holds every vehicle
// that stands on it, the piles reach into the ground).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::tools {

using namespace kelvane;

namespace {

// The three decimals the project file keeps of a length or a load.
double ThreeDecimals(double v) { return std::round(v * 1000.0) / 1000.0; }

// The same numbers for a pier's number on every platform and library (the
// standard distributions are not), from SplitMix64. The number is mixed
// before it starts the sequence: the sequences of neighbouring numbers would
// otherwise be one another's, a step apart.
class PierDice {
 public:
  explicit PierDice(int number) : state_(Mix(static_cast<std::uint64_t>(number))) {}
  std::uint64_t Next() { return Mix(state_ += kStep); }
  // low..high, both included.
  int Whole(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
  // low..high in steps of `step`.
  double Step(double low, double high, double step) {
    return ThreeDecimals(low + step * Whole(0, static_cast<int>(std::lround((high - low) / step))));
  }
  // True once in `n`.
  bool OneIn(int n) { return Whole(1, n) == 1; }

 private:
  static constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15ull;
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// A truck crane of 25 t on four outriggers 6.0 m apart along it and 4.5 m
// across (its outline 7.0 × 5.0 m), 220 kN under each float of 0.5 × 0.5 m:
// x along the length from its start, y across from its centre line.
MovingLoad TruckCrane() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = "トラッククレーン　２５ｔ";
  m.Series = 2;
  m.RatedLoad = 250.0;
  m.TotalWidth = 5.0;
  m.TotalLength = 7.0;
  m.PatchCount = 4;
  const double x[] = {0.5, 0.5, 6.5, 6.5};
  const double y[] = {2.25, -2.25, 2.25, -2.25};
  for (std::size_t i = 1; i <= 4; ++i) {
    m.PatchX[i] = x[i - 1];
    m.PatchY[i] = y[i - 1];
    m.PatchWidthX[i] = 0.5;
    m.PatchWidthY[i] = 0.5;
    m.PatchLoad[i] = 220.0;
  }
  // From one edge: the outriggers of each side, then of each end.
  m.Lines[0].Count = 2;
  m.Lines[0].Position = {0.0, 0.25, 4.75};
  m.Lines[0].Load = {0.0, 440.0, 440.0};
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {0.0, 0.5, 6.5};
  m.Lines[1].Load = {0.0, 440.0, 440.0};
  return m;
}

// A quay gantry crane on rails 20.4 m apart, its legs 15.0 m apart along
// them (4 wheel groups of 450 kN, each 0.6 × 0.3 m): 21.0 m wide, wider
// than most pier blocks, whose other rail stands on the next block or on
// land.
MovingLoad QuayCrane() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = "ガントリークレーン（岸壁）";
  m.Series = kGantryCraneSeries;
  m.RatedLoad = 400.0;
  m.TotalWidth = 21.0;
  m.TotalLength = 15.6;
  m.PatchCount = 4;
  const double x[] = {0.3, 0.3, 15.3, 15.3};
  const double y[] = {10.2, -10.2, 10.2, -10.2};
  for (std::size_t i = 1; i <= 4; ++i) {
    m.PatchX[i] = x[i - 1];
    m.PatchY[i] = y[i - 1];
    m.PatchWidthX[i] = 0.6;
    m.PatchWidthY[i] = 0.3;
    m.PatchLoad[i] = 450.0;
  }
  m.Lines[0].Count = 2;
  m.Lines[0].Position = {0.0, 0.3, 20.7};
  m.Lines[0].Load = {0.0, 900.0, 900.0};
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {0.0, 0.3, 15.3};
  m.Lines[1].Load = {0.0, 900.0, 900.0};
  return m;
}

// Every wheel and axle of `m` times `factor` (the rated load too, so that a
// truck's stays below its wheels); the name says the vehicle's number.
MovingLoad Scaled(MovingLoad m, double factor, int number) {
  m.RatedLoad = ThreeDecimals(m.RatedLoad * factor);
  for (std::size_t j = 1; j <= static_cast<std::size_t>(m.PatchCount); ++j)
    m.PatchLoad[j] = ThreeDecimals(m.PatchLoad[j] * factor);
  for (LoadLine& line : m.Lines)
    for (std::size_t j = 1; j <= static_cast<std::size_t>(line.Count); ++j)
      line.Load[j] = ThreeDecimals(line.Load[j] * factor);
  m.Name += "　No." + std::to_string(number);
  return m;
}

MovingLoad AnyVehicle(PierDice& dice, int number) {
  const double factor = dice.Step(0.6, 1.2, 0.1);
  switch (dice.Whole(0, 4)) {
    case 0: return Scaled(Truck(), factor, number);
    case 1: return Scaled(Forklift(), factor, number);
    case 2: return Scaled(TruckCrane(), factor, number);
    case 3: {
      MovingLoad m = Scaled(GantryCrane(), factor, number);
      m.Condition = static_cast<std::int16_t>(dice.Whole(0, 1));
      return m;
    }
    default: {
      MovingLoad m = Scaled(QuayCrane(), factor, number);
      m.Condition = static_cast<std::int16_t>(dice.Whole(0, 1));
      return m;
    }
  }
}

// `count` pile rows: the first `edge` in from the plan edge, then spans of
// `spacing` each varied by up to a metre, the plan edge `edge` beyond the
// last.
std::vector<double> RowPositions(PierDice& dice, int count, double spacing, double edge) {
  std::vector<double> rows{0.0, edge};
  for (int r = 1; r < count; ++r) rows.push_back(ThreeDecimals(rows.back() + spacing + dice.Step(-1.0, 1.0, 0.5)));
  rows.push_back(ThreeDecimals(rows.back() + edge));
  return rows;
}

// Sand and clay in turn (either first) from the sea bed down, 2 to 8 m a
// layer; the last runs on below the pile tips. The sand's Kh by any of the
// five ways the soil page offers (`method` draws them).
PileSoilGroup Layers(PierDice& dice, PierDice& method, double seaBed) {
  PileSoilGroup s;
  const int layers = dice.Whole(1, 6);
  const bool sandFirst = dice.Whole(0, 1) == 0;
  s.SoilLayerCount = static_cast<std::int16_t>(layers);
  double top = seaBed;
  for (int n = 1; n <= layers; ++n) {
    const auto z = static_cast<std::size_t>(n);
    s.LayerTopElevation[z] = ThreeDecimals(top);
    if ((n % 2 == 1) == sandFirst) {
      s.NValue[z] = dice.Whole(5, 40);
      // 1 Kh entered, 2 Kh = 1500·N, 3 and 4 from N by the charts, 5 from E0.
      s.KhMethod[z] = static_cast<std::int16_t>(method.OneIn(2) ? 2 : method.Whole(1, 5));
      if (s.KhMethod[z] == 1) s.SubgradeReactionCoefficient[z] = 1500.0 * s.NValue[z];
      if (s.KhMethod[z] == 5) s.DeformationModulus[z] = 2800.0 * s.NValue[z];
      s.SoilUnitWeight[z] = 10.0;
      s.InternalFrictionAngle[z] = dice.Whole(28, 38);
      s.WallFrictionAngle[z] = 15.0;
    } else {
      s.Cohesion[z] = dice.Step(20.0, 80.0, 5.0);
      s.CohesionGradient[z] = dice.Step(0.0, 3.0, 0.5);
      s.CohesionBaseElevation[z] = ThreeDecimals(top);
      s.KhMethod[z] = 6;  // clay qu → N → Kh
      s.NValue[z] = dice.Whole(2, 8);
      s.SoilUnitWeight[z] = 7.0;
    }
    top -= dice.Step(2.0, 8.0, 0.5);
  }
  return s;
}

// 1 to 5 loads on the beam line of case `c`, spread over `length`; in the
// crane cases crane loads, at work in the ordinary situation and at rest
// under earthquake.
void SomeLoads(PierDice& dice, InputData& in, LoadCase c, double length) {
  const bool crane = c == PerpCrane || c == PerpCraneSeismic || c == ParCrane || c == ParCraneSeismic;
  const bool operating = c == PerpCrane || c == ParCrane;
  ExternalLoadData& e = in.externalLoads;
  const int count = dice.Whole(1, 5);
  e.ConcentratedLoadCount[c] = static_cast<std::int16_t>(count);
  ConcentratedLoadSet& set = e.ConcentratedLoads[c];
  for (std::size_t n = 1; n <= static_cast<std::size_t>(count); ++n) {
    set.X[n] = ThreeDecimals(length * (static_cast<double>(n) - 0.5) / count);
    set.V[n] = dice.Step(20.0, 200.0, 10.0);
    set.H[n] = crane ? ThreeDecimals(0.1 * set.V[n]) : 0.0;
    set.IsCrane[n] = crane ? 1 : 0;
    set.CraneOperating[n] = crane && operating ? 1 : 0;
  }
}

}  // namespace

InputData PopulationPier(int index) {
  PierDice dice(index);
  // What was added to the population later is drawn apart, so that the
  // piers keep the rest of what they were.
  PierDice later(-index);
  InputData in = NewFileTemplate();
  DesignConditions& d = in.conditions;

  // Rows each way: mostly a few, one pier in eight up to the most the input
  // takes.
  auto rowCount = [&dice]() { return dice.OneIn(8) ? dice.Whole(7, kMaxPileRows) : dice.Whole(1, 6); };
  const int rowsAlong = rowCount();
  const int rowsAcross = rowCount();
  const bool longCantilevers = dice.OneIn(5);
  const double edge = longCantilevers ? dice.Step(2.5, 4.5, 0.5) : dice.Step(1.0, 2.0, 0.5);
  const double spacingAlong = dice.Step(5.0, 7.0, 0.5);
  const double spacingAcross = dice.Step(5.0, 7.5, 0.5);

  // One to four vehicles of any series.
  const int vehicles = dice.Whole(1, 4);
  in.MovingLoadCount = static_cast<std::int16_t>(vehicles);
  in.MovingLoads.assign(1, MovingLoad{});
  for (int n = 1; n <= vehicles; ++n) in.MovingLoads.push_back(AnyVehicle(dice, n));
  // The deck holds every vehicle that stands on it, turned along or across
  // the face line: a short pier's edges stand further out.
  double widest = 0.0;
  for (int n = 1; n <= vehicles; ++n) {
    const MovingLoad& m = in.MovingLoads[static_cast<std::size_t>(n)];
    if (m.Series != kGantryCraneSeries) widest = std::max(widest, m.TotalWidth);
  }
  std::vector<double> along = RowPositions(dice, rowsAlong, spacingAlong, edge);
  std::vector<double> across = RowPositions(dice, rowsAcross, spacingAcross, edge);
  const double shortfall = widest - std::max(along.back(), across.back());
  if (shortfall > 0.0) {
    const double more = std::ceil(shortfall / 2.0 * 10.0) / 10.0;
    for (std::size_t r = 1; r < along.size(); ++r) along[r] = ThreeDecimals(along[r] + more);
    along.back() = ThreeDecimals(along.back() + more);
  }
  SetPileLayout(in, along, across);

  // Sea bed, piles long enough to stand 12 to 25 m in the ground, soil.
  const double seaBed = -dice.Step(6.0, 14.0, 1.0);
  in.pier.DesignDepthFront = seaBed;
  in.pier.DesignDepthBack = seaBed;
  const PileSoilGroup soil = Layers(dice, later, seaBed);
  const double pileLength = ThreeDecimals(in.pier.BottomElevation - seaBed + dice.Step(12.0, 25.0, 1.0));
  const bool raked = dice.OneIn(4);
  if (raked) {
    d.HasInclinedPiles = 1;
    in.pileOptions.InclinationDirection = static_cast<std::int16_t>(dice.Whole(0, 1));
  }
  const int angles[] = {-20, -15, -10, -5, 0, 0, 0, 0, 5, 10, 15, 20};
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k) {
      PileRecord& pile = in.PileGrid[i].Piles[k];
      pile.soil = soil;
      pile.dimensions.PileLength = pileLength;
      if (raked) pile.dimensions.InclinationAngle = angles[dice.Whole(0, 11)];
    }

  // Design method, direction of study and the beam line studied.
  d.LimitStateDesign = static_cast<std::int16_t>(dice.Whole(0, 1));
  if (d.LimitStateDesign == 0) {
    d.SituationChecked = {1, 1, 1, 1, 0, 0};
    d.RebarAllowable = 0.0;  // written as the default 176.0
  }
  d.CheckDirection = static_cast<std::int16_t>(dice.Whole(0, 1));
  in.LoadDirectionFlag = static_cast<std::int16_t>(d.CheckDirection == 0 ? 0 : -1);
  in.pier.SelectedCheckPositionPar = static_cast<std::int16_t>(dice.Whole(0, rowsAcross - 1));
  in.pier.SelectedCheckPositionPerp = static_cast<std::int16_t>(dice.Whole(0, rowsAlong - 1));
  if (dice.Whole(0, 1) == 1) {
    d.InfluenceLinePattern = 2;
    d.InfluenceSettlement = static_cast<std::int16_t>(dice.Whole(0, 1));
    d.BeamForceMethod = 1;
  }
  if (dice.Whole(0, 1) == 1) {
    d.ConcreteStrength = 30.0;
    d.ConcreteModulus = 28.0;
  }

  // Slab stirrups in one pier of three.
  SuperstructureData& s = in.superstructure;
  if (dice.OneIn(3)) {
    const std::int16_t sizes[] = {2, 3, 4};  // D10, D13, D16
    s.ShearBars[0] = {sizes[dice.Whole(0, 2)], dice.Step(100.0, 250.0, 50.0), 90.0, 1};
  }

  // Concentrated loads, crane loads among them, in one pier of three.
  if (later.OneIn(3)) {
    for (LoadCase c : {PerpOrdinary, PerpSeismic, PerpCrane, PerpCraneSeismic})
      if (later.OneIn(2)) SomeLoads(later, in, c, in.pier.PlanWidth);
    for (LoadCase c : {ParOrdinary, ParSeismic, ParCrane, ParCraneSeismic})
      if (later.OneIn(2)) SomeLoads(later, in, c, in.pier.PlanLength);
  }

  d.JobTitle = "生成桟橋 No." + std::to_string(index) + "　杭" + std::to_string(rowsAlong) + "×" +
               std::to_string(rowsAcross) + "列　車両" + std::to_string(vehicles) + "台";
  Complete(in);
  return in;
}

}  // namespace dravik::tools
