#pragma once
// rc_shgn.csv, the section table of the studied beam line for the
// report: superstructure dimensions and loads of the check direction, the
// beam members with their loading widths, plan, connecting-slab and water
// data, the corrosion of the piles of the perpendicular study row, for every
// pile of the study line its data, the soil of its embedded part and the
// sections of its segments (top segment first), the beam section and the
// switches the report needs. Areas in cm², inertias in cm⁴, pile diameters
// and walls in mm, corrosion rates in mm per year and losses in mm.

namespace dravik::sandrix {

class CPileCell;

inline constexpr const char* kSectionSpecFile = "rc_shgn.csv";

// The topmost segment of the pile (0 the tip segment) that lies in a layer
// with an N value or a cohesion; 0 when none does.
int TopEmbeddedMember(const CPileCell& cell);

}  // namespace dravik::sandrix
