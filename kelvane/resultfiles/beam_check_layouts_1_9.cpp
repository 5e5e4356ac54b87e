#include "kelvane/resultfiles/beam_check_layouts_1_9.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/basic_numbers.h"

namespace dravik::kelvane {

namespace {

// Lines of block C of one check point: 15 load columns, 7 groups of one
// combination line and 14 detail lines, 4 groups of one line and 10.
constexpr std::size_t kCombinationLines = 15 + 7 * 15 + 4 * 11;

// ---------------------------------------------------------------- head lines

template <class Io>
void HeadLines(Io& io, BeamCheckConditions& h, std::int16_t& beamLineCount, bool saved) {
  auto& n = h.CarriedInts;
  io.Line(h.SectionWidth, h.CarriedReals[0], h.ServiceShearReduction, n[0], n[1]);
  io.Line(h.SideCover[0], h.SideCover[1], h.FaceCover[0], h.FaceCover[1], h.CarriedReals[1]);
  io.Line(h.FatigueEffectiveDepth[0], h.FatigueEffectiveDepth[1],
          h.FatigueCompressionSteelDepth[0], h.FatigueCompressionSteelDepth[1]);
  for (int s = 0; s < 2; ++s) {
    auto& b = h.LineBarInts[s];
    io.Line(b[0], b[1], b[2], b[3]);
  }
  auto& g = h.StirrupGroups;
  if (saved) {
    // The saved copy has no legs: they keep what the working file gave them.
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

// ---------------------------------------------------------------- line lines

template <class Io, class... Q>
void SlotLine(Io& io, BeamLineRecord& line, int s, Q... q) {
  io.Line(line.LineValues[q][s]...);
}

template <class Io>
void LineLines(Io& io, BeamLineRecord& line, bool limitState) {
  io.Line(line.LineFlag);
  for (int s = 0; s < 2; ++s) {
    if (limitState) {
      SlotLine(io, line, s, 0, 1, 2);
      SlotLine(io, line, s, 3, 4, 5);
      SlotLine(io, line, s, 6, 7, 8);
      SlotLine(io, line, s, 11, 12, 13);
      SlotLine(io, line, s, 14, 15);
      SlotLine(io, line, s, 16, 17, 18, 19);
      SlotLine(io, line, s, 20, 21, 22);
      SlotLine(io, line, s, 23, 24, 25, 26, 27);
    } else {
      SlotLine(io, line, s, 0, 1, 2);
      SlotLine(io, line, s, 6, 7, 8);
      SlotLine(io, line, s, 9, 10);
    }
  }
  io.Line(line.SupportPointCount, line.SpanPointCount, line.CheckPointCount);
}

// ---------------------------------------------------------------- check points

template <class Io>
void CombinationBlock(Io& io, BeamCheckPoint& p) {
  for (int k = 0; k < 15; ++k) {
    auto& v = p.LoadColumnValues;
    io.Line(v[0][k], v[1][k], v[2][k], v[3][k]);
  }
  for (int k = 0; k < 7; ++k) {
    auto& v = p.CombinationValues7;
    auto& d = p.CombinationDetail7;
    io.Line(v[0][k], v[1][k], v[2][k], v[3][k]);
    for (int l = 0; l < 7; ++l) {
      io.Line(d[0][k][l], d[1][k][l], d[2][k][l], d[3][k][l]);
      io.Line(d[4][k][l], d[5][k][l], d[6][k][l], d[7][k][l]);
    }
  }
  for (int k = 0; k < 4; ++k) {
    auto& v = p.CombinationValues4;
    auto& d = p.CombinationDetail4;
    io.Line(v[0][k], v[1][k], v[2][k], v[3][k]);
    for (int l = 0; l < 5; ++l) {
      io.Line(d[0][k][l], d[1][k][l], d[2][k][l], d[3][k][l]);
      io.Line(d[4][k][l], d[5][k][l], d[6][k][l], d[7][k][l]);
    }
  }
}

template <class Io>
void AllowableResults(Io& io, BeamCheckPoint& p, int s) {
  io.Line(p.GoverningCaseCode[s], p.ShearCaseCode[s]);
  io.Line(p.DesignMoment[s], p.RequiredSteelArea[s], p.ConcreteStress[s], p.SteelStress[s]);
  io.Line(p.DesignShear[s], p.ShearStress[s], p.RequiredStirrupArea[s]);
}

template <class Io>
void UltimateResults(Io& io, BeamCheckPoint& p, int s) {
  io.Line(p.GoverningCaseCode[s], p.ShearCaseCode[s]);
  io.Line(p.DesignMoment[s], p.RequiredSteelArea[s], p.MomentCapacity[s], p.BendingRatio[s]);
  io.Line(p.DesignShear[s], p.ConcreteShearCapacity[s], p.StirrupShearCapacity[s],
          p.TotalShearCapacity[s], p.ShearRatio[s]);
  io.Line(p.WebCrushingCapacity[s], p.WebCrushingRatio[s]);
}

template <class Io>
void ServiceResults(Io& io, BeamCheckPoint& p, int s, bool chlorideCheckOn) {
  io.Line(p.ServiceMoment[s], p.SteelStressSe[s], p.CrackWidth[s]);
  io.Line(p.ServiceShear[s], p.ServiceShearOther[s], p.ServiceConcreteShear[s],
          p.StirrupStress[s]);
  if (chlorideCheckOn && s == 1)
    io.Line(p.ChlorideNetCover[1], p.CrackWidthRatio[1], p.DiffusionCoefficient[1],
            p.ChlorideConcentration[1], p.ChlorideRatio[1]);
}

// Rows of a load-state list: `rows` lines of two values. A list longer than
// the record's five rows ends the pass at the sixth.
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
// nearest integer with halves to even, is the last row index (3.5 gives
// rows 0 to 2). Nothing (the pass failed) for a count beyond 16 bits.
template <class Io>
int ShearStateRows(Io& io, double countAsPrinted) {
  const auto last = platform::CInt(countAsPrinted - 1.0);
  if (!last) {
    io.Fail("shear load-state count out of range");
    return 0;
  }
  return *last < 0 ? 0 : *last + 1;
}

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

// ---------------------------------------------------------------- working file

// The lines of one beam line, from P1 to its last check point.
template <class Io>
void BeamLineBody(Io& io, BeamLineRecord& line, const BeamCheckConditions& h,
                  const BeamLayoutSwitches& switches) {
  const bool limitState = switches.DesignMethod != 0;
  LineLines(io, line, limitState);
  if (io.Failed()) return;
  const int n = line.CheckPointCount;
  if (n < 0) {
    io.Fail("negative check-point count");
    return;
  }
  if (!io.LinesLeft(static_cast<std::size_t>(n) * kCombinationLines)) return;
  // Indexes 0 to n; a spare element n stays zero.
  line.CheckPoints.resize(static_cast<std::size_t>(n) + 1);
  auto& points = line.CheckPoints;

  for (int c = 0; c < n && !io.Failed(); ++c) CombinationBlock(io, points[c]);
  if (!limitState) {
    for (int c = 0; c < n; ++c)
      for (int s = 0; s < 2; ++s) AllowableResults(io, points[c], s);
    return;
  }
  for (int c = 0; c < n; ++c)
    for (int s = 0; s < 2; ++s) UltimateResults(io, points[c], s);
  for (int c = 0; c < n; ++c)
    for (int s = 0; s < 2; ++s) ServiceResults(io, points[c], s, switches.ChlorideCheckOn != 0);
  for (int c = 0; c < n && !io.Failed(); ++c) {
    const int part = c < line.SupportPointCount ? 0 : 1;
    const bool stirrups = h.StirrupGroups[part].Size != 0;
    for (int s = 0; s < 2; ++s) FatigueResults(io, points[c], s, stirrups);
  }
}

bool SelectedLineExists(const BeamCheckData& data, const BeamLayoutSwitches& switches) {
  return switches.SelectedBeamLine >= 0 &&
         static_cast<std::size_t>(switches.SelectedBeamLine) < data.BeamLines.size();
}

// The section values of the line and the head's bars and stirrups go into
// every check point of the current line, so that it looks as after a read of
// format 10 and above. The effective depth (slot 6) goes too: the section
// checks divide by it.
void CompleteCurrentBeamLine(BeamCheckData& data, bool limitState) {
  auto& line = data.CurrentBeamLine;
  const auto& h = data.Conditions;
  const auto& v = line.LineValues;
  const int n = std::min<int>(line.CheckPointCount, static_cast<int>(line.CheckPoints.size()));
  for (int c = 0; c < n; ++c) {
    auto& p = line.CheckPoints[c];
    for (int s = 0; s < 2; ++s) {
      p.BarLayerCode[s] = h.LineBarInts[s][0];
      p.BarCount1[s] = h.LineBarInts[s][1];
      p.BarCount2[s] = h.LineBarInts[s][2];
      p.BarCount3[s] = h.LineBarInts[s][3];
      p.BarSize1[s] = v[0][s];
      p.BarSize2[s] = v[1][s];
      p.BarSize3[s] = v[2][s];
      p.EffectiveDepth[s] = v[6][s];
      p.SteelArea[s] = v[7][s];
      p.SteelRatio[s] = v[8][s];
      if (!limitState) {
        p.NeutralAxisRatio[s] = v[9][s];
        p.LeverArmRatio[s] = v[10][s];
        continue;
      }
      p.LargestBarSize[s] = v[3][s];
      p.SmallestBarSize[s] = v[4][s];
      p.SmallestBarSpacing[s] = v[5][s];
      p.ShearBetaD[s] = v[11][s];
      p.ShearBetaP[s] = v[12][s];
      p.ShearBetaN[s] = v[13][s];
      p.ServiceNeutralAxisRatio[s] = v[16][s];
      p.ServiceLeverArmRatio[s] = v[17][s];
      p.NetCover[s] = v[18][s];
      p.CrackWidthLimit[s] = v[19][s];
      p.CrackFactorK1[s] = v[20][s];
      p.CrackFactorK2[s] = v[21][s];
      p.CrackFactorK3[s] = v[22][s];
      p.FatigueUpperSteelRatio[s] = v[23][s];
      p.FatigueLowerSteelRatio[s] = v[24][s];
      p.FatigueNeutralAxisRatio[s] = v[25][s];
      p.FatigueLeverArmRatio[s] = v[26][s];
      p.FatigueSectionFactor[s] = v[27][s];
    }
    const auto& stirrup = h.StirrupGroups[c < line.SupportPointCount ? 0 : 1];
    p.StirrupSize = stirrup.Size;
    p.StirrupSetArea = stirrup.Area;
  }
}

// What the saved copy gives the check points of the current line: bars and
// stirrups; everything else stays as the working file left it.
void CompleteCurrentBeamLineFromSaved(BeamCheckData& data) {
  auto& line = data.CurrentBeamLine;
  const auto& h = data.Conditions;
  const auto& v = line.LineValues;
  const int n = std::min<int>(line.CheckPointCount, static_cast<int>(line.CheckPoints.size()));
  for (int c = 0; c < n; ++c) {
    auto& p = line.CheckPoints[c];
    for (int s = 0; s < 2; ++s) {
      p.BarLayerCode[s] = h.LineBarInts[s][0];
      p.BarCount1[s] = h.LineBarInts[s][1];
      p.BarCount2[s] = h.LineBarInts[s][2];
      p.BarCount3[s] = h.LineBarInts[s][3];
      p.BarSize1[s] = v[0][s];
      p.BarSize2[s] = v[1][s];
      p.BarSize3[s] = v[2][s];
    }
    const auto& stirrup = h.StirrupGroups[c < line.SupportPointCount ? 0 : 1];
    p.StirrupSize = stirrup.Size;
    p.StirrupSetArea = stirrup.Area;
  }
}

void ReadWorking(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  HeadLines(in, data.Conditions, data.BeamLineCount, false);
  if (in.Failed()) return;
  if (data.BeamLineCount < 0) {
    in.Fail("negative beam-line count");
    return;
  }
  // Each beam line takes at least its P1 and P-last lines.
  if (!in.LinesLeft(static_cast<std::size_t>(data.BeamLineCount) * 2)) return;
  data.BeamLines.assign(static_cast<std::size_t>(data.BeamLineCount) + 1, BeamLineRecord{});
  for (int i = 0; i < data.BeamLineCount && !in.Failed(); ++i)
    BeamLineBody(in, data.BeamLines[i], data.Conditions, switches);
  if (in.Failed()) return;
  if (!SelectedLineExists(data, switches)) {
    in.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
            " is not in the file");
    return;
  }
  data.CurrentBeamLine = data.BeamLines[switches.SelectedBeamLine];
  CompleteCurrentBeamLine(data, switches.DesignMethod != 0);
}

void WriteWorking(BeamItemWriter& out, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!SelectedLineExists(data, switches)) {
    out.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
             " is not in the table of beam lines");
    return;
  }
  data.BeamLines[switches.SelectedBeamLine] = data.CurrentBeamLine;
  HeadLines(out, data.Conditions, data.BeamLineCount, false);
  for (int i = 0; i < data.BeamLineCount && !out.Failed(); ++i) {
    if (static_cast<std::size_t>(i) >= data.BeamLines.size()) {
      out.Fail("beam line " + std::to_string(i) + " is not in the table of beam lines");
      return;
    }
    BeamLineBody(out, data.BeamLines[i], data.Conditions, switches);
  }
}

// ---------------------------------------------------------------- saved copy

// Head lines, then per line its flag and slots 0 to 2 of both sides, into the
// table as it stands (no new lines).
template <class Io>
void SavedBody(Io& io, BeamCheckData& data) {
  HeadLines(io, data.Conditions, data.BeamLineCount, true);
  for (int i = 0; i < data.BeamLineCount && !io.Failed(); ++i) {
    if (static_cast<std::size_t>(i) >= data.BeamLines.size()) {
      io.Fail("beam line " + std::to_string(i) + " is not in the table of beam lines");
      return;
    }
    auto& line = data.BeamLines[i];
    io.Line(line.LineFlag);
    for (int s = 0; s < 2; ++s) SlotLine(io, line, s, 0, 1, 2);
  }
}

template <class Io>
bool StoreCurrentLine(Io& io, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!SelectedLineExists(data, switches)) {
    io.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
            " is not in the table of beam lines");
    return false;
  }
  data.BeamLines[switches.SelectedBeamLine] = data.CurrentBeamLine;
  return true;
}

}  // namespace

void ReadBeamLayout1to9(BeamItemReader& in, BeamCheckData& data,
                        const BeamLayoutSwitches& switches, bool saved) {
  if (!saved) {
    ReadWorking(in, data, switches);
    return;
  }
  if (!StoreCurrentLine(in, data, switches)) return;
  SavedBody(in, data);
  if (in.Failed()) return;
  data.CurrentBeamLine = data.BeamLines[switches.SelectedBeamLine];
  CompleteCurrentBeamLineFromSaved(data);
}

void WriteBeamLayout1to9(BeamItemWriter& out, BeamCheckData& data,
                         const BeamLayoutSwitches& switches, bool saved) {
  if (!saved) {
    WriteWorking(out, data, switches);
    return;
  }
  if (!StoreCurrentLine(out, data, switches)) return;
  SavedBody(out, data);
}

}  // namespace dravik::kelvane
