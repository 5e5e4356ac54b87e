// The formatter of the common conversions against the C library's own:
// the same bytes for every format the batch programs use on doubles of every
// kind (random bit patterns, halfway cases of each precision, values next to
// a rounding boundary, −0, NaN, infinities, the largest and the smallest),
// on integers and on strings; and no claim on the formats it leaves to the C
// library. The same for the numbers a writer formats without a format.

#include "platform/simple_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace dravik::platform {
namespace {

struct Formatted {
  bool simple;
  std::string text;
};

Formatted Simple(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Formatted f;
  f.simple = AppendSimpleFormat(f.text, format, args);
  va_end(args);
  return f;
}

std::string Library(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::vector<double> Doubles() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values{0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1.0005, 2.0005, 0.0005,
                             -0.0005, 0.00049999999999999999, 1e-7, -1e-7, 123456.789, 1e15, 1e22, 1e300,
                             -1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), inf, -inf,
                             std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
  // Exact halfway cases of 0 to 7 decimals, and their neighbours.
  for (int decimals = 0; decimals <= 7; ++decimals) {
    for (int k = 1; k < 40; ++k) {
      const double half = (2.0 * k + 1.0) / (2.0 * std::pow(10.0, decimals));
      for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)}) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  std::mt19937_64 rng(932);
  // Any bit pattern, and numbers of the size a table holds.
  for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(rng()));
  std::uniform_real_distribution<double> table(-5000.0, 5000.0);
  for (int i = 0; i < 20000; ++i) values.push_back(table(rng));
  for (int i = 0; i < 5000; ++i) values.push_back(std::round(table(rng) * 1000.0) / 1000.0);
  // Every binary size from far below the smallest decimal printed to the
  // largest value written by integer arithmetic (1e9) and past it, and the
  // sums of powers of two that fall on a half of the last decimal.
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  for (int exponent = -80; exponent <= 34; ++exponent)
    for (int i = 0; i < 200; ++i) values.push_back(std::ldexp(mantissa(rng), exponent) * (i % 2 == 0 ? 1 : -1));
  for (double v : {1e9, 999999999.5, 999999999.4999999, 999999999.9999999, 5e-10, 1.5e-9, 2.5e-9, 0.0000000045})
    for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 2e9)}) {
      values.push_back(w);
      values.push_back(-w);
    }
  for (int k = 1; k < 4096; k += 7) values.push_back(k / 4096.0 + 1000.0);
  return values;
}

TEST(SimpleFormat, DoublesAsTheCLibraryWritesThem) {
  const char* formats[] = {"%f",    "%.0f",  "%.1f",  "%.2f",   "%.3f",   "%.6f",  "%.8f",  "%9.7f",
                           "%4.0f", "%8.3f", "%16.3f", "%-10.2f", "%3f",   "%.f",   "%.30f", "x%.3f,y\n",
                           "%.4f",  "%.5f",  "%.9f",  "%12.9f", "%.10f"};
  int compared = 0;
  for (double v : Doubles()) {
    for (const char* format : formats) {
      const Formatted f = Simple(format, v);
      ASSERT_TRUE(f.simple) << format;
      const std::string expected = Library(format, v);
      ASSERT_EQ(f.text, expected) << format << " of " << std::hexfloat << v;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500000);
}

// The number formatting of the batch helpers takes its fifteen significant
// digits from std::to_chars in place of "%.14e": the same text.
TEST(SimpleFormat, ScientificDigitsAsTheCLibraryWritesThem) {
  for (double v : Doubles()) {
    char buffer[64];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(v), std::chars_format::scientific, 14).ptr = '\0';
    ASSERT_EQ(std::string(buffer), Library("%.14e", std::fabs(v))) << std::hexfloat << v;
  }
}

TEST(SimpleFormat, IntegersStringsAndWholeLines) {
  struct Case {
    const char* format;
    int a;
    const char* s;
    double d;
  };
  const Case cases[] = {
      {"%d", 0, "", 0.0},
      {"%d,%s,%.3f\n", -2147483647 - 1, "abc", -0.0004},
      {"%4d|%-8s|%8.3f", 42, "名前", 3.14159},
      {"%11d %s %%", 2147483647, "", 1.0},
      {"%-6d|%2d", -5, "x", 2.0},
      {"100%% %d%s", 7, "-tail", 0.0},
  };
  for (const Case& c : cases) {
    const Formatted f = Simple(c.format, c.a, c.s, c.d);
    ASSERT_TRUE(f.simple) << c.format;
    EXPECT_EQ(f.text, Library(c.format, c.a, c.s, c.d)) << c.format;
  }
}

Formatted WithRules(std::optional<double>& first, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Formatted f;
  f.simple = AppendSimpleFormat(f.text, format, args, {&first, true});
  va_end(args);
  return f;
}

// In the same walk: the first real that may not stand in a run file is kept
// (an earlier one stays), and a real that prints as a negative zero loses
// its sign while every other real prints as printf prints it.
TEST(SimpleFormat, RulesKeepTheFirstUnwritableRealAndUnsignZeros) {
  const double inf = std::numeric_limits<double>::infinity();
  std::optional<double> first;
  Formatted f = WithRules(first, "%8.3f|%.0f|%-7.2f|%.3f", -0.0004, -0.4, -0.0, -0.0006);
  EXPECT_TRUE(f.simple);
  EXPECT_EQ(f.text, "   0.000|0|0.00   |-0.001");
  EXPECT_FALSE(first);
  f = WithRules(first, "%.1f %.1f %.1f", 1.0, 2e15, inf);
  EXPECT_EQ(f.text, Library("%.1f %.1f %.1f", 1.0, 2e15, inf));
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, 2e15);
  f = WithRules(first, "%.1f", -inf);
  EXPECT_EQ(f.text, "-inf");
  EXPECT_EQ(*first, 2e15);
}

// A writer's own numbers without a format: printf's "%.<n>f" of every
// number a run file may hold, byte for byte, ties to even, "-0.000" where
// printf prints it, a carry into a new digit, up to a value just below 1e15
// rounding up to sixteen digits; no text for any other value, and never a
// byte beyond the room it claims.
TEST(SimpleFormat, FileNumbersAsTheCLibraryWritesThem) {
  std::vector<double> values = Doubles();
  const double belowLimit = std::nextafter(1e15, 0.0);
  for (double v : {0.0005, 0.0015, 0.0025, 2.5e-4, 2.5e-7, 5e-7, 9.9995, 99.9999995, 0.9999995, 999.9995,
                   123456789.0005, 1e9 - 0.0005, 1e14 + 0.5, 999999999999999.0, belowLimit, 1e15, -0.0,
                   -0.0004999, -0.0005, -0.0005000001, 0.1234567})
    for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 2e15)}) values.push_back(w);
  constexpr char kUntouched = '#';
  int compared = 0;
  for (double v : values) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
      char room[kFileNumberRoom + 8];
      std::fill(std::begin(room), std::end(room), kUntouched);
      char* const end = WriteFileNumber(room, v, decimals);
      if (!std::isfinite(v) || std::fabs(v) >= 1e15) {
        ASSERT_EQ(end, nullptr) << std::hexfloat << v;
        ASSERT_EQ(room[0], kUntouched);
        continue;
      }
      ASSERT_NE(end, nullptr) << std::hexfloat << v;
      ASSERT_LE(end, room + kFileNumberRoom);
      ASSERT_EQ(std::string(room, end), Library("%.*f", decimals, v))
          << decimals << " decimals of " << std::hexfloat << v;
      ASSERT_EQ(*end, kUntouched);
      ++compared;
    }
  }
  EXPECT_GT(compared, 300000);
  char room[kFileNumberRoom];
  EXPECT_EQ(std::string(room, WriteFileNumber(room, -belowLimit, 9)), "-999999999999999.875000000");
  EXPECT_EQ(std::string(room, WriteFileNumber(room, -belowLimit, 0)), "-1000000000000000");
  EXPECT_EQ(std::string(room, WriteFileNumber(room, -0.0, 3)), "-0.000");
  EXPECT_EQ(std::string(room, WriteFileNumber(room, 0.0005, 3)), "0.001");  // 0.0005 is above the tie in binary
  EXPECT_EQ(std::string(room, WriteFileNumber(room, 0.125, 2)), "0.12");    // an exact tie goes to even
  EXPECT_EQ(std::string(room, WriteFileNumber(room, 9.9995, 3)), "9.999");  // below the tie in binary
  EXPECT_EQ(std::string(room, WriteFileNumber(room, 99.9999995, 6)), "100.000000");
}

TEST(SimpleFormat, LeavesOtherConversionsToTheCLibrary) {
  for (const char* format : {"%05d", "%+d", "% d", "%#f", "%*d", "%ld", "%zu", "%e", "%g", "%x", "%c", "%.2d",
                             "%.3s", "%--5d", "%5.100f"}) {
    std::string text;
    EXPECT_FALSE(Simple(format, 1L, 1L).simple) << format;
  }
  EXPECT_FALSE(Simple("%s", static_cast<const char*>(nullptr)).simple);
}

}  // namespace
}  // namespace dravik::platform
