#include "kelvane/common/ground_surface.h"

#include <cmath>
#include <utility>

#include "kelvane/common/calculate.h"

namespace dravik::kelvane {

std::vector<std::string> MissingGroundInputs(const GroundSurfaceInputs& in) {
  const std::pair<double, const char*> items[] = {
      {in.top, "上部工天端高"},       {in.bottom, "上部工下端高"},   {in.front, "設計水深　前面"},
      {in.back, "設計水深　背面"},    {in.start, "法勾配開始位置"},  {in.end, "法勾配終点位置"},
      {in.apron, "エプロン勾配"},
  };
  std::vector<std::string> missing;
  for (const auto& [value, name] : items)
    if (value == kEmptyGroundInput) missing.emplace_back(name);
  return missing;
}

std::string MissingGroundInputsMessage(const std::vector<std::string>& missing) {
  std::string text = "次のデータが入力されておりません\r\r";
  for (const std::string& name : missing) text += "\t" + name + "\r";
  return text;
}

std::optional<double> GroundLevelAt(const GroundSurfaceInputs& in, double x, double inclination) {
  constexpr double kPi = 3.14159265358979;
  // n: horizontal run of the slope per unit of height; 0 means no slope.
  double n = in.end != in.start ? std::fabs((in.back - in.front) / (in.end - in.start)) : 0.0;
  if (n != 0.0) n = 1.0 / n;
  const double t = std::tan(-inclination * kPi / 180.0);
  const double head = in.apron * x / 100.0 + (in.top + in.bottom) / 2.0;
  const double mean = (in.front - in.back) / 2.0 + in.back;

  if (inclination == 0.0) {
    if (x <= in.start) return in.front;
    if (x >= in.end) return (in.front + in.back) / 2.0;
    return n == 0.0 ? in.front : in.front + (x - in.start) / n / 2.0;
  }

  // The ground line through (start, front), rising half the depth step over
  // the slope; the pile axis through the pile head.
  const double k = n == 0.0 ? 0.0 : 1.0 / (2.0 * n);
  const double b1 = in.front - k * in.start;
  const double a2 = 1.0 / t;
  const double b2 = head - a2 * x;
  const double x1 = n != 0.0 ? in.start : -100.0;
  const double x2 = n != 0.0 ? (in.back - in.front) * n + in.start : 100.0;
  if (std::optional<Intersection> cross = IntersectLines(k, b1, a2, b2, x1, x2)) return cross->y;

  // No crossing on the slope: the axis reaches the front depth in front of
  // it, or the mean depth behind it.
  const double xa = t * in.front - t * head + x;
  if (xa <= in.start) return in.front;
  const double xb = mean * t - t * head + x;
  const double xe = (in.back - in.front) * n + in.start;
  if (xe <= xb) return mean;
  return std::nullopt;
}

}  // namespace dravik::kelvane
