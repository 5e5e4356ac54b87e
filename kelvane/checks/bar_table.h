#pragma once
// The deformed-bar table and the bar areas that the slab and beam checks and
// the results window work with. Bars are named everywhere by their
// designation number (13 for D13); 0 means no bar and is not in the table.

#include <array>
#include <cstdint>

namespace dravik::kelvane {

struct BarTable {
  static constexpr int kSizeCount = 13;
  // Designation number and nominal diameter (mm), index 0 to 12. Zeros until
  // InitBarTable fills them.
  std::array<double, kSizeCount> Designation{};
  std::array<double, kSizeCount> NominalDiameter{};
};

// Stores the 13 sizes D6 … D51; calling it again writes the same values.
void InitBarTable(BarTable& table);

// Index of the first size whose designation equals `designation` exactly (no
// tolerance: 25.4 is not D25), or −1.
int FindBar(const BarTable& table, double designation);

// Steel area (mm²) per 1000 mm of slab width of bars `bar1` and, alternating
// with it, `bar2` (0: one size only) at `spacing` mm: each size counts
// floor(1000 / spacing) bars of its own area rounded to 3 decimals. A size
// not in the table adds nothing; a spacing that is not positive gives 0.
double SteelAreaPerMetre(const BarTable& table, double bar1, double bar2, double spacing,
                         bool roundHalfUp);

// Area (mm²) of `count` stirrup sets of two legs, rounded to 1 decimal;
// 0 when the designation is not in the table (0: no stirrups).
double StirrupArea(const BarTable& table, std::int16_t designation, std::int16_t count,
                   bool roundHalfUp);

// Steel area (mm²) of three bar groups (designation, count): each group's
// single-bar area rounded to 3 decimals times its count, unrounded sum; a
// designation not in the table adds nothing.
double BeamBarArea(const BarTable& table, double size1, double size2, double size3,
                   std::int16_t count1, std::int16_t count2, std::int16_t count3,
                   bool roundHalfUp);

}  // namespace dravik::kelvane
