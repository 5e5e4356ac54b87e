#pragma once
// The levels of a pile as the frame model places them: its head node
// halfway down the superstructure, its top at the head or, where the pile
// length counts from the underside of the superstructure, where the axis
// meets that underside; the joint (change of section) and the tip measured
// along the axis from that top. A figure that shows these levels asks here,
// so that it shows the levels the calculation uses.

#include "kelvane/data/input_data.h"

namespace dravik::kelvane {

// Elevation of the pile head node, m: halfway down the superstructure.
double PileHeadElevation(const PierDimensions& pier);

// Length along the axis from the head node to the top of the pile, m: 0, or
// where the pile length counts from the underside of the superstructure the
// axis length between head and underside, to the mm as the model takes it.
double PileTopOffset(const InputData& data, const PileDimensionGroup& pile);

// Lengths along the axis from the head node, m.
double PileJointAlongAxis(const InputData& data, const PileDimensionGroup& pile);
double PileTipAlongAxis(const InputData& data, const PileDimensionGroup& pile);

// Elevations, m: the axis followed from the head node by the length above,
// which a raked pile covers in its length times the cosine of its rake.
double PileJointElevation(const InputData& data, const PileDimensionGroup& pile);
double PileTipElevation(const InputData& data, const PileDimensionGroup& pile);

// The cosine of the rake of a pile (its inclination in degrees).
double PileRakeCosine(const PileDimensionGroup& pile);

}  // namespace dravik::kelvane
