/*
 * Turns elevations and soil layer values into the label strings of the cross-section, and finds
 * the x on a pile's axis at a given elevation from the stored section points.
 */
#include "kelvane/ui/views/section_labels.h"

#include <cmath>

#include "kelvane/common/str_tool.h"
#include "kelvane/ui/views/plane_geometry.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

std::string ElevationText(double v) {
  // A negative number brings its own minus, so only zero and above need a sign in the pattern.
  const char* pattern = v < 0.0 ? "0.000" : "+0.000";
  Result<std::string> field = FormatRight(v, pattern, 7);
  if (field) return *field;
  return platform::FormatNumber(v, pattern);
}

std::string SoilText(const PileSoilGroup& soil, int k, std::int16_t pileDataMode) {
  const auto i = static_cast<std::size_t>(k);
  const double n = soil.NValue[i];
  const double c0 = soil.Cohesion[i];
  const double gradient = soil.CohesionGradient[i];
  using platform::FormatNumber;
  // Cohesion under 0.0001 in size prints N alone, even where a gradient is set.
  if (std::fabs(c0) < 0.0001) return "N=" + FormatNumber(n, "0");
  std::string text = "C=" + FormatNumber(c0, "0.00");
  if (std::fabs(gradient) >= 0.0001) {
    text += '+';
    text += FormatNumber(gradient, "0.00");
    text += 'Z';
  }
  if (n != 0.0 && pileDataMode == 2) text += " , N=" + FormatNumber(n, "0");
  return text;
}

double AxisX(const SectionGeometry& g, int p, double y, bool extended) {
  // p must lie within 1..PileTipPoint.size().
  const int tip = g.PileTipPoint[static_cast<std::size_t>(p - 1)];
  const PointList& pts = g.SectionPoints;
  const double bx = pts.XAt(tip - 1), by = pts.YAt(tip - 1);
  double x = 0.0, yy = 0.0;
  const int code = IntersectSegments(-100.0, y, 100.0, y, bx, by, pts.XAt(tip), pts.YAt(tip), x, yy);
  if (code == 0 || code == 1) return x;
  // Without the extended form, code 2 falls through to the x at the deck bottom.
  if (extended && code == 2) return x;
  return bx;
}

}  // namespace dravik::kelvane::ui
