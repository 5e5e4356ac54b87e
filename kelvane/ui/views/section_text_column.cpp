#include <algorithm>
#include <cmath>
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
  // Only a level whose marks in view all lie at the picture's edge, within
  // a few text heights of its top or foot or a text's width of its sides:
  // one farther in is named on zooming in on its mark, as the note says,
  // but one at the edge may have had its room beyond it.
  const double across = canvas_.TextWidth(QStringLiteral("-00.000")) + offset_;
  auto atTheEdge = [&](QPointF p) {
    return p.y() <= kColumnEdge * height_ || p.y() >= w_.PicHeight - kColumnEdge * height_ || p.x() <= across ||
           p.x() >= w_.PicWidth - across;
  };
  // The levels still unnamed, gathered as Unnamed gathers them but without
  // its places: a crowded view has hundreds.
  std::map<QString, std::vector<const LevelLine*>> byText;
  for (const LevelLine& l : levelLines_)
    if (!named_.contains(l.text.trimmed())) byText[l.text].push_back(&l);
  std::vector<Label> left;
  for (const auto& [text, lines] : byText) {
    Label label;
    label.text = text;
    label.priority = kSoilValues;
    bool edge = true;
    for (const LevelLine* l : lines) {
      const auto seen = Seen(l->a, l->b);
      if (!seen) continue;
      label.inView = true;
      label.priority = std::min(label.priority, l->priority);
      label.seaBed = label.seaBed || l->seaBed;
      if (std::isnan(label.own)) label.own = seen->first.y();
      edge = edge && atTheEdge(seen->first) && atTheEdge(seen->second);
    }
    if (!label.inView || !edge) continue;
    label.lines = lines;
    left.push_back(std::move(label));
  }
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
  const std::vector<LevelPoint> points = PointsNearTheMiddle(label, kColumnPoints);
  const double width = canvas_.TextWidth(label.text);
  std::vector<std::pair<int, Place>> column;
  // The side of the outline a leader leaves from faces the middle of the
  // text's ink, where its number is read, not of its leading blank.
  const double leading = width - Ink(QPointF(), label.text).width();
  auto tied = [&](const LevelPoint& p, double left, double top) {
    const double middle = left + leading + (width - leading) / 2.0;
    const QPointF anchor(p.at.x() + (middle > p.at.x() ? p.side : -p.side), p.at.y());
    Place place = Tied(QPointF(left, top), p.pile, anchor);
    place.column = true;
    return place;
  };
  for (const LevelPoint& p : points)
    for (int k = -kColumnAside; k <= kColumnAside; ++k) {
      const double left = IntoPicture(p.at.x() - width / 2.0 + k * half_, width);
      // Over the point first; BetweenLines moves it to the nearest room
      // up or down.
      Place place = tied(p, left, p.at.y() - height_ - 1.0);
      place.between = w_.PicHeight;
      column.emplace_back(std::abs(k), place);
    }
  // Where the boundaries leave no room up to the deck (piles closer than
  // the text is wide under it), over the deck, the leader through it.
  if (!deckBounds_.isEmpty())
    for (const LevelPoint& p : points)
      for (int k = -kColumnAside / 2; k <= kColumnAside / 2; ++k)
        for (int step = 0; step <= kColumnSteps; ++step) {
          const double top = deckBounds_.top() - height_ - 1.0 - step * kTiedStep;
          Place place = tied(p, IntoPicture(p.at.x() - width / 2.0 + k * half_, width), top);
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

// A leader from its level's point `a` to its text at `b` that runs inside
// a pile's outline farther than a dot's zone is drawn over that pile: seen
// as the pile's axis or outline, not as a leader, it ties its text to
// nothing the engineer can follow (down its own pile to the tip it reads as
// the pile itself).
bool SectionTextLayout::RunsDownAPile(QPointF a, QPointF b) const {
  const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
  if (!(length > kDotZone)) return false;
  for (int j = 1; j <= n_; ++j) {
    const auto axis = AxisOf(j);
    if (!axis) continue;
    const QPointF c = axis->first, d = axis->second;
    const double half = OutlineHalf(j) + 1.0;
    if (std::max(c.x(), d.x()) + half < std::min(a.x(), b.x()) ||
        std::min(c.x(), d.x()) - half > std::max(a.x(), b.x()))
      continue;
    // The distance from the axis along the leader is convex: its least
    // first, then pixel by pixel either way from there while within the
    // outline, until more than a dot's zone of it is.
    auto apart = [&](double s) {
      const double t = s / length;
      return PointToSegment(QPointF(a.x() + t * (b.x() - a.x()), a.y() + t * (b.y() - a.y())), c, d);
    };
    double lo = 0.0, hi = length;
    while (hi - lo > 0.5) {
      const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
      if (apart(m1) <= apart(m2))
        hi = m2;
      else
        lo = m1;
    }
    const double nearest = (lo + hi) / 2.0;
    if (apart(nearest) > half) continue;
    double inside = 1.0;
    for (double s = nearest + 1.0; s <= length && apart(s) <= half && inside <= kDotZone; s += 1.0) inside += 1.0;
    for (double s = nearest - 1.0; s >= 0.0 && apart(s) <= half && inside <= kDotZone; s -= 1.0) inside += 1.0;
    if (inside > kDotZone) return true;
  }
  return false;
}

}  // namespace dravik::kelvane::ui::section_text
