#include "kelvane/ui/common/text_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravik::kelvane::ui {
namespace {

// Less than a tenth of a pixel in common is a touch, not a cover.
constexpr double kHair = 1.5;

double Distance(QPointF offset) { return std::hypot(offset.x(), offset.y()); }

}  // namespace

QRectF TextInk(QPointF topLeft, const QString& text, double cellHeight, double fullWidth, double leadingWidth,
               double trailingWidth) {
  if (text.trimmed().isEmpty()) return {};
  const double width = fullWidth - leadingWidth - trailingWidth;
  if (!(width > 0.0) || !(cellHeight > 0.0)) return {};
  return {topLeft.x() + leadingWidth, topLeft.y(), width, cellHeight};
}

bool TextsCover(const QRectF& a, const QRectF& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QRectF common = a.intersected(b);
  return common.width() > kHair && common.height() > kHair;
}

void TextPlacement::Erase(const QRectF& area) {
  const QRectF grown = area.adjusted(-kHair, -kHair, kHair, kHair);
  std::erase_if(placed_, [&](const Placed& p) { return grown.contains(p.ink); });
}

void TextPlacement::AddObstacle(const QRectF& area) {
  if (!area.isEmpty()) placed_.push_back({area, QString()});
}

bool TextPlacement::Clear(const QRectF& ink) const {
  return std::none_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return TextsCover(p.ink, ink); });
}

QPointF TextPlacement::Place(const QRectF& ink, const QString& text, const QRectF& area) {
  if (ink.isEmpty()) return {};
  for (const Placed& p : placed_)
    if (!p.text.isEmpty() && p.text == text && std::fabs(p.ink.left() - ink.left()) < kHair && std::fabs(p.ink.top() - ink.top()) < kHair)
      return {};
  QPointF best;
  if (!Clear(ink)) {
    // The places beside each visible text, tried nearest first; a place
    // inside the picture wins over a nearer one outside it.
    std::vector<QPointF> offsets;
    for (const Placed& p : placed_) {
      offsets.emplace_back(0.0, p.ink.bottom() + kGap - ink.top());
      offsets.emplace_back(0.0, p.ink.top() - kGap - ink.bottom());
      offsets.emplace_back(p.ink.right() + kGap - ink.left(), 0.0);
      offsets.emplace_back(p.ink.left() - kGap - ink.right(), 0.0);
    }
    double bestCost = std::numeric_limits<double>::infinity();
    bool found = false;
    for (const QPointF& offset : offsets) {
      const QRectF moved = ink.translated(offset);
      if (!Clear(moved)) continue;
      const bool inside = area.isEmpty() || area.contains(moved);
      const double cost = Distance(offset) + (inside ? 0.0 : 1e6);
      if (cost < bestCost) {
        bestCost = cost;
        best = offset;
        found = true;
      }
    }
    if (!found) {
      // Crowded on every side: below the lowest text it would cover.
      QRectF moved = ink;
      for (int guard = 0; guard < 1000 && !Clear(moved); ++guard) {
        double bottom = moved.top();
        for (const Placed& p : placed_)
          if (TextsCover(p.ink, moved)) bottom = std::max(bottom, p.ink.bottom());
        moved.moveTop(bottom + kGap);
      }
      best = moved.topLeft() - ink.topLeft();
    }
  }
  placed_.push_back({ink.translated(best), text});
  return best;
}

}  // namespace dravik::kelvane::ui
