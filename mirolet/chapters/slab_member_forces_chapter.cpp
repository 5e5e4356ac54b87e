// WDX_03FBD.PDT "設計部材力－床版": for every panel the forces of each load
// case and of every active combination, two panels a page.

#include <algorithm>
#include <string>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

// The symbols of the case numbers of the lists: D, S, M1, M2, Wu.
constexpr int kSymbolSlot = 9;
constexpr int kCaseNumbers = 5;

// The fields of the chapter's templates and their fills: the table's title
// and each group's name (WDX_SGP00, WDX_SGP04) and a row's name and its six
// values (WDX_SGP01): Mx and My at the support and in the span, Sx, Sy.
constexpr int kTitle = 0;
constexpr int kRowName = 0;
constexpr int kMxSupport = 1;
constexpr int kMxSpan = 2;
constexpr int kMySupport = 3;
constexpr int kMySpan = 4;
constexpr int kSx = 5;
constexpr int kSy = 6;

struct SixValues {
  double mxSupport, mxSpan, mySupport, mySpan, sx, sy;
};

void ValueRow(printdata::ChapterFile& c, const std::string& name, const SixValues& v, const char* format = "%7.2f") {
  c.Place("WDX_SGP01.PFM");
  c.Field(kRowName, name);
  c.Field(kMxSupport, Real(format, v.mxSupport));
  c.Field(kMxSpan, Real(format, v.mxSpan));
  c.Field(kMySupport, Real(format, v.mySupport));
  c.Field(kMySpan, Real(format, v.mySpan));
  c.Field(kSx, Real(format, v.sx));
  c.Field(kSy, Real(format, v.sy));
}

}  // namespace

Status ReportGenerator::WriteSlabMemberForcesChapter() {
  if (auto s = WriteSlabMemberForcesTemplates(); !s) return s;
  return WriteChapterFile("WDX_03FBD.PDT", Sj("設計部材力－床版"), [this](printdata::ChapterFile& c) -> Status {
    WriteSlabMemberForcesData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabMemberForcesTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_SGP00.PFM", "4,7,1,0", "24,9,9,9,9,9,9",
          {{"3,@,3,@,@,@,@", FieldMark(kTitle) + ",@,,@,@,@,@", "0300,@,0300,@,@,@,@"},
           {"3,3,@,@,@,3,@", ",曲 げ モ ー メ ン ト,@,@,@,せん断力,@", "0013,1113,@,@,@,1103,@"},
           {"3,3,@,3,@,3,3", ",Mx(kN・m),@,My(kN・m),@,Sx,Sy", "0010,1111,@,1111,@,1011,1001"},
           {"3,3,3,3,3,3,3", ",支点部,支間部,支点部,支間部,(kN),(kN)", "0310,1311,1311,1311,1311,1310,1300"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_SGP01.PFM", "1,7,1,0", "24,9,9,9,9,9,9",
                                      {{"3,1,1,1,1,1,1",
                                        // The value cells keep a blank after their marks.
                                        FieldMark(kRowName) + "," + FieldMark(kMxSupport) + " ," + FieldMark(kMxSpan) +
                                            " ," + FieldMark(kMySupport) + " ," + FieldMark(kMySpan) + " ," +
                                            FieldMark(kSx) + " ," + FieldMark(kSy) + " ",
                                        "0111,1111,1111,1111,1111,1111,1101"}},
                                      "0311,1311,1311,1311,1311,1311,1301");
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_SGP04.PFM", "1,7,1,0", "24,9,9,9,9,9,9",
                                      {{"3,3,@,@,@,@,@", FieldMark(kTitle) + ",,@,@,@,@,@", "0111,1101,@,@,@,@,@"}});
      !s)
    return s;
  return WriteTextTemplateUtf8(d, "WDX_SGP99.PFM", {""});
}

std::string ReportGenerator::CombinationName(const int* cases, int count, const double* factors) const {
  std::string name = count == 1 ? "        " : count == 2 ? "    " : "";
  for (int k = 0; k < count; ++k) {
    const int c = cases[k];
    const std::string symbol = c >= 0 && c < kCaseNumbers ? Labels[kSymbolSlot + c] : std::string();
    if (factors == nullptr) {
      if (k > 0) name += " + ";
      name += symbol;
    } else {
      if (k > 0) name += "+";
      const double f = c >= 0 && c < kCaseNumbers ? factors[c] : 0.0;
      name += Real("%3.1f", f) + symbol;
    }
  }
  return name;
}

void ReportGenerator::WriteSlabMemberForcesData(printdata::ChapterFile& c) {
  const bool limitState = Conditions.LimitStateDesign != 0;
  c.Heading("M0", Sj("設計部材力－床版"));
  c.PlaceOnNewPage("WDX_SGP99.PFM");
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    if (i % 2 == 0 && i != 0) {
      c.PlaceOnNewPage("WDX_SGP00.PFM");
    } else {
      c.Place("WDX_SGP00.PFM");
    }
    c.Field(kTitle, SlabLabel(static_cast<int>(i) + 1) + Sj("床版の設計部材力"));

    // Load cases in the report's order D, S, M1, M2 and uplift last; the
    // panel holds them as D, S, M1, Wu, M2.
    struct CaseRow {
      int slot, index;
    };
    const CaseRow rows[] = {{4, 0}, {5, 1}, {6, 2}, {7, 4}, {8, 3}};
    for (const CaseRow& r : rows) {
      if (r.slot == 8 && Conditions.UpliftIncluded == 0) continue;
      ValueRow(c, Labels[r.slot],
               {p.CaseMx[r.index][0], p.CaseMx[r.index][1], p.CaseMy[r.index][0], p.CaseMy[r.index][1],
                p.CaseSx[r.index], p.CaseSy[r.index]});
    }

    // The case lists are bounded by their tables (5 and 4 entries).
    auto casesOf = [](const auto& list, int capacity) { return std::clamp(list.Count, 0, capacity); };
    c.Place("WDX_SGP04.PFM");
    c.Field(kTitle, Labels[limitState ? 0 : 3]);
    for (int q = 0; q < 4; ++q) {
      const int count = casesOf(UltimateCases[q], 5);
      if (count <= 0) continue;
      const std::string name =
          CombinationName(UltimateCases[q].Cases.data(), count, limitState ? p.CombFactors[q].data() : nullptr);
      ValueRow(c, name, {p.CombMx[q][0], p.CombMx[q][1], p.CombMy[q][0], p.CombMy[q][1], p.CombSx[q], p.CombSy[q]});
    }
    if (limitState) {
      c.Place("WDX_SGP04.PFM");
      c.Field(kTitle, Labels[1]);
      for (int q = 0; q < 3; ++q) {
        const int count = casesOf(ServiceCases[q], 4);
        if (count <= 0) continue;
        // Serviceability factors exist for D, S, M1, M2; Wu has none.
        double factors[kCaseNumbers] = {p.SvcFactors[q][0], p.SvcFactors[q][1], p.SvcFactors[q][2],
                                        p.SvcFactors[q][3], 0.0};
        ValueRow(c, CombinationName(ServiceCases[q].Cases.data(), count, factors),
                 {p.SvcMx[q][0], p.SvcMx[q][1], p.SvcMy[q][0], p.SvcMy[q][1], p.SvcSx[q], p.SvcSy[q]});
      }
      c.Place("WDX_SGP04.PFM");
      c.Field(kTitle, Labels[2]);
      const std::string first = Real("    %3.1f", p.FatFactors[0][0]) + Real("(D) + %3.1f", p.FatFactors[0][1]) + "(M$S1$Z)";
      ValueRow(c, first, {p.FatMx[0][0], p.FatMx[0][1], p.FatMy[0][0], p.FatMy[0][1], p.FatSx[0], p.FatSy[0]});
      const std::string second = Real("    %3.1f", p.FatFactors[1][0]) + Real("(D) + %3.1f", p.FatFactors[1][1]) + "(M$S2$Z)";
      ValueRow(c, second, {p.FatMx[1][0], p.FatMx[1][1], p.FatMy[1][0], p.FatMy[1][1], p.FatSx[1], p.FatSy[1]},
               "%8.2f");
    }
    for (int k = 0; k < 3; ++k) c.Place("WDX_SGP99.PFM");
  }
}

}  // namespace dravik::mirolet
