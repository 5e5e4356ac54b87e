// The bar lists of the superstructure page: the stored code is the item's
// position, "なし" first in the stirrup lists, D51 in neither.

#include "kelvane/data/bar_choice_lists.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

TEST(BarChoiceLists, StirrupListHasNoneThenTwelveBarsAndTheLowerLimitListTheTwelveBars) {
  const std::vector<std::string> bars = {"D 6", "D10", "D13", "D16", "D19", "D22",
                                         "D25", "D29", "D32", "D35", "D38", "D41"};
  std::vector<std::string> stirrups = {"なし"};
  stirrups.insert(stirrups.end(), bars.begin(), bars.end());
  EXPECT_EQ(RebarDiameterItems(), stirrups);
  EXPECT_EQ(RebarDiameterItems().size(), 13u);
  EXPECT_EQ(MinRebarDiameterItems(), bars);
}

}  // namespace
}  // namespace dravik::kelvane
