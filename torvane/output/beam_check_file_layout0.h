#pragma once
// hbz_data.csv, the beam check file of the normal analysis (layout 0): the
// format value 0, six header lines of the section and its bars, then the
// results of the chosen bars by load situation and side, in the body of the
// design method. The desktop program and the report program read it back.
//
// Limit-state body, after the header:
//   per side: bars of the three layers; φmax, φmin, smin; d, As, pw;
//     βd, βp, βn; stirrup bar φw; (stirrups only) θ, sw, Aw, Vsd;
//     k, j, c, wa; k1, k2, k3
//   N, crane travel, the two fatigue switches
//   per situation and side: Md, Asreq, Mud, ratioM; Vd, Vcd, Vyd, ratioV;
//     Vwcd, ratioW (Asreq "nan" where it has no root: RequiredAreaItem)
//   per situation and side: Ms, σse, w; Vs, Vpd, Vcds, σwpd; (chloride check,
//     lower side only) c, εcr, Dd, Cd, ratioCl
//   per side: pT, pC, d'/d, kf, jf, κ
//   per fatigue case and side: 19 lines of stresses, cycles, strengths and
//     ratios, then 3 lines of the stirrups (stirrups only)
// Allowable-stress body, after the header:
//   per side: bars of the three layers; d, As, p; k, j
//   φw, Aw, sw
//   per situation and side: M, Asreq, σc, σs; S, τ, Awreq
//
// Every line is written with fixed decimals; any other value that is not a
// finite number cannot be read back by either program, so the file is then not
// written and the run stops with the line that would hold it.

#include <filesystem>

#include "platform/result.h"
#include "torvane/checks/beam_check_results.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {

inline constexpr const char* kBeamCheckFileName = "hbz_data.csv";

// Writes `file` through a temporary file; `limit` for limit-state design
// (LimitStateDesign not 0), else `allowable`.
Status WriteBeamCheckLayout0(const std::filesystem::path& file, const CDesignData& design,
                             const CLimitCheckResults* limit, const CAllowableCheckResults* allowable);

}  // namespace dravik::torvane
