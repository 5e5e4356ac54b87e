// Piers as large as the input allows, for timing the whole calculation: the
// template's pier grown to many pile rows each way, every pile in 20 soil
// layers, 20 concentrated loads in every load case and up to 20 vehicles of
// every series with 12 contact patches and 20 points on each load line, all
// used on the slab and on the beams, the beams studied on influence lines.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::tools {

using namespace kelvane;

namespace {

constexpr int kMaxLayers = 20;
constexpr int kMaxLoadsPerCase = 20;
constexpr int kMaxPoints = 20;
constexpr int kMaxPatchesPerVehicle = 12;

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Pile rows `spacing` apart, the plan edges `edge` beyond the outer rows.
std::vector<double> Rows(int count, double spacing, double edge) {
  std::vector<double> rows{0.0};
  for (int i = 0; i < count; ++i) rows.push_back(Round3(edge + spacing * i));
  rows.push_back(Round3(rows.back() + edge));
  return rows;
}

// Sand and clay in turn from the sea bed at −10.0 m, 1.2 m a layer.
PileSoilGroup TwentyLayers() {
  PileSoilGroup s;
  s.SoilLayerCount = kMaxLayers;
  for (std::size_t i = 1; i <= kMaxLayers; ++i) {
    const double top = Round3(-10.0 - 1.2 * static_cast<double>(i - 1));
    s.LayerTopElevation[i] = top;
    if (i % 2 == 1) {
      s.KhMethod[i] = 2;  // Kh = 1500·N
      s.NValue[i] = 8.0 + static_cast<double>(i);
      s.SoilUnitWeight[i] = 10.0;
      s.InternalFrictionAngle[i] = 30.0;
      s.WallFrictionAngle[i] = 15.0;
    } else {
      s.Cohesion[i] = 30.0 + 2.0 * static_cast<double>(i);
      s.CohesionGradient[i] = 2.0;
      s.CohesionBaseElevation[i] = top;
      s.KhMethod[i] = 6;  // clay qu → N → Kh
      s.NValue[i] = 4.0;
      s.SoilUnitWeight[i] = 7.0;
    }
  }
  return s;
}

// 20 loads spread over `length` in case `c`; in the crane cases crane
// loads, at work in the ordinary situation and at rest under earthquake.
void TwentyLoads(InputData& in, LoadCase c, double length) {
  const bool crane = c == PerpCrane || c == PerpCraneSeismic || c == ParCrane || c == ParCraneSeismic;
  const bool operating = c == PerpCrane || c == ParCrane;
  ExternalLoadData& e = in.externalLoads;
  e.ConcentratedLoadCount[c] = kMaxLoadsPerCase;
  ConcentratedLoadSet& set = e.ConcentratedLoads[c];
  for (std::size_t n = 1; n <= kMaxLoadsPerCase; ++n) {
    set.X[n] = Round3(length * (static_cast<double>(n) - 0.5) / kMaxLoadsPerCase);
    set.V[n] = 40.0 + 5.0 * static_cast<double>(n % 7);
    set.H[n] = crane ? 0.1 * set.V[n] : 0.0;
    set.M[n] = 0.0;
    set.IsCrane[n] = crane ? 1 : 0;
    set.CraneOperating[n] = crane && operating ? 1 : 0;
  }
}

struct Shape {
  const char* name;
  double width;
  double length;
};

// Vehicle n (1..20): the series in turn, each a little different in size
// and load.
MovingLoad Vehicle(int n) {
  static const Shape shapes[] = {{"トラック", 2.5, 7.0},
                                 {"フォークリフト", 1.9, 3.8},
                                 {"トラッククレーン", 5.0, 8.0},
                                 {"ガントリークレーン", 7.0, 10.0}};
  const int series = (n - 1) % 4;
  const Shape& shape = shapes[series];
  const double grow = 0.25 * static_cast<double>((n - 1) / 4);
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = std::string(shape.name) + "　No." + std::to_string(n);
  m.Series = static_cast<std::int16_t>(series);
  m.TotalWidth = Round3(shape.width + grow);
  m.TotalLength = Round3(shape.length + 2.0 * grow);
  // 4 × 3 patches, evenly over the vehicle: x along the length from its
  // start, y across from its centre line (one column on it), x width along
  // the length, y width across.
  m.PatchCount = kMaxPatchesPerVehicle;
  double patchSum = 0.0;
  for (std::size_t i = 1; i <= kMaxPatchesPerVehicle; ++i) {
    const double column = static_cast<double>((i - 1) % 3);
    const double row = static_cast<double>((i - 1) / 3);
    m.PatchX[i] = Round3(m.TotalLength * (row + 0.5) / 4.0);
    m.PatchY[i] = Round3(m.TotalWidth * (column - 1.0) / 3.0);
    m.PatchWidthX[i] = 0.2;
    m.PatchWidthY[i] = 0.3;
    m.PatchLoad[i] = 20.0 + static_cast<double>(n) + 2.0 * static_cast<double>(i);
    patchSum += m.PatchLoad[i];
  }
  // Below the sum of the patch loads, as the check of trucks and forklifts
  // asks.
  m.RatedLoad = std::floor(0.4 * patchSum);
  // 20 points on each load line, from one end of the vehicle to the other.
  const double extent[] = {m.TotalWidth, m.TotalLength};
  for (std::size_t k = 0; k < 2; ++k) {
    LoadLine& line = m.Lines[k];
    line.Count = kMaxPoints;
    for (std::size_t j = 1; j <= kMaxPoints; ++j) {
      line.Position[j] = Round3(extent[k] * static_cast<double>(j - 1) / (kMaxPoints - 1));
      line.Load[j] = 10.0 + 5.0 * static_cast<double>((7 * j + static_cast<std::size_t>(n) + k) % 13);
    }
  }
  return m;
}

}  // namespace

InputData LargePier(int pileRows, int vehicles) {
  pileRows = std::clamp(pileRows, 1, kMaxPileRows);
  vehicles = std::clamp(vehicles, 1, kMaxVehicles);
  InputData in = NewFileTemplate();
  DesignConditions& d = in.conditions;
  d.JobTitle = "最大規模の桟橋　杭" + std::to_string(pileRows) + "×" + std::to_string(pileRows) + "列　車両" +
               std::to_string(vehicles) + "台";
  // The beams on influence lines: pattern 3 with settlement, the second
  // placement pattern.
  d.InfluenceLinePattern = 2;
  d.InfluenceSettlement = 1;
  d.MovingLoadPattern = 1;
  d.BeamForceMethod = 1;

  // The plan edges 1.5 m beyond the outer rows, or further where the rows
  // alone leave a deck narrower than a vehicle that stands on it (a single
  // row each way under a truck crane): the deck holds every truck, forklift
  // and truck crane of the pier along or across the face line.
  double widest = 0.0;
  for (int n = 1; n <= vehicles; ++n) {
    const MovingLoad m = Vehicle(n);
    if (m.Series != kGantryCraneSeries) widest = std::max(widest, m.TotalWidth);
  }
  const double rowsAlong = 6.0 * (pileRows - 1);
  const double rowsAcross = 7.0 * (pileRows - 1);
  const double edge = std::max(1.5, std::ceil((widest - std::max(rowsAlong, rowsAcross)) / 2.0 * 10.0) / 10.0);
  SetPileLayout(in, Rows(pileRows, 6.0, edge), Rows(pileRows, 7.0, edge));
  const PileSoilGroup soil = TwentyLayers();
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k) in.PileGrid[i].Piles[k].soil = soil;
  // The middle beam line of each direction is checked.
  in.pier.SelectedCheckPositionPar = static_cast<std::int16_t>((pileRows - 1) / 2);
  in.pier.SelectedCheckPositionPerp = static_cast<std::int16_t>((pileRows - 1) / 2);

  for (LoadCase c : {PerpOrdinary, PerpSeismic, PerpCrane, PerpCraneSeismic, PerpTraction, PerpBerthing})
    TwentyLoads(in, c, in.pier.PlanWidth);
  for (LoadCase c : {ParOrdinary, ParSeismic, ParCrane, ParCraneSeismic}) TwentyLoads(in, c, in.pier.PlanLength);

  in.MovingLoadCount = static_cast<std::int16_t>(vehicles);
  in.MovingLoads.assign(1, MovingLoad{});
  for (int n = 1; n <= vehicles; ++n) in.MovingLoads.push_back(Vehicle(n));
  Complete(in);
  return in;
}

InputData SmallPier(bool allowableStress) {
  InputData in = NewFileTemplate();
  DesignConditions& d = in.conditions;
  if (allowableStress) {
    d.LimitStateDesign = 0;
    d.RebarAllowable = 0.0;  // written as the default 176.0
  }
  d.JobTitle = "小さな桟橋　杭2×2列　車両1台";
  d.InfluenceLinePattern = 2;
  d.InfluenceSettlement = 1;
  d.MovingLoadPattern = 1;
  d.BeamForceMethod = 1;
  SetPileLayout(in, {0.0, 1.5, 7.5, 9.0}, {0.0, 1.5, 8.5, 10.0});
  Complete(in);
  return in;
}

}  // namespace dravik::tools
