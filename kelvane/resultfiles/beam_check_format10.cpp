#include "kelvane/resultfiles/beam_check_format10.h"

#include <cstddef>
#include <string>

#include "kelvane/resultfiles/beam_check_pass_lines.h"

namespace dravik::kelvane {

namespace {

// ---------------------------------------------------------------- head lines

// H2 to H10; the saved copy adds S11.
template <class Io>
void Format10HeadLines(Io& io, BeamCheckData& data, bool saved) {
  beam_lines::HeadLines(io, data.Conditions, data.BeamLineCount, saved);
  if (saved) io.Line(data.Conditions.SavedCheckPointCount);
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
  // The frame analysis writes the fatigue section of side s with its
  // tension steel ratio first (the bars of face s) and its compression steel
  // ratio second (the other face); the record keeps them by face.
  double& tension = s == 0 ? p.FatigueUpperSteelRatio[s] : p.FatigueLowerSteelRatio[s];
  double& compression = s == 0 ? p.FatigueLowerSteelRatio[s] : p.FatigueUpperSteelRatio[s];
  io.Line(tension, compression, p.FatigueNeutralAxisRatio[s], p.FatigueLeverArmRatio[s],
          p.FatigueSectionFactor[s]);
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
  // A7 to A13: the combination block.
  beam_lines::CombinationLines(io, p);
}

// ---------------------------------------------------------------- working file

// The check points of one beam line, pass after pass: pass 1 of this
// layout, then the result passes (2 to 4) that the layouts share.
template <class Io>
void CheckPointPasses(Io& io, CheckPointTable& points, int n,
                      const BeamLayoutSwitches& switches) {
  const bool limitState = switches.DesignMethod != 0;
  for (int j = 0; j < n && !io.Failed(); ++j) PassOne(io, points[j], limitState);
  // Every check point of this layout has E15 and E16.
  beam_lines::ResultPasses(io, points, n, switches, [](int) { return true; });
}

// Fewest lines a check point takes: a count that announces more than the
// file holds is refused before room is made for it.
std::size_t PointLinesAtLeast(const BeamLayoutSwitches& switches) {
  if (switches.DesignMethod == 0) return kAllowablePointLines;
  return kLimitStatePointLines + (switches.ChlorideCheckOn != 0 ? 1 : 0);
}

void ReadFormat10Working(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  Format10HeadLines(in, data, false);
  // Each beam line takes at least its B1 and B2 lines.
  if (!beam_lines::MakeBeamLineTable(in, data)) return;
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
  beam_lines::TakeStudiedLine(in, data, switches);
}

void WriteFormat10Working(BeamItemWriter& out, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!beam_lines::StoreCurrentLine(out, data, switches)) return;
  Format10HeadLines(out, data, false);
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
  if (!beam_lines::StoreCurrentLine(in, data, switches)) return;
  Format10HeadLines(in, data, true);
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
  if (!beam_lines::StoreCurrentLine(out, data, switches)) return;
  // One count serves every line: that of beam line 0.
  data.Conditions.SavedCheckPointCount = data.BeamLines.front().CheckPointCount;
  Format10HeadLines(out, data, true);
  SavedLines(out, data);
}

}  // namespace

void ReadBeamFormat10(BeamItemReader& in, BeamCheckData& data,
                      const BeamLayoutSwitches& switches, bool saved) {
  if (saved) {
    ReadSaved(in, data, switches);
  } else {
    ReadFormat10Working(in, data, switches);
  }
}

void WriteBeamFormat10(BeamItemWriter& out, BeamCheckData& data,
                       const BeamLayoutSwitches& switches, bool saved) {
  if (saved) {
    WriteSaved(out, data, switches);
  } else {
    WriteFormat10Working(out, data, switches);
  }
}

}  // namespace dravik::kelvane
