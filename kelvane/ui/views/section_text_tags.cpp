#include <map>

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
  auto add = [&](const QString& text, QPointF a, QPointF b, int priority, bool seaBed) {
    levelLines_.push_back({text, a, b, priority, seaBed});
  };
  const PierDimensions& pier = data_.pier;
  const int deck = py(pier.TopElevation);
  add(QText(ElevationText(pier.TopElevation)), QPointF(kEdge, deck), QPointF(kEdge + 9.0 * offset_ / 2.0, deck),
      kDeckTop, false);
  const std::vector<QPointF>& bed = drawn_.seaBed;
  if (g_.perpendicular && bed.size() == 4) {
    const QString front = QText(ElevationText(pier.DesignDepthFront));
    const QString mean = QText(ElevationText((pier.DesignDepthFront + pier.DesignDepthBack) / 2.0));
    add(front, bed[0], bed[1], kSeaBed, true);
    add(front, bed[1], bed[1], kSeaBed, true);
    add(mean, bed[2], bed[2], kSeaBed, true);
    add(mean, bed[2], bed[3], kSeaBed, true);
  } else if (bed.size() == 2) {
    const PileRecord* first = SectionPile(data_, g_, 1);
    if (first && LayerCount(first->soil) >= 1) add(LabelAt(1, 1).level, bed[0], bed[1], kSeaBed, true);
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
      add(label.level, QPointF(x - half, label.y), QPointF(x + half, label.y), k == 1 ? kSeaBed : kLayerTop, k == 1);
    }
  }
  for (const BoundaryLine& b : drawn_.boundaries) {
    const PictureLine& l = b.line;
    if (l.from.y != l.to.y) continue;
    const QString from = levelAt(b.fromPile, l.from.y);
    if (from.isEmpty()) continue;
    if (b.toPile != 0 && levelAt(b.toPile, l.to.y) != from) continue;
    add(from, QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y), kLayerTop, false);
  }
  for (int i = 1; i <= n_; ++i) {
    const int t = TipOf(i);
    if (!AxisOf(i) || !InViewWindow(w_, pts_.XAt(t), pts_.YAt(t))) continue;
    const QPointF at = AxisOf(i)->second;
    add(QText(platform::FormatNumber(pts_.YAt(t), "0.000")), at, at, kTip, false);
  }
  for (const SectionLinesDrawn::Joint& joint : drawn_.joints)
    add(QText(platform::FormatNumber(joint.elevation, "0.000")), joint.from, joint.to, kJoint, false);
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
// they name, then tied to it by a leader from a line or two over or under.
std::vector<Label> SectionTextLayout::Unnamed() const {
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
      if (hi - lo > 2.0 * offset_) {
        // Along the line, every half text's width.
        const double step = std::max(width / 2.0, half_);
        for (double x = lo; x <= hi; x += step) {
          along.push_back(Beside(QPointF(IntoPicture(x, width), y - height_ - kLevelTextLift), 0));
          below.push_back(Beside(QPointF(IntoPicture(x, width), y + kLevelTextLift), 0));
        }
        continue;
      }
      // Beside the point: across its height right and left, over and
      // under it; then tied to it.
      const double right = hi + half_, left = lo - half_ - width;
      for (double x : {right, left}) {
        along.push_back(Beside(QPointF(x, y - half_), 0));
        along.push_back(Beside(QPointF(x, y - height_ - kLevelTextLift), 0));
        below.push_back(Beside(QPointF(x, y + kLevelTextLift), 0));
      }
      below.push_back(Beside(QPointF((lo + hi) / 2.0 - width / 2.0, y + kLevelTextLift), 0));
      for (int step = 1; step <= kTiedSteps; ++step) {
        const double d = step * kTiedStep;
        for (double x : {right, left})
          for (double top : {y - height_ - 1.0 - d, y + 1.0 + d})
            tied.push_back(Tied(QPointF(x, top), 0, QPointF(x == right ? hi : lo, y)));
      }
    }
    if (!label.inView) continue;
    label.places = std::move(along);
    label.places.insert(label.places.end(), below.begin(), below.end());
    label.places.insert(label.places.end(), tied.begin(), tied.end());
    if (!label.places.empty()) unnamed.push_back(std::move(label));
  }
  return unnamed;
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
