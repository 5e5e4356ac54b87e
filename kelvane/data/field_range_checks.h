#pragma once
// Every stored value of a number field held against the range its field
// declares (input_fields.h), before a calculation: a file opened
// from disk may carry what the box would have refused. The message names the
// page, the place (pile, layer, beam direction) and the field.

#include <functional>
#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_fields.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

// Calls `visit` with each entered value, its field and the place it stands
// at ("杭（法線平行方向 1 列目・法線直角方向 2 列目）の第 3 層の", or empty),
// in page order, until `visit` returns false.
using EnteredValueVisitor = std::function<bool(const InputField& field, double value, const std::string& place)>;
void VisitEnteredValues(const InputData& data, const EnteredValueVisitor& visit);

// The first value outside its field's range, refused naming page, place and
// field: "［上部工－上部工形状］舗装厚が正しくありません（0 未満です）".
InputCheck CheckEnteredValueRanges(const InputData& data, UserInterface& ui);

// The message CheckEnteredValueRanges shows for `value` of `field` at `place`.
std::string OutOfRangeMessage(const InputField& field, const std::string& place, double value);

}  // namespace dravik::kelvane
