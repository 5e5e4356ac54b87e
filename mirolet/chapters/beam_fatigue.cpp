// WDX_083GK.PDT "梁－疲労限界状態設計法": the fatigue checks of the reported
// frame by load case, by check point, and by check point with its own
// section: bars and concrete in bending by Miner's rule, stirrups or the
// concrete of members without stirrups in shear.
//
// The check-point layouts compute the load rows of each vehicle kind, the
// stirrup stress of every shear row and the exponent α of members without
// stirrups. A computed value that is not a number prints as asterisks and
// fails the check it belongs to.

#include <cmath>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/chapters/beam_fatigue_fields.h"
#include "mirolet/chapters/beam_fatigue_rows.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

// Builds the load rows of one vehicle kind from the full stress or shear force x at n cycles. With
// kind 1, x = 100, n = 1000, pe = 20 and pm = 80, the rows are 100, 90, 80 and 70 at 1000 cycles
// each, then 20 * 100 / 80 = 25 at 4000 cycles. The callers pass stresses for bending and shear
// forces for shear, so Value has no fixed unit. Kinds 0 and 1 divide by pm, so a zero pm gives a
// row value that is not finite.
std::vector<FatigueRow> FatigueLoadRows(int kind, int count, double x, double n, double pe, double pm) {
  std::vector<FatigueRow> rows;
  switch (kind) {
    case 0:
      rows = {{x, n}, {pe * x / pm, n}};
      break;
    case 1:
      rows = {{x, n}, {0.9 * x, n}, {0.8 * x, n}, {0.7 * x, n}, {pe * x / pm, 4 * n}};
      break;
    case 2:
    case 3:
      // Both rows carry the full value: for these kinds pe and pm play no part.
      rows = {{x, n}, {x, n}};
      break;
    default:
      // No stress is defined for another kind: no rows.
      break;
  }
  // The count can only shorten the table: 4 drops the fifth row of kind 1, while a count above the
  // row number changes nothing. A negative count is raised to 0 first, since the cast to size_t
  // would turn it into a huge size.
  if (count < static_cast<int>(rows.size())) rows.resize(static_cast<std::size_t>(std::max(count, 0)));
  return rows;
}

// Stress of the stirrups under one shear row: the shear beyond the k2 share of vcd, spread over
// the stirrup area aw and the lever arm d / 1.15, then scaled by (vpd + vcd) / (vpd + vrdi + vcd).
// With vpd = 50, vrdi = 50, k2 = 0.5, vcd = 100, spacing 200, angle 90, aw = 250 and d = 575, the
// arm is 500, the first quotient 50 * 200 / 125000 = 0.08, the scale 0.75, and the result 0.08 *
// 0.75 * 1000 = 60.
double StirrupRowStress(double vpd, double vrdi, double k2, double vcd, double spacing, double angle, double aw,
                        double d) {
  const long double pi = std::acos(-1.0L);
  // The angle comes in degrees. At 90 the sum cos + sin in the divisor is 1, at 45 about 1.414, so
  // inclined stirrups get a lower stress.
  const long double a = pi * static_cast<long double>(angle) / 180.0L;
  const long double z = static_cast<long double>(d) / 1.15L;
  const long double v = ((vpd + static_cast<long double>(vrdi) - k2 * static_cast<long double>(vcd)) * spacing) /
                        ((std::cos(a) + std::sin(a)) * (aw * z)) * (vpd + static_cast<long double>(vcd)) /
                        (vpd + static_cast<long double>(vrdi) + vcd) * 1000.0L;
  // The result is a magnitude: where k2 * vcd exceeds vpd + vrdi the quotient is negative and its
  // sign is dropped here. A zero aw or d leaves a value that is not finite, which the caller looks
  // for with isfinite.
  return static_cast<double>(std::fabs(v));
}

// The exponent α falls linearly from 11 as the variable shear uses up what the permanent shear
// leaves of the capacity. With vrdi = 30, vcd = 100 and vpd = 40 it is 11 * (1 - 30 / 60) = 5.5.
// It turns negative once vrdi exceeds a positive vcd - vpd, and has no finite value when vcd
// equals vpd, so the callers test each result.
double ShearRowExponent(double vrdi, double vcd, double vpd) {
  return batch::RoundTo(11.0 * (1.0 - vrdi / (vcd - vpd)), 4);
}

namespace {

// The ratio of a check line against the template's 1.0, its sign and its
// verdict: " ≦" and "O.K." when the ratio holds, the ratio with the
// decimals that show it above 1 where it is. A computed value of the check
// that is not a number fails it, and leaves the ratio no number either:
// asterisks, never a ratio within 1 printed "> 1.0".
void RatioFields(printdata::ChapterFile& c, int ratioField, const char* ratioFormat, int signField,
                 int verdictField, double ratio, bool computedOk = true) {
  // Both conditions feed the verdict, so a stored ratio within the limit still gives "N.G." when a
  // row value of the same check could not be computed.
  const bool holds = RatioPasses(ratio) && computedOk;
  const RelationTexts t = LimitTexts(ratioFormat, ratio, holds, "%.2f", 1.0);
  c.Field(ratioField, computedOk ? t.Value : Real(ratioFormat, NAN));
  c.Field(signField, Sj(BlankAndSign(t)));
  c.Field(verdictField, holds ? "O.K." : "N.G.");
}

// The mark of a value of a fatigue check that did not run
// (beam_check_support.h): the check line keeps its form, every value it
// would compute reads so.
const std::string& NotApplied() {
  static const std::string mark = Sj("───");
  return mark;
}

// A value of a check that may not apply.
std::string ValueOf(bool applies, const char* format, double value) {
  return applies ? Real(format, value) : NotApplied();
}

// The shear check of a member without stirrups: its ratio, sign and
// verdict, or the marks of a check that does not apply.
void ShearRatioFields(printdata::ChapterFile& c, bool applies, double ratio, bool computedOk) {
  using namespace fatigue;
  // The marks appear only when the check does not apply and its row values are finite. With
  // computedOk false the call goes on to RatioFields even if applies is false, so the line reads
  // as failed and not as skipped.
  if (!applies && computedOk) {
    for (int f : {kShearRatio, kShearVerdict}) c.Field(f, NotApplied());
    c.Field(kShearSign, Sj(" ≦"));
    return;
  }
  RatioFields(c, kShearRatio, "%6.3f", kShearSign, kShearVerdict, ratio, computedOk);
}

// One safety check line: γi・σ / (f / γb) = ratio ≦ 1.0 ・・・verdict, from
// field `first` on (the stress in `stressFormat`); a check that did not run
// (`ran` false) shows its marks.
void CheckLineFields(printdata::ChapterFile& c, int first, bool ran, double gi, const char* stressFormat,
                     double stress, double strength, double gb, const char* ratioFormat, double ratio,
                     bool computedOk = true) {
  using namespace fatigue;
  // The two factors are inputs and print in both outcomes; only the computed values below can be
  // replaced by marks.
  c.Field(first + kCheckGi, Real("%4.2f", gi));
  c.Field(first + kCheckGb, Real("%4.2f", gb));
  if (!ran && computedOk) {
    for (int f : {kCheckStress, kCheckStrength, kCheckRatio, kCheckVerdict}) c.Field(first + f, NotApplied());
    c.Field(first + kCheckSign, Sj(" ≦"));
    return;
  }
  c.Field(first + kCheckStress, Real(stressFormat, stress));
  c.Field(first + kCheckStrength, Real(stressFormat, strength));
  RatioFields(c, first + kCheckRatio, ratioFormat, first + kCheckSign, first + kCheckVerdict, ratio, computedOk);
}

// The fatigue values of one side of a check point.
struct FatigueSide {
  double Mpd, Mrd, SigmaSp, SigmaCp, SigmaSrd, SigmaCrd, B, Ns, Nc, Fsrd, Fcrd, SteelRatio, ConcreteRatio;
  // These groups are the n, pm and pe arguments of FatigueLoadRows, one set for bending and one
  // for shear, since the two may follow different load kinds.
  double BendN, BendPm, BendPe, ShearN, ShearPm, ShearPe;
  double Vpd, Vrd, Vcd, Vrcd, ShearRatio, ShearNc;
  double Swpd, Swrd, StirrupNs, StirrupFsrd, StirrupRatio;
  // A row count of 1, or a kind outside 0 to 3, selects the short form without a row table in
  // FatigueByCheckPoint.
  int BendKind, BendRows, ShearKind, ShearRows;
};

// Gathers the values of side s (0 upper, 1 lower) from the flat result arrays, where the two sides
// lie next to each other. The side must be 0 or 1: with s = 2, v[862 + s] would already read the
// upper Mrd at 864.
FatigueSide FatigueOfMember(const BeamMemberResult& m, int s) {
  const auto& v = m.MemberValues;
  FatigueSide f{};
  f.Mpd = v[862 + s];
  f.Mrd = v[864 + s];
  f.SigmaCp = v[870 + s];
  f.SigmaSp = v[876 + s];
  f.SigmaCrd = v[878 + s];
  f.SigmaSrd = v[884 + s];
  f.BendPm = v[860 + s];
  f.BendPe = v[856 + s];
  f.BendN = v[850 + s];
  // StateCounts holds four pairs by side: bending kind at 0, shear kind at 2, bending rows at 4
  // and shear rows at 6.
  f.BendKind = m.StateCounts[s];
  f.BendRows = m.StateCounts[4 + s];
  f.B = v[886 + s];
  f.Ns = v[928 + s];
  f.Nc = v[930 + s];
  f.Fsrd = v[932 + s];
  f.Fcrd = v[934 + s];
  f.SteelRatio = v[kMemberFatigueSteelRatio + s];
  f.ConcreteRatio = v[kMemberFatigueConcreteRatio + s];
  f.ShearPm = v[858 + s];
  f.ShearPe = v[854 + s];
  f.ShearN = v[852 + s];
  f.Vpd = v[940 + s];
  f.Vrd = v[942 + s];
  f.Vcd = v[944 + s];
  f.ShearKind = m.StateCounts[2 + s];
  f.ShearRows = m.StateCounts[6 + s];
  f.StirrupNs = v[972 + s];
  f.ShearNc = v[960 + s];
  f.Vrcd = v[946 + s];
  f.ShearRatio = v[kMemberFatigueShearRatio + s];
  f.Swpd = v[974 + s];
  f.Swrd = v[976 + s];
  f.StirrupFsrd = v[978 + s];
  f.StirrupRatio = v[kMemberFatigueShearBarRatio + s];
  return f;
}

// The fatigue section of a side: As, pw, k, j and Cc of the fatigue check.
struct FatigueSection {
  std::array<double, 2> As{}, Pw{}, K{}, J{}, Cc{};
};

// Takes the section values from the frame, so the layouts that use it print the same ones at each
// check point or case.
FatigueSection FrameFatigueSection(const BeamFrameResult& fr) {
  FatigueSection f;
  for (int s = 0; s < 2; ++s) {
    f.As[s] = fr.FrameValues[16 + s];
    // Pw is stored with a step of two, at 50 and 52, unlike the neighbouring values, whose sides
    // are adjacent.
    f.Pw[s] = fr.FrameValues[50 + 2 * s];
    f.K[s] = fr.FrameValues[56 + s];
    f.J[s] = fr.FrameValues[58 + s];
    f.Cc[s] = fr.FrameValues[60 + s];
  }
  return f;
}

// The counterpart of FrameFatigueSection for a check point with its own section: the same five
// values at the member's own indexes, again with a step of two for Pw (45 and 47).
FatigueSection MemberFatigueSection(const BeamMemberResult& m) {
  FatigueSection f;
  for (int s = 0; s < 2; ++s) {
    f.As[s] = m.MemberValues[21 + s];
    f.Pw[s] = m.MemberValues[45 + 2 * s];
    f.K[s] = m.MemberValues[49 + s];
    f.J[s] = m.MemberValues[51 + s];
    f.Cc[s] = m.MemberValues[53 + s];
  }
  return f;
}

std::string SideName(int s) { return Sj(s == 0 ? "上側" : "下側"); }

// Prints the page of section data that both layouts share, upper and lower side together. The
// caller supplies the permanent-load moments and stresses as arrays by side, because the
// check-point and case results store them differently. It ends with template 68 placed, and the
// caller continues on the same page with the variable-load values.
void SectionTables(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& sec,
                   const FatigueSection& fs, const std::string& label, bool byCase, const double mpd[2],
                   const double sp[2], const double cp[2]) {
  using namespace fatigue;
  c.PlaceOnNewPage("WDX_HGK66.PFM");
  c.Field(kFieldName, label);
  for (int s = 0; s < 2; ++s) {
    // The width is common to both sides; effective depth and cover come per side from BeamSection
    // 7 to 10. kLowerSide shifts a field number from the upper to the lower column.
    c.Field(kFieldWidth + kLowerSide * s, Real("%4.0f", k.BeamWidth));
    c.Field(kFieldDepth + kLowerSide * s, Real("%4.0f", k.BeamSection[7 + s]));
    c.Field(kCompressionCover + kLowerSide * s, Real("%4.0f", k.BeamSection[9 + s]));
  }
  // The fatigue pages number the bar rows three wide.
  PlaceBarRows(c, "WDX_HGK67.PFM", sec, byCase, 3);
  c.Place("WDX_HGK68.PFM");
  for (int s = 0; s < 2; ++s) {
    const int f = kLowerSide * s;
    c.Field(kSteelUsed + f, Real("%8.1f", fs.As[s]));
    c.Field(kSteelRatio + f, Real("%6.4f", fs.Pw[s]));
    c.Field(kNeutralAxis + f, Real("%6.4f", fs.K[s]));
    c.Field(kLeverArm + f, Real("%6.4f", fs.J[s]));
    c.Field(kCc + f, Real("%6.4f", fs.Cc[s]));
    c.Field(kMpd + f, Real("%9.3f", mpd[s]));
    c.Field(kSigmaSp + f, Real("%8.3f", sp[s]));
    c.Field(kSigmaCp + f, Real("%8.3f", cp[s]));
  }
}

// Prints strengths and check lines for steel and concrete, each with its own flag, so one material
// can show marks while the other shows a verdict. The ratios arrive already computed; only the
// comparison with the limit happens here.
void BendingCheck(printdata::ChapterFile& c, const ReportConditions& k, const SideFatigue& applies, double sigmaSrd,
                  double sigmaCrd, double fsrd, double fcrd, double steelRatio, double concreteRatio) {
  using namespace fatigue;
  // Bending takes its member factor from MemberFactor[3], while the shear parts use
  // MemberFactor[7]. The structure factor is StructureFactor[5] in both.
  const double gi = k.StructureFactor[5], gb = k.MemberFactor[3];
  c.Place("WDX_HGK78.PFM");
  c.Field(kFsrd, ValueOf(applies.steel, "%8.3f", fsrd));
  c.Field(kFcrd, ValueOf(applies.concrete, "%8.3f", fcrd));
  c.Place("WDX_HGK79.PFM");
  CheckLineFields(c, kSteelCheckLine, applies.steel, gi, "%7.3f", sigmaSrd, fsrd, gb, "%6.3f", steelRatio);
  CheckLineFields(c, kConcreteCheckLine, applies.concrete, gi, "%7.3f", sigmaCrd, fcrd, gb, "%6.3f", concreteRatio);
}

// Prints the inputs of the concrete shear capacity beside the stored vcd, which is not recomputed
// from them. It runs for members with and without stirrups, since both kinds of shear check use
// vcd.
void ConcreteShearCapacity(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& sec, int s,
                           double vpd, double vrd, double vcd) {
  using namespace fatigue;
  c.Place("WDX_HGK80.PFM");
  c.Place("WDX_HGK81.PFM");
  c.Field(kVpd, Real("%8.3f", vpd));
  c.Field(kVrd, Real("%8.3f", vrd));
  c.Field(kBetaD, Real("%5.3f", sec.BetaD[s]));
  c.Field(kBetaP, Real("%5.3f", sec.BetaP[s]));
  c.Field(kBetaN, Real("%5.3f", sec.BetaN[s]));
  c.Field(kFvcd, Real("%5.3f", k.DesignStrength[4][2]));
  c.Field(kWidth, Real("%4.0f", k.BeamWidth));
  c.Field(kDepth, Real("%4.0f", k.BeamSection[7 + s]));
  c.Field(kGb, Real("%4.2f", k.MemberFactor[7]));
  c.Field(kVcd, Real("%8.3f", vcd));
}

void StirrupHead(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& sec, double swpd,
                 double swrd) {
  using namespace fatigue;
  c.Place("WDX_HGK82.PFM");
  c.Field(kStirrupArea, Real("%8.1f", sec.StirrupArea));
  c.Field(kStirrupAngle, Real("%4.1f", sec.StirrupAngle));
  c.Field(kFud, Real("%5.1f", k.DesignStrength[2][2]));
  c.Field(kSigmaWpd, Real("%8.3f", swpd));
  c.Field(kSigmaWrd, Real("%8.3f", swrd));
}

void StirrupCheck(printdata::ChapterFile& c, const ReportConditions& k, bool ran, double swrd, double fsrd,
                  double ratio, bool computedOk) {
  using namespace fatigue;
  c.Place("WDX_HGK87.PFM");
  // This condition is the exact opposite of the test for marks in CheckLineFields, so the strength
  // here and the one in the check line below switch between number and mark together.
  c.Field(kStirrupFsrd, ValueOf(ran || !computedOk, "%8.3f", fsrd));
  c.Place("WDX_HGK88.PFM");
  CheckLineFields(c, kStirrupCheckLine, ran, k.StructureFactor[5], "%8.3f", swrd, fsrd, k.MemberFactor[7], "%5.3f",
                  ratio, computedOk);
}

// Common body of the two check-point layouts. The callables decide where the section comes from:
// sectionOf(m, kind) gives bars and stirrups, fatigueSectionOf(m) gives As, pw, k, j and Cc. Each
// check point gets a page of section data, then a page per side with bending followed by shear.
// Field numbers are reused from template to template, so the fields of a template must be written
// before the next Place.
template <class SectionOf, class FatigueSectionOf>
void FatigueByCheckPoint(ReportGenerator& r, printdata::ChapterFile& c, SectionOf sectionOf,
                         FatigueSectionOf fatigueSectionOf) {
  using namespace fatigue;
  const ReportConditions& k = r.Conditions;
  c.Heading("M1", Sj("梁 - 疲労限界状態設計法"));
  c.PlaceOnNewPage("WDX_HGK99.PFM");
  c.Place("WDX_HGK60.PFM");
  c.Place("WDX_HGK95.PFM");
  c.Place("WDX_HGK61.PFM");
  c.PlaceWithFigure(true, "WDX_HGK62.PFM", "WDX_HGK62.PZK");
  // This picks the introductory pages once for the chapter from the input shear bar. The shear
  // check of each check point is chosen further down by the stirrup size of its own section.
  if (k.ShearBar[0][0] != 0.0) {
    c.PlaceWithFigure(false, "WDX_HGK64.PFM", "WDX_HGK64.PZK");
  } else {
    c.Place("WDX_HGK63.PFM");
  }
  ForEachCheckPoint(r, [&](const BeamMemberResult& m, int kind, int n) {
    const std::string label = CheckPointLabel(kind, n);
    const BeamSectionData sec = sectionOf(m, kind);
    const FatigueSection fs = fatigueSectionOf(m);
    // Both sides are read before any page is placed, because the section page shows them side by
    // side while the later pages take one side each.
    const FatigueSide v[2] = {FatigueOfMember(m, 0), FatigueOfMember(m, 1)};
    const double mpd[2] = {v[0].Mpd, v[1].Mpd}, sp[2] = {v[0].SigmaSp, v[1].SigmaSp},
                 cp[2] = {v[0].SigmaCp, v[1].SigmaCp};
    SectionTables(c, k, sec, fs, label, false, mpd, sp, cp);
    c.Place("WDX_HGK69.PFM");
    for (int s = 0; s < 2; ++s) {
      c.Field(kMrd + kLowerSide * s, Real("%9.3f", v[s].Mrd));
      c.Field(kSigmaSrd + kLowerSide * s, Real("%9.3f", v[s].SigmaSrd));
      c.Field(kSigmaCrd + kLowerSide * s, Real("%9.3f", v[s].SigmaCrd));
    }
    for (int s = 0; s < 2; ++s) {
      const FatigueSide& f = v[s];
      const SideFatigue applies = MemberFatigue(m, s, sec.StirrupSize != 0.0);
      c.PlaceOnNewPage("WDX_HGK72.PFM");
      c.Field(kPageName, label);
      c.Field(kPageSide, SideName(s));
      c.Place("WDX_HGK65.PFM");
      c.Place("WDX_HGK73.PFM");
      // The load flags govern the stresses and cycle numbers; the separate steel and concrete
      // flags govern the strengths and verdicts in BendingCheck. The stress can therefore print
      // while the check itself shows marks.
      c.Field(kBendSigmaSrd, ValueOf(applies.steelLoad, "%8.3f", f.SigmaSrd));
      c.Field(kBendSigmaCrd, ValueOf(applies.concreteLoad, "%8.3f", f.SigmaCrd));
      c.Field(kBendB, ValueOf(applies.BendingLoad(), "%7.3f", f.B));
      // One row needs no table, and an unlisted kind has no rows to put in one, so only the
      // resulting Ns and Nc are printed.
      if (f.BendRows == 1 || (f.BendKind < 0 || f.BendKind > 3)) {
        c.Place("WDX_HGK77.PFM");
        c.Field(kNs, ValueOf(applies.steelLoad, "%8.0f", f.Ns));
        c.Field(kNc, ValueOf(applies.concreteLoad, "%8.0f", f.Nc));
      } else {
        // Both lists are built from the same kind and count and so have the same length, which
        // lets the loop index both by the size of the steel list.
        const auto steel = FatigueLoadRows(f.BendKind, f.BendRows, f.SigmaSrd, f.BendN, f.BendPe, f.BendPm);
        const auto concrete = FatigueLoadRows(f.BendKind, f.BendRows, f.SigmaCrd, f.BendN, f.BendPe, f.BendPm);
        c.Place("WDX_HGK74.PFM");
        // The page header is set to the table heading just before the rows and changed again after
        // the total line, so the two calls must stay on either side of the loop.
        c.PageHeader("WDX_HGK74.PFM");
        for (std::size_t i = 0; i < steel.size(); ++i) {
          c.Place("WDX_HGK75.PFM");
          c.Field(kRowCycles, Real("%8.0f", steel[i].Cycles));
          c.Field(kRowSigmaSr, ValueOf(applies.steelLoad, "%8.3f", steel[i].Value));
          // Each side has five slots, the upper at 908 to 912 and the lower at 913 to 917; the
          // concrete values follow in the same way from 918. Five is also the longest list
          // FatigueLoadRows returns, so a longer one would run into the other side's values.
          c.Field(kRowSteelCycles, ValueOf(applies.steelLoad, "%8.0f", m.MemberValues[908 + 5 * s + i]));
          c.Field(kRowSigmaCr, ValueOf(applies.concreteLoad, "%8.3f", concrete[i].Value));
          c.Field(kRowConcreteCycles, ValueOf(applies.concreteLoad, "%8.0f", m.MemberValues[918 + 5 * s + i]));
        }
        c.Place("WDX_HGK76.PFM");
        c.Field(kNs, ValueOf(applies.steelLoad, "%8.0f", f.Ns));
        c.Field(kNc, ValueOf(applies.concreteLoad, "%8.0f", f.Nc));
        c.PageHeader("");
      }
      BendingCheck(c, k, applies, f.SigmaSrd, f.SigmaCrd, f.Fsrd, f.Fcrd, f.SteelRatio, f.ConcreteRatio);

      // Here the row values are shear forces, not stresses. The list is built before the branch
      // because both kinds of member use it.
      const auto shear = FatigueLoadRows(f.ShearKind, f.ShearRows, f.Vrd, f.ShearN, f.ShearPe, f.ShearPm);
      ConcreteShearCapacity(c, k, sec, s, f.Vpd, f.Vrd, f.Vcd);
      if (sec.StirrupSize != 0.0) {
        StirrupHead(c, k, sec, f.Swpd, f.Swrd);
        // Stays true in the short form, where no row stress is computed. In the table a single row
        // that is not finite turns it false for good and fails the stirrup check of this side.
        bool finite = true;
        if (f.ShearRows == 1 || (f.ShearKind < 0 || f.ShearKind > 3)) {
          c.Place("WDX_HGK86.PFM");
          c.Field(kStirrupNs, Real("%8.0f", f.StirrupNs));
        } else {
          c.Place("WDX_HGK83.PFM");
          c.PageHeader("WDX_HGK83.PFM");
          for (std::size_t i = 0; i < shear.size(); ++i) {
            // BeamSection[5] is the k2 argument and BeamSection[7 + s] the effective depth of this
            // side. Only the shear value changes from row to row.
            const double sw = StirrupRowStress(f.Vpd, shear[i].Value, k.BeamSection[5], f.Vcd, sec.StirrupSpacing,
                                               sec.StirrupAngle, sec.StirrupArea, k.BeamSection[7 + s]);
            finite = finite && std::isfinite(sw);
            c.Place("WDX_HGK84.PFM");
            c.Field(kStirrupRowCycles, Real("%8.0f", shear[i].Cycles));
            c.Field(kStirrupRowVrd, Real("%9.3f", shear[i].Value));
            c.Field(kStirrupRowSigma, Real("%8.3f", sw));
            c.Field(kStirrupRowSteelCycles, Real("%8.0f", m.MemberValues[962 + 5 * s + i]));
          }
          c.Place("WDX_HGK85.PFM");
          c.Field(kStirrupNs, Real("%8.0f", f.StirrupNs));
          c.PageHeader("");
        }
        StirrupCheck(c, k, applies.shear, f.Swrd, f.StirrupFsrd, f.StirrupRatio, finite);
      } else {
        c.Place("WDX_HGK89.PFM");
        c.Place("WDX_HGK70.PFM");
        bool finite = true;
        // The table has cells for two rows: a forklift's further rows
        // would be field lines without a cell.
        for (std::size_t i = 0; i < shear.size() && i < 2; ++i) {
          // Exponents are computed just for the rows that are printed, so `finite` rests on those
          // and a row beyond the second cannot fail the check.
          const double alpha = ShearRowExponent(shear[i].Value, f.Vcd, f.Vpd);
          finite = finite && std::isfinite(alpha);
          // Three consecutive fields make up a row: shear, exponent and cycles. kAlphaRowStep
          // leads to the second row within the same template.
          const int row = kAlphaRow + kAlphaRowStep * static_cast<int>(i);
          c.Field(row, Real("%9.3f", shear[i].Value));
          c.Field(row + 1, Real("%8.4f", alpha));
          c.Field(row + 2, Real("%8.0f", m.MemberValues[950 + 5 * s + i]));
        }
        c.Field(kShearNc, Real("%8.0f", f.ShearNc));
        c.Place("WDX_HGK90.PFM");
        c.Field(kVrcdVcd, Real("%8.3f", f.Vcd));
        c.Field(kVrcdVpd, Real("%8.3f", f.Vpd));
        c.Field(kVrcdNc, Real("%8.0f", f.ShearNc));
        c.Field(kVrcd, Real("%8.3f", f.Vrcd));
        c.Place("WDX_HGK91.PFM");
        c.Field(kShearGi, Real("%4.2f", k.StructureFactor[5]));
        c.Field(kShearVrd, Real("%8.3f", f.Vrd));
        c.Field(kShearVrcd, Real("%8.3f", f.Vrcd));
        ShearRatioFields(c, applies.shear, f.ShearRatio, finite);
      }
    }
  });
}

// The three chapter writers below share this file name and title; they differ in the template and
// data methods they pass on.
const char* const kFatigueFile = "WDX_083GK.PDT";
const char* const kFatigueTitle = "梁－疲労限界状態設計法";

}  // namespace

// The layout by load case needs its own template method, because it uses some template names for
// different contents than the check-point layouts.
Status ReportGenerator::WriteBeamFatigueChapterByCase() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamFatigueTemplatesByCase, kFatigueFile, kFatigueTitle,
                               &ReportGenerator::WriteBeamFatigueDataByCase);
}

Status ReportGenerator::WriteBeamFatigueChapter() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamFatigueTemplates, kFatigueFile, kFatigueTitle,
                               &ReportGenerator::WriteBeamFatigueData);
}

// Shares the templates of WriteBeamFatigueChapter; only the data method differs, taking the
// section from each check point.
Status ReportGenerator::WriteBeamFatigueChapterExt() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamFatigueTemplates, kFatigueFile, kFatigueTitle,
                               &ReportGenerator::WriteBeamFatigueDataExt);
}

// Needs ReportedFrame to be set, since it is dereferenced at once. Bars, stirrups and fatigue
// section all come from that frame; the member passed to the callables is ignored and only the
// kind selects the section.
void ReportGenerator::WriteBeamFatigueData(printdata::ChapterFile& c) {
  const BeamFrameResult& frame = *ReportedFrame;
  FatigueByCheckPoint(
      *this, c, [&](const BeamMemberResult&, int kind) { return FrameSection(Conditions, frame, kind, true); },
      [&](const BeamMemberResult&) { return FrameFatigueSection(frame); });
}

// Reads both sections from the member of each check point, so stirrup size and with it the form of
// the shear check may change from one point to the next.
void ReportGenerator::WriteBeamFatigueDataExt(printdata::ChapterFile& c) {
  FatigueByCheckPoint(
      *this, c, [&](const BeamMemberResult& m, int kind) { return MemberSection(Conditions, m, kind); },
      [&](const BeamMemberResult& m) { return MemberFatigueSection(m); });
}

// Writes the layout by load case, up to two cases with two sides each. Its values come from the
// flat CaseValues array and its section from the reported frame. Row stresses and cycles are read
// as stored; only the exponent α is computed here.
void ReportGenerator::WriteBeamFatigueDataByCase(printdata::ChapterFile& c) {
  using namespace fatigue;
  const ReportConditions& k = Conditions;
  c.PlaceOnNewPage("WDX_HGK60.PFM");
  c.Place("WDX_HGK61.PFM");
  c.PlaceWithFigure(true, "WDX_HGK62.PFM", "WDX_HGK62.PZK");
  if (k.ShearBar[0][0] != 0.0) {
    c.PlaceWithFigure(false, "WDX_HGK64.PFM", "WDX_HGK64.PZK");
  } else {
    c.Place("WDX_HGK63.PFM");
  }
  // The introductory pages are already placed at this point, so a run without case data or without
  // a reported frame still yields those.
  if (!BzhData || ReportedFrame == nullptr) return;
  const BzhDataRecord& b = *BzhData;
  const BeamFrameResult& frame = *ReportedFrame;
  // One section serves both cases, so it is read once, outside the loop.
  const BeamSectionData sec = FrameSection(k, frame, 0, true);
  const FatigueSection fs = FrameFatigueSection(frame);
  const double n = frame.FrameValues[48];
  // A single flag decides on the row table for bending and stirrups in both cases, where the
  // check-point layout decides separately from kind and row count.
  const bool rowTable = frame.FrameFlag != 0;
  static const char* const kCaseNames[2] = {"クレーン時", "クレーン + 地震時"};
  for (int p = 0; p < 2; ++p) {
    // The flags of the two fatigue cases of a normal run, read from the
    // line that carries the number of cycles.
    if (k.SideChecked[p] == 0) continue;
    const std::string name = Sj(kCaseNames[p]);
    // One value per case and side, four slots in all: the lower side of the second case is base +
    // 2 + 1 = base + 3.
    auto at = [&](int base, int s) { return b.CaseValues[base + 2 * p + s]; };
    // Row values: base + 2t + row with t = 2p + s.
    auto row = [&](int base, int s, int u) { return b.CaseValues[base + 2 * (2 * p + s) + u]; };
    double mpd[2], sp[2], cp[2];
    for (int s = 0; s < 2; ++s) {
      // The moment has a value for each of the two rows, and the section page has room for one, so
      // the larger is shown.
      mpd[s] = std::max(row(1211, s, 0), row(1211, s, 1));
      sp[s] = at(1279, s);
      cp[s] = at(1275, s);
    }
    SectionTables(c, k, sec, fs, name, true, mpd, sp, cp);
    c.Place("WDX_HGK69.PFM");
    for (int s = 0; s < 2; ++s) {
      // This page shows row 0 only. The stresses of row 1 appear later, and only if the row table
      // is printed.
      c.Field(kMrd + kLowerSide * s, Real("%9.3f", row(1219, s, 0)));
      c.Field(kSigmaSrd + kLowerSide * s, Real("%8.3f", row(1251, s, 0)));
      c.Field(kSigmaCrd + kLowerSide * s, Real("%8.3f", row(1235, s, 0)));
    }
    c.Place("WDX_HGK70.PFM");
    c.Place("WDX_HGK71.PFM");
    for (int s = 0; s < 2; ++s) {
      const double srd = at(1291, s), crd = at(1287, s), ns = at(1307, s), nc = at(1319, s);
      const SideFatigue applies = CaseFatigue(b, p, s, sec.StirrupSize != 0.0);
      c.PlaceOnNewPage("WDX_HGK72.PFM");
      c.Field(kPageName, name);
      c.Field(kPageSide, SideName(s));
      c.Place("WDX_HGK65.PFM");
      c.Place("WDX_HGK73.PFM");
      c.Field(kBendSigmaSrd, ValueOf(applies.steelLoad, "%8.3f", srd));
      c.Field(kBendSigmaCrd, ValueOf(applies.concreteLoad, "%8.3f", crd));
      c.Field(kBendB, ValueOf(applies.BendingLoad(), "%7.3f", at(1327, s)));
      if (!rowTable) {
        c.Place("WDX_HGK77.PFM");
        c.Field(kNs, ValueOf(applies.steelLoad, "%8.0f", ns));
        c.Field(kNc, ValueOf(applies.concreteLoad, "%8.0f", nc));
      } else {
        c.Place("WDX_HGK74.PFM");
        // The table has two fixed rows with the same number of cycles n; stresses and resulting
        // cycles are read from the case data and not built by FatigueLoadRows.
        for (int u = 0; u < 2; ++u) {
          c.Place("WDX_HGK75.PFM");
          c.Field(kRowCycles, Real("%8.0f", n));
          c.Field(kRowSigmaSr, ValueOf(applies.steelLoad, "%8.3f", row(1251, s, u)));
          c.Field(kRowSteelCycles, ValueOf(applies.steelLoad, "%8.0f", row(1299, s, u)));
          c.Field(kRowSigmaCr, ValueOf(applies.concreteLoad, "%8.3f", row(1235, s, u)));
          c.Field(kRowConcreteCycles, ValueOf(applies.concreteLoad, "%8.0f", row(1311, s, u)));
        }
        c.Place("WDX_HGK76.PFM");
        c.Field(kNs, ValueOf(applies.steelLoad, "%8.0f", ns));
        c.Field(kNc, ValueOf(applies.concreteLoad, "%8.0f", nc));
      }
      BendingCheck(c, k, applies, srd, crd, at(1331, s), at(1335, s), at(kCaseFatigueSteelRatio, s),
                   at(kCaseFatigueConcreteRatio, s));
      const double vpd = at(1363, s), vrd = at(1367, s), vcd = at(1371, s), shearNc = at(1375, s);
      ConcreteShearCapacity(c, k, sec, s, vpd, vrd, vcd);
      if (sec.StirrupSize != 0.0) {
        const double swpd = at(1395, s), swrd = at(1399, s), stirrupNs = at(1411, s);
        StirrupHead(c, k, sec, swpd, swrd);
        // The same flag as for bending applies, so both tables of a page take the same form.
        if (!rowTable) {
          c.Place("WDX_HGK86.PFM");
          c.Field(kStirrupNs, Real("%8.0f", stirrupNs));
        } else {
          c.Place("WDX_HGK83.PFM");
          for (int u = 0; u < 2; ++u) {
            c.Place("WDX_HGK84.PFM");
            c.Field(kStirrupRowCycles, Real("%8.0f", n));
            c.Field(kStirrupRowVrd, Real("%9.3f", row(1355, s, u)));
            c.Field(kStirrupRowSigma, Real("%8.3f", row(1403, s, u)));
            c.Field(kStirrupRowSteelCycles, Real("%8.0f", row(1415, s, u)));
          }
          c.Place("WDX_HGK85.PFM");
          c.Field(kStirrupNs, Real("%8.0f", stirrupNs));
        }
        // The row stresses above are stored values and are not tested, hence the constant true:
        // the applies flag and the stored ratio alone decide this line.
        StirrupCheck(c, k, applies.shear, swrd, at(1423, s), at(kCaseFatigueShearBarRatio, s), true);
      } else {
        c.Place("WDX_HGK89.PFM");
        bool finite = true;
        // Both rows are printed whatever rowTable says, so the exponents of both count towards
        // `finite`.
        for (int u = 0; u < 2; ++u) {
          const double alpha = ShearRowExponent(row(1355, s, u), vcd, vpd);
          finite = finite && std::isfinite(alpha);
          // Template 90 is placed once per row here, so the same field numbers serve both rows. In
          // the check-point layout that name carries the Vrcd values, which this layout puts on
          // template 92.
          c.Place("WDX_HGK90.PFM");
          c.Field(kAlphaRow, Real("%9.3f", row(1355, s, u)));
          c.Field(kAlphaRow + 1, Real("%8.4f", alpha));
          c.Field(kAlphaRow + 2, Real("%8.0f", row(1379, s, u)));
        }
        c.Place("WDX_HGK91.PFM");
        c.Field(kShearNc, Real("%8.0f", shearNc));
        c.Place("WDX_HGK92.PFM");
        c.Field(kVrcdVcd, Real("%8.3f", vcd));
        c.Field(kVrcdVpd, Real("%8.3f", vpd));
        c.Field(kVrcdNc, Real("%8.0f", shearNc));
        c.Field(kVrcd, Real("%8.3f", at(1387, s)));
        c.Place("WDX_HGK93.PFM");
        c.Field(kShearGi, Real("%4.2f", k.StructureFactor[5]));
        c.Field(kShearVrd, Real("%8.3f", vrd));
        c.Field(kShearVrcd, Real("%8.3f", at(1387, s)));
        // An exponent that is not finite fails the check even where applies.shear is false, as in
        // the check-point layout.
        ShearRatioFields(c, applies.shear, at(kCaseFatigueShearRatio, s), finite);
      }
    }
  }
}

}  // namespace dravik::mirolet
