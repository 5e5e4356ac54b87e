// A figure drawn through the canvas: its twips on the recorder and its pixels
// on the picture box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {
namespace {

// A 3000 × 1500 twips picture (200 × 100 px) scaled to a 20 m × 10 m block
// with y upward: Scale (0, 10)-(20, 0). One metre is 150 twips (10 px).
void DrawBlock(Canvas& c) {
  c.SetBackColor(Qt::white);
  c.Cls();
  c.Scale(0.0, 10.0, 20.0, 0.0);
  c.Box(2.0, 8.0, 18.0, 2.0, QColor(0, 0, 255));
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(QColor(255, 0, 0));
  c.Circle(10.0, 5.0, 1.0, QColor(255, 0, 0));
  c.SetFillStyle(FillStyle::Transparent);
  c.Line(2.0, 5.0, 18.0, 5.0, QColor(0, 128, 0));
  c.SetCurrentX(2.0);
  c.SetCurrentY(9.5);
  c.Print("法線平行方向");
}

TEST(Canvas, ScaleMapsTheCornersAndYRunsUp) {
  RecordingCanvas c(3000, 1500);
  c.Scale(0.0, 10.0, 20.0, 0.0);
  EXPECT_EQ(c.ToTwips(0.0, 10.0), QPointF(0, 0));
  EXPECT_EQ(c.ToTwips(20.0, 0.0), QPointF(3000, 1500));
  EXPECT_EQ(c.ToTwips(2.0, 8.0), QPointF(300, 300));
  EXPECT_DOUBLE_EQ(c.FromTwips(QPointF(1500, 750)).x(), 10.0);
  EXPECT_DOUBLE_EQ(c.FromTwips(QPointF(1500, 750)).y(), 5.0);
  c.ScaleTwips();
  EXPECT_EQ(c.ToTwips(120.0, 45.0), QPointF(120, 45));
}

TEST(PictureBox, AFigureRecordsItsTwipsAndSetsItsPixels) {
  PictureBox box;
  box.SetSizeTwips(3000, 1500);
  RecordingCanvas recorder(3000, 1500);
  box.SetRecorder(&recorder);
  DrawBlock(box);

  const auto boxes = recorder.Of(DrawRecord::Kind::Box);
  ASSERT_EQ(boxes.size(), 1u) << recorder.Dump();
  EXPECT_EQ(boxes[0].a, QPointF(300, 300));
  EXPECT_EQ(boxes[0].b, QPointF(2700, 1200));
  EXPECT_FALSE(boxes[0].fill.isValid());
  const auto circles = recorder.Of(DrawRecord::Kind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].a, QPointF(1500, 750));
  EXPECT_EQ(circles[0].b, QPointF(150, 150));  // 1 m in x units
  EXPECT_EQ(circles[0].fill, QColor(255, 0, 0));
  const auto lines = recorder.Of(DrawRecord::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].a, QPointF(300, 750));
  EXPECT_EQ(lines[0].b, QPointF(2700, 750));
  const auto texts = recorder.TextsEqual("法線平行方向");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].a, QPointF(300, 75));  // top-left corner at the current point
  EXPECT_DOUBLE_EQ(box.CurrentX(), 0.0);    // Print moves to the next line
  EXPECT_LT(box.CurrentY(), 9.5);

  // Pixels: the box edge at x = 20 px, the filled circle at the centre
  // (100, 50), the line at y = 50 px, white outside.
  EXPECT_EQ(box.PixelAt(20, 40), QColor(0, 0, 255));
  EXPECT_EQ(box.PixelAt(100, 46), QColor(255, 0, 0));
  EXPECT_EQ(box.PixelAt(40, 50), QColor(0, 128, 0));
  EXPECT_EQ(box.PixelAt(5, 95), QColor(Qt::white));
  testkit::Figshot(box.Image(), "picture-box-block");
}

TEST(PictureBox, TheRubberBandIsNotDrawnIntoTheImage) {
  PictureBox box;
  box.SetSizeTwips(1500, 1500);
  box.SetBackColor(Qt::black);
  box.Cls();
  box.SetRubberBox(QPointF(150, 150), QPointF(1200, 1200));
  EXPECT_TRUE(box.HasRubberBand());
  EXPECT_EQ(box.PixelAt(10, 10), QColor(Qt::black));
  box.ClearRubberBand();
  EXPECT_FALSE(box.HasRubberBand());
}

// The text cell of the laid-out Gothic faces: the em in whole pixels at 96
// dots per inch (points × 96 / 72, rounded), 15 twips a pixel.
TEST(Canvas, TheTextCellIsTheLaidOutHeightOfThePointSize) {
  struct Case {
    double points;
    double twips;
  };
  for (const Case& c : {Case{9, 180}, Case{10, 195}, Case{12, 240}, Case{14, 285}}) {
    RecordingCanvas canvas(3000, 3000);
    canvas.SetFontSize(c.points);
    EXPECT_DOUBLE_EQ(canvas.TextHeight("右"), c.twips) << c.points;
    canvas.PrintAt(100, 300, "右");
    EXPECT_DOUBLE_EQ(canvas.CurrentY(), 300 + c.twips) << c.points;  // the next line
    EXPECT_EQ(canvas.TextsEqual("右").at(0).a, QPointF(100, 300)) << c.points;
  }
}

// A kanji printed at a point stands in the text cell below it, top on top,
// as the figures place it: its ink starts within a fifth of the cell below
// the point and ends inside the cell, so a label printed a cell's height
// above a line stays clear of it. (Drawn on the face's own ascent, the
// kanji sank a quarter of an em, past the cell's bottom.)
TEST(PictureBox, AKanjiStandsInsideItsTextCell) {
  for (double points : {9.0, 10.0, 12.0, 14.0}) {
    PictureBox box;
    box.SetSizeTwips(1500, 1500);
    box.SetBackColor(Qt::black);
    box.Cls();
    box.SetForeColor(Qt::white);
    box.SetFontSize(points);
    const int top = 40;  // px, 600 twips
    box.PrintAt(150, 600, "右");
    const int cell = ToPixels(box.TextHeight("右"));
    int first = -1, last = -1;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        if (box.PixelAt(x, y).lightness() < 128) continue;
        if (first < 0) first = y;
        last = y;
      }
    }
    ASSERT_GE(first, 0) << points;
    // One pixel of edge shading either side: the em of 10 and 14 points is
    // a third of a pixel off the whole-pixel cell.
    EXPECT_GE(first, top - 1) << points;
    EXPECT_LE(first, top + cell / 5) << points;
    EXPECT_LE(last, top + cell) << points;
  }
}

// A text is drawn wherever any of its glyphs reaches the picture, however
// far its start lies outside; one wholly off the picture leaves every pixel
// as it was.
TEST(PictureBox, ATextPartlyOnThePictureIsDrawnAndOneOffItLeavesItAsItWas) {
  const QString text = QString::fromUtf8("法線平行方向");
  struct Case {
    const char* name;
    QPointF at;  // twips
    bool painted;
  };
  // 200 x 100 px; the text is six ems of 180 twips, 1080 twips long.
  const Case cases[] = {
      {"its last character on the left edge", {-1080 + 120, 600}, true},
      {"its first character on the right edge", {3000 - 120, 600}, true},
      {"its glyphs' foot on the top edge", {600, -120}, true},
      {"wholly left of the picture", {-1080 - 200, 600}, false},
      {"wholly right of the picture", {3000 + 200, 600}, false},
      {"wholly above the picture", {600, -600}, false},
      {"wholly below the picture", {600, 1500 + 200}, false},
  };
  for (const Case& k : cases) {
    PictureBox box;
    box.SetSizeTwips(3000, 1500);
    box.SetBackColor(Qt::black);
    box.Cls();
    box.SetForeColor(Qt::white);
    box.PrintAt(k.at.x(), k.at.y(), text);
    int lit = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (box.PixelAt(x, y) != QColor(Qt::black)) ++lit;
    EXPECT_EQ(lit > 0, k.painted) << k.name << ": " << lit << " pixels";
  }
}

// What the screen shows of a picture box: its window's pixels as the
// platform holds them, after the queued events have run.
QImage Shown(QWidget& window) {
  QApplication::processEvents();
  QApplication::processEvents();
  QScreen* screen = window.windowHandle() ? window.windowHandle()->screen() : QApplication::primaryScreen();
  return screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A figure drawn again while its picture box is on screen shows at once:
// every drawing call schedules the repaint, no sub-tab switch is needed.
TEST(PictureBox, TheScreenFollowsEveryDrawingCall) {
  PictureBox box;
  box.SetSizeTwips(1500, 1500);
  box.SetBackColor(Qt::white);
  box.Cls();
  box.show();
  QElapsedTimer waited;
  waited.start();
  while (!box.windowHandle() || !box.windowHandle()->isExposed()) {
    ASSERT_LT(waited.elapsed(), 5000) << "the picture box was never shown";
    QApplication::processEvents();
  }
  ASSERT_EQ(Shown(box).pixelColor(50, 50), QColor(Qt::white));

  struct Step {
    const char* what;
    std::function<void(PictureBox&)> draw;
    QPoint at;
    QColor expected;
  };
  const Step steps[] = {
      {"Cls", [](PictureBox& b) { b.SetBackColor(Qt::black); b.Cls(); }, {50, 50}, Qt::black},
      {"Line", [](PictureBox& b) { b.Line(0, 450, 1500, 450, QColor(0, 255, 0)); }, {50, 30}, QColor(0, 255, 0)},
      {"Box", [](PictureBox& b) { b.Box(150, 900, 600, 1350, QColor(0, 0, 255), true); }, {20, 80}, QColor(0, 0, 255)},
      {"Circle", [](PictureBox& b) {
         b.SetFillStyle(FillStyle::Solid);
         b.SetFillColor(QColor(255, 0, 0));
         b.Circle(1125, 1125, 150, QColor(255, 0, 0));
       }, {75, 75}, QColor(255, 0, 0)},
      {"PSet", [](PictureBox& b) { b.PSet(1350, 150, QColor(255, 255, 0)); }, {90, 10}, QColor(255, 255, 0)},
  };
  for (const Step& step : steps) {
    step.draw(box);
    const QImage shown = Shown(box);
    EXPECT_EQ(shown.pixelColor(step.at), step.expected) << step.what;
    EXPECT_EQ(shown.pixelColor(step.at), box.PixelAt(step.at.x(), step.at.y())) << step.what;
  }
}

// An image device that ends its painter after every primitive: each is
// painted by a painter of its own.
class PainterPerPrimitive : public CanvasDevice {
 public:
  explicit PainterPerPrimitive(QImage& image) : image_(image) {}
  void Clear(const QColor& back) override { Then([&] { image_.Clear(back); }); }
  void Line(QPointF from, QPointF to, const StrokeStyle& pen) override { Then([&] { image_.Line(from, to, pen); }); }
  void Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) override {
    Then([&] { image_.Box(rect, pen, fill); });
  }
  void Ellipse(QPointF centre, double rx, double ry, const StrokeStyle& pen, const QColor& fill) override {
    Then([&] { image_.Ellipse(centre, rx, ry, pen, fill); });
  }
  void Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) override {
    Then([&] { image_.Text(topLeft, text, font, color); });
  }
  void Point(QPointF at, const QColor& color) override { Then([&] { image_.Point(at, color); }); }
  void Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) override {
    Then([&] { image_.Polygon(points, pen, fill); });
  }

 private:
  template <typename Paint>
  void Then(Paint paint) {
    paint();
    image_.Finish();
  }
  ImageDevice image_;
};

// A figure whose every primitive follows one that sets other state: a
// filled polygon before an outline, a thick dashed line before a thin solid
// one, a text and an unfilled circle before lines, a point in between.
void DrawEveryPrimitive(Canvas& c) {
  c.SetBackColor(Qt::black);
  c.Cls();
  c.FilledPolygon({{150, 150}, {900, 300}, {300, 900}}, QColor(0, 128, 255));
  c.Box(600, 600, 1400, 1100, QColor(255, 255, 255));
  c.SetDrawWidth(3);
  c.SetDrawStyle(1);
  c.Line(0, 1200, 1500, 1300, QColor(255, 0, 0));
  c.SetDrawWidth(1);
  c.SetDrawStyle(0);
  c.SetForeColor(Qt::white);
  c.Line(0, 1350, 1500, 1250);
  c.PrintAt(150, 1000, "杭 -12.500");
  c.Line(150, 1180, 1400, 1180, QColor(0, 255, 0));
  c.Circle(1100, 400, 200, QColor(255, 255, 0));
  c.PSet(1450, 50, QColor(255, 0, 255));
  c.Line(1000, 100, 1450, 700, QColor(0, 255, 255));
  c.SetFillStyle(FillStyle::Solid);
  c.SetFillColor(QColor(64, 64, 64));
  c.Box(1200, 1350, 1450, 1450);
  c.SetFontBold(true);
  c.PrintAt(700, 150, "法線");
}

// The picture box paints a figure with one painter; the pixels are those of
// a painter made for every primitive, and a picture grown in between keeps
// what was drawn before.
TEST(PictureBox, OnePainterForAFigurePaintsWhatAPainterPerPrimitivePaints) {
  PictureBox box;
  box.SetSizeTwips(1500, 1500);
  DrawEveryPrimitive(box);

  QImage expected(100, 100, QImage::Format_RGB32);
  expected.setDotsPerMeterX(3780);
  expected.setDotsPerMeterY(3780);
  PainterPerPrimitive device(expected);
  RecordingCanvas canvas(1500, 1500);
  canvas.AddDevice(&device);
  DrawEveryPrimitive(canvas);
  testkit::Figshot(box.Image(), "picture-box-every-primitive");
  EXPECT_EQ(box.Image(), expected);

  box.SetSizeTwips(3000, 1500);  // between two lines of a figure
  box.Line(1500, 750, 2900, 750, QColor(255, 255, 255));
  EXPECT_EQ(box.Image().copy(0, 0, 100, 100), expected);
  EXPECT_EQ(box.PixelAt(150, 50), QColor(255, 255, 255));
}

// The widths are measured once for every text and font: each answer is the
// width of the font set when it is asked.
TEST(Canvas, TextWidthIsTheWidthInTheFontSetWhenAsked) {
  RecordingCanvas c(3000, 1500);
  const QString text = QStringLiteral(" -12.500 杭 ");
  auto font = [](double points, bool bold) {
    QFont f = JapaneseFont(points);
    f.setBold(bold);
    return f;
  };
  struct Case {
    double points;
    bool bold;
  };
  for (const Case& k : {Case{9.0, false}, Case{18.0, false}, Case{18.0, true}, Case{9.0, true}, Case{9.0, false}}) {
    c.SetFontSize(k.points);
    c.SetFontBold(k.bold);
    EXPECT_DOUBLE_EQ(c.TextWidth(text), TextWidthTwips(font(k.points, k.bold), text)) << k.points << " " << k.bold;
    EXPECT_DOUBLE_EQ(c.TextHeight(text), TextHeightTwips(font(k.points, k.bold))) << k.points << " " << k.bold;
  }
  c.SetFontSize(9.0);
  c.SetFontBold(false);
  const double nine = c.TextWidth(text);
  c.SetFontSize(18.0);
  EXPECT_GT(c.TextWidth(text), 1.8 * nine);
}

TEST(Twips, FixedScaleOfTheScreen) {
  EXPECT_EQ(kMainWindowWidthTwips, 12000);
  EXPECT_EQ(kMainWindowHeightTwips, 9000);
  EXPECT_EQ(LabelOffsetPx, 12);
  EXPECT_EQ(ToPixels(11715), 781);
  EXPECT_DOUBLE_EQ(ArrowHeadLength, 80.0);
  EXPECT_DOUBLE_EQ(ArrowHeadHalfWidth, 30.0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
