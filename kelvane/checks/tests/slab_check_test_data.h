#pragma once
// Design values and slab panels for the slab check tests: a concrete of
// f'cd 24 N/mm², bars of fyd 345 N/mm², n = 15, and a 200 mm effective depth
// with D16 at 125 mm everywhere unless a test says otherwise. The hand
// computations in the tests start from these values.

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane::slab_test {

inline const BarTable& Bars() {
  static const BarTable table = [] {
    BarTable t;
    InitBarTable(t);
    return t;
  }();
  return table;
}

inline SectionCheckRules Rules(bool roundHalfUp = true) { return SectionCheckRules{Bars(), roundHalfUp}; }

template <class Cells>
void FillCells(Cells& cells, double value) {
  for (auto& byPart : cells)
    for (auto& bySide : byPart)
      for (auto& cell : bySide) cell = value;
}

template <class Quad>
void FillQuad(Quad& quad, double value) {
  for (auto& byPart : quad)
    for (auto& cell : byPart) cell = value;
}

// Allowable-stress design: n = 15, σsa = 180 N/mm².
inline SlabCheckHeader AllowableHeader() {
  SlabCheckHeader h;
  h.DesignMethod = 0;
  h.ModularRatio = 15.0;
  h.AllowableConcreteStress = 8.0;
  h.AllowableSteelStress = 180.0;
  h.AllowableShearStress = 0.39;
  h.SlabCheckPointCount = 1;
  return h;
}

// d 200 mm, M 30 kN·m, D16 at 125 mm in every cell, S 60 kN.
inline SlabCheckPointAllowable AllowablePoint() {
  SlabCheckPointAllowable p;
  FillCells(p.BarSize1, 16.0);
  FillCells(p.EffectiveDepth, 200.0);
  FillCells(p.DesignMoment, 30.0);
  FillCells(p.BarSpacing, 125.0);
  for (auto& bySide : p.ShearForce)
    for (auto& s : bySide) s = 60.0;
  return p;
}

// Limit-state design. Strengths by limit state (ultimate, serviceability,
// fatigue): f'cd 24, fyd 345, fud 450, f'pcd 1.2, fvcd 0.4 N/mm².
// γc 1.3 / 1.0 / 1.3, γs 1.0 / 1.0 / 1.05; γb bending 1.1 (ultimate),
// 1.0 (serviceability, fatigue); γb shear 1.3 (ultimate), 1.0
// (serviceability), 1.3 (punching fatigue); γi 1.0, fatigue 1.1.
// Es 200 kN/mm², ε'csd 150·10⁻⁶, crack width 0.005·c. Chloride: γcl 1.3,
// C0 4.5, Clim 1.2 kg/m³, Dk 0.5, D0 200 cm²/year, 50 years.
inline SlabCheckHeader LimitHeader() {
  SlabCheckHeader h;
  h.DesignMethod = 1;
  h.ModularRatio = 15.0;
  h.ConcreteDesignStrength = {24.0, 24.0, 24.0};
  h.SteelDesignYieldStrength = {345.0, 345.0, 345.0};
  h.SteelDesignTensileStrength = {450.0, 450.0, 450.0};
  h.PunchingShearDesignStrength = {1.2, 1.2, 1.2};
  h.ShearDesignStrength = {0.4, 0.4, 0.4};
  h.MaterialFactor[0] = {1.3, 1.0, 1.3};
  h.MaterialFactor[1] = {1.0, 1.0, 1.05};
  h.MemberFactor[0] = {1.1, 1.1, 1.0, 1.0};
  h.MemberFactor[1] = {1.3, 1.3, 1.0, 1.3};
  h.StructureFactor = {1.0, 1.0, 1.0, 1.0, 1.0, 1.1};
  for (auto& row : h.LoadFactor) row = {1.0, 1.0, 1.0, 1.0};
  h.SteelYoungModulus = 200.0;
  h.SlabShrinkageStrain = 150e-6;
  h.CrackWidthCoefficient = {0.005, 0.005};
  h.ChlorideCheckOn = 1;
  h.ChlorideSafetyFactor = 1.3;
  h.SurfaceChloride = 4.5;
  h.ChlorideLimit = 1.2;
  h.DiffusionCoefficientDk = 0.5;
  h.DiffusionCoefficientD0 = 200.0;
  h.DesignServiceLife = 50.0;
  h.EffectiveCover = {{{80.0, 80.0}, {80.0, 80.0}}};
  h.SlabCheckPointCount = 1;
  return h;
}

// A panel with D16 at 125 mm on both faces of every cell, d = 200 mm for
// bending, crack width and fatigue (d' = 50 mm), Md 50 kN·m, crack-width
// moment +20 kN·m (tension at the lower face), fatigue moments +10
// (permanent) and +30 kN·m (variable) with the tension at the lower face.
// Punching: βd 1.5, βr 1.2, up 2000 mm, wheel force 60 kN, permanent punching
// force 10 kN. Shear crack: βd 1.5, βn 1, dv 200 mm, V 50 kN. Fatigue vehicle
// of kind 0 with Wu 30 and Wm 100 kN, two states of 2·10⁶ cycles.
inline SlabCheckPointLimit LimitPoint() {
  SlabCheckPointLimit p;
  FillCells(p.BarSize1, 16.0);
  FillCells(p.BarSpacing, 125.0);
  FillCells(p.EffectiveDepth, 200.0);
  FillCells(p.DesignMoment, 50.0);

  p.PunchBetaD = 1.5;
  p.PunchBetaR = 1.2;
  p.PunchPerimeterP = 2000.0;
  p.PunchShearForce = {60.0, 80.0};

  FillQuad(p.CrackDepth, 200.0);
  FillQuad(p.CrackMoment, 20.0);
  p.ShearBetaD = {1.5, 1.5};
  p.ShearBetaN = {1.0, 1.0};
  p.ShearDepth = {200.0, 200.0};
  p.ShearForce = {50.0, 50.0};

  FillQuad(p.CompressionSteelDepth, 50.0);
  FillQuad(p.FatigueSideValue, 30.0);
  for (auto& byPart : p.FatigueMoment)
    for (auto& byLoad : byPart) byLoad = {10.0, 30.0};
  p.FatigueVehicleKind = 0;
  p.UnladenWheelLoad = 30.0;
  p.MaxWheelLoad = 100.0;
  FillQuad(p.FatigueStateCount, 2.0);
  for (auto& byPart : p.StateCycles)
    for (auto& byState : byPart) {
      byState[0] = 2e6;
      byState[1] = 2e6;
    }
  FillQuad(p.PermanentPunchForce, 10.0);
  return p;
}

inline SlabCheckData LimitData() {
  SlabCheckData data;
  data.Header = LimitHeader();
  data.SlabLimitPoints.push_back(LimitPoint());
  return data;
}

inline SlabCheckData AllowableData() {
  SlabCheckData data;
  data.Header = AllowableHeader();
  data.SlabAllowablePoints.push_back(AllowablePoint());
  return data;
}

}  // namespace dravik::kelvane::slab_test
