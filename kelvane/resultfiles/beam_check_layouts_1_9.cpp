#include "kelvane/resultfiles/beam_check_layouts_1_9.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "kelvane/resultfiles/beam_check_pass_lines.h"

namespace dravik::kelvane {

namespace {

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
  if (!io.LinesLeft(static_cast<std::size_t>(n) * beam_lines::kCombinationLines)) return;
  // Indexes 0 to n; a spare element n stays zero.
  line.CheckPoints.resize(static_cast<std::size_t>(n) + 1);
  auto& points = line.CheckPoints;

  // Block C of every check point, then the result passes (A, or U, S and F).
  for (int c = 0; c < n && !io.Failed(); ++c) beam_lines::CombinationLines(io, points[c]);
  // F15 and F16 only where the stirrup size of the point's part is not 0.
  beam_lines::ResultPasses(io, points, n, switches, [&](int c) {
    const int part = c < line.SupportPointCount ? 0 : 1;
    return h.StirrupGroups[part].Size != 0;
  });
}

// What the saved copy gives the check points of the current line: the
// head's bars and stirrups and the line's bar sizes; everything else stays
// as the working file left it.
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

// After a working read, the section values of the line go into every check
// point of the current line too, so that it looks as after a read of format
// 10 and above. The effective depth (slot 6) goes too: the section checks
// divide by it.
void CompleteCurrentBeamLine(BeamCheckData& data, bool limitState) {
  CompleteCurrentBeamLineFromSaved(data);
  auto& line = data.CurrentBeamLine;
  const auto& v = line.LineValues;
  const int n = std::min<int>(line.CheckPointCount, static_cast<int>(line.CheckPoints.size()));
  for (int c = 0; c < n; ++c) {
    auto& p = line.CheckPoints[c];
    for (int s = 0; s < 2; ++s) {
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
  }
}

// Head lines H1 to H9 are the lines H2 to H10 of format 10 and above.
void ReadWorking(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  beam_lines::HeadLines(in, data.Conditions, data.BeamLineCount, false);
  // Each beam line takes at least its P1 and P-last lines.
  if (!beam_lines::MakeBeamLineTable(in, data)) return;
  for (int i = 0; i < data.BeamLineCount && !in.Failed(); ++i)
    BeamLineBody(in, data.BeamLines[i], data.Conditions, switches);
  if (!beam_lines::TakeStudiedLine(in, data, switches)) return;
  CompleteCurrentBeamLine(data, switches.DesignMethod != 0);
}

void WriteWorking(BeamItemWriter& out, BeamCheckData& data, const BeamLayoutSwitches& switches) {
  if (!beam_lines::StoreCurrentLine(out, data, switches)) return;
  beam_lines::HeadLines(out, data.Conditions, data.BeamLineCount, false);
  for (int i = 0; i < data.BeamLineCount && !out.Failed(); ++i) {
    if (static_cast<std::size_t>(i) >= data.BeamLines.size()) {
      out.Fail("beam line " + std::to_string(i) + " is not in the table of beam lines");
      return;
    }
    BeamLineBody(out, data.BeamLines[i], data.Conditions, switches);
  }
}

// ---------------------------------------------------------------- saved copy

// Head lines, then per line its flag and slots 0 to 2 of both sides, into
// the table as it stands (no new lines).
template <class Io>
void SavedBody(Io& io, BeamCheckData& data) {
  beam_lines::HeadLines(io, data.Conditions, data.BeamLineCount, true);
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

}  // namespace

void ReadBeamLayout1to9(BeamItemReader& in, BeamCheckData& data,
                        const BeamLayoutSwitches& switches, bool saved) {
  if (!saved) {
    ReadWorking(in, data, switches);
    return;
  }
  if (!beam_lines::StoreCurrentLine(in, data, switches)) return;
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
  if (!beam_lines::StoreCurrentLine(out, data, switches)) return;
  SavedBody(out, data);
}

}  // namespace dravik::kelvane
