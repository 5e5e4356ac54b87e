#pragma once
// Slab panels from the pile grid, and the coefficients each supported panel
// takes from the shipped tables. The document steps BuildSlabPanels,
// LookupMomentCoefficients and LookupShearCoefficients work through these.

#include <vector>

#include "sandrix/records/slab_coefficient_tables.h"
#include "sandrix/records/slab_panel.h"

namespace dravik::sandrix {

// The bays of the pile grid as panels. `par` and `perp` are the coordinate
// lists of the document (entry 0 is 0.0, entries 1 .. rows + 1 the rows and
// the far edge). Division 0 makes every bay, the overhangs as edge panels
// (FreeEdges 1); division 1 only the interior bays; any other division every
// bay, counting the free edges (two make a cantilever corner). A bay or a
// row of bays with a span that is not positive is skipped; bays whose span
// pair equals that of an earlier panel within 0.0001 m (SpanX with SpanX,
// SpanY with SpanY) are the same panel. Thickness is the interior or edge
// slab thickness less the pavement.
struct PanelGrid {
  int Division = 0;
  int RowsPar = 0;
  int RowsPerp = 0;
  std::vector<double> Par;
  std::vector<double> Perp;
  double InnerThickness = 0.0;
  double EdgeThickness = 0.0;
  double PavementThickness = 0.0;
};
std::vector<CSlabPanel> MakeSlabPanels(const PanelGrid& grid);

// The moment and shear coefficients of a supported panel (a cantilever keeps
// zeros). The moment entry is the one nearest to SpanRatio in the family of
// the panel's FreeEdges; a ratio the family does not cover leaves zeros.
void LookupPanelMomentCoefficients(CSlabPanel& panel, const SlabCoefficientTables& tables);
void LookupPanelShearCoefficients(CSlabPanel& panel, const SlabCoefficientTables& tables);

}  // namespace dravik::sandrix
