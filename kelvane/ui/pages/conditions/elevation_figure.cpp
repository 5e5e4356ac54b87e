/*
 * Draws a fixed schematic section of a block on piles and picks out one chosen part of it. The
 * drawing function clears the canvas to black, draws everything in white, then goes over the
 * chosen item in cyan with its caption, so the cyan has to come last. Both passes share one canvas
 * and one centre point, and the highlight repeats coordinates of the base drawing. A shape moved
 * in one pass must therefore be moved in the other.
 */
#include "kelvane/ui/pages/conditions/elevation_figure.h"

#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

// Captions are centred and blanked by counting characters, not by measuring text, so this size
// must be the one set on the canvas before an item is drawn. At 10 points a character is 200
// twips, and a six-character caption takes 1200.
constexpr double kCaptionSize = 10.0;
// 20 twips per point of the size: one full-width character, one line.
constexpr double kChar = 20.0 * kCaptionSize;

struct Elevation {
  Canvas& c;
  double cx;
  double cy;

  void L(double x1, double y1, double x2, double y2, const QColor& colour) { c.Line(x1, y1, x2, y2, colour); }
  void Cyan(double x1, double y1, double x2, double y2) { L(x1, y1, x2, y2, kCyan); }
  // Strokes from a tip to two points given as offsets from it.
  void Head(double x, double y, double dx1, double dy1, double dx2, double dy2) {
    Cyan(x, y, x + dx1, y + dy1);
    Cyan(x, y, x + dx2, y + dy2);
  }
  // A horizontal dimension between x1 and x2 at y with its extension lines.
  void Span(double x1, double x2) {
    Cyan(x1, cy - 1850, x1, cy - 2150);
    Cyan(x2, cy - 1850, x2, cy - 2150);
    const double y = cy - 2050;
    Cyan(x1, y, x2, y);
    Head(x1, y, 80, 30, 80, -30);
    Head(x2, y, -80, 30, -80, -30);
  }
  // Leaves the canvas filling in solid cyan, so each item that uses it calls DotFillOff
  // afterwards.
  void Dot(double x, double y) {
    c.SetFillColor(kCyan);
    c.SetFillStyle(FillStyle::Solid);
    c.Circle(x, y, 40, kCyan);
  }
  void DotFillOff() {
    c.SetFillColor(kBlack);
    c.SetFillStyle(FillStyle::Transparent);
  }
  void BlackBox(double x1, double y1, double x2, double y2) { c.Box(x1, y1, x2, y2, kBlack, true); }
  void Caption(double left, double top, const char* text) { c.PrintAt(left, top, QString::fromUtf8(text)); }

  void Base() {
    c.Box(cx - 1400, cy - 1800, cx + 1000, cy - 1500, kWhite);
    c.Box(cx + 1000, cy - 1800, cx + 2000, cy - 1600, kWhite);
    L(0, cy + 500, cx - 1000, cy + 500, kWhite);
    // Continues from the end of the line before, so nothing may be drawn in between: the bed runs
    // level to cx - 1000, climbs 500 to cx + 400 and goes on level.
    c.LineTo(cx + 400, cy, kWhite);
    c.LineTo(cx + 2000, cy, kWhite);
    c.Box(cx - 1300, cy - 1500, cx - 1200, cy + 2000, kWhite, true);
    c.Box(cx - 250, cy - 1500, cx - 150, cy + 2000, kWhite, true);
    // A raking pile built from 101 strokes one twip apart. It leans 700 over a drop of 3500, one
    // in five, so lifting each foot by i / 5 (20 at the last stroke) cuts the end square to the
    // pile.
    for (int i = 0; i <= 100; ++i) L(cx + 900 - i, cy - 1500, cx + 200 - i, cy + 2000 - i / 5.0, kWhite);
    for (int i = 0; i <= 100; ++i) L(cx + 800 + i, cy - 1500, cx + 1500 + i, cy + 2000 - i / 5.0, kWhite);
  }

  void Item(int item) {
    switch (item) {
      case 0: {
        L(cx - 1400, cy - 1800, cx - 1900, cy - 2300, kWhite);
        L(cx - 1400, cy - 1500, cx - 1900, cy - 2000, kWhite);
        L(cx + 1000, cy - 1800, cx + 500, cy - 2300, kWhite);
        L(cx - 1900, cy - 2300, cx - 1900, cy - 2000, kWhite);
        L(cx - 1900, cy - 2300, cx + 500, cy - 2300, kWhite);
        Cyan(cx - 1900, cy - 2000, cx - 2300, cy - 1600);
        Cyan(cx - 1400, cy - 1500, cx - 1800, cy - 1100);
        Cyan(cx - 2200, cy - 1700, cx - 1700, cy - 1200);
        Head(cx - 2200, cy - 1700, 80, 30, 30, 80);
        Head(cx - 1700, cy - 1200, -30, -80, -80, -30);
        Caption(cx - 1800 - kChar * 6 / 2, cy - 1000, "ブロック延長");
        break;
      }
      case 1:
        Span(cx - 1400, cx + 1000);
        // cx - 200 is the middle of the span from cx - 1400 to cx + 1000; half of five characters,
        // 500, is taken off to centre the caption.
        Caption(cx - 200 - kChar * 5 / 2, cy - 2050 - kChar, "ブロック幅");
        break;
      case 2:
        Dot(cx - 1400, cy - 1800);
        Cyan(cx - 1400, cy - 1800, cx - 1600, cy - 2000);
        Cyan(cx - 1600, cy - 2000, cx - 2200, cy - 2000);
        Caption(cx - 2200, cy - 2000 - kChar, "上部工天端高");
        DotFillOff();
        break;
      case 3:
        Dot(cx - 1400, cy - 1500);
        Cyan(cx - 1400, cy - 1500, cx - 1600, cy - 1300);
        Cyan(cx - 1600, cy - 1300, cx - 2200, cy - 1300);
        // Blanks the front pile behind the caption, starting 10 below the leader so that the
        // leader survives.
        BlackBox(cx - 2200, cy - 1290, cx - 2200 + kChar * 6, cy - 1290 + kChar);
        Caption(cx - 2200, cy - 1290, "上部工下端高");
        DotFillOff();
        break;
      case 4:
        Span(cx + 1000, cx + 2000);
        Caption(cx + 1500 - kChar * 4 / 2, cy - 2050 - kChar, "連接版幅");
        break;
      case 5:
        Cyan(0, cy + 500, cx - 1000, cy + 500);
        Caption(100, cy + 500 - kChar, "設計水深　前面");
        break;
      case 6:
        BlackBox(cx + 600, cy - kChar, cx + 600 + kChar * 7, cy - 10);
        Cyan(cx + 400, cy, cx + 2000, cy);
        Caption(cx + 600, cy - kChar - 10, "設計水深　背面");
        break;
      case 7:
        Dot(cx - 1000, cy + 500);
        DotFillOff();
        Cyan(cx - 1000, cy + 500, cx - 1200, cy + 300);
        Cyan(cx - 1200, cy + 300, cx - 1800, cy + 300);
        BlackBox(cx - 1800, cy + 300 - kChar, cx - 1800 + kChar * 7, cy + 290);
        Caption(cx - 1800, cy + 300 - kChar, "法勾配始点位置");
        break;
      case 8:
        Dot(cx + 400, cy);
        DotFillOff();
        Cyan(cx + 400, cy, cx + 200, cy - 200);
        Cyan(cx + 200, cy - 200, cx - 200, cy - 200);
        BlackBox(cx - 200, cy - 200 - kChar, cx - 200 + kChar * 7, cy - 210);
        Caption(cx - 200, cy - 200 - kChar, "法勾配終点位置");
        break;
      default:
        break;
    }
  }
};

}  // namespace

void DrawSuperstructureFigure(Canvas& canvas, int item) {
  canvas.SetBackColor(kBlack);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.Cls();
  Elevation e{canvas, kFigurePictureWidth / 2.0, kFigurePictureHeight / 2.0};
  e.Base();
  canvas.SetFontSize(kCaptionSize);
  canvas.SetForeColor(kCyan);
  e.Item(item);
}

}  // namespace dravik::kelvane::ui
