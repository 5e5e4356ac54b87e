#include "common/printed_relation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace dravik::section {
namespace {

// The relation of two printed numbers as the reader of the page takes them:
// read back as numbers, the sign between them.
bool ReadsTrue(const std::string& a, Relation r, const std::string& b) {
  const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
  switch (r) {
    case Relation::AtMost: return x <= y;
    case Relation::Above: return x > y;
    case Relation::AtLeast: return x >= y;
    case Relation::Below: return x < y;
  }
  return false;
}

// Each case: a value and its limit with their printf formats, the verdict
// of the stored values, and the two numbers as the page must print them.
struct Case {
  const char* what;
  double value;
  NumberFormat valueFormat;
  double limit;
  NumberFormat limitFormat;
  bool capacity;  // a capacity against its demand: ≧ / <
  bool holds;
  const char* value_printed;
  const char* limit_printed;
};

const Case kCases[] = {
    // σwd 120.046 over its limit of 120.0: "120.0 > 120.0" would be false;
    // the limit prints exactly and keeps its one decimal.
    {"σwd just above", 120.046, {6, 1}, 120.0, {6, 1}, false, false, "120.05", " 120.0"},
    {"σwd just below", 119.96, {6, 1}, 120.0, {6, 1}, false, true, " 120.0", " 120.0"},
    {"equal sides hold", 120.0, {6, 1}, 120.0, {6, 1}, false, true, " 120.0", " 120.0"},
    // A ratio of 1.0004 against 1.00 and of 0.7004 against 0.70.
    {"ratio above one", 1.0004, {6, 3}, 1.0, {0, 2}, false, false, "1.0004", "1.00"},
    {"ratio of one", 1.0, {6, 3}, 1.0, {0, 2}, false, true, " 1.000", "1.00"},
    {"shear ratio above 0.70", 0.7004, {0, 3}, 0.70, {0, 2}, false, false, "0.7004", "0.70"},
    // Both sides printed inexactly: the same decimals for both.
    {"both inexact", 0.70046, {0, 3}, 0.70044, {0, 3}, false, false, "0.7005", "0.7004"},
    {"pw above 0.75pb", 0.02377, {6, 4}, 0.0237653, {6, 4}, false, false, "0.023770", "0.023765"},
    // A limit with fewer decimals than its value: "0.245 ≦ 0.24" is false.
    {"limit rounds below its value", 0.2449, {0, 3}, 0.24499, {0, 2}, false, true, "0.245", "0.245"},
    {"crack width within", 0.2496, {6, 3}, 0.25, {6, 3}, false, true, " 0.250", " 0.250"},
    // Negative values, and one that rounds to zero printed without its sign.
    {"negative above", -1.2341, {0, 3}, -1.2344, {0, 3}, false, false, "-1.2341", "-1.2344"},
    {"negative within", -1.2344, {0, 3}, -1.2341, {0, 3}, false, true, "-1.234", "-1.234"},
    {"negative zero", -0.0001, {6, 3}, 1.0, {0, 2}, false, true, " 0.000", "1.00"},
    {"zero above a negative limit", -0.0004, {0, 3}, -0.0006, {0, 3}, false, false, "0.000", "-0.001"},
    // A capacity against its demand.
    {"capacity just short", 100.04, {8, 1}, 100.041, {8, 1}, true, false, " 100.040", " 100.041"},
    {"capacity reaches", 100.06, {8, 1}, 100.04, {8, 1}, true, true, "   100.1", "   100.0"},
    {"capacity equal", 100.04, {8, 1}, 100.04, {8, 1}, true, true, "   100.0", "   100.0"},
};

TEST(PrintedRelationTest, TheNumbersStandInTheRelationTheVerdictStates) {
  for (const Case& c : kCases) {
    const Relation r = c.capacity ? CapacityRelation(c.holds) : LimitRelation(c.holds);
    const RelationNumbers printed = PrintRelation(c.value, c.valueFormat, r, c.limit, c.limitFormat);
    EXPECT_EQ(printed.Value, c.value_printed) << c.what;
    EXPECT_EQ(printed.Limit, c.limit_printed) << c.what;
    EXPECT_TRUE(ReadsTrue(printed.Value, r, printed.Limit))
        << c.what << ": " << printed.Value << " " << RelationSign(r) << " " << printed.Limit;
    EXPECT_EQ(RelationHoldsAsPrinted(printed.Value, r, printed.Limit), true) << c.what;
    // The sign agrees with the verdict word beside it.
    EXPECT_EQ(RelationSign(r), c.holds ? (c.capacity ? "≧" : "≦") : (c.capacity ? "<" : ">")) << c.what;
  }
}

// A verdict the stored values do not bear out, and values that are no
// numbers, print with their formats' decimals: no digits are made up to
// prop up a relation that is not there.
TEST(PrintedRelationTest, NothingIsWidenedForARelationTheValuesDoNotHold) {
  const RelationNumbers stated = PrintRelation(0.5, {6, 3}, Relation::Above, 1.0, {0, 2});
  EXPECT_EQ(stated.Value, " 0.500");
  EXPECT_EQ(stated.Limit, "1.00");
  const RelationNumbers nan = PrintRelation(std::nan(""), {6, 3}, Relation::Above, 1.0, {0, 2});
  EXPECT_EQ(nan.Value, "******");
  EXPECT_EQ(nan.Limit, "1.00");
  EXPECT_EQ(PrintRelation(1.0, {0, 3}, Relation::Above, INFINITY, {0, 1}).Limit, "*");
  // Values closer than the most decimals allow print alike.
  const RelationNumbers close = PrintRelation(1.0 + 1e-14, {0, 3}, Relation::Above, 1.0, {0, 2});
  EXPECT_EQ(close.Value, "1.000000000000");
}

// The relation's text as the rule gives it, sign included, read as the
// reader of the page reads it: the sign found between the two numbers says
// what is claimed, and the numbers as printed must bear it out. Values on
// both sides of the limit and about the rounding boundary of one decimal
// (120.05 between 120.0 and 120.1), each stated by the verdict the stored
// values give (≦ / > for a value against its limit, ≧ / < for a capacity
// against its demand).
TEST(PrintedRelationTest, TheTextIsTrueAsPrinted) {
  const double limit = 120.0;
  const double values[] = {119.9,  119.94, 119.949999, 119.95,  119.950001, 120.0,  120.0000001, 120.04,
                           120.049999, 120.05, 120.050001, 120.06, 120.1,     120.15, 200.0,       -0.04};
  struct Sign {
    const char* text;
    bool (*holds)(double, double);
  };
  const Sign signs[] = {{"≦", [](double a, double b) { return a <= b; }},
                        {">", [](double a, double b) { return a > b; }},
                        {"≧", [](double a, double b) { return a >= b; }},
                        {"<", [](double a, double b) { return a < b; }}};
  for (const double value : values) {
    for (const bool capacity : {false, true}) {
      const bool holds = capacity ? value >= limit : value <= limit;
      const Relation r = capacity ? CapacityRelation(holds) : LimitRelation(holds);
      const RelationNumbers n = PrintRelation(value, {0, 1}, r, limit, {0, 1});
      const std::string text = n.Text();
      SCOPED_TRACE(text);
      // The sign printed is the verdict's: ≦ where a value holds, ≧ where a
      // capacity does.
      const char* expected = capacity ? (holds ? "≧" : "<") : (holds ? "≦" : ">");
      int found = 0;
      for (const Sign& sign : signs) {
        const std::string between = std::string(" ") + sign.text + " ";
        const std::size_t at = text.find(between);
        if (at == std::string::npos) continue;
        ++found;
        EXPECT_STREQ(sign.text, expected);
        const std::string a = text.substr(0, at), b = text.substr(at + between.size());
        EXPECT_EQ(a, n.Value);
        EXPECT_EQ(b, n.Limit);
        EXPECT_TRUE(sign.holds(std::strtod(a.c_str(), nullptr), std::strtod(b.c_str(), nullptr)));
      }
      EXPECT_EQ(found, 1);
    }
  }
  // At the boundary itself the printed value tells the sides apart.
  EXPECT_EQ(PrintRelation(120.049999, {0, 1}, Relation::Above, 120.0, {0, 1}).Text(), "120.05 > 120.0");
  EXPECT_EQ(PrintRelation(119.950001, {0, 1}, Relation::AtMost, 120.0, {0, 1}).Text(), "120.0 ≦ 120.0");
  EXPECT_EQ(PrintRelation(119.950001, {0, 1}, Relation::Below, 120.0, {0, 1}).Text(), "119.95 < 120.0");
}

// The sign in a table's two columns: the full-width signs fill them, > and
// < take one and a blank the other, on the side asked.
TEST(PrintedRelationTest, AColumnSignTakesTwoColumns) {
  EXPECT_EQ(ColumnSign(Relation::AtMost, SignBlank::Before), "≦");
  EXPECT_EQ(ColumnSign(Relation::AtLeast, SignBlank::After), "≧");
  EXPECT_EQ(ColumnSign(Relation::Above, SignBlank::Before), " >");
  EXPECT_EQ(ColumnSign(Relation::Above, SignBlank::After), "> ");
  EXPECT_EQ(ColumnSign(Relation::Below, SignBlank::Before), " <");
  EXPECT_EQ(ColumnSign(Relation::Below, SignBlank::After), "< ");
}

// Printed numbers compared as the decimals they are.
TEST(PrintedRelationTest, PrintedNumbersCompareAsDecimals) {
  struct Reading {
    const char* a;
    Relation r;
    const char* b;
    bool holds;
  };
  const Reading readings[] = {
      {"120.0", Relation::Above, "120.0", false},   {"120.05", Relation::Above, "120.0", true},
      {"0.700", Relation::Above, "0.70", false},    {"1.000", Relation::AtMost, "1.00", true},
      {"  -0.000", Relation::AtMost, "0", true},    {"-0.357", Relation::Below, "0", true},
      {"-1.5", Relation::AtMost, "-1.25", true},    {"-1.25", Relation::AtMost, "-1.5", false},
      {"10.0", Relation::Above, "9.99", true},      {"0.0250", Relation::Above, "0.0183", true},
      {"498.169", Relation::AtLeast, "498.191", false}, {"******", Relation::AtMost, "1.00", false},
      {"1.2.3", Relation::AtMost, "2", false},      {"", Relation::AtMost, "2", false},
  };
  for (const Reading& r : readings)
    EXPECT_EQ(RelationHoldsAsPrinted(r.a, r.r, r.b), r.holds) << r.a << " " << RelationSign(r.r) << " " << r.b;
}

}  // namespace
}  // namespace dravik::section
