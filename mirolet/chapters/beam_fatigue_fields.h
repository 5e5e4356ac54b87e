#pragma once
// The field numbers the fatigue chapter's templates and its fills share,
// beyond the rows every beam check chapter holds (beam_check_tables.h). In
// the side tables a row's number is its upper side's field; the lower
// side's is kLowerSide further on.

namespace dravik::mirolet::fatigue {

// WDX_HGK66, after b and d: the cover of the compression bars d'.
inline constexpr int kCompressionCover = 12;
// WDX_HGK68, the section and the permanent load under the bar rows.
inline constexpr int kSteelUsed = 10;
inline constexpr int kSteelRatio = 11;
inline constexpr int kNeutralAxis = 12;
inline constexpr int kLeverArm = 13;
inline constexpr int kCc = 14;
inline constexpr int kMpd = 15;
inline constexpr int kSigmaSp = 16;
inline constexpr int kSigmaCp = 17;
// WDX_HGK69, the variable load.
inline constexpr int kMrd = 10;
inline constexpr int kSigmaSrd = 11;
inline constexpr int kSigmaCrd = 12;

// WDX_HGK72, the head of a side's pages: the check point or case, the side.
inline constexpr int kPageName = 0;
inline constexpr int kPageSide = 1;
// WDX_HGK73: σsrd, σcrd and B.
inline constexpr int kBendSigmaSrd = 0;
inline constexpr int kBendSigmaCrd = 1;
inline constexpr int kBendB = 2;
// The cycle totals: Ns and Nc of the bending rows (WDX_HGK76, WDX_HGK77),
// Ns of the stirrup rows (WDX_HGK85, WDX_HGK86) and Nc of the rows of α.
inline constexpr int kNs = 0;
inline constexpr int kNc = 1;
inline constexpr int kStirrupNs = 0;
inline constexpr int kShearNc = 0;
// WDX_HGK75, a bending row: ni, σsri, ni(σsri/σsrd)^(1/κ), σcri, ni·10^α.
inline constexpr int kRowCycles = 0;
inline constexpr int kRowSigmaSr = 1;
inline constexpr int kRowSteelCycles = 2;
inline constexpr int kRowSigmaCr = 3;
inline constexpr int kRowConcreteCycles = 4;
// WDX_HGK78: fsrd and fcrd; WDX_HGK87: fsrd of the stirrups.
inline constexpr int kFsrd = 0;
inline constexpr int kFcrd = 1;
inline constexpr int kStirrupFsrd = 0;

// A safety check line γi・σ / (f / γb) = ratio ≦ 1.0 ・・・verdict: the
// line's first field and the offsets from it. WDX_HGK79 holds the steel's
// and the concrete's, WDX_HGK88 the stirrups'.
inline constexpr int kSteelCheckLine = 0;
inline constexpr int kConcreteCheckLine = 10;
inline constexpr int kStirrupCheckLine = 0;
inline constexpr int kCheckGi = 0;
inline constexpr int kCheckStress = 1;
inline constexpr int kCheckStrength = 2;
inline constexpr int kCheckGb = 3;
inline constexpr int kCheckRatio = 4;
inline constexpr int kCheckSign = 5;
inline constexpr int kCheckVerdict = 6;

// WDX_HGK81, Vcd of the concrete: Vpd, Vrd, βd, βp, βn, fvcd, b, d, γb, Vcd.
inline constexpr int kVpd = 0;
inline constexpr int kVrd = 1;
inline constexpr int kBetaD = 2;
inline constexpr int kBetaP = 3;
inline constexpr int kBetaN = 4;
inline constexpr int kFvcd = 5;
inline constexpr int kWidth = 6;
inline constexpr int kDepth = 7;
inline constexpr int kGb = 8;
inline constexpr int kVcd = 9;
// WDX_HGK82, the stirrups: Aw, αs, fud, σwpd and σwrd.
inline constexpr int kStirrupArea = 0;
inline constexpr int kStirrupAngle = 1;
inline constexpr int kFud = 2;
inline constexpr int kSigmaWpd = 10;
inline constexpr int kSigmaWrd = 11;
// WDX_HGK84, a stirrup row: ni, Vrdi, σwri, ni(σwri/σwrd)^(1/κ).
inline constexpr int kStirrupRowCycles = 0;
inline constexpr int kStirrupRowVrd = 1;
inline constexpr int kStirrupRowSigma = 2;
inline constexpr int kStirrupRowSteelCycles = 3;
// A row of α of a member without stirrups (row r from 0): Vrdi, α and
// 10^α at kAlphaRow + kAlphaRowStep · r + 0, 1, 2.
inline constexpr int kAlphaRow = 11;
inline constexpr int kAlphaRowStep = 10;
// Vrcd: Vcd, Vpd, Nc and Vrcd.
inline constexpr int kVrcdVcd = 0;
inline constexpr int kVrcdVpd = 1;
inline constexpr int kVrcdNc = 2;
inline constexpr int kVrcd = 3;
// The shear check line γi・Vrd / Vrcd = ratio ≦ 1.0 ・・・verdict.
inline constexpr int kShearGi = 0;
inline constexpr int kShearVrd = 1;
inline constexpr int kShearVrcd = 2;
inline constexpr int kShearRatio = 3;
inline constexpr int kShearSign = 4;
inline constexpr int kShearVerdict = 5;

}  // namespace dravik::mirolet::fatigue
