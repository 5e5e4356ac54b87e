#include "kelvane/ui/common/figure_rules.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "common/segment_clip.h"

namespace dravik::kelvane::ui {
namespace {

double Clamp(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

bool Intersects(const FigureBox& a, const FigureBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

FigureBox Shrunk(const FigureBox& box, double by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

// The part of the segment a–b inside `box`, none when it misses it. A point
// is its own segment.
std::optional<std::pair<FigurePoint, FigurePoint>> Clipped(FigurePoint a, FigurePoint b, const FigureBox& box) {
  const auto part = geometry::ClipSegment(a.x, a.y, b.x, b.y, {box.left, box.top, box.right, box.bottom});
  if (!part) return std::nullopt;
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::make_pair(FigurePoint{a.x + part->from * dx, a.y + part->from * dy},
                        FigurePoint{a.x + part->to * dx, a.y + part->to * dy});
}

double PointToBox(FigurePoint p, const FigureBox& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return std::hypot(dx, dy);
}

double PointToSegment(FigurePoint p, FigurePoint a, FigurePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0.0 ? Clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The y of the segment at x, x held within its extent across.
double YAt(FigurePoint a, FigurePoint b, double x) {
  if (a.x == b.x) return (a.y + b.y) / 2.0;
  const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
  x = Clamp(x, lo, hi);
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// A level's text as the number it prints ("+3.500", "-18.250"); NaN for
// one that reads no number.
double LevelValue(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first != std::string::npos && text[first] == '+') ++first;
  const std::size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos || last == std::string::npos || last < first) return std::nan("");
  double v = 0.0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + last + 1, v);
  if (error != std::errc() || end != text.data() + last + 1) return std::nan("");
  return v;
}

// Where the segments a–b and c–d cross each other, neither only touching
// the other at an end; none where they do not.
std::optional<FigurePoint> Crossing(FigurePoint a, FigurePoint b, FigurePoint c, FigurePoint d) {
  auto side = [](FigurePoint p, FigurePoint q, FigurePoint r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (!(((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))))
    return std::nullopt;
  const double t = d1 / (d1 - d2);
  return FigurePoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

FigurePoint Centre(const FigureBox& box) { return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0}; }

class Checker {
 public:
  Checker(const FigureRecords& r, const FigureRuleLimits& limits)
      : r_(r), px_(limits.pixel), limits_(limits), area_{0.0, 0.0, r.width, r.height} {
    for (std::size_t i = 0; i < r.texts.size(); ++i) byText_[r.texts[i].text].push_back(i);
    for (const FigureTag& tag : r.tags)
      if (tag.kind == FigureTag::Kind::Note) note_ = tag.text;
  }

  int LeftOut() {
    ordering_ = false;
    Levels();
    Chains();
    Values();
    return leftOut_;
  }

  bool Names(const std::string& value) { return Named().count(value) > 0; }

  const std::set<std::string>& Named() {
    ordering_ = false;
    Levels();
    return namedInView_;
  }

  std::vector<BrokenRule> Run() {
    Levels();
    Texts();
    Chains();
    Values();
    Note();
    return broken_;
  }

 private:
  void Broken(FigureRule rule, const std::string& what, FigurePoint at) { broken_.push_back({rule, what, at}); }

  const std::vector<std::size_t>& TextsOf(const std::string& text) const {
    static const std::vector<std::size_t> none;
    const auto found = byText_.find(text);
    return found == byText_.end() ? none : found->second;
  }

  // The text stands beside the level line a–b (clipped to the picture):
  // the line passes at its height, a little above or below, no farther off
  // its end than a few labels.
  bool Beside(const FigureBox& ink, FigurePoint a, FigurePoint b) const {
    const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    // Under a point, across it.
    if (a.x == b.x && a.y == b.y && a.x >= ink.left && a.x <= ink.right && ink.top >= a.y &&
        ink.top <= a.y + limits_.underPoint * px_)
      return true;
    const double gap = std::max({lo - ink.right, 0.0, ink.left - hi});
    if (gap > limits_.besideReach * px_) return false;
    const double y = YAt(a, b, (ink.left + ink.right) / 2.0);
    return y >= ink.top - limits_.besideHeight * px_ && y <= ink.bottom + limits_.besideHeight * px_;
  }

  // A line runs from the text's edge to the level line a–b. One that
  // crosses another line of the figure on its way (a pile's outline, the
  // deck) ties it only where it ends in a dot on the level line: without
  // the dot its end reads as pointing at any line it passes through.
  bool Tied(const FigureBox& ink, FigurePoint a, FigurePoint b) const {
    const double touch = limits_.leaderTouch * px_;
    for (std::size_t i = 0; i < r_.lines.size(); ++i) {
      const FigureLine& l = r_.lines[i];
      if (l.a.x == l.b.x && l.a.y == l.b.y) continue;
      for (const auto& [atText, atLevel] : {std::pair(l.a, l.b), std::pair(l.b, l.a)}) {
        if (PointToBox(atText, ink) > touch || PointToSegment(atLevel, a, b) > touch) continue;
        if (!CrossesOnItsWay(i, atLevel) || DotAt(atLevel)) return true;
      }
    }
    return false;
  }

  // Line `leader` crosses another line of the figure farther than
  // `endZone` from its end at the level: lines meeting the level's point
  // itself (its pile's outline, the boundaries leaving it) are where it
  // points, not on its way.
  bool CrossesOnItsWay(std::size_t leader, FigurePoint atLevel) const {
    const FigureLine& l = r_.lines[leader];
    const double endZone = limits_.leaderEndZone * px_;
    for (std::size_t k = 0; k < r_.lines.size(); ++k) {
      const FigureLine& m = r_.lines[k];
      if (k == leader || std::max(m.a.x, m.b.x) < std::min(l.a.x, l.b.x) ||
          std::min(m.a.x, m.b.x) > std::max(l.a.x, l.b.x) || std::max(m.a.y, m.b.y) < std::min(l.a.y, l.b.y) ||
          std::min(m.a.y, m.b.y) > std::max(l.a.y, l.b.y))
        continue;
      const std::optional<FigurePoint> at = Crossing(l.a, l.b, m.a, m.b);
      if (at && std::hypot(at->x - atLevel.x, at->y - atLevel.y) > endZone) return true;
    }
    return false;
  }

  // A dot (a small filled disc) marks the point p.
  bool DotAt(FigurePoint p) const {
    const double touch = limits_.leaderTouch * px_;
    return std::any_of(r_.rings.begin(), r_.rings.end(), [&](const FigureRing& ring) {
      return ring.filled && ring.radiusX <= limits_.dotRadius * px_ && ring.radiusY <= limits_.dotRadius * px_ &&
             std::hypot(ring.centre.x - p.x, ring.centre.y - p.y) <= touch;
    });
  }

  // Every level in view named; the texts that name them in the order of
  // their lines.
  void Levels() {
    std::map<std::string, std::vector<const FigureTag*>> levels;
    for (const FigureTag& tag : r_.tags)
      if (tag.kind == FigureTag::Kind::Level) levels[tag.text].push_back(&tag);
    struct Naming {
      std::size_t text;
      double lineY;
      std::string value;
      double distance;  // from the text's middle to the line it is read on
      // Named only by a leader: beside none of its value's lines.
      bool tied;
    };
    std::vector<Naming> naming;
    for (const auto& [value, tags] : levels) {
      bool inView = false, named = false;
      FigurePoint where;
      for (const FigureTag* tag : tags) {
        const auto seen = Clipped(tag->a, tag->b, area_);
        if (!seen) continue;
        // Where the engineer looks for it: the middle of its part in view.
        if (!inView) where = {(seen->first.x + seen->second.x) / 2.0, (seen->first.y + seen->second.y) / 2.0};
        inView = true;
        for (std::size_t t : TextsOf(value)) {
          const FigureBox& ink = r_.texts[t].ink;
          const bool beside = Beside(ink, seen->first, seen->second);
          if (!beside && !Tied(ink, tag->a, tag->b)) continue;
          named = true;
          // A text beside several lines of its value (the marks of piles
          // raked alike) is read on the nearest.
          const double y = YAt(seen->first, seen->second, (ink.left + ink.right) / 2.0);
          const double distance = PointToSegment(Centre(ink), seen->first, seen->second);
          const auto known =
              std::find_if(naming.begin(), naming.end(), [&](const Naming& n) { return n.text == t; });
          if (known == naming.end()) {
            naming.push_back({t, y, value, distance, !beside});
          } else {
            known->tied = known->tied && !beside;
            if (distance < known->distance) {
              known->lineY = y;
              known->distance = distance;
            }
          }
        }
      }
      if (!inView) continue;
      ++valuesInView_;
      if (!named) {
        ++leftOut_;
        Broken(FigureRule::LevelUnnamed, value, where);
      } else {
        namedInView_.insert(value);
      }
    }
    // Of two texts one over the other, the higher names the higher level:
    // told by the values, whatever the pixel rows of their lines (two
    // levels on one row still read top to bottom in the order of their
    // values); by the rows only where a text reads no number.
    for (std::size_t i = 0; ordering_ && i < naming.size(); ++i) {
      for (std::size_t j = 0; j < naming.size(); ++j) {
        const Naming& up = naming[i];
        const Naming& down = naming[j];
        if (up.value == down.value) continue;
        const double upValue = LevelValue(up.value), downValue = LevelValue(down.value);
        const bool higher = !std::isnan(upValue) && !std::isnan(downValue) ? upValue > downValue
                                                                            : up.lineY < down.lineY - px_ / 2.0;
        if (!higher) continue;
        const FigureBox& a = r_.texts[up.text].ink;
        const FigureBox& b = r_.texts[down.text].ink;
        if (std::min(a.right, b.right) - std::max(a.left, b.left) <= px_) continue;
        if (Centre(a).y > Centre(b).y)
          Broken(FigureRule::LevelsOutOfOrder, up.value + " under " + down.value, Centre(a));
      }
    }
    for (std::size_t i = 0; ordering_ && i < naming.size(); ++i) {
      if (!naming[i].tied) continue;
      const FigureBox& ink = r_.texts[naming[i].text].ink;
      const std::string across = LevelLineAcross(ink, naming[i].value, naming[i].lineY, levels);
      if (!across.empty()) Broken(FigureRule::TiedAcrossLevel, naming[i].value + " across " + across, Centre(ink));
    }
  }

  // The value of another level whose line in view the text at `ink`, of
  // the level `value` read at the row `lineY`, stands across from its own
  // height: a line of a lower level runs over the text's middle where it
  // spans the text, or one of a higher level under it. Read row by row the
  // text then stands among the wrong lines, whatever its leader says. Empty
  // where there is none.
  std::string LevelLineAcross(const FigureBox& ink, const std::string& value, double lineY,
                              const std::map<std::string, std::vector<const FigureTag*>>& levels) const {
    const double own = LevelValue(value);
    const FigurePoint middle = Centre(ink);
    for (const auto& [other, tags] : levels) {
      const double otherValue = LevelValue(other);
      if (other == value || (!std::isnan(own) && own == otherValue)) continue;
      for (const FigureTag* tag : tags) {
        if (tag->a.x == tag->b.x) continue;  // a point, or a line across no width
        const auto seen = Clipped(tag->a, tag->b, area_);
        if (!seen) continue;
        const double lo = std::max(ink.left, std::min(seen->first.x, seen->second.x));
        const double hi = std::min(ink.right, std::max(seen->first.x, seen->second.x));
        if (hi - lo <= px_) continue;
        const double y = YAt(seen->first, seen->second, middle.x);
        bool higher = false, lower = false;
        if (!std::isnan(own) && !std::isnan(otherValue)) {
          higher = own > otherValue;
          lower = own < otherValue;
        } else {
          higher = lineY < y - px_ / 2.0;
          lower = lineY > y + px_ / 2.0;
        }
        if ((higher && y < middle.y) || (lower && y > middle.y)) return other;
      }
    }
    return {};
  }

  // The part `piece` of something drawn in order `order` is hidden under
  // the text by a box filled after it and before the text (a note's box, a
  // dimension's value breaking the lines behind it).
  bool Hidden(const FigureBox& piece, int order, const FigureText& text) const {
    for (const auto& [box, coverOrder] : r_.covers)
      if (coverOrder > order && coverOrder < text.order && box.left <= piece.left && box.right >= piece.right &&
          box.top <= piece.top && box.bottom >= piece.bottom)
        return true;
    return false;
  }

  // The ring's outline passes through the box, or the box stands on its
  // disc.
  static bool OnRing(const FigureRing& ring, const FigureBox& box) {
    if (!(ring.radiusX > 0.0) || !(ring.radiusY > 0.0)) return false;
    auto inside = [&](double x, double y) {
      const double u = (x - ring.centre.x) / ring.radiusX, v = (y - ring.centre.y) / ring.radiusY;
      return u * u + v * v;
    };
    const double nearest = inside(Clamp(ring.centre.x, box.left, box.right), Clamp(ring.centre.y, box.top, box.bottom));
    if (nearest >= 1.0) return false;
    if (ring.filled) return true;
    const double farthest = std::max({inside(box.left, box.top), inside(box.right, box.top),
                                      inside(box.left, box.bottom), inside(box.right, box.bottom)});
    return farthest > 1.0;
  }

  void Texts() {
    const double hair = px_ / 2.0;
    for (const FigureText& t : r_.texts) {
      const FigureBox& ink = t.ink;
      if (ink.left < -hair || ink.top < -hair || ink.right > r_.width + hair || ink.bottom > r_.height + hair)
        Broken(FigureRule::TextPastEdge, t.text, {ink.left, ink.top});
      const FigureBox inside = Shrunk(ink, hair);
      if (inside.right <= inside.left || inside.bottom <= inside.top) continue;
      bool crossed = false;
      for (const FigureLine& l : r_.lines) {
        // A stroke wider than a pixel inks the glyphs from that much
        // further off its middle line.
        const FigureBox reach = Shrunk(ink, hair - std::max(0.0, (l.width - px_) / 2.0));
        if (std::max(l.a.x, l.b.x) <= reach.left || std::min(l.a.x, l.b.x) >= reach.right ||
            std::max(l.a.y, l.b.y) <= reach.top || std::min(l.a.y, l.b.y) >= reach.bottom)
          continue;
        const auto piece = Clipped(l.a, l.b, reach);
        if (!piece) continue;
        const FigureBox part{std::min(piece->first.x, piece->second.x), std::min(piece->first.y, piece->second.y),
                             std::max(piece->first.x, piece->second.x), std::max(piece->first.y, piece->second.y)};
        if (Hidden(part, l.order, t)) continue;
        crossed = true;
        break;
      }
      for (std::size_t k = 0; k < r_.rings.size() && !crossed; ++k) {
        const FigureRing& ring = r_.rings[k];
        if (!OnRing(ring, inside)) continue;
        const FigureBox part{std::max(inside.left, ring.centre.x - ring.radiusX),
                             std::max(inside.top, ring.centre.y - ring.radiusY),
                             std::min(inside.right, ring.centre.x + ring.radiusX),
                             std::min(inside.bottom, ring.centre.y + ring.radiusY)};
        crossed = !Hidden(part, ring.order, t);
      }
      if (crossed) Broken(FigureRule::TextCrossed, t.text, {ink.left, ink.top});
    }
    // Texts by their left sides: each against those that start before its
    // right side only.
    std::vector<std::size_t> order(r_.texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return r_.texts[a].ink.left < r_.texts[b].ink.left; });
    for (std::size_t i = 0; i < order.size(); ++i) {
      const FigureBox a = Shrunk(r_.texts[order[i]].ink, hair);
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        const FigureBox b = Shrunk(r_.texts[order[j]].ink, hair);
        if (b.left >= a.right) break;
        if (Intersects(a, b))
          Broken(FigureRule::TextsOverlap, r_.texts[order[i]].text + " / " + r_.texts[order[j]].text,
                 {b.left, b.top});
      }
    }
  }

  // The axis of a chain: positions along it, distances off it.
  struct Axis {
    FigurePoint origin, d;  // d a unit vector
    double Along(FigurePoint p) const { return (p.x - origin.x) * d.x + (p.y - origin.y) * d.y; }
    double Off(FigurePoint p) const { return (p.y - origin.y) * d.x - (p.x - origin.x) * d.y; }
    // The extent of a box along the axis and off it.
    std::pair<double, double> AlongOf(const FigureBox& b) const { return Extent(b, true); }
    std::pair<double, double> OffOf(const FigureBox& b) const { return Extent(b, false); }
    // How far a box stands off the chain's line, 0 across it.
    double Gap(const FigureBox& b) const {
      const auto [lo, hi] = OffOf(b);
      return std::max({lo, 0.0, -hi});
    }

   private:
    std::pair<double, double> Extent(const FigureBox& b, bool along) const {
      const FigurePoint corners[4] = {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
      double lo = 1e300, hi = -1e300;
      for (const FigurePoint& c : corners) {
        const double v = along ? Along(c) : Off(c);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
      return {lo, hi};
    }
  };

  // A value of a chain: its tag and its span along the axis.
  struct Span {
    const FigureTag* tag;
    double lo, hi;
    bool shown = false;
  };

  // "count@spacing": the spacing, none for any other text.
  static std::optional<double> RunSpacing(const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    double spacing = 0.0;
    const char* first = text.data() + at + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, spacing);
    if (error != std::errc() || end != last) return std::nullopt;
    return spacing;
  }

  static std::optional<double> Number(const std::string& text) {
    double v = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
  }

  // The values of one chain shown, marked or neither.
  void Chain(const std::vector<const FigureTag*>& values, const std::vector<const FigureTag*>& marks) {
    Axis axis;
    for (const FigureTag* t : values) {
      const double length = std::hypot(t->b.x - t->a.x, t->b.y - t->a.y);
      if (length <= 0.0) continue;
      axis.origin = t->a;
      axis.d = {(t->b.x - t->a.x) / length, (t->b.y - t->a.y) / length};
      if (axis.d.x < 0.0 || (axis.d.x == 0.0 && axis.d.y < 0.0)) axis.d = {-axis.d.x, -axis.d.y};
      break;
    }
    std::vector<Span> spans;
    for (const FigureTag* t : values) {
      const double a = axis.Along(t->a), b = axis.Along(t->b);
      spans.push_back({t, std::min(a, b), std::max(a, b)});
    }
    std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.lo < y.lo; });
    if (spans.empty()) return;
    const double start = spans.front().lo, end = spans.back().hi;
    const double beside = limits_.chainBeside * px_, reach = limits_.chainReach * px_;
    // The value of a span at the chain's end past its inner end (the row
    // it starts from), on the line, reaching no farther than a reach past
    // the chain's end: nothing else of the chain stands there.
    auto past = [&](const FigureBox& ink, const Span& s) {
      const auto [lo, hi] = axis.AlongOf(ink);
      return axis.Gap(ink) <= beside && ((s.lo <= start && hi <= s.hi && start - lo <= reach) ||
                                         (s.hi >= end && lo >= s.lo && hi - end <= reach));
    };
    // A leader from the span's middle on the chain's line off the line to
    // the text's edge (a stroke along the line, an arrowhead's, is none).
    auto hung = [&](const FigureBox& ink, FigurePoint m) {
      const double touch = limits_.leaderTouch * px_;
      const double line = axis.Off(m);
      for (const FigureLine& l : r_.lines) {
        for (const auto& [tip, other] : {std::pair(l.a, l.b), std::pair(l.b, l.a)})
          if (std::hypot(tip.x - m.x, tip.y - m.y) <= touch && PointToBox(other, ink) <= touch &&
              std::fabs(axis.Off(other) - line) > beside)
            return true;
      }
      return false;
    };
    for (Span& s : spans) {
      if (s.tag->text.empty()) continue;
      const double middle = (s.lo + s.hi) / 2.0;
      const FigurePoint m{(s.tag->a.x + s.tag->b.x) / 2.0, (s.tag->a.y + s.tag->b.y) / 2.0};
      for (std::size_t t : TextsOf(s.tag->text)) {
        const FigureBox& ink = r_.texts[t].ink;
        const auto [lo, hi] = axis.AlongOf(ink);
        // Across the middle, and centred over its own span (or past the
        // chain's end next to it): centred over the next span it reads as
        // that one's value.
        const double centre = (lo + hi) / 2.0;
        const bool own = (centre >= s.lo || s.lo <= start) && (centre <= s.hi || s.hi >= end);
        const bool across = lo <= middle && middle <= hi && own;
        if ((across && axis.Gap(ink) <= beside) || hung(ink, m) || past(ink, s)) {
          s.shown = true;
          break;
        }
      }
    }
    // A run of equal spans carries one value beside one of them; the run
    // goes on from there both ways while the spacing holds (its spans, in
    // metres with three decimals, may differ by a unit of the last).
    constexpr double kSameSpacing = 0.0015;
    for (const FigureText& text : r_.texts) {
      const std::optional<double> spacing = RunSpacing(text.text);
      if (!spacing || axis.Gap(text.ink) > reach) continue;
      const auto [lo, hi] = axis.AlongOf(text.ink);
      auto same = [&](std::size_t i) {
        const std::optional<double> v = Number(spans[i].tag->text);
        return v && std::fabs(*v - *spacing) <= kSameSpacing;
      };
      auto next = [&](std::size_t i, std::size_t j) { return std::fabs(spans[j].lo - spans[i].hi) <= px_; };
      for (std::size_t i = 0; i < spans.size(); ++i) {
        if (!same(i) || spans[i].hi <= lo || spans[i].lo >= hi) continue;
        for (std::size_t j = i; j < spans.size() && same(j) && (j == i || next(j - 1, j)); ++j) spans[j].shown = true;
        for (std::size_t j = i; j-- > 0 && same(j) && next(j, j + 1);) spans[j].shown = true;
      }
    }
    // The values left out, in runs of neighbours (a span of length 0 between
    // them belongs to the run); each value is marked by a mark of its chain
    // over it that stands, where the chain names it, beside the run.
    for (std::size_t i = 0; i < spans.size();) {
      if (spans[i].shown || spans[i].tag->text.empty()) {
        ++i;
        continue;
      }
      std::size_t last = i;
      for (std::size_t j = i + 1; j < spans.size() && !spans[j].shown; ++j)
        if (!spans[j].tag->text.empty()) last = j;
      const double from = spans[i].lo, to = spans[last].hi;
      auto printed = [&](const std::string& mark) {
        for (std::size_t t : TextsOf(mark)) {
          const FigureBox& ink = r_.texts[t].ink;
          if (axis.Gap(ink) > reach) continue;
          const auto [lo, hi] = axis.AlongOf(ink);
          // Centred beside the run: a mark only touching it stands beside
          // the value next to it.
          const double centre = (lo + hi) / 2.0;
          if ((centre >= from && centre <= to) ||
              (from <= start && hi <= from && from - hi <= reach) || (to >= end && lo >= to && lo - to <= reach))
            return true;
        }
        return false;
      };
      for (std::size_t j = i; j <= last; ++j) {
        const FigureTag& tag = *spans[j].tag;
        if (tag.text.empty()) continue;
        ++leftOut_;
        const FigurePoint middle{(tag.a.x + tag.b.x) / 2.0, (tag.a.y + tag.b.y) / 2.0};
        const bool marked = std::any_of(marks.begin(), marks.end(), [&](const FigureTag* m) {
          return PointToSegment(middle, m->a, m->b) <= limits_.leaderTouch * px_ &&
                 (m->text.empty() || printed(m->text));
        });
        if (!marked) Broken(FigureRule::ChainValueMissing, tag.text, middle);
      }
      i = last + 1;
    }
  }

  void Chains() {
    std::map<int, std::vector<const FigureTag*>> values, marks;
    for (const FigureTag& tag : r_.tags) {
      if (tag.kind == FigureTag::Kind::ChainLeftOut) marks[tag.group].push_back(&tag);
      if (tag.kind == FigureTag::Kind::ChainValue && Clipped(tag.a, tag.b, area_)) values[tag.group].push_back(&tag);
    }
    for (const auto& [group, chain] : values) {
      valuesInView_ += static_cast<int>(chain.size());
      Chain(chain, marks[group]);
    }
  }

  void Values() {
    for (const FigureTag& tag : r_.tags) {
      if (tag.kind != FigureTag::Kind::Value) continue;
      if (tag.a.x < 0.0 || tag.a.x > r_.width || tag.a.y < 0.0 || tag.a.y > r_.height) continue;
      ++valuesInView_;
      const bool shown = std::any_of(TextsOf(tag.text).begin(), TextsOf(tag.text).end(),
                                     [&](std::size_t t) { return Intersects(r_.texts[t].ink, tag.area); });
      if (!shown) ++leftOut_;
    }
  }

  void Note() {
    if (note_.empty()) return;
    const std::vector<std::size_t>& notes = TextsOf(note_);
    if (leftOut_ > 0 && notes.empty()) Broken(FigureRule::NoteMissing, note_, {0.0, r_.height});
    if (leftOut_ == 0 && !notes.empty()) Broken(FigureRule::NoteNeedless, note_, {0.0, r_.height});
  }

  const FigureRecords& r_;
  const double px_;
  const FigureRuleLimits limits_;
  const FigureBox area_;
  std::map<std::string, std::vector<std::size_t>> byText_;
  std::set<std::string> namedInView_;
  std::string note_;
  int valuesInView_ = 0;
  bool ordering_ = true;
  int leftOut_ = 0;
  std::vector<BrokenRule> broken_;
};

// The size of a level's text in the picture: the tallest text that reads a
// number, and the widest character of such texts; the limits' size where
// none is recorded.
struct NumberTextSize {
  double height = 0.0, charWidth = 0.0;
};

NumberTextSize MeasuredNumberText(const FigureRecords& r, const FigureRuleLimits& limits) {
  NumberTextSize size;
  for (const FigureText& t : r.texts) {
    if (t.text.empty() || std::isnan(LevelValue(t.text))) continue;
    size.height = std::max(size.height, t.ink.Height());
    size.charWidth = std::max(size.charWidth, t.ink.Width() / static_cast<double>(t.text.size()));
  }
  if (!(size.height > 0.0)) size.height = limits.textHeight * limits.pixel;
  if (!(size.charWidth > 0.0)) size.charWidth = limits.charWidth * limits.pixel;
  return size;
}

// Where a text of a level may stand along it: its part in view and a few
// labels' width past its ends, within the picture; the level's height there
// held at its ends' beyond them.
struct Stretch {
  FigurePoint a, b;  // the part in view
  double from = 0.0, to = 0.0;
};

std::vector<Stretch> StretchesOf(const FigureRecords& r, const std::string& value, const FigureRuleLimits& limits) {
  std::vector<Stretch> stretches;
  const FigureBox area{0.0, 0.0, r.width, r.height};
  const double reach = limits.besideReach * limits.pixel;
  for (const FigureTag& tag : r.tags) {
    if (tag.kind != FigureTag::Kind::Level || tag.text != value) continue;
    const auto seen = Clipped(tag.a, tag.b, area);
    if (!seen) continue;
    const double lo = std::min(seen->first.x, seen->second.x), hi = std::max(seen->first.x, seen->second.x);
    stretches.push_back({seen->first, seen->second, std::max(0.0, lo - reach), std::min(r.width, hi + reach)});
  }
  return stretches;
}

// At every pixel of every stretch of the level, the other levels next above
// and below it (the picture's edges where none) leave a band thinner than
// its text: a text at its line there is crossed by another's line or stands
// beside another level as well (within a few labels' width of a point or of
// a line's end), and reads as that one's.
bool InThinBand(const FigureRecords& r, const std::vector<Stretch>& stretches, const std::string& value,
                double textHeight, const FigureRuleLimits& limits) {
  const double reach = limits.besideReach * limits.pixel;
  for (const Stretch& s : stretches) {
    // The other levels reaching over the stretch and not wholly off the
    // picture's top or foot.
    std::vector<const FigureTag*> others;
    for (const FigureTag& other : r.tags)
      if (other.kind == FigureTag::Kind::Level && other.text != value &&
          std::max(other.a.x, other.b.x) + reach >= s.from && std::min(other.a.x, other.b.x) - reach <= s.to &&
          std::max(other.a.y, other.b.y) >= 0.0 && std::min(other.a.y, other.b.y) <= r.height)
        others.push_back(&other);
    for (double x = s.from; x <= s.to; x += limits.pixel) {
      const double y = YAt(s.a, s.b, x);
      double above = 0.0, below = r.height;
      for (const FigureTag* o : others) {
        const FigureTag& other = *o;
        if (x < std::min(other.a.x, other.b.x) - reach || x > std::max(other.a.x, other.b.x) + reach) continue;
        const double yo = YAt(other.a, other.b, x);
        if (yo <= y)
          above = std::max(above, yo);
        else
          below = std::min(below, yo);
      }
      if (below - above >= textHeight) return false;
    }
  }
  return !stretches.empty();
}

// Where the steep lines of the figure (the piles' outlines) meet the
// stretch at the level's height, with the stretch's ends, left to right.
std::vector<double> CrossingsAlong(const FigureRecords& r, const Stretch& s) {
  std::vector<double> at{s.from, s.to};
  for (const FigureLine& l : r.lines) {
    const double dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
    if (!(std::fabs(dy) > std::fabs(dx))) continue;
    // Where the steep line meets the level's height: its x at the
    // level's y, the level's y taken again there (a level slopes gently).
    auto xAt = [&](double y) { return l.a.x + (y - l.a.y) * dx / dy; };
    double y = YAt(s.a, s.b, xAt(YAt(s.a, s.b, l.a.x)));
    const double x = xAt(y);
    y = YAt(s.a, s.b, x);
    if (y < std::min(l.a.y, l.b.y) || y > std::max(l.a.y, l.b.y) || x <= s.from || x >= s.to) continue;
    at.push_back(x);
  }
  std::sort(at.begin(), at.end());
  return at;
}

// The widest gap those crossings leave along any stretch; 0 for none.
double WidestGap(const FigureRecords& r, const std::vector<Stretch>& stretches) {
  double widest = 0.0;
  for (const Stretch& s : stretches) {
    const std::vector<double> at = CrossingsAlong(r, s);
    for (std::size_t i = 1; i < at.size(); ++i) widest = std::max(widest, at[i] - at[i - 1]);
  }
  return widest;
}

// Along every stretch of the level at its height, the steep lines of the
// figure (the piles' outlines) and the picture's edges leave no gap as wide
// as its text.
bool NoGapAcross(const FigureRecords& r, const std::vector<Stretch>& stretches, double textWidth) {
  return !stretches.empty() && WidestGap(r, stretches) < textWidth;
}

// Every part of the level in view lies within a text's height of the
// picture's top or foot or a text's width of its sides: both ends of the
// part in one strip along an edge.
bool AtTheEdge(const FigureRecords& r, const std::vector<Stretch>& stretches, double textHeight, double textWidth) {
  for (const Stretch& s : stretches) {
    const FigureBox strips[4] = {{0.0, 0.0, r.width, textHeight},
                                 {0.0, r.height - textHeight, r.width, r.height},
                                 {0.0, 0.0, textWidth, r.height},
                                 {r.width - textWidth, 0.0, r.width, r.height}};
    const bool inOne = std::any_of(std::begin(strips), std::end(strips), [&](const FigureBox& strip) {
      return PointToBox(s.a, strip) == 0.0 && PointToBox(s.b, strip) == 0.0;
    });
    if (!inOne) return false;
  }
  return !stretches.empty();
}

}  // namespace

const char* FigureRuleName(FigureRule rule) {
  switch (rule) {
    case FigureRule::LevelUnnamed: return "level in view unnamed";
    case FigureRule::LevelsOutOfOrder: return "level texts out of order";
    case FigureRule::TextCrossed: return "text crossed by a line";
    case FigureRule::TextsOverlap: return "texts overlap";
    case FigureRule::TextPastEdge: return "text past the edge";
    case FigureRule::ChainValueMissing: return "chain value missing, unmarked";
    case FigureRule::NoteMissing: return "note missing, a value left out";
    case FigureRule::NoteNeedless: return "note shown, nothing left out";
    case FigureRule::LevelNamedOneStepOut: return "level named one step out, unnamed here";
    case FigureRule::TiedAcrossLevel: return "tied text across another level's line";
  }
  return "?";
}

const char* UnnamedReasonName(UnnamedReason reason) {
  switch (reason) {
    case UnnamedReason::ThinBand: return "other level lines within a text height";
    case UnnamedReason::NoGapBetweenPiles: return "no text-wide gap between the piles at its level";
    case UnnamedReason::AtTheEdge: return "within a text of the picture's edge";
    case UnnamedReason::MaximumZoom: return "at the view's maximum zoom";
    case UnnamedReason::Other: return "other";
  }
  return "?";
}

std::vector<BrokenRule> CheckFigure(const FigureRecords& records, const FigureRuleLimits& limits) {
  return Checker(records, limits).Run();
}

int ValuesLeftOut(const FigureRecords& records, const FigureRuleLimits& limits) {
  return Checker(records, limits).LeftOut();
}

bool NamesLevelInView(const FigureRecords& records, const std::string& value, const FigureRuleLimits& limits) {
  return Checker(records, limits).Names(value);
}

std::set<std::string> LevelsNamedInView(const FigureRecords& records, const FigureRuleLimits& limits) {
  return Checker(records, limits).Named();
}

UnnamedReason WhyUnnamed(const FigureRecords& records, const BrokenRule& unnamed, const FigureRuleLimits& limits) {
  const NumberTextSize size = MeasuredNumberText(records, limits);
  const std::vector<Stretch> stretches = StretchesOf(records, unnamed.what, limits);
  if (InThinBand(records, stretches, unnamed.what, size.height, limits)) return UnnamedReason::ThinBand;
  const double width = size.charWidth * static_cast<double>(unnamed.what.size());
  if (NoGapAcross(records, stretches, width)) return UnnamedReason::NoGapBetweenPiles;
  if (AtTheEdge(records, stretches, size.height, width)) return UnnamedReason::AtTheEdge;
  return UnnamedReason::Other;
}

LevelRoom MeasuredRoom(const FigureRecords& records, const BrokenRule& unnamed, const FigureRuleLimits& limits) {
  LevelRoom room;
  const NumberTextSize size = MeasuredNumberText(records, limits);
  const std::vector<Stretch> stretches = StretchesOf(records, unnamed.what, limits);
  room.textWidth = size.charWidth * static_cast<double>(unnamed.what.size()) / limits.pixel;
  room.needed = room.textWidth + 2.0 * limits.lineClear;
  room.widestGap = WidestGap(records, stretches) / limits.pixel;
  if (stretches.empty()) return room;
  double top = records.height, foot = 0.0, left = records.width, right = 0.0;
  for (const Stretch& s : stretches) {
    top = std::min({top, s.a.y, s.b.y});
    foot = std::max({foot, s.a.y, s.b.y});
    left = std::min({left, s.a.x, s.b.x});
    right = std::max({right, s.a.x, s.b.x});
  }
  room.toTop = top / limits.pixel;
  room.toFoot = (records.height - foot) / limits.pixel;
  room.toLeft = left / limits.pixel;
  room.toRight = (records.width - right) / limits.pixel;
  return room;
}

bool ShowsNote(const FigureRecords& records) {
  for (const FigureTag& tag : records.tags)
    if (tag.kind == FigureTag::Kind::Note)
      return std::any_of(records.texts.begin(), records.texts.end(),
                         [&](const FigureText& t) { return t.text == tag.text; });
  return false;
}

}  // namespace dravik::kelvane::ui
