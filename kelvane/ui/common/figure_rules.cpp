#include "kelvane/ui/common/figure_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace dravik::kelvane::ui {
namespace {

double Clamp(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

bool Intersects(const FigureBox& a, const FigureBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

FigureBox Shrunk(const FigureBox& box, double by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

// The part of the segment a–b inside `box` (Liang–Barsky), none when it
// misses it. A point is its own segment.
std::optional<std::pair<FigurePoint, FigurePoint>> Clipped(FigurePoint a, FigurePoint b, const FigureBox& box) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::make_pair(FigurePoint{a.x + t0 * dx, a.y + t0 * dy}, FigurePoint{a.x + t1 * dx, a.y + t1 * dy});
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

  bool Names(const std::string& value) {
    ordering_ = false;
    Levels();
    return namedInView_.count(value) > 0;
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

  // A line runs from the text's edge to the level line a–b.
  bool Tied(const FigureBox& ink, FigurePoint a, FigurePoint b) const {
    const double touch = limits_.leaderTouch * px_;
    for (const FigureLine& l : r_.lines) {
      if (l.a.x == l.b.x && l.a.y == l.b.y) continue;
      if ((PointToBox(l.a, ink) <= touch && PointToSegment(l.b, a, b) <= touch) ||
          (PointToBox(l.b, ink) <= touch && PointToSegment(l.a, a, b) <= touch))
        return true;
    }
    return false;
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
            naming.push_back({t, y, value, distance});
          } else if (distance < known->distance) {
            known->lineY = y;
            known->distance = distance;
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
    // Of two texts one over the other, the higher names the higher line.
    for (std::size_t i = 0; ordering_ && i < naming.size(); ++i) {
      for (std::size_t j = 0; j < naming.size(); ++j) {
        const Naming& up = naming[i];
        const Naming& down = naming[j];
        if (up.value == down.value || up.lineY >= down.lineY - px_ / 2.0) continue;
        const FigureBox& a = r_.texts[up.text].ink;
        const FigureBox& b = r_.texts[down.text].ink;
        if (std::min(a.right, b.right) - std::max(a.left, b.left) <= px_) continue;
        if (Centre(a).y > Centre(b).y)
          Broken(FigureRule::LevelsOutOfOrder, up.value + " under " + down.value, Centre(a));
      }
    }
  }

  // The line is hidden under the text by a box filled later (the note's).
  bool Hidden(const FigureLine& line, const FigureText& text) const {
    for (const auto& [box, order] : r_.covers)
      if (order > line.order && box.left <= text.ink.left && box.right >= text.ink.right &&
          box.top <= text.ink.top && box.bottom >= text.ink.bottom)
        return true;
    return false;
  }

  void Texts() {
    const double hair = px_ / 2.0;
    for (const FigureText& t : r_.texts) {
      const FigureBox& ink = t.ink;
      if (ink.left < -hair || ink.top < -hair || ink.right > r_.width + hair || ink.bottom > r_.height + hair)
        Broken(FigureRule::TextPastEdge, t.text, {ink.left, ink.top});
      const FigureBox inside = Shrunk(ink, hair);
      if (inside.right <= inside.left || inside.bottom <= inside.top) continue;
      for (const FigureLine& l : r_.lines) {
        if (std::max(l.a.x, l.b.x) <= inside.left || std::min(l.a.x, l.b.x) >= inside.right ||
            std::max(l.a.y, l.b.y) <= inside.top || std::min(l.a.y, l.b.y) >= inside.bottom)
          continue;
        if (!Clipped(l.a, l.b, inside) || Hidden(l, t)) continue;
        Broken(FigureRule::TextCrossed, t.text, {ink.left, ink.top});
        break;
      }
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

  void Chains() {
    std::vector<const FigureTag*> marks;
    for (const FigureTag& tag : r_.tags)
      if (tag.kind == FigureTag::Kind::ChainLeftOut) marks.push_back(&tag);
    for (const FigureTag& tag : r_.tags) {
      if (tag.kind != FigureTag::Kind::ChainValue || !Clipped(tag.a, tag.b, area_)) continue;
      ++valuesInView_;
      const FigurePoint middle{(tag.a.x + tag.b.x) / 2.0, (tag.a.y + tag.b.y) / 2.0};
      const bool shown = std::any_of(TextsOf(tag.text).begin(), TextsOf(tag.text).end(), [&](std::size_t t) {
        return PointToBox(middle, r_.texts[t].ink) <= limits_.chainReach * px_;
      });
      if (shown) continue;
      ++leftOut_;
      // A mark of its chain over its span says it is left out.
      const bool marked = std::any_of(marks.begin(), marks.end(), [&](const FigureTag* m) {
        return m->group == tag.group && PointToSegment(middle, m->a, m->b) <= limits_.leaderTouch * px_;
      });
      if (!marked) Broken(FigureRule::ChainValueMissing, tag.text, middle);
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

bool ShowsNote(const FigureRecords& records) {
  for (const FigureTag& tag : records.tags)
    if (tag.kind == FigureTag::Kind::Note)
      return std::any_of(records.texts.begin(), records.texts.end(),
                         [&](const FigureText& t) { return t.text == tag.text; });
  return false;
}

}  // namespace dravik::kelvane::ui
