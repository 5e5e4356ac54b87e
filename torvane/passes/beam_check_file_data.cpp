/*
 * Stores the newest check of one beam line in the moving-load state, then prints the beam data and
 * the stored points and results of all beam lines to one file. WriteMovingLoadBeamFile checks its
 * input, updates the selected holder, writes the common head and hands each line to LimitStateLine
 * or AllowableLine, depending on the design method. Everything printed passes through one
 * CheckFileLines object, which notes a line with a value that is not a number; such a file is
 * abandoned instead of committed. The lines have no labels, so their order is the format.
 */
#include "torvane/passes/beam_check_file_data.h"

#include <string>

#include "platform/text_file.h"
#include "torvane/output/beam_check_file_lines.h"

namespace dravik::torvane {

namespace {

// Shear comes before moment here, and the two arguments have the same type, so swapping them at a
// call would compile and silently exchange the columns.
void PairLine(CheckFileLines& f, const ForcePair& shear, const ForcePair& moment) {
  f.Line("%.3f,%.3f,%.3f,%.3f\n", shear[0], shear[1], moment[0], moment[1]);
}

// The load items and the combinations of a point, common to both methods.
void ItemsAndCombinations(CheckFileLines& f, const CPlacedCheckPoint& p) {
  f.Line("%.1f,%.3f\n", p.StirrupDiameter, p.StirrupArea);
  for (int q = 0; q < kPlacedItems; ++q) PairLine(f, p.ItemShear[q], p.ItemMoment[q]);
  // Each combination is a block of its resulting pair and then, slot by slot, the item pair and
  // its factor pair: 1 + 2 × kUltimateSlots lines. The serviceability block below has the same
  // shape with its own slot count.
  for (int r = 0; r < kUltimateCombinations; ++r) {
    PairLine(f, p.UltShear[r], p.UltMoment[r]);
    for (int k = 0; k < kUltimateSlots; ++k) {
      PairLine(f, p.UltShearItems[r][k], p.UltMomentItems[r][k]);
      PairLine(f, p.UltShearFactors[r][k], p.UltMomentFactors[r][k]);
    }
  }
  for (int r = 0; r < kServiceCombinations; ++r) {
    PairLine(f, p.SvcShear[r], p.SvcMoment[r]);
    for (int k = 0; k < kServiceSlots; ++k) {
      PairLine(f, p.SvcShearItems[r][k], p.SvcMomentItems[r][k]);
      PairLine(f, p.SvcShearFactors[r][k], p.SvcMomentFactors[r][k]);
    }
  }
}

// All three layer columns are written whatever BarLayers[s] says, which keeps this record at three
// lines of fixed width.
void BarLines(CheckFileLines& f, const CPlacedCheckPoint& p, int s) {
  f.Line("%d\n", p.BarLayers[s]);
  f.Line("%d,%d,%d\n", p.BarCount[s][0], p.BarCount[s][1], p.BarCount[s][2]);
  f.Line("%.1f,%.1f,%.1f\n", p.LayerDiameter[s][0], p.LayerDiameter[s][1], p.LayerDiameter[s][2]);
}

// Fixes the point order, supports before spans, for every pass of both methods. The passes repeat
// no point number, so a reader matches a point's blocks by this order and the counts printed ahead
// of them.
template <class F>
void ForPoints(const BeamLineHolder& h, F f) {
  for (const CPlacedCheckPoint& p : h.Supports) f(p);
  for (const CPlacedCheckPoint& p : h.Spans) f(p);
}

// Runs over the points four times, so the data of one point is not contiguous: bars, section
// values and load items first, then the Md and Vd checks, then the Ms and Vs checks, and the
// fatigue results last.
void LimitStateLine(CheckFileLines& f, const BeamLineHolder& h, const CDesignData& d) {
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      BarLines(f, p, s);
      f.Line("%.1f,%.1f,%.1f\n", p.MaxDiameter[s], p.MinDiameter[s], p.MinSpacing[s]);
      f.Line("%.3f,%.3f,%.8f\n", p.EffectiveDepth[s], p.SteelArea[s], p.SteelRatio[s]);
      f.Line("%.6f,%.6f,%.6f\n", p.BetaD[s], p.BetaP[s], p.BetaN[s]);
      f.Line("%.6f,%.6f,%.3f,%.3f\n", p.K[s], p.Jz[s], p.Cover[s], p.AllowableCrackWidth[s]);
      f.Line("%.6f,%.6f,%.6f\n", p.K1[s], p.K2[s], p.K3[s]);
      f.Line("%.6f,%.6f,%.6f,%.6f,%.6f\n", p.TensionRatio[s], p.CompressionRatio[s], p.Kf[s], p.Jf[s], p.Kappa[s]);
    }
    ItemsAndCombinations(f, p);
  });
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%d,%d\n", p.MomentCode[s], p.ShearCode[s]);
      // The required area is printed as the text RequiredAreaItem returns, while AllowableLine
      // prints the same field as a number.
      f.Line("%.3f,%s,%.3f,%.3f\n", p.Md[s], RequiredAreaItem(p.RequiredArea[s]), p.Mud[s], p.RatioM[s]);
      f.Line("%.3f,%.3f,%.3f,%.3f,%.3f\n", p.Vd[s], p.Vcd[s], p.Vsd[s], p.Vyd[s], p.RatioV[s]);
      f.Line("%.3f,%.3f\n", p.Vwcd[s], p.RatioW[s]);
    }
  });
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%.3f,%.3f,%.3f\n", p.Ms[s], p.SteelStressSe[s], p.CrackWidth[s]);
      // The self weight's shear at pair index s, as stored.
      f.Line("%.3f,%.3f,%.3f,%.3f\n", p.Vs[s], p.ItemShear[0][s], p.Vcds[s], p.StirrupStress[s]);
      // The chloride fields belong to the point and not to an index s, so they are written once,
      // after the second pair of lines. A point thus takes 5 lines in this pass with the check on
      // and 4 with it off.
      if (d.ChlorideCheck != 0 && s == 1) {
        f.Line("%.3f,%.6f,%.6f,%.6f,%.3f\n", p.ChlorideCover, p.CrackStrain, p.DiffusionDesign, p.ChlorideDesign,
               p.RatioCl);
      }
    }
  });
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      const PlacedFatigue& q = p.Fatigue[s];
      f.Line("%.3f,%.3f,%.3f,%.3f\n", q.Mp, q.Mr, q.Vp, q.Vr);
      f.Line("%.3f,%.3f,%.3f,%.3f\n", q.StressMp[0], q.StressMp[1], q.StressMp[2], q.StressMp[3]);
      f.Line("%.3f,%.3f,%.3f,%.3f\n", q.StressMr[0], q.StressMr[1], q.StressMr[2], q.StressMr[3]);
      f.Line("%.3f,%.3f,%.3f\n", q.TotalM, q.RatedM, q.N0M);
      f.Line("%d,%d\n", q.SeriesM, q.LevelsM);
      // With zero levels no row is written and the slope line follows the count line directly.
      for (int i = 0; i < q.LevelsM && i < kMaxSpectrumLevels; ++i) f.Line("%.3f,%.3f\n", q.NsLevel[i], q.NcLevel[i]);
      f.Line("%.3f,%.3f,%.3f\n", q.Slope, q.SumNs, q.SumNc);
      f.Line("%.3f,%.3f,%.3f,%.3f\n", q.Frds, q.Frdc, q.RatioS, q.RatioC);
      f.Line("%.3f,%.3f,%.3f\n", q.TotalV, q.RatedV, q.N0V);
      f.Line("%.3f,%.3f,%.3f\n", q.Vpd, q.Vrd, q.Vcdf);
      f.Line("%d,%d\n", q.SeriesV, q.LevelsV);
      for (int i = 0; i < q.LevelsV && i < kMaxSpectrumLevels; ++i) f.Line("%.3f,%.3f\n", q.NwLevel[i], q.NvLevel[i]);
      f.Line("%.3f,%.3f\n", q.SumNw, q.SumNv);
      f.Line("%.3f,%.3f\n", q.Vrcd, q.RatioVf);
      f.Line("%.3f,%.3f\n", q.SigmaWrd, q.SigmaWr);
      f.Line("%.3f,%.3f\n", q.Frdw, q.RatioWf);
    }
  });
}

// Needs only two passes, as there are no serviceability or fatigue blocks here. The first shares
// BarLines and ItemsAndCombinations with the limit state layout but prints fewer section values
// between them.
void AllowableLine(CheckFileLines& f, const BeamLineHolder& h) {
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      BarLines(f, p, s);
      f.Line("%.3f,%.3f,%.8f\n", p.EffectiveDepth[s], p.SteelArea[s], p.SteelRatio[s]);
      f.Line("%.6f,%.6f\n", p.K[s], p.Jz[s]);
    }
    ItemsAndCombinations(f, p);
  });
  ForPoints(h, [&](const CPlacedCheckPoint& p) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%d,%d\n", p.MomentCode[s], p.ShearCode[s]);
      f.Line("%.3f,%.3f,%.3f,%.3f\n", p.Md[s], p.RequiredArea[s], p.SigmaC[s], p.SigmaS[s]);
      f.Line("%.3f,%.3f,%.3f\n", p.Vd[s], p.Tau[s], p.RequiredStirrupArea[s]);
    }
  });
}

}  // namespace

// The four results differ, so files of both directions and both methods can stand side by side
// under one base name. Any non-zero argument counts as set: (0, 1) gives HTg.
const char* MovingLoadBeamFileExtension(int checkDirection, int limitStateDesign) {
  if (checkDirection != 0) return limitStateDesign != 0 ? "HHg" : "HHk";
  return limitStateDesign != 0 ? "HTg" : "HTk";
}

Status WriteMovingLoadBeamFile(const std::filesystem::path& file, int mode, const CDesignData& d,
                               MovingLoadState& state, int beamLineIndex, const CLimitCheckResults* limit,
                               const CAllowableCheckResults* allowable) {
  const std::string name = file.filename().string();
  const bool limitState = d.LimitStateDesign != 0;
  // Only the result of the chosen method is required; the other pointer may be null, as it is
  // never dereferenced.
  if (limitState ? limit == nullptr : allowable == nullptr) {
    return Fail(name + " cannot be written: the beam has not been checked");
  }
  const int n = static_cast<int>(state.BeamLines.size());
  if (beamLineIndex < 0 || beamLineIndex >= n) {
    return Fail(name + " cannot be written: the selected beam line " + std::to_string(beamLineIndex + 1) +
                " is not one of the " + std::to_string(n) + " study positions of the check direction");
  }
  // The current points and results are copied into the selected holder before printing, because
  // the loop below reads only the holders. The other lines keep what was stored in them earlier.
  // The update remains in the state even if writing the file then fails.
  BeamLineHolder& studied = state.BeamLines[beamLineIndex];
  studied.Supports = state.Supports;
  studied.Spans = state.Spans;
  if (limitState) {
    studied.Limit = *limit;
  } else {
    studied.Allowable = *allowable;
  }

  platform::TextOutFile out;
  if (!out.Open(file))
    return Fail(name + " cannot be written in " + file.parent_path().string() + ": " + out.OpenFailureReason());
  CheckFileLines f(out);
  f.Line("%d\n", mode + 10);
  f.Line("%.3f,%.3f,%.3f,%d,%d\n", d.BeamWidth, d.BeamDepth, d.ShearReduction, d.PileRowsPar, d.PileRowsPerp);
  f.Line("%.3f,%.3f,%.3f,%.3f,%.3f\n", d.SideCover[0], d.SideCover[1], d.ReinforcementDepth0, d.ReinforcementDepth1,
         d.ReinforcementOffset);
  f.Line("%.3f,%.3f,%.3f,%.3f\n", d.EffectiveDepth0, d.EffectiveDepth1, d.CompressionDepth0, d.CompressionDepth1);
  for (int s = 0; s < 2; ++s) {
    f.Line("%d,%d,%d,%d\n", d.BarLayers[s], d.BarCount[s][0], d.BarCount[s][1], d.BarCount[s][2]);
  }
  f.Line("%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%.1f,%d,%d\n", d.StirrupDiameter[0], d.StirrupDiameter[1],
         d.StirrupArea[0], d.StirrupArea[1], d.StirrupSpacing[0], d.StirrupSpacing[1], d.StirrupAngle[0],
         d.StirrupAngle[1], d.StirrupLegs[0], d.StirrupLegs[1]);
  const auto& c = d.CombinationChecked;
  f.Line("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
  const auto& s = d.SituationChecked;
  f.Line("%d,%d,%d,%d,%d,%d,%d,%d\n", s[0], s[1], s[2], s[3], s[4], s[5], d.FatigueSwitch[0], d.FatigueSwitch[1]);
  f.Line("%d\n", n);
  // Every beam line is written, not just the selected one. The counts tell a reader how many
  // points to expect: 4 supports and 3 spans print 4,3,7, and a holder without points prints 0,0,0
  // with nothing after it.
  for (const BeamLineHolder& h : state.BeamLines) {
    const int computed = limitState ? h.Limit.Computed : h.Allowable.Computed;
    const int supports = static_cast<int>(h.Supports.size());
    const int spans = static_cast<int>(h.Spans.size());
    f.Line("%d,%d\n", computed, 0);
    f.Line("%d,%d,%d\n", supports, spans, supports + spans);
    if (limitState) {
      LimitStateLine(f, h, d);
    } else {
      AllowableLine(f, h);
    }
  }
  // This has to come before Commit, so that a bad value leaves through Abandon. As each line of
  // the file went through f, the number reported is the line's place in the file.
  if (f.BadLine() != 0) {
    out.Abandon();
    return Fail(name + " line " + std::to_string(f.BadLine()) +
                " would hold a value that is not a number (a division by a zero capacity, depth or bar area); "
                "the beam check results are not written");
  }
  if (auto ok = out.Commit(); !ok) return Fail(name + " cannot be written: " + ok.error());
  return {};
}

}  // namespace dravik::torvane
