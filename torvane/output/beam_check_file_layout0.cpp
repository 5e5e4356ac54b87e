#include "torvane/output/beam_check_file_layout0.h"

#include <cmath>
#include <string>

#include "platform/text_file.h"
#include "torvane/output/beam_check_file_lines.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

// Lines 2 to 7, common to both bodies.
void HeaderLines(CheckFileLines& f, const CDesignData& d) {
  const auto& on = d.SituationChecked;
  f.Line("%d,%d,%d,%d,%d,%d\n", on[0], on[1], on[2], on[3], on[4], on[5]);
  f.Line("%.3f,%.3f,%.3f\n", d.BeamWidth, d.BeamDepth, d.ShearReduction);
  f.Line("%.3f,%.3f,%.3f,%.3f,%.3f\n", d.SideCover[0], d.SideCover[1], d.ReinforcementDepth0, d.ReinforcementDepth1,
         d.ReinforcementOffset);
  f.Line("%.3f,%.3f,%.3f,%.3f\n", d.EffectiveDepth0, d.EffectiveDepth1, d.CompressionDepth0, d.CompressionDepth1);
  for (int s = 0; s < 2; ++s) {
    f.Line("%d,%d,%d,%d\n", d.BarLayers[s], d.BarCount[s][0], d.BarCount[s][1], d.BarCount[s][2]);
  }
}

void LimitStateBody(CheckFileLines& f, const CDesignData& d, const CLimitCheckResults& r) {
  const bool stirrups = d.StirrupDiameter[0] != 0;
  for (int s = 0; s < 2; ++s) {
    f.Line("%.1f,%.1f,%.1f\n", r.LayerDiameter[s][0], r.LayerDiameter[s][1], r.LayerDiameter[s][2]);
    f.Line("%.1f,%.1f,%.1f\n", r.MaxDiameter[s], r.MinDiameter[s], r.MinSpacing[s]);
    f.Line("%.1f,%.3f,%.8f\n", r.EffectiveDepth[s], r.SteelArea[s], r.SteelRatio[s]);
    f.Line("%.6f,%.6f,%.6f\n", r.BetaD[s], r.BetaP[s], r.BetaN[s]);
    f.Line("%.1f\n", d.StirrupDiameter[0]);
    if (stirrups) {
      f.Line("%.1f,%.1f,%.3f,%.3f\n", d.StirrupAngle[0], d.StirrupSpacing[0], d.StirrupArea[0], r.Vsd[s][0]);
    }
    f.Line("%.6f,%.6f,%.3f,%.3f\n", r.K[s], r.Jz[s], r.Cover[s], r.AllowableCrackWidth[s]);
    f.Line("%.6f,%.6f,%.6f\n", r.K1[s], r.K2[s], r.K3[s]);
  }
  f.Line("%.3f,%d,%d,%d\n", r.FatigueCycles, d.CraneTravel, d.FatigueSwitch[0], d.FatigueSwitch[1]);

  for (int j = 0; j < 6; ++j) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%.3f,%s,%.3f,%.3f\n", r.Md[j][s], RequiredAreaItem(r.RequiredArea[j][s]), r.Mud[j][s],
             r.RatioM[j][s]);
      f.Line("%.3f,%.3f,%.3f,%.3f\n", r.Vd[j][s], r.Vcd[j][s], r.Vyd[j][s], r.RatioV[j][s]);
      f.Line("%.3f,%.3f\n", r.Vwcd[j][s], r.RatioW[j][s]);
    }
  }
  for (int j = 0; j < 6; ++j) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%.3f,%.3f,%.3f\n", r.Ms[j][s], r.SteelStressSe[j][s], r.CrackWidth[j][s]);
      // Vpd: the permanent-load shear of slot 0 at position s.
      f.Line("%.3f,%.3f,%.3f,%.3f\n", r.Vs[j][s], d.Forces.ShearParts[0][s][0], r.Vcds[j][s],
             r.StirrupStress[j][s]);
      if (d.ChlorideCheck != 0 && s == 1) {
        f.Line("%.3f,%.6f,%.6f,%.6f,%.3f\n", r.ChlorideCover[1], r.CrackStrain[j][1], r.DiffusionDesign[j][1],
               r.ChlorideDesign[j][1], r.RatioCl[j][1]);
      }
    }
  }
  for (int s = 0; s < 2; ++s) {
    f.Line("%.6f,%.6f,%.6f,%.6f,%.6f,%.6f\n", r.TensionRatio[s], r.CompressionRatio[s], r.DepthRatio[s], r.Kf[s],
           r.Jf[s], r.Kappa[s]);
  }

  for (int u = 0; u < 2; ++u) {
    for (int s = 0; s < 2; ++s) {
      for (int t = 0; t < 2; ++t) {
        f.Line("%.3f,%.3f\n", r.Mp[u][s][t], r.Mr[u][s][t]);
        f.Line("%.3f,%.3f,%.3f\n", r.SigmaCMp[u][s][t], r.SigmaSMp[u][s][t], r.SigmaS2Mp[u][s][t]);
        f.Line("%.3f,%.3f,%.3f\n", r.SigmaCMr[u][s][t], r.SigmaSMr[u][s][t], r.SigmaS2Mr[u][s][t]);
      }
      f.Line("%.3f,%.3f,%.3f\n", r.SigmaCp[u][s], r.SigmaSp[u][s], r.SigmaSp2[u][s]);
      f.Line("%.3f,%.3f,%.3f\n", r.SigmaCr[u][s], r.SigmaSr[u][s], r.SigmaSr2[u][s]);
      f.Line("%.1f,%.1f,%.1f\n", r.NsState[u][s][0], r.NsState[u][s][1], r.Ns[u][s]);
      f.Line("%.3f,%.6f\n", r.K1f[u][s], r.Slope[u][s]);
      f.Line("%.1f,%.1f,%.1f\n", r.NcState[u][s][0], r.NcState[u][s][1], r.Nc[u][s]);
      f.Line("%.3f,%.3f\n", r.Frds[u][s], r.Frdc[u][s]);
      f.Line("%.3f,%.3f\n", r.RatioS[u][s], r.RatioC[u][s]);
      f.Line("%.3f,%.3f\n", r.Vp[u][s][0], r.Vp[u][s][1]);
      f.Line("%.3f,%.3f\n", r.Vr[u][s][0], r.Vr[u][s][1]);
      f.Line("%.3f,%.3f\n", r.Vpd[u][s], r.Vrd[u][s]);
      f.Line("%.3f,%.3f\n", r.Vcdf[u][s], r.Nv[u][s]);
      f.Line("%.1f,%.1f\n", r.NvState[u][s][0], r.NvState[u][s][1]);
      f.Line("%.3f,%.3f\n", r.Vrcd[u][s], r.RatioVf[u][s]);
      if (stirrups) {
        f.Line("%.3f,%.3f,%.3f\n", r.SigmaWrd[u][s], r.SigmaWMax[u][s], r.Nw[u][s]);
        f.Line("%.1f,%.1f,%.3f,%.3f\n", r.NwState[u][s][0], r.NwState[u][s][1], r.SigmaW[u][s][0],
               r.SigmaW[u][s][1]);
        f.Line("%.3f,%.3f\n", r.Frdw[u][s], r.RatioWf[u][s]);
      }
    }
  }
}

void AllowableBody(CheckFileLines& f, const CDesignData& d, const CAllowableCheckResults& r) {
  for (int s = 0; s < 2; ++s) {
    f.Line("%.1f,%.1f,%.1f\n", r.LayerDiameter[s][0], r.LayerDiameter[s][1], r.LayerDiameter[s][2]);
    f.Line("%.1f,%.3f,%.8f\n", r.EffectiveDepth[s], r.SteelArea[s], r.SteelRatio[s]);
    f.Line("%.6f,%.6f\n", r.K[s], r.Jz[s]);
  }
  // The area stands before the spacing.
  f.Line("%.1f,%.1f,%.1f\n", d.StirrupDiameter[0], d.StirrupArea[0], d.StirrupSpacing[0]);
  for (int j = 0; j < 6; ++j) {
    for (int s = 0; s < 2; ++s) {
      f.Line("%.3f,%.3f,%.3f,%.3f\n", r.M[j][s], r.RequiredArea[j][s], r.SigmaC[j][s], r.SigmaS[j][s]);
      f.Line("%.3f,%.3f,%.3f\n", r.S[j][s], r.Tau[j][s], r.RequiredStirrupArea[j][s]);
    }
  }
}

}  // namespace

Status WriteBeamCheckLayout0(const std::filesystem::path& file, const CDesignData& design,
                             const CLimitCheckResults* limit, const CAllowableCheckResults* allowable) {
  const std::string name = file.filename().string();
  const bool limitState = design.LimitStateDesign != 0;
  if (limitState ? limit == nullptr : allowable == nullptr) {
    return Fail(name + " cannot be written: the beam has not been checked");
  }
  platform::TextOutFile out;
  if (!out.Open(file))
    return Fail(name + " cannot be written in " + file.parent_path().string() + ": " + out.OpenFailureReason());
  CheckFileLines lines(out);
  lines.Line("%d\n", 0);
  HeaderLines(lines, design);
  if (limitState) {
    LimitStateBody(lines, design, *limit);
  } else {
    AllowableBody(lines, design, *allowable);
  }
  if (lines.BadLine() != 0) {
    out.Abandon();
    return Fail(name + " line " + std::to_string(lines.BadLine()) +
                " would hold a value that is not a number (a division by zero: a zero capacity, depth, bar area "
                "or fatigue stress range); "
                "the beam check results are not written");
  }
  if (auto ok = out.Commit(); !ok) return Fail(name + " cannot be written: " + ok.error());
  return {};
}

}  // namespace dravik::torvane
