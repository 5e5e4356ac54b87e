#pragma once
// The two coefficient tables the analysis-data builder reads, as text:
// CofData.lst (bending-moment coefficients of the interior and edge panel
// families by span ratio SpanX/SpanY) and QxyData.lst (edge-reaction
// coefficients by the ratio of the longer to the shorter span).
//
// How a table key maps onto a plate: a panel's coefficients are multiplied by
// q·L² (moments) or q·L (shears) with L the shorter span. With r = SpanX/SpanY
// ≤ 1 the X direction is the short span, otherwise the Y direction is. An
// edge panel (family 1) is free on one of its long edges: its short span runs
// from a clamped edge out to the free edge (the overhang), and the free edge
// is the second support of the short direction.

#include <array>
#include <string>
#include <vector>

#include "platform/result.h"
#include "tools/slab_coefficients/slab_coefficients.h"

namespace dravik::slabtables {

// One 12 × 7 block of CofData.lst. Rows 0-2 are the X direction, rows 3-5
// the Y direction; the values the builder uses are row 0 columns 2 and 4 and
// row 2 column 2 (X span, second and first support) and the same in rows 3
// and 5 (Y).
struct MomentBlock {
  double key = 0;
  std::array<std::array<double, 7>, 12> values{};
};

struct ShearLine {
  double ratio = 0;       // longer span / shorter span
  double shortSpan = 0;   // reaction coefficient of the short-span direction
  double longSpan = 0;    // reaction coefficient of the long-span direction
};

struct CoefficientTables {
  std::array<std::vector<MomentBlock>, 2> moments;
  std::array<std::vector<ShearLine>, 3> shears;
};

// Table keys in hundredths: moment families 0.30-3.00 and 0.30-5.00, shear
// groups 1.00-3.50, 1.00-5.00 and none, all 0.05 apart.
std::vector<int> MomentKeysHundredths(int family);
std::vector<int> ShearKeysHundredths(int group);

// The moment block of `family` at r = SpanX/SpanY from the plate with ratio
// max(r, 1/r).
MomentBlock MomentBlockFor(double r, const PlateCoefficients& plate);
ShearLine ShearLineFor(double ratio, const PlateCoefficients& plate);

// All plates on the grid of `cells` intervals across the short span
// (extrapolated with the doubled grid).
Result<CoefficientTables> ComputeTables(int cells);

// File texts with '\n' line ends (the writer turns them into CR LF).
std::string CofDataText(const CoefficientTables& t, int cells);
std::string QxyDataText(const CoefficientTables& t, int cells);

}  // namespace dravik::slabtables
