#pragma once
// A picture box: a widget that keeps what was drawn on it in an image of its
// own size, so a figure stays on screen until the page draws it again (no
// redrawing on every paint). Every drawing call schedules a repaint, so what
// the screen shows is the image as soon as events run again. Drawing goes through Canvas (twips until a
// Scale is set). A rubber band (the zoom rectangle or line the engineer
// drags) is painted over the image from its state and never into it.
//
// Mouse events report the place in units of the current scale.

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui {

class RecordingCanvas;

// The image a picture box keeps: paints the primitives at 15 twips a pixel.
// `painted` runs after each primitive changed the image: the picture box
// schedules its repaint there, so the screen follows every drawing call.
//
// One painter paints the primitives of a figure one after the other: made
// for every line, it cost a section as much as its lines. Each primitive
// sets all of the painter's state it draws with, so it paints the same
// pixels as a painter of its own.
class ImageDevice : public CanvasDevice {
 public:
  explicit ImageDevice(QImage& image, std::function<void()> painted = {})
      : image_(image), painted_(std::move(painted)) {}
  ImageDevice(const ImageDevice&) = delete;
  ImageDevice& operator=(const ImageDevice&) = delete;
  ~ImageDevice() override { Finish(); }
  // Ends the painting so far: the image is complete, to be shown, read,
  // copied or replaced.
  void Finish() const;
  void Clear(const QColor& back) override;
  void Line(QPointF from, QPointF to, const StrokeStyle& pen) override;
  void Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) override;
  void Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) override;
  void Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) override;
  void Point(QPointF at, const QColor& color) override;
  void Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) override;

 private:
  void Painted() const {
    if (painted_) painted_();
  }
  QPainter& Painter();
  QImage& image_;
  std::function<void()> painted_;
  mutable QPainter painter_;
};

class PictureBox : public QWidget, public Canvas {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Resizes the picture (twips); what was drawn stays in the top-left part.
  void SetSizeTwips(int width, int height);
  const QImage& Image() const {
    device_.Finish();
    return image_;
  }
  QColor PixelAt(int x, int y) const { return Image().pixelColor(x, y); }

  // Logs every primitive drawn from now on into `recorder` as well (nullptr
  // stops it).
  void SetRecorder(RecordingCanvas* recorder);

  // The rubber band in units of the scale; a box or a line.
  void SetRubberBox(QPointF from, QPointF to);
  void SetRubberLine(QPointF from, QPointF to);
  void ClearRubberBand();
  bool HasRubberBand() const { return rubber_.has_value(); }

 signals:
  // Button (Qt::MouseButton, 0 for a move without one) and the place.
  void MouseDown(int button, double x, double y);
  void MouseMove(int button, double x, double y);
  void MouseUp(int button, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Reallocate(QSize pixels);
  QPointF ScalePointOf(QPointF pixel) const;

  struct RubberBand {
    bool box = true;
    QPointF from;  // twips
    QPointF to;
  };
  QImage image_;
  ImageDevice device_;
  RecordingCanvas* recorder_ = nullptr;
  std::optional<RubberBand> rubber_;
};

}  // namespace dravik::kelvane::ui
