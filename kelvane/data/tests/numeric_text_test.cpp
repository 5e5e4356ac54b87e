// Which texts the input pages take as numbers: a sign, digits and at most one
// point between blanks; nothing that only platform::Val would read.

#include "kelvane/data/numeric_text.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

struct Case {
  const char* text;
  bool numeric;
};

TEST(IsNumericText, SignDigitsAndOnePointBetweenBlanks) {
  const Case cases[] = {
      {"12", true},    {" 12 ", true},  {"-1.5", true},  {"+3", true},    {".5", true},   {"3.", true},
      {"\t7", true},   {"", false},     {" ", false},    {".", false},    {"-", false},   {"1.2.3", false},
      {"1e3", false},  {"1D3", false},  {"1,000", false}, {"&H10", false}, {"12abc", false}, {"- 5", false},
      {"1 2", false},  {"１２", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
}

}  // namespace
}  // namespace dravik::kelvane
