#include "common/batch_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace dravik::batch {
namespace {
namespace fs = std::filesystem;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The rounding switch is process-wide: every test that sets it puts the
// previous rule back when it ends.
class ScopedRoundingSwitch {
 public:
  explicit ScopedRoundingSwitch(int value) : saved_(RoundingSwitch()) { SetRoundingSwitch(value); }
  ~ScopedRoundingSwitch() { SetRoundingSwitch(saved_); }
  ScopedRoundingSwitch(const ScopedRoundingSwitch&) = delete;
  ScopedRoundingSwitch& operator=(const ScopedRoundingSwitch&) = delete;

 private:
  int saved_;
};

// ------------------------------------------------------------------ RoundTo

struct RoundCase {
  double x;
  int n;
  double rule0;
  double rule1;
};

// Worked by hand: y = |x|·10^n; rule 0 takes floor(y + 0.501); rule 1 sends a
// fraction strictly inside (0.4999, 0.5001) to the even neighbour and rounds
// everything else half up.
const RoundCase kRoundCases[] = {
    {2.5, 0, 3.0, 2.0},             // a tie: up, or to the even 2
    {3.5, 0, 4.0, 4.0},             // a tie whose even neighbour is above
    {2.49995, 0, 3.0, 2.0},         // inside the window of rule 1; 0.501 offset of rule 0
    {2.4995, 0, 3.0, 2.0},          // below the window: rule 1 is plain half up
    {2.4991, 0, 3.0, 2.0},          // 0.4991 + 0.501 reaches the next integer
    {2.4989, 0, 2.0, 2.0},          // 0.4989 + 0.501 does not
    {-1.25, 1, -1.3, -1.2},         // the sign comes back after rounding the magnitude
    {0.125, 2, 0.13, 0.12},
    {0.5, 0, 1.0, 0.0},
    {1.005, 2, 1.01, 1.0},          // 100.49999999999999 is inside the window
    {2.0004991, 3, 2.001, 2.0},     // 0.4991 again, three decimals
    {1234.5, -2, 1200.0, 1200.0},   // negative n: hundreds
    {125.0, -1, 130.0, 120.0},      // a tie of tens
    {0.0, 3, 0.0, 0.0},
    {0.0, -2, 0.0, 0.0},
    {0.0, 0, 0.0, 0.0},
    {4294967296.5, 0, 4294967297.0, 4294967296.0},  // parity beyond the int range
    {2147483647.5, 0, 2147483648.0, 2147483648.0},
};

// Nothing may follow the last field a reader took but blanks, commas, the
// line end, a '$' label or the end marker of a record.
TEST(TextAfterLastFieldTest, NamesTheFirstTokenLeft) {
  const struct {
    const char* rest;
    int field;  // 0: nothing left
    const char* token;
  } cases[] = {
      {"\n", 0, ""},
      {"", 0, ""},
      {" ,  \r\n", 0, ""},
      {"     $label 1 abc\n", 0, ""},
      {" - 7\n", 0, ""},  // the end marker of a record
      {"x\n", 3, "x"},  // "1.0x" taken as "1.0" and "x": no reader splits so, but a rest is a rest
      {"   abc\n", 3, "abc"},
      {", 4.0\r\n", 3, "4.0"},
      {", , 5 $label\n", 3, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rest);
    const auto fault = TextAfterLastField(c.rest, 2);
    EXPECT_EQ(fault ? fault->Field : 0, c.field);
    if (fault) {
      EXPECT_EQ(fault->Token, c.token);
    }
  }
  EXPECT_EQ(TextAfterLastFieldMessage("TK_data.csv", 4, 3, "abc"),
            "TK_data.csv line 4 field 3: \"abc\" follows the last field of the line");
  EXPECT_EQ(NotOneFileNumber("X.CAL", 7, 2, "1e308\n"),
            "X.CAL line 7 field 2: \"1e308\" is not a finite number of the size these files hold");
  EXPECT_EQ(NotOneFileNumber("X.CAL", 7, 1, "2.5", true), "X.CAL line 7 field 1: \"2.5\" is not a whole number");
}

TEST(TimeDateNumbersTest, ReadsTheThreeNumbersOfTheirColumnsOnly) {
  const auto day = TimeDateNumbers("26/12/15\r\n", 1, '/');
  ASSERT_TRUE(day) << day.error();
  EXPECT_EQ(*day, (std::array<int, 3>{26, 12, 15}));
  const struct {
    const char* line;
    const char* why;
  } refused[] = {
      {"26/12/1x", "TIMEDATE line 1 field 3: \"1x\" is not one number"},
      {"26/12/", "TIMEDATE line 1 field 3: the field is empty where a number belongs"},
      {"26/12/151", "TIMEDATE line 1: \"26/12/151\" is not laid out as yy/mm/dd"},
      {"26:12:15", "TIMEDATE line 1: \"26:12:15\" is not laid out as yy/mm/dd"},
  };
  for (const auto& c : refused) {
    const auto read = TimeDateNumbers(c.line, 1, '/');
    ASSERT_FALSE(read) << c.line;
    EXPECT_EQ(read.error(), c.why);
  }
}

TEST(RoundToTest, RoundsByBothRules) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(::testing::Message() << "x=" << c.x << " n=" << c.n);
    {
      ScopedRoundingSwitch rule(0);
      EXPECT_DOUBLE_EQ(RoundTo(c.x, c.n), c.rule0);
    }
    {
      ScopedRoundingSwitch rule(1);
      EXPECT_DOUBLE_EQ(RoundTo(c.x, c.n), c.rule1);
    }
  }
}

TEST(RoundToTest, Rule0UntilTheSwitchIsSet) {
  EXPECT_EQ(RoundingSwitch(), 0);
  EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3.0);
}

TEST(RoundToTest, AnyNonZeroSwitchSelectsRule1) {
  for (int value : {1, 2, -1, INT_MAX}) {
    ScopedRoundingSwitch rule(value);
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 2.0) << value;
  }
}

TEST(RoundToTest, ValuesWithoutDecimalsComeBackAsTheyAre) {
  for (int rule : {0, 1}) {
    ScopedRoundingSwitch scoped(rule);
    EXPECT_EQ(RoundTo(kInf, 3), kInf);
    EXPECT_EQ(RoundTo(-kInf, 0), -kInf);
    EXPECT_TRUE(std::isnan(RoundTo(kNaN, 2)));
    // More decimals than a double holds: the value is already exact.
    EXPECT_EQ(RoundTo(1.5, 400), 1.5);
    EXPECT_EQ(RoundTo(1e300, 10), 1e300);
    EXPECT_EQ(RoundTo(-1.25, INT_MAX), -1.25);
    // Rounding to a power of ten far above the value gives 0.
    EXPECT_EQ(RoundTo(5.0, -400), 0.0);
    EXPECT_EQ(RoundTo(1e-300, -20), 0.0);
    EXPECT_EQ(RoundTo(7.0, INT_MIN), 0.0);
    // The smallest subnormal rounds to 0 at the unit.
    EXPECT_EQ(RoundTo(std::numeric_limits<double>::denorm_min(), 0), 0.0);
    // A value with no fraction at the scale moves at most in its 16th digit.
    EXPECT_NEAR(RoundTo(1e300, 0) / 1e300, 1.0, 2e-15);
  }
}

// --------------------------------------------------------- RoundSignificant

struct SignificantCase {
  double x;
  int n;
  int m;
  double expected;
};

const SignificantCase kSignificantCases[] = {
    {0.012345, 2, 0, 0.0123},              // two steps to reach 1: four decimals
    {0.56789, 2, 0, 0.568},                // one step: three decimals
    {12.345, 1, 0, 12.3},                  // at least 1: n decimals
    {11666666.666666668, 2, 0, 11666666.67},  // a shear modulus E/2.4
    {0.012345, 2, 3, 0.012},               // m decimals whatever the size
    {0.0, 3, 0, 0.0},
    {-1.23456, 2, 0, -1.23456},            // negative: 102 decimals, nothing changes
};

TEST(RoundSignificantTest, DecimalsGrowWithTheLeadingZeros) {
  for (const SignificantCase& c : kSignificantCases) {
    EXPECT_DOUBLE_EQ(RoundSignificant(c.x, c.n, c.m), c.expected)
        << "x=" << c.x << " n=" << c.n << " m=" << c.m;
  }
}

TEST(RoundSignificantTest, HugeDecimalCountsDoNotOverflow) {
  EXPECT_DOUBLE_EQ(RoundSignificant(0.5, INT_MAX, 0), 0.5);
  EXPECT_TRUE(std::isnan(RoundSignificant(kNaN, 2, 0)));
}

// ------------------------------------------------------------------- PowInt

TEST(PowIntTest, IntegerPowers) {
  struct Case {
    double x;
    int k;
    double expected;
  };
  const Case cases[] = {
      {10.0, -3, 0.001}, {2.0, 0, 1.0},   {2.0, 10, 1024.0}, {-2.0, 3, -8.0},
      {0.5, -2, 4.0},    {3.0, 5, 243.0}, {10.0, 22, 1e22},  {-1.0, INT_MAX, -1.0},
      {1.0, INT_MIN, 1.0}, {2.0, INT_MIN, 0.0}, {10.0, 400, kInf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PowInt(c.x, c.k), c.expected) << c.x << "^" << c.k;
  }
}

// --------------------------------------------------------------- TruncToInt

TEST(TruncToIntTest, CutsTowardZeroAndSaturates) {
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {
      {2.9, 2},           {-2.9, -2},         {0.0, 0},
      {-0.5, 0},          {2147483647.9, INT_MAX}, {-2147483648.9, INT_MIN},
      {1e10, INT_MAX},    {-1e10, INT_MIN},   {kInf, INT_MAX},
      {-kInf, INT_MIN},   {kNaN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncToInt(c.x), c.expected) << c.x;
  }
}

// ------------------------------------------------------ IsTokenPrefix etc.

TEST(IsTokenPrefixTest, PrefixesOnly) {
  EXPECT_EQ(IsTokenPrefix("", "-"), 1);
  EXPECT_EQ(IsTokenPrefix("", ""), 1);
  EXPECT_EQ(IsTokenPrefix("-", "-"), 1);
  EXPECT_EQ(IsTokenPrefix("ab", "abc"), 1);
  EXPECT_EQ(IsTokenPrefix("-3", "-"), 0);
  EXPECT_EQ(IsTokenPrefix("abc", "ab"), 0);
  EXPECT_EQ(IsTokenPrefix("b", "abc"), 0);
}

TEST(TrimNewlineTest, CutsAtTheLineEndAndTheLength) {
  struct Case {
    const char* text;
    std::size_t n;
    const char* expected;
  };
  const Case cases[] = {
      {"title\n", 128, "title"}, {"ab\r\n", 128, "ab"},   {"ab\ncd", 128, "ab"},
      {"abcdef", 4, "abc"},      {"abcdef\n", 3, "ab"},   {"abcdef\n", 4, "abc"},
      {"abc", 1, ""},            {"abc", 0, ""},          {"", 64, ""},
      {"abc", 4, "abc"},
  };
  for (const Case& c : cases) {
    std::string buf = c.text;
    TrimNewline(buf, c.n);
    EXPECT_EQ(buf, c.expected) << "n=" << c.n;
  }
}

// -------------------------------------------------------------- NextCsvToken

// Every token of a line and the result of each call, up to `calls` calls.
std::vector<std::pair<int, std::string>> Tokens(std::string line, int calls) {
  std::vector<std::pair<int, std::string>> out;
  std::string token = "junk";
  for (int i = 0; i < calls; ++i) {
    const int r = NextCsvToken(line, token);
    out.emplace_back(r, token);
  }
  return out;
}

using TokenList = std::vector<std::pair<int, std::string>>;

TEST(NextCsvTokenTest, BlanksAndCommasSeparateAndQuotesStay) {
  std::string line = "  12.5, 3,'a b',-";
  std::string token;
  ASSERT_EQ(NextCsvToken(line, token), 1);
  EXPECT_EQ(token, "12.5");
  ASSERT_EQ(NextCsvToken(line, token), 1);
  EXPECT_EQ(token, "3");
  ASSERT_EQ(NextCsvToken(line, token), 1);
  EXPECT_EQ(token, "'a b'");
  // The end marker is met again on every further call, the line unchanged.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(NextCsvToken(line, token), 0);
    EXPECT_EQ(token, "-");
    EXPECT_EQ(line, ",-");
  }
}

TEST(NextCsvTokenTest, NegativeNumberIsAToken) {
  EXPECT_EQ(Tokens("-3, 4\n", 2), (TokenList{{1, "-3"}, {1, "4\n"}}));
  EXPECT_EQ(Tokens("- 5", 2), (TokenList{{0, "-"}, {0, "-"}}));
}

TEST(NextCsvTokenTest, LastTokenCarriesTheNewlineThenEmptyTokens) {
  EXPECT_EQ(Tokens("1,2\n", 4), (TokenList{{1, "1"}, {1, "2\n"}, {1, ""}, {1, ""}}));
  // A blank before the line end leaves the lone line end as a token.
  EXPECT_EQ(Tokens("3 \n", 3), (TokenList{{1, "3"}, {1, "\n"}, {1, ""}}));
  // The end marker must stand apart: with the newline attached it is a token
  // of its own.
  EXPECT_EQ(Tokens("1,-\n", 2), (TokenList{{1, "1"}, {1, "-\n"}}));
}

TEST(NextCsvTokenTest, QuotedTokenEndsAtQuoteCommaOrLineEnd) {
  EXPECT_EQ(Tokens("'ab'cd e", 3), (TokenList{{1, "'ab'"}, {1, "cd"}, {1, "e"}}));
  EXPECT_EQ(Tokens("'ab,cd'", 2), (TokenList{{1, "'ab"}, {1, "cd'"}}));
  EXPECT_EQ(Tokens("1,'abc\n", 3), (TokenList{{1, "1"}, {1, "'abc\n"}, {1, ""}}));
  // CP932 bytes pass whole: no trail byte is a blank, comma or quote.
  EXPECT_EQ(Tokens("'\x83\x5c\x95\x5c \x94\x5c',2", 2),
            (TokenList{{1, "'\x83\x5c\x95\x5c \x94\x5c'"}, {1, "2"}}));
}

TEST(NextCsvTokenTest, LabelAfterTheValuesIsOnlyReachedByAnExtraRead) {
  EXPECT_EQ(Tokens("  3, 2 $label\n", 3), (TokenList{{1, "3"}, {1, "2"}, {1, "$label\n"}}));
}

// ------------------------------------------------------------- ReadDataLine

class ReadDataLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("dravik_batch_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens a file holding exactly `bytes`.
  void Open(const std::string& bytes) {
    const fs::path path = dir_ / "input.txt";
    {
      std::ofstream out(path, std::ios::binary);
      out << bytes;
    }
    ASSERT_TRUE(in_.Open(path));
  }

  std::string Next() {
    ReadDataLine(line_, in_);
    return line_;
  }

  fs::path dir_;
  platform::TextInFile in_;
  std::string line_ = "before";
};

TEST_F(ReadDataLineTest, SkipsDollarLinesButKeepsLinesStartingWithBlanks) {
  Open("$title\r\n  3,4 $\x8d\x59\r\n$a\r\n$b\r\n5\r\n");
  EXPECT_EQ(Next(), "  3,4 $\x8d\x59\n");
  EXPECT_EQ(Next(), "5\n");
}

TEST_F(ReadDataLineTest, EndOfFileLeavesTheBuffer) {
  Open("1,2,3\n$trailing comment\n");
  EXPECT_EQ(Next(), "1,2,3\n");
  std::string token;
  NextCsvToken(line_, token);
  // Past the end the reader sees what is left of the last line again; the
  // comment line on the way does not replace it.
  EXPECT_EQ(Next(), ",2,3\n");
  EXPECT_EQ(Next(), ",2,3\n");
}

TEST_F(ReadDataLineTest, EmptyFileLeavesTheBuffer) {
  Open("");
  EXPECT_EQ(Next(), "before");
}

TEST_F(ReadDataLineTest, LongLineComesBackInPieces) {
  const std::string head(255, '7');
  Open(head + "8,9\n" + std::string(255, 'a') + "$rest\n" + "next\n");
  EXPECT_EQ(Next(), head);
  EXPECT_EQ(Next(), "8,9\n");
  // A rest piece that begins with '$' is skipped like a comment line.
  EXPECT_EQ(Next(), std::string(255, 'a'));
  EXPECT_EQ(Next(), "next\n");
}

TEST_F(ReadDataLineTest, LineOf255BytesFitsWithoutItsNewline) {
  const std::string fits(254, 'x');
  const std::string full(255, 'y');
  Open(fits + "\r\n" + full + "\r\n");
  EXPECT_EQ(Next(), fits + "\n");
  EXPECT_EQ(Next(), full);
  EXPECT_EQ(Next(), "\n");
  EXPECT_EQ(Next(), "\n");
}

TEST_F(ReadDataLineTest, EmptyLineIsADataLine) {
  Open("$a\n\n1\n");
  EXPECT_EQ(Next(), "\n");
  EXPECT_EQ(Next(), "1\n");
}

// ---------------------------------------------------- RectTorsionCoefficient

TEST(RectTorsionCoefficientTest, MatchesTheClassicalTableWithTheLongSideFirst) {
  struct Case {
    double a;
    double b;
    double expected;
    double tolerance;
  };
  // St-Venant coefficients of J = k·a·b³ for a ≥ b.
  const Case cases[] = {
      {1.0, 1.0, 0.1406, 0.00005}, {1.5, 1.0, 0.196, 0.0005}, {2.0, 1.0, 0.229, 0.0005},
      {3.0, 1.0, 0.263, 0.0005},   {5.0, 1.0, 0.291, 0.0005}, {10.0, 1.0, 0.312, 0.0005},
      {1000.0, 1.0, 1.0 / 3.0, 0.00022},
      {0.8, 0.4, 0.229, 0.0005},   // only the ratio counts
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RectTorsionCoefficient(c.a, c.b), c.expected, c.tolerance) << c.a << " x " << c.b;
  }
  // The series needs no ordering: k·a·b³ is the same torsion constant either
  // way round (to the accuracy of three terms).
  const double wide = RectTorsionCoefficient(2.0, 1.0) * 2.0 * 1.0;
  const double tall = RectTorsionCoefficient(1.0, 2.0) * 1.0 * 8.0;
  EXPECT_NEAR(tall / wide, 1.0, 1e-3);
}

TEST(RectTorsionCoefficientTest, ThinStripTendsToOneThirdLessTheEndCorrection) {
  // For a ≫ b: k = 1/3 − 0.630·b/(3a), the classical thin-strip form.
  const double a = 50.0;
  EXPECT_NEAR(RectTorsionCoefficient(a, 1.0), 1.0 / 3.0 - 0.630 / (3.0 * a), 1e-4);
}

// ------------------------------------------------------------ ErrorFunction

TEST(ErrorFunctionTest, KnownValues) {
  const double at1 = ErrorFunction(1.0);
  EXPECT_NEAR(at1, 0.8427008, 1e-7);
  EXPECT_DOUBLE_EQ(std::round(at1 * 1e6) / 1e6, 0.842701);
  EXPECT_DOUBLE_EQ(std::round(ErrorFunction(0.5) * 1e6) / 1e6, 0.520500);
}

TEST(ErrorFunctionTest, FollowsTheLibraryErfUpToTheBound) {
  for (int i = 1; i < 600; ++i) {
    const double x = i * 0.01;
    EXPECT_NEAR(ErrorFunction(x), std::erf(x), 1e-9) << x;
  }
  EXPECT_NEAR(ErrorFunction(5.999), 1.0, 1e-9);
}

TEST(ErrorFunctionTest, SmallArgumentUsesTwoIntervals) {
  // 100·0.013 rounds to 1 interval, made even: one Simpson panel of width 0.013.
  const double x = 0.013;
  const double h = x / 2.0;
  const double panel = h * (1.0 + 4.0 * std::exp(-h * h) + std::exp(-4.0 * h * h)) / 3.0;
  EXPECT_NEAR(ErrorFunction(x), panel * 2.0 / std::sqrt(std::acos(-1.0)), 1e-16);
  // Four intervals would differ by about 2e-12.
  const double q = x / 4.0;
  const double four = (q * (1.0 + 4.0 * std::exp(-q * q) + std::exp(-4.0 * q * q)) / 3.0 +
                       q * (std::exp(-4.0 * q * q) + 4.0 * std::exp(-9.0 * q * q) +
                            std::exp(-16.0 * q * q)) / 3.0) *
                      2.0 / std::sqrt(std::acos(-1.0));
  EXPECT_GT(std::fabs(ErrorFunction(x) - four), 1e-13);
}

TEST(ErrorFunctionTest, IntervalCountFollowsTheRoundingRule) {
  // 100·0.005 = 0.5: rule 0 rounds it to 1 (then 2 intervals), rule 1 to 0.
  EXPECT_NEAR(ErrorFunction(0.005), std::erf(0.005), 1e-12);
  ScopedRoundingSwitch rule(1);
  EXPECT_EQ(ErrorFunction(0.005), 0.0);
  EXPECT_NEAR(ErrorFunction(1.0), 0.8427008, 1e-7);
}

TEST(ErrorFunctionTest, ZeroAtOrBelowTheThresholdOneAtTheLimit) {
  EXPECT_EQ(ErrorFunction(0.004), 0.0);
  EXPECT_EQ(ErrorFunction(0.0), 0.0);
  EXPECT_EQ(ErrorFunction(-1.0), 0.0);
  EXPECT_EQ(ErrorFunction(-kInf), 0.0);
  EXPECT_EQ(ErrorFunction(kNaN), 0.0);
  EXPECT_EQ(ErrorFunction(kErrorFunctionOne), 1.0);
  EXPECT_EQ(ErrorFunction(1e300), 1.0);
  EXPECT_EQ(ErrorFunction(kInf), 1.0);
}

}  // namespace
}  // namespace dravik::batch
