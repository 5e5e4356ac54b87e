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

using batch::Sj;

namespace {

Status WriteSummaryTemplates(const ReportGenerator& r) {
  const auto& d = r.ProgramFolder();
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP01.PFM",
                                       {"  $00梁の設計部材力", "", "  $01^検討パターンと荷重の組み合わせ", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_HRP02.PFM",
      {"  $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
       "━━━━━━━━━━┯━━━━━━━━┯━━━━━━━━┯━━━━━━",
       "                    │    永久荷重    │    積載荷重    │            ",
       "    $01^^^^^^^^^    ├────────┼────────┤            ",
       "                    │    $02^^^^^    │    外    力    │            ",
       "━━━━━━━┯━━┿━━━━━┯━━┿━━━━━┯━━┿━━━━━━",
       "              │ +  │ $10^^^^^^│$20^│ $11^^^^^^│$21^│            ",
       "              │    │ $12^^^^^^│$22^│ $13^^^^^^│$23^│  $14^^^^^^ ",
       " モーメント M ├──┼─────┼──┼─────┼──┼──────",
       "              │ -  │ $15^^^^^^│$25^│ $16^^^^^^│$26^│            ",
       "              │    │ $17^^^^^^│$27^│ $18^^^^^^│$28^│  $19^^^^^^ ",
       "───────┼──┼─────┼──┼─────┼──┼──────",
       "              │ +  │ $30^^^^^^│$40^│ $31^^^^^^│$41^│            ",
       "              │    │ $32^^^^^^│$42^│ $33^^^^^^│$43^│  $34^^^^^^ ",
       "  せん断力  S ├──┼─────┼──┼─────┼──┼──────",
       "              │ -  │ $35^^^^^^│$45^│ $36^^^^^^│$46^│            ",
       "              │    │ $37^^^^^^│$47^│ $38^^^^^^│$48^│  $39^^^^^^ ",
       "━━━━━━━┷━━┷━━━━━┷━━┷━━━━━┷━━┷━━━━━━",
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_HRP03.PFM", {"$00^^設計用値のまとめ", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_HRP04.PFM",
      {"  $00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
       "━━━━━━━┯━━━━━━━━━━━┯━━━━━━━━━━━",
       "              │      モーメント      │       せん断力       ",
       "              ├─────┬─────┼─────┬─────",
       "              │     +    │     -    │     +    │     -    ",
       "━━━━━━━┿━━━━━┿━━━━━┿━━━━━┿━━━━━",
       " 終局限界状態 │ $10^^^^^^│ $11^^^^^^│ $12^^^^^^│ $13^^^^^^",
       "───────┼─────┼─────┼─────┼─────",
       " 使用限界状態 │ $20^^^^^^│ $21^^^^^^│ $22^^^^^^│ $23^^^^^^",
       "───────┼─────┼─────┼─────┼─────",
       " 疲労限界状態 │ $30^^^^^^│ $31^^^^^^│ $32^^^^^^│ $33^^^^^^",
       "━━━━━━━┷━━━━━┷━━━━━┷━━━━━┷━━━━━",
       ""}));
  return FirstFailure(done);
}

void WriteSummaryData(const ReportGenerator& r, printdata::ChapterFile& c) {
  const BzhDataRecord& b = *r.BzhData;
  const bool limitState = r.Conditions.LimitStateDesign != 0;
  c.PlaceOnNewPage("WDX_HRP01.PFM");
  c.Field(0, "4.");
  c.Field(1, "4-1.");
  for (int s = 0; s < 9; ++s) {
    if (b.CaseCount[s] == 0) continue;
    c.Place("WDX_HRP02.PFM");
    // The situation's name as the run labels it, with the directions of the
    // reported frame.
    c.Field(0, r.Labels[kBeamCaseLabelSlot + s]);
    if (limitState) c.Field(1, Sj("終局限界状態"));
    c.Field(2, Sj(s == 0 ? "揚 圧 力" : "地 震 力"));
    for (int q = 0; q < 4; ++q) {
      const int e = q != 2 ? q : (s == 0 ? 4 : 2);
      c.Field(10 + q, Real("%9.3f", b.PointForce1[s][0][e]));
      c.Field(15 + q, Real("%9.3f", b.PointForce1[s][1][e]));
      c.Field(20 + q, Real("%4.2f", b.PointForce2[s][0][e]));
      c.Field(25 + q, Real("%4.2f", b.PointForce2[s][1][e]));
      c.Field(30 + q, Real("%9.3f", b.PointForce5[s][0][e]));
      c.Field(35 + q, Real("%9.3f", b.PointForce5[s][1][e]));
      c.Field(40 + q, Real("%4.2f", b.PointForce6[s][0][e]));
      c.Field(45 + q, Real("%4.2f", b.PointForce6[s][1][e]));
    }
    c.Field(14, Real("%9.3f", b.EndForce1[0][s][0]));
    c.Field(19, Real("%9.3f", b.EndForce1[0][s][1]));
    c.Field(34, Real("%9.3f", b.EndForce2[0][s][0]));
    c.Field(39, Real("%9.3f", b.EndForce2[0][s][1]));
  }
  if (!limitState) return;
  static const char* const kCheckCases[] = {"常時", "地震時", "クレーン時", "クレーン + 地震時", "牽引時", "接岸時"};
  c.PlaceOnNewPage("WDX_HRP03.PFM");
  c.Field(0, "4-2.");
  for (int p = 0; p < 6; ++p) {
    if (b.CasePresent[p] == 0) continue;
    c.Place("WDX_HRP04.PFM");
    c.Field(0, Sj(kCheckCases[p]));
    for (int sign = 0; sign < 2; ++sign)
      for (int j = 0; j < 3; ++j) {
        c.Field(10 + 10 * j + sign, Real("%9.3f", b.CombForce1[j][p][sign]));
        c.Field(12 + 10 * j + sign, Real("%9.3f", b.CombForce2[j][p][sign]));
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
