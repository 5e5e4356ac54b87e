// ZM_EK / ZS_EK: the moving-load figures of one vehicle, direction and check
// section. The influence line of the section runs along the beam (figure y)
// with the ordinate across the page; the placements of the positive effect
// (side 0) stand left of the zero axis and those of the negative effect
// (side 1) right of it, every axle an arrow, with a dimension chain of the
// axle positions on each side.
//
// Each arrow is labelled ordinate x load = effect beside it when every such
// label of the figure finds a place clear of the drawing and of the other
// labels. Where they do not (a long beam carries many axles, a jump of the
// influence line runs through a label), every drawn arrow carries a number
// instead, set in a column beside the arrow tails and tied to its arrow by
// a leader where it had to move, and the chapter lists the values by number
// after the figure. Texts are placed against a grid of the figure's ink, so
// the cost stays near linear in the arrows and lines.
//
// The moment and the shear figure are twins: they differ in the file name,
// the title, the value kind and the load groups.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

// The page's drawing band along the beam: arrows and chains on or beyond it
// are left out.
constexpr int kTop = 300, kBottom = 5700;

bool InsideBand(int y) { return y > kTop && y < kBottom; }

// Whether an axle's value prints as other than zero with the three decimals
// of its label ("%8.3f"): only such an axle adds to the governing value as
// the report shows it. The nearest double to 0.0005 lies above it and
// prints as 0.001, so the test agrees with the printed text.
bool PrintsNonZero(double value) { return std::fabs(value) >= 0.0005; }

using Box = FigureTextRoom::Box;

// The boxes of a figure in a fixed grid over the page, so that a text is
// checked against the few boxes near it. The largest piers draw some
// thousand lines a figure and a few thousand figures, so the grid keeps its
// cells from figure to figure and empties only those it filled.
class BoxGrid {
 public:
  BoxGrid() : cells_(static_cast<std::size_t>(kColumns * kRows)) {}
  void Add(const Box& box) {
    ForCells(box, [&](std::vector<Box>& cell, std::size_t index) {
      if (cell.empty()) filled_.push_back(index);
      cell.push_back(box);
      return true;
    });
  }
  bool Free(const Box& box) {
    return ForCells(box, [&](std::vector<Box>& cell, std::size_t) {
      for (const Box& other : cell)
        if (FigureTextRoom::Overlap(box, other)) return false;
      return true;
    });
  }
  void Clear() {
    for (std::size_t index : filled_) cells_[index].clear();
    filled_.clear();
  }

 private:
  // 100 figure units a cell over the page (4100 by 6300 and a margin);
  // anything beyond falls into the edge cells.
  static constexpr int kCell = 100, kColumns = 44, kRows = 66;
  static int Cell(int v, int count) { return std::clamp(v / kCell, 0, count - 1); }
  template <typename F>
  bool ForCells(const Box& box, F&& visit) {
    for (int cy = Cell(box.top, kRows); cy <= Cell(box.bottom, kRows); ++cy)
      for (int cx = Cell(box.left, kColumns); cx <= Cell(box.right, kColumns); ++cx) {
        const std::size_t index = static_cast<std::size_t>(cy * kColumns + cx);
        if (!visit(cells_[index], index)) return false;
      }
    return true;
  }
  std::vector<std::vector<Box>> cells_;
  std::vector<std::size_t> filled_;
};

// The two layers of a figure's room: the ink (its lines and the texts set
// for good) and the texts tried for the labels, which are taken back when
// not every label finds its place. The figures are written one after
// another, so one room serves them all.
struct FigureRoom {
  // `texts` holds the texts set for good once more, alone, so that a leader
  // can be kept off them while it may cross any line.
  BoxGrid ink, tried, texts;
  bool Free(const Box& box) {
    return box.left >= 300 && box.right <= 4000 && box.top >= kTop && box.bottom <= kBottom && ink.Free(box) &&
           tried.Free(box);
  }
};

FigureRoom& TheRoom() {
  static FigureRoom room;
  return room;
}

// The label strings of the axles listed last, kept for the labels of the
// next figure: the largest piers label millions of axles, and a string
// reused keeps its room.
std::vector<std::string>& SpareLabels() {
  static std::vector<std::string> spare;
  return spare;
}

void ClearAxleList(std::vector<ReportGenerator::FigureAxle>& list) {
  std::vector<std::string>& spare = SpareLabels();
  for (ReportGenerator::FigureAxle& a : list) spare.push_back(std::move(a.Label));
  list.clear();
}

std::string& NewLabel(std::string& label) {
  std::vector<std::string>& spare = SpareLabels();
  if (!spare.empty()) {
    label = std::move(spare.back());
    spare.pop_back();
    label.clear();
  }
  return label;
}

// The longest piece of a slanted line kept as one box in the grid: a box
// around a longer piece would claim room the line leaves free.
constexpr int kInkPiece = 20;

// The lines of the figure, written and kept in the room so that no text is
// set across them.
class InkedFigure {
 public:
  InkedFigure(printdata::FigureFile& f, BoxGrid& ink) : f_(f), ink_(ink) {}
  void Line(int x1, int y1, int x2, int y2, int type, int pen) {
    f_.Line(x1, y1, x2, y2, type, pen);
    const int pieces = std::max(1, (std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + kInkPiece - 1) / kInkPiece);
    if (x1 == x2 || y1 == y2) {
      ink_.Add({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
      return;
    }
    int px = x1, py = y1;
    for (int k = 1; k <= pieces; ++k) {
      const int nx = x1 + static_cast<int>(static_cast<long long>(x2 - x1) * k / pieces);
      const int ny = y1 + static_cast<int>(static_cast<long long>(y2 - y1) * k / pieces);
      ink_.Add({std::min(px, nx), std::min(py, ny), std::max(px, nx), std::max(py, ny)});
      px = nx;
      py = ny;
    }
  }

 private:
  printdata::FigureFile& f_;
  BoxGrid& ink_;
};

// The box of a text turned by 90 degrees: its baseline runs up the page from
// (x, y) and its glyphs stand left of it.
Box TurnedTextBox(int x, int y, int size, int columns) { return {x - size, y - columns * (size / 2), x, y}; }

// One drawn arrow: its side, its height on the figure, the entry of the
// axle list it stands for and whether its value adds to the governing value
// (only those are labelled and listed).
struct AxleArrow {
  int side = 0;
  int y = 0;
  std::size_t entry = 0;
  bool counts = true;
};

// A number to set beside the arrow tails: the height it belongs at, its
// text and the side.
struct Anchor {
  int side = 0;
  int y = 0;
  std::string text;
};

// A dimension text of a chain: its chain, the ends of its piece and its
// text.
struct ChainText {
  int x = 0, y1 = 0, y2 = 0;
  std::string text;
  bool inside = false;  // whether the piece holds its text between its ticks
};

// The columns a dimension text may take beside its chain: on the chain's
// left between the ticks of its piece when the piece holds it, else in
// columns further left, clear of every tick. A text takes the first column
// free at its piece's middle; one that finds none is left out rather than
// printed over another (the ticks still show the piece, and the axle
// positions stand in the list when the arrows are numbered).
constexpr int kChainColumns = 4;

void PlaceChainTexts(printdata::FigureFile& f, FigureRoom& room, const std::vector<ChainText>& texts, int size) {
  for (const ChainText& c : texts) {
    const int columns = static_cast<int>(c.text.size());
    const int y = (c.y1 + c.y2) / 2 + columns * size / 4;
    for (int k = c.inside ? 0 : 1; k < kChainColumns; ++k) {
      const int x = k == 0 ? c.x - 12 : c.x - 55 - (k - 1) * (size + 10);
      const Box box = TurnedTextBox(x, y, size, columns);
      if (!room.Free(box)) continue;
      room.ink.Add(box);
      room.texts.Add(box);
      f.Text(x, y, size, size, 90, 2, c.text);
      break;
    }
  }
}

// The pieces of a chain as their dimension texts: a run of equal pieces
// (the axles of a vehicle at one spacing) too short to hold their texts as
// one text "n@spacing" over the run, as a drafter writes it. The axle
// positions come with three decimals, so the pieces of one spacing may
// differ by a unit of the last decimal (2.5 m in 19 spacings print 0.132
// and 0.131 by turns): pieces within that of the run's first are one run,
// its spacing the run's length over n.
void AddChainTexts(std::vector<ChainText>& out, int x, const std::vector<std::pair<int, int>>& ends,
                   const std::vector<double>& lengths, const std::vector<std::string>& texts, int size) {
  constexpr double kSameSpacing = 0.0015;
  // A piece holds a text between its ticks and their arrow heads (30).
  auto holds = [&](int y1, int y2, const std::string& text) {
    return std::abs(y1 - y2) >= static_cast<int>(text.size()) * size / 2 + 80;
  };
  std::size_t i = 0;
  while (i < texts.size()) {
    std::size_t j = i + 1;
    double run = lengths[i];
    if (!holds(ends[i].first, ends[i].second, texts[i]))
      while (j < texts.size() && std::fabs(lengths[j] - lengths[i]) <= kSameSpacing &&
             ends[j].first == ends[j - 1].second) {
        run += lengths[j];
        ++j;
      }
    const int n = static_cast<int>(j - i);
    const std::string text = n == 1 ? texts[i] : Format("%d@", n) + Real("%5.3f", run / n);
    // The ticks inside a run stand across it: its text goes left of them.
    out.push_back({x, ends[i].first, ends[j - 1].second, text, n == 1 && holds(ends[i].first, ends[i].second, text)});
    i = j;
  }
}

// The full label of every arrow whose value counts, beside its tail: where
// it was asked for, or half a text height higher or lower (or just clear of
// a line along the arrow), so that it still stands at its arrow; else moved
// away from the axis, as far as six text
// heights, and tied to its arrow's tail by a leader. Every label keeps a
// clearance from the lines and texts around it, so that no value lies on
// the influence line. Nothing is written unless every label finds its
// place.
bool PlaceFullLabels(printdata::FigureFile& f, FigureRoom& room, const std::vector<AxleArrow>& arrows,
                     const std::vector<ReportGenerator::FigureAxle>& list, int z, int T,
                     const std::array<int, 2>& chains) {
  constexpr int kClearance = 12;
  constexpr int kFarthestShift = 12;  // half text heights
  struct Placed {
    int x, y;
    const std::string* text;
    int side, arrowY, shift;
  };
  std::vector<Placed> placed;
  placed.reserve(arrows.size());
  auto padded = [](Box b) { return Box{b.left - kClearance, b.top - kClearance, b.right + kClearance, b.bottom + kClearance}; };
  bool all = true;
  for (const AxleArrow& a : arrows) {
    if (!a.counts) continue;
    const std::string& label = list[a.entry].Label;
    const int columns = static_cast<int>(label.size());
    const int tx = a.side == 0 ? z - 400 - T / 2 - columns * T / 2 : z + 400 + T / 2;
    bool found = false;
    for (int k = 0; k <= kFarthestShift && !found; ++k) {
      const int x = a.side == 0 ? tx - k * (T / 2) : tx + k * (T / 2);
      // Level with the arrow, half a height up or down, or just clear of a
      // line that runs along the arrow's height (the influence line closing
      // onto the axis there).
      const int off = T / 2 + kClearance + 1;
      for (int dy : {0, -T / 2, T / 2, -off, off}) {
        // Moved away, the label stands level with its leader.
        if (k > 0 && dy != 0) continue;
        const Box box = FigureTextRoom::TextBox(x, a.y + T / 2 + dy, T, columns);
        if (!room.Free(padded(box))) continue;
        // Moved away, it stays clear of the dimension chain's ticks (50 to
        // either side of the chain), which the room does not hold.
        if (k > 0 && (a.side == 0 ? box.left - kClearance < chains[0] + 50 : box.right + kClearance > chains[1] - 50))
          continue;
        // A leader from the tail to the label's near edge crosses no label.
        const int tail = a.side == 0 ? z - 400 : z + 400;
        const Box leader = a.side == 0 ? Box{box.right, a.y - 1, tail, a.y + 1} : Box{tail, a.y - 1, box.left, a.y + 1};
        if (k > 0 && !room.tried.Free(leader)) continue;
        room.tried.Add(box);
        if (k > 0) room.tried.Add(leader);
        placed.push_back({x, a.y + T / 2 + dy, &label, a.side, a.y, k});
        found = true;
        break;
      }
    }
    if (!found) {
      all = false;
      break;
    }
  }
  room.tried.Clear();
  if (!all) return false;
  for (const Placed& p : placed) {
    f.Text(p.x, p.y, T, T, 0, 2, *p.text);
    if (p.shift == 0) continue;
    const int width = static_cast<int>(p.text->size()) * (T / 2);
    const int tail = p.side == 0 ? z - 400 : z + 400;
    const int near = p.side == 0 ? p.x + width + T / 8 : p.x - T / 8;
    // The leader meets the label low at its near end, below the height of a
    // minus sign: a leader level with the label's middle reads as the sign
    // of its value ("−0.357143").
    f.Line(p.side == 0 ? tail - 5 : tail + 5, p.arrowY, near, p.y - T / 8, 0, 1);
  }
  return true;
}

// The baselines of the numbers of one side in a column beside the arrow
// tails, each as near its anchor as the numbers above and below it allow:
// a sweep down the column, then back up from its foot. `order` lists the
// anchors by height; the text shrinks when the band cannot hold them all.
struct Column {
  std::vector<int> base;
  int size = 0;
  int farthest = 0;  // the largest distance of a number from its anchor
};

Column StackColumn(const std::vector<const Anchor*>& order, int T) {
  Column c;
  const int n = static_cast<int>(order.size());
  const int top = kTop + 10, foot = kBottom - 10;
  int pitch = T + 10;
  c.size = T;
  if (static_cast<long long>(n) * pitch > foot - top) {
    pitch = std::max((foot - top) / std::max(n, 1), 1);
    c.size = std::max(pitch - pitch / 8, 1);
  }
  c.base.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int wanted = std::max(order[static_cast<std::size_t>(i)]->y + c.size / 2, top + c.size);
    c.base[static_cast<std::size_t>(i)] = i == 0 ? wanted : std::max(wanted, c.base[static_cast<std::size_t>(i - 1)] + pitch);
  }
  for (int i = n - 1; i >= 0; --i) {
    const int limit = i == n - 1 ? foot : c.base[static_cast<std::size_t>(i + 1)] - pitch;
    c.base[static_cast<std::size_t>(i)] = std::min(c.base[static_cast<std::size_t>(i)], limit);
  }
  for (int i = 0; i < n; ++i)
    c.farthest = std::max(c.farthest, std::abs(c.base[static_cast<std::size_t>(i)] - c.size / 2 - order[static_cast<std::size_t>(i)]->y));
  return c;
}

std::vector<const Anchor*> ByHeight(const std::vector<Anchor>& anchors, int side) {
  std::vector<const Anchor*> order;
  for (const Anchor& a : anchors)
    if (a.side == side) order.push_back(&a);
  std::stable_sort(order.begin(), order.end(), [](const Anchor* a, const Anchor* b) { return a->y < b->y; });
  return order;
}

// Whether a leader from (x1, y1) to (x2, y2) keeps off every text set so
// far, tried piece by piece as the ink holds a slanted line.
bool LeaderClear(BoxGrid& texts, int x1, int y1, int x2, int y2) {
  const int pieces = std::max(1, (std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + kInkPiece - 1) / kInkPiece);
  int px = x1, py = y1;
  for (int k = 1; k <= pieces; ++k) {
    const int nx = x1 + static_cast<int>(static_cast<long long>(x2 - x1) * k / pieces);
    const int ny = y1 + static_cast<int>(static_cast<long long>(y2 - y1) * k / pieces);
    if (!texts.Free({std::min(px, nx), std::min(py, ny), std::max(px, nx), std::max(py, ny)})) return false;
    px = nx;
    py = ny;
  }
  return true;
}

// The numbers of one side in their column, each moved away from the axis
// past any line that crosses it and tied to its anchor at the arrow tails
// by a leader when it does not stand at it. A leader crosses no number: a
// number whose leader would (its anchor lies beside another number pushed
// down the column, and a line keeps it off the column's own place) is set
// up or down the column beside the arrow tails instead, as far as four text
// heights, where its leader runs short and clear.
void SetColumn(InkedFigure& ink, printdata::FigureFile& f, FigureRoom& room, const std::vector<const Anchor*>& order,
               const Column& column, int side, int z) {
  const int size = column.size;
  const int tail = side == 0 ? z - 400 : z + 400;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Anchor& a = *order[i];
    const int y = column.base[i];
    const int columns = static_cast<int>(a.text.size());
    const int width = columns * (size / 2);
    auto xAt = [&](int k) {
      return side == 0 ? tail - size / 2 - width - k * (size / 2) : tail + size / 2 + k * (size / 2);
    };
    const int from = side == 0 ? tail - 5 : tail + 5;
    auto leads = [&](int k, int baseline) { return k != 0 || std::abs(baseline - size / 2 - a.y) > size / 2; };
    auto fits = [&](int k, int baseline) {
      const int x = xAt(k);
      if (!room.Free(FigureTextRoom::TextBox(x, baseline, size, columns))) return false;
      const int near = side == 0 ? x + width + size / 8 : x - size / 8;
      return !leads(k, baseline) || LeaderClear(room.texts, from, a.y, near, baseline - size / 2);
    };
    // Half a height up or down keeps the number at its place; further away
    // from the axis it gets a leader.
    int shift = 0, lift = 0;
    bool found = false;
    for (int k = 0; k <= 40 && !found; ++k)
      for (int dy : {0, -size / 2, size / 2})
        if (fits(k, y + dy)) {
          shift = k;
          lift = dy;
          found = true;
          break;
        }
    for (int h = 2; h <= 8 && !found; ++h)
      for (int dy : {h * (size / 2), -h * (size / 2)})
        if (fits(0, y + dy)) {
          lift = dy;
          found = true;
          break;
        }
    const int x = xAt(shift), baseline = y + lift;
    const Box box = FigureTextRoom::TextBox(x, baseline, size, columns);
    room.ink.Add(box);
    room.texts.Add(box);
    f.Text(x, baseline, size, size, 0, 2, a.text);
    const int middle = baseline - size / 2;
    if (leads(shift, baseline)) {
      const int near = side == 0 ? x + width + size / 8 : x - size / 8;
      ink.Line(from, a.y, near, middle, 0, 1);
    }
  }
}

}  // namespace

Status ReportGenerator::WriteMovingLoadMomentFigure(int d, int g, int p) { return WriteMovingLoadFigure(false, d, g, p); }

Status ReportGenerator::WriteMovingLoadShearFigure(int d, int g, int p) { return WriteMovingLoadFigure(true, d, g, p); }

Status ReportGenerator::WriteMovingLoadFigure(bool shear, int d, int g, int p) {
  const int kind = shear ? 0 : 1;
  const int T = FigTextSize, T2 = FigSmallTextSize;
  FigureFileName() = printdata::MovingLoadFigureName(shear, d, g, p);
  ClearAxleList(FigureAxleList);
  FigureUnlistedShare = {0.0, 0.0};
  printdata::FigureFile f(ProgramFile(FigureFileName()));
  // Both figures carry the moment figure's title line.
  f.NameLine(FigureFileName() + Sj("   モーメント図"));
  f.SizeLine("46  65");
  FigureRoom& room = TheRoom();
  room.ink.Clear();
  room.tried.Clear();
  room.texts.Clear();
  InkedFigure ink(f, room.ink);

  // 3. Header.
  const MovingLoadEffectRecord* effect = CurrentEffect;
  const int supports = FrameResultCounts[0];
  const std::string section =
      g < 2 * supports ? Format("%s %d - %s", PositionLabels[0].c_str(), g / 2 + 1, Sj(g % 2 == 0 ? "左" : "右").c_str())
                       : Format("%s %d", PositionLabels[1].c_str(), g - 2 * supports + 1);
  const std::string load = (effect != nullptr ? effect->Label : std::string()) + " - " + DirectionLabels[d];
  const std::string force = Sj(shear ? "せん断力 - " : "曲げモーメント - ") + section;
  FigureAxleCaption = {force, load};
  DrawFrameWithTitleColumn(f, Sj("〔") + force + Sj("〕") + load);
  ink.Line(500, 5700, 3900, 5700, 0, 3);
  ink.Line(2200, 5700, 2200, 550, 1, 3);
  // 4. Scale over the influence values of every table of both families; the
  // beam length from the last table read (1 when there is none).
  {
    if (!InfluenceSpans) {
      InfluenceSpans = std::array<ValueSpan, 2>{};
      for (const auto& family : InfluenceTables)
        for (const InfluenceTable& t : family) {
          for (double v : t.ShearValue) (*InfluenceSpans)[0].Take(v);
          for (double v : t.MomentValue) (*InfluenceSpans)[1].Take(v);
        }
    }
    SetValueAxisSpan(kind, (*InfluenceSpans)[kind]);
    std::vector<InfluenceTable>& last = !InfluenceTables[1].empty() ? InfluenceTables[1] : InfluenceTables[0];
    if (!last.empty()) CurrentInfluence = &last.back();
    double length = 0.0;
    if (!last.empty() && !last.back().MomentPosition.empty() && std::isfinite(last.back().MomentPosition.back()))
      length = last.back().MomentPosition.back();
    FigYMax = std::trunc(length) + 1.0;
    FigLengthScale = 5200.0 / FigYMax;
  }
  // 5. Ticks.
  FigOriginX = 500;
  FigOriginY = 5700;
  WriteValueAxisTicks(f, kind);

  // The mappings from the origin of the influence line and the placements.
  FigOriginY = 5500;
  auto X = [&](double v) -> std::optional<int> {
    const double x = (v - FigValueMin[kind]) * FigValueScale[kind];
    if (!std::isfinite(x)) return std::nullopt;
    return FigOriginX + TruncToInt(x);
  };
  auto Y = [&](double s) -> std::optional<int> {
    const double y = s * FigLengthScale;
    if (!std::isfinite(y)) return std::nullopt;
    return FigOriginY - TruncToInt(y);
  };
  const int z = *X(0.0);

  // 6, 7. The influence line of the section, closed onto the zero axis; the
  // family without the section's table draws none.
  const int family =
      Conditions.EffectFigureFlagA == 0 && ((effect != nullptr && effect->Kind != 3) || Conditions.EffectFigureFlagB != 0)
          ? 1
          : 0;
  if (g >= 0 && g < static_cast<int>(InfluenceTables[family].size())) {
    InfluenceTable& t = InfluenceTables[family][g];
    CurrentInfluence = &t;
    const std::vector<double>& s = shear ? t.ShearPosition : t.MomentPosition;
    const std::vector<double>& o = shear ? t.ShearValue : t.MomentValue;
    std::optional<int> px = z, py = Y(0.0);
    const std::size_t n = std::min(s.size(), o.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<int> nx = X(o[i]), ny = Y(s[i]);
      if (px && py && nx && ny) ink.Line(*px, *py, *nx, *ny, 0, 2);
      px = nx;
      py = ny;
    }
    if (n > 0) {
      const std::optional<int> ny = Y(s[n - 1]);
      if (px && py && ny) ink.Line(*px, *py, z, *ny, 0, 2);
    }
  }

  // 8. The placements of side 0, then side 1: the lines first, the texts
  // once every line is known. Of these lines only the influence line and
  // the leaders go into the room: no text is set between the axis and the
  // arrow tails (the arrows and the vehicles' extents), and a dimension text
  // stands between the ticks of its piece or left of every tick (the
  // chains), so the largest figures keep their thousands of arrow and chain
  // lines out of the grid.
  if (effect == nullptr) return f.Commit();
  std::vector<AxleArrow> arrows;
  std::vector<ChainText> chainTexts;
  // Where the two dimension chains stand, side 0 and side 1.
  std::array<int, 2> chainX = {*X(FigValueMin[kind]), *X(FigValueMax[kind])};
  // Of each placement with an arrow drawn: its side and the middle of its
  // drawn extent, where a vehicle's number stands.
  std::vector<Anchor> vehicles;
  // Of each entry of the axle list: the vehicle its placement drew (none
  // for a placement with no arrow on the figure); the placements read.
  constexpr std::size_t kNoVehicle = static_cast<std::size_t>(-1);
  std::vector<std::size_t> vehicleOf;
  std::size_t placements = 0;
  const std::string offFigure = Sj("－");
  // The axle loads of the direction's arrangement and of the same driven the
  // other way, as each label prints them: the same few for every placement.
  std::array<std::array<std::string, kMaxAxles>, 2> loadTexts;
  for (std::size_t o = 0; o < 2; ++o)
    for (std::size_t k = 0; k < static_cast<std::size_t>(kMaxAxles); ++k)
      loadTexts[o][k] = Real("%7.3f", effect->Axles[static_cast<std::size_t>(d) + 2 * o].FirstValues[k]);
  for (int e = 0; e < 2; ++e) {
    const int a = e == 0 ? -400 : 400, b = e == 0 ? -80 : 80, c = 30;
    CurrentEffect->SelectLoadGroup(d, e, shear ? 1 : 0, g);
    if (CurrentEffect->CurrentGroup == nullptr || CurrentEffect->CurrentGroup->empty()) continue;
    LoadGroup& group = (shear ? CurrentEffect->ShearGroups : CurrentEffect->MomentGroups)[d][e][g];
    std::vector<double> chain;
    for (LoadPositionRecord& R : group) {
      CurrentLoadPosition = &R;
      const std::size_t firstAxle = FigureAxleList.size();
      const int axles = std::clamp(R.PointCount, 0, kMaxAxles);
      for (int k = 0; k < axles; ++k)
        if (std::isfinite(R.ThirdValues[k])) chain.push_back(R.ThirdValues[k]);
      // The extent of the vehicle, clamped into the band.
      const std::optional<int> y1 = Y(R.Position), y2 = Y(R.Position + effect->AxleLength[d]);
      if (y1 && y2) f.Line(z + a, std::clamp(*y1, kTop, kBottom), z + a, std::clamp(*y2, kTop, kBottom), 0, 6);
      const std::array<std::string, kMaxAxles>& loads = loadTexts[R.Orientation != 0 ? 1 : 0];
      int low = kBottom, high = kTop;
      const LoadPositionRecord& arrangement = effect->Axles[static_cast<std::size_t>(d) + (R.Orientation != 0 ? 2 : 0)];
      for (int k = 0; k < axles; ++k) {
        const std::optional<int> y = Y(R.ThirdValues[k]);
        const bool drawn = y && InsideBand(*y);
        const bool counts = PrintsNonZero(R.FirstValues[k]);
        // An axle beyond the drawn beam stands on no influence ordinate; one
        // that still adds a value is listed without a number. One that
        // prints as zero is not listed, but its share stays in the sum the
        // list gives for the axles it leaves out.
        if (!counts && std::isfinite(R.SecondValues[k]) && std::isfinite(arrangement.FirstValues[k]))
          FigureUnlistedShare[static_cast<std::size_t>(e)] += R.SecondValues[k] * arrangement.FirstValues[k];
        if (!drawn && !counts) continue;
        FigureAxle& axle = FigureAxleList.emplace_back();
        axle.Vehicle = offFigure;
        axle.Placement = static_cast<int>(placements);
        axle.Axle = k;
        axle.Turned = R.Orientation != 0;
        axle.Side = e;
        axle.Position = R.ThirdValues[k];
        axle.Ordinate = R.SecondValues[k];
        axle.Load = arrangement.FirstValues[k];
        axle.Value = R.FirstValues[k];
        std::string& label = NewLabel(axle.Label);
        label.reserve(32);
        AppendReal(label, "%8.6f", R.SecondValues[k]);
        label += " x ";
        label += loads[static_cast<std::size_t>(k)];
        label += " = ";
        AppendReal(label, "%8.3f", R.FirstValues[k]);
        if (!drawn) continue;
        f.Line(z, *y, z + a, *y, 0, 8);
        f.Line(z, *y, z + b, *y + c, 0, 8);
        f.Line(z, *y, z + b, *y - c, 0, 8);
        arrows.push_back({e, *y, FigureAxleList.size() - 1, counts});
        low = std::min(low, *y);
        high = std::max(high, *y);
      }
      if (low <= high) {
        // The axles of this placement name its vehicle once it is numbered.
        vehicleOf.resize(FigureAxleList.size(), kNoVehicle);
        for (std::size_t i = firstAxle; i < FigureAxleList.size(); ++i) vehicleOf[i] = vehicles.size();
        vehicles.push_back({e, (low + high) / 2, ""});
      }
      ++placements;
    }
    // The dimension chain from 0 to the deck length.
    const double deck = Conditions.LeftRightLabels != 0 ? Conditions.PlanExtentX : Conditions.PlanExtentY;
    if (std::isfinite(deck)) chain.push_back(deck);
    if (std::find(chain.begin(), chain.end(), 0.0) == chain.end()) chain.push_back(0.0);
    std::sort(chain.begin(), chain.end());
    const std::optional<int> xdValue = X(e == 0 ? FigValueMin[kind] : FigValueMax[kind]);
    const int xd = *xdValue;
    chainX[static_cast<std::size_t>(e)] = xd;
    std::vector<std::pair<int, int>> pieceEnds;
    std::vector<std::string> pieceTexts;
    std::vector<double> pieceLengths;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const double q1 = chain[i - 1], q2 = chain[i];
      const double difference = q2 - q1;
      if (difference == 0.0) continue;
      const std::string t = Real(difference < 10.0 ? "%5.3f" : "%6.3f", difference);
      const std::optional<int> y1o = Y(q1), y2o = Y(q2);
      if (!y1o || !y2o || !InsideBand(*y1o) || !InsideBand(*y2o)) continue;
      const int y1 = *y1o, y2 = *y2o;
      f.Line(xd, y1, xd, y2, 0, 1);
      f.Line(xd - 50, y1, xd + 50, y1, 0, 1);
      f.Line(xd - 50, y2, xd + 50, y2, 0, 1);
      f.Line(xd, y1, xd + 10, y1 - 30, 0, 1);
      f.Line(xd, y1, xd - 10, y1 - 30, 0, 1);
      f.Line(xd, y2, xd + 10, y2 + 30, 0, 1);
      f.Line(xd, y2, xd - 10, y2 + 30, 0, 1);
      pieceEnds.emplace_back(y1, y2);
      pieceTexts.push_back(t);
      pieceLengths.push_back(difference);
    }
    AddChainTexts(chainTexts, xd, pieceEnds, pieceLengths, pieceTexts, T2);
  }
  PlaceChainTexts(f, room, chainTexts, T2);

  // 9. The values beside their arrows; else a number for every vehicle with
  // an axle that counts, along the beam from side 0 to side 1, and the list
  // after the figure, a row of axles of a vehicle by its number.
  if (PlaceFullLabels(f, room, arrows, FigureAxleList, z, T, chainX)) {
    ClearAxleList(FigureAxleList);
    return f.Commit();
  }
  vehicleOf.resize(FigureAxleList.size(), kNoVehicle);
  std::vector<bool> counts(vehicles.size(), false);
  for (std::size_t i = 0; i < FigureAxleList.size(); ++i)
    if (vehicleOf[i] != kNoVehicle && PrintsNonZero(FigureAxleList[i].Value)) counts[vehicleOf[i]] = true;
  std::vector<std::size_t> byBeam;
  for (std::size_t i = 0; i < vehicles.size(); ++i)
    if (counts[i]) byBeam.push_back(i);
  std::stable_sort(byBeam.begin(), byBeam.end(), [&](std::size_t p, std::size_t q) {
    return vehicles[p].side != vehicles[q].side ? vehicles[p].side < vehicles[q].side : vehicles[p].y > vehicles[q].y;
  });
  std::vector<Anchor> counted;
  for (std::size_t i = 0; i < byBeam.size(); ++i) {
    vehicles[byBeam[i]].text = std::to_string(i + 1);
    counted.push_back(vehicles[byBeam[i]]);
  }
  for (std::size_t i = 0; i < FigureAxleList.size(); ++i)
    if (vehicleOf[i] != kNoVehicle) FigureAxleList[i].Vehicle = vehicles[vehicleOf[i]].text;
  const std::array<std::vector<const Anchor*>, 2> order = {ByHeight(counted, 0), ByHeight(counted, 1)};
  const std::array<Column, 2> columns = {StackColumn(order[0], T), StackColumn(order[1], T)};
  for (int e = 0; e < 2; ++e) SetColumn(ink, f, room, order[static_cast<std::size_t>(e)], columns[static_cast<std::size_t>(e)], e, z);
  // The list: the counting axles by side and along the beam. Those that
  // print as zero go first, in place, their label strings kept for the next
  // figure; the rest are moved once, through their indices, when out of
  // order.
  std::size_t counting = 0;
  for (std::size_t i = 0; i < FigureAxleList.size(); ++i) {
    if (!PrintsNonZero(FigureAxleList[i].Value)) continue;
    if (i != counting) std::swap(FigureAxleList[counting], FigureAxleList[i]);
    ++counting;
  }
  for (std::size_t i = counting; i < FigureAxleList.size(); ++i) SpareLabels().push_back(std::move(FigureAxleList[i].Label));
  FigureAxleList.resize(counting);
  auto before = [this](std::size_t p, std::size_t q) {
    const FigureAxle &a = FigureAxleList[p], &b = FigureAxleList[q];
    return a.Side != b.Side ? a.Side < b.Side : a.Position < b.Position;
  };
  std::vector<std::size_t> listed(FigureAxleList.size());
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i] = i;
  if (!std::is_sorted(listed.begin(), listed.end(), before)) {
    std::stable_sort(listed.begin(), listed.end(), before);
    std::vector<FigureAxle> sorted;
    sorted.reserve(listed.size());
    for (std::size_t i : listed) sorted.push_back(std::move(FigureAxleList[i]));
    FigureAxleList = std::move(sorted);
  }
  return f.Commit();
}

}  // namespace dravik::mirolet
