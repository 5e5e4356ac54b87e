#include "kelvane/data/bar_choice_lists.h"

namespace dravik::kelvane {

const std::vector<std::string>& RebarDiameterItems() {
  static const std::vector<std::string> items = {"なし", "D 6", "D10", "D13", "D16", "D19", "D22",
                                                 "D25",  "D29", "D32", "D35", "D38", "D41"};
  return items;
}

const std::vector<std::string>& MinRebarDiameterItems() {
  static const std::vector<std::string> items(RebarDiameterItems().begin() + 1, RebarDiameterItems().end());
  return items;
}

}  // namespace dravik::kelvane
