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

struct AllowableSide {
  double M = 0, Asn = 0, SigmaC = 0, SigmaS = 0, S = 0, Tau = 0, StirrupRequired = 0;
};

AllowableSide OfMember(const BeamMemberResult& m, int s) {
  return {m.Value(kMemberDesignMoment, s),   m.Value(kMemberSteelRequired, s), m.Value(kMemberConcreteStress, s),
          m.Value(kMemberSteelStress, s),    m.Value(kMemberDesignShear, s),   m.Value(kMemberShearStressTau, s),
          m.Value(kMemberShearBarRequired, s)};
}

AllowableSide OfCase(const BzhDataRecord& b, int c, int s) {
  const int o = 2 * c + s;
  return {b.CaseValues[956 + o],
          b.CaseValues[968 + o],
          b.CaseValues[kCaseConcreteStress + o],
          b.CaseValues[kCaseSteelStress + o],
          b.CaseValues[1004 + o],
          b.CaseValues[kCaseShearStressTau + o],
          b.CaseValues[kCaseShearBarRequired + o]};
}

// The stress verdict of the bending rows, six characters in every layout.
std::string_view StressVerdict(double stress, double allowable) {
  return Verdict(WithinLimit(stress, allowable), " O.K. ", " N.G. ");
}

// The values of one check point or case, with the factor of each side.
struct AllowablePage {
  std::string Label;
  BeamSectionData Section;
  AllowableSide Side[2];
  double Factor[2] = {1.0, 1.0};
};

// One check point or case: the bending table, the bar rows, the stresses,
// then the shear table and, with stirrups, the stirrup area. `byCase`
// chooses the load-case layout's formats, verdict widths and pages.
void WritePage(ReportGenerator& r, printdata::ChapterFile& c, const AllowablePage& pg, bool newPage, bool byCase) {
  const ReportConditions& k = r.Conditions;
  const BeamSectionData& sec = pg.Section;
  const char* stress = byCase ? "%6.1f" : "%6.2f";
  if (newPage) {
    c.PlaceOnNewPage("WDX_HKY01.PFM");
  } else {
    c.Place("WDX_HKY01.PFM");
  }
  c.Field(0, pg.Label);
  for (int s = 0; s < 2; ++s) SectionHeadSide(c, k, s, pg.Side[s].M, pg.Side[s].Asn);
  PlaceBarRows(c, "WDX_HKY02.PFM", sec, byCase);
  c.Place("WDX_HKY03.PFM");
  for (int s = 0; s < 2; ++s) {
    const int f = 20 * s;
    const AllowableSide& v = pg.Side[s];
    const double ca = pg.Factor[s] * k.AllowableConcreteStress, sa = pg.Factor[s] * k.AllowableSteelStress;
    c.Field(10 + f, Real("%8.1f", sec.SteelArea[s]));
    c.Field(11 + f, Real("%6.4f", sec.SteelRatio[s]));
    c.Field(12 + f, Real("%6.4f", sec.NeutralAxis[s]));
    c.Field(13 + f, Real(stress, v.SigmaC));
    c.Field(14 + f, Real(stress, ca));
    c.Field(15 + f, StressVerdict(v.SigmaC, ca));
    c.Field(16 + f, Real(stress, v.SigmaS));
    c.Field(17 + f, Real(stress, sa));
    c.Field(18 + f, StressVerdict(v.SigmaS, sa));
  }
  if (!byCase) c.Place("WDX_HKY99.PFM");
  const bool stirrups = sec.StirrupSize != 0.0;
  const double tauA = k.BeamAllowableShearStress[stirrups ? 1 : 0];
  const std::string_view ok = byCase ? " O.K. " : "O.K.", ng = byCase ? " N.G. " : "N.G.";
  if (byCase) {
    c.PlaceOnNewPage("WDX_HKY04.PFM");
  } else {
    c.Place("WDX_HKY04.PFM");
    c.Field(0, pg.Label);
  }
  for (int s = 0; s < 2; ++s) {
    const int f = 20 * s;
    const AllowableSide& v = pg.Side[s];
    SectionHeadSide(c, k, s, v.S, sec.SteelArea[s]);
    c.Field(14 + f, Real("%6.4f", sec.SteelRatio[s]));
    c.Field(15 + f, Real("%6.4f", sec.LeverArm[s]));
    c.Field(16 + f, Real(stress, v.Tau));
    c.Field(17 + f, Real(stress, tauA));
    c.Field(18 + f, Verdict(WithinLimit(v.Tau, tauA), ok, ng));
  }
  if (stirrups) {
    c.Place("WDX_HKY06.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = 20 * s;
      c.Field(16 + f, Real("%8.1f", sec.StirrupArea));
      c.Field(17 + f, Real("%8.1f", pg.Side[s].StirrupRequired));
      c.Field(18 + f, Verdict(WithinLimit(pg.Side[s].StirrupRequired, sec.StirrupArea), ok, ng));
    }
  }
  c.Place(byCase ? "WDX_HKY05.PFM" : "WDX_HKY99.PFM");
}

template <class SectionOf>
void AllowableByCheckPoint(ReportGenerator& r, printdata::ChapterFile& c, SectionOf sectionOf) {
  ForEachCheckPoint(r, [&](const BeamMemberResult& m, int kind, int n) {
    AllowablePage pg;
    pg.Label = CheckPointLabel(kind, n);
    pg.Section = sectionOf(m, kind);
    for (int s = 0; s < 2; ++s) {
      pg.Side[s] = OfMember(m, s);
      pg.Factor[s] = AllowableStressFactor(m.CaseCode[s]);
    }
    // Only the first support check point shares the heading's page.
    WritePage(r, c, pg, !(kind == 0 && n == 1), false);
  });
}

}  // namespace

Status ReportGenerator::WriteBeamAllowableChapter() {
  return PrintFlag != 0 ? WriteBeamAllowableByCheckPoint() : WriteBeamAllowableByCase();
}

Status ReportGenerator::WriteBeamAllowableByCase() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamAllowableTemplatesByCase, "WDX_080HK.PDT",
                               "梁－許容応力度法", &ReportGenerator::WriteBeamAllowableDataByCase);
}

namespace {

Status AllowableByCheckPointChapter(ReportGenerator& r, bool extended) {
  if (auto s = r.WriteBeamAllowableTemplates(); !s) return s;
  return r.WriteChapterFile("WDX_080HK.PDT", Sj("梁 - 許容応力度法"), [&r, extended](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("梁の検討"));
    c.PlaceOnNewPage("WDX_HKY00.PFM");
    c.Heading("M1", Sj("梁 - 許容応力度法"));
    c.Place("WDX_HKY00.PFM");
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

Status ReportGenerator::WriteBeamAllowableTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HKY00.PFM", {""}); !s) return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HKY99.PFM", {""}); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HKY01.PFM", "曲げに対する検討",
                              {{"部 材 幅　          b    (mm)", 10},
                               {"有効高さ　          d    (mm)", 11},
                               {"モーメント          M (kN・m)", 12},
                               {"必要鉄筋量          A$Ssn$Z (mm$U2$Z)", 13}});
      !s)
    return s;
  if (auto s = WriteSideBarRowTable(d, "WDX_HKY02.PFM"); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HKY03.PFM", nullptr,
                              {{"使用鉄筋量          A$Ss$Z  (mm$U2$Z)", 10},
                               {"鉄 筋 比　         pw        ", 11},
                               {"中立軸比　         k         ", 12},
                               {"応  力  度　      σ$Sc$Z        ", 13},
                               {"許容応力度　      σ$Sca$Z       ", 14},
                               {"検討結果の照査", 15},
                               {"応  力  度　      σ$Ss$Z        ", 16},
                               {"許容応力度　      σ$Ssa$Z       ", 17},
                               {"検討結果の照査", 18}},
                              true);
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HKY04.PFM", "せん断に対する検討",
                              {{"部 材 幅　          b    (mm)", 10},
                               {"有効高さ　          d    (mm)", 11},
                               {"せん断力              S  (kN)", 12},
                               {"使用鉄筋量           A$Ss$Z  (mm$U2$Z)", 13},
                               {"鉄 筋 比　         pw        ", 14},
                               {"中立軸比　         j         ", 15},
                               {"応  力  度　      τ         ", 16},
                               {"許容応力度　      τ$Sa$Z        ", 17},
                               {"検討結果の照査", 18}},
                              true);
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY05.PFM", {HeavyRule(2), ""}); !s) return s;
  return WriteSideTable(d, "WDX_HKY06.PFM", nullptr,
                        {{"補強筋の使用鉄筋量(mm$U2$Z/m)", 16},
                         {"補強筋の必要鉄筋量(mm$U2$Z/m)", 17},
                         {"検討結果の照査", 18}},
                        true);
}

Status ReportGenerator::WriteBeamAllowableTemplatesByCase() {
  const auto& d = ProgramFolder();
  if (auto s = WriteUtf8Lines(d, "WDX_HKY00.PFM", {"梁の検討‐許容応力度法", ""}); !s) return s;
  std::vector<std::string> t = CaseTableHead("    曲げに対する検討");
  AddRuledRows(t,
          {FieldRow("　  部 材 幅　          b    (mm)", 10, 4), FieldRow("　  有効高さ　          d    (mm)", 11, 4),
           FieldRow("　  モーメント          M (kN・m)", 12, 9), FieldRow("　  必要鉄筋量          A$Ssn$Z (mm$U2$Z)", 13, 8)}, RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HKY01.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY02.PFM", CaseBarRowLines()); !s) return s;
  t.clear();
  AddRuledRows(t,
          {FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", 10, 8), FieldRow("　  鉄 筋 比　          pw", 11, 6),
           FieldRow("　  中立軸比　          k", 12, 6), FieldRow("　  応  力  度　        σ$Sc$Z", 13, 6),
           FieldRow("　  許容応力度　        σ$Sca$Z", 14, 6), FieldRow("　  検討結果の照査", 15, 6),
           FieldRow("　  応  力  度　        σ$Ss$Z", 16, 6), FieldRow("　  許容応力度　        σ$Ssa$Z", 17, 6),
           FieldRow("　  検討結果の照査", 18, 6)}, RowsEnd::kNothing);
  t.push_back(HeavyRule(2));
  t.push_back("");
  t.push_back("");
  if (auto s = WriteUtf8Lines(d, "WDX_HKY03.PFM", t); !s) return s;
  // The shear table continues the case's page: no case name above it.
  t = CaseTableHead("    せん断に対する検討", false);
  AddRuledRows(t,
          {FieldRow("　  部 材 幅　          b    (mm)", 10, 4), FieldRow("　  有効高さ　          d    (mm)", 11, 4),
           FieldRow("　  せん断力            S  (kN)", 12, 9), FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", 13, 8),
           FieldRow("　  鉄 筋 比　          pw", 14, 6), FieldRow("　  中立軸比　          j", 15, 6),
           FieldRow("　  応  力  度　        τ", 16, 6), FieldRow("　  許容応力度　        τ$Sa$Z", 17, 6),
           FieldRow("　  検討結果の照査", 18, 6)}, RowsEnd::kNothing);
  if (auto s = WriteUtf8Lines(d, "WDX_HKY04.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HKY05.PFM", {HeavyRule(2), ""}); !s) return s;
  t = {LightRule(), RuledRow("　  補強筋の使用鉄筋量(mm$U2$Z/m)", FieldMark(16, 8), FieldMark(36, 8)), LightRule(),
       RuledRow("　  補強筋の必要鉄筋量(mm$U2$Z/m)", FieldMark(17, 8), FieldMark(37, 8)), LightRule(),
       RuledRow("　  検討結果の照査", FieldMark(18, 6), FieldMark(38, 6))};
  return WriteUtf8Lines(d, "WDX_HKY06.PFM", t);
}

void ReportGenerator::WriteBeamAllowableData(printdata::ChapterFile& c) {
  const BeamFrameResult& frame = *ReportedFrame;
  AllowableByCheckPoint(*this, c,
                        [&](const BeamMemberResult&, int kind) { return FrameSection(Conditions, frame, kind, false); });
}

void ReportGenerator::WriteBeamAllowableDataExt(printdata::ChapterFile& c) {
  AllowableByCheckPoint(*this, c, [&](const BeamMemberResult& m, int kind) { return MemberSection(Conditions, m, kind); });
}

void ReportGenerator::WriteBeamAllowableDataByCase(printdata::ChapterFile& c) {
  if (!BzhData || ReportedFrame == nullptr) return;
  const BeamSectionData sec = FrameSection(Conditions, *ReportedFrame, 0, false);
  for (int cs = 0; cs < kBeamCheckCases; ++cs) {
    if (BzhData->CasePresent[cs] == 0) continue;
    AllowablePage pg;
    pg.Label = BeamCheckCaseName(cs);
    pg.Section = sec;
    for (int s = 0; s < 2; ++s) {
      pg.Side[s] = OfCase(*BzhData, cs, s);
      pg.Factor[s] = AllowableStressFactor(BeamCheckCaseCode(cs));
    }
    WritePage(*this, c, pg, true, true);
  }
}

}  // namespace dravik::mirolet
