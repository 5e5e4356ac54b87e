#include <map>
#include <unordered_set>

#include "kelvane/ui/views/section_text_layout.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui::section_text {

// The levels the figure names: the deck top on its mark; the sea bed as
// drawn, each level piece with its elevation and the slope by its ends;
// every pile's layer tops across its outline where its boundaries leave it;
// a boundary running level from one pile to the next, or on beyond the
// outer piles, at the level both name; the tips; the marks of the changes
// of section.
void SectionTextLayout::FindLevelLines() {
  auto add = [&](const QString& text, QPointF a, QPointF b, int priority, bool seaBed, int pile = 0) {
    levelLines_.push_back({text, a, b, priority, seaBed, pile});
  };
  // A level line is seen as one where it runs across the picture at least
  // two label offsets long: a stub at the margin (a piece of the sea bed
  // drawn backwards from the margin, its level beyond the window) reads as
  // no level, and a text beside it would be read as the next one's.
  auto addLine = [&](const QString& text, QPointF a, QPointF b, int priority, bool seaBed) {
    const auto seen = Seen(a, b);
    if (seen && b.x() > a.x() && seen->second.x() - seen->first.x() >= 2.0 * offset_)
      add(text, a, b, priority, seaBed);
  };
  const PierDimensions& pier = data_.pier;
  const int deck = py(pier.TopElevation);
  add(QText(ElevationText(pier.TopElevation)), QPointF(kEdge, deck), QPointF(kEdge + 9.0 * offset_ / 2.0, deck),
      kDeckTop, false);
  const std::vector<QPointF>& bed = drawn_.seaBed;
  if (g_.perpendicular && bed.size() == 4) {
    const QString front = QText(ElevationText(pier.DesignDepthFront));
    const QString mean = QText(ElevationText((pier.DesignDepthFront + pier.DesignDepthBack) / 2.0));
    // The slope is named where it passes the piles, by their first
    // layers' tops.
    addLine(front, bed[0], bed[1], kSeaBed, true);
    addLine(mean, bed[2], bed[3], kSeaBed, true);
  } else if (bed.size() == 2) {
    const PileRecord* first = SectionPile(data_, g_, 1);
    if (first && LayerCount(first->soil) >= 1) addLine(LabelAt(1, 1).level, bed[0], bed[1], kSeaBed, true);
  }
  // The level of layer top `y` (pixels) of pile i, if it has one there.
  auto levelAt = [&](int i, int y) -> QString {
    if (i < 1 || i > n_) return {};
    const PileRecord* pile = SectionPile(data_, g_, i);
    if (!pile) return {};
    QString found;
    for (int k = 2; k <= LayerCount(pile->soil); ++k) {
      const SoilLabel& label = LabelAt(i, k);
      if (label.y != y) continue;
      if (!found.isEmpty() && found != label.level) return {};
      found = label.level;
    }
    return found;
  };
  for (int i = 1; i <= n_; ++i) {
    const PileRecord* pile = SectionPile(data_, g_, i);
    if (!pile || !HasAxis(i)) continue;
    const double half = OutlineHalf(i);
    for (int k = 1; k <= LayerCount(pile->soil); ++k) {
      const double top = pile->soil.LayerTopElevation[static_cast<std::size_t>(k)];
      if (!ShownAt(i, top)) continue;
      const double x = px(AxisX(g_, i, top, !g_.perpendicular));
      const SoilLabel& label = LabelAt(i, k);
      add(label.level, QPointF(x - half, label.y), QPointF(x + half, label.y), k == 1 ? kSeaBed : kLayerTop, k == 1,
          i);
    }
  }
  for (const BoundaryLine& b : drawn_.boundaries) {
    const PictureLine& l = b.line;
    if (l.from.y != l.to.y) continue;
    const QString from = levelAt(b.fromPile, l.from.y);
    if (from.isEmpty()) continue;
    if (b.toPile != 0 && levelAt(b.toPile, l.to.y) != from) continue;
    addLine(from, QPointF(std::min(l.from.x, l.to.x), l.from.y), QPointF(std::max(l.from.x, l.to.x), l.to.y), kLayerTop,
            false);
  }
  for (int i = 1; i <= n_; ++i) {
    const int t = TipOf(i);
    if (!AxisOf(i) || !InViewWindow(w_, pts_.XAt(t), pts_.YAt(t))) continue;
    const QPointF at = AxisOf(i)->second;
    add(QText(platform::FormatNumber(pts_.YAt(t), "0.000")), at, at, kTip, false, i);
  }
  for (const SectionLinesDrawn::Joint& joint : drawn_.joints)
    add(QText(platform::FormatNumber(joint.elevation, "0.000")), joint.from, joint.to, kJoint, false, JointPile(joint));
}

void SectionTextLayout::TagLevels() const {
  for (const LevelLine& l : levelLines_) canvas_.TagLevel(l.text, l.a.x(), l.a.y(), l.b.x(), l.b.y());
}

// The part of the line a–b across the picture, texts' margin kept; none
// when it misses the picture.
std::optional<std::pair<QPointF, QPointF>> SectionTextLayout::Seen(QPointF a, QPointF b) const {
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  if (ClipSegmentToRect(x1, y1, x2, y2, 0.0, 0.0, w_.PicWidth, w_.PicHeight) == 1) return std::nullopt;
  return std::make_pair(QPointF(x1, y1), QPointF(x2, y2));
}

// The levels in view that found no place beside a pile: a place on their
// line anywhere it runs in view, over it or under it, or beside the point
// they name; the sea bed then tied to it by a leader from a line or two
// over or under, and as a last resort farther.
std::vector<Label> SectionTextLayout::Unnamed(bool deckAndSeaBed) const {
  std::map<QString, std::vector<const LevelLine*>> byText;
  for (const LevelLine& l : levelLines_) byText[l.text].push_back(&l);
  std::vector<Label> unnamed;
  for (const auto& [text, lines] : byText) {
    if (named_.contains(text.trimmed())) continue;
    Label label;
    label.text = text;
    label.priority = kSoilValues;
    const double width = canvas_.TextWidth(text);
    std::vector<Place> along, below, tied;
    for (const LevelLine* l : lines) {
      const auto seen = Seen(l->a, l->b);
      if (!seen) continue;
      label.inView = true;
      label.priority = std::min(label.priority, l->priority);
      label.seaBed = label.seaBed || l->seaBed;
      const double y = seen->first.y();
      if (std::isnan(label.own)) label.own = y;
      if (l->a.y() != l->b.y()) continue;  // a slope is named at its ends
      const double lo = std::min(seen->first.x(), seen->second.x()), hi = std::max(seen->first.x(), seen->second.x());
      if (hi - lo > width + 2.0 * kInsideAcross) {
        // Along the line, over the whole of it, two pixels at a time:
        // between piles a little wider apart than the text only a few
        // places are clear.
        for (double x = std::max(lo, kInsideAcross); x + width <= std::min(hi, w_.PicWidth - kInsideAcross);
             x += kAlongStep) {
          along.push_back(Beside(QPointF(x, y - height_ - kLevelTextLift), 0));
          below.push_back(Beside(QPointF(x, y + kLevelTextLift), 0));
        }
        continue;
      }
      // Beside the point: across its height right and left, over and
      // under it; then tied to it.
      const double right = hi + half_, left = lo - half_ - width;
      // A layer top beside its pile stands on its boundary, as the others.
      for (double x : {right, left}) {
        along.push_back(Beside(QPointF(x, y - half_), l->pile));
        along.push_back(Beside(QPointF(x, y - height_ - kLevelTextLift), l->pile));
        if (l->priority != kLayerTop) below.push_back(Beside(QPointF(x, y + kLevelTextLift), l->pile));
      }
      // Under a tip, across it, as a tip's level reads.
      if (l->priority == kTip) below.push_back(Beside(QPointF((lo + hi) / 2.0 - width / 2.0, y + kLevelTextLift), l->pile));
      // Tied off its place only the sea bed: the many levels of a crowded
      // section stacked over the deck or under the tips, each on a leader
      // through the others, would read as none.
      if (!l->seaBed) continue;
      for (int step = 1; step <= kTiedSteps; ++step) {
        const double d = step * kTiedStep;
        for (double x : {right, left})
          for (double top : {y - height_ - 1.0 - d, y + 1.0 + d})
            tied.push_back(Tied(QPointF(x, top), l->pile, QPointF(x == right ? hi : lo, y)));
      }
    }
    if (!label.inView || (deckAndSeaBed && !label.seaBed && label.priority != kDeckTop)) continue;
    // The deck top and the sea bed, with no room anywhere near their line
    // (piles closer than the text is wide, the soil's boundaries a few
    // pixels apart under it), stand farther over or under it, tied to it
    // by an upright leader: nearest first.
    if (label.priority <= kSeaBed) {
      for (int step = 1; step <= kFarSteps; ++step) {
        const double d = step * kTiedStep;
        for (const LevelLine* l : lines) {
          const auto seen = Seen(l->a, l->b);
          if (!seen || l->a.y() != l->b.y()) continue;
          const double y = seen->first.y();
          const double lo = std::min(seen->first.x(), seen->second.x());
          const double hi = std::max(seen->first.x(), seen->second.x());
          for (double x = lo + half_; x <= hi - half_; x += offset_)
            for (double top : {y + 1.0 + d, y - height_ - 1.0 - d})
              tied.push_back(Tied(QPointF(IntoPicture(x - width / 2.0, width), top), 0, QPointF(x, y)));
        }
      }
    }
    label.places = std::move(along);
    label.places.insert(label.places.end(), below.begin(), below.end());
    label.places.insert(label.places.end(), tied.begin(), tied.end());
    label.width = width;
    label.lines = lines;
    // One with no place here still has its last resort (FarPlaces).
    unnamed.push_back(std::move(label));
  }
  return unnamed;
}

std::vector<SectionTextLayout::LevelPoint> SectionTextLayout::PointsNearTheMiddle(const Label& label, int most) const {
  std::vector<LevelPoint> points;
  for (const LevelLine* l : label.lines) {
    const auto seen = Seen(l->a, l->b);
    if (!seen) continue;
    const QPointF a = seen->first, b = seen->second;
    if (std::fabs(a.x() - b.x()) < 2.0 * kFarAlong) {
      // A layer top across its pile's outline at the axis; a mark at a
      // change of section at its end.
      LevelPoint p{l->priority == kJoint ? b : QPointF((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0), l->pile};
      // A layer top's leader starts at the side of its pile's outline
      // that faces the text, as the leaders beside the pile do.
      if (l->pile != 0 && l->priority != kJoint && l->a != l->b) p.side = OutlineHalf(l->pile) - 1.0;
      points.push_back(p);
      continue;
    }
    const double lo = std::min(a.x(), b.x()), hi = std::max(a.x(), b.x());
    const int count = std::min(kFarPoints, static_cast<int>((hi - lo) / kFarAlong));
    for (int k = 0; k < count; ++k) {
      const double x = lo + (hi - lo) * (k + 0.5) / count;
      points.push_back({QPointF(x, LineYAt(a, b, x)), l->pile, 0.0});
    }
  }
  const QPointF middle(w_.PicWidth / 2.0, w_.PicHeight / 2.0);
  auto fromMiddle = [&](const LevelPoint& p) { return std::hypot(p.at.x() - middle.x(), p.at.y() - middle.y()); };
  std::stable_sort(points.begin(), points.end(),
                   [&](const LevelPoint& p, const LevelPoint& q) { return fromMiddle(p) < fromMiddle(q); });
  if (points.size() > static_cast<std::size_t>(most)) points.resize(static_cast<std::size_t>(most));
  return points;
}

// The points of the level in view, a few along each line, and around each
// the places over and under it and beside it, nearest first; each tied to
// its point by a leader. A zoom on a crowded section leaves a level no room
// at its line, and the engineer who zoomed to see it must find it named.
void SectionTextLayout::FarPlaces(Label& label) const {
  if (farTries_ <= 0 && crossingTries_ <= 0) return;
  std::vector<Place>& at = label.places;
  const std::vector<LevelPoint> points = PointsNearTheMiddle(label, kFarPoints);
  if (points.empty()) return;
  const double width = label.width;
  // The places as numbers first: most levels take one of the nearest, and
  // a crowded view asks for thousands.
  struct Far {
    double d;  // squared, from its point
    double left, top;
    std::size_t point;
    bool throughDeck;
  };
  std::vector<Far> far;
  far.reserve(points.size() * static_cast<std::size_t>(kFarSteps + 1) * (4 * kFarAside + 6));
  // Once a picture has spent its tries, places of that kind are not made.
  for (bool throughDeck : {false, true}) {
    if ((throughDeck && !label.seaBed) || farTries_ <= 0) break;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const LevelPoint& p = points[i];
      // Through the deck only to the sea bed as drawn, away from the piles.
      if (throughDeck && p.pile != 0) continue;
      const double x = p.at.x(), y = p.at.y();
      for (int step = 0; step <= kFarSteps; ++step) {
        const double d = step * kTiedStep;
        // Over and under it, centred on its point or moved aside by half a
        // label offset at a time: beside a raked pile a text a little up
        // the pile stands over the point.
        for (double top : {y - height_ - 1.0 - d, y + 1.0 + d})
          for (int k = -kFarAside; k <= kFarAside; ++k) {
            // Through the deck only to a text over it: one under it is
            // the place already tried with the deck kept, and the
            // nearest of those would take the whole search.
            if (throughDeck && top + height_ > deckBounds_.top()) continue;
            const double aside = k * half_;
            far.push_back({d * d + aside * aside, x - width / 2.0 + aside, top, i, throughDeck});
          }
        // Beside it, higher or lower.
        if (throughDeck) continue;
        for (double left : {x + offset_, x - offset_ - width})
          for (double top : {y - half_ - d, y - half_ + d})
            far.push_back({d * d + offset_ * offset_, left, top, i, throughDeck});
      }
    }
  }
  // The nearest of those under the deck, then the nearest of those over it.
  // Last of all the nearest of those under the deck again, with a leader
  // that may cross piles on its way to the level's point, marked by a dot.
  const auto deck = std::stable_partition(far.begin(), far.end(), [](const Far& f) { return !f.throughDeck; });
  auto place = [&](const Far& f, bool crossing) {
    const LevelPoint& p = points[f.point];
    const double into = IntoPicture(f.left, width);
    const QPointF anchor(p.at.x() + (into + width / 2.0 > p.at.x() ? p.side : -p.side), p.at.y());
    Place tied = Tied(QPointF(into, f.top), p.pile, anchor);
    tied.far = true;
    tied.throughDeck = f.throughDeck;
    tied.crossing = crossing;
    at.push_back(tied);
  };
  for (auto [from, to] : {std::pair(far.begin(), deck), std::pair(deck, far.end())}) {
    const auto keep = std::min<std::ptrdiff_t>(to - from, kFarPerLevel);
    std::partial_sort(from, from + keep, to, [](const Far& a, const Far& b) { return a.d < b.d; });
    for (auto f = from; f != from + keep; ++f) place(*f, false);
  }
  // Those crossing piles reach four times as far aside, in coarser steps:
  // past the piles of a wedge to the free space beyond them.
  std::vector<Far> across;
  const std::size_t crossingPoints = std::min<std::size_t>(points.size(), kCrossingPoints);
  for (std::size_t i = 0; i < crossingPoints && crossingTries_ > 0; ++i) {
    const double x = points[i].at.x(), y = points[i].at.y();
    for (int step = 0; step <= kFarSteps / 2; ++step) {
      const double d = 2 * step * kTiedStep;
      for (double top : {y - height_ - 1.0 - d, y + 1.0 + d})
        for (int k = -2 * kFarAside; k <= 2 * kFarAside; ++k) {
          const double aside = k * offset_;
          across.push_back({d * d + aside * aside, x - width / 2.0 + aside, top, i, false});
        }
    }
  }
  const auto keep = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(across.size()), kCrossingPerLevel);
  std::partial_sort(across.begin(), across.begin() + keep, across.end(),
                    [](const Far& a, const Far& b) { return a.d < b.d; });
  // Each in the middle of the gap between the piles it falls in, where the
  // gap holds the text: a gap a few pixels wider than a text holds it only
  // there, which places a label offset apart would miss. Once each.
  std::vector<Upright> piles;
  for (int j = 1; j <= n_; ++j)
    if (const auto axis = AxisOf(j)) piles.push_back({axis->first, axis->second, OutlineHalf(j)});
  std::unordered_set<long long> made;
  made.reserve(static_cast<std::size_t>(keep));
  for (auto f = across.begin(); f != across.begin() + keep; ++f) {
    Far centred = *f;
    centred.left = MiddleOfTheGap(piles, f->left, f->top, width);
    const long long key = std::llround(centred.left * 2.0) * 65536LL + std::llround(centred.top * 2.0);
    if (made.insert(key).second) place(centred, true);
  }
}

double SectionTextLayout::MiddleOfTheGap(const std::vector<Upright>& piles, double left, double top,
                                         double width) const {
  const double y = top + height_ / 2.0, middle = left + width / 2.0;
  double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
  for (const Upright& pile : piles) {
    const QPointF head = pile.head, tip = pile.tip;
    // Only the piles beside the text's whole height bound the gap.
    if (top < std::min(head.y(), tip.y()) || top + height_ > std::max(head.y(), tip.y())) continue;
    const double x =
        head.y() == tip.y() ? head.x() : head.x() + (y - head.y()) * (tip.x() - head.x()) / (tip.y() - head.y());
    if (x <= middle)
      lo = std::max(lo, x + pile.half);
    else
      hi = std::min(hi, x - pile.half);
  }
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo < width) return left;
  return (lo + hi - width) / 2.0;
}

// What the texts placed leave out of view, as the rules of every figure
// read it: a level in view that no text names, a soil value in view that
// no text shows.
int SectionTextLayout::LeftOut() const {
  FigureRecords r;
  r.width = w_.PicWidth;
  r.height = w_.PicHeight;
  for (const auto& [text, ink] : printed_)
    r.texts.push_back({text.trimmed().toStdString(), {ink.left(), ink.top(), ink.right(), ink.bottom()}, 0});
  for (const auto& [a, b] : leaders_) r.lines.push_back({{a.x(), a.y()}, {b.x(), b.y()}, 0});
  // The figure's other lines are left out: every leader the layout drew
  // through one of them ends in its dot (LeaderCrossesLines), so they
  // change nothing the rules read here, and a crowded view has thousands.
  for (QPointF d : dots_) r.rings.push_back({{d.x(), d.y()}, kDotRadius, kDotRadius, true, 0});
  for (const LevelLine& l : levelLines_) {
    FigureTag tag;
    tag.kind = FigureTag::Kind::Level;
    tag.text = l.text.trimmed().toStdString();
    tag.a = {l.a.x(), l.a.y()};
    tag.b = {l.b.x(), l.b.y()};
    r.tags.push_back(std::move(tag));
  }
  r.tags.insert(r.tags.end(), valueTags_.begin(), valueTags_.end());
  FigureRuleLimits limits;
  limits.pixel = 1.0;
  return ValuesLeftOut(r, limits);
}

}  // namespace dravik::kelvane::ui::section_text
