#include "kelvane/common/str_tool.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace dravik::kelvane {
namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct FieldCase {
  double value;
  const char* pattern;
  int width;
  std::string field;
};

TEST(FormatRight, RightAlignsTheFormattedValue) {
  const FieldCase cases[] = {
      {0, "0", 11, Blanks(10) + "0"},
      {0, "#0", 11, Blanks(10) + "0"},
      {1, "#0", 11, Blanks(10) + "1"},
      {12.5, "##0.000", 11, Blanks(5) + "12.500"},
      {-99999, "##0.000", 11, " -99999.000"},  // an empty input as the pages store it
      {0.5, "0.00", 11, Blanks(7) + "0.50"},
      {0.5, "0.00", 4, "0.50"},
      {12.6, "0", 5, Blanks(3) + "13"},
      {235.5, "#0.00", 11, Blanks(5) + "235.50"},
      {12345678.9, "####0.0", 20, Blanks(10) + "12345678.9"},
      {1.5, "+0.000", 11, Blanks(5) + "+1.500"},
      {7, "#0", 3, "  7"},                              // group header index
      {99999, "0", 5, "99999"},                          // exactly as long as the width
      {-9999, "0", 5, "-9999"},
      {12345678901.0, "#0", 11, "12345678901"},          // eleven digits fill the field
      {9999999.9994, "##0.000", 11, "9999999.999"},      // largest positive with three decimals
      {-999999.9994, "##0.000", 11, "-999999.999"},
      {0, "#", 3, Blanks(3)},                            // an empty formatted text
      {0, "#", 0, ""},
  };
  for (const auto& c : cases) {
    auto field = FormatRight(c.value, c.pattern, c.width);
    ASSERT_TRUE(field) << c.value << " \"" << c.pattern << "\" " << c.width << ": " << field.error();
    EXPECT_EQ(*field, c.field) << c.value << " \"" << c.pattern << "\" " << c.width;
  }
}

TEST(FormatRight, NeverCutsAValueWiderThanItsField) {
  const FieldCase cases[] = {
      {123456789012.0, "#0", 11, ""},    // twelve digits
      {9999999.9995, "##0.000", 11, ""}, // rounds up to 10000000.000
      {-1000000, "##0.000", 11, ""},
      {100000, "0", 5, ""},
      {-10000, "0", 5, ""},
      {1, "0", 0, ""},                   // one character in no room
      {1, "0", -1, ""},
  };
  for (const auto& c : cases) {
    auto field = FormatRight(c.value, c.pattern, c.width);
    EXPECT_FALSE(field) << c.value << " \"" << c.pattern << "\" " << c.width << " gave \""
                        << (field ? *field : "") << '"';
  }
}

TEST(FormatRight, RefusesValuesThatAreNoNumber) {
  EXPECT_FALSE(FormatRight(std::numeric_limits<double>::quiet_NaN(), "0", 11));
  EXPECT_FALSE(FormatRight(std::numeric_limits<double>::infinity(), "0", 11));
  EXPECT_FALSE(FormatRight(-std::numeric_limits<double>::infinity(), "0", 11));
}

TEST(FormatRight, WidthCountsCharactersNotBytes) {
  // A literal of three UTF-8 bytes is one character of the field.
  auto field = FormatRight(5, "0度", 4);
  ASSERT_TRUE(field) << field.error();
  EXPECT_EQ(*field, "  5度");
  EXPECT_FALSE(FormatRight(5, "0度", 1));
}

}  // namespace
}  // namespace dravik::kelvane
