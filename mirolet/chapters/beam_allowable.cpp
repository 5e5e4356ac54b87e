// WDX_080HK.PDT "梁－許容応力度法": the bending and shear stresses of the
// reported frame against the allowable stresses, by load case, by check
// point, and by check point with its own section. The allowable stresses of
// concrete and steel rise by half for the seismic cases, never τa.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// The fields of this chapter's tables beyond the shared head rows (the
// upper side's; the lower side's is kLowerSide further). WDX_HKY03, the
// stresses under the bar rows:
constexpr int kFieldSteelUsed = 10;
constexpr int kFieldSteelRatio = 11;
constexpr int kFieldNeutralAxis = 12;
constexpr int kFieldConcreteStress = 13;
constexpr int kFieldConcreteAllowable = 14;
constexpr int kFieldConcreteVerdict = 15;
constexpr int kFieldSteelStress = 16;
constexpr int kFieldSteelAllowable = 17;
constexpr int kFieldSteelVerdict = 18;
// WDX_HKY04, the shear table after its head rows and pw:
constexpr int kFieldLeverArm = 15;
// Numbers 16 to 18 are used again by WDX_HKY03, WDX_HKY04 and WDX_HKY06 with different meanings:
// 16 is the steel stress, τ or the stirrup area in use. A number has its meaning only for the form
// placed last, so a field must be filled before the next form is placed.
constexpr int kFieldTau = 16;
constexpr int kFieldTauAllowable = 17;
constexpr int kFieldTauVerdict = 18;
// WDX_HKY06, the stirrup rows:
constexpr int kFieldStirrupUsed = 16;
constexpr int kFieldStirrupRequired = 17;
constexpr int kFieldStirrupVerdict = 18;

// The results of one side. M, Asn, SigmaC and SigmaS feed the bending table; S, Tau and
// StirrupRequired feed the shear and stirrup tables. Both loaders below fill it by position and
// all members are double, so a changed order here would swap values without a compile error.
struct AllowableSide {
  double M = 0, Asn = 0, SigmaC = 0, SigmaS = 0, S = 0, Tau = 0, StirrupRequired = 0;
};

// Value adds the side to the named index, so τ of the lower side comes from slot 196 + 1 = 197.
AllowableSide AllowableOfMember(const BeamMemberResult& m, int s) {
  return {m.Value(kMemberDesignMoment, s),   m.Value(kMemberSteelRequired, s), m.Value(kMemberConcreteStress, s),
          m.Value(kMemberSteelStress, s),    m.Value(kMemberDesignShear, s),   m.Value(kMemberShearStressTau, s),
          m.Value(kMemberShearBarRequired, s)};
}

// Each quantity holds six cases of two sides, twelve slots in a row. The crane case c = 2 on the
// lower side has offset 5, so its moment is in slot 956 + 5 = 961. With c = 6 the moment's offset
// would reach 968, the first slot of the required steel area, so c must stay within 0 to 5.
AllowableSide AllowableOfCase(const BzhDataRecord& b, int c, int s) {
  const int o = 2 * c + s;
  return {b.CaseValues[kCaseDesignMoment + o],
          b.CaseValues[kCaseSteelRequired + o],
          b.CaseValues[kCaseConcreteStress + o],
          b.CaseValues[kCaseSteelStress + o],
          b.CaseValues[kCaseDesignShear + o],
          b.CaseValues[kCaseShearStressTau + o],
          b.CaseValues[kCaseShearBarRequired + o]};
}

// The stress verdict of the bending rows, six characters in every layout.
std::string_view StressVerdict(double stress, double allowable) {
  // The bending verdicts need no layout switch because of this fixed width; the shear and stirrup
  // verdicts choose theirs in WritePage.
  return Verdict(WithinLimit(stress, allowable), " O.K. ", " N.G. ");
}

// The values of one check point or case, with the factor of each side.
struct AllowablePage {
  std::string Label;
  BeamSectionData Section;
  AllowableSide Side[2];
  // Kept per side because the upper and lower results of a check point can come from different
  // load cases, one ordinary and one seismic.
  double Factor[2] = {1.0, 1.0};
};

// One check point or case: the bending table, the bar rows, the stresses,
// then the shear table and, with stirrups, the stirrup area. `byCase`
// chooses the load-case layout's formats, verdict widths and pages.
void WritePage(ReportGenerator& r, printdata::ChapterFile& c, const AllowablePage& pg, bool newPage, bool byCase) {
  const ReportConditions& k = r.Conditions;
  const BeamSectionData& sec = pg.Section;
  // One format serves the stress and its limit in both tables, so a value and its allowable show
  // the same number of decimals. The result is six characters wide either way.
  const char* stress = byCase ? "%6.1f" : "%6.2f";
  if (newPage) {
    c.PlaceOnNewPage("WDX_HKY01.PFM");
  } else {
    c.Place("WDX_HKY01.PFM");
  }
  c.Field(kFieldName, pg.Label);
  // In the bending table the steel row takes the required area Asn; the area in use follows under
  // the bar rows.
  for (int s = 0; s < 2; ++s) SectionHeadSide(c, k, s, pg.Side[s].M, pg.Side[s].Asn);
  // Places WDX_HKY02 once per bar layer, so the number of rows between the head and the stresses
  // varies with the section.
  PlaceBarRows(c, "WDX_HKY02.PFM", sec, byCase);
  c.Place("WDX_HKY03.PFM");
  for (int s = 0; s < 2; ++s) {
    const int f = kLowerSide * s;
    const AllowableSide& v = pg.Side[s];
    // The raised limits are both printed and compared, so the verdict can be checked against the
    // page: an allowable of 9.0 under factor 1.5 prints as 13.5, and a stress of 12.0 is judged
    // against 13.5.
    const double ca = pg.Factor[s] * k.AllowableConcreteStress, sa = pg.Factor[s] * k.AllowableSteelStress;
    c.Field(kFieldSteelUsed + f, Real("%8.1f", sec.SteelArea[s]));
    c.Field(kFieldSteelRatio + f, Real("%6.4f", sec.SteelRatio[s]));
    c.Field(kFieldNeutralAxis + f, Real("%6.4f", sec.NeutralAxis[s]));
    LimitFields(c, kFieldConcreteStress + f, stress, v.SigmaC, kFieldConcreteAllowable + f, stress, ca);
    c.Field(kFieldConcreteVerdict + f, StressVerdict(v.SigmaC, ca));
    LimitFields(c, kFieldSteelStress + f, stress, v.SigmaS, kFieldSteelAllowable + f, stress, sa);
    c.Field(kFieldSteelVerdict + f, StressVerdict(v.SigmaS, sa));
  }
  if (!byCase) c.Place("WDX_HKY99.PFM");
  // A stirrup size of zero means a member without stirrups. This one flag selects the allowable
  // shear stress and decides whether the stirrup table is placed, so the two cannot disagree.
  const bool stirrups = sec.StirrupSize != 0.0;
  // Index 1 is the limit with stirrups, index 0 the limit without. The side's factor is left out
  // on purpose, so a seismic case has the same limit as an ordinary one.
  const double tauA = k.BeamAllowableShearStress[stirrups ? 1 : 0];
  // The load-case forms reserve six characters for these verdicts, hence the padded texts there;
  // the check point layout takes four.
  const std::string_view ok = byCase ? " O.K. " : "O.K.", ng = byCase ? " N.G. " : "N.G.";
  if (byCase) {
    c.PlaceOnNewPage("WDX_HKY04.PFM");
  } else {
    c.Place("WDX_HKY04.PFM");
    // The name is filled in again because this layout's shear form has a heading of its own. The
    // load-case form is built without a name, so that branch sets none.
    c.Field(kFieldName, pg.Label);
  }
  for (int s = 0; s < 2; ++s) {
    const int f = kLowerSide * s;
    const AllowableSide& v = pg.Side[s];
    // The same head rows as for bending, now with the shear force in the force row and the steel
    // area in use, not the required one, in the steel row.
    SectionHeadSide(c, k, s, v.S, sec.SteelArea[s]);
    c.Field(kFieldShearSteelRatio + f, Real("%6.4f", sec.SteelRatio[s]));
    c.Field(kFieldLeverArm + f, Real("%6.4f", sec.LeverArm[s]));
    LimitFields(c, kFieldTau + f, stress, v.Tau, kFieldTauAllowable + f, stress, tauA);
    c.Field(kFieldTauVerdict + f, Verdict(WithinLimit(v.Tau, tauA), ok, ng));
  }
  if (stirrups) {
    c.Place("WDX_HKY06.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      // The required area stands where a stress would and the area in use is its limit: 500
      // required is tested against 600 provided. Both sides are tested against the same stirrup
      // area, as a section has only one.
      LimitFields(c, kFieldStirrupRequired + f, "%8.1f", pg.Side[s].StirrupRequired, kFieldStirrupUsed + f, "%8.1f",
                  sec.StirrupArea);
      c.Field(kFieldStirrupVerdict + f, Verdict(WithinLimit(pg.Side[s].StirrupRequired, sec.StirrupArea), ok, ng));
    }
  }
  // The closing form comes after the optional stirrup table. In the load-case layout neither the
  // shear form nor the stirrup form draws the heavy bottom rule, so whichever of them comes last
  // gets it here.
  c.Place(byCase ? "WDX_HKY05.PFM" : "WDX_HKY99.PFM");
}

// Shared by the two check point chapters, which differ only in where the section comes from:
// sectionOf receives the member and its position kind and returns the section to print. Stresses,
// factors and page breaks are the same for both.
template <class SectionOf>
void AllowableByCheckPoint(ReportGenerator& r, printdata::ChapterFile& c, SectionOf sectionOf) {
  ForEachCheckPoint(r, [&](const BeamMemberResult& m, int kind, int n) {
    AllowablePage pg;
    pg.Label = CheckPointLabel(kind, n);
    pg.Section = sectionOf(m, kind);
    for (int s = 0; s < 2; ++s) {
      pg.Side[s] = AllowableOfMember(m, s);
      // Each side takes the factor of its own governing case: with code 0 above and code 5 below,
      // the upper limits stay as they are and the lower ones are multiplied by 1.5.
      pg.Factor[s] = AllowableStressFactor(m.CaseCode[s]);
    }
    // Only the first support check point shares the heading's page.
    WritePage(r, c, pg, !(kind == 0 && n == 1), false);
  });
}

}  // namespace

// A nonzero PrintFlag selects the check point layout, zero the load-case layout. The extended
// variant is not reached from here and has its own entry.
Status ReportGenerator::WriteBeamAllowableChapter() {
  return PrintFlag != 0 ? WriteBeamAllowableByCheckPoint() : WriteBeamAllowableByCase();
}

Status ReportGenerator::WriteBeamAllowableByCase() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamAllowableTemplatesByCase, "WDX_080HK.PDT",
                               "梁－許容応力度法", &ReportGenerator::WriteBeamAllowableDataByCase);
}

namespace {

// The templates must be written before the chapter that places them, and a failure there ends the
// chapter before its file is begun.
Status AllowableByCheckPointChapter(ReportGenerator& r, bool extended) {
  if (auto s = r.WriteBeamAllowableTemplates(); !s) return s;
  return r.WriteChapterFile("WDX_080HK.PDT", Sj("梁 - 許容応力度法"), [&r, extended](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("梁の検討"));
    c.PlaceOnNewPage("WDX_HKY00.PFM");
    c.Heading("M1", Sj("梁 - 許容応力度法"));
    c.Place("WDX_HKY00.PFM");
    // Only the data differs: the extended form takes bars and section values from each member's
    // own results, the plain one from the frame.
    if (extended) {
      r.WriteBeamAllowableDataExt(c);
    } else {
      r.WriteBeamAllowableData(c);
    }
    return {};
  });
}

}  // namespace

Status ReportGenerator::WriteBeamAllowableByCheckPoint() { return AllowableByCheckPointChapter(*this, false); }
Status ReportGenerator::WriteBeamAllowableChapterExt() { return AllowableByCheckPointChapter(*this, true); }

// Writes the check point layout's forms. The load-case layout uses the same file names WDX_HKY00
// to WDX_HKY06 in the same folder with other contents, so each chapter has to write its own set
// just before its data; the forms left by the other layout would not fit.
Status ReportGenerator::WriteBeamAllowableTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HKY00.PFM", {""}); !s) return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HKY99.PFM", {""}); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HKY01.PFM", "曲げに対する検討",
                              {{"部 材 幅　          b    (mm)", kFieldWidth},
                               {"有効高さ　          d    (mm)", kFieldDepth},
                               {"モーメント          M (kN・m)", kFieldForce},
                               {"必要鉄筋量          A$Ssn$Z (mm$U2$Z)", kFieldSteel}});
      !s)
    return s;
  if (auto s = WriteSideBarRowTable(d, "WDX_HKY02.PFM"); !s) return s;
  // These rows continue the bending table below the bar rows, so no title is given. A row's place
  // in the list sets only where it prints; its field number links it to the value WritePage fills
  // in.
  if (auto s = WriteSideTable(d, "WDX_HKY03.PFM", nullptr,
                              {{"使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteelUsed},
                               {"鉄 筋 比　         pw        ", kFieldSteelRatio},
                               {"中立軸比　         k         ", kFieldNeutralAxis},
                               {"応  力  度　      σ$Sc$Z        ", kFieldConcreteStress},
                               {"許容応力度　      σ$Sca$Z       ", kFieldConcreteAllowable},
                               {"検討結果の照査", kFieldConcreteVerdict},
                               {"応  力  度　      σ$Ss$Z        ", kFieldSteelStress},
                               {"許容応力度　      σ$Ssa$Z       ", kFieldSteelAllowable},
                               {"検討結果の照査", kFieldSteelVerdict}},
                              true);
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HKY04.PFM", "せん断に対する検討",
                              {{"部 材 幅　          b    (mm)", kFieldWidth},
                               {"有効高さ　          d    (mm)", kFieldDepth},
                               {"せん断力              S  (kN)", kFieldForce},
                               {"使用鉄筋量           A$Ss$Z  (mm$U2$Z)", kFieldSteel},
                               {"鉄 筋 比　         pw        ", kFieldShearSteelRatio},
                               {"中立軸比　         j         ", kFieldLeverArm},
                               {"応  力  度　      τ         ", kFieldTau},
                               {"許容応力度　      τ$Sa$Z        ", kFieldTauAllowable},
                               {"検討結果の照査", kFieldTauVerdict}},
                              true);
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY05.PFM", {HeavyRule(2), ""}); !s) return s;
  return WriteSideTable(d, "WDX_HKY06.PFM", nullptr,
                        {{"補強筋の使用鉄筋量(mm$U2$Z/m)", kFieldStirrupUsed},
                         {"補強筋の必要鉄筋量(mm$U2$Z/m)", kFieldStirrupRequired},
                         {"検討結果の照査", kFieldStirrupVerdict}},
                        true);
}

// Writes the load-case layout over the same file names. Here the rows are built line by line with
// explicit field widths.
Status ReportGenerator::WriteBeamAllowableTemplatesByCase() {
  const auto& d = ProgramFolder();
  if (auto s = WriteUtf8Lines(d, "WDX_HKY00.PFM", {"梁の検討‐許容応力度法", ""}); !s) return s;
  std::vector<std::string> t = CaseTableHead("    曲げに対する検討");
  // The last argument of FieldRow is the field's width and has to agree with the format used to
  // fill it: 4 for %4.0f, 9 for %9.3f, 8 for %8.1f. A wider value would push the table's rules out
  // of line.
  AddRuledRows(t,
          {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
           FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
           FieldRow("　  モーメント          M (kN・m)", kFieldForce, 9),
           FieldRow("　  必要鉄筋量          A$Ssn$Z (mm$U2$Z)", kFieldSteel, 8)},
          RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HKY01.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY02.PFM", CaseBarRowLines()); !s) return s;
  t.clear();
  AddRuledRows(t,
          {FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteelUsed, 8),
           FieldRow("　  鉄 筋 比　          pw", kFieldSteelRatio, 6),
           FieldRow("　  中立軸比　          k", kFieldNeutralAxis, 6),
           FieldRow("　  応  力  度　        σ$Sc$Z", kFieldConcreteStress, 6),
           FieldRow("　  許容応力度　        σ$Sca$Z", kFieldConcreteAllowable, 6),
           FieldRow("　  検討結果の照査", kFieldConcreteVerdict, 6),
           FieldRow("　  応  力  度　        σ$Ss$Z", kFieldSteelStress, 6),
           FieldRow("　  許容応力度　        σ$Ssa$Z", kFieldSteelAllowable, 6),
           FieldRow("　  検討結果の照査", kFieldSteelVerdict, 6)},
          RowsEnd::kNothing);
  // The rows above are asked for no ending, so the bending table is closed here, ahead of the page
  // break before the shear table.
  t.push_back(HeavyRule(2));
  t.push_back("");
  t.push_back("");
  if (auto s = WriteUtf8Lines(d, "WDX_HKY03.PFM", t); !s) return s;
  // The shear table continues the case's page: no case name above it.
  t = CaseTableHead("    せん断に対する検討", false);
  AddRuledRows(t,
          {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
           FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
           FieldRow("　  せん断力            S  (kN)", kFieldForce, 9),
           FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteel, 8),
           FieldRow("　  鉄 筋 比　          pw", kFieldShearSteelRatio, 6),
           FieldRow("　  中立軸比　          j", kFieldLeverArm, 6),
           FieldRow("　  応  力  度　        τ", kFieldTau, 6),
           FieldRow("　  許容応力度　        τ$Sa$Z", kFieldTauAllowable, 6),
           FieldRow("　  検討結果の照査", kFieldTauVerdict, 6)},
          RowsEnd::kNothing);
  if (auto s = WriteUtf8Lines(d, "WDX_HKY04.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY05.PFM", {HeavyRule(2), ""}); !s) return s;
  // Opens with a light rule because the shear form ends without one; the stirrup rows then read as
  // a continuation of that table. The closing rule is left to WDX_HKY05.
  t = {LightRule(), RuledRow("　  補強筋の使用鉄筋量(mm$U2$Z/m)", FieldMark(kFieldStirrupUsed, 8),
                            FieldMark(kFieldStirrupUsed + kLowerSide, 8)),
       LightRule(),
       RuledRow("　  補強筋の必要鉄筋量(mm$U2$Z/m)", FieldMark(kFieldStirrupRequired, 8),
                FieldMark(kFieldStirrupRequired + kLowerSide, 8)),
       LightRule(),
       RuledRow("　  検討結果の照査", FieldMark(kFieldStirrupVerdict, 6), FieldMark(kFieldStirrupVerdict + kLowerSide, 6))};
  return WriteUtf8Lines(d, "WDX_HKY06.PFM", t);
}

// Every check point prints the frame's section; the kind only changes which stirrups go with it.
// Passing false selects the elastic neutral axis and lever arm rather than the limit state ones.
void ReportGenerator::WriteBeamAllowableData(printdata::ChapterFile& c) {
  const BeamFrameResult& frame = *ReportedFrame;
  AllowableByCheckPoint(*this, c,
                        [&](const BeamMemberResult&, int kind) { return FrameSection(Conditions, frame, kind, false); });
}

// Uses the member's own bars, ratios and stirrup size and area, so the section can change from one
// check point to the next.
void ReportGenerator::WriteBeamAllowableDataExt(printdata::ChapterFile& c) {
  AllowableByCheckPoint(*this, c, [&](const BeamMemberResult& m, int kind) { return MemberSection(Conditions, m, kind); });
}

void ReportGenerator::WriteBeamAllowableDataByCase(printdata::ChapterFile& c) {
  if (!BzhData || ReportedFrame == nullptr) return;
  // The section does not depend on the load case, so it is read once for all of them. Kind 0 takes
  // the stirrups of the support sections.
  const BeamSectionData sec = FrameSection(Conditions, *ReportedFrame, 0, false);
  for (int cs = 0; cs < kBeamCheckCases; ++cs) {
    // A case without results gets no page, and the cases after it keep their own names and slots
    // because cs is not renumbered.
    if (BzhData->CasePresent[cs] == 0) continue;
    AllowablePage pg;
    pg.Label = BeamCheckCaseName(cs);
    pg.Section = sec;
    for (int s = 0; s < 2; ++s) {
      pg.Side[s] = AllowableOfCase(*BzhData, cs, s);
      // The factor goes by case code, not by position: cases 1 and 3 have codes 5 and 6 and get
      // 1.5, the other four get 1.0. Both sides share the factor, since a page here holds a single
      // case.
      pg.Factor[s] = AllowableStressFactor(BeamCheckCaseCode(cs));
    }
    WritePage(*this, c, pg, true, true);
  }
}

}  // namespace dravik::mirolet
