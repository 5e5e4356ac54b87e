#pragma once
// Values no pier can have, refused before a save or a calculation: the
// calculation programs would take them and either end in a value that is
// not a number or compute a pier that does not stand (a pile of no length
// or in no soil, a negative N value, a vehicle of no width). Each message names the page, the field and, for a
// pile, its two rows, so that the engineer knows what to change.

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

// Every pile of the grid has a length above 0 and at least one soil layer,
// and no layer has a negative N value.
InputCheck CheckPileLengthsAndSoil(const InputData& data, UserInterface& ui);

// No uplift coefficient k of a span, in either direction, is negative.
InputCheck CheckUpliftCoefficients(const InputData& data, UserInterface& ui);

// Every vehicle of the moving-load table has a total width and length
// above 0, and every contact patch a width above 0 in both directions.
InputCheck CheckVehicleDimensions(const InputData& data, UserInterface& ui);

// Sizes that each lie within their own range but not with one another:
// covers that do not fit in the slab or the beam, a haunch deeper than its
// beam, a cover reduced to nothing, a pile wall thicker than the half of
// its diameter or a joint below its tip, a shear bar chosen without its
// spacing or sets, a subgrade coefficient its method needs left at 0. Each
// message names the page and the field.
InputCheck CheckSizeRelations(const InputData& data, UserInterface& ui);

}  // namespace dravik::kelvane
