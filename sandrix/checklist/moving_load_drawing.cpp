// The plan drawing of a vehicle. Model coordinates are metres with x along
// the vehicle and y across it (positive to the left of the driving
// direction); the figure's Y grows down the page, so a larger y is drawn
// higher. The plan fills X from 100 to about 3900 and Y from about 400 to
// 1400; dimension lines run below and above it.
//
// A dimension text stands centred on its dimension line where it fits
// between the line's ticks. Where it does not, or where it would cover
// another text, it goes to the first clear place beside its own span: past
// the nearer end of the span, then past the other, then the same places a
// step and more away from the line. The texts are placed after every line
// is drawn, so that a tick or arrow drawn later cannot cross a text placed
// earlier.
//
// A chain of pieces too short for their texts (twenty axles along a few
// metres) is dimensioned as a drafter would: a run of equal pieces once, as
// "n@spacing". Where even that leaves a text without a clear place, an axle
// chain names every spacing as a callout beyond its load arrows (two
// staggered rows below the axles along, a column right of the axles
// across), in the chain's order, each tied by a leader to the middle of its
// own piece (between the ticks of the two axles it spaces). Where the
// callouts do not fit either, the chain keeps its ticks and loses its piece
// texts, whose values the list prints beside the drawing (the patch table,
// the axle table).

#include "sandrix/checklist/moving_load_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/segment_clip.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/records/input_vehicle.h"

namespace dravik::sandrix {
namespace {

using printdata::Format;

class VehicleDrawing {
 public:
  VehicleDrawing(printdata::FigureFile& f, const CInputVehicle& v) : f_(f), v_(v) {}

  void Draw() {
    SetDrawingScale();
    DrawVehicleOutline();
    DrawAxleLine(0);
    DrawAxleLine(1);
    PlaceTexts();
  }

 private:
  static constexpr int kX0 = 100;
  static constexpr int kY0 = 1400;
  static constexpr int kT = 70;  // text size
  // The room of the figure ("46  20": 46 double-byte columns of 100 units,
  // 20 lines of 100).
  static constexpr int kWidth = 4600;
  static constexpr int kHeight = 2000;
  // Units between a text moved past the end of its span and the tick there:
  // clear of the arrow heads (30 long).
  static constexpr int kClear = 40;
  // Units kept between two texts.
  static constexpr int kTextGap = 10;
  // A step away from a dimension line: a text standing on it moves clear of
  // the ticks (25 either side) with a gap to spare.
  static constexpr int kStep = kT + 25 + 2 * kTextGap;
  // Units between a leader's end and its text.
  static constexpr int kLeaderGap = 5;
  // Units between a leader passing between two texts and either of them.
  static constexpr int kLeaderClear = 25;
  // Callouts are placed after every other text, which keeps the place it
  // had before its chain turned to callouts; a callout has one place, and
  // where that is taken its chain prints less.
  static constexpr int kCalloutPriority = 2;
  // How many times a chain's callouts make way for texts placed before
  // them that stand in their rows, before the chain prints less.
  static constexpr int kCalloutRounds = 3;
  // The mark of values left out, and its legend (UTF-8).
  static constexpr const char* kMark = "*";
  static constexpr const char* kLegendUtf8 = "* 寸法値を省略";

  struct Spot {
    int x = 0, y = 0;       // baseline start
    bool vertical = false;  // turned by 90, reading up the page
  };
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box&) const = default;
  };
  struct PendingText {
    std::string text;
    int priority = 0;  // lower numbers are placed first
    std::vector<Spot> spots;  // in order of preference; the first is the drawing's own place
    Spot away;         // one step away from the dimension line: the spots are tried again a step further
    int chain = -1;    // the chain of pieces the text dimensions, if any
    // How many steps it may stand from its line: far enough to clear the
    // whole figure from any line.
    int mostSteps = kWidth / kStep;
    // A dimension of one patch alone, whose value the list's patch table
    // prints (or which no calculation takes, on a vehicle on the beams
    // alone): with no clear place it is left out rather than printed over
    // another text or a line.
    bool mayLeaveOut = false;
    // Such a dimension's span along its line (lo to hi, page units) and
    // where its text's baseline may stand across the line, its own side
    // first: where it is left out, its mark may stand anywhere along it.
    int spanLo = 0, spanHi = 0;
    std::vector<int> across = {};
    // Lines to its right whose values it would read as, standing beside
    // them: its room keeps short of each (x) where it reaches their height
    // (top to bottom).
    struct Fence {
      int x = 0, top = 0, bottom = 0;
    };
    std::vector<Fence> fences = {};
  };
  // One piece of a chain of dimensions: from a to b along the line (page
  // units), its value, and the end its text prefers when it does not fit.
  struct Piece {
    int a = 0, b = 0;
    double value = 0.0;
    int first = 1;
  };
  // How much of a chain's texts the drawing prints, and where.
  enum class ChainTexts { kEveryPiece, kRunsOfEqualPieces, kCallouts, kNone };
  // Where an axle chain's texts stand when they leave the line: rows below
  // a chain along the vehicle (`row` the first row's top), a column right of
  // a chain across it (`row` the column's left), reached by leaders that
  // leave the line at right angles as far as `stubEnd` (a y, or an x), clear
  // of the load arrows, and turn there towards their texts. The texts keep
  // within `lo` to `hi` along the chain.
  struct Callouts {
    int stubEnd = 0, row = 0;
    int lo = 0, hi = 0;
    int rows = 1;  // a chain along the vehicle may have two
  };
  struct Chain {
    std::vector<Piece> pieces;
    bool vertical = false;
    int line = 0;  // the text's baseline (horizontal) or x (vertical)
    int away = 1;
    bool above = true;
    // Whether the list prints every piece's value, so that the drawing may
    // leave them out.
    bool listed = false;
    // Whether no calculation takes the chain's values: the patches of a
    // vehicle on the beams alone, the axles of one on the slab alone (the
    // list prints neither). Too crowded for its callouts, such a chain
    // keeps its ticks and leaves its values out rather than print them over
    // each other, where none could be read.
    bool unused = false;
    // Whether each piece starts where the one before ends, so that a run of
    // equal pieces can be dimensioned once.
    bool joined = true;
    // How many steps from the line its texts may stand: one, as a drafter
    // staggers a chain's texts (further out a text no longer reads as its
    // own piece's), or none where a step takes a text past the next
    // dimension line, whose text it would read as.
    int mostSteps = 1;
    // The chain's overall text, printed when the pieces' are left out and no
    // other line of the drawing gives it.
    std::optional<double> overall;
    ChainTexts texts = ChainTexts::kEveryPiece;
    // The piece from the vehicle's start back to an axle behind it, on its
    // own line: its text stands on that line or past its end behind the
    // start, never past the start, beside the spacings that follow.
    bool behindStart = false;
    // Where an axle chain's texts may stand as callouts; none for the other
    // chains.
    std::optional<Callouts> callouts;
    // Texts placed before the callouts in the rows or the column they take
    // (a patch's width moved off its line): the callouts of a chain the list
    // does not print stand clear of them, as of each other.
    std::vector<Box> keepClear;
    int clearRounds = 0;
  };
  struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  int X(double x) const { return kX0 + batch::TruncToInt((x - xmin_) * k_); }
  int Y(double y) const { return kY0 - batch::TruncToInt((y - ymin_) * k_); }

  void Line(int x1, int y1, int x2, int y2, int kind = 0, int pen = 2) {
    f_.Line(x1, y1, x2, y2, kind, pen);
    lines_.push_back({x1, y1, x2, y2});
  }
  static std::string Number(double value) { return Format("%.3f", value); }
  static int Chars(const std::string& text) { return static_cast<int>(text.size()); }
  // The length of a number's text along its baseline: single-byte
  // characters, half the text size each.
  static int Length(const std::string& text) { return Chars(text) * kT / 2; }

  // The room a text takes: "K" puts the baseline's start at the spot, the
  // glyphs T high above it; a vertical text runs up the page with its glyphs
  // to the left of the baseline.
  static Box BoxOf(const std::string& text, Spot at) {
    if (at.vertical) return {at.x - kT, at.y - Length(text), at.x, at.y};
    return {at.x, at.y - kT, at.x + Length(text), at.y};
  }

  // A horizontal dimension text between xa and xb on the baseline y, above
  // its line (`above`) or below it: centred where it fits, else past the end
  // `first` names (−1 the left, +1 the right), then past the other, then
  // turned upright in the middle of its span, which holds it where the span
  // is a little wider than the text is high, as in a crowded chain; `away`
  // (−1 up, +1 down) is the side of the line the steps after those take it
  // to.
  void DimensionText(int xa, int xb, int y, const std::string& s, int first, int away, int priority = 0,
                     bool above = true) {
    texts_.push_back(HorizontalDimension(xa, xb, y, s, first, away, priority, above));
  }
  static PendingText HorizontalDimension(int xa, int xb, int y, const std::string& s, int first, int away,
                                         int priority, bool above) {
    const int lo = std::min(xa, xb), hi = std::max(xa, xb);
    const Spot centred{(xa + xb) / 2 - Chars(s) * kT / 4, y};
    const Spot left{lo - kClear - Length(s), y};
    const Spot right{hi + kClear, y};
    // Upright, its edge on the same side of the line as the flat text's.
    const Spot upright{(xa + xb) / 2 + kT / 2, above ? y : y - kT + Length(s), true};
    PendingText t{s, priority, {centred}, {0, away * kStep}};
    if (first < 0) t.spots.insert(t.spots.end(), {left, right, upright});
    else t.spots.insert(t.spots.end(), {right, left, upright});
    return t;
  }
  // The same for a vertical text between ya and yb at x: `first` −1 past
  // the upper end, +1 past the lower; `away` −1 left, +1 right.
  void VerticalDimensionText(int x, int ya, int yb, const std::string& s, int first, int away, int priority = 0) {
    texts_.push_back(VerticalDimension(x, ya, yb, s, first, away, priority));
  }
  static PendingText VerticalDimension(int x, int ya, int yb, const std::string& s, int first, int away,
                                       int priority) {
    const int lo = std::min(ya, yb), hi = std::max(ya, yb);
    const Spot centred{x, Chars(s) * kT / 4 + (ya + yb) / 2, true};
    const Spot above{x, lo - kClear, true};
    const Spot below{x, hi + kClear + Length(s), true};
    PendingText t{s, priority, {centred}, {away * kStep, 0}};
    if (first < 0) t.spots.insert(t.spots.end(), {above, below});
    else t.spots.insert(t.spots.end(), {below, above});
    return t;
  }
  // A number centred between xa and xb (horizontal) or ya and yb (vertical).
  void CentredText(int xa, int xb, int y, double value, int first = 1, int away = -1) {
    DimensionText(xa, xb, y, Number(value), first, away, 0, away < 0);
  }
  void CentredVerticalText(int x, int ya, int yb, double value, int away) {
    VerticalDimensionText(x, ya, yb, Number(value), -1, away);
  }

  // Whether a segment passes through the inside of a box (touching its edge,
  // as a dimension line under its text does, is not crossing).
  static bool Crosses(const Segment& s, const Box& b) {
    return geometry::SegmentMeetsBox(s.x1, s.y1, s.x2, s.y2,
                                     {b.left + 0.5, b.top + 0.5, b.right - 0.5, b.bottom - 0.5});
  }
  bool Clear(const Box& b) const {
    if (b.left < 0 || b.top < 0 || b.right > kWidth || b.bottom > kHeight) return false;
    for (const Box& o : placed_)
      if (b.left < o.right + kTextGap && o.left < b.right + kTextGap && b.top < o.bottom + kTextGap &&
          o.top < b.bottom + kTextGap)
        return false;
    for (const Segment& s : lines_)
      if (Crosses(s, b)) return false;
    return true;
  }

  // Every text at the first clear spot of its own, in the order of their
  // priorities: its spots in turn, then the same spots a step further from
  // the line, and so on, as a drafter staggers the texts of a crowded chain.
  // A chain with a text that finds no clear spot prints less (runs of equal
  // pieces once, then callouts, then no piece texts) and the texts are
  // placed again. A text with no clear spot left keeps the drawing's own
  // place.
  void PlaceTexts() {
    const std::size_t drawn = lines_.size();
    for (;;) {
      // The leaders of the chains that now stand as callouts: every text
      // keeps clear of them as of the lines drawn.
      lines_.resize(drawn);
      // Callouts that cannot keep clear of the texts they made way for
      // stand as they did before.
      for (Chain& chain : chains_) {
        std::vector<Segment> scratch;
        if (chain.texts == ChainTexts::kCallouts && !chain.keepClear.empty() &&
            !CalloutTexts(chain, 0, scratch)) {
          chain.keepClear.clear();
          chain.clearRounds = kCalloutRounds;
        }
      }
      std::vector<Segment> leaders;
      std::vector<PendingText> texts = CurrentTexts(leaders);
      lines_.insert(lines_.end(), leaders.begin(), leaders.end());
      std::stable_sort(texts.begin(), texts.end(),
                       [](const PendingText& a, const PendingText& b) { return a.priority < b.priority; });
      placed_.clear();
      std::vector<Spot> chosen;
      std::vector<bool> printed;
      std::vector<bool> crowded(chains_.size(), false);
      for (const PendingText& t : texts) {
        const std::optional<Spot> clear = ClearSpot(t);
        if (!clear && t.chain >= 0) crowded[t.chain] = true;
        chosen.push_back(clear.value_or(t.spots.front()));
        printed.push_back(clear || !t.mayLeaveOut);
        // A text left out takes no room: its box lies off the figure.
        placed_.push_back(printed.back() ? BoxOf(t.text, chosen.back()) : Box{-kWidth, -kHeight, -kWidth, -kHeight});
      }
      bool fewer = false;
      for (std::size_t c = 0; c < chains_.size(); ++c) {
        if (!crowded[c]) continue;
        Chain& chain = chains_[c];
        if (chain.texts == ChainTexts::kCallouts && !chain.listed && chain.clearRounds < kCalloutRounds) {
          // The callouts of a chain whose values the list does not print
          // make way for the other texts, which keep the places they had: a
          // text that steps off its line into the empty band below the load
          // arrows finds the callouts' rows there. (A listed chain leaves its
          // values to the list instead, its figure uncrowded.)
          bool added = false;
          for (std::size_t k = 0; k < texts.size(); ++k) {
            if (texts[k].chain == static_cast<int>(c) || !InCalloutRoom(chain, placed_[k])) continue;
            if (std::find(chain.keepClear.begin(), chain.keepClear.end(), placed_[k]) != chain.keepClear.end())
              continue;
            chain.keepClear.push_back(placed_[k]);
            added = true;
          }
          if (added) {
            ++chain.clearRounds;
            fewer = true;
            continue;
          }
        }
        if (PrintLess(chain)) fewer = true;
      }
      if (fewer) continue;
      const std::vector<Spot> marks = PlaceMarks(texts, chosen, printed);
      for (const Segment& l : leaders) f_.Line(l.x1, l.y1, l.x2, l.y2, 0, 2);
      for (std::size_t k = 0; k < texts.size(); ++k)
        if (printed[k]) f_.Text(chosen[k].x, chosen[k].y, kT, kT, chosen[k].vertical ? 90 : 0, 2, texts[k].text);
      for (const Spot& m : marks) f_.Text(m.x, m.y, kT, kT, m.vertical ? 90 : 0, 2, kMark);
      if (!marks.empty()) PlaceLegend();
      return;
    }
  }

  // Where values are left out (a chain that keeps its ticks only, a
  // dimension of one patch with no clear place), a mark stands in their
  // stead, as on the slab plan and the pile plan: one "*" for each run of
  // values left out, at the first clear place of its own among the places
  // the values had, and the legend once per figure says what it means. The
  // marks are placed after every text and take room as texts do. A single
  // value left out whose mark finds no clear place (narrow patches a text's
  // length apart, their row full up to the next dimension line) joins the
  // run of its neighbour on its row: where that neighbour is left out and
  // marked, its mark stands for both; where it is printed, it is left out
  // too and one mark stands for both in its text's place, which held a
  // longer text clear of everything. No value is left out unmarked.
  std::vector<Spot> PlaceMarks(const std::vector<PendingText>& texts, const std::vector<Spot>& chosen,
                               std::vector<bool>& printed) {
    // Each mark's places, tried in turn: the first clear one holds it; and
    // the single value it marks (none for a chain).
    std::vector<std::vector<PendingText>> marks;
    std::vector<std::optional<std::size_t>> marking;
    for (std::size_t c = 0; c < chains_.size(); ++c) {
      const Chain& chain = chains_[c];
      if (chain.texts != ChainTexts::kNone || chain.pieces.empty()) continue;
      // The middles of its pieces, the widest first, then past the chain's
      // ends, where its pieces' texts would have stood.
      std::vector<const Piece*> widest;
      for (const Piece& p : chain.pieces) widest.push_back(&p);
      std::stable_sort(widest.begin(), widest.end(), [](const Piece* a, const Piece* b) {
        return std::abs(a->b - a->a) > std::abs(b->b - b->a);
      });
      PendingText m = PieceText(chain, chain.pieces.front().a, chain.pieces.back().b, kMark, -1, -1);
      std::vector<Spot> spots;
      for (const Piece* p : widest) spots.push_back(PieceText(chain, p->a, p->b, kMark, p->first, -1).spots.front());
      spots.insert(spots.end(), m.spots.begin() + 1, m.spots.end());
      m.spots = std::move(spots);
      m.chain = -1;
      marks.push_back({std::move(m)});
      marking.push_back(std::nullopt);
    }
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (printed[k]) continue;
      PendingText m = texts[k];
      m.text = kMark;
      m.chain = -1;
      // Anywhere along its own span, from the middle out, on its own side
      // of the line, then on the other.
      PendingText along = m;
      along.spots.clear();
      along.mostSteps = 0;
      const bool vertical = m.spots.front().vertical;
      const int half = Length(kMark) / 2, middle = (m.spanLo + m.spanHi) / 2;
      for (int across : m.across)
        for (int d = 0; middle - d - half >= m.spanLo; d += kTextGap)
          for (int c : {middle - d, middle + d}) {
            along.spots.push_back(vertical ? Spot{across, c + half, true} : Spot{c - half, across, false});
            if (d == 0) break;
          }
      // Then in each place the value had, a step beside its line at most
      // (further out the mark no longer reads as its value's): at the end
      // next to its span where the value stood past an end of it, else in
      // the middle of that place.
      const int shorter = Length(texts[k].text) - Length(kMark);
      for (Spot& s : m.spots) {
        if (s.vertical) {
          if (s.y - Length(texts[k].text) >= m.spanHi) s.y -= shorter;
          else if (s.y > m.spanLo) s.y -= shorter / 2;
        } else {
          if (s.x + Length(texts[k].text) <= m.spanLo) s.x += shorter;
          else if (s.x < m.spanHi) s.x += shorter / 2;
        }
      }
      m.mostSteps = std::min(m.mostSteps, 1);
      marks.push_back({});
      if (!along.spots.empty()) marks.back().push_back(std::move(along));
      marks.back().push_back(std::move(m));
      marking.push_back(k);
    }
    std::vector<Spot> at;
    std::vector<bool> marked(texts.size(), false);
    std::vector<std::size_t> unmarked;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const std::vector<PendingText>& tries = marks[i];
      std::optional<Spot> clear;
      for (const PendingText& t : tries)
        if (!clear) clear = ClearSpot(t);
      // Else as near its value's own place as a clear spot is.
      if (!clear) clear = NearestClearSpot(kMark, tries.back().spots.front(), kStep);
      if (!clear) {
        if (marking[i]) unmarked.push_back(*marking[i]);
        continue;
      }
      if (marking[i]) marked[*marking[i]] = true;
      at.push_back(*clear);
      placed_.push_back(BoxOf(kMark, *clear));
    }
    for (const std::size_t k : unmarked) {
      const std::optional<std::size_t> j = RowNeighbour(texts, printed, marked, k);
      if (!j) continue;
      marked[k] = true;
      if (!printed[*j]) continue;  // the neighbour's mark stands for both
      // The mark in the middle of the neighbour's text, whose room it now
      // takes instead: inside a box that stood clear, it stands clear.
      const Box b = placed_[*j];
      const Spot s = chosen[*j].vertical ? Spot{b.right, (b.top + b.bottom + Length(kMark)) / 2, true}
                                         : Spot{(b.left + b.right - Length(kMark)) / 2, b.bottom, false};
      printed[*j] = false;
      marked[*j] = true;
      placed_[*j] = Box{-kWidth, -kHeight, -kWidth, -kHeight};
      at.push_back(s);
      placed_.push_back(BoxOf(kMark, s));
    }
    return at;
  }
  // The value next to the single value k along its row (the dimensions of
  // one kind on one line, its own first), with nothing printed between them:
  // a neighbour left out and marked, else the nearer printed one; none where
  // k stands alone on its row.
  static std::optional<std::size_t> RowNeighbour(const std::vector<PendingText>& texts,
                                                 const std::vector<bool>& printed, const std::vector<bool>& marked,
                                                 std::size_t k) {
    const PendingText& t = texts[k];
    auto sameRow = [&](const PendingText& u) {
      return u.mayLeaveOut && u.chain < 0 && !u.across.empty() && u.across.front() == t.across.front() &&
             u.spots.front().vertical == t.spots.front().vertical;
    };
    std::optional<std::size_t> before, after;
    for (std::size_t j = 0; j < texts.size(); ++j) {
      if (j == k || !sameRow(texts[j])) continue;
      const PendingText& u = texts[j];
      if (u.spanLo < t.spanLo || (u.spanLo == t.spanLo && j < k)) {
        if (!before || u.spanLo > texts[*before].spanLo || (u.spanLo == texts[*before].spanLo && j > *before))
          before = j;
      } else if (!after || u.spanLo < texts[*after].spanLo) {
        after = j;
      }
    }
    for (const std::optional<std::size_t>& n : {before, after})
      if (n && !printed[*n] && marked[*n]) return n;
    const auto gap = [&](std::size_t j) {
      const PendingText& u = texts[j];
      return std::max(u.spanLo - t.spanHi, t.spanLo - u.spanHi);
    };
    std::optional<std::size_t> nearest;
    for (const std::optional<std::size_t>& n : {before, after})
      if (n && printed[*n] && (!nearest || gap(*n) < gap(*nearest))) nearest = n;
    return nearest;
  }
  // The clear spot nearest to `from`, no further than `reach` either way,
  // on a grid of the gap between texts; none where every one is taken.
  std::optional<Spot> NearestClearSpot(const std::string& text, Spot from, int reach) const {
    std::vector<std::pair<int, Spot>> near;
    const int n = reach / kTextGap;
    for (int i = -n; i <= n; ++i)
      for (int j = -n; j <= n; ++j)
        near.push_back({(i * i + j * j) * kTextGap * kTextGap,
                        Spot{from.x + i * kTextGap, from.y + j * kTextGap, from.vertical}});
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, s] : near)
      if (distance <= reach * reach && Clear(BoxOf(text, s))) return s;
    return std::nullopt;
  }
  // The legend of the marks, inside the figure's room and clear of every
  // line and text: in its top right corner where that is free, else the
  // first free place scanning from there along rows down the figure.
  void PlaceLegend() {
    const std::string legend = Sj(kLegendUtf8);
    const int length = Length(legend);
    for (int y = kT + kTextGap; y <= kHeight; y += kTextGap) {
      for (int x = kWidth - length; x >= 0; x -= kTextGap) {
        const Spot s{x, y};
        if (!Clear(BoxOf(legend, s))) continue;
        f_.Text(s.x, s.y, kT, kT, 0, 2, legend);
        placed_.push_back(BoxOf(legend, s));
        return;
      }
    }
  }

  // The texts as the chains now print them, in the order they were made,
  // and the leaders of those that stand as callouts.
  std::vector<PendingText> CurrentTexts(std::vector<Segment>& leaders) const {
    std::vector<PendingText> texts;
    std::vector<bool> done(chains_.size(), false);
    for (const PendingText& t : texts_) {
      if (t.chain < 0 || chains_[t.chain].texts == ChainTexts::kEveryPiece) {
        texts.push_back(t);
      } else if (!done[t.chain]) {
        done[t.chain] = true;
        for (PendingText& u : FewerTexts(chains_[t.chain], t.chain, leaders)) texts.push_back(std::move(u));
      }
    }
    return texts;
  }

  // The next way down for a crowded chain: runs of equal pieces once where
  // the chain has such a run, then (an axle chain) every piece as a callout
  // where their row holds them, then no piece texts where the list prints
  // their values or no calculation takes them. False when the chain has no
  // way down.
  static bool PrintLess(Chain& chain) {
    if (chain.texts == ChainTexts::kEveryPiece && HasRun(chain)) {
      chain.texts = ChainTexts::kRunsOfEqualPieces;
      return true;
    }
    std::vector<Segment> leaders;
    if ((chain.texts == ChainTexts::kEveryPiece || chain.texts == ChainTexts::kRunsOfEqualPieces) &&
        CalloutTexts(chain, 0, leaders)) {
      chain.texts = ChainTexts::kCallouts;
      return true;
    }
    if (chain.texts != ChainTexts::kNone && (chain.listed || chain.unused)) {
      chain.texts = ChainTexts::kNone;
      return true;
    }
    return false;
  }
  // Pieces are equal when their texts are: the printed value is what a run
  // text claims of each of them.
  static bool HasRun(const Chain& chain) {
    if (!chain.joined) return false;
    for (std::size_t k = 1; k < chain.pieces.size(); ++k)
      if (Number(chain.pieces[k].value) == Number(chain.pieces[k - 1].value)) return true;
    return false;
  }

  static PendingText PieceText(const Chain& chain, int a, int b, const std::string& s, int first, int index) {
    PendingText t = chain.vertical ? VerticalDimension(chain.line, a, b, s, first, chain.away, 0)
                                   : HorizontalDimension(a, b, chain.line, s, first, chain.away, 0, chain.above);
    t.chain = index;
    t.mostSteps = chain.mostSteps;
    if (chain.behindStart) {
      const int hi = std::max(a, b);
      std::erase_if(t.spots, [&](const Spot& s) { return !s.vertical && s.x >= hi; });
    }
    if (chain.vertical && chain.callouts && !chain.pieces.empty()) {
      // On the chain of the axles across, a text past an end of its span
      // that another piece starts from would stand beside that piece, and
      // read as its value: it stands past the chain's own ends only.
      int top = kHeight, bottom = 0;
      for (const Piece& p : chain.pieces) {
        top = std::min({top, p.a, p.b});
        bottom = std::max({bottom, p.a, p.b});
      }
      const int lo = std::min(a, b), hi = std::max(a, b);
      const Spot centred = t.spots.front();
      std::vector<Spot> kept{centred};
      for (std::size_t k = 1; k < t.spots.size(); ++k) {
        const bool above = t.spots[k].y < centred.y;
        if (above ? lo == top : hi == bottom) kept.push_back(t.spots[k]);
      }
      t.spots = std::move(kept);
    }
    return t;
  }
  // Every piece's text, in the chain's order.
  void AddChain(Chain chain) {
    const int index = static_cast<int>(chains_.size());
    for (const Piece& p : chain.pieces)
      texts_.push_back(PieceText(chain, p.a, p.b, Number(p.value), p.first, index));
    chains_.push_back(std::move(chain));
  }
  // The texts of a chain that prints less than every piece.
  static std::vector<PendingText> FewerTexts(const Chain& chain, int index, std::vector<Segment>& leaders) {
    std::vector<PendingText> texts;
    if (chain.texts == ChainTexts::kCallouts) return CalloutTexts(chain, index, leaders).value_or(texts);
    if (chain.texts == ChainTexts::kNone) {
      if (chain.overall && !chain.pieces.empty())
        texts.push_back(
            PieceText(chain, chain.pieces.front().a, chain.pieces.back().b, Number(*chain.overall), -1, index));
      return texts;
    }
    for (std::size_t k = 0; k < chain.pieces.size();) {
      const std::string s = Number(chain.pieces[k].value);
      std::size_t end = k + 1;
      while (end < chain.pieces.size() && Number(chain.pieces[end].value) == s) ++end;
      const std::string text = end - k > 1 ? std::to_string(end - k) + "@" + s : s;
      texts.push_back(PieceText(chain, chain.pieces[k].a, chain.pieces[end - 1].b, text, chain.pieces[k].first, index));
      k = end;
    }
    return texts;
  }
  // Every piece's text of an axle chain as a callout, in the order of the
  // pieces along the chain (so that no two leaders cross), each as near the
  // middle of its piece as the texts before and after it allow, and the
  // leaders from those middles; none when the chain has no callouts or
  // their rows cannot hold the texts. The texts read across the page. In
  // two rows every other text stands in the second, its leader passing the
  // first row straight down between the texts on either side of it.
  static std::optional<std::vector<PendingText>> CalloutTexts(const Chain& chain, int index,
                                                              std::vector<Segment>& leaders) {
    if (!chain.callouts || chain.pieces.empty()) return std::nullopt;
    const Callouts& c = *chain.callouts;
    struct Callout {
      std::string text;
      int middle = 0;  // of its piece on the page, along the chain: where its leader starts
      int ideal = 0;   // where its text would stand, within the texts' room
    };
    std::vector<Callout> callouts;
    const int page = chain.vertical ? kHeight : kWidth;
    for (const Piece& p : chain.pieces) {
      // The leader starts on its own piece, even where axles placed beyond
      // the vehicle's edge draw it past the room of the texts, which stand
      // as near it as their room allows: a leader moved off its piece would
      // name another one. A piece off the page has no callout.
      const int from = std::max(std::min(p.a, p.b), 0), to = std::min(std::max(p.a, p.b), page);
      if (from > to || (from == to && p.a != p.b)) return std::nullopt;
      const int middle = (from + to) / 2;
      callouts.push_back({Number(p.value), middle, std::clamp(middle, c.lo, c.hi)});
    }
    std::stable_sort(callouts.begin(), callouts.end(),
                     [](const Callout& a, const Callout& b) { return a.middle < b.middle; });
    // Each text's room along the chain, and the least distance between the
    // centres of neighbours: in one row their rooms and a blank character
    // between them; in two rows half the larger room and a leader's
    // clearance, which keeps two texts of one row a clearance either side
    // of the leader passing between them.
    std::vector<double> ideal, size, need;
    for (std::size_t k = 0; k < callouts.size(); ++k) {
      ideal.push_back(callouts[k].ideal);
      size.push_back(chain.vertical ? kT : Length(callouts[k].text));
      if (k == 0) need.push_back(0.0);
      else if (c.rows == 2) need.push_back(std::max(size[k - 1], size[k]) / 2.0 + kLeaderClear);
      else need.push_back((size[k - 1] + size[k]) / 2.0 + (chain.vertical ? kTextGap + 2 : kT / 2));
    }
    // Texts placed before the callouts in their room, along the chain; those
    // that overlap (one in each row) are kept clear of as one.
    std::vector<std::pair<int, int>> clear;
    for (const Box& b : chain.keepClear) {
      const int from = chain.vertical ? b.top : b.left, to = chain.vertical ? b.bottom : b.right;
      if (InCalloutRoom(chain, b) && to > c.lo && from < c.hi) clear.emplace_back(from, to);
    }
    std::sort(clear.begin(), clear.end());
    std::vector<std::pair<int, int>> kept;
    for (const auto& [from, to] : clear) {
      if (!kept.empty() && from <= kept.back().second + 2 * kTextGap)
        kept.back().second = std::max(kept.back().second, to);
      else
        kept.emplace_back(from, to);
    }
    std::vector<double> centres;
    if (kept.empty()) {
      const std::optional<std::vector<double>> spread =
          Spread(ideal, need, size.front() / 2.0, size.back() / 2.0, c.lo, c.hi);
      if (!spread) return std::nullopt;
      centres = *spread;
    } else {
      // Each callout in turn as near its piece as the one before allows,
      // and past a text kept clear of where it would meet it (its leader
      // passing above that text): which callouts stand between which of
      // those texts.
      std::vector<std::size_t> gap;
      double last = 0.0;
      for (std::size_t k = 0; k < callouts.size(); ++k) {
        const double half = size[k] / 2.0;
        double centre = std::max(ideal[k], c.lo + half);
        if (k > 0) centre = std::max(centre, last + need[k]);
        std::size_t g = 0;
        for (const auto& [from, to] : kept) {
          if (centre - half - kTextGap - 1 < to) {
            if (centre + half + kTextGap + 1 > from) centre = to + kTextGap + 1 + half;
            else break;
          }
          ++g;
        }
        if (centre + half > c.hi) return std::nullopt;
        gap.push_back(g);
        last = centre;
      }
      // Then the callouts of each stretch between them spread as near their
      // pieces as they can, as where no text stands in their way.
      centres.assign(callouts.size(), 0.0);
      for (std::size_t first = 0; first < callouts.size();) {
        std::size_t end = first + 1;
        while (end < callouts.size() && gap[end] == gap[first]) ++end;
        const std::size_t g = gap[first];
        const double from = g == 0 ? c.lo : kept[g - 1].second + kTextGap + 1;
        const double to = g == kept.size() ? c.hi : kept[g].first - kTextGap - 1;
        std::vector<double> stretchIdeal(ideal.begin() + first, ideal.begin() + end);
        std::vector<double> stretchNeed(need.begin() + first, need.begin() + end);
        stretchNeed.front() = 0.0;
        const std::optional<std::vector<double>> spread =
            Spread(stretchIdeal, stretchNeed, size[first] / 2.0, size[end - 1] / 2.0, from, to);
        if (!spread) return std::nullopt;
        std::copy(spread->begin(), spread->end(), centres.begin() + first);
        first = end;
      }
    }
    std::vector<PendingText> texts;
    for (std::size_t k = 0; k < callouts.size(); ++k) {
      const std::string& s = callouts[k].text;
      const int middle = callouts[k].middle;
      const double centre = centres[k];
      Spot at;
      if (chain.vertical) {
        at = {c.row, static_cast<int>(std::lround(centre + kT / 2.0))};
        leaders.push_back({chain.line, middle, c.stubEnd, middle});
        leaders.push_back({c.stubEnd, middle, c.row - kLeaderGap, at.y - kT / 2});
      } else {
        const bool second = c.rows == 2 && k % 2 == 1;
        const int top = second ? c.row + kT + kTextGap + 2 : c.row;
        at = {static_cast<int>(std::lround(centre - Length(s) / 2.0)), top + kT};
        const int x = at.x + Length(s) / 2;
        leaders.push_back({middle, chain.line, middle, c.stubEnd});
        leaders.push_back({middle, c.stubEnd, x, c.row - kLeaderGap});
        if (second) leaders.push_back({x, c.row - kLeaderGap, x, top - kLeaderGap});
      }
      PendingText t{s, kCalloutPriority, {at}, {0, 0}, index, 0};
      texts.push_back(std::move(t));
    }
    return texts;
  }
  // Whether a text stands where a chain's callouts or their leaders go:
  // across the rows below a chain along the vehicle and the band between
  // them and the line, or right of the chain across it, from where its
  // leaders turn.
  static bool InCalloutRoom(const Chain& chain, const Box& b) {
    if (!chain.callouts) return false;
    const Callouts& c = *chain.callouts;
    if (chain.vertical) return b.right > c.stubEnd - kTextGap;
    const int bottom = c.row + c.rows * kT + (c.rows - 1) * (kTextGap + 2);
    return b.top < bottom + kTextGap && b.bottom > c.stubEnd - kTextGap;
  }
  // Centres along a line for texts in their order, each as near its ideal
  // place as the least distances `need` to the text before allow: texts that
  // would crowd each other stand as a block centred on their ideal places,
  // and the blocks are then pushed within lo to hi (the first text's half
  // room `firstHalf`, the last's `lastHalf`). None when they do not fit.
  static std::optional<std::vector<double>> Spread(const std::vector<double>& ideal, const std::vector<double>& need,
                                                   double firstHalf, double lastHalf, double lo, double hi) {
    const std::size_t n = ideal.size();
    struct Block {
      std::size_t first = 0;
      double sum = 0.0;  // of each member's ideal place less its offset in the block
      double count = 0.0;
      double Start() const { return sum / count; }
    };
    std::vector<double> offset(n, 0.0);
    std::vector<Block> blocks;
    for (std::size_t k = 0; k < n; ++k) {
      blocks.push_back({k, ideal[k], 1.0});
      while (blocks.size() > 1) {
        Block& before = blocks[blocks.size() - 2];
        const Block& last = blocks.back();
        const std::size_t end = last.first - 1;  // the last text of the block before
        if (last.Start() - (before.Start() + offset[end]) >= need[last.first]) break;
        const double shift = offset[end] + need[last.first];
        for (std::size_t j = last.first; j <= k; ++j) offset[j] += shift;
        before.sum += last.sum - shift * last.count;
        before.count += last.count;
        blocks.pop_back();
      }
    }
    std::vector<double> centre(n);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const std::size_t end = b + 1 < blocks.size() ? blocks[b + 1].first : n;
      for (std::size_t k = blocks[b].first; k < end; ++k) centre[k] = blocks[b].Start() + offset[k];
    }
    for (std::size_t k = 0; k < n; ++k)
      centre[k] = std::max(centre[k], k == 0 ? lo + firstHalf : centre[k - 1] + need[k]);
    for (std::size_t k = n; k-- > 0;)
      centre[k] = std::min(centre[k], k + 1 == n ? hi - lastHalf : centre[k + 1] - need[k + 1]);
    if (n > 0 && centre[0] < lo + firstHalf) return std::nullopt;
    return centre;
  }

  static bool Fenced(const PendingText& t, const Box& b) {
    return std::any_of(t.fences.begin(), t.fences.end(), [&](const PendingText::Fence& f) {
      return b.right > f.x - kTextGap && b.top < f.bottom && f.top < b.bottom;
    });
  }
  std::optional<Spot> ClearSpot(const PendingText& t) const {
    for (int step = 0; step <= t.mostSteps; ++step) {
      bool inside = false;
      for (const Spot& s : t.spots) {
        const Spot at{s.x + step * t.away.x, s.y + step * t.away.y, s.vertical};
        const Box b = BoxOf(t.text, at);
        inside = inside || (b.left >= 0 && b.top >= 0 && b.right <= kWidth && b.bottom <= kHeight);
        if (Fenced(t, b)) continue;
        if (Clear(b)) return at;
      }
      if (!inside && step > 0) break;
    }
    return std::nullopt;
  }

  // Arrow heads along a horizontal dimension line at y: pointing left at x
  // (lines to the right) when `dx` is +30, pointing right when −30.
  void HorizontalHead(int x, int y, int dx, int dy = 10) {
    Line(x, y, x + dx, y + dy);
    Line(x, y, x + dx, y - dy);
  }
  void VerticalHead(int x, int y, int dy, int dx = 10) {
    Line(x, y, x + dx, y + dy);
    Line(x, y, x - dx, y + dy);
  }

  void SetDrawingScale() {
    const double length = v_.TotalLength;
    const double width = v_.TotalWidth;
    xmin_ = ymin_ = 999.9;
    xmax_ = ymax_ = -999.9;
    for (const ContactPatch& p : v_.Patches) {
      for (double x : {p.X - p.WidthX / 2.0, p.X + p.WidthX / 2.0}) {
        xmin_ = std::min(xmin_, x);
        xmax_ = std::max(xmax_, x);
      }
      for (double y : {p.Y - p.WidthY / 2.0, p.Y + p.WidthY / 2.0}) {
        ymin_ = std::min(ymin_, y);
        ymax_ = std::max(ymax_, y);
      }
    }
    if (xmin_ > 0.0) xmin_ = 0.0;
    if (length > xmax_) xmax_ = length;
    if (width / 2.0 > ymax_) ymax_ = width / 2.0;
    if (-width / 2.0 < ymin_) ymin_ = -width / 2.0;
    xmax_ += 0.5;
    xmin_ -= 0.5;
    k_ = 3800.0 / (xmax_ - xmin_);
    // A vehicle of no width and no patches has no height: the length alone
    // sets the scale.
    if (ymax_ - ymin_ > 0.0) k_ = std::min(k_, 1000.0 / (ymax_ - ymin_));
  }

  void DrawVehicleOutline() {
    const double length = v_.TotalLength;
    const double half = v_.TotalWidth / 2.0;
    Line(X(0.0), Y(half), X(length), Y(half));
    Line(X(0.0), Y(-half), X(length), Y(-half));
    Line(X(0.0), Y(half), X(0.0), Y(-half));
    // Each rectangle's right edge is drawn before the next one begins.
    double right = length, top = half, bottom = -half;
    for (int i = 0; i <= v_.PatchCount(); ++i) {
      Line(X(right), Y(top), X(right), Y(bottom));
      if (i == v_.PatchCount()) break;
      const ContactPatch& p = v_.Patches[i];
      const double left = p.X - p.WidthX / 2.0;
      right = p.X + p.WidthX / 2.0;
      top = p.Y + p.WidthY / 2.0;
      bottom = p.Y - p.WidthY / 2.0;
      Line(X(left), Y(top), X(right), Y(top));
      Line(X(left), Y(bottom), X(right), Y(bottom));
      Line(X(left), Y(top), X(left), Y(bottom));
    }
    DrawPatchDimensions();
  }

  // Positions of one group's patches along the vehicle on the dimension
  // line at y, with extension lines from ext1 (patches from patchExt) to ext2
  // and texts at textY (on the side `away` of the line: −1 above, +1 below).
  // Where the first patch stands behind the vehicle's start (x < 0), the
  // piece from the start back to it would lie over the pieces that follow
  // on the same line, their texts over each other: it is dimensioned on a
  // line of its own at `backRow` (0: none), further out, where the overall
  // length leaves room left of the start.
  void DrawGroupPositions(const std::vector<ContactPatch>& group, int y, int ext1, int patchExt,
                          int ext2, int textY, int away, int backRow = 0) {
    const double length = v_.TotalLength;
    if (!group.empty()) {
      Line(X(0.0), y, X(length), y);
      HorizontalHead(X(0.0), y, 30);
      HorizontalHead(X(length), y, -30);
      // Patches behind the start or past the end (a crane's about its
      // centre) are spaced on the same line: it runs on to them, or their
      // spacings would stand between arrow heads with no line.
      if (group.front().X < 0.0) Line(X(group.front().X), y, X(0.0), y);
      if (group.back().X > length) Line(X(length), y, X(group.back().X), y);
    }
    Line(X(0.0), ext1, X(0.0), ext2);
    Line(X(length), ext1, X(length), ext2);
    for (const ContactPatch& p : group) {
      const int x = X(p.X);
      Line(x, patchExt, x, ext2);
      HorizontalHead(x, y, 30);
      HorizontalHead(x, y, -30);
    }
    if (group.empty()) return;
    Chain chain;
    chain.line = textY;
    chain.away = away;
    chain.above = away < 0;
    chain.listed = v_.SlabUse != 0;
    chain.unused = v_.SlabUse == 0;
    // Above the upper chain runs the overall length, below the lower one the
    // axles along.
    chain.mostSteps = 0;
    double previous = 0.0;
    int first = -1;  // the chain's first span prefers its left end
    std::size_t k = 0;
    if (backRow != 0 && group.front().X < 0.0) {
      const int back = X(group.front().X);
      Line(back, ext1, back, patchExt);
      Line(back, backRow, X(0.0), backRow);
      HorizontalHead(back, backRow, 30);
      HorizontalHead(X(0.0), backRow, -30);
      Chain behind = chain;
      behind.line = backRow;
      behind.pieces.push_back({X(0.0), back, group.front().X, -1});
      AddChain(std::move(behind));
      previous = group.front().X;
      k = 1;
    }
    for (; k < group.size(); ++k) {
      const ContactPatch& p = group[k];
      // Patches side by side across the vehicle share a position.
      if (k > 0 && p.X == previous) continue;
      chain.pieces.push_back({X(previous), X(p.X), p.X - previous, first});
      previous = p.X;
      first = 1;
    }
    chain.pieces.push_back({X(previous), X(length), length - previous, 1});
    AddChain(std::move(chain));
  }

  void DrawPatchDimensions() {
    const double length = v_.TotalLength;
    const auto& g0 = v_.PatchGroups[0];
    const auto& g1 = v_.PatchGroups[1];

    // Variant: 2 when the two wheel lines differ in count, 1 when they differ
    // in position, 0 for a symmetric vehicle.
    int variant = 0;
    std::vector<bool> differs(g0.size(), false);
    if (g0.size() != g1.size()) {
      variant = 2;
    } else {
      for (std::size_t i = 0; i < g0.size(); ++i) {
        if (g0[i].X != g1[i].X) {
          differs[i] = true;
          variant = 1;
        }
      }
    }
    variant_ = variant;

    if (variant != 0) Line(X(-0.5), Y(0.0), X(length + 0.5), Y(0.0), 1, 2);

    // Overall length.
    Line(X(0.0), 100, X(length), 100);
    HorizontalHead(X(0.0), 100, 30);
    HorizontalHead(X(length), 100, -30);
    CentredText(X(0.0), X(length), 100, length);

    // Patch positions of group 0 below the plan, of group 1 above it.
    const int top = Y(ymax_) - 150;
    DrawGroupPositions(g0, 200, 50, 150, top, 200, -1, 100);
    if (variant != 0) DrawGroupPositions(g1, 1600, 1625, 1625, kY0 + 150, kT + 1620, 1);

    // Widths of the patches along the vehicle; patches side by side across
    // it with the same extent along it share one dimension.
    std::set<std::array<int, 3>> widthsAlong;
    for (const ContactPatch& p : v_.Patches) {
      const int y = p.Y >= 0.0 ? Y(ymax_) - 50 : kY0 + 50;
      const int xa = X(p.X - p.WidthX / 2.0);
      const int xb = X(p.X + p.WidthX / 2.0);
      if (!widthsAlong.insert({xa, xb, y}).second) continue;
      const std::string s = Number(p.WidthX);
      const int textY = p.Y >= 0.0 ? y : y + kT + 20;
      // Off the plan: up above it, down below it. A text moved off its
      // line clears the ticks (25 either side of it).
      const int away = p.Y >= 0.0 ? -1 : 1;
      const int offLine = p.Y >= 0.0 ? y - 30 : y + 30 + kT;
      // Placed after the widths across, which stand beside their own lines.
      constexpr int kAfterWidthsAcross = 1;
      if ((Chars(s) / 2) * kT < std::abs(xa - xb)) {
        Line(xa, y, xb, y);
        HorizontalHead(xa, y, 30);
        HorizontalHead(xb, y, -30);
        DimensionText(xa, xb, textY, s, 1, away, kAfterWidthsAcross, p.Y >= 0.0);
        texts_.back().spots.insert(texts_.back().spots.begin() + 1,
                                   Spot{(xa + xb) / 2 - Chars(s) * kT / 4, offLine});
      } else {
        // Too narrow for its text: arrows from outside, the text beside.
        Line(xa, y, xa - 50, y);
        Line(xb, y, xb + 50, y);
        HorizontalHead(xa, y, -30);
        HorizontalHead(xb, y, 30);
        const int left = xa - 30 - Length(s);
        texts_.push_back({s, kAfterWidthsAcross,
                          {{xb + 30, textY}, {xb + 30, offLine}, {left, textY}, {left, offLine}},
                          {0, away * kStep}});
      }
      // Beside its line, or steps off the plan only while it keeps short of
      // the next dimension line's arrows (the patches' positions at 200
      // above, the axles' or the other group's below), whose value it would
      // read as further out: its highest place's top (100 above the line)
      // at 215 at most, below the plan its lowest place's bottom (100 below
      // the line) short of the next line's texts.
      if (p.Y >= 0.0) {
        texts_.back().mostSteps = std::max(0, (y - 100 - 215) / kStep);
      } else {
        const bool below = variant_ != 0 || !v_.Axles[1].empty();
        texts_.back().mostSteps = below ? 0 : std::max(0, (kHeight - y - 100) / kStep);
      }
      texts_.back().mayLeaveOut = true;
      texts_.back().spanLo = std::min(xa, xb);
      texts_.back().spanHi = std::max(xa, xb);
      texts_.back().across = {textY, p.Y >= 0.0 ? y + kT + 20 : y};
      Line(xa, y + 25, xa, y - 25);
      Line(xb, y + 25, xb, y - 25);
    }

    // Positions of the patches across the vehicle, from its centre line.
    for (const ContactPatch& p : v_.Patches) {
      const int x = X(p.X - p.WidthX / 2.0) - 50;
      const int y = Y(p.Y);
      Line(x, Y(0.0), x, y);
      Line(x - 25, y, x + 25, y);
      if (p.Y > 0.0) VerticalHead(x, y, 30);
      if (p.Y < 0.0) VerticalHead(x, y, -30);
    }
    // The offsets on one line, of patches one behind the other across the
    // vehicle, are a chain: crowded, their texts give way to the patch table.
    std::map<int, int> offsetChains;
    auto offsetText = [&](const ContactPatch& p) {
      const int x = X(p.X - p.WidthX / 2.0) - 50;
      const auto [at, fresh] = offsetChains.emplace(x, static_cast<int>(chains_.size()));
      if (fresh) {
        Chain chain;
        chain.vertical = true;
        chain.line = x;
        chain.away = -1;
        chain.listed = v_.SlabUse != 0;
        chain.unused = v_.SlabUse == 0;
        chain.joined = false;
        chains_.push_back(std::move(chain));
      }
      Chain& chain = chains_[at->second];
      chain.pieces.push_back({Y(0.0), Y(p.Y), std::fabs(p.Y), -1});
      texts_.push_back(PieceText(chain, Y(0.0), Y(p.Y), Number(std::fabs(p.Y)), -1, at->second));
    };
    if (variant == 2) {
      for (const auto* group : {&g0, &g1}) {
        for (const ContactPatch& p : *group) offsetText(p);
      }
    } else {
      for (std::size_t i = 0; i < g0.size(); ++i) {
        if (differs[i]) {
          offsetText(g0[i]);
          offsetText(g1[i]);
        } else {
          // The distance between the two wheel lines, once.
          const std::string s = Number(std::fabs(g0[i].Y) + std::fabs(g1[i].Y));
          const int x = X(g0[i].X - g0[i].WidthX / 2.0) - 50;
          VerticalDimensionText(x, Y(g0[i].Y), Y(g1[i].Y), s, -1, -1);
          PendingText& t = texts_.back();
          t.spots.front().y = Y(0.0) + Chars(s) * kT / 4;
          t.mayLeaveOut = true;
          t.spanLo = Y(g0[i].Y);
          t.spanHi = Y(g1[i].Y);
          t.across = {x, x + kT};
          // Beside its own line only: the lines of the next positions stand
          // a step or less apart, and a text stepped off its line stands
          // beside another one, whose distance it would read as. Centred on
          // the centre line, left of its line, then right of it, then
          // anywhere along the line from the centre out, then past its ends.
          t.mostSteps = 0;
          std::vector<Spot> along{t.spots.front(), Spot{x + kT, t.spots.front().y, true}};
          const int half = Length(s) / 2, centre = Y(0.0);
          for (int d = kTextGap; centre - d - half >= t.spanLo || centre + d + half <= t.spanHi; d += kTextGap)
            for (int across : t.across)
              for (int c : {centre - d, centre + d})
                if (c - half >= t.spanLo && c + half <= t.spanHi) along.push_back(Spot{across, c + half, true});
          t.spots.erase(t.spots.begin());
          t.spots.insert(t.spots.begin(), along.begin(), along.end());
        }
      }
    }

    // Widths of the patches across the vehicle.
    for (const ContactPatch& p : v_.Patches) {
      const int x = X(p.X + p.WidthX / 2.0) + 50;
      const int ya = Y(p.Y + p.WidthY / 2.0);
      const int yb = Y(p.Y - p.WidthY / 2.0);
      Line(x, ya, x, yb);
      Line(x - 25, ya, x + 25, ya);
      Line(x - 25, yb, x + 25, yb);
      VerticalHead(x, ya, 30);
      VerticalHead(x, yb, -30);
      // Beside the line, clear of the ticks' ends (25 from it).
      CentredVerticalText(x + 25 + kTextGap + kT, ya, yb, p.WidthY, 1);
      texts_.back().mayLeaveOut = true;
      texts_.back().spanLo = std::min(ya, yb);
      texts_.back().spanHi = std::max(ya, yb);
      texts_.back().across = {x + 25 + kTextGap + kT, x - 25 - kTextGap};
      // Right of its line only as far as the next vertical line on its side
      // of the centre line (another patch's position or width across, or
      // the chain of the axles across right of the plan): a text past it,
      // in its own place or stepped, stands beside that line, whose value
      // it would read as.
      int next = kWidth;
      for (const ContactPatch& q : v_.Patches) {
        if (&q == &p || (q.Y >= 0.0) != (p.Y >= 0.0)) continue;
        for (const int line : {X(q.X - q.WidthX / 2.0) - 50, X(q.X + q.WidthX / 2.0) + 50})
          if (line > x) next = std::min(next, line);
      }
      // Right of the plan the axles across have their chain, arrows and
      // callouts, above and below the vehicle's edges too: a width there
      // would read as their spacing.
      if (!v_.Axles[0].empty()) next = std::min(next, X(xmax_) + 100);
      texts_.back().fences.push_back({next, 0, kHeight});
    }
  }

  // The spacings of a load line's axles on its dimension line: each text
  // centred on the line where it fits, else past the end its piece's `first`
  // names (−1 the smaller coordinate, +1 the larger). Across the vehicle the
  // steps go right, past the axles' arrows, not left into the plan, where a
  // text would read as a dimension of the patches.
  Chain AxleChain(int line, bool vertical) const {
    Chain chain;
    chain.vertical = vertical;
    chain.line = line;
    chain.away = 1;
    chain.above = true;
    chain.listed = v_.BeamUse != 0;
    chain.unused = v_.BeamUse == 0;
    return chain;
  }

  // Where the first axle across stands beyond the vehicle's lower edge (a
  // position below 0, as a crane's about its centre), the piece from the
  // edge to it would lie over the pieces that follow, and a callout's leader
  // from its middle would start on theirs too: it is dimensioned on a line
  // of its own, left of the chain and clear of its ticks (25), its text
  // left of that line and, as a rule, right of the plan (which ends half a
  // metre or more to the left of the chain, less 100). Its x, if any.
  std::optional<int> AcrossBackLine() const {
    const std::vector<Axle>& axles = v_.Axles[0];
    if (axles.empty() || axles.front().Position >= 0.0) return std::nullopt;
    return X(xmax_) + 100 - 35;
  }

  // Where the leaders of the chain along the vehicle turn towards their
  // callouts: past its load arrows, or past its ticks where the arrows stand
  // low (below the group-1 positions); the callouts stand below.
  int AlongCalloutsTop() const { return variant_ != 0 ? 1800 + 30 : kY0 + 230 + 155; }

  void DrawAxleLine(int line) {
    const std::vector<Axle>& axles = v_.Axles[line];
    if (axles.empty()) return;
    const double length = v_.TotalLength;
    const double width = v_.TotalWidth;
    const double half = width / 2.0;
    if (line == 1) {
      const int b = variant_ != 0 ? 1900 : kY0 + 230;
      const int d = variant_ != 0 ? 1800 : kY0 + 250;
      Line(X(0.0), b + 50, X(length), b + 50);
      Line(X(0.0), d, X(length), d);
      HorizontalHead(X(0.0), d, 30);
      HorizontalHead(X(length), d, -30);
      Line(X(0.0), d + 25, X(0.0), d - 25);
      Line(X(length), d + 25, X(length), d - 25);
      // Axles behind the start or past the end (a crane's about its
      // centre) are spaced on the same line: it runs on to them, or their
      // spacings would stand between ticks with no line.
      if (axles.front().Position < 0.0) Line(X(axles.front().Position), d, X(0.0), d);
      if (axles.back().Position > length) Line(X(length), d, X(axles.back().Position), d);
      Chain chain = AxleChain(d, false);
      // The callouts' rows: two below the load arrows (b + 60 to b + 150),
      // down to b + 155 + 40 + 2 · 70 + 12 = 1977 for b = 1630; with the
      // group-1 positions above the line the arrows stand low (from 1960)
      // and one row goes between them and the line's ticks (25 below it),
      // down to 1940. Left of the chain across the vehicle, whose arrows and
      // leaders the leaders would run through, and whose column keeps above
      // them.
      const int stubEnd = AlongCalloutsTop();
      // Left of the line of an axle across beyond the lower edge, and of its
      // text, too.
      const std::optional<int> acrossBack = AcrossBackLine();
      const int right = v_.Axles[0].empty() ? kWidth
                        : acrossBack      ? *acrossBack - kT - 2 * kTextGap
                                          : X(xmax_) + 100;
      chain.callouts = Callouts{stubEnd, stubEnd + 40, kTextGap, right - kTextGap, variant_ != 0 ? 1 : 2};
      // A first axle behind the vehicle's start (a position below 0, as a
      // crane's about its centre): the piece from the start back to it
      // would lie under the spacings that follow, and a callout's leader
      // from its middle would start on theirs too, naming either. It is
      // dimensioned on a line of its own above the chain, clear of its
      // ticks (25), with extension lines from them; its text stands on that
      // line, or past the line's far end from the start, never beside the
      // spacings'.
      const bool behind = axles.front().Position < 0.0;
      if (behind) {
        const int back = d - 35, start = X(0.0), firstX = X(axles.front().Position);
        Line(firstX, back, start, back);
        HorizontalHead(firstX, back, 30);
        HorizontalHead(start, back, -30);
        Line(start, d - 25, start, back - 25);
        Line(firstX, d - 25, firstX, back - 25);
        Chain own = AxleChain(back - 12, false);
        own.away = -1;
        // A step up would take its text among the patches' widths below
        // the plan, or the other group's positions.
        own.mostSteps = 0;
        own.pieces.push_back({start, firstX, axles.front().Position, -1});
        own.behindStart = true;
        AddChain(std::move(own));
      }
      int previousX = X(0.0);
      double previous = 0.0;
      int first = -1;
      for (std::size_t k = 0; k < axles.size(); ++k) {
        const Axle& a = axles[k];
        const int x = X(a.Position);
        if (k > 0 || !behind) chain.pieces.push_back({previousX, x, a.Position - previous, first});
        Line(x, d + 25, x, d - 25);
        HorizontalHead(x, d, 30);
        HorizontalHead(x, d, -30);
        previousX = x;
        previous = a.Position;
        first = 1;
      }
      chain.pieces.push_back({previousX, X(length), length - previous, 1});
      const std::size_t pieces = chain.pieces.size();
      const int spacingEnd = chain.pieces.front().b;
      AddChain(std::move(chain));
      if (behind && X(0.0) < spacingEnd) {
        // The first spacing runs from behind the start, under the line of
        // the piece behind it: its text may stand centred on the part of
        // its span past the start, clear of that line, before it is moved
        // past an end of its span, beside the next spacing.
        PendingText& t = texts_[texts_.size() - pieces];
        const Spot past{(X(0.0) + spacingEnd) / 2 - Chars(t.text) * kT / 4, d};
        t.spots.insert(t.spots.begin() + 1, past);
      }
      for (const Axle& a : axles) {
        const int x = X(a.Position);
        Line(x, b + 60, x, b + 150, 0, 8);
        Line(x, b + 150, x + 10, b + 120, 0, 8);
        Line(x, b + 150, x - 10, b + 120, 0, 8);
      }
      return;
    }
    // Across the width, to the right of the plan; positions from the edge
    // y = −W/2.
    const int x = X(xmax_) + 80;
    Line(x + 50, Y(-half), x + 50, Y(half));
    for (const Axle& a : axles) {
      const int y = Y(a.Position - half);
      Line(x + 60, y, x + 150, y, 0, 8);
      Line(x + 150, y, x + 120, y + 10, 0, 8);
      Line(x + 150, y, x + 120, y - 10, 0, 8);
    }
    const int d = X(xmax_) + 100;
    Line(d, Y(-half), d, Y(half));
    VerticalHead(d, Y(-half), -30);
    VerticalHead(d, Y(half), 30);
    Line(d + 25, Y(-half), d - 25, Y(-half));
    Line(d + 25, Y(half), d - 25, Y(half));
    // Axles beyond an edge are spaced on the same line, which runs on to
    // them.
    if (axles.front().Position < 0.0) Line(d, Y(-half), d, Y(axles.front().Position - half));
    if (axles.back().Position > width) Line(d, Y(axles.back().Position - half), d, Y(half));
    Chain chain = AxleChain(d, true);
    // The callouts' column: right of the load arrows (d + 40 to d + 130), with
    // room between them and the texts for the leaders to fan out; above the
    // rows of the chain along the vehicle.
    const int bottom = v_.Axles[1].empty() ? kHeight : AlongCalloutsTop();
    chain.callouts = Callouts{d + 140, d + 260, kTextGap, bottom - kTextGap};
    // Nowhere else does the drawing give the width.
    chain.overall = width;
    int previousY = Y(-half);
    double previous = 0.0;
    // The chain starts at the lower edge (−W/2), larger Y on the page.
    int first = 1;
    const std::optional<int> back = AcrossBackLine();
    if (back) {
      const int edge = Y(-half), beyond = Y(axles.front().Position - half);
      Line(*back, edge, *back, beyond);
      VerticalHead(*back, edge, 30);
      VerticalHead(*back, beyond, -30);
      Line(d - 25, edge, *back - 25, edge);
      Line(d - 25, beyond, *back - 25, beyond);
      // Its text left of the line, clear of the arrows' heads (10 either
      // side of it).
      Chain behind = AxleChain(*back - 12, true);
      behind.away = -1;
      // A step left would take its text into the plan.
      behind.mostSteps = 0;
      behind.pieces.push_back({edge, beyond, axles.front().Position, 1});
      AddChain(std::move(behind));
    }
    for (std::size_t k = 0; k < axles.size(); ++k) {
      const Axle& a = axles[k];
      const int y = Y(a.Position - half);
      if (k > 0 || !back) chain.pieces.push_back({previousY, y, a.Position - previous, first});
      first = -1;
      Line(d + 25, y, d - 25, y);
      VerticalHead(d, y, 30);
      VerticalHead(d, y, -30);
      previousY = y;
      previous = a.Position;
    }
    chain.pieces.push_back({previousY, Y(half), width - previous, -1});
    AddChain(std::move(chain));
  }

  printdata::FigureFile& f_;
  const CInputVehicle& v_;
  std::vector<Segment> lines_;
  std::vector<PendingText> texts_;
  std::vector<Chain> chains_;
  std::vector<Box> placed_;
  double xmin_ = 0.0, xmax_ = 0.0, ymin_ = 0.0, ymax_ = 0.0;
  double k_ = 0.0;
  int variant_ = 0;
};

}  // namespace

Status WriteMovingLoadDrawing(const std::filesystem::path& folder, printdata::ChapterFile& pdt,
                              const CInputVehicle& vehicle, int i) {
  const std::string name = Format("ZM_TKS%d.PZK", i + 10);
  pdt.PlaceFigure(false, name);
  printdata::FigureFile f(folder / name);
  f.NameLine(vehicle.Name + "   " + Sj("移動荷重"));
  f.SizeLine("46  20");
  VehicleDrawing(f, vehicle).Draw();
  return f.Commit();
}

}  // namespace dravik::sandrix
