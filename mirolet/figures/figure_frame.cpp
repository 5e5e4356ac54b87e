/*
 * Draws the shared border, then one rule and the title at fixed coordinates into the caller's
 * figure, without measuring or shortening the title.
 */
#include "mirolet/figures/figure_frame.h"

namespace dravik::mirolet {

namespace {

void Border(printdata::FigureFile& figure) {
  figure.Line(100, 300, 4000, 300, 0, 3);
  figure.Line(4000, 300, 4000, 6200, 0, 3);
  figure.Line(4000, 6200, 100, 6200, 0, 3);
  figure.Line(100, 6200, 100, 300, 0, 3);
}

}  // namespace

void DrawFrameWithTitleColumn(printdata::FigureFile& figure, std::string_view title) {
  Border(figure);
  figure.Line(300, 300, 300, 6200, 0, 3);
  figure.Text(260, 6100, 120, 120, 90, 2, title);
}

void DrawFrameWithTitleBand(printdata::FigureFile& figure, std::string_view title) {
  Border(figure);
  figure.Line(100, 500, 4000, 500, 0, 3);
  // Text rises from its baseline: 120 high at 460 it spans 340 to 460, 40 clear of both rules.
  figure.Text(300, 460, 120, 120, 0, 2, title);
}

}  // namespace dravik::mirolet
