#pragma once
// The lines of the slab check file, described once for both directions: each
// function calls io.Line(...) with the fields of one line in file order, and
// runs with a ListLineReader to read or a ListLineWriter to write. Used only
// by slab_check_file.cpp.
//
// Record and field names: slab_check_records.h. The analysis-data builder
// writes the same lines with fixed decimals; the reader takes both forms.

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane::slab_layout {

// ---------------------------------------------------------------- line shapes

// The four (i, j) values in the order (0, 0), (0, 1), (1, 0), (1, 1).
template <class Io, class Quad>
void QuadLine(Io& io, Quad& q) {
  io.Line(q[0][0], q[0][1], q[1][0], q[1][1]);
}

// The four cells of side k.
template <class Io, class Cells>
void SideLine(Io& io, Cells& c, int k) {
  io.Line(c[0][0][k], c[0][1][k], c[1][0][k], c[1][1][k]);
}

// The four tension-side cells: upper face at the supports, lower in the spans.
template <class Io, class Cells>
void TensionSideLine(Io& io, Cells& c) {
  io.Line(c[0][0][0], c[0][1][1], c[1][0][0], c[1][1][1]);
}

// ---------------------------------------------------------------- decisions

// Whether the stirrup-stress line follows the second shear line of a
// direction: the shear ratio above 0.7 (strictly) and the stirrup designation
// not 0, both taken as they stand in the file. The writer decides on the
// values as its own text gives them back, so that this reader and the
// report's stay in step with whatever was written.
inline bool StirrupStressLineFollows(double shearRatioAsPrinted, double stirrupBarAsPrinted) {
  return shearRatioAsPrinted > 0.7 && stirrupBarAsPrinted != 0.0;
}

// Number of load-state lines announced by a state count: the nearest integer,
// halves to even; none for a count that is not positive. A count beyond the
// 16-bit range is taken as 32767 so that a damaged file cannot run the loop
// for ever (every line beyond 12 is an error anyway).
inline int StateLineCount(double countAsPrinted) {
  if (!(countAsPrinted > 0.0)) return 0;
  if (countAsPrinted > 32767.0) return 32767;
  return static_cast<int>(std::nearbyint(countAsPrinted));
}

// ---------------------------------------------------------------- header

// Lines 1 to 17: factors, switches and the two pile grid counts.
template <class Io, class Header>
void HeaderHead(Io& io, Header& h) {
  for (int r = 0; r < 2; ++r) io.Line(h.MaterialFactor[r][0], h.MaterialFactor[r][1], h.MaterialFactor[r][2]);
  for (int g = 0; g < 10; ++g)
    io.Line(h.LoadFactor[g][0], h.LoadFactor[g][1], h.LoadFactor[g][2], h.LoadFactor[g][3]);
  io.Line(h.StructureFactor[0], h.StructureFactor[1], h.StructureFactor[2], h.StructureFactor[3],
          h.StructureFactor[4], h.StructureFactor[5]);
  for (int r = 0; r < 2; ++r)
    io.Line(h.MemberFactor[r][0], h.MemberFactor[r][1], h.MemberFactor[r][2], h.MemberFactor[r][3]);
  io.Line(h.PanelLayoutSwitch, h.DesignMethod, h.SlabShearBarsUsed, h.SlabShearBarLegs,
          h.ShearBarAreaSwitch, h.ChlorideSafetyFactor);
  io.Line(h.PileGridCount[0], h.PileGridCount[1]);
}

// The pile grid lists, one value a line; the vectors are already sized.
template <class Io, class Header>
void PileGridLines(Io& io, Header& h) {
  for (auto& value : h.PileGridParallel) io.Line(value);
  for (auto& value : h.PileGridPerpendicular) io.Line(value);
}

// Lines E+1 to E+19, E = 17 + both grid counts: conditions, durability data,
// moduli, allowable stresses, design strengths and the position count.
template <class Io, class Header>
void HeaderTail(Io& io, Header& h) {
  io.Line(h.ConditionValue, h.UseInputCover, h.ChlorideCheckOn, h.ConditionSwitch3,
          h.ConditionSwitch4, h.FatigueBarChoice);
  io.Line(h.CrackWidthCoefficient[0], h.CrackWidthCoefficient[1], h.SlabShrinkageStrain,
          h.BeamShrinkageStrain, h.StirrupStressLimit);
  io.Line(h.ChlorideLimit, h.SurfaceChloride, h.DiffusionCoefficientDk, h.DiffusionCoefficientD0,
          h.DesignServiceLife);
  io.Line(h.ScaledConditionValue);
  io.Line(h.EffectiveCover[0][0], h.EffectiveCover[0][1], h.EffectiveCover[1][0],
          h.EffectiveCover[1][1]);
  for (int a = 0; a < 2; ++a)
    io.Line(h.CarriedTable[a][0][0], h.CarriedTable[a][0][1], h.CarriedTable[a][1][0],
            h.CarriedTable[a][1][1]);
  io.Line(h.ConcreteYoungModulus, h.SteelYoungModulus, h.ModularRatio);
  io.Line(h.CarriedPair[0], h.CarriedPair[1], h.CarriedSwitch, h.FatigueCheckOff);
  io.Line(h.PierKindValues.Kind, h.PierKindValues.Values[0], h.PierKindValues.Values[1]);
  io.Line(h.CarriedTriple[0], h.CarriedTriple[1], h.CarriedTriple[2]);
  io.Line(h.SlabShearBarValues[0], h.SlabShearBarValues[1], h.SlabShearBarValues[2]);
  // The design method stands a second time; this later copy is the one in force.
  io.Line(h.DesignMethod);
  io.Line(h.AllowableConcreteStress, h.AllowableSteelStress, h.AllowableShearStress,
          h.BeamAllowableShearStress[0], h.BeamAllowableShearStress[1]);
  for (int s = 0; s < 3; ++s)
    io.Line(h.ConcreteDesignStrength[s], h.SteelDesignYieldStrength[s],
            h.SteelDesignTensileStrength[s], h.PunchingShearDesignStrength[s],
            h.ShearDesignStrength[s], h.CarriedStrength[s]);
  io.Line(h.StirrupDesignYieldStrength);
  io.Line(h.SlabCheckPointCount);
}

// ---------------------------------------------------------------- blocks

// Saved copy, either design method: what the engineer can change, by side.
// 6 lines.
template <class Io, class Point>
void SavedBlock(Io& io, Point& p) {
  for (int k = 0; k < 2; ++k) {
    SideLine(io, p.BarSize1, k);
    SideLine(io, p.BarSize2, k);
    SideLine(io, p.BarSpacing, k);
  }
}

// Working copy, allowable-stress design: 14 lines a side, 28 in all.
template <class Io, class Point>
void AllowableWorkingBlock(Io& io, Point& p) {
  for (int k = 0; k < 2; ++k) {
    SideLine(io, p.EffectiveDepth, k);
    SideLine(io, p.DesignMoment, k);
    SideLine(io, p.RequiredSteelArea, k);
    SideLine(io, p.BarSize1, k);
    SideLine(io, p.BarSize2, k);
    SideLine(io, p.BarSpacing, k);
    SideLine(io, p.SteelArea, k);
    SideLine(io, p.SteelRatio, k);
    SideLine(io, p.NeutralAxisRatio, k);
    SideLine(io, p.LeverArmRatio, k);
    SideLine(io, p.ConcreteStress, k);
    SideLine(io, p.SteelStress, k);
    io.Line(p.ShearForce[0][k], p.ShearForce[1][k]);
    io.Line(p.ShearStress[0][k], p.ShearStress[1][k]);
  }
}

// Working copy, limit-state design: 65 lines, plus the listed loads, the
// load-state lines, 5 with the chloride check and 1 for each stirrup-stress
// line.
//
// The tension-side bar lines stand three times in a block (in the bending
// lines, the serviceability lines and the fatigue lines): the reader keeps the
// last, the writer writes the same cells each time.
template <class Io, class Point>
void LimitWorkingBlock(Io& io, Point& p, bool chlorideCheckOn) {
  // Ultimate bending, by side.
  for (int k = 0; k < 2; ++k) {
    SideLine(io, p.EffectiveDepth, k);
    SideLine(io, p.DesignMoment, k);
    SideLine(io, p.RequiredSteelArea, k);
    SideLine(io, p.BarSize1, k);
    SideLine(io, p.BarSize2, k);
    SideLine(io, p.BarSpacing, k);
    SideLine(io, p.SteelArea, k);
    SideLine(io, p.SteelRatio, k);
    SideLine(io, p.MomentCapacity, k);
    SideLine(io, p.BendingRatio, k);
  }

  // Punching shear.
  io.Line(p.PunchBetaD, p.PunchBetaP, p.PunchBetaR, p.PunchDepth, p.PunchSteelRatio);
  io.Line(p.PunchLengthA, p.PunchLengthB, p.PunchShearForce[0], p.PunchPerimeter,
          p.PunchPerimeterP);
  io.Line(p.PunchCapacity, p.PunchShearForce[1]);

  // Serviceability: crack width.
  QuadLine(io, p.CrackDepth);
  QuadLine(io, p.CrackMoment);
  TensionSideLine(io, p.BarSize1);
  TensionSideLine(io, p.BarSize2);
  TensionSideLine(io, p.BarSpacing);
  QuadLine(io, p.CrackSteelArea);
  QuadLine(io, p.CrackSteelRatio);
  QuadLine(io, p.NeutralAxisRatio);
  QuadLine(io, p.SteelStressSe);
  QuadLine(io, p.CrackWidth);
  QuadLine(io, p.CrackWidthLimit);

  // Serviceability: shear, by direction.
  for (int i = 0; i < 2; ++i) {
    io.Line(p.ShearBetaD[i], p.ShearBetaP[i], p.ShearBetaN[i], p.ShearDepth[i],
            p.ShearSteelRatio[i], p.ShearSteelArea[i]);
    io.Line(p.ShearForce[i], p.ShearCapacity[i], p.ShearRatio[i], p.SlabStirrupBar[i]);
    if (StirrupStressLineFollows(io.AsPrinted(p.ShearRatio[i]), io.AsPrinted(p.SlabStirrupBar[i])))
      io.Line(p.StirrupStress[i]);
  }

  // Serviceability: chloride-ion penetration.
  if (chlorideCheckOn) {
    QuadLine(io, p.NetCover);
    QuadLine(io, p.ChlorideWL);
    QuadLine(io, p.DiffusionCoefficient);
    QuadLine(io, p.ChlorideConcentration);
    QuadLine(io, p.ChlorideRatio);
  }

  // Fatigue.
  QuadLine(io, p.CompressionSteelDepth);
  QuadLine(io, p.FatigueSideValue);
  TensionSideLine(io, p.BarSize1);
  TensionSideLine(io, p.BarSize2);
  TensionSideLine(io, p.BarSpacing);
  QuadLine(io, p.FatigueSteelArea);
  QuadLine(io, p.FatigueNeutralAxisRatio);
  for (auto* field : {&p.FatigueMoment, &p.FatigueSteelStress, &p.FatigueConcreteStress}) {
    for (int l = 0; l < 2; ++l) SideLine(io, *field, l);
  }

  io.Line(p.FatigueVehicleKind, p.FatigueVehicleName, p.FatigueVehicleLoad, p.UnladenWheelLoad,
          p.MaxWheelLoad);
  io.Line(p.FatigueLoadCount);
  for (int n = 0; n < p.FatigueLoadCount; ++n) {
    if (n < kFatigueListSize) {
      io.Line(p.FatigueLoads[n]);
    } else {
      io.LineBeyondRecord("more than 12 listed wheel loads");
    }
  }

  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      io.Line(p.FatigueStateCount[i][j], p.SteelEquivalentCycles[i][j],
              p.ConcreteEquivalentCycles[i][j], p.ConcreteFatigueCoefficient[i][j]);
      // The count is a whole number, not negative, as the report program
      // reads it: "2.5" or -3 is no count of lines. (More than 12 is
      // refused below, line by line, so that the reading stays in step.)
      const double count = io.AsPrinted(p.FatigueStateCount[i][j]);
      if (count != std::trunc(count) || count < 0.0) {
        char text[32];
        const auto end = std::to_chars(std::begin(text), std::end(text), count).ptr;
        io.RefuseLastLine("item 1: the load state count " + std::string(text, end) +
                          " is not a whole number of 0 or more");
      }
      const int states = StateLineCount(count);
      for (int t = 0; t < states; ++t) {
        if (t < kFatigueListSize) {
          io.Line(p.StateCycles[i][j][t], p.StateSteelStress[i][j][t],
                  p.StateConcreteStress[i][j][t], p.SteelMinerTerm[i][j][t],
                  p.ConcreteMinerTerm[i][j][t]);
        } else {
          io.LineBeyondRecord("more than 12 fatigue load states");
        }
      }
    }
  }

  QuadLine(io, p.SteelFatigueStrength);
  QuadLine(io, p.SteelFatigueRatio);
  QuadLine(io, p.ConcreteFatigueStrength);
  QuadLine(io, p.ConcreteFatigueRatio);
  QuadLine(io, p.FatiguePunchCapacity);
  QuadLine(io, p.PermanentPunchForce);
  QuadLine(io, p.PunchFatigueStrength);
  QuadLine(io, p.PunchFatigueRatio);
}

}  // namespace dravik::kelvane::slab_layout
