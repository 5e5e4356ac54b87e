#pragma once
// The lines that the beam check file layouts by beam line and check point
// (layouts 1 to 9 and format 10 and above) have in common, described once
// for both layouts and both directions: the head lines, the combination
// block of a check point, the per-point result lines of every pass, and
// the table of beam lines with its studied line. Each description runs with a
// BeamItemReader or a BeamItemWriter (beam_check_items.h); the layouts say
// only where their lines differ. Line names follow format 10 and above
// (beam_check_format10.h); layouts 1 to 9 number the same lines one lower
// in the head and by pass letter in the results (beam_check_layouts_1_9.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/beam_check_items.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::beam_lines {

// ---------------------------------------------------------------- head lines

// H2 to H10 (beam-line count last); the saved copy has H7 without the legs:
// they keep what the working file gave them.
template <class Io>
void HeadLines(Io& io, BeamCheckConditions& h, std::int16_t& beamLineCount, bool saved) {
  auto& n = h.CarriedInts;
  io.Line(h.SectionWidth, h.CarriedReals[0], h.ServiceShearReduction, n[0], n[1]);
  io.Line(h.SideCover[0], h.SideCover[1], h.FaceCover[0], h.FaceCover[1], h.CarriedReals[1]);
  io.Line(h.FatigueEffectiveDepth[0], h.FatigueEffectiveDepth[1],
          h.FatigueCompressionSteelDepth[0], h.FatigueCompressionSteelDepth[1]);
  for (int s = 0; s < 2; ++s) {
    auto& b = h.LineBarInts[s];
    BarLayerLine(io, b[0], b[1], b[2], b[3]);
  }
  auto& g = h.StirrupGroups;
  if (saved) {
    io.Line(g[0].Size, g[1].Size, g[0].Area, g[1].Area, g[0].Spacing, g[1].Spacing, g[0].Angle,
            g[1].Angle);
  } else {
    io.Line(g[0].Size, g[1].Size, g[0].Area, g[1].Area, g[0].Spacing, g[1].Spacing, g[0].Angle,
            g[1].Angle, g[0].Legs, g[1].Legs);
  }
  io.Line(n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11]);
  io.Line(n[12], n[13], n[14], n[15], n[16], n[17], n[18], n[19]);
  io.Line(beamLineCount);
}

// ---------------------------------------------------------------- combination block

// Lines of the combination block of one check point: 15 load columns, 7
// groups of one combination line and 14 detail lines, 4 groups of one line
// and 10.
inline constexpr std::size_t kCombinationLines = 15 + 7 * 15 + 4 * 11;

// The load columns and the combination tables, carried.
template <class Io>
void CombinationLines(Io& io, BeamCheckPoint& p) {
  auto& columns = p.LoadColumnValues;
  for (int m = 0; m < 15; ++m) io.Line(columns[0][m], columns[1][m], columns[2][m], columns[3][m]);
  auto& v7 = p.CombinationValues7;
  auto& d7 = p.CombinationDetail7;
  for (int c = 0; c < 7; ++c) {
    io.Line(v7[0][c], v7[1][c], v7[2][c], v7[3][c]);
    for (int e = 0; e < 7; ++e) {
      io.Line(d7[0][c][e], d7[1][c][e], d7[2][c][e], d7[3][c][e]);
      io.Line(d7[4][c][e], d7[5][c][e], d7[6][c][e], d7[7][c][e]);
    }
  }
  auto& v4 = p.CombinationValues4;
  auto& d4 = p.CombinationDetail4;
  for (int c = 0; c < 4; ++c) {
    io.Line(v4[0][c], v4[1][c], v4[2][c], v4[3][c]);
    for (int e = 0; e < 5; ++e) {
      io.Line(d4[0][c][e], d4[1][c][e], d4[2][c][e], d4[3][c][e]);
      io.Line(d4[4][c][e], d4[5][c][e], d4[6][c][e], d4[7][c][e]);
    }
  }
}

// ---------------------------------------------------------------- results of one side

// C1 to C3: allowable stress.
template <class Io>
void AllowableResults(Io& io, BeamCheckPoint& p, int s) {
  io.Line(p.GoverningCaseCode[s], p.ShearCaseCode[s]);
  io.Line(p.DesignMoment[s], p.RequiredSteelArea[s], p.ConcreteStress[s], p.SteelStress[s]);
  io.Line(p.DesignShear[s], p.ShearStress[s], p.RequiredStirrupArea[s]);
}

// C1 to C4L: ultimate limit state.
template <class Io>
void UltimateResults(Io& io, BeamCheckPoint& p, int s) {
  io.Line(p.GoverningCaseCode[s], p.ShearCaseCode[s]);
  // The required area alone may hold no number (no root: RequiredAreaItem).
  RequiredAreaItem required{p.RequiredSteelArea[s]};
  io.Line(p.DesignMoment[s], required, p.MomentCapacity[s], p.BendingRatio[s]);
  p.RequiredSteelArea[s] = required.value;
  io.Line(p.DesignShear[s], p.ConcreteShearCapacity[s], p.StirrupShearCapacity[s],
          p.TotalShearCapacity[s], p.ShearRatio[s]);
  io.Line(p.WebCrushingCapacity[s], p.WebCrushingRatio[s]);
}

// D1 to D3: serviceability. The chloride values exist for the lower side
// only.
template <class Io>
void ServiceResults(Io& io, BeamCheckPoint& p, int s, bool chlorideCheckOn) {
  io.Line(p.ServiceMoment[s], p.SteelStressSe[s], p.CrackWidth[s]);
  io.Line(p.ServiceShear[s], p.ServiceShearOther[s], p.ServiceConcreteShear[s],
          p.StirrupStress[s]);
  if (chlorideCheckOn && s == 1)
    io.Line(p.ChlorideNetCover[1], p.CrackWidthRatio[1], p.DiffusionCoefficient[1],
            p.ChlorideConcentration[1], p.ChlorideRatio[1]);
}

// Rows of a load-state list: `rows` lines of two values. The record holds
// five rows; a longer list ends the pass at the sixth.
template <class Io>
void StateRows(Io& io, int rows, ByStateSide& first, ByStateSide& second, int s) {
  for (int t = 0; t < rows && !io.Failed(); ++t) {
    if (t >= kBeamLoadStates) {
      io.Fail("more than " + std::to_string(kBeamLoadStates) + " load states");
      return;
    }
    io.Line(first[t][s], second[t][s]);
  }
}

// Number of shear load-state rows: the count less one, rounded to the
// nearest integer with halves to even, is the last row index (3.5 gives rows
// 0 to 2, 5.5 rows 0 to 4). A count beyond 16 bits ends the pass.
template <class Io>
int ShearStateRows(Io& io, double countAsPrinted) {
  const auto last = platform::CInt(countAsPrinted - 1.0);
  if (!last) {
    io.Fail("shear load-state count out of range");
    return 0;
  }
  return *last < 0 ? 0 : *last + 1;
}

// E1 to E16: fatigue. E15 and E16 (the stirrups' own check) stand only where
// the layout gives the point's part stirrups.
template <class Io>
void FatigueResults(Io& io, BeamCheckPoint& p, int s, bool stirrupsInPart) {
  io.Line(p.FatigueMoment[0][s], p.FatigueMoment[1][s], p.FatigueMomentCarried[0][s],
          p.FatigueMomentCarried[1][s]);
  for (int load = 0; load < 2; ++load)
    io.Line(p.FatigueConcreteStress[load][s], p.FatigueTensionSteelStress[load][s],
            p.FatigueCompressionSteelStress[load][s], p.FatigueSteelStress[load][s]);
  io.Line(p.MaxWheelLoad[s], p.UnladenWheelLoad[s], p.BendingStateCycles[s]);
  io.Line(p.FatigueVehicleKind[s], p.FatigueStateCount[s]);
  if (io.Failed()) return;
  StateRows(io, p.FatigueStateCount[s], p.SteelMinerTerm, p.ConcreteMinerTerm, s);
  io.Line(p.ConcreteFatigueCoefficient[s], p.SteelEquivalentCycles[s],
          p.ConcreteEquivalentCycles[s]);
  io.Line(p.SteelFatigueStrength[s], p.ConcreteFatigueStrength[s], p.SteelFatigueRatio[s],
          p.ConcreteFatigueRatio[s]);
  io.Line(p.ShearMaxWheelLoad[s], p.ShearUnladenWheelLoad[s], p.ShearStateCycles[s]);
  io.Line(p.PermanentShearForce[s], p.VariableShearForce[s], p.FatigueShearCapacity[s]);
  io.Line(p.ShearVehicleKind[s], p.ShearStateCount[s]);
  if (io.Failed()) return;
  StateRows(io, ShearStateRows(io, io.AsPrinted(p.ShearStateCount[s])), p.StirrupMinerTerm,
            p.ShearStateLife, s);
  io.Line(p.StirrupEquivalentCycles[s], p.ShearLifeSum[s]);
  io.Line(p.ShearFatigueStrength[s], p.ShearFatigueRatio[s]);
  if (stirrupsInPart) {
    io.Line(p.StirrupPermanentStress[s], p.StirrupVariableStress[s]);
    io.Line(p.StirrupFatigueStrength[s], p.StirrupFatigueRatio[s]);
  }
}

// ---------------------------------------------------------------- result passes

// The result passes through the first n check points, each pass through
// every point and both sides: allowable stress, or ultimate, serviceability
// and fatigue. `stirrupsInPart(j)` tells whether point j has E15 and E16.
template <class Io, class StirrupsInPart>
void ResultPasses(Io& io, CheckPointTable& points, int n,
                  const BeamLayoutSwitches& switches, StirrupsInPart stirrupsInPart) {
  if (switches.DesignMethod == 0) {
    for (int j = 0; j < n && !io.Failed(); ++j)
      for (int s = 0; s < 2; ++s) AllowableResults(io, points[j], s);
    return;
  }
  for (int j = 0; j < n && !io.Failed(); ++j)
    for (int s = 0; s < 2; ++s) UltimateResults(io, points[j], s);
  for (int j = 0; j < n && !io.Failed(); ++j)
    for (int s = 0; s < 2; ++s) ServiceResults(io, points[j], s, switches.ChlorideCheckOn != 0);
  for (int j = 0; j < n && !io.Failed(); ++j) {
    const bool stirrups = stirrupsInPart(j);
    for (int s = 0; s < 2; ++s) FatigueResults(io, points[j], s, stirrups);
  }
}

// ---------------------------------------------------------------- line table and studied line

inline bool StudiedLineExists(const BeamCheckData& data, const BeamLayoutSwitches& switches) {
  return switches.SelectedBeamLine >= 0 &&
         static_cast<std::size_t>(switches.SelectedBeamLine) < data.BeamLines.size();
}

// Puts CurrentBeamLine back into the table of beam lines; false (and the
// pass failed) when the table has no such line.
template <class Io>
bool StoreCurrentLine(Io& io, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!StudiedLineExists(data, switches)) {
    io.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
            " is not in the table of beam lines");
    return false;
  }
  data.BeamLines[switches.SelectedBeamLine] = data.CurrentBeamLine;
  return true;
}

// After the head lines of a working read: the table of beam lines, indexes 0
// to BeamLineCount (the last element a spare that stays empty). False (and
// the pass failed) for a negative count or one the file cannot hold: each
// beam line takes at least its first and last line.
inline bool MakeBeamLineTable(BeamItemReader& in, BeamCheckData& data) {
  if (in.Failed()) return false;
  if (data.BeamLineCount < 0) {
    in.Fail("negative beam-line count");
    return false;
  }
  if (!in.LinesLeft(static_cast<std::size_t>(data.BeamLineCount) * 2)) return false;
  data.BeamLines.assign(static_cast<std::size_t>(data.BeamLineCount) + 1, BeamLineRecord{});
  return true;
}

// At the end of a working read: CurrentBeamLine taken from the studied line.
// False (and the pass failed) when the file has no such line.
inline bool TakeStudiedLine(BeamItemReader& in, BeamCheckData& data,
                            const BeamLayoutSwitches& switches) {
  if (in.Failed()) return false;
  if (!StudiedLineExists(data, switches)) {
    in.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
            " is not in the file");
    return false;
  }
  data.CurrentBeamLine = data.BeamLines[switches.SelectedBeamLine];
  return true;
}

}  // namespace dravik::kelvane::beam_lines
