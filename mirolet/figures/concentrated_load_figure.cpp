// ZK_FBP00.PZK: the fixed schematic of a panel with a loaded area, placed
// with the explanation of the concentrated-load section forces. Its text
// size is the figure text size the slab plan set.

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

namespace {

// The dimension lines of the rectangle x1..x2 by y1..y2: across the top,
// then down the left, with arrow heads of length a.
void Dimensions(printdata::FigureFile& f, int x1, int x2, int y1, int y2, int a) {
  auto line = [&f](int ax, int ay, int bx, int by) { f.Line(ax, ay, bx, by, 0, 2); };
  line(x1, y1 - 50, x1, y1 - 200);
  line(x2, y1 - 50, x2, y1 - 200);
  line(x1, y1 - 150, x2, y1 - 150);
  line(x1, y1 - 150, x1 + a, y1 - 140);
  line(x1, y1 - 150, x1 + a, y1 - 160);
  line(x2, y1 - 150, x2 - a, y1 - 140);
  line(x2, y1 - 150, x2 - a, y1 - 160);
  line(x1 - 50, y1, x1 - 200, y1);
  line(x1 - 50, y2, x1 - 200, y2);
  line(x1 - 150, y1, x1 - 150, y2);
  line(x1 - 150, y1, x1 - 140, y1 + a);
  line(x1 - 150, y1, x1 - 160, y1 + a);
  line(x1 - 150, y2, x1 - 140, y2 - a);
  line(x1 - 150, y2, x1 - 160, y2 - a);
}

void Rectangle(printdata::FigureFile& f, int x1, int x2, int y1, int y2) {
  f.Line(x1, y1, x1, y2, 0, 2);
  f.Line(x2, y1, x2, y2, 0, 2);
  f.Line(x1, y1, x2, y1, 0, 2);
  f.Line(x1, y2, x2, y2, 0, 2);
}

}  // namespace

Status ReportGenerator::WriteSlabConcentratedLoadFigure() {
  printdata::FigureFile f(ProgramFile("ZK_FBP00.PZK"));
  f.NameLine(batch::Sj("ZK_FBP00.PZK   集中力による断面力"));
  f.SizeLine("46 18");
  const int T = FigTextSize;
  const int t = batch::TruncToInt(0.2 * T);

  Rectangle(f, 1200, 1900, 500, 1600);
  const int xTop = 1550 - (2 * T) / 4, yTop = 500 - t - 150;
  f.Text(xTop, yTop, T, T, 0, 2, "l ");
  f.Text(xTop + T / 4, yTop, T / 2, T / 2, 0, 2, " x");
  const int xLeft = 1200 - t - 150, yLeft = 1050 + (2 * T) / 4;
  f.Text(xLeft, yLeft, T, T, 90, 2, "l ");
  f.Text(xLeft, yLeft - T / 4, T / 2, T / 2, 90, 2, " y");
  Dimensions(f, 1200, 1900, 500, 1600, 30);

  Rectangle(f, 1500, 1600, 950, 1150);
  f.Text(1550 - T / 4, 950 - t - 150, T, T, 0, 2, "u");
  f.Text(1500 - t - 150, 1050 + T / 4, T, T, 90, 2, "v");
  Dimensions(f, 1500, 1600, 950, 1150, 30);

  for (int k = 1; k <= 5; ++k) f.Line(1500 + 20 * k, 950, 1500, 950 + 20 * k, 0, 2);
  for (int k = 1; k <= 5; ++k) f.Line(1600, 950 + 20 * k, 1500, 1050 + 20 * k, 0, 2);
  for (int k = 1; k <= 5; ++k) f.Line(1600, 1050 + 20 * k, 1500 + 20 * k, 1150, 0, 2);
  return f.Commit();
}

}  // namespace dravik::mirolet
