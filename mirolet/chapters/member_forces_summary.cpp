// WDX_07HRD.PDT "設計部材力－梁" after a normal run: per load situation of
// the force summary (bzhdata.csv) the characteristic moments and shears of
// its loads with their factors and the design values, and under limit-state
// design the design values of the six check cases by limit state.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace member_forces_summary {
// WDX_HRP01 and WDX_HRP03, the headings' numbers.
constexpr int kChapterNumber = 0;
constexpr int kSectionNumber = 1;
constexpr int kSummaryNumber = 0;
// WDX_HRP02, a load situation: its name, the limit state, the variable
// load's name; the moment rows from kMomentRows, the shear rows from
// kShearRows, the negative sign's kNegative further on. In a sign's rows
// load q (0 to 3) stands at kLoad + q with its factor at kFactor + q, the
// design value at kDesign.
constexpr int kSituationName = 0;
constexpr int kLimitState = 1;
constexpr int kVariableLoad = 2;
constexpr int kMomentRows = 10;
constexpr int kShearRows = 30;
constexpr int kNegative = 5;
constexpr int kLoad = 0;
constexpr int kDesign = 4;
constexpr int kFactor = 10;
// WDX_HRP04, a check case's design values: its name, then limit state j's
// row at kStateRow + kStateStep · j with the moment from kStateMoment and
// the shear from kStateShear, positive then negative.
constexpr int kCheckCaseName = 0;
constexpr int kStateRow = 10;
constexpr int kStateStep = 10;
constexpr int kStateMoment = 0;
constexpr int kStateShear = 2;
}  // namespace member_forces_summary

using batch::Sj;

namespace {

Status WriteSummaryTemplates(const ReportGenerator& r) {
  using namespace member_forces_summary;
  const auto& d = r.ProgramFolder();
  // A line of a sign's rows: two loads from q with their factors, then
  // `tail`.
  auto loads = [](const char* sign, int rows, int q, const std::string& tail) {
    return std::string("              │ ") + sign + "  │ " + FieldMark(rows + kLoad + q, 9) + "│" +
           FieldMark(rows + kFactor + q, 4) + "│ " + FieldMark(rows + kLoad + q + 1, 9) + "│" +
           FieldMark(rows + kFactor + q + 1, 4) + "│" + tail;
  };
  auto design = [](int rows) { return "  " + FieldMark(rows + kDesign, 9) + " "; };
  const std::string none = "            ";
  // A limit state's line of design values.
  auto state = [](const char* name, int j) {
    const int row = kStateRow + kStateStep * j;
    return std::string(name) + " │ " + FieldMark(row + kStateMoment, 9) + "│ " + FieldMark(row + kStateMoment + 1, 9) +
           "│ " + FieldMark(row + kStateShear, 9) + "│ " + FieldMark(row + kStateShear + 1, 9);
  };
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP01.PFM",
                                       {"  " + FieldMark(kChapterNumber) + "梁の設計部材力", "",
                                        "  " + FieldMark(kSectionNumber, 4) + "検討パターンと荷重の組み合わせ", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_HRP02.PFM",
      {"  " + FieldMark(kSituationName, 32),
       "━━━━━━━━━━┯━━━━━━━━┯━━━━━━━━┯━━━━━━",
       "                    │    永久荷重    │    積載荷重    │            ",
       "    " + FieldMark(kLimitState, 12) + "    ├────────┼────────┤            ",
       "                    │    " + FieldMark(kVariableLoad, 8) + "    │    外    力    │            ",
       "━━━━━━━┯━━┿━━━━━┯━━┿━━━━━┯━━┿━━━━━━",
       loads("+", kMomentRows, 0, none),
       loads(" ", kMomentRows, 2, design(kMomentRows)),
       " モーメント M ├──┼─────┼──┼─────┼──┼──────",
       loads("-", kMomentRows + kNegative, 0, none),
       loads(" ", kMomentRows + kNegative, 2, design(kMomentRows + kNegative)),
       "───────┼──┼─────┼──┼─────┼──┼──────",
       loads("+", kShearRows, 0, none),
       loads(" ", kShearRows, 2, design(kShearRows)),
       "  せん断力  S ├──┼─────┼──┼─────┼──┼──────",
       loads("-", kShearRows + kNegative, 0, none),
       loads(" ", kShearRows + kNegative, 2, design(kShearRows + kNegative)),
       "━━━━━━━┷━━┷━━━━━┷━━┷━━━━━┷━━┷━━━━━━",
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP03.PFM", {FieldMark(kSummaryNumber, 5) + "設計用値のまとめ", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_HRP04.PFM",
      {"  " + FieldMark(kCheckCaseName, 32),
       "━━━━━━━┯━━━━━━━━━━━┯━━━━━━━━━━━",
       "              │      モーメント      │       せん断力       ",
       "              ├─────┬─────┼─────┬─────",
       "              │     +    │     -    │     +    │     -    ",
       "━━━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━",
       state(" 終局限界状態", 0),
       "───────┼─────┼─────┼─────┼─────",
       state(" 使用限界状態", 1),
       "───────┼─────┼─────┼─────┼─────",
       state(" 疲労限界状態", 2),
       "━━━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━",
       ""}));
  return FirstFailure(done);
}

void WriteSummaryData(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace member_forces_summary;
  const BzhDataRecord& b = *r.BzhData;
  const bool limitState = r.Conditions.LimitStateDesign != 0;
  c.PlaceOnNewPage("WDX_HRP01.PFM");
  c.Field(kChapterNumber, "4.");
  c.Field(kSectionNumber, "4-1.");
  for (int s = 0; s < 9; ++s) {
    if (b.CaseCount[s] == 0) continue;
    c.Place("WDX_HRP02.PFM");
    // The situation's name as the run labels it, with the directions of the
    // reported frame.
    c.Field(kSituationName, r.Labels[kBeamCaseLabelSlot + s]);
    if (limitState) c.Field(kLimitState, Sj("終局限界状態"));
    c.Field(kVariableLoad, Sj(s == 0 ? "揚 圧 力" : "地 震 力"));
    for (int q = 0; q < 4; ++q) {
      const int e = q != 2 ? q : (s == 0 ? 4 : 2);
      c.Field(kMomentRows + kLoad + q, Real("%9.3f", b.PointForce1[s][0][e]));
      c.Field(kMomentRows + kNegative + kLoad + q, Real("%9.3f", b.PointForce1[s][1][e]));
      c.Field(kMomentRows + kFactor + q, Real("%4.2f", b.PointForce2[s][0][e]));
      c.Field(kMomentRows + kNegative + kFactor + q, Real("%4.2f", b.PointForce2[s][1][e]));
      c.Field(kShearRows + kLoad + q, Real("%9.3f", b.PointForce5[s][0][e]));
      c.Field(kShearRows + kNegative + kLoad + q, Real("%9.3f", b.PointForce5[s][1][e]));
      c.Field(kShearRows + kFactor + q, Real("%4.2f", b.PointForce6[s][0][e]));
      c.Field(kShearRows + kNegative + kFactor + q, Real("%4.2f", b.PointForce6[s][1][e]));
    }
    c.Field(kMomentRows + kDesign, Real("%9.3f", b.EndForce1[0][s][0]));
    c.Field(kMomentRows + kNegative + kDesign, Real("%9.3f", b.EndForce1[0][s][1]));
    c.Field(kShearRows + kDesign, Real("%9.3f", b.EndForce2[0][s][0]));
    c.Field(kShearRows + kNegative + kDesign, Real("%9.3f", b.EndForce2[0][s][1]));
  }
  if (!limitState) return;
  static const char* const kCheckCases[] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};
  c.PlaceOnNewPage("WDX_HRP03.PFM");
  c.Field(kSummaryNumber, "4-2.");
  for (int p = 0; p < 6; ++p) {
    if (b.CasePresent[p] == 0) continue;
    c.Place("WDX_HRP04.PFM");
    c.Field(kCheckCaseName, Sj(kCheckCases[p]));
    for (int sign = 0; sign < 2; ++sign)
      for (int j = 0; j < 3; ++j) {
        const int row = kStateRow + kStateStep * j;
        c.Field(row + kStateMoment + sign, Real("%9.3f", b.CombForce1[j][p][sign]));
        c.Field(row + kStateShear + sign, Real("%9.3f", b.CombForce2[j][p][sign]));
      }
  }
}

}  // namespace

Status WriteBeamMemberForceSummary(ReportGenerator& r) {
  if (auto s = WriteSummaryTemplates(r); !s) return s;
  if (r.BzhData == nullptr) return {};
  return r.WriteChapterFile("WDX_07HRD.PDT", Sj("設計部材力－梁"), [&r](printdata::ChapterFile& c) -> Status {
    WriteSummaryData(r, c);
    return {};
  });
}

}  // namespace dravik::mirolet
