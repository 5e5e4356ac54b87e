/*
 * Paints figures into an image and shows that image on the widget. Primitives reach the image
 * device in twips, are divided down to pixels and, when they change the image, schedule a repaint,
 * which copies the image to the screen and lays the rubber band over it. The device leaves its
 * painter open between primitives, so it has to be finished before the image is read, filled,
 * replaced or written directly. Mouse places go the other way, from pixels through twips to scale
 * units.
 */
#include "kelvane/ui/common/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {
namespace {

QPointF Px(QPointF twips) { return twips / kTwipsPerPixel; }

QPen PenOf(const StrokeStyle& style) {
  QPen pen(style.color);
  pen.setWidth(style.width);
  pen.setCapStyle(Qt::FlatCap);
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine};
  // Codes 1 to 4 pick from the table, 2 giving a dotted line; 0 and any code out of range keep the
  // pen's solid default.
  if (style.style > 0 && style.style <= 4) pen.setStyle(kStyles[style.style]);
  return pen;
}

void PrepareImage(QImage& image) {
  // 96 dots per inch, so fonts are drawn at the size the metrics give.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
}

}  // namespace

void ImageDevice::Finish() const {
  if (painter_.isActive()) painter_.end();
}

QPainter& ImageDevice::Painter() {
  if (!painter_.isActive()) painter_.begin(&image_);
  return painter_;
}

void ImageDevice::Clear(const QColor& back) {
  Finish();
  image_.fill(back);
  Painted();
}

void ImageDevice::Line(QPointF from, QPointF to, const StrokeStyle& pen) {
  QPainter& p = Painter();
  p.setPen(PenOf(pen));
  p.drawLine(Px(from), Px(to));
  Painted();
}

void ImageDevice::Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) {
  QPainter& p = Painter();
  QRectF r(Px(rect.topLeft()), Px(rect.bottomRight()));
  if (fill.isValid()) p.fillRect(r, fill);
  p.setPen(PenOf(pen));
  // The shared painter may still hold the brush of an earlier polygon or ellipse, and drawRect
  // would fill the box with it.
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  Painted();
}

void ImageDevice::Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) {
  QPolygonF polygon;
  for (const QPointF& p : points) polygon << Px(p);
  QPainter& p = Painter();
  p.setPen(PenOf(pen));
  p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  p.drawPolygon(polygon);
  Painted();
}

void ImageDevice::Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) {
  QPainter& p = Painter();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(PenOf(pen));
  p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  p.drawEllipse(Px(centre), radiusX / kTwipsPerPixel, radiusY / kTwipsPerPixel);
  Painted();
}

void ImageDevice::Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) {
  // A text wholly off the image paints nothing, and is not shaped for it: a
  // zoomed figure pushes most of its texts off the picture. No glyph reaches
  // further than two ems from its place in the text.
  const double em = TextHeightTwips(font);
  // With 10 characters and an em of 200 twips the rectangle starts 400 left of and above the place
  // and is 4800 wide and 1000 high.
  const QRectF reach(topLeft.x() - 2.0 * em, topLeft.y() - 2.0 * em, (static_cast<double>(text.size()) + 2.0) * 2.0 * em,
                     5.0 * em);
  if (!reach.intersects(QRectF(0.0, 0.0, image_.width() * kTwipsPerPixel, image_.height() * kTwipsPerPixel))) return;
  QPainter& p = Painter();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(font);
  p.setPen(color);
  // The recorded place is the top-left corner of the text cell; the glyphs
  // stand on the cell's baseline, not on the face's taller line.
  p.drawText(Px(topLeft + QPointF(0.0, TextAscentTwips(font))), text);
  Painted();
}

void ImageDevice::Point(QPointF at, const QColor& color) {
  QPoint p = Px(at).toPoint();
  if (!image_.rect().contains(p)) return;
  // The pixel is written past the painter, which must not be active on the image meanwhile.
  Finish();
  image_.setPixelColor(p, color);
  Painted();
}

// The image is declared before the device that refers to it, so it still exists when the device's
// destructor ends the painter.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Canvas(0.0, 0.0), device_(image_, [this] { update(); }) {
  setMouseTracking(true);
  AddDevice(&device_);
  Reallocate(QSize(1, 1));
}

void PictureBox::Reallocate(QSize pixels) {
  pixels = pixels.expandedTo(QSize(1, 1));
  // Resizing a visible widget already comes here through resizeEvent, so the second call from
  // SetSizeTwips finds the size equal and leaves the image alone.
  if (image_.size() == pixels) return;
  device_.Finish();
  QImage grown(pixels, QImage::Format_RGB32);
  PrepareImage(grown);
  grown.fill(BackColor());
  if (!image_.isNull()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
  SetArea(kTwipsPerPixel * pixels.width(), kTwipsPerPixel * pixels.height());
}

// A hidden widget gets its resize event only when shown; a page draws its
// figures before that.
void PictureBox::SetSizeTwips(int width, int height) {
  resize(ToPixels(width), ToPixels(height));
  Reallocate(size());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Reallocate(size());
}

void PictureBox::SetRecorder(RecordingCanvas* recorder) {
  // The old recorder is still used here, so it must stay alive until it is replaced or nullptr is
  // set.
  if (recorder_) RemoveDevice(&recorder_->Log());
  recorder_ = recorder;
  if (recorder_) AddDevice(&recorder_->Log());
}

void PictureBox::SetRubberBox(QPointF from, QPointF to) {
  // Held in twips, so a later change of scale does not move the band.
  rubber_ = RubberBand{true, ToTwips(from.x(), from.y()), ToTwips(to.x(), to.y())};
  update();
}

void PictureBox::SetRubberLine(QPointF from, QPointF to) {
  rubber_ = RubberBand{false, ToTwips(from.x(), from.y()), ToTwips(to.x(), to.y())};
  update();
}

void PictureBox::ClearRubberBand() {
  rubber_.reset();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  device_.Finish();
  QPainter p(this);
  p.drawImage(0, 0, image_);
  if (!rubber_) return;
  // Dashed, in a colour that shows on the black and the white pictures.
  QPen pen(QColor(255, 128, 0));
  pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (rubber_->box) {
    // A drag up or to the left gives a negative width or height, which normalized turns round.
    p.drawRect(QRectF(Px(rubber_->from), Px(rubber_->to)).normalized());
  } else {
    p.drawLine(Px(rubber_->from), Px(rubber_->to));
  }
}

QPointF PictureBox::ScalePointOf(QPointF pixel) const { return FromTwips(pixel * kTwipsPerPixel); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
  QPointF at = ScalePointOf(event->position());
  emit MouseDown(static_cast<int>(event->button()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  QPointF at = ScalePointOf(event->position());
  // A move reports all buttons held as a bit mask, left and right together giving 3, where press
  // and release report the one that changed.
  emit MouseMove(static_cast<int>(event->buttons()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  QPointF at = ScalePointOf(event->position());
  emit MouseUp(static_cast<int>(event->button()), at.x(), at.y());
}

}  // namespace dravik::kelvane::ui
