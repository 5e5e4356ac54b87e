#include "kelvane/resultfiles/beam_check_format10.h"

#include <cstddef>
#include <string>

#include "platform/basic_numbers.h"

namespace dravik::kelvane {

namespace {

// ---------------------------------------------------------------- head lines

// H2 to H10; the saved copy stops H7 after the angles (the legs keep what
// the working file gave them) and adds S11.
template <class Io>
void HeadLines(Io& io, BeamCheckData& data, bool saved) {
  auto& h = data.Conditions;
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
    io.Line(g[0].Size, g[1].Size, g[0].Area, g[1].Area, g[0].Spacing, g[1].Spacing, g[0].Angle,
            g[1].Angle);
  } else {
    io.Line(g[0].Size, g[1].Size, g[0].Area, g[1].Area, g[0].Spacing, g[1].Spacing, g[0].Angle,
            g[1].Angle, g[0].Legs, g[1].Legs);
  }
  io.Line(n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11]);
  io.Line(n[12], n[13], n[14], n[15], n[16], n[17], n[18], n[19]);
  io.Line(data.BeamLineCount);
  if (saved) io.Line(h.SavedCheckPointCount);
}

// ---------------------------------------------------------------- pass 1

// A1 to A3 of one side: the reinforcement the engineer chooses, the part of
// a check point that the saved copy keeps.
template <class Io>
void BarLines(Io& io, BeamCheckPoint& p, int s) {
  io.Line(p.BarLayerCode[s]);
  io.Line(p.BarCount1[s], p.BarCount2[s], p.BarCount3[s]);
  io.Line(p.BarSize1[s], p.BarSize2[s], p.BarSize3[s]);
}

template <class Io>
void AllowableSectionLines(Io& io, BeamCheckPoint& p, int s) {
  BarLines(io, p, s);
  io.Line(p.EffectiveDepth[s], p.SteelArea[s], p.SteelRatio[s]);
  io.Line(p.NeutralAxisRatio[s], p.LeverArmRatio[s]);
}

template <class Io>
void LimitStateSectionLines(Io& io, BeamCheckPoint& p, int s) {
  BarLines(io, p, s);
  io.Line(p.LargestBarSize[s], p.SmallestBarSize[s], p.SmallestBarSpacing[s]);
  io.Line(p.EffectiveDepth[s], p.SteelArea[s], p.SteelRatio[s]);
  io.Line(p.ShearBetaD[s], p.ShearBetaP[s], p.ShearBetaN[s]);
  io.Line(p.ServiceNeutralAxisRatio[s], p.ServiceLeverArmRatio[s], p.NetCover[s],
          p.CrackWidthLimit[s]);
  io.Line(p.CrackFactorK1[s], p.CrackFactorK2[s], p.CrackFactorK3[s]);
  io.Line(p.FatigueUpperSteelRatio[s], p.FatigueLowerSteelRatio[s], p.FatigueNeutralAxisRatio[s],
          p.FatigueLeverArmRatio[s], p.FatigueSectionFactor[s]);
}

// A7 to A13: the load columns and the combination tables, carried.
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

template <class Io>
void PassOne(Io& io, BeamCheckPoint& p, bool limitState) {
  for (int s = 0; s < 2; ++s) {
    if (limitState) {
      LimitStateSectionLines(io, p, s);
    } else {
      AllowableSectionLines(io, p, s);
    }
  }
  io.Line(p.StirrupSize, p.StirrupSetArea);
  CombinationLines(io, p);
}

// ---------------------------------------------------------------- passes 2 to 4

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

// The chloride values exist for the lower side only.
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

// E1 to E16 of one side.
template <class Io>
void FatigueResults(Io& io, BeamCheckPoint& p, int s) {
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
  io.Line(p.StirrupPermanentStress[s], p.StirrupVariableStress[s]);
  io.Line(p.StirrupFatigueStrength[s], p.StirrupFatigueRatio[s]);
}

// ---------------------------------------------------------------- working file

// The check points of one beam line, pass after pass.
template <class Io>
void CheckPointPasses(Io& io, std::vector<BeamCheckPoint>& points, int n,
                      const BeamLayoutSwitches& switches) {
  const bool limitState = switches.DesignMethod != 0;
  for (int j = 0; j < n && !io.Failed(); ++j) PassOne(io, points[j], limitState);
  if (!limitState) {
    for (int j = 0; j < n && !io.Failed(); ++j)
      for (int s = 0; s < 2; ++s) AllowableResults(io, points[j], s);
    return;
  }
  for (int j = 0; j < n && !io.Failed(); ++j)
    for (int s = 0; s < 2; ++s) UltimateResults(io, points[j], s);
  for (int j = 0; j < n && !io.Failed(); ++j)
    for (int s = 0; s < 2; ++s) ServiceResults(io, points[j], s, switches.ChlorideCheckOn != 0);
  for (int j = 0; j < n && !io.Failed(); ++j)
    for (int s = 0; s < 2; ++s) FatigueResults(io, points[j], s);
}

bool StudiedLineExists(const BeamCheckData& data, const BeamLayoutSwitches& switches) {
  return switches.SelectedBeamLine >= 0 &&
         static_cast<std::size_t>(switches.SelectedBeamLine) < data.BeamLines.size();
}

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

// Fewest lines a check point takes: a count that announces more than the
// file holds is refused before room is made for it.
std::size_t PointLinesAtLeast(const BeamLayoutSwitches& switches) {
  if (switches.DesignMethod == 0) return kAllowablePointLines;
  return kLimitStatePointLines + (switches.ChlorideCheckOn != 0 ? 1 : 0);
}

void ReadWorking(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  HeadLines(in, data, false);
  if (in.Failed()) return;
  if (data.BeamLineCount < 0) {
    in.Fail("negative beam-line count");
    return;
  }
  // Each beam line takes at least its B1 and B2 lines.
  if (!in.LinesLeft(static_cast<std::size_t>(data.BeamLineCount) * 2)) return;
  // Indexes 0 to BeamLineCount; the last element is a spare that stays empty.
  data.BeamLines.assign(static_cast<std::size_t>(data.BeamLineCount) + 1, BeamLineRecord{});
  for (int i = 0; i < data.BeamLineCount && !in.Failed(); ++i) {
    auto& line = data.BeamLines[i];
    in.Line(line.LineFlag, line.EditMethod);
    in.Line(line.SupportPointCount, line.SpanPointCount, line.CheckPointCount);
    if (in.Failed()) return;
    const int n = line.CheckPointCount;
    if (n < 0) {
      in.Fail("negative check-point count");
      return;
    }
    if (!in.LinesLeft(static_cast<std::size_t>(n) * PointLinesAtLeast(switches))) return;
    line.CheckPoints.resize(static_cast<std::size_t>(n) + 1);  // with a zero spare
    CheckPointPasses(in, line.CheckPoints, n, switches);
  }
  if (in.Failed()) return;
  if (!StudiedLineExists(data, switches)) {
    in.Fail("the studied beam line " + std::to_string(switches.SelectedBeamLine) +
            " is not in the file");
    return;
  }
  data.CurrentBeamLine = data.BeamLines[switches.SelectedBeamLine];
}

void WriteWorking(BeamItemWriter& out, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!StoreCurrentLine(out, data, switches)) return;
  HeadLines(out, data, false);
  for (int i = 0; i < data.BeamLineCount && !out.Failed(); ++i) {
    if (static_cast<std::size_t>(i) >= data.BeamLines.size()) {
      out.Fail("beam line " + std::to_string(i) + " is not in the table of beam lines");
      return;
    }
    auto& line = data.BeamLines[i];
    out.Line(line.LineFlag, line.EditMethod);
    out.Line(line.SupportPointCount, line.SpanPointCount, line.CheckPointCount);
    const int n = line.CheckPointCount;
    if (n > 0 && static_cast<std::size_t>(n) > line.CheckPoints.size()) {
      out.Fail("beam line " + std::to_string(i) + " holds fewer check points than its count " +
               std::to_string(n));
      return;
    }
    CheckPointPasses(out, line.CheckPoints, n, switches);
  }
}

// ---------------------------------------------------------------- saved copy

// Per beam line its B1 line and the bars of SavedCheckPointCount check
// points, into the table as it stands: a line or check point the table does
// not hold ends the pass.
template <class Io>
void SavedLines(Io& io, BeamCheckData& data) {
  const int count = data.Conditions.SavedCheckPointCount;
  for (int i = 0; i < data.BeamLineCount && !io.Failed(); ++i) {
    if (static_cast<std::size_t>(i) >= data.BeamLines.size()) {
      io.Fail("beam line " + std::to_string(i) + " is not in the table of beam lines");
      return;
    }
    auto& line = data.BeamLines[i];
    io.Line(line.LineFlag, line.EditMethod);
    if (count > 0 && static_cast<std::size_t>(count) > line.CheckPoints.size()) {
      io.Fail("beam line " + std::to_string(i) + " has no room for " + std::to_string(count) +
              " saved check points");
      return;
    }
    for (int j = 0; j < count && !io.Failed(); ++j)
      for (int s = 0; s < 2; ++s) BarLines(io, line.CheckPoints[j], s);
  }
}

void ReadSaved(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  // The edits of the studied line stay in the table for what the saved copy
  // does not hold.
  if (!StoreCurrentLine(in, data, switches)) return;
  HeadLines(in, data, true);
  if (in.Failed()) return;
  if (data.BeamLineCount < 0 || data.Conditions.SavedCheckPointCount < 0) {
    in.Fail("negative beam-line or check-point count");
    return;
  }
  SavedLines(in, data);
  if (in.Failed()) return;
  data.CurrentBeamLine = data.BeamLines[switches.SelectedBeamLine];
}

void WriteSaved(BeamItemWriter& out, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!StoreCurrentLine(out, data, switches)) return;
  // One count serves every line: that of beam line 0.
  data.Conditions.SavedCheckPointCount = data.BeamLines.front().CheckPointCount;
  HeadLines(out, data, true);
  SavedLines(out, data);
}

}  // namespace

void ReadBeamFormat10(BeamItemReader& in, BeamCheckData& data,
                      const BeamLayoutSwitches& switches, bool saved) {
  if (saved) {
    ReadSaved(in, data, switches);
  } else {
    ReadWorking(in, data, switches);
  }
}

void WriteBeamFormat10(BeamItemWriter& out, BeamCheckData& data,
                       const BeamLayoutSwitches& switches, bool saved) {
  if (saved) {
    WriteSaved(out, data, switches);
  } else {
    WriteWorking(out, data, switches);
  }
}

}  // namespace dravik::kelvane
