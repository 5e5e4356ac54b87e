// WDX_06TKM.PDT "移動荷重による曲げモーメント" and WDX_06TKS.PDT
// "移動荷重によるせん断力": per vehicle the governing positive and negative
// values at every check point in both directions, and the placement figure
// of every check point with placements.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace moving_load_forces {
// WDX_ETK01 and WDX_ETK02, a check point's rows: its name, and the governing
// value of direction d (0 across the full width, 1 along the full length)
// and sign g (0 positive, 1 negative) at kValue + d + kSignStep · g; a
// support's right side kRightSide further on.
constexpr int kPointName = 0;
constexpr int kValue = 10;
constexpr int kSignStep = 10;
constexpr int kRightSide = 20;
// WDX_ETK10 to WDX_ETK13, the axle list after a figure whose values did not
// fit beside their arrows: the caption's two lines; two axles a row, each
// one field of its mark on the figure, its position and "ordinate x load =
// value" in fixed columns (the largest piers list millions of axles, so a
// row is two field lines); each side closes with its sign and the sum of
// its values under the values.
constexpr int kCaptionForce = 0;
constexpr int kCaptionLoad = 1;
constexpr int kAxle = 0;  // the row's first axle; the second the next field
constexpr int kSum = 0;
// The columns of an axle's field: the mark in 5, a blank, the position in
// 8, a blank and the value text of 29 (44 in all, clear of the cell's rules).
constexpr std::size_t kMarkColumns = 5;
constexpr std::size_t kAxleColumns = 44;
}  // namespace moving_load_forces

using batch::Sj;
using printdata::Format;

namespace {

// Entry j of a value list; a list the file left short prints asterisks.
double ForceAt(const std::vector<double>& values, int j) {
  return j >= 0 && j < static_cast<int>(values.size()) ? values[j] : std::nan("");
}

// Whether group k of (d, s) holds a placement; a missing group holds none.
bool Placed(const std::vector<LoadGroup>& groups, std::size_t k) { return k < groups.size() && !groups[k].empty(); }

// The axles of the figure placed last, by the marks the figure gives them,
// two a row, with each side's sum; nothing when the values stand on the
// figure.
void WriteAxleList(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace moving_load_forces;
  const auto& list = r.FigureAxleList;
  if (list.empty()) return;
  c.Place("WDX_ETK10.PFM");
  c.Field(kCaptionForce, Sj("〔") + r.FigureAxleCaption[0] + Sj("〕の載荷軸"));
  c.Field(kCaptionLoad, r.FigureAxleCaption[1]);
  c.Place("WDX_ETK11.PFM");
  c.PageHeader("WDX_ETK11.PFM");
  std::string field;
  std::size_t i = 0;
  while (i < list.size()) {
    const int side = list[i].Side;
    double sum = 0.0;
    for (int k = 0; i < list.size() && list[i].Side == side; ++i, k = 1 - k) {
      const ReportGenerator::FigureAxle& a = list[i];
      sum += a.Value;
      if (k == 0) c.Place("WDX_ETK12.PFM");
      field.assign(a.Mark);
      if (field.size() < kMarkColumns) field.append(kMarkColumns - field.size(), ' ');
      field += ' ';
      AppendReal(field, "%8.3f", a.Position);
      field += ' ';
      field += a.Label;
      c.Field(kAxle + k, field);
    }
    const std::string head = Sj("計  ") + (side == 0 ? "+" : "-"), value = Real("%8.3f", sum);
    c.Place("WDX_ETK13.PFM");
    c.Field(kSum, head + std::string(kAxleColumns - std::min(kAxleColumns, head.size() + value.size()), ' ') + value);
  }
  c.PageHeader("");
  c.Place("WDX_ETK99.PFM");
}

Status WriteMovingLoadFile(ReportGenerator& r, bool shear) {
  const char* title = shear ? "移動荷重によるせん断力" : "移動荷重による曲げモーメント";
  return r.WriteChapterFile(shear ? "WDX_06TKS.PDT" : "WDX_06TKM.PDT", Sj(title),
                            [&r, shear, title](printdata::ChapterFile& c) -> Status {
                              c.Heading("M0", Sj(title));
                              c.PlaceOnNewPage("WDX_ETK99.PFM");
                              for (std::size_t v = 0; v < r.EffectRecords.size(); ++v) {
                                r.FigureIndex = static_cast<int>(v);
                                MovingLoadEffectRecord& e = r.EffectRecords[v];
                                r.CurrentEffect = &e;
                                WriteMovingLoadData(r, c, shear);
                                const auto& groups = shear ? e.ShearGroups : e.MomentGroups;
                                for (int d = 0; d < 2; ++d) {
                                  for (std::size_t k = 0; k < groups[d][0].size(); ++k) {
                                    if (!Placed(groups[d][0], k) && !Placed(groups[d][1], k)) continue;
                                    const int g = static_cast<int>(k), vi = static_cast<int>(v);
                                    auto s = shear ? r.WriteMovingLoadShearFigure(d, g, vi)
                                                   : r.WriteMovingLoadMomentFigure(d, g, vi);
                                    if (!s) return s;
                                    c.PlaceFigure(true, r.FigureFileName());
                                    WriteAxleList(r, c);
                                  }
                                }
                              }
                              return {};
                            });
}

}  // namespace

Status WriteMovingLoadForceChapters(ReportGenerator& r) {
  // The moving-load results were read with the other inputs.
  if (auto s = WriteMovingLoadTemplates(r); !s) return s;
  if (r.MovingLoadResultsCurrent == 0) return {};
  if (auto s = WriteMovingLoadFile(r, false); !s) return s;
  return WriteMovingLoadFile(r, true);
}

Status WriteMovingLoadTemplates(const ReportGenerator& r) {
  using namespace moving_load_forces;
  const auto& d = r.ProgramFolder();
  // A row's cells: the point's name or none, the side, the sign and the two
  // directions' values from field `first`.
  auto row = [](const std::string& name, const char* side, const char* sign, int first) {
    return name + "," + side + "," + sign + "," + FieldMark(first) + "    ," + FieldMark(first + 1) + "    ";
  };
  std::vector<Status> done;
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_ETK00.PFM", "1,5,1,0", "10,3,6,18,18",
      {{"3,@,3,3,3", "着 目 点,@,符号,全  幅  方  向,全  長  方  向", "0313,@,1313,1313,1303"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK01.PFM", "4,5,1,0", "10,3,6,18,18",
                                        {{"3,3,3,1,1", row("", "左", "+", kValue), "0011,1011,1111,1111,1101"},
                                         {"3,3,3,1,1", row(FieldMark(kPointName), "", "-", kValue + kSignStep),
                                          "0010,1110,1111,1111,1101"},
                                         {"3,3,3,1,1", row("", "右", "+", kRightSide + kValue),
                                          "0010,1011,1111,1111,1101"},
                                         {"3,3,3,1,1", row("", "", "-", kRightSide + kValue + kSignStep),
                                          "0110,1110,1111,1111,1101"}},
                                        "0310,1310,1311,1311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK02.PFM", "2,5,1,0", "10,3,6,18,18",
                                        {{"3,@,3,1,1", row(FieldMark(kPointName), "@", "+", kValue),
                                          "0011,@,1111,1111,1101"},
                                         {"3,@,3,1,1", row("", "@", "-", kValue + kSignStep), "0110,@,1111,1111,1101"}},
                                        "0310,@,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK03.PFM", {"─────┼─┼──┼─────────┼─────────"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK04.PFM", {"─────┴─┼──┼─────────┼─────────"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK05.PFM", {"━━━━━┷━┷━━┷━━━━━━━━━┷━━━━━━━━━", "", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_ETK06.PFM",
      {"$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^", "", "━━━━━━━┯━━┯━━━━━━━━━┯━━━━━━━━━",
       "   着 目 点   │符号│  全  幅  方  向  │  全  長  方  向  ", "━━━━━━━┿━━┿━━━━━━━━━┿━━━━━━━━━"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK07.PFM", {"───────┼──┼─────────┼─────────"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK08.PFM", {"━━━━━━━┷━━┷━━━━━━━━━┷━━━━━━━━━", "", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK99.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_ETK10.PFM",
                                       {"  " + FieldMark(kCaptionForce, 60), "  " + FieldMark(kCaptionLoad, 80)}));
  // The head over each half, its words over the columns of the fields.
  const std::string head = "番号   位置 (m)     縦距 x 軸荷重 = 値";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK11.PFM", "1,2,0,0", "46,46",
                                        {{"2,2", head + "," + head, "3213,2233"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK12.PFM", "1,2,0,0", "46,46",
                                        {{"2,2", FieldMark(kAxle) + "," + FieldMark(kAxle + 1), "3111,2131"}},
                                        "3311,2331"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK13.PFM", "1,2,0,0", "46,46",
                                        {{"2,2", FieldMark(kSum) + ",", "3212,2232"}}, "3312,2332"));
  return FirstFailure(done);
}

void WriteMovingLoadData(ReportGenerator& r, printdata::ChapterFile& c, bool shear) {
  using namespace moving_load_forces;
  const MovingLoadEffectRecord& e = *r.CurrentEffect;
  const auto& values = shear ? e.ShearGroupValues : e.MomentGroupValues;
  c.Heading("M1", e.Label + Sj(shear ? " -せん断力" : " - 曲げモーメント"));
  if (r.FigureIndex != 0) {
    c.PlaceOnNewPage("WDX_ETK99.PFM");
  } else {
    c.Place("WDX_ETK99.PFM");
  }
  const int supports = r.FrameResultCounts[0], spans = r.FrameResultCounts[1];
  c.Place("WDX_ETK00.PFM");
  c.PageHeader("WDX_ETK00.PFM");
  for (int i = 0; i < supports; ++i) {
    c.Place("WDX_ETK01.PFM");
    c.Field(kPointName, Sj("支点部") + Format("%2d", i + 1));
    for (int d = 0; d < 2; ++d)
      for (int g = 0; g < 2; ++g) {
        c.Field(kValue + d + kSignStep * g, Real("%10.3f", ForceAt(values[d][g], 2 * i)));
        c.Field(kRightSide + kValue + d + kSignStep * g, Real("%10.3f", ForceAt(values[d][g], 2 * i + 1)));
      }
  }
  c.PageHeader("");
  c.Place("WDX_ETK99.PFM");
  c.Place("WDX_ETK00.PFM");
  c.PageHeader("WDX_ETK00.PFM");
  for (int i = 0; i < spans; ++i) {
    c.Place("WDX_ETK02.PFM");
    c.Field(kPointName, Sj("支間部") + Format("%2d", i + 1));
    for (int d = 0; d < 2; ++d)
      for (int g = 0; g < 2; ++g)
        c.Field(kValue + d + kSignStep * g, Real("%10.3f", ForceAt(values[d][g], 2 * supports + i)));
  }
  c.PageHeader("");
  c.Place("WDX_ETK99.PFM");
}

}  // namespace dravik::mirolet
