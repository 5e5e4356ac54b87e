#pragma once
// The bar lists of the superstructure page. An item's position is the code
// the input data stores.

#include <string>
#include <vector>

namespace dravik::kelvane {

// The stirrup bar lists Cmb_gm11(0..2): "なし" (code 0, no stirrups), then
// "D 6" … "D41" (codes 1..12). D51 is offered in neither list.
const std::vector<std::string>& RebarDiameterItems();

// The lower-limit bar list Cmb_gm12: "D 6" … "D41" (codes 0..11).
const std::vector<std::string>& MinRebarDiameterItems();

}  // namespace dravik::kelvane
