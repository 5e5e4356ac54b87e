// WDX_06TKM.PDT "移動荷重による曲げモーメント" and WDX_06TKS.PDT
// "移動荷重によるせん断力": per vehicle the governing positive and negative
// values at every check point in both directions, the placement figure of
// every check point with placements and, after a vehicle's figures, the
// lists of the axles whose values did not fit beside their arrows.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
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
// WDX_ETK11 to WDX_ETK13, the axle lists of a vehicle's figures whose
// values did not fit beside their arrows, gathered after its figures so
// that they follow one another on the page: three axles a row, each one
// field of its mark on the figure and "ordinate x load = value" in fixed
// columns; each side closes with its sign and the governing value of the
// chapter's table under the values.
constexpr int kAxle = 0;  // the row's first axle; the others the next fields
constexpr int kAxlesPerRow = 3;
constexpr int kSumHead = 0;
constexpr int kSum = 1;
// The columns of an axle's field: the mark in 5, the ordinate in 9, "x",
// the load in 7, "=" and the value in 8.
constexpr std::size_t kMarkColumns = 5;
constexpr std::size_t kOrdinateColumns = 9;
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

// The list of one figure whose values stand in the chapter: its heading
// (the figure's title) and its counting axles with the governing values of
// both sides.
// An axle as the list prints it: its side and its field text, made from the
// figure's label without reformatting its numbers (the largest piers list
// millions of axles).
struct ListedAxle {
  int side = 0;
  std::array<char, 48> text{};
  std::size_t size = 0;
};

// The mark in five columns, the ordinate in nine, "x", the load, "=" and the
// value: the label "ordinate x load = value" without its blanks around x
// and =.
ListedAxle Listed(const ReportGenerator::FigureAxle& a) {
  using namespace moving_load_forces;
  ListedAxle l;
  l.side = a.Side;
  auto put = [&l](std::string_view piece) {
    const std::size_t n = std::min(piece.size(), l.text.size() - l.size);
    std::copy_n(piece.data(), n, l.text.data() + l.size);
    l.size += n;
  };
  auto pad = [&](std::size_t width, std::size_t used) {
    for (; used < width && l.size < l.text.size(); ++used) l.text[l.size++] = ' ';
  };
  put(a.Mark);
  pad(kMarkColumns, a.Mark.size());
  const std::string_view label = a.Label;
  const std::size_t times = label.find(" x "), equals = label.find(" = ");
  if (times == std::string_view::npos || equals == std::string_view::npos || equals < times) {
    put(label);
    return l;
  }
  pad(kOrdinateColumns, times);
  put(label.substr(0, times));
  put("x");
  put(label.substr(times + 3, equals - times - 3));
  put("=");
  put(label.substr(equals + 3));
  return l;
}
struct AxleList {
  std::string title;
  std::vector<ListedAxle> axles;
  std::array<double, 2> governing{};
};

// The lists of a vehicle's figures, each under a heading of its own, so
// that the outline names every check point; a side without a counting axle
// has no rows and no sum.
void WriteAxleLists(printdata::ChapterFile& c, const std::vector<AxleList>& lists) {
  using namespace moving_load_forces;
  for (const AxleList& list : lists) {
    c.Heading("M2", list.title);
    c.Place("WDX_ETK11.PFM");
    c.PageHeader("WDX_ETK11.PFM");
    const auto& axles = list.axles;
    std::size_t i = 0;
    while (i < axles.size()) {
      const int side = axles[i].side;
      for (int k = 0; i < axles.size() && axles[i].side == side; ++i, k = (k + 1) % kAxlesPerRow) {
        const ListedAxle& a = axles[i];
        if (k == 0) c.Place("WDX_ETK12.PFM");
        c.Field(kAxle + k, std::string_view(a.text.data(), a.size));
      }
      c.Place("WDX_ETK13.PFM");
      c.Field(kSumHead, Sj("計  ") + (side == 0 ? "+" : "-"));
      c.Field(kSum, Real("%8.3f", list.governing[static_cast<std::size_t>(side)]));
    }
    c.PageHeader("");
  }
  if (!lists.empty()) c.Place("WDX_ETK99.PFM");
}

Status WriteMovingLoadFile(ReportGenerator& r, bool shear) {
  const char* title = shear ? "移動荷重によるせん断力" : "移動荷重による曲げモーメント";
  return r.WriteChapterFile(shear ? "WDX_06TKS.PDT" : "WDX_06TKM.PDT", Sj(title),
                            [&r, shear, title](printdata::ChapterFile& c) -> Status {
                              c.Heading("M0", Sj(title));
                              c.PlaceOnNewPage("WDX_ETK99.PFM");
                              std::vector<AxleList> lists;
                              for (std::size_t v = 0; v < r.EffectRecords.size(); ++v) {
                                r.FigureIndex = static_cast<int>(v);
                                MovingLoadEffectRecord& e = r.EffectRecords[v];
                                r.CurrentEffect = &e;
                                WriteMovingLoadData(r, c, shear);
                                const auto& groups = shear ? e.ShearGroups : e.MomentGroups;
                                const auto& values = shear ? e.ShearGroupValues : e.MomentGroupValues;
                                lists.clear();
                                for (int d = 0; d < 2; ++d) {
                                  for (std::size_t k = 0; k < groups[d][0].size(); ++k) {
                                    if (!Placed(groups[d][0], k) && !Placed(groups[d][1], k)) continue;
                                    const int g = static_cast<int>(k), vi = static_cast<int>(v);
                                    auto s = shear ? r.WriteMovingLoadShearFigure(d, g, vi)
                                                   : r.WriteMovingLoadMomentFigure(d, g, vi);
                                    if (!s) return s;
                                    c.PlaceFigure(true, r.FigureFileName());
                                    if (r.FigureAxleList.empty()) continue;
                                    AxleList& list = lists.emplace_back();
                                    list.title = Sj("〔") + r.FigureAxleCaption[0] + Sj("〕") + r.FigureAxleCaption[1] +
                                                 Sj(" の載荷軸");
                                    // The figure's own list keeps its label strings for the
                                    // next figure; the chapter takes what it prints.
                                    list.axles.reserve(r.FigureAxleList.size());
                                    for (const ReportGenerator::FigureAxle& a : r.FigureAxleList)
                                      list.axles.push_back(Listed(a));
                                    for (int side = 0; side < 2; ++side)
                                      list.governing[static_cast<std::size_t>(side)] = ForceAt(values[d][side], g);
                                  }
                                }
                                WriteAxleLists(c, lists);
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
  // The head over each third, its words over the columns of the fields.
  const std::string head = "番号    縦距 x 軸荷重 =     値";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK11.PFM", "1,3,0,0", "31,31,30",
                                        {{"2,2,2", head + "," + head + "," + head, "3213,2213,2233"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_ETK12.PFM", "1,3,0,0", "31,31,30",
      {{"2,2,2", FieldMark(kAxle) + "," + FieldMark(kAxle + 1) + "," + FieldMark(kAxle + 2), "3111,2111,2131"}},
      "3311,2311,2331"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_ETK13.PFM", "1,3,0,0", "31,31,30",
                                        {{"2,@,1", FieldMark(kSumHead) + ",@," + FieldMark(kSum), "3212,@,2232"}},
                                        "3312,@,2332"));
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
