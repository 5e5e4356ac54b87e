#pragma once
// Design values and a beam line for the beam check tests. The hand
// computations in the tests start from these values:
//   b = 400 mm, side covers 60 mm, face covers 70 mm; a support point 0 and a
//   span point 1 (SupportPointCount 1); stirrup group 0 (supports) D10 two
//   legs at 150 mm, group 1 (spans) D13 one leg at 200 mm, both at 90°.
//   f'cd 24, fyd 345, f'vcd 0.577, fwyd 200, fud 450 N/mm², n = 15;
//   γi 1.0 / 1.2 / 1.1 / 1.15 (indexes 0 to 3), 1.0 serviceability, 1.1
//   fatigue; γb bending 1.1 / 1.2 / 1.0 / 1.0 and shear 1.3 / 1.4 / 1.0 / 1.3
//   (columns ultimate, ultimate seismic, serviceability, fatigue).

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/beam_check_inputs.h"
#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane::beam_test {

inline const BarTable& Bars() {
  static const BarTable table = [] {
    BarTable t;
    InitBarTable(t);
    return t;
  }();
  return table;
}

inline SectionCheckRules Rules(bool roundHalfUp = true) {
  return SectionCheckRules{Bars(), roundHalfUp};
}

inline BeamCheckConditions Conditions() {
  BeamCheckConditions c;
  c.SectionWidth = 400.0;
  c.SideCover = {60.0, 60.0};
  c.FaceCover = {70.0, 70.0};
  c.FatigueEffectiveDepth = {600.0, 600.0};
  c.FatigueCompressionSteelDepth = {60.0, 60.0};
  c.StirrupGroups[0] = {10, 150.0, 90.0, 2, 0.0};
  c.StirrupGroups[1] = {13, 200.0, 90.0, 1, 0.0};
  c.ServiceShearReduction = 0.7;
  return c;
}

// Allowable-stress design: n = 15, σsa = 180 N/mm².
inline SlabCheckHeader AllowableHeader() {
  SlabCheckHeader h;
  h.DesignMethod = 0;
  h.ModularRatio = 15.0;
  h.AllowableConcreteStress = 8.0;
  h.AllowableSteelStress = 180.0;
  return h;
}

// Limit-state design; chloride: Es 200 kN/mm², ε'csd 150·10⁻⁶, crack width
// 0.0035·c at the lower face, γcl 1.3, C0 4.5, Clim 1.2 kg/m³, Dk 0.5, D0 200
// cm²/year, γc 1.0, 50 years; the net cover from the bars.
inline SlabCheckHeader LimitHeader() {
  SlabCheckHeader h;
  h.DesignMethod = 1;
  h.ModularRatio = 15.0;
  h.ConcreteDesignStrength = {24.0, 24.0, 24.0};
  h.SteelDesignYieldStrength = {345.0, 345.0, 345.0};
  h.SteelDesignTensileStrength = {450.0, 450.0, 450.0};
  h.ShearDesignStrength = {0.577, 0.577, 0.577};
  h.StirrupDesignYieldStrength = 200.0;
  h.MaterialFactor[0] = {1.3, 1.0, 1.3};
  h.MaterialFactor[1] = {1.0, 1.0, 1.05};
  h.StructureFactor = {1.0, 1.2, 1.1, 1.15, 1.0, 1.1};
  h.MemberFactor[0] = {1.1, 1.2, 1.0, 1.0};
  h.MemberFactor[1] = {1.3, 1.4, 1.0, 1.3};
  for (auto& row : h.LoadFactor) row = {1.0, 1.0, 1.0, 1.0};
  h.UseInputCover = 1;
  h.CrackWidthCoefficient = {0.005, 0.0035};
  h.SteelYoungModulus = 200.0;
  h.BeamShrinkageStrain = 150e-6;
  h.ChlorideCheckOn = 1;
  h.ChlorideSafetyFactor = 1.3;
  h.SurfaceChloride = 4.5;
  h.ChlorideLimit = 1.2;
  h.DiffusionCoefficientDk = 0.5;
  h.DiffusionCoefficientD0 = 200.0;
  h.DesignServiceLife = 50.0;
  return h;
}

// The worked check point: lower side 3 × D25 and 2 × D13 (As 1773.475 mm²),
// upper side 2 × D25 (As 1013.414 mm²), d = 600 mm on both sides, stirrups
// D13. Lower side: Md 300 kN·m governed by code 3, Vd 250 kN by code 5, βd
// 1.136, βn 1, Vwcd 1200 kN; serviceability Ms 200 kN·m, Vs 180 kN, k1 1,
// k2 1.04, k3 1, bar code 1, the other side's second shear −40 kN; fatigue
// moments 100 (permanent) and 80 kN·m (variable), vehicle kind 1 with
// 1000 cycles, Wu 30 and Wm 100 kN, five states; shear kind 0, 2000 cycles,
// Wu' 30 and Wm' 100 kN, two states, Vpd 50 and Vrd 60 kN.
inline BeamCheckPoint WorkedPoint() {
  BeamCheckPoint p;
  p.BarLayerCode = {1, 1};
  p.BarCount1 = {2, 3};
  p.BarCount2 = {0, 2};
  p.BarSize1 = {25.0, 25.0};
  p.BarSize2 = {0.0, 13.0};
  p.EffectiveDepth = {600.0, 600.0};
  p.ShearBetaD = {1.136, 1.136};
  p.ShearBetaN = {1.0, 1.0};
  p.CrackFactorK1 = {1.0, 1.0};
  p.CrackFactorK2 = {1.04, 1.04};
  p.CrackFactorK3 = {1.0, 1.0};
  p.StirrupSize = 13;
  p.GoverningCaseCode = {0, 3};
  p.ShearCaseCode = {0, 5};
  p.DesignMoment = {-120.0, 300.0};
  p.DesignShear = {-90.0, 250.0};
  p.WebCrushingCapacity = {1200.0, 1200.0};
  p.ServiceMoment = {80.0, 200.0};
  p.ServiceShear = {60.0, 180.0};
  p.ServiceShearOther = {-40.0, 20.0};
  p.FatigueMoment[0] = {30.0, 100.0};
  p.FatigueMoment[1] = {20.0, 80.0};
  p.BendingStateCycles = {1000.0, 1000.0};
  p.MaxWheelLoad = {100.0, 100.0};
  p.UnladenWheelLoad = {30.0, 30.0};
  p.FatigueVehicleKind = {1.0, 1.0};
  p.FatigueStateCount = {5, 5};
  p.ShearMaxWheelLoad = {100.0, 100.0};
  p.ShearUnladenWheelLoad = {30.0, 30.0};
  p.ShearStateCycles = {2000.0, 2000.0};
  p.ShearVehicleKind = {0.0, 0.0};
  p.ShearStateCount = {2.0, 2.0};
  p.PermanentShearForce = {50.0, 50.0};
  p.VariableShearForce = {60.0, 60.0};
  return p;
}

// The fatigue check reads what the ultimate check stores: steel areas, bar
// size extremes, βp and the stirrup set area of the worked point.
inline BeamCheckPoint WorkedPointAfterUltimate() {
  BeamCheckPoint p = WorkedPoint();
  p.SteelArea = {1013.414, 1773.475};
  p.LargestBarSize = {25.0, 25.0};
  p.SmallestBarSize = {25.0, 13.0};
  p.ShearBetaP = {0.904, 0.904};
  p.StirrupSetArea = 253.4;
  return p;
}

// A beam check set of format 12 whose current line holds a support point and
// the worked point as its span point.
inline BeamCheckData LineData(std::int16_t format = 12) {
  BeamCheckData data;
  data.BeamFileFormat = format;
  data.Conditions = Conditions();
  data.BeamLineCount = 1;
  BeamLineRecord& line = data.CurrentBeamLine;
  line.LineFlag = 1;
  line.SupportPointCount = 1;
  line.SpanPointCount = 1;
  line.CheckPointCount = 2;
  line.CheckPoints.assign(3, BeamCheckPoint{});
  line.CheckPoints[0] = WorkedPoint();
  line.CheckPoints[1] = WorkedPoint();
  data.BeamLines = {line, BeamLineRecord{}};
  return data;
}

}  // namespace dravik::kelvane::beam_test
