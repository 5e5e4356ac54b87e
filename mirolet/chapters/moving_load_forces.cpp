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
#include "common/print_data_text.h"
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
// The axle lists of a vehicle's figures whose values did not fit beside
// their arrows, gathered after its figures so that they follow one another
// on the page. A list is a table of the vehicles of the figure: a row per
// ten axles of a vehicle (WDX_ETK12), its label "vehicle-first axle" ("*"
// after it for a vehicle driven the other way), the ordinate under each of
// its axles and, on its last row, the vehicle's share of the value; each
// side closes with its sign and the governing value of the chapter's table
// (WDX_ETK13). The axle numbers and loads of the direction's arrangements
// head the lists and every page they run on (WDX_ETK21 to WDX_ETK26).
constexpr int kRowLabel = 0;
constexpr int kRowOrdinate = 1;  // the first of ten
constexpr int kRowShare = 11;
constexpr int kAxlesPerRow = 10;
constexpr int kSumHead = 0;
constexpr int kSum = 1;
// The head's fields: axle number, load as driven and load driven the other
// way of axle a (from 0) at these plus a.
constexpr int kHeadAxle = 0;
constexpr int kHeadLoad = 20;
constexpr int kHeadTurnedLoad = 40;
// A load line holds at most two tens of axles: the heads are written for
// one and for two, and their fields stay within the hundred a template
// numbers.
static_assert(kMaxAxles <= 2 * kAxlesPerRow && kHeadTurnedLoad + kMaxAxles <= 100);
// The column widths: the label, ten ordinates, the share.
constexpr const char* kListWidths = "5,8,8,8,8,8,8,8,8,8,8,7";
// The head of one or two tens of axles with the arrangements of bits
// `arrangements` (1 as read, 2 driven the other way, 3 both): WDX_ETK21
// to WDX_ETK26. As the running header of a list's further pages the head
// has a row above it that names the list (WDX_ETK31 to WDX_ETK36), in
// field kHeadTitle.
constexpr int kHeadTitle = 90;
inline std::string ListHeadTemplate(int tens, unsigned arrangements, bool continued = false) {
  return std::string(continued ? "WDX_ETK3" : "WDX_ETK2") +
         std::to_string(3 * (tens - 1) + static_cast<int>(arrangements)) + ".PFM";
}
}  // namespace moving_load_forces

using batch::Sj;
using printdata::Format;

namespace {

// Entry j of a value list; a list the file left short prints asterisks.
double ForceAt(const std::vector<double>& values, int j) {
  return j >= 0 && j < static_cast<int>(values.size()) ? values[j] : std::nan("");
}

// The row of the axles a list leaves out, each of which prints as 0.000.
constexpr const char* kUnlistedLabel = "その他";

// Whether group k of (d, s) holds a placement; a missing group holds none.
bool Placed(const std::vector<LoadGroup>& groups, std::size_t k) { return k < groups.size() && !groups[k].empty(); }

// A printed row of a list: its side, its label, the ordinate texts of its
// ten axles (blank where an axle does not count) and, on a vehicle's last
// row, the vehicle's share of the value.
struct ListRow {
  int side = 0;
  std::string label;
  std::array<std::string, moving_load_forces::kAxlesPerRow> ordinates;
  bool last = false;
  double share = 0;
};

// The list of one figure whose values stand in the chapter: its heading (the
// figure's title), its direction, its rows and the governing values of both
// sides; which arrangements its vehicles drive (bit 0 as read, bit 1 the
// other way).
struct AxleList {
  std::string title;
  int direction = 0;
  std::vector<ListRow> rows;
  std::array<double, 2> governing{};
  unsigned arrangements = 0;
};

// The rows of the figure's axle list (by side and along the beam, so that a
// vehicle's axles follow one another): per vehicle a row for each ten of
// its axles that hold one that counts; then, on a side whose left-out axles
// (each printing as 0.000) add up to a printed value, a row of their sum,
// so that the shares add up to the side's total.
void TakeRows(const std::vector<ReportGenerator::FigureAxle>& axles, const std::array<double, 2>& unlisted,
              AxleList& list) {
  using namespace moving_load_forces;
  std::size_t i = 0;
  while (i < axles.size()) {
    const ReportGenerator::FigureAxle& first = axles[i];
    std::size_t end = i;
    double share = 0;
    // The share as the rows state it: their ordinates times the head's
    // loads (each axle's value alone is rounded in the effect files).
    for (; end < axles.size() && axles[end].Side == first.Side && axles[end].Placement == first.Placement; ++end)
      share += axles[end].Ordinate * axles[end].Load;
    list.arrangements |= first.Turned ? 2u : 1u;
    while (i < end) {
      const int tens = axles[i].Axle / kAxlesPerRow;
      ListRow& row = list.rows.emplace_back();
      row.side = first.Side;
      row.label = first.Vehicle + "-" + std::to_string(tens * kAxlesPerRow + 1) + (first.Turned ? "*" : "");
      for (; i < end && axles[i].Axle / kAxlesPerRow == tens; ++i) {
        // The ordinate as the figure would print it, the head of its label.
        const std::string& label = axles[i].Label;
        const std::size_t times = label.find(" x ");
        row.ordinates[static_cast<std::size_t>(axles[i].Axle % kAxlesPerRow)] =
            label.substr(0, times == std::string::npos ? label.size() : times);
      }
    }
    list.rows.back().last = true;
    list.rows.back().share = share;
  }
  for (int side = 1; side >= 0; --side) {
    const double rest = unlisted[static_cast<std::size_t>(side)];
    if (!(std::fabs(rest) >= 0.0005)) continue;
    // After the side's last row: the rows run side 0, then side 1.
    auto at = list.rows.end();
    if (side == 0)
      at = std::find_if(list.rows.begin(), list.rows.end(), [](const ListRow& r) { return r.side == 1; });
    ListRow row;
    row.side = side;
    row.label = Sj(kUnlistedLabel);
    row.last = true;
    row.share = rest;
    list.rows.insert(at, std::move(row));
  }
}

// The head of the lists of direction d: the axle numbers and the loads of
// the arrangements the lists drive, placed before the first list, or as the
// running header (`running`) of the page a list begins on; with the list's
// title (`continuedTitle`) the running header of the pages that list runs
// on to.
void WriteListHead(printdata::ChapterFile& c, const MovingLoadEffectRecord& e, int d, unsigned arrangements,
                   bool running = false, const std::string* continuedTitle = nullptr) {
  using namespace moving_load_forces;
  const int axles = std::clamp(e.Axles[static_cast<std::size_t>(d)].PointCount, 0, kMaxAxles);
  const int tens = std::max(1, (axles + kAxlesPerRow - 1) / kAxlesPerRow);
  auto fill = [&] {
    for (int a = 0; a < axles; ++a) {
      c.Field(kHeadAxle + a, Format("%d", a + 1));
      for (std::size_t o = 0; o < 2; ++o)
        if ((arrangements & (1u << o)) != 0)
          c.Field((o == 0 ? kHeadLoad : kHeadTurnedLoad) + a,
                  Real("%7.3f", e.Axles[static_cast<std::size_t>(d) + 2 * o].FirstValues[static_cast<std::size_t>(a)]));
    }
  };
  if (!running) {
    c.Place(ListHeadTemplate(tens, arrangements));
    fill();
    return;
  }
  if (continuedTitle == nullptr) {
    c.PageHeader(ListHeadTemplate(tens, arrangements));
    fill();
    return;
  }
  c.PageHeader(ListHeadTemplate(tens, arrangements, true));
  c.Field(kHeadTitle, *continuedTitle + Sj("（続き）"));
  fill();
}

// The lists of a vehicle's figures, each under a heading of its own, so
// that the outline names every check point; a side without a counting axle
// has no rows and no sum.
void WriteAxleLists(printdata::ChapterFile& c, const MovingLoadEffectRecord& e, const std::vector<AxleList>& lists) {
  using namespace moving_load_forces;
  unsigned arrangements = 0;
  for (std::size_t n = 0; n < lists.size(); ++n) {
    const AxleList& list = lists[n];
    if (n == 0 || lists[n - 1].direction != list.direction) {
      arrangements = 0;
      for (std::size_t m = n; m < lists.size() && lists[m].direction == list.direction; ++m)
        arrangements |= lists[m].arrangements;
      if (n != 0) c.PageHeader("");
      WriteListHead(c, e, list.direction, arrangements);
    }
    // A page the list begins on has the head alone above it; a page it runs
    // on to, once its first row is placed, names it above the head.
    WriteListHead(c, e, list.direction, arrangements, true);
    c.Heading("M2", list.title);
    bool begun = false;
    std::size_t i = 0;
    while (i < list.rows.size()) {
      const int side = list.rows[i].side;
      for (; i < list.rows.size() && list.rows[i].side == side; ++i) {
        const ListRow& row = list.rows[i];
        // The side's last row and its total stand on one page: never a
        // page of the head and a total alone.
        const bool closing = i + 1 == list.rows.size() || list.rows[i + 1].side != side;
        if (closing) c.GroupBegin();
        c.Place("WDX_ETK12.PFM");
        c.Field(kRowLabel, row.label);
        for (std::size_t k = 0; k < row.ordinates.size(); ++k)
          if (!row.ordinates[k].empty()) c.Field(kRowOrdinate + static_cast<int>(k), row.ordinates[k]);
        if (row.last) c.Field(kRowShare, Real("%8.3f", row.share));
        if (!begun) WriteListHead(c, e, list.direction, arrangements, true, &list.title);
        begun = true;
      }
      c.Place("WDX_ETK13.PFM");
      c.Field(kSumHead, Sj("計  ") + (side == 0 ? "+" : "-"));
      c.Field(kSum, Real("%8.3f", list.governing[static_cast<std::size_t>(side)]));
      c.GroupEnd();
    }
  }
  if (!lists.empty()) {
    c.PageHeader("");
    c.Place("WDX_ETK99.PFM");
  }
}

// The heading of a figure's axle list: the figure's caption, "〔force〕
// vehicle - direction", and " の載荷軸". A heading takes one line of the
// page after its number, up to "99-99-9999. " (12 columns); where a long
// vehicle name would carry it past the page, the vehicle, which the
// heading above its figures and lists names, is left out of it.
std::string ListTitle(const std::array<std::string, 2>& caption, const std::string& direction) {
  constexpr int kHeadingColumns = 92 - 12;
  const std::string title = Sj("〔") + caption[0] + Sj("〕") + caption[1] + Sj(" の載荷軸");
  if (printdata::VisibleColumns(title) <= kHeadingColumns) return title;
  return Sj("〔") + caption[0] + Sj("〕") + direction + Sj(" の載荷軸");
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
                                    // Every figure its own entry in the outline, named as
                                    // its list is.
                                    c.Heading("M2", Sj("〔") + r.FigureAxleCaption[0] + Sj("〕") +
                                                        r.FigureAxleCaption[1]);
                                    c.PlaceFigure(true, r.FigureFileName());
                                    if (r.FigureAxleList.empty()) continue;
                                    AxleList& list = lists.emplace_back();
                                    list.title = ListTitle(r.FigureAxleCaption, r.DirectionLabels[d]);
                                    list.direction = d;
                                    // The figure's own list keeps its label strings for the
                                    // next figure; the chapter takes what it prints.
                                    TakeRows(r.FigureAxleList, r.FigureUnlistedShare, list);
                                    for (int side = 0; side < 2; ++side)
                                      list.governing[static_cast<std::size_t>(side)] = ForceAt(values[d][side], g);
                                  }
                                }
                                WriteAxleLists(c, e, lists);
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
  // The lists: a vehicle's rows, the sums, and the heads of one or two
  // tens of axles with the arrangements the lists drive.
  auto repeat = [](const std::string& cell, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += (k == 0 ? "" : ",") + cell;
    return out;
  };
  std::string ordinates;
  for (int k = 0; k < kAxlesPerRow; ++k) ordinates += "," + FieldMark(kRowOrdinate + k);
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_ETK12.PFM", "1,12,0,0", kListWidths,
      {{"2," + repeat("1", kAxlesPerRow) + ",1", FieldMark(kRowLabel) + ordinates + "," + FieldMark(kRowShare),
        "2111," + repeat("1111", kAxlesPerRow) + ",1121"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_ETK13.PFM", "1,12,0,0", kListWidths,
      {{"2," + repeat("@", kAxlesPerRow - 1) + ",1,@",
        FieldMark(kSumHead) + "," + repeat("@", kAxlesPerRow - 1) + "," + FieldMark(kSum) + ",@",
        "2212," + repeat("@", kAxlesPerRow - 1) + ",1222,@"}}));
  for (int tens = 1; tens <= 2; ++tens)
    for (unsigned arrangements = 1; arrangements <= 3; ++arrangements) {
      std::vector<TableRowText> rows;
      for (int t = 0; t < tens; ++t) {
        std::string numbers, loads, turned;
        for (int k = 0; k < kAxlesPerRow; ++k) {
          numbers += "," + FieldMark(kHeadAxle + kAxlesPerRow * t + k);
          loads += "," + FieldMark(kHeadLoad + kAxlesPerRow * t + k);
          turned += "," + FieldMark(kHeadTurnedLoad + kAxlesPerRow * t + k);
        }
        const bool top = t == 0;
        rows.push_back({"3," + repeat("3", kAxlesPerRow) + ",3", "軸" + numbers + (top ? ",小計" : ","),
                        std::string(top ? "2112," : "2111,") + repeat(top ? "1112" : "1111", kAxlesPerRow) +
                            (top ? ",1222" : ",1221")});
        if ((arrangements & 1u) != 0)
          rows.push_back({"3," + repeat("1", kAxlesPerRow) + ",1", "荷重" + loads + ",",
                          "2111," + repeat("1111", kAxlesPerRow) + ",1121"});
        if ((arrangements & 2u) != 0)
          rows.push_back({"3," + repeat("1", kAxlesPerRow) + ",1", "荷重*" + turned + ",",
                          "2111," + repeat("1111", kAxlesPerRow) + ",1121"});
      }
      const std::string closing = "2211," + repeat("1211", kAxlesPerRow) + ",1221";
      done.push_back(WriteTableTemplateRows(d, ListHeadTemplate(tens, arrangements),
                                            Format("%d,12,0,0", static_cast<int>(rows.size())), kListWidths, rows,
                                            closing.c_str()));
      // The same under the name of the list it continues.
      rows.insert(rows.begin(), {"2," + repeat("@", kAxlesPerRow + 1), FieldMark(kHeadTitle) + "," +
                                     repeat("@", kAxlesPerRow + 1), "0000," + repeat("@", kAxlesPerRow + 1)});
      done.push_back(WriteTableTemplateRows(d, ListHeadTemplate(tens, arrangements, true),
                                            Format("%d,12,0,0", static_cast<int>(rows.size())), kListWidths, rows,
                                            closing.c_str()));
    }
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
