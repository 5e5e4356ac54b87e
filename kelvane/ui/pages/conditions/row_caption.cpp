#include "kelvane/ui/pages/conditions/row_caption.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/segment_clip.h"
#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/figure_rules.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"

namespace dravik::kelvane::ui {
namespace {

// Twips the caption's glyphs keep from the plan's texts and lines: what a
// chain's value keeps from the lines it would otherwise cross.
constexpr double kClearance = 30.0;
// The step between the places tried: a pixel.
constexpr double kStep = kTwipsPerPixel;

// Whole pixels as QWidget::setGeometry takes a place given in twips
// (PlaceTwips after the page's cast to int), back in twips.
double Snapped(double twips) { return ToTwips(ToPixels(static_cast<int>(twips))); }

// The segment a–b passes through the box.
bool Crosses(const FigurePoint& a, const FigurePoint& b, const QRectF& box) {
  if (std::max(a.x, b.x) < box.left() || std::min(a.x, b.x) > box.right() || std::max(a.y, b.y) < box.top() ||
      std::min(a.y, b.y) > box.bottom())
    return false;
  return geometry::SegmentMeetsBox(a.x, a.y, b.x, b.y, {box.left(), box.top(), box.right(), box.bottom()});
}

// The ring (a pile's marker) reaches into the box.
bool Touches(const FigureRing& ring, const QRectF& box) {
  const double r = std::max(ring.radiusX, ring.radiusY);
  const double dx = std::max({box.left() - ring.centre.x, 0.0, ring.centre.x - box.right()});
  const double dy = std::max({box.top() - ring.centre.y, 0.0, ring.centre.y - box.bottom()});
  return dx < r && dy < r && dx * dx + dy * dy < r * r;
}

}  // namespace

QFont RowCaptionFont() { return JapaneseFont(kPileRowLabelFontSize); }

RowCaption RowCaptionAtRule(int direction, int row, const std::string& caption, const PlanFigureFrame& frame,
                            const PierDimensions& pier, const PileLayoutPage& page) {
  const LabelPlace at = PileRowLabelPlace(direction, row, caption, frame.LabelFrame(), pier, page);
  const double h = 20.0 * kPileRowLabelFontSize;
  const double width = h * CharacterCount(caption) + h, height = h * 1.5;
  return {QString::fromStdString(caption), QRectF(Snapped(at.left), Snapped(at.top), Snapped(width), Snapped(height)),
          std::nullopt};
}

QPointF RowCaptionTextAt(const RowCaption& caption) {
  // A label draws its line at its left, centred in its height on the
  // face's ascent and descent, the baseline on a whole pixel.
  const QFont font = RowCaptionFont();
  const QFontMetricsF metrics(font);
  const double top = caption.label.top() / kTwipsPerPixel;
  const double height = caption.label.height() / kTwipsPerPixel;
  const double baseline = std::round(top + (height - (metrics.ascent() + metrics.descent())) / 2.0 + metrics.ascent());
  return {caption.label.left(), baseline * kTwipsPerPixel - TextAscentTwips(font)};
}

void ShowRowCaption(CanvasDevice& device, const RowCaption& caption) {
  device.Text(RowCaptionTextAt(caption), caption.text, RowCaptionFont(), figure_colour::kCyan);
}

std::optional<RowCaption> PlaceRowCaption(const RowCaption& atRule, const PlanFigureView& view, int direction,
                                          int row) {
  const int d = direction == 0 ? 0 : 1;
  if (row < 1 || row > view.Count(d) || atRule.text.isEmpty()) return atRule;
  // The plan as the page draws it with the row selected, the caption not
  // yet kept clear of: its lines, markers and annotations stay where they
  // are wherever the caption goes; of its values only the edited row's is
  // placed before the caption, the others make way for it.
  RecordingCanvas plan(kFigurePictureWidth, kFigurePictureHeight);
  const std::optional<PlanFigureFrame> frame = DrawBlockPlan(plan, view);
  if (!frame) return atRule;
  const std::size_t annotations = plan.Records().size();
  QColor colour;
  PilePlanOverlay(plan, frame, view, colour).DrawWithRowSelected(direction, row);
  const FigureRecords drawn = plan.ForRules();

  // The glyphs of the caption where the rule puts it. The label stands on
  // whole pixels, so a move by whole pixels moves them by as much.
  RecordingCanvas probe(kFigurePictureWidth, kFigurePictureHeight);
  ShowRowCaption(probe.Log(), atRule);
  const std::vector<FigureText> probed = probe.ForRules().texts;
  if (probed.empty()) return atRule;
  const QRectF ink(QPointF(probed.front().ink.left, probed.front().ink.top),
                   QPointF(probed.front().ink.right, probed.front().ink.bottom));

  // The places that still name the row, by how far they move the caption:
  // along the row along the length at most a line off its level, left or
  // right; under or over the row across, centred on it.
  struct Place {
    double dx, dy, cost;
  };
  std::vector<Place> places;
  const double line = 20.0 * kPileRowLabelFontSize;
  // The caption's middle (y along, x across) stands nearer its own row than
  // any other row of its direction, by a quarter of a line at least, or it
  // would be read as naming the row it stands by: rows along a line apart,
  // where the rule's place, half a line under the row, is level with the
  // next; rows across closer than a quarter of the caption's width.
  const double own = d == 0 ? frame->Y(view.Position(0, row)) : frame->X(view.Position(1, row));
  std::vector<double> others;
  for (int k = 1; k <= view.Count(d); ++k)
    if (view.Position(d, k) != view.Position(d, row))
      others.push_back(d == 0 ? frame->Y(view.Position(0, k)) : frame->X(view.Position(1, k)));
  auto byItsRow = [&](double middle) {
    return std::none_of(others.begin(), others.end(), [&](double other) {
      return std::fabs(middle - other) <= std::fabs(middle - own) + line / 4.0;
    });
  };
  QRectF reach;  // where the glyphs may come
  if (d == 0) {
    const double y = frame->Y(view.Position(0, row));
    // How far the glyphs stand off the row's level by the rule, and may on
    // either side of it.
    const double off = std::max(line, std::max(ink.top() - y, y - ink.bottom()));
    const double middle = (ink.top() + ink.bottom()) / 2.0;
    for (double dy = -kFigurePictureHeight; dy <= kFigurePictureHeight; dy += kStep) {
      const double top = ink.top() + dy, bottom = ink.bottom() + dy;
      if (std::max(top - y, y - bottom) > off) continue;
      const double m = middle + dy;
      if (!byItsRow(m)) continue;
      for (double dx = -ink.right(); dx <= kFigurePictureWidth - ink.left(); dx += kStep)
        places.push_back({dx, dy, std::fabs(dx) + 2.0 * std::fabs(m - y)});
    }
    reach = QRectF(QPointF(0.0, y - off - ink.height()), QPointF(kFigurePictureWidth, y + off + ink.height()));
  } else {
    const double x = frame->X(view.Position(1, row));
    // Centred on the row: its middle within a quarter of its width.
    const double quarter = ink.width() / 4.0;
    const double middle = (ink.left() + ink.right()) / 2.0;
    const double shift = std::round((x - middle) / kStep) * kStep;
    for (double dx = shift - std::floor(quarter / kStep) * kStep; dx <= shift + quarter; dx += kStep) {
      if (!byItsRow(middle + dx)) continue;
      for (double dy = -ink.bottom(); dy <= kFigurePictureHeight - ink.top(); dy += kStep)
        places.push_back({dx, dy, std::fabs(dy) + 2.0 * std::fabs(dx - shift)});
    }
    reach = QRectF(QPointF(x - ink.width(), 0.0), QPointF(x + ink.width(), kFigurePictureHeight));
  }
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.cost < b.cost; });
  reach.adjust(-2 * kClearance, -2 * kClearance, 2 * kClearance, 2 * kClearance);

  // What the caption keeps clear of, near where it may go: the texts that
  // stay (the annotations, the edited row's value, the legend of values left
  // out, which the values that make way may come to need), the markers and
  // every line but the straight lines of the dimensions and directions
  // beside the block, which may break behind the caption as they do behind
  // the chains' values.
  std::vector<QRectF> texts;
  for (const FigureText& t : drawn.texts) {
    const auto i = static_cast<std::size_t>(t.order);
    const QRectF box(QPointF(t.ink.left, t.ink.top), QPointF(t.ink.right, t.ink.bottom));
    if ((i < annotations || plan.Records()[i].color == figure_colour::kCyan) && box.intersects(reach))
      texts.push_back(box);
  }
  plan.SetFontSize(10.0);
  texts.emplace_back(kFigurePictureWidth / 2 - plan.TextWidth(kPilePlanLeftOutLegend) / 2, 50.0,
                     plan.TextWidth(kPilePlanLeftOutLegend), plan.TextHeight(kPilePlanLeftOutLegend));
  const QRectF outline(QPointF(frame->left, frame->top), QPointF(frame->right, frame->bottom));
  std::vector<FigureLine> fixed, breakable;
  for (const FigureLine& l : drawn.lines) {
    const QRectF extent(QPointF(std::min(l.a.x, l.b.x), std::min(l.a.y, l.b.y)),
                        QPointF(std::max(l.a.x, l.b.x), std::max(l.a.y, l.b.y)));
    if (!extent.adjusted(-1, -1, 1, 1).intersects(reach)) continue;
    const bool straight = l.a.x == l.b.x || l.a.y == l.b.y;
    const bool besideBlock = !extent.adjusted(-1, -1, 1, 1).intersects(outline);
    (straight && besideBlock ? breakable : fixed).push_back(l);
  }
  std::vector<FigureRing> rings;
  for (const FigureRing& r : drawn.rings)
    if (QRectF(r.centre.x - r.radiusX, r.centre.y - r.radiusY, 2 * r.radiusX, 2 * r.radiusY).intersects(reach))
      rings.push_back(r);

  const QRectF picture(kClearance, kClearance, kFigurePictureWidth - 2 * kClearance,
                       kFigurePictureHeight - 2 * kClearance);
  // Clear where nothing of the plan comes within the clearance of the
  // glyphs; with `breaking` the dimension lines may pass.
  auto clear = [&](const QRectF& glyphs, bool breaking) {
    if (!picture.contains(glyphs)) return false;
    const QRectF kept = glyphs.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    if (std::any_of(texts.begin(), texts.end(), [&](const QRectF& t) { return t.intersects(kept); })) return false;
    for (const FigureRing& r : rings)
      if (Touches(r, kept)) return false;
    for (const FigureLine& l : fixed)
      if (Crosses(l.a, l.b, kept)) return false;
    if (!breaking)
      for (const FigureLine& l : breakable)
        if (Crosses(l.a, l.b, kept)) return false;
    return true;
  };
  auto moved = [&](const Place& p) {
    return RowCaption{atRule.text, atRule.label.translated(p.dx, p.dy), std::nullopt};
  };
  for (const Place& p : places)
    if (clear(ink.translated(p.dx, p.dy), false)) return moved(p);
  // No place clear of every line: one where only the dimension lines pass,
  // which break behind the caption.
  for (const Place& p : places) {
    const QRectF glyphs = ink.translated(p.dx, p.dy);
    if (!clear(glyphs, true)) continue;
    RowCaption caption = moved(p);
    caption.breaks = glyphs.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    return caption;
  }
  return std::nullopt;
}

}  // namespace dravik::kelvane::ui
