// WDX_06JB<n>.PDT "上部工  断面力": per present load case the displacement,
// moment and shear along every member of the reported beam line as the frame
// analysis left them in jbkdata.csv, and the moment diagram of the case on a
// page of its own.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace section_forces {
// WDX_JBK06, a member's range along the beam line: its first and last point.
constexpr int kRangeStart = 0;
constexpr int kRangeEnd = 1;
// WDX_JBK13 and WDX_JBK14, a point's row: x, δ, M and S.
constexpr int kRowPosition = 1;
constexpr int kRowDisplacement = 2;
constexpr int kRowMoment = 3;
constexpr int kRowShear = 4;
}  // namespace section_forces

using batch::Sj;
using printdata::Format;

Status WriteSectionForceChapters(ReportGenerator& r) {
  if (auto s = WriteSectionForceTemplates(r); !s) return s;
  if (r.MovingLoadResultsCurrent == 0) return {};
  const bool saved = r.PrintFlag != 0;
  const int cases = saved ? printdata::kSavedResultCases : printdata::kNormalRunCases;
  r.FigureIndex = -1;
  for (int i = 0; i < cases; ++i) {
    const int present = saved ? r.Conditions.CasePresent[i] : (r.BzhData != nullptr ? r.BzhData->CaseCount[i] : 0);
    if (present == 0) continue;
    ++r.FigureIndex;
    const std::string& label = r.Labels[kBeamCaseLabelSlot + i];
    auto s = r.WriteChapterFile(printdata::SectionForceChapterName(i, saved),
                                Sj("上部工  断面力  ") + Format("%-20s", label.c_str()),
                                [&r, i](printdata::ChapterFile& c) -> Status {
                                  if (auto f = r.WriteSectionForceFigure(i); !f) return f;
                                  WriteSectionForceData(r, c, i);
                                  return {};
                                });
    if (!s) return s;
  }
  return {};
}

Status WriteSectionForceTemplates(const ReportGenerator& r) {
  using namespace section_forces;
  const auto& d = r.ProgramFolder();
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JBK99.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JBK01.PFM", {"$00^^^^^^^^^^^^^^^^^^^"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JBK02.PFM", {"", "$00.$01^^^^^^^^^^^^^^^^^^^^^^^^^^", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_JBK04.PFM", {"      │  $00^^^^ │  $01^^^^^^ │  $02^^^^^^ │  $03^^^^^^ │"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JBK05.PFM", {"      └─────┴──────┴──────┴──────┘", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_JBK06.PFM", {"", "       (" + FieldMark(kRangeStart, 7) + " m ～ " + FieldMark(kRangeEnd, 7) + " m )"}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_JBK07.PFM", {"      │  $00^^^^ │            │  $01^^^^^^ │            │ *Mmax"}));
  // The columns hold, per point of a beam member group, its distance from
  // the group's first node along the member axis and its displacement
  // across that axis (the beam's deflection).
  done.push_back(WriteTableTemplateUtf8(d, "WDX_JBK12.PFM", "3,4,7,0", "10,12,12,12",
                                        {{"3,3,3,3", ",部材軸直角, 曲げ　　　 ,", "1011,1011,1011,1011"},
                                         {"3,3,3,3", "位  置,方向変位,モーメント,せん断力", "1010,1010,1010,1010"},
                                         {"3,3,3,3", "x(m),δ(mm),M (kN・m),S (kN)", "1110,1110,1110,1110"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_JBK13.PFM", "1,4,7,0", "10,12,12,12",
                                        {{"1,1,1,1",
                                          FieldMark(kRowPosition) + " ," + FieldMark(kRowDisplacement) + " ," +
                                              FieldMark(kRowMoment) + " ," + FieldMark(kRowShear) + " ",
                                          "1010,1010,1010,1010"}},
                                        "1110,1110,1110,1110"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_JBK14.PFM", "1,5,7,0", "10,12,12,12,6",
                                        {{"1,1,1,1,3",
                                          FieldMark(kRowPosition) + " ,," + FieldMark(kRowMoment) + " ,,*Mmax",
                                          "1010,1010,1010,1010,0000"}},
                                        "1110,1110,1110,1110,0000"));
  return FirstFailure(done);
}

void WriteSectionForceData(ReportGenerator& r, printdata::ChapterFile& c, int a) {
  using namespace section_forces;
  if (r.FigureIndex == 0) {
    c.Heading("M0", Sj("上部工  断面力"));
    c.Place("WDX_JBK99.PFM");
  }
  c.Heading("M1", Sj("上部工　断面力  ") + Format("%-20s", r.Labels[kBeamCaseLabelSlot + a].c_str()));
  c.Place("WDX_JBK99.PFM");
  double b = 0.0;
  for (JbkForceRecord& record : r.CaseForces[a]) {
    r.CurrentCaseForce = &record;
    const std::size_t n = record.Position.size();
    // A member without output points has no range and no rows.
    if (n == 0 || record.Displacement.size() < n || record.Moment.size() < n || record.Shear.size() < n) continue;
    c.BlockSize(static_cast<int>(n) + 5);
    c.Place("WDX_JBK06.PFM");
    c.Field(kRangeStart, Real("%7.3f", b + record.Position[0]));
    c.Field(kRangeEnd, Real("%7.3f", b + record.Position[n - 1]));
    c.Place("WDX_JBK12.PFM");
    c.PageHeader("WDX_JBK12.PFM");
    for (std::size_t k = 0; k < n; ++k) {
      c.Place("WDX_JBK13.PFM");
      c.Field(kRowPosition, Real("%7.3f", record.Position[k]));
      c.Field(kRowDisplacement, Real("%9.3f", record.Displacement[k]));
      c.Field(kRowMoment, Real("%9.3f", record.Moment[k]));
      c.Field(kRowShear, Real("%9.3f", record.Shear[k]));
    }
    c.PageHeader("");
    b += record.Position[n - 1];
  }
  c.PlaceFigure(true, r.FigureFileName());
}

}  // namespace dravik::mirolet
