#include <map>

#include "kelvane/ui/views/section_text_layout.h"

namespace dravik::kelvane::ui::section_text {

// The last resort of a level in view that found no room near its line: on
// a zoom into a section whose layers lie a few pixels apart (the tips of
// a pier of hundreds of piles over the boundaries of their layers at the
// picture's foot) no place beside, over or under it is clear of the
// boundaries. Such levels stand in a short column, highest first, in the
// nearest room clear of them above or below (the water between the
// piles), each tied to its point by a leader that ends in a dot there and
// crosses no pile but its own.
void SectionTextLayout::NameInColumn() {
  if (columnTries_ <= 0) return;
  std::vector<Label> left = Unnamed(false);
  // Only a level whose marks in view all lie at the picture's top or foot,
  // within two text heights of the edge: one farther in is named on
  // zooming in on its mark, and the note says so.
  auto atTheEdge = [&](const Label& l) {
    for (const LevelLine* line : l.lines) {
      const auto seen = Seen(line->a, line->b);
      if (!seen) continue;
      for (QPointF p : {seen->first, seen->second})
        if (p.y() > 2.0 * height_ && p.y() < w_.PicHeight - 2.0 * height_) return false;
    }
    return true;
  };
  std::erase_if(left, [&](const Label& l) { return !l.inView || l.lines.empty() || !atTheEdge(l); });
  // Read top to bottom the column reads as its lines: the highest level
  // first, and the others under it by InOrder.
  auto valueOf = [](const Label& l) {
    bool ok = false;
    const double v = l.text.trimmed().toDouble(&ok);
    return ok ? v : -std::numeric_limits<double>::infinity();
  };
  std::stable_sort(left.begin(), left.end(), [&](const Label& a, const Label& b) { return valueOf(a) > valueOf(b); });
  for (Label& l : left) {
    ColumnPlaces(l);
    Name(l);
  }
}

// The places of the column for `label`: from each point of its lines in
// view (a pile's tip or its layer top at the pile's outline, a few points
// along a line across the picture), the text's box moved aside by half a
// label offset at a time, nearest first, and up or down from the point to
// the nearest room between the boundaries (Name asks BetweenLines).
void SectionTextLayout::ColumnPlaces(Label& label) const {
  struct Point {
    QPointF at;
    int pile;
  };
  std::vector<Point> points;
  for (const LevelLine* l : label.lines) {
    const auto seen = Seen(l->a, l->b);
    if (!seen) continue;
    const QPointF a = seen->first, b = seen->second;
    if (std::fabs(a.x() - b.x()) < 2.0 * kFarAlong) {
      points.push_back({l->priority == kJoint ? b : QPointF((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0), l->pile});
      continue;
    }
    const double lo = std::min(a.x(), b.x()), hi = std::max(a.x(), b.x());
    const int count = std::min(kFarPoints, static_cast<int>((hi - lo) / kFarAlong));
    for (int k = 0; k < count; ++k) {
      const double x = lo + (hi - lo) * (k + 0.5) / count;
      points.push_back({QPointF(x, LineYAt(a, b, x)), l->pile});
    }
  }
  const QPointF middle(w_.PicWidth / 2.0, w_.PicHeight / 2.0);
  auto fromMiddle = [&](const Point& p) { return std::hypot(p.at.x() - middle.x(), p.at.y() - middle.y()); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const Point& p, const Point& q) { return fromMiddle(p) < fromMiddle(q); });
  if (points.size() > static_cast<std::size_t>(kColumnPoints)) points.resize(static_cast<std::size_t>(kColumnPoints));
  const double width = canvas_.TextWidth(label.text);
  std::vector<std::pair<int, Place>> column;
  for (const Point& p : points)
    for (int k = -kColumnAside; k <= kColumnAside; ++k) {
      const double left = IntoPicture(p.at.x() - width / 2.0 + k * half_, width);
      // Over the point first; BetweenLines moves it to the nearest room
      // up or down.
      Place place = Tied(QPointF(left, p.at.y() - height_ - 1.0), p.pile, p.at);
      place.column = true;
      place.between = w_.PicHeight;
      column.emplace_back(std::abs(k), place);
    }
  // Where the boundaries leave no room up to the deck (piles closer than
  // the text is wide under it), over the deck, the leader through it.
  if (!deckBounds_.isEmpty())
    for (const Point& p : points)
      for (int k = -kColumnAside / 2; k <= kColumnAside / 2; ++k)
        for (int step = 0; step <= kColumnSteps; ++step) {
          const double top = deckBounds_.top() - height_ - 1.0 - step * kTiedStep;
          Place place = Tied(QPointF(IntoPicture(p.at.x() - width / 2.0 + k * half_, width), top), p.pile, p.at);
          place.column = true;
          place.throughDeck = true;
          column.emplace_back(kColumnAside + 1 + std::abs(k) + step, place);
        }
  std::stable_sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  label.places.clear();
  for (auto& [aside, place] : column) label.places.push_back(place);
}

// A text of the column at `box` stands on no other level's line: no line
// of another level passes under its width, a label offset either side, from
// a pixel over it to kReadBelow under its foot, where it would read as that
// line's level whatever its leader says.
bool SectionTextLayout::ReadsAsOther(const QRectF& box, const QString& text) const {
  const QRectF reach = box.adjusted(-offset_, -1.0, offset_, kReadBelow);
  return std::any_of(levelLines_.begin(), levelLines_.end(), [&](const LevelLine& l) {
    if (l.text == text) return false;
    if (l.a == l.b) return reach.contains(l.a);
    const auto [lo, hi] = Overlap(l.a, l.b, reach.left(), reach.right());
    if (lo > hi) return false;
    const double y1 = LineYAt(l.a, l.b, lo), y2 = LineYAt(l.a, l.b, hi);
    return std::max(y1, y2) >= reach.top() && std::min(y1, y2) <= reach.bottom();
  });
}

}  // namespace dravik::kelvane::ui::section_text
