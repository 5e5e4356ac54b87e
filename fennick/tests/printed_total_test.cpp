// A total as the search reads it printed must be the double the result
// files' text reads back as, bit for bit, whether it is worked out from the
// digits or through the text: at the half of a digit, next to it, far from
// it, for either sign, zeros, the largest totals and what is not a number.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "fennick/effect_precision.h"

namespace dravik::fennick {
namespace {

// What the result files print, read back with the C library.
double AsTheFileReadsIt(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", v);
  return std::strtod(text, nullptr);
}

void ExpectSameDouble(double v) {
  const double printed = PrintedTotal(v);
  const double expected = AsTheFileReadsIt(v);
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(printed)) << v;
    return;
  }
  ASSERT_EQ(std::bit_cast<std::uint64_t>(printed), std::bit_cast<std::uint64_t>(expected))
      << std::hexfloat << v << " printed " << printed << " expected " << expected;
}

TEST(PrintedTotal, IsTheDoubleTheFilesTextReadsBackAs) {
  ASSERT_EQ(kEffectDecimals, 3);
  const double inf = std::numeric_limits<double>::infinity();
  // Exact halves of the digit (566.5625 prints 566.562, the half to even;
  // 0.0625 prints 0.062), values a rounding away from them, the digit
  // itself, zeros of either sign, a value below the digit's half, the
  // largest products the digits are worked out for and beyond.
  std::vector<double> values = {0.0,       -0.0,       566.5625,  0.0625,        0.1875,         419.9825,
                                5.2195,    5.219499999999999, 0.0005, 0.0004999999, 1e-300, 0.001,
                                1.0,       999.9995,   0x1p40 / 1000.0, 0x1p41 / 1000.0, 1e12, 1e15, 1e300,
                                inf,       std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::denorm_min()};
  const std::size_t fixed = values.size();
  for (std::size_t i = 0; i < fixed; ++i) {
    values.push_back(-values[i]);
    values.push_back(std::nextafter(values[i], inf));
    values.push_back(std::nextafter(values[i], -inf));
  }
  for (double v : values) ExpectSameDouble(v);

  std::mt19937_64 rng(121);
  // Around the half of a digit: k/1000 + 0.0005 give or take a few steps of
  // the double, where the product alone cannot tell the side.
  std::uniform_int_distribution<std::int64_t> digits(-2000000000, 2000000000);
  std::uniform_int_distribution<int> steps(-8, 8);
  for (int n = 0; n < 200000; ++n) {
    double v = (static_cast<double>(digits(rng)) + 0.5) / 1000.0;
    for (int s = steps(rng); s != 0; s += s > 0 ? -1 : 1) v = std::nextafter(v, s > 0 ? inf : -inf);
    ExpectSameDouble(v);
  }
  // Anywhere: every magnitude from far below the digit to far above the
  // totals the digits are worked out for.
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 60);
  for (int n = 0; n < 200000; ++n) ExpectSameDouble(std::ldexp(mantissa(rng), exponent(rng)));
}

}  // namespace
}  // namespace dravik::fennick
