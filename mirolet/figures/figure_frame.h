#pragma once
// The frame every generated figure of the report stands in: the border of
// the drawing area (x 100 to 4000, y 300 to 6200) and the figure's title,
// either in a column along the left edge, read turned by 90 degrees, or in a
// band across the top.

#include <string_view>

#include "common/print_data.h"

namespace dravik::mirolet {

// The border, the column's rule at x = 300 and the title (CP932) at its top.
void DrawFrameWithTitleColumn(printdata::FigureFile& figure, std::string_view title);
// The border, the band's rule at y = 500 and the title (CP932) in the band.
void DrawFrameWithTitleBand(printdata::FigureFile& figure, std::string_view title);

}  // namespace dravik::mirolet
