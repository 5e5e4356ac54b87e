// The example projects: each starts from the new-project template and
// changes what it shows, so that together they cover what the template
// leaves out.

#include <cstddef>

#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::tools {

using namespace kelvane;

// The forklift of the two-vehicle example: 150 kN on four wheels, rated load
// 50 kN: the loaded front axle (2 × 60 kN) 0.9 m and the steering axle
// (2 × 15 kN) 2.8 m from its start, track 1.3 m; x along the length, y
// across from the centre line.
MovingLoad Forklift() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = "フォークリフト　５ｔ";
  m.Series = 1;
  m.RatedLoad = 50.0;
  m.TotalWidth = 1.9;
  m.TotalLength = 3.8;
  m.PatchCount = 4;
  const double x[] = {0.9, 0.9, 2.8, 2.8};
  const double y[] = {0.65, -0.65, 0.65, -0.65};
  const double load[] = {60.0, 60.0, 15.0, 15.0};
  for (std::size_t i = 1; i <= 4; ++i) {
    m.PatchX[i] = x[i - 1];
    m.PatchY[i] = y[i - 1];
    m.PatchWidthX[i] = 0.2;
    m.PatchWidthY[i] = 0.25;
    m.PatchLoad[i] = load[i - 1];
  }
  // From one edge: the wheel tracks at 0.95 ∓ 0.65 m, then the axles.
  m.Lines[0].Count = 2;
  m.Lines[0].Position = {0.0, 0.3, 1.6};
  m.Lines[0].Load = {0.0, 75.0, 75.0};
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {0.0, 0.9, 2.8};
  m.Lines[1].Load = {0.0, 120.0, 30.0};
  return m;
}

// A gantry crane of 7.0 m gauge with its legs 10.0 m apart along the rails
// (4 wheels of 350 kN, each 0.3 × 0.3 m): the outline is the rectangle that
// holds the wheels, x along the rails (0 .. 10.3), y across from the centre
// line between them (±3.65).
MovingLoad GantryCrane() {
  MovingLoad m;
  m.BeamUse = 1;
  m.SlabUse = 1;
  m.ListSelected = {1, 1};
  m.Name = "ガントリークレーン";
  m.Series = kGantryCraneSeries;
  m.RatedLoad = 300.0;
  m.TotalWidth = 7.3;
  m.TotalLength = 10.3;
  m.PatchCount = 4;
  const double x[] = {0.15, 0.15, 10.15, 10.15};
  const double y[] = {3.5, -3.5, 3.5, -3.5};
  for (std::size_t i = 1; i <= 4; ++i) {
    m.PatchX[i] = x[i - 1];
    m.PatchY[i] = y[i - 1];
    m.PatchWidthX[i] = 0.3;
    m.PatchWidthY[i] = 0.3;
    m.PatchLoad[i] = 350.0;
  }
  // From one edge: the two rails across the width, the two legs along it.
  m.Lines[0].Count = 2;
  m.Lines[0].Position = {0.0, 0.15, 7.15};
  m.Lines[0].Load = {0.0, 700.0, 700.0};
  m.Lines[1].Count = 2;
  m.Lines[1].Position = {0.0, 0.15, 10.15};
  m.Lines[1].Load = {0.0, 700.0, 700.0};
  return m;
}

namespace {

PileHeadForceRecord Forces(double moment, double shear, bool allSituations) {
  PileHeadForceRecord r;
  const double factor[] = {1.0, 1.6, 1.3, 1.4};
  for (std::size_t s = 0; s < (allSituations ? 4u : 2u); ++s) {
    r.Moment[s] = {moment * factor[s], -moment * factor[s]};
    r.Shear[s] = {shear * factor[s], -shear * factor[s]};
  }
  return r;
}

// Allowable-stress design of the beams parallel to the face line: 4 pile
// rows along the face line, 3 across; pile-head forces entered for the beam
// line checked.
ProjectFile AllowableStressParallel() {
  InputData in = NewFileTemplate();
  DesignConditions& d = in.conditions;
  d.JobTitle = "例題１　許容応力度法・法線平行方向の梁";
  d.LimitStateDesign = 0;
  d.CheckDirection = 1;
  d.SituationChecked = {1, 1, 1, 1, 0, 0};
  d.RebarAllowable = 0.0;  // written as the default 176.0
  in.LoadDirectionFlag = -1;
  SetPileLayout(in, {0.0, 2.0, 9.0, 16.0, 23.0, 25.0}, {0.0, 1.5, 7.5, 13.5, 15.0});
  in.pier.SelectedCheckPositionPar = 1;
  in.pier.SelectedCheckPositionPerp = 0;
  in.PileGrid[2].Piles[0].PileCount = 2;
  in.PileGrid[3].Piles[0].PileCount = 2;
  // The crane beams along the face line: 12 bars above, 8 + 4 below.
  for (BeamSpec& b : in.superstructure.Beams) b.BarsPerLayer = {{{12, 0, 0}, {8, 4, 0}}};

  Complete(in);

  PileHeadForceLine& line = in.pileHeadForces.PileHeadForcesPar[1];
  for (std::size_t j = 1; j < line.Sections[0].size(); ++j) line.Sections[0][j] = Forces(120.0, 45.0, false);
  for (std::size_t j = 1; j < line.Sections[1].size(); ++j) line.Sections[1][j] = Forces(60.0, 20.0, false);
  return {"allowable_stress_parallel.qdm", in};
}

// Limit-state design perpendicular to the face line on 3 × 3 piles whose
// sea-side row is raked at 10 degrees, with a gantry crane.
ProjectFile InclinedPilesCrane() {
  InputData in = NewFileTemplate();
  in.conditions.JobTitle = "例題２　斜杭とクレーン荷重";
  in.conditions.HasInclinedPiles = 1;
  in.conditions.CraneInfluenceOption = 1;
  SetPileLayout(in, {0.0, 1.5, 7.5, 13.5, 15.0}, {0.0, 1.5, 8.5, 15.5, 17.0});
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i) in.PileGrid[i].Piles[1].dimensions.InclinationAngle = 10.0;
  in.pileOptions.InclinationDirection = 0;
  in.pier.SelectedCheckPositionPerp = 1;
  // The beams under the crane rails are deeper: 1.5 m below the 0.50 m slab
  // (top +4.5 m, underside still +2.5 m), D19 stirrups at the supports.
  in.pier.TopElevation = 4.5;
  SuperstructureData& s = in.superstructure;
  s.DimB.fill(1.5);
  s.DimH.fill(1.5);
  s.DimE = 1.5;
  s.DimK = 1.5;
  for (std::size_t k : {1u, 3u}) s.ShearBars[k] = {5, 150.0, 90.0, 2};
  // Two layers of bars on both sides, as crane beams carry them: the
  // centroid of two equal layers stacked one bar apart lies half a bar
  // inside the outer one, 70 + 19.1 + 25.4 + 25.4 ≈ 150 mm over D19
  // stirrups and bars up to D51.
  for (BeamSpec& b : s.Beams) {
    b.LayerCount = {2, 2};
    b.BarsPerLayer = {{{8, 8, 0}, {8, 8, 0}}};
    b.VerticalCover = {150.0, 150.0};
  }

  in.MovingLoadCount = 2;
  in.MovingLoads.push_back(GantryCrane());
  Complete(in);

  PileHeadForceLine& line = in.pileHeadForces.PileHeadForcesPerp[1];
  for (std::size_t j = 1; j < line.Sections[0].size(); ++j) line.Sections[0][j] = Forces(250.0, 90.0, true);
  for (std::size_t j = 1; j < line.Sections[1].size(); ++j) line.Sections[1][j] = Forces(100.0, 35.0, true);
  return {"inclined_piles_crane.qdm", in};
}


// Two vehicles on the influence lines: pattern 3 with settlement (each
// vehicle in both orientations, as in the template), uplift 4·γw·H with
// coefficients per span, and a wind combination added by hand. It keeps the
// template's 0.50 m slab: at 0.40 m no arrangement of the interior panel
// within the range of the bending capacity formula keeps the crack width at
// its supports under the forklift. The forklift's wheels also shear that
// panel at its supports beyond 70 % of what f'ck 24 concrete carries
// (Vd/Vcd 0.72 and 0.78 with the most steel the range allows), and the slab
// has no shear reinforcement: the deck is of f'ck 30 concrete (Ec 28 kN/mm²),
// whose larger fvcd and balanced steel ratio let the bars keep Vd ≦ 0.7 Vcd.
ProjectFile TwoVehiclesInfluence() {
  InputData in = NewFileTemplate();
  DesignConditions& d = in.conditions;
  d.JobTitle = "例題３　２車種の移動荷重と影響線";
  d.ConcreteStrength = 30.0;
  d.ConcreteModulus = 28.0;
  d.InfluenceLinePattern = 2;
  d.InfluenceSettlement = 1;
  d.BeamForceMethod = 1;
  ExternalLoadData& e = in.externalLoads;
  e.InfluenceUpliftFormula = 1;
  e.InfluenceUpliftPressure = 40.0;  // 4·γw·H
  e.InfluenceUpliftCoefficientsSet = 1;
  e.CoefficientsPerp = {0.0, 0.5, 1.0, 0.5};
  e.CoefficientsPar = {0.0, 0.5, 1.0, 1.0, 0.5};
  in.MovingLoadCount = 2;
  in.MovingLoads.push_back(Forklift());
  Complete(in);
  in.loadCombinations.BeamCombinationsPerp[2].Ultimate[0][BeamWind] = 1;
  return {"two_vehicles_influence.qdm", in};
}

}  // namespace

std::vector<ProjectFile> ExampleProjects() {
  return {AllowableStressParallel(), InclinedPilesCrane(), TwoVehiclesInfluence()};
}

}  // namespace dravik::tools
