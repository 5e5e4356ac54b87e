/*
 * Turns the positional beam results and the report conditions into the section data, factors and
 * field texts that the beam check chapters print. A chapter first builds a BeamSectionData from
 * the frame or from one member, then places a form and has the helpers here fill it. Helpers
 * ending in Side fill one side, while those ending in ByCase fill both sides for the load-case
 * layout. Apart from PlaceBarRows they place no form themselves, so the caller must have placed
 * the matching one. The fatigue functions at the end decide, per side, which checks have something
 * to show.
 */
#include "mirolet/chapters/beam_check_support.h"

#include "common/cp932_text.h"
#include "common/fatigue_check_rule.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// Kind 0 reads the support row of the conditions, any other kind the span row. The columns are
// size, spacing, angle and area.
void Stirrups(const ReportConditions& c, int kind, BeamSectionData& d) {
  const int p = kind == 0 ? 0 : 1;
  d.StirrupSize = c.ShearBar[p][0];
  d.StirrupSpacing = c.ShearBar[p][1];
  d.StirrupAngle = c.ShearBar[p][2];
  d.StirrupArea = c.ShearBar[p][3];
}

}  // namespace

// Layer and bar counts come from the conditions, sizes and calculated values from the frame, so
// the two must belong to the same design. Except for the stirrups, the result is the same for
// every kind.
BeamSectionData FrameSection(const ReportConditions& c, const BeamFrameResult& frame, int kind, bool limitState) {
  BeamSectionData d;
  const auto& v = frame.FrameValues;
  for (int s = 0; s < 2; ++s) {
    d.Arrangements[s] = c.BarLayerCount[s];
    for (int r = 0; r < 3; ++r) {
      d.BarCounts[s][r] = c.BarsPerLayer[s][r];
      // Three layers per side lie one after the other: the lower side's second layer is slot 2 + 3
      // + 1 = 6.
      d.BarSizes[s][r] = v[2 + 3 * s + r];
    }
    d.SteelArea[s] = v[16 + s];
    d.SteelRatio[s] = v[18 + s];
    d.BetaD[s] = v[24 + s];
    d.BetaP[s] = v[26 + s];
    d.BetaN[s] = v[28 + s];
    // The frame keeps two pairs of neutral axis and lever arm, slots 20 to 23 and 34 to 37;
    // limitState picks the second pair. Everything else is common to both methods.
    d.NeutralAxis[s] = limitState ? v[34 + s] : v[20 + s];
    d.LeverArm[s] = limitState ? v[36 + s] : v[22 + s];
    d.CrackFactor[s] = v[38 + s];
    d.CrackLimit[s] = v[40 + s];
  }
  Stirrups(c, kind, d);
  return d;
}

// Reads the same quantities from a member's table, where the slots differ from the frame's: the
// steel area starts at 21 instead of 16. The counts are the member's own too, and there is just
// one neutral axis and lever arm, hence no limitState.
BeamSectionData MemberSection(const ReportConditions& c, const BeamMemberResult& m, int kind) {
  BeamSectionData d;
  const auto& v = m.MemberValues;
  for (int s = 0; s < 2; ++s) {
    d.Arrangements[s] = m.SectionInts[s];
    for (int r = 0; r < 3; ++r) {
      d.BarCounts[s][r] = m.BarInts[s][r];
      d.BarSizes[s][r] = v[1 + 3 * s + r];
    }
    d.SteelArea[s] = v[21 + s];
    d.SteelRatio[s] = v[23 + s];
    d.BetaD[s] = v[25 + s];
    d.BetaP[s] = v[27 + s];
    d.BetaN[s] = v[29 + s];
    d.NeutralAxis[s] = v[31 + s];
    d.LeverArm[s] = v[33 + s];
    d.CrackFactor[s] = v[35 + s];
    d.CrackLimit[s] = v[37 + s];
  }
  Stirrups(c, kind, d);
  // Must follow the call above, which fills all four stirrup values: size and area are then
  // replaced by the member's, while spacing and angle remain those of the conditions.
  d.StirrupSize = v[13];
  d.StirrupArea = v[14];
  return d;
}

std::string BeamCheckCaseName(int c) {
  static const char* const kNames[kBeamCheckCases] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時",
                                                      "接岸時"};
  return Sj(kNames[c]);
}

// Translates the position of a check case into the code the factor functions expect. Position 1,
// the seismic case, has code 5, and position 3, crane with earthquake, has code 6; passing a
// position where a code is expected would pick the wrong factor.
int BeamCheckCaseCode(int c) {
  static const int kCodes[kBeamCheckCases] = {0, 5, 1, 6, 3, 4};
  return kCodes[c];
}

std::string CheckPointLabel(int kind, int n) {
  // The name is converted before padding because %-6s counts bytes: three kanji are six bytes in
  // CP932 and fill the column exactly, but nine in UTF-8.
  return printdata::Format("%-6s %d", Sj(kind == 0 ? "支点部" : "支間部").c_str(), n);
}

// The factors are not stored in code order: code 3 reads index 2, code 4 index 3, and the seismic
// codes 5 and 6 index 1. For an unknown code it returns false and leaves factor untouched, so the
// result must be checked before use.
bool StructureFactorFor(const ReportConditions& c, int code, double& factor) {
  switch (code) {
    case 0:
    case 1:
    case 2:
      factor = c.StructureFactor[0];
      return true;
    case 3:
      factor = c.StructureFactor[2];
      return true;
    case 4:
      factor = c.StructureFactor[3];
      return true;
    case 5:
    case 6:
      factor = c.StructureFactor[1];
      return true;
    default:
      return false;
  }
}

// Codes 5 and 6, the seismic ones, lie above 4 and take the second factor. Shear follows the same
// rule with its own pair at indexes 4 and 5.
double BendingMemberFactor(const ReportConditions& c, int code) {
  return code > 4 ? c.MemberFactor[1] : c.MemberFactor[0];
}

double ShearMemberFactor(const ReportConditions& c, int code) {
  return code > 4 ? c.MemberFactor[5] : c.MemberFactor[4];
}

double AllowableStressFactor(int code) { return code == 5 || code == 6 ? 1.5 : 1.0; }

// The dashes for an empty layer have the same CP932 byte widths as the texts they replace, 6, 4
// and 4, so the columns stay aligned: "D25   " is six bytes, as are three dashes.
std::array<std::string, 3> BarPieces(const BeamSectionData& section, int s, int r) {
  const int count = section.BarCounts[s][r];
  if (count == 0) return {Sj("───"), Sj("──"), Sj("──")};
  return {Real("D%2.0f   ", section.BarSizes[s][r]), printdata::Format("%4d", count), Sj(" 本 ")};
}

// ---------------------------------------------------------------- chapter files and pages

Status WriteBeamCheckChapter(ReportGenerator& r, Status (ReportGenerator::*templates)(), std::string_view fileName,
                             const char* title, void (ReportGenerator::*data)(printdata::ChapterFile&)) {
  // Templates go first, as the data writer places them; if they fail, the chapter file is not
  // begun.
  if (auto s = (r.*templates)(); !s) return s;
  return r.WriteChapterFile(fileName, Sj(title), [&r, data](printdata::ChapterFile& c) -> Status {
    (r.*data)(c);
    return {};
  });
}

void PlaceBarRows(printdata::ChapterFile& c, const char* name, const BeamSectionData& section, bool byCase,
                  int labelDigits) {
  // Runs to the larger layer count of the two sides, so a side with fewer layers shows dashes for
  // its zero counts. The limit of 3 is the size of the bar arrays.
  for (int row = 0; row < section.LargerArrangementCount() && row < 3; ++row) {
    c.Place(name);
    if (byCase) {
      c.Field(kFieldBarRowLabel, printdata::Format("%3d", row + 1));
    } else {
      c.Field(kFieldBarRowLabel, Sj(printdata::Format("配筋%*d        (鉄筋径と本数)", labelDigits, row + 1)));
    }
    for (int s = 0; s < 2; ++s) {
      const auto p = BarPieces(section, s, row);
      if (byCase) {
        const int f = kLowerSide * s;
        c.Field(kFieldBarSize + f, p[0]);
        c.Field(kFieldBarCount + f, p[1]);
        c.Field(kFieldBarUnit + f, p[2]);
      } else {
        // This layout has one field per side, so the three pieces are joined; the load-case form
        // has a field for each.
        c.Field(kFieldBars + kLowerSide * s, p[0] + p[1] + p[2]);
      }
    }
  }
}

// Despite its name, moment is whatever goes in the force row; the shear tables pass the shear
// force. The effective depths of the two sides are BeamSection[7] and [8].
void SectionHeadSide(printdata::ChapterFile& c, const ReportConditions& k, int s, double moment, double steelArea) {
  const int f = kLowerSide * s;
  c.Field(kFieldWidth + f, Real("%4.0f", k.BeamWidth));
  c.Field(kFieldDepth + f, Real("%4.0f", k.BeamSection[7 + s]));
  c.Field(kFieldForce + f, Real("%9.3f", moment));
  c.Field(kFieldSteel + f, Real("%8.1f", steelArea));
}

void SectionHeadByCase(printdata::ChapterFile& c, const ReportConditions& k, const std::array<double, 2>& moment,
                       const std::array<double, 2>& steelArea) {
  BothSides(c, kFieldWidth, "%4.0f", [&](int) { return k.BeamWidth; });
  BothSides(c, kFieldDepth, "%4.0f", [&](int s) { return k.BeamSection[7 + s]; });
  BothSides(c, kFieldForce, "%9.3f", [&](int s) { return moment[s]; });
  BothSides(c, kFieldSteel, "%8.1f", [&](int s) { return steelArea[s]; });
}

// The head's force row takes vd and its steel row the area in use. The caller supplies fvcd
// because it is not part of the section data.
void ShearSectionSide(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& section, int s,
                      double vd, double fvcd) {
  const int f = kLowerSide * s;
  SectionHeadSide(c, k, s, vd, section.SteelArea[s]);
  c.Field(kFieldShearSteelRatio + f, Real("%6.4f", section.SteelRatio[s]));
  c.Field(kFieldBetaD + f, Real("%6.3f", section.BetaD[s]));
  c.Field(kFieldBetaP + f, Real("%6.3f", section.BetaP[s]));
  c.Field(kFieldBetaN + f, Real("%6.3f", section.BetaN[s]));
  c.Field(kFieldFvcd + f, Real("%6.3f", fvcd));
}

void ShearSectionByCase(printdata::ChapterFile& c, const ReportConditions& k, const BeamSectionData& section,
                        const std::array<double, 2>& vd, double fvcd) {
  SectionHeadByCase(c, k, vd, section.SteelArea);
  BothSides(c, kFieldShearSteelRatio, "%6.4f", [&](int s) { return section.SteelRatio[s]; });
  BothSides(c, kFieldBetaD, "%6.3f", [&](int s) { return section.BetaD[s]; });
  BothSides(c, kFieldBetaP, "%6.3f", [&](int s) { return section.BetaP[s]; });
  BothSides(c, kFieldBetaN, "%6.3f", [&](int s) { return section.BetaN[s]; });
  BothSides(c, kFieldFvcd, "%6.3f", [&](int) { return fvcd; });
}

void StirrupSide(printdata::ChapterFile& c, const BeamSectionData& section, int s) {
  const int f = kLowerSide * s;
  c.Field(kFieldStirrup + f, Real("D%2.0f   ", section.StirrupSize) + Real("%4.0f", section.StirrupSpacing) + " mm ");
  c.Field(kFieldStirrupArea + f, Real("%8.1f", section.StirrupArea));
  c.Field(kFieldStirrupAngle + f, Real("%4.1f", section.StirrupAngle));
}

// The load-case form reuses the bar row's three fields: the spacing goes where the bar count would
// be and " mm " where the unit would be.
void StirrupsByCase(printdata::ChapterFile& c, const BeamSectionData& section) {
  for (int s = 0; s < 2; ++s) {
    c.Field(kFieldBarSize + kLowerSide * s, Real("D%2.0f   ", section.StirrupSize));
    c.Field(kFieldBarCount + kLowerSide * s, Real("%4.0f", section.StirrupSpacing));
    c.Field(kFieldBarUnit + kLowerSide * s, " mm ");
  }
  BothSides(c, kFieldStirrupArea, "%8.1f", [&](int) { return section.StirrupArea; });
  BothSides(c, kFieldStirrupAngle, "%4.1f", [&](int) { return section.StirrupAngle; });
}

// All three values at zero means the check was not carried out; a single nonzero one is enough to
// print it.
bool FatigueApplies(double variableStress, double strength, double ratio) {
  return variableStress != 0.0 || strength != 0.0 || ratio != 0.0;
}

SideFatigue MemberFatigue(const BeamMemberResult& m, int s, bool stirrups) {
  const auto& v = m.MemberValues;
  // Mrd and the wheel loads Pe, Pm load the bending; Ns, Nc count its
  // cycles; σsrd, σcrd are its stresses; the stirrups count theirs in Ns of
  // shear; Vrd, Vrcd of a member without stirrups.
  const double mrd = v[864 + s], pe = v[856 + s], pm = v[860 + s];
  SideFatigue f;
  // Steel and concrete share the moment and wheel loads and differ only in the cycle count, slot
  // 928 or 930, so one can be checked without the other.
  f.steel = section::BeamBendingFatigueChecked(mrd, pe, pm, v[928 + s]);
  f.concrete = section::BeamBendingFatigueChecked(mrd, pe, pm, v[930 + s]);
  // The stress rows have a wider condition than the check: a nonzero stress is shown even when the
  // check itself does not apply.
  f.steelLoad = f.steel || v[884 + s] != 0.0;
  f.concreteLoad = f.concrete || v[878 + s] != 0.0;
  // With stirrups the cycle count decides; without them the stored stress, strength and ratio do.
  f.shear = stirrups ? !section::NoFatigueCycles(v[972 + s])
                     : FatigueApplies(v[942 + s], v[946 + s], m.Value(kMemberFatigueShearRatio, s));
  return f;
}

SideFatigue CaseFatigue(const BzhDataRecord& b, int crane, int s, bool stirrups) {
  // Two sides per crane case: the lower side of crane case 1 is base + 3, so its steel cycle count
  // is in slot 1307 + 3 = 1310.
  auto at = [&](int base) { return b.CaseValues[static_cast<std::size_t>(base + 2 * crane + s)]; };
  // Ns, Nc of bending (1307, 1319) and Ns of the stirrups (1411) count the
  // cycles; σsrd, σcrd (1291, 1287); Vrd, Vrcd (1367, 1387).
  SideFatigue f;
  // Unlike the member version, bending is decided by the cycle count alone, without the moment and
  // wheel loads.
  f.steel = !section::NoFatigueCycles(at(1307));
  f.concrete = !section::NoFatigueCycles(at(1319));
  f.steelLoad = f.steel || at(1291) != 0.0;
  f.concreteLoad = f.concrete || at(1287) != 0.0;
  f.shear = stirrups ? !section::NoFatigueCycles(at(1411))
                     : FatigueApplies(at(1367), at(1387), b.Value(kCaseFatigueShearRatio, crane, s));
  return f;
}

}  // namespace dravik::mirolet
