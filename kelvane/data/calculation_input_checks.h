#pragma once
// What the calculation needs of the input beyond what a save asks: a pile
// with its section and its soil, corrosion that leaves a wall, combinations
// the frame program has room for, texts the programs read as one line,
// every value within its field's range and the sizes against one another.
// Work in progress is saved whatever these say; the calculation refuses it,
// naming the page and the field to change.

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

// A corrosion zone begun in the grid without its upper limit or its rate:
// the input data file holds no empty value, so a save refuses it as the
// calculation does, naming the page, the pile row, the zone and the field.
InputCheck CheckCorrosionZonesTyped(const InputData& data, UserInterface& ui);

// The checks above in their order; the first that fails shows its message.
InputCheck CheckCalculationInput(const InputData& data, UserInterface& ui);

// Before a calculation or an influence-line run: the checks of a save
// (CheckInputData), then CheckCalculationInput.
InputCheck CheckInputBeforeCalculation(const InputData& data, UserInterface& ui);

}  // namespace dravik::kelvane
