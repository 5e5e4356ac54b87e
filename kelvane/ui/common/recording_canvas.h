#pragma once
// A canvas that draws nothing and logs every primitive in twips of its
// drawing area, so a figure is checked as numbers: a test draws on it and
// compares the records with values worked out from the figure's rules. A
// picture box can log into one as well (PictureBox::SetRecorder).

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui {

struct DrawRecord {
  enum class Kind { Clear, Line, Box, Ellipse, Text, Point, Polygon };
  Kind kind = Kind::Line;
  // Line: from a to b. Box: corners a (top-left) and b (bottom-right).
  // Ellipse: centre a, radii b. Text: top-left corner a. Point: a.
  // Polygon: its corners in `points`, a the first.
  QPointF a;
  QPointF b;
  QColor color;  // line, text or point colour; back colour for Clear
  QColor fill;   // invalid when not filled
  int width = 1;
  int style = 0;  // the pen's DrawStyle (lines and boxes)
  QString text;
  double fontSize = 0.0;
  bool bold = false;
  std::vector<QPointF> points;

  std::string ToString() const;
};

// The log a recorder keeps; a device of any canvas.
class DrawingLog : public CanvasDevice {
 public:
  void Clear(const QColor& back) override;
  void Line(QPointF from, QPointF to, const StrokeStyle& pen) override;
  void Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) override;
  void Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) override;
  void Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) override;
  void Point(QPointF at, const QColor& color) override;
  void Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) override;
  void Tag(const FigureTag& tag) override { tags_.emplace_back(tag, records_.size()); }

  const std::vector<DrawRecord>& Records() const { return records_; }
  // The tags with the number of records logged before each.
  const std::vector<std::pair<FigureTag, std::size_t>>& Tags() const { return tags_; }
  void Reset() {
    records_.clear();
    tags_.clear();
  }

 private:
  std::vector<DrawRecord> records_;
  std::vector<std::pair<FigureTag, std::size_t>> tags_;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(double widthTwips, double heightTwips) : Canvas(widthTwips, heightTwips) { AddDevice(&log_); }
  RecordingCanvas(const RecordingCanvas&) = delete;
  RecordingCanvas& operator=(const RecordingCanvas&) = delete;

  DrawingLog& Log() { return log_; }
  const std::vector<DrawRecord>& Records() const { return log_.Records(); }
  // The records of one kind, in drawing order.
  std::vector<DrawRecord> Of(DrawRecord::Kind kind) const;
  // The text records whose text is exactly `text`.
  std::vector<DrawRecord> TextsEqual(const QString& text) const;
  // Every record on its own line, for a failing test's message.
  std::string Dump() const;
  // What the picture shows since it was last cleared, for the rules of
  // figure_rules.h: the texts with their glyphs as the canvas measures
  // them, the lines seen, the boxes filled, the tags.
  FigureRecords ForRules() const;

 private:
  DrawingLog log_;
};

}  // namespace dravik::kelvane::ui
