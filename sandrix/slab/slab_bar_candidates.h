#pragma once
// The bar arrangements a slab check cell may take, sorted by steel area, and
// the effective depth of a cell.

#include <array>

#include "platform/result.h"
#include "sandrix/records/constant_tables.h"
#include "sandrix/slab/slab_check_results.h"

namespace dravik::sandrix {

// The arrangements of the eight cells of a panel, from the pitches
// [part][side][direction] (mm). Bar indexes from `smallestBarIndex` to 12,
// each alone and, with `twoBarTypes` set, with each other index in turn;
// sorted by ascending area, equal areas keeping the order made. A smallest
// index outside the table is a failure: no cell could get a bar.
Result<SlabBarCandidates> BuildBarCandidates(
    const std::array<std::array<std::array<double, 2>, 2>, 2>& barPitch, const BarTables& bars,
    int smallestBarIndex, int twoBarTypes);

// Effective depth (mm) of side s, part j, direction i: slab thickness (m)
// less the cover of the side (mm, to the bars' centre); at an upper support
// face, with `haunchThird` set, one third of the haunch height (m) more, to
// whole mm. The one rule of every check of the slab: bending, cracks,
// shear, fatigue and punching.
double SlabEffectiveDepthMm(double thicknessM, double coverMm, int s, int j, int haunchThird, double haunchM);

// The table index of a bar designation, or −1.
int BarIndexOf(const BarTables& bars, double designation);

}  // namespace dravik::sandrix
