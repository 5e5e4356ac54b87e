#include "kelvane/ui/pages/figures/figure_marks.h"

#include <algorithm>
#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui::figures {

FigureCentre CentreOf(const Canvas& canvas) { return {canvas.ScaleWidth() / 2.0, canvas.ScaleHeight() / 2.0}; }

void Arrowhead(Canvas& canvas, double x, double y, double backX, double backY, const QColor& color, double length,
               double halfWidth) {
  // The side direction is the shaft's normal.
  const double sideX = -backY;
  const double sideY = backX;
  const double baseX = x + backX * length;
  const double baseY = y + backY * length;
  canvas.Line(x, y, baseX - sideX * halfWidth, baseY - sideY * halfWidth, color);
  canvas.Line(x, y, baseX + sideX * halfWidth, baseY + sideY * halfWidth, color);
}

void LoadArrowRow(Canvas& canvas, double left, int count, double from, double tip, double headLength,
                  double headHalfWidth) {
  for (int i = 0; i <= count; ++i) {
    const double x = left + 200.0 * i;
    canvas.Line(x, from, x, tip, kCyan);
    Arrowhead(canvas, x, tip, 0, -1, kCyan, headLength, headHalfWidth);
  }
}

double EstimatedTextWidth(const QString& text, double points) {
  double width = 0.0;
  for (QChar ch : text) width += (ch.unicode() < 0x80 || (ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F)) ? 10.0 * points
                                                                                                           : 20.0 * points;
  return width;
}

void Label(Canvas& canvas, double x, double y, const QString& text, const QColor& color) {
  canvas.SetForeColor(color);
  canvas.PrintAt(x, y, text);
}

void LabelCentredAbove(Canvas& canvas, double x, double lowerEdge, const QString& text, const QColor& color) {
  const double size = canvas.FontSize();
  // The font's whole line stands above the edge, two pixels clear of it: a
  // Japanese font's line may be taller than its point size, and its foot
  // would reach into a band drawn under the label (the joint slab's
  // pavement).
  const double height = std::max(20.0 * size, canvas.TextHeight(text));
  Label(canvas, x - EstimatedTextWidth(text, size) / 2.0, lowerEdge - height - kLabelClearance, text, color);
}

void FigureTitle(Canvas& canvas, const QString& title) {
  canvas.SetFontSize(14);
  Label(canvas, 50, 50, title, kWhite);
}

double LeadingNumber(const std::string& text) {
  double value = platform::Val(text);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace dravik::kelvane::ui::figures
