#pragma once
// Values no pier can have, refused before a calculation: the
// calculation programs would take them and either end in a value that is
// not a number or compute a pier that does not stand (a pile in no soil,
// a pile tip above the sea bed, a vehicle wider than the deck). Each
// message names the page, the field and, for a pile, its two rows, so that
// the engineer knows what to change.

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

// Every pile of the grid stands in at least one soil layer. (A pile's
// length, an N value, an uplift coefficient and a vehicle's sizes are held
// against their fields' ranges with every other value.)
InputCheck CheckPileLengthsAndSoil(const InputData& data, UserInterface& ui);

// Sizes that each lie within their own range but not with one another:
// a deck whose top is not above its underside, covers that do not fit in
// the slab or the beam, a haunch deeper than the beams of its direction, a
// cover reduced to nothing, a pile wall thicker than the half of its
// diameter, a joint below its tip, a pile whose tip stands above the
// ground it is driven into, soil layers not from the top down, a
// subgrade coefficient its method needs left at 0, a vehicle wider than
// the deck. Each message names the page and the field.
InputCheck CheckSizeRelations(const InputData& data, UserInterface& ui);

}  // namespace dravik::kelvane
