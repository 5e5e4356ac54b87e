#pragma once
// Drawing of the figures and diagrams, as the picture boxes of the windows
// draw: lines, boxes, circles and text in the picture's own scale, with a
// current point, colours, fill style and font size kept between calls.
//
// The scale is twips with the origin at the top-left corner until Scale sets
// a user scale: Scale(x1, y1, x2, y2) maps (x1, y1) to the top-left and
// (x2, y2) to the bottom-right corner of the drawing area, so y may grow
// upward. Every primitive is turned into twips and handed to the canvas's
// devices: a picture box paints its image, a RecordingCanvas logs it, so a
// test checks a figure as numbers in twips.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "kelvane/ui/common/figure_rules.h"
#include "kelvane/ui/common/text_placement.h"

namespace dravik::kelvane::ui {

// What a primitive looks like once in twips.
struct StrokeStyle {
  QColor color;
  int width = 1;  // pixels, as DrawWidth
  int style = 0;  // DrawStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
};

// One device the primitives reach, in twips from the drawing area's corner.
class CanvasDevice {
 public:
  virtual ~CanvasDevice() = default;
  virtual void Clear(const QColor& back) = 0;
  virtual void Line(QPointF from, QPointF to, const StrokeStyle& pen) = 0;
  // `fill` invalid: outline only.
  virtual void Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) = 0;
  virtual void Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) = 0;
  virtual void Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) = 0;
  virtual void Point(QPointF at, const QColor& color) = 0;
  // A closed outline filled with `fill` (invalid: outline only). Devices
  // that know no polygon draw its outline.
  virtual void Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) {
    (void)fill;
    for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], pen);
  }
  // What the figure says it draws (figure_rules.h), in twips; only a
  // recorder keeps it.
  virtual void Tag(const FigureTag& tag) { (void)tag; }
};

enum class FillStyle { Solid = 0, Transparent = 1 };

class Canvas {
 public:
  Canvas(double widthTwips, double heightTwips);
  virtual ~Canvas() = default;

  void AddDevice(CanvasDevice* device) { devices_.push_back(device); }
  void RemoveDevice(CanvasDevice* device);

  // The drawing area in twips.
  double AreaWidthTwips() const { return areaWidth_; }
  double AreaHeightTwips() const { return areaHeight_; }

  // Twips from the top-left corner (the default scale).
  void ScaleTwips();
  void Scale(double x1, double y1, double x2, double y2);
  double ScaleLeft() const { return left_; }
  double ScaleTop() const { return top_; }
  double ScaleWidth() const { return width_; }
  double ScaleHeight() const { return height_; }
  // A point or a length of the scale in twips of the drawing area.
  QPointF ToTwips(double x, double y) const;
  double XToTwips(double x) const;
  double YToTwips(double y) const;
  double WidthToTwips(double w) const;   // signed
  double HeightToTwips(double h) const;  // signed
  // A point in twips in the scale.
  QPointF FromTwips(QPointF twips) const;

  QColor BackColor() const { return back_; }
  void SetBackColor(const QColor& color) { back_ = color; }
  QColor ForeColor() const { return fore_; }
  void SetForeColor(const QColor& color) { fore_ = color; }
  QColor FillColor() const { return fillColor_; }
  void SetFillColor(const QColor& color) { fillColor_ = color; }
  FillStyle Fill() const { return fill_; }
  void SetFillStyle(FillStyle style) { fill_ = style; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  // The pen's line style for lines and outlines: 0 solid, 1 dash, 2 dot,
  // 3 dash-dot, 4 dash-dot-dot; other values draw solid.
  int DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(int style) { drawStyle_ = style >= 0 && style <= 4 ? style : 0; }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points) {
    if (points != fontSize_) font_.reset();
    fontSize_ = points;
  }
  bool FontBold() const { return bold_; }
  void SetFontBold(bool bold) {
    if (bold != bold_) font_.reset();
    bold_ = bold;
  }
  QFont CurrentFont() const;

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // Clears to the back colour; the current point goes to the top-left corner.
  void Cls();
  // A line in the fore colour unless a colour is given; the current point
  // moves to its end.
  void Line(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt);
  // A line from the current point.
  void LineTo(double x2, double y2, std::optional<QColor> color = std::nullopt);
  // A box with corners (x1, y1) and (x2, y2): its outline in the given or
  // fore colour, filled with the fill colour when the fill style is solid,
  // or filled with the outline colour with `filledWithLineColor` (BF).
  void Box(double x1, double y1, double x2, double y2, std::optional<QColor> color = std::nullopt,
           bool filledWithLineColor = false);
  // A circle of radius r in horizontal units of the scale, filled as Box.
  void Circle(double x, double y, double r, std::optional<QColor> color = std::nullopt);
  void PSet(double x, double y, std::optional<QColor> color = std::nullopt);
  // A closed polygon through the points (units of the scale), outlined and
  // filled in the given or fore colour: an area under a drawn profile.
  void FilledPolygon(const std::vector<QPointF>& points, std::optional<QColor> color = std::nullopt);
  // The text with its top-left corner at the current point; the current
  // point moves to the start of the next line. A text that would cover one
  // still visible on the picture is moved clear of it, or left out where
  // there is no room near its place (TextPlacement). True when it is
  // printed.
  bool Print(const QString& text);
  // Print at (x, y).
  bool PrintAt(double x, double y, const QString& text);
  // A note at (x, y) on a box of colour `back` (the picture's background)
  // that hides the lines drawn under it: printed where asked, never moved
  // or left out as a label is; texts printed later keep off it. The caller
  // keeps its labels off the place: a text under the box would be hidden.
  void PrintNote(double x, double y, const QString& text, const QColor& back);
  // Texts printed from now on stand on a line of the figure (a level's
  // elevation on the level, a soil's values in its layer): moved clear only
  // along it, never up or down onto another.
  void KeepTextsOnTheirLine(bool on) { textsOnTheirLine_ = on; }
  // Texts printed from now on (until Cls) keep off the line from (x1, y1)
  // to (x2, y2) and `clearance` twips either side of it: the outline of a
  // pile that a label must not be printed across.
  void KeepTextsOffLine(double x1, double y1, double x2, double y2, double clearance);
  // Texts printed from now on keep `gap` twips clear of each other, not
  // only of covering: two values whose cells touch (elevations on levels a
  // text's height apart) read as one block of figures. The clearance of a
  // line kept off from now on stays as given. 0 lets texts touch again.
  void KeepTextsApart(double gap) { textGap_ = gap > 0.0 ? gap : 0.0; }
  // What the figure draws, for the rules checked on its records
  // (figure_rules.h); points in units of the scale, texts as printed. A
  // level it names, from (x1, y1) to (x2, y2), or a point.
  void TagLevel(const QString& text, double x1, double y1, double x2, double y2);
  // A value shown in `area`, in view while (x, y) is.
  void TagValue(const QString& text, double x, double y, const QRectF& area);
  // A value of dimension chain `chain` measuring from (x1, y1) to (x2, y2)
  // (no text for a span of length 0), and a mark of the chain saying that
  // its values there are left out, `mark` the text it prints beside them.
  void TagChainValue(int chain, const QString& text, double x1, double y1, double x2, double y2);
  void TagChainLeftOut(int chain, double x1, double y1, double x2, double y2, const QString& mark = QString());
  // The figure's note on values left out, whether printed or not.
  void TagNote(const QString& text);
  // The size of a text in the current font, in units of the scale.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // True when the text printed at (x, y) would stand there: inside the
  // picture and clear of every text and line kept off so far.
  bool TextFitsAt(double x, double y, const QString& text);
  // True when the text printed at (x, y) would lie wholly inside the
  // picture, not cut at its edge.
  bool TextInsideAt(double x, double y, const QString& text) const;

 protected:
  // The drawing area changed size (a picture box was resized).
  void SetArea(double widthTwips, double heightTwips);

 private:
  StrokeStyle Pen(const std::optional<QColor>& color) const;
  void Tag(FigureTag tag, const QString& text);
  // What the current font gives `text`: its width and the widths of its
  // leading and trailing blanks, in twips.
  struct TextWidths {
    double full = 0.0, leading = 0.0, trailing = 0.0;
  };
  const TextWidths& WidthsOf(const QString& text) const;
  // The glyphs of `text` with its cell's top-left corner at `at` (twips).
  QRectF InkAt(QPointF at, const QString& text) const;
  // What a text placed with its ink `ink` holds clear of the other texts:
  // half the gap kept between texts on each side, so that two of them held
  // clear stand the whole gap apart. The picture grows by as much, so that
  // a text may still reach its edge.
  QRectF HeldClear(const QRectF& ink) const;
  QRectF HeldArea() const;
  // The drawing area in twips, where texts are seen.
  QRectF DrawingArea() const { return {0.0, 0.0, areaWidth_, areaHeight_}; }
  QColor AreaFill(const QColor& line, bool filledWithLineColor) const;

  std::vector<CanvasDevice*> devices_;
  TextPlacement texts_;
  double areaWidth_;
  double areaHeight_;
  bool userScale_ = false;
  double left_ = 0.0, top_ = 0.0, width_ = 0.0, height_ = 0.0;
  QColor back_ = Qt::white;
  QColor fore_ = Qt::black;
  QColor fillColor_ = Qt::black;
  FillStyle fill_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  int drawStyle_ = 0;
  double fontSize_ = 9.0;
  bool bold_ = false;
  double currentX_ = 0.0, currentY_ = 0.0;
  bool textsOnTheirLine_ = false;
  double textGap_ = 0.0;  // twips, KeepTextsApart
  // The widths measured so far, by font size, weight and text: a figure
  // measures the same labels on every repaint and at every place it tries,
  // and measuring shapes the text anew each time. The face is the same for
  // every canvas, so size and weight settle the font.
  struct WidthKey {
    double points;
    bool bold;
    QString text;
    bool operator==(const WidthKey&) const = default;
  };
  friend size_t qHash(const WidthKey& key, size_t start) noexcept {
    return qHashMulti(start, key.points, key.bold, key.text);
  }
  mutable QHash<WidthKey, TextWidths> widths_;
  // The font of the size and weight set, made once for every text drawn.
  mutable std::optional<QFont> font_;
};

// The metrics of a font as drawn on the canvases (96 dots per inch), in twips.
double TextWidthTwips(const QFont& font, const QString& text);
// The height of the text cell: what the Gothic faces the figures were laid
// out for give at the font's size, the em in whole pixels with no leading
// (180 twips at 9 points). The face drawn has much taller line metrics
// (ascent 1.16 em, descent 0.29 em); the figures place their texts by the
// cell, so the cell keeps the laid-out height.
double TextHeightTwips(const QFont& font);
// From the top of the text cell down to the baseline the glyphs are drawn
// on: the face's typographic ascent (0.88 em for the Japanese face), which
// puts the em box of a kanji exactly in the cell, top on top, as the laid-out
// faces drew it. Drawn at the face's own ascent instead, every text would
// sit about a quarter of an em lower than its figure expects.
double TextAscentTwips(const QFont& font);

}  // namespace dravik::kelvane::ui
