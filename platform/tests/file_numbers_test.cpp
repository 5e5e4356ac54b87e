#include "platform/file_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace dravik::platform {
namespace {

// Every reader of the programs' files takes a number field this way: one
// number and nothing else, of the size the files hold. What the leading-number
// rule of the C library would read instead is noted beside the refusals.
TEST(ReadFileNumber, TakesOneNumberAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12.5", 12.5},
      {"  -3\r\n", -3.0},
      {"+7", 7.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.25", -0.25},
      {"1.5E-05", 1.5e-05},
      {"1e3", 1000.0},
      {"-0.000", 0.0},
      {"-99999.0", -99999.0},  // an empty numeric input as the files hold it
      {"999999999999999", 999999999999999.0},
      {"1e-400", 0.0},  // below the smallest double: 0 written at length
      {"", std::nullopt},
      {"   \t", std::nullopt},
      {"abc", std::nullopt},
      {"12x", std::nullopt},     // 12
      {"1.0x", std::nullopt},    // 1
      {"1 2", std::nullopt},     // 1
      {"1.0   abc", std::nullopt},
      {"1.2.3", std::nullopt},   // 1.2
      {"1,5", std::nullopt},     // 1
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+-1", std::nullopt},
      {"1e", std::nullopt},      // 1
      {"1e+", std::nullopt},
      {"0x1A", std::nullopt},    // 0
      {"&H10", std::nullopt},
      {"1D3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e15", std::nullopt},    // beyond the size the files hold
      {"-1e308", std::nullopt},
      {"1e400", std::nullopt},   // HUGE_VAL
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadFileNumber(c.text), c.value);
  }
}

// A negative zero keeps its sign, as the C library reads it: copies of the
// check files carry "-0" through unchanged.
TEST(ReadFileNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(ReadFileNumber("-0.000").value_or(1.0)));
  EXPECT_FALSE(std::signbit(ReadFileNumber("0.000").value_or(-1.0)));
}

TEST(ReadFileInteger, TakesAWholeNumberOnly) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"3", 3},          {" -3\n", -3},          {"3.000", 3},            {"2147483647", 2147483647},
      {"2.5", std::nullopt},  {"12x", std::nullopt}, {"", std::nullopt},  {"2147483648", std::nullopt},
      {"1e10", std::nullopt}, {"-2147483649", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadFileInteger(c.text), c.value);
  }
}

TEST(WhyNotFileNumber, SaysWhatTheFieldHolds) {
  EXPECT_EQ(WhyNotFileNumber(" \r\n"), "the field is empty where a number belongs");
  EXPECT_EQ(WhyNotFileNumber("12x\n"), "\"12x\" is not one number");
  EXPECT_EQ(WhyNotFileNumber("1e308"), "\"1e308\" is not a finite number of the size these files hold");
  EXPECT_EQ(WhyNotFileNumber("2.5", true), "\"2.5\" is not a whole number");
  EXPECT_TRUE(HasOneNumberForm("1e308"));
  EXPECT_FALSE(HasOneNumberForm("12x"));
}

// The item of a required area without a root is "nan" as printf writes it,
// blanks and the line end around it aside; it is still no number.
TEST(IsNoRootItem, IsLowerCaseNanAlone) {
  const struct {
    const char* text;
    bool item;
  } cases[] = {{"nan", true},   {" nan\r\n", true}, {"\tnan ", true}, {"NaN", false}, {"-nan", false},
               {"+nan", false}, {"nan1", false},     {"na n", false}, {"", false},     {"inf", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsNoRootItem(c.text), c.item) << c.text;
    EXPECT_FALSE(ReadFileNumber(c.text)) << c.text;
  }
}

}  // namespace
}  // namespace dravik::platform
