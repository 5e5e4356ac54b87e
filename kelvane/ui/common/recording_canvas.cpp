#include "kelvane/ui/common/recording_canvas.h"

#include <cstdio>

namespace dravik::kelvane::ui {

void DrawingLog::Clear(const QColor& back) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Clear;
  r.color = back;
  records_.push_back(r);
}

void DrawingLog::Line(QPointF from, QPointF to, const StrokeStyle& pen) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Line;
  r.a = from;
  r.b = to;
  r.color = pen.color;
  r.width = pen.width;
  r.style = pen.style;
  records_.push_back(r);
}

void DrawingLog::Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Box;
  r.a = rect.topLeft();
  r.b = rect.bottomRight();
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

void DrawingLog::Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Ellipse;
  r.a = centre;
  r.b = QPointF(radiusX, radiusY);
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

void DrawingLog::Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Text;
  r.a = topLeft;
  r.text = text;
  r.color = color;
  r.fontSize = font.pointSizeF();
  r.bold = font.bold();
  records_.push_back(r);
}

void DrawingLog::Point(QPointF at, const QColor& color) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Point;
  r.a = at;
  r.color = color;
  records_.push_back(r);
}

void DrawingLog::Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Polygon;
  r.points = points;
  if (!points.empty()) r.a = points.front();
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

std::string DrawRecord::ToString() const {
  static const char* const names[] = {"Clear", "Line", "Box", "Ellipse", "Text", "Point", "Polygon"};
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%s (%.1f, %.1f) (%.1f, %.1f) %s", names[static_cast<int>(kind)], a.x(), a.y(),
                b.x(), b.y(), color.name().toStdString().c_str());
  std::string s = buffer;
  if (fill.isValid()) s += " fill " + fill.name().toStdString();
  if (kind == Kind::Text) s += " \"" + text.toStdString() + "\"";
  return s;
}

std::vector<DrawRecord> RecordingCanvas::Of(DrawRecord::Kind kind) const {
  std::vector<DrawRecord> found;
  for (const DrawRecord& r : Records())
    if (r.kind == kind) found.push_back(r);
  return found;
}

std::vector<DrawRecord> RecordingCanvas::TextsEqual(const QString& text) const {
  std::vector<DrawRecord> found;
  for (const DrawRecord& r : Records())
    if (r.kind == DrawRecord::Kind::Text && r.text == text) found.push_back(r);
  return found;
}

std::string RecordingCanvas::Dump() const {
  std::string s;
  for (const DrawRecord& r : Records()) s += r.ToString() + "\n";
  return s;
}

}  // namespace dravik::kelvane::ui
