// The value axis of the section-force and moving-load figures: the scale
// rule that makes the axis symmetric about 0 with 3, 4 or 5 round steps on
// each side, the tick writer, and the interpolation along a member.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/batch_helpers.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::TruncToInt;

namespace {

// The figure units of the whole value axis (x 500 to 3900).
constexpr double kAxisLength = 3400.0;

// 10^e, exact for the integer powers and rounded once for the negative
// ones, so that a step is 0.1, 2.5 or 20 exactly as printed: a step that
// drifted above its decimal value would let a largest value that is a
// multiple of it fall below the next multiple.
double PowerOfTen(int e) { return e >= 0 ? std::pow(10.0, e) : 1.0 / std::pow(10.0, -e); }

}  // namespace

void ReportGenerator::ValueSpan::Take(double v) {
  if (!std::isfinite(v)) return;  // a damaged value must not size the axis
  if (v < Low) Low = v;
  if (v > High) High = v;
}

void ReportGenerator::SetValueAxisScale(int kind, const std::vector<double>& values) {
  ValueSpan span;
  for (double v : values) span.Take(v);
  SetValueAxisSpan(kind, span);
}

void ReportGenerator::SetValueAxisSpan(int kind, const ValueSpan& span) {
  const double a = std::fmax(std::fabs(span.Low), std::fabs(span.High));
  static constexpr int kMantissas[4] = {10, 20, 25, 50};
  double step = 0.1;
  int divisions = 5;
  // Candidates 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, ... up to the range of
  // a double.
  for (int e = -2; e < 300; ++e) {
    bool found = false;
    for (int m : kMantissas) {
      const double s = e >= 0 ? m * PowerOfTen(e) : m / PowerOfTen(-e);
      const double u = (std::trunc(a / s) + 1.0) * s;
      const int d = 3.0 * s >= u ? 3 : 4.0 * s >= u ? 4 : 5.0 * s >= u ? 5 : 0;
      if (d != 0) {
        step = s;
        divisions = d;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  FigValueStep[kind] = step;
  FigValueDivisions[kind] = divisions;
  FigValueMax[kind] = divisions * step;
  FigValueMin[kind] = -divisions * step;
  FigValueScale[kind] = kAxisLength / (2.0 * divisions * step);
}

void ReportGenerator::WriteValueAxisTicks(printdata::FigureFile& f, int kind) const {
  const int T = FigTextSize;
  const int x0 = FigOriginX, y0 = FigOriginY;
  for (int j = 0; j <= 2 * FigValueDivisions[kind]; ++j) {
    double v = FigValueMin[kind] + j * FigValueStep[kind];
    // The middle tick is 0, never "-0.00" from a rounding of the sum.
    if (std::fabs(v) < 1e-9 * FigValueStep[kind]) v = 0.0;
    const int x = x0 + TruncToInt((v - FigValueMin[kind]) * FigValueScale[kind]);
    f.Line(x, y0, x, y0 + 20, 0, 2);
    // The values read upwards from a common foot 280 below the axis; one too
    // long for that room ("-2000.00" in 70) would reach over the axis line
    // and be crossed by it: it starts lower, its end at the tick's.
    const std::string text = Real("%1.2f", v);
    const int foot = std::max(y0 - 20 - TruncToInt(T * 0.2) + 300, y0 + 20 + static_cast<int>(text.size()) * T / 2);
    f.Text(x + T / 2, foot, T, T, 90, 2, text);
  }
}

double LagrangeInterpolate(int count, const double* positions, const double* values, double x) {
  std::vector<int> kept;
  for (int i = 0; i < count; ++i) {
    bool repeated = false;
    for (int k : kept) repeated = repeated || positions[k] == positions[i];
    if (!repeated) kept.push_back(i);
  }
  if (kept.empty()) return 0.0;
  double sum = 0.0;
  for (int i : kept) {
    double term = values[i];
    for (int j : kept) {
      if (j != i) term *= (x - positions[j]) / (positions[i] - positions[j]);
    }
    sum += term;
  }
  return sum;
}

}  // namespace dravik::mirolet
