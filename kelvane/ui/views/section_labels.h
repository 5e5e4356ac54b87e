#pragma once
// The texts of the cross-section: elevations and soil values.

#include <cstdint>
#include <string>

#include "kelvane/data/pile_grid.h"
#include "kelvane/ui/views/section_geometry.h"

namespace dravik::kelvane::ui {

// An elevation with three decimals and an explicit sign, right-aligned in 7
// characters (" +4.000", "-12.500"); a value that needs more is printed in
// full ("-123.456").
std::string ElevationText(double v);

// The soil values of layer k of a pile: "N=12", "C=25.00", "C=25.00+1.50Z",
// and with the N value of a cohesive layer appended (" , N=3") when the
// sister data gave it (pileDataMode 2).
std::string SoilText(const PileSoilGroup& soil, int k, std::int16_t pileDataMode);

// The x of elevation y on the axis of pile p (1..n): where the level line
// crosses the axis below the deck; off the axis (above the deck bottom or
// below the tip) the axis point at the deck bottom. The extended form follows
// the axis beyond its two points instead.
double AxisX(const SectionGeometry& g, int p, double y, bool extended = false);

}  // namespace dravik::kelvane::ui
