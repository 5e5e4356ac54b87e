#include "kelvane/ui/common/canvas.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {
namespace {

// Half the width of a line drawn one pixel wide, twips.
constexpr double kLineHalfWidth = 7.5;

// 96 dots per inch is 3780 dots per metre: 15 twips to the dot.
const QImage& MetricsDevice() {
  static const QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(3780);
    i.setDotsPerMeterY(3780);
    return i;
  }();
  return image;
}

// The em of the font in pixels at 96 dots per inch.
double EmPixels(const QFont& font) {
  if (font.pixelSize() > 0) return font.pixelSize();
  return font.pointSizeF() * 96.0 / 72.0;
}

// The typographic ascent of the face as a fraction of its em (the OS/2
// table's sTypoAscender over unitsPerEm); without that table, the share of
// the ascent in the face's line height.
double AscentFraction(const QFont& font) {
  static QHash<QString, double> known;
  const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                      (font.italic() ? QStringLiteral("i") : QString());
  if (auto it = known.constFind(key); it != known.constEnd()) return *it;
  double fraction = 0.0;
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
  constexpr int kTypoAscenderAt = 68;
  if (os2.size() >= kTypoAscenderAt + 2 && raw.unitsPerEm() > 0) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(os2.constData()) + kTypoAscenderAt;
    const auto ascender = static_cast<std::int16_t>((bytes[0] << 8) | bytes[1]);
    fraction = ascender / raw.unitsPerEm();
  }
  if (!(fraction > 0.5 && fraction <= 1.0)) {
    QFontMetricsF metrics(font, &MetricsDevice());
    fraction = metrics.height() > 0.0 ? metrics.ascent() / metrics.height() : 0.8;
  }
  known.insert(key, fraction);
  return fraction;
}

}  // namespace

double TextWidthTwips(const QFont& font, const QString& text) {
  QFontMetricsF metrics(font, &MetricsDevice());
  return metrics.horizontalAdvance(text) * kTwipsPerPixel;
}

double TextHeightTwips(const QFont& font) { return std::round(EmPixels(font)) * kTwipsPerPixel; }

double TextAscentTwips(const QFont& font) { return AscentFraction(font) * EmPixels(font) * kTwipsPerPixel; }

Canvas::Canvas(double widthTwips, double heightTwips) : areaWidth_(widthTwips), areaHeight_(heightTwips) {
  ScaleTwips();
}

void Canvas::RemoveDevice(CanvasDevice* device) {
  devices_.erase(std::remove(devices_.begin(), devices_.end(), device), devices_.end());
}

void Canvas::SetArea(double widthTwips, double heightTwips) {
  areaWidth_ = widthTwips;
  areaHeight_ = heightTwips;
  if (!userScale_) ScaleTwips();
}

void Canvas::ScaleTwips() {
  userScale_ = false;
  left_ = 0.0;
  top_ = 0.0;
  width_ = areaWidth_;
  height_ = areaHeight_;
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  userScale_ = true;
  left_ = x1;
  top_ = y1;
  width_ = x2 - x1;
  height_ = y2 - y1;
}

double Canvas::XToTwips(double x) const { return width_ == 0.0 ? 0.0 : (x - left_) * areaWidth_ / width_; }
double Canvas::YToTwips(double y) const { return height_ == 0.0 ? 0.0 : (y - top_) * areaHeight_ / height_; }
double Canvas::WidthToTwips(double w) const { return width_ == 0.0 ? 0.0 : w * areaWidth_ / width_; }
double Canvas::HeightToTwips(double h) const { return height_ == 0.0 ? 0.0 : h * areaHeight_ / height_; }
QPointF Canvas::ToTwips(double x, double y) const { return {XToTwips(x), YToTwips(y)}; }

QPointF Canvas::FromTwips(QPointF t) const {
  double x = areaWidth_ == 0.0 ? left_ : left_ + t.x() * width_ / areaWidth_;
  double y = areaHeight_ == 0.0 ? top_ : top_ + t.y() * height_ / areaHeight_;
  return {x, y};
}

QFont Canvas::CurrentFont() const {
  if (!font_) {
    font_ = JapaneseFont(fontSize_);
    font_->setBold(bold_);
  }
  return *font_;
}

StrokeStyle Canvas::Pen(const std::optional<QColor>& color) const { return {color.value_or(fore_), drawWidth_, drawStyle_}; }

QColor Canvas::AreaFill(const QColor& line, bool filledWithLineColor) const {
  if (filledWithLineColor) return line;
  return fill_ == FillStyle::Solid ? fillColor_ : QColor();
}

void Canvas::Cls() {
  texts_.Reset();
  for (CanvasDevice* d : devices_) d->Clear(back_);
  currentX_ = left_;
  currentY_ = top_;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
  StrokeStyle pen = Pen(color);
  QPointF a = ToTwips(x1, y1), b = ToTwips(x2, y2);
  for (CanvasDevice* d : devices_) d->Line(a, b, pen);
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<QColor> color) { Line(currentX_, currentY_, x2, y2, color); }

void Canvas::Box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filledWithLineColor) {
  StrokeStyle pen = Pen(color);
  QRectF rect = QRectF(ToTwips(x1, y1), ToTwips(x2, y2)).normalized();
  QColor fill = AreaFill(pen.color, filledWithLineColor);
  if (fill.isValid()) texts_.Erase(rect);
  for (CanvasDevice* d : devices_) d->Box(rect, pen, fill);
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::Circle(double x, double y, double r, std::optional<QColor> color) {
  StrokeStyle pen = Pen(color);
  double radius = std::fabs(WidthToTwips(r));
  QPointF centre = ToTwips(x, y);
  QColor fill = AreaFill(pen.color, false);
  for (CanvasDevice* d : devices_) d->Ellipse(centre, radius, radius, pen, fill);
  currentX_ = x;
  currentY_ = y;
}

void Canvas::FilledPolygon(const std::vector<QPointF>& points, std::optional<QColor> color) {
  if (points.empty()) return;
  StrokeStyle pen = Pen(color);
  std::vector<QPointF> twips;
  twips.reserve(points.size());
  for (const QPointF& p : points) twips.push_back(ToTwips(p.x(), p.y()));
  for (CanvasDevice* d : devices_) d->Polygon(twips, pen, pen.color);
}

void Canvas::PSet(double x, double y, std::optional<QColor> color) {
  QPointF at = ToTwips(x, y);
  for (CanvasDevice* d : devices_) d->Point(at, color.value_or(fore_));
  currentX_ = x;
  currentY_ = y;
}

const Canvas::TextWidths& Canvas::WidthsOf(const QString& text) const {
  WidthKey key{fontSize_, bold_, text};
  if (auto it = widths_.constFind(key); it != widths_.constEnd()) return *it;
  // A figure shows a few hundred distinct texts; a session that zooms and
  // switches through many piers starts afresh now and then.
  constexpr qsizetype kMostWidthsKept = 1 << 14;
  if (widths_.size() >= kMostWidthsKept) widths_.clear();
  const QFont font = CurrentFont();
  const qsizetype firstInk = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); }) - text.cbegin();
  qsizetype lastInk = text.size();
  while (lastInk > firstInk && text.at(lastInk - 1).isSpace()) --lastInk;
  const TextWidths widths{TextWidthTwips(font, text), TextWidthTwips(font, text.left(firstInk)),
                          TextWidthTwips(font, text.mid(lastInk))};
  return *widths_.insert(std::move(key), widths);
}

QRectF Canvas::InkAt(QPointF at, const QString& text) const {
  const TextWidths& widths = WidthsOf(text);
  return TextInk(at, text, TextHeightTwips(CurrentFont()), widths.full, widths.leading, widths.trailing);
}

QRectF Canvas::HeldClear(const QRectF& ink) const {
  if (ink.isEmpty()) return ink;
  const double half = textGap_ / 2.0;
  return ink.adjusted(-half, -half, half, half);
}

QRectF Canvas::HeldArea() const {
  const double half = textGap_ / 2.0;
  return DrawingArea().adjusted(-half, -half, half, half);
}

bool Canvas::TextFitsAt(double x, double y, const QString& text) {
  const QRectF ink = InkAt(ToTwips(x, y), text);
  if (ink.isEmpty()) return true;
  if (!DrawingArea().contains(ink)) return false;
  return texts_.Fits(HeldClear(ink));
}

bool Canvas::TextInsideAt(double x, double y, const QString& text) const {
  const QRectF ink = InkAt(ToTwips(x, y), text);
  return ink.isEmpty() || DrawingArea().contains(ink);
}

bool Canvas::Print(const QString& text) {
  QFont font = CurrentFont();
  QPointF at = ToTwips(currentX_, currentY_);
  const QRectF ink = InkAt(at, text);
  // A text with no room beside its anchor is left out rather than drawn
  // where it would be read as another item's.
  const std::optional<QPointF> move = texts_.Place(HeldClear(ink), text, HeldArea(), textsOnTheirLine_);
  if (move)
    for (CanvasDevice* d : devices_) d->Text(at + *move, text, font, fore_);
  // The next line lies below on the screen, whichever way y runs.
  currentX_ = left_;
  if (areaHeight_ != 0.0) currentY_ += TextHeightTwips(font) * height_ / areaHeight_;
  return move.has_value();
}

bool Canvas::PrintAt(double x, double y, const QString& text) {
  currentX_ = x;
  currentY_ = y;
  return Print(text);
}

void Canvas::PrintNote(double x, double y, const QString& text, const QColor& back) {
  const QPointF at = ToTwips(x, y);
  const QRectF ink = InkAt(at, text);
  if (ink.isEmpty()) return;
  // A pixel of the back colour around the glyphs, so that no line runs up
  // to them.
  const QRectF area = ink.adjusted(-kTwipsPerPixel, -kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel);
  const StrokeStyle pen{back, 1, 0};
  const QFont font = CurrentFont();
  for (CanvasDevice* d : devices_) {
    d->Box(area, pen, back);
    d->Text(at, text, font, fore_);
  }
  texts_.AddObstacle(HeldClear(ink));
}

void Canvas::KeepTextsOffLine(double x1, double y1, double x2, double y2, double clearance) {
  // The line as a chain of small boxes, so that a raked line keeps only
  // the texts near it away, not all those within its bounding box; a level
  // or upright line is its own box.
  const QPointF a = ToTwips(x1, y1), b = ToTwips(x2, y2);
  const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
  const bool straight = a.x() == b.x() || a.y() == b.y();
  const int steps = straight ? 1 : std::max(1, static_cast<int>(std::ceil(length / 150.0)));
  // A piece beyond the picture is left out: a text over it there could not
  // be seen. A zoomed section's soil boundaries run far past its window.
  const QRectF picture = DrawingArea();
  // A text kept apart from the others holds half the gap clear around its
  // ink, which keeps it off the line as far: the line's own clearance
  // takes that half back, so that a text stands as near the line as asked.
  // Whatever is taken back, the line keeps its own width (a pixel at the
  // least): a level or upright line kept off with nothing either side of it
  // would be a box of no area, which no text covers, and texts would be
  // printed across it.
  clearance = std::max(kLineHalfWidth, clearance - textGap_ / 2.0);
  for (int k = 0; k < steps; ++k) {
    const QPointF from = a + (b - a) * (static_cast<double>(k) / steps);
    const QPointF to = a + (b - a) * (static_cast<double>(k + 1) / steps);
    const QRectF piece = QRectF(from, to).normalized().adjusted(-clearance, -clearance, clearance, clearance);
    if (picture.isEmpty() || picture.intersects(piece)) texts_.AddObstacle(piece);
  }
}

void Canvas::Tag(FigureTag tag, const QString& text) {
  tag.text = text.trimmed().toStdString();
  for (CanvasDevice* d : devices_) d->Tag(tag);
}

void Canvas::TagLevel(const QString& text, double x1, double y1, double x2, double y2) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::Level;
  const QPointF a = ToTwips(x1, y1), b = ToTwips(x2, y2);
  tag.a = {a.x(), a.y()};
  tag.b = {b.x(), b.y()};
  Tag(std::move(tag), text);
}

void Canvas::TagValue(const QString& text, double x, double y, const QRectF& area) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::Value;
  const QPointF a = ToTwips(x, y);
  const QRectF box = QRectF(ToTwips(area.left(), area.top()), ToTwips(area.right(), area.bottom())).normalized();
  tag.a = {a.x(), a.y()};
  tag.area = {box.left(), box.top(), box.right(), box.bottom()};
  Tag(std::move(tag), text);
}

void Canvas::TagChainValue(int chain, const QString& text, double x1, double y1, double x2, double y2) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::ChainValue;
  tag.group = chain;
  const QPointF a = ToTwips(x1, y1), b = ToTwips(x2, y2);
  tag.a = {a.x(), a.y()};
  tag.b = {b.x(), b.y()};
  Tag(std::move(tag), text);
}

void Canvas::TagChainLeftOut(int chain, double x1, double y1, double x2, double y2, const QString& mark) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::ChainLeftOut;
  tag.group = chain;
  const QPointF a = ToTwips(x1, y1), b = ToTwips(x2, y2);
  tag.a = {a.x(), a.y()};
  tag.b = {b.x(), b.y()};
  Tag(std::move(tag), mark);
}

void Canvas::TagNote(const QString& text) {
  FigureTag tag;
  tag.kind = FigureTag::Kind::Note;
  Tag(std::move(tag), text);
}

double Canvas::TextWidth(const QString& text) const {
  double twips = WidthsOf(text).full;
  return areaWidth_ == 0.0 ? 0.0 : std::fabs(twips * width_ / areaWidth_);
}

double Canvas::TextHeight(const QString&) const {
  double twips = TextHeightTwips(CurrentFont());
  return areaHeight_ == 0.0 ? 0.0 : std::fabs(twips * height_ / areaHeight_);
}

}  // namespace dravik::kelvane::ui
