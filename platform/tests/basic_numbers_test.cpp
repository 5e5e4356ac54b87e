#include "platform/basic_numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace dravik::platform {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct ValCase {
  const char* text;
  double value;
};

TEST(Val, ReadsTheLeadingNumber) {
  const ValCase cases[] = {
      {"12", 12},          {"  12  ", 12},      {"1 2", 12},           {"1\t2\n3", 123},
      {"12abc", 12},       {"abc", 0},          {"", 0},               {"-", 0},
      {".", 0},            {"-1.5", -1.5},      {"+7", 7},             {"- 4", -4},
      {".5", 0.5},         {"5.", 5},           {"1.2.3", 1.2},        {"1,000", 1},
      {"1E3", 1000},       {"1e-2", 0.01},      {"1D3", 1000},         {"2.5d-1", 0.25},
      {"1E", 1},           {"1E+", 1},          {"E5", 0},             {"1 E 2", 100},
      {"-99999", -99999},  {"0.1", 0.1},        {"--5", 0},            {"12345678.9", 12345678.9},
      {"&H10", 16},        {"&hff", 255},       {"&HFFFF", -1},        {"&H8000", -32768},
      {"&H7FFF", 32767},   {"&H10000", 65536},  {"&HFFFFFFFF", -1},    {"&H80000000", -2147483648.0},
      {"&HFG", 15},        {"&O17", 15},        {"&O177777", -1},      {"&O777777", 262143},
      {"&H", 0},           {"&", 0},            {"&X1", 0},            {"&H100000000", 0},
      {"1e-400", 0},       {"-0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
  EXPECT_FALSE(std::signbit(Val("-0")));
}

TEST(Val, OverflowIsInfiniteNotAFigure) {
  EXPECT_EQ(Val("1e400"), kInf);
  EXPECT_EQ(Val("-1e400"), -kInf);
}

TEST(Val, IgnoresTheEnvironmentLocale) {
  // A locale with a decimal comma must not change how "1.5" reads; skip when
  // none is installed.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(Val("1.5"), 1.5);
  EXPECT_EQ(Val("1,5"), 1.0);
  EXPECT_EQ(FormatNumber(1.5, "0.00"), "1.50");
  EXPECT_EQ(GeneralNumberText(1.5), "1.5");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(CInt, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      {2.5, 2},        {3.5, 4},          {-2.5, -2},          {-3.5, -4},     {0.5, 0},
      {1.5, 2},        {2.4999, 2},       {2.5001, 3},         {-0.4, 0},      {0, 0},
      {32767.4, 32767}, {-32768.5, -32768}, {-32768.4, -32768}, {32766.5, 32766},
  };
  for (const auto& c : cases) {
    auto r = CInt(c.value);
    ASSERT_TRUE(r) << c.value << ": " << r.error();
    EXPECT_EQ(*r, c.expected) << c.value;
  }
}

TEST(CInt, OutOfRangeIsAnErrorNotAClamp) {
  for (double v : {32767.5, 32768.0, -32768.6, -32769.0, 1e300, kInf, -kInf, kNaN})
    EXPECT_FALSE(CInt(v)) << v;
}

TEST(CLng, SameRuleOnThirtyTwoBits) {
  EXPECT_EQ(*CLng(2.5), 2);
  EXPECT_EQ(*CLng(-3.5), -4);
  EXPECT_EQ(*CLng(2147483647.4), 2147483647);
  EXPECT_EQ(*CLng(-2147483648.5), -2147483648);  // -2147483648 is even
  EXPECT_EQ(*CLng(40000.0), 40000);
  EXPECT_FALSE(CLng(2147483647.5));
  EXPECT_FALSE(CLng(-2147483649.0));
  EXPECT_FALSE(CLng(kNaN));
}

TEST(IntFix, FloorAndTowardZero) {
  EXPECT_EQ(Int(2.7), 2.0);
  EXPECT_EQ(Int(-2.7), -3.0);
  EXPECT_EQ(Int(-3.0), -3.0);
  EXPECT_EQ(Fix(2.7), 2.0);
  EXPECT_EQ(Fix(-2.7), -2.0);
  EXPECT_EQ(Fix(-3.0), -3.0);
  EXPECT_EQ(Int(1e20), 1e20);
}

struct FormatCase {
  double value;
  const char* pattern;
  const char* text;
};

TEST(FormatNumber, DisplayPatterns) {
  const FormatCase cases[] = {
      // Digits before the point: "0" always printed, "#" adds nothing.
      {0, "0", "0"},
      {0, "#0", "0"},
      {0, "#", ""},
      {1, "#0", "1"},
      {7, "##0", "7"},
      {12345, "#0", "12345"},  // all integer digits, however few placeholders
      {12.6, "0", "13"},
      {0.5, "0.00", "0.50"},
      {0.5, "##0.000", "0.500"},
      {235.5, "#0.00", "235.50"},
      {12345678.9, "####0.0", "12345678.9"},
      {12.5, "##0.000", "12.500"},
      {-99999, "##0.000", "-99999.000"},
      {-0.25, "0.0", "-0.3"},  // halves away from zero on both sides
      {0.25, "#0.0", "0.3"},
      {0.12345, "0.0000", "0.1235"},
      {3.14159265, "0.0000000", "3.1415927"},
      {0.5, "#.00", ".50"},
      {7, "00", "07"},
      // Decimal rounding of the 15-digit value, not of the binary one.
      {0.125, "0.00", "0.13"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {1.005, "0.00", "1.01"},
      {1.015, "0.00", "1.02"},
      {0.045, "0.00", "0.05"},
      {9.995, "0.00", "10.00"},
      {999.9996, "0.000", "1000.000"},
      {0.0005, "0.000", "0.001"},
      {0.00049999, "0.000", "0.000"},
      // A value that rounds to zero carries no sign.
      {-0.0004, "0.000", "0.000"},
      {-0.4, "0", "0"},
      {-0.0, "#0", "0"},
      // Literal characters stand where they are.
      {1.5, "+0.000", "+1.500"},
      {-1.5, "+0.000", "-+1.500"},
      // Large and small magnitudes print every digit.
      {1e20, "0", "100000000000000000000"},
      {1.5e20, "0.0", "150000000000000000000.0"},
      {123456789012345678.0, "0", "123456789012346000"},
      {1e-20, "0.000", "0.000"},
      {-32768, "#0", "-32768"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << '"';
}

TEST(FormatNumber, HashAfterThePointDropsTrailingZeros) {
  EXPECT_EQ(FormatNumber(1.5, "0.0#"), "1.5");
  EXPECT_EQ(FormatNumber(1.25, "0.0#"), "1.25");
  EXPECT_EQ(FormatNumber(2, "0.#"), "2");
  EXPECT_EQ(FormatNumber(2.04, "0.##"), "2.04");
}

TEST(GeneralNumberText, ShortestFormAtFifteenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.3, "0.3"},
      {22, "22"},
      {-1.5, "-1.5"},
      {-14, "-14"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-05"},
      {-0.000015, "-1.5E-05"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},  // rounds up to 16 digits at 15 significant
      {1.5e20, "1.5E+20"},
      {1e100, "1E+100"},
      {1e-100, "1E-100"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 at 15 digits
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {12345.678, "12345.678"},
      {100, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

TEST(GeneralNumberText, ReadsBackThroughVal) {
  for (double v : {0.3, -1.5, 1e-5, 1.5e20, 123456789012345.0, 0.000123})
    EXPECT_EQ(Val(GeneralNumberText(v)), v) << v;
}

}  // namespace
}  // namespace dravik::platform
