/*
 * Checks how one line of the analysis input is split into numbers and given its kind. A table of
 * texts runs through one parameterised test that compares kind and field count. The plain tests
 * after it cover the stored values, the end of the line, the limit of 32 values and the wording of
 * refusals. In each of them the caller's CInputLine is filled by the call, and the returned status
 * tells whether its content may be used.
 */
#include "torvane/analysis/input_line.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik::torvane {
namespace {

struct ClassifyCase {
  const char* text;
  InputLineKind kind;
  int fields;
};

// Adds nothing but the parameter type for TEST_P. The plain tests below share the suite name but
// not this class, so GetParam() is not available in them.
class ClassifyInputLineTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyInputLineTest, NamesTheLine) {
  CInputLine line;
  ASSERT_TRUE(ClassifyInputLine(GetParam().text, line));
  EXPECT_EQ(line.Kind, GetParam().kind) << GetParam().text;
  EXPECT_EQ(line.FieldCount, GetParam().fields) << GetParam().text;
}

// The field count takes part in the choice of the kind: 1000 with two fields is ZAISHITSU, with
// three TH. END does not prove the end of the input, since 5,6 gets it as well as 9999,0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClassifyInputLineTest,
    ::testing::Values(ClassifyCase{"1000,5\n", InputLineKind::ZAISHITSU, 2},
                      ClassifyCase{"1000,5,1\n", InputLineKind::TH, 3},
                      ClassifyCase{"9999,0\n", InputLineKind::END, 2},
                      ClassifyCase{"1110.0,2\n", InputLineKind::GAIBU, 2},
                      ClassifyCase{"1001,3\n", InputLineKind::DOSO, 2},
                      ClassifyCase{"1011,3\n", InputLineKind::SETSUTEN, 2},
                      ClassifyCase{"1111,3\n", InputLineKind::BUZAI, 2},
                      ClassifyCase{"1101,3\n", InputLineKind::PILE, 2},
                      ClassifyCase{"100,3\n", InputLineKind::SYUTYU, 2},
                      ClassifyCase{"101,3\n", InputLineKind::TOBUNP, 2},
                      ClassifyCase{"5,6\n", InputLineKind::END, 2},  // a two-value data line
                      ClassifyCase{"1000,5", InputLineKind::ZAISHITSU, 2},  // no line end
                      ClassifyCase{"1000,5\r", InputLineKind::ZAISHITSU, 2},
                      ClassifyCase{"1000,5,\r", InputLineKind::ZAISHITSU, 2},  // a last field of CRs alone is none
                      ClassifyCase{"10\r00,5\n", InputLineKind::ZAISHITSU, 2},  // a CR within a field is dropped
                      ClassifyCase{"$ comment\n", InputLineKind::TH, 0},
                      ClassifyCase{"", InputLineKind::TH, 0}));

TEST(ClassifyInputLineTest, ValuesInOrderAndMissingOnesZero) {
  CInputLine line;
  // Nine values go in first, so the next call on the same object has to bring the count down to 2
  // and Values[2] from 3 back to 0.
  ASSERT_TRUE(ClassifyInputLine("1,2,3,4,5,6,7,8,9\n", line));
  ASSERT_TRUE(ClassifyInputLine("0.5,-2.25e1\r\n", line));
  EXPECT_EQ(line.FieldCount, 2);
  EXPECT_DOUBLE_EQ(line.Values[0], 0.5);
  EXPECT_DOUBLE_EQ(line.Values[1], -22.5);
  EXPECT_DOUBLE_EQ(line.Values[2], 0.0);  // nothing left over from the line before
}

TEST(ClassifyInputLineTest, TextAfterTheLineEndIsNotRead) {
  CInputLine line;
  // Reading on past the line end would add fields, and 1000 with three of them is no longer
  // ZAISHITSU.
  ASSERT_TRUE(ClassifyInputLine("1000,5\n7,8\n", line));
  EXPECT_EQ(line.Kind, InputLineKind::ZAISHITSU);
}

TEST(ClassifyInputLineTest, ThirtyTwoValuesFitAndThirtyThreeAreRefused) {
  // Each value equals its index, 0 to 31. The text stays without a line end so that ",32" can
  // still be appended as the 33rd value.
  std::string text = "0";
  for (int i = 1; i < 32; ++i) text += "," + std::to_string(i);
  CInputLine line;
  ASSERT_TRUE(ClassifyInputLine(text + "\n", line));
  EXPECT_EQ(line.FieldCount, 32);
  EXPECT_DOUBLE_EQ(line.Values[31], 31.0);
  auto refused = ClassifyInputLine(text + ",32\n", line);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("more than 32 values"), std::string::npos);
}

// Every field of the analysis input is one number of the size the run files
// hold: the C library would read "12x" as 12, "abc" and an empty field as 0
// and "1e308" as a number no writer put there. The field is named.
TEST(ClassifyInputLine, RefusesFieldsThatAreNotOneNumber) {
  const struct {
    const char* token;
    const char* why;
  } cases[] = {
      {"inf", "\"inf\" is not one number"},
      {"-inf", "\"-inf\" is not one number"},
      {"nan", "\"nan\" is not one number"},
      {"abc", "\"abc\" is not one number"},
      {"12x", "\"12x\" is not one number"},
      {"1.0 abc", "\"1.0 abc\" is not one number"},
      {"0x1A", "\"0x1A\" is not one number"},
      {"", "the field is empty where a number belongs"},
      {"   ", "the field is empty where a number belongs"},
      {"1e308", "\"1e308\" is not a finite number of the size these files hold"},
      {"-1e308", "\"-1e308\" is not a finite number of the size these files hold"},
      {"1e15", "\"1e15\" is not a finite number of the size these files hold"},
      {"1e999", "\"1e999\" is not a finite number of the size these files hold"},
  };
  for (const auto& c : cases) {
    CInputLine line;
    // The token stands between valid numbers as the third of four fields; the messages count
    // fields from 1.
    const Status s = ClassifyInputLine(std::string("1,2.5,") + c.token + ",4\n", line);
    ASSERT_FALSE(s) << c.token;
    EXPECT_EQ(s.error(), std::string("field 3: ") + c.why);
  }
  CInputLine line;
  // The CRs are dropped before the field is judged, so the message quotes "inf" without them.
  const Status withCrs = ClassifyInputLine("1,in\rf\r,4\n", line);
  ASSERT_FALSE(withCrs);
  EXPECT_EQ(withCrs.error(), "field 2: \"inf\" is not one number");
  // A comma after the last value leaves a field without one.
  const Status trailing = ClassifyInputLine("1000,5,\n", line);
  ASSERT_FALSE(trailing);
  EXPECT_EQ(trailing.error(), "field 3: the field is empty where a number belongs");
  // The largest whole number below the refused 1e15 still passes, and blanks around a number do no
  // harm.
  EXPECT_TRUE(ClassifyInputLine("1,2.5,999999999999999, -4 \r\n", line));
  EXPECT_EQ(line.Values[2], 999999999999999.0);
  EXPECT_EQ(line.Values[3], -4.0);
}

}  // namespace
}  // namespace dravik::torvane
