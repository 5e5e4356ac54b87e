#pragma once
// Limit-state design of the slab panels: for every check cell the first bar
// arrangement that satisfies the ultimate limit state in bending (with the
// punching shear of the governing wheel group) and the first that satisfies
// the serviceability checks (crack width, shear at the support, chloride-ion
// penetration), the larger of the two kept; then the fatigue checks of the
// chosen arrangements. No search settles on an arrangement beyond the range
// of the bending capacity formula (common/bending_capacity_range.h): when
// none satisfies, the largest the formula holds for stays, N.G.

#include <vector>

#include "common/batch_helpers.h"
#include "common/bending_capacity_range.h"
#include "platform/result.h"
#include "sandrix/records/constant_tables.h"
#include "sandrix/records/control_header.h"
#include "sandrix/records/input_vehicle.h"
#include "sandrix/slab/slab_check_results.h"
#include "sandrix/records/slab_panel.h"
#include "sandrix/records/superstructure.h"

namespace dravik::sandrix {

// What the slab checks read of the run's records.
struct SlabCheckContext {
  const CControlHeader& Control;
  const CSuperstructure& Superstructure;
  const BarTables& Bars;
  const std::vector<CInputVehicle>& Vehicles;
};

// Effective depth (mm) of the cell (s, j, i) of a panel.
double CellEffectiveDepth(const SlabCheckContext& ctx, const CSlabPanel& panel, int s, int i, int j);

// Effective depth (mm) of the punching checks: the mean of the lower span
// cells of both directions, where the wheel group's shear is carried.
double PunchingDepth(const SlabCheckContext& ctx, const CSlabPanel& panel);

// 1 when the slab is too thin for the required area of the cell to exist.
int CheckSlabDepth(const SlabCheckContext& ctx, const CSlabPanel& panel, int s, int i, int j);

// f'cd, fyd and Es of the ultimate limit state.
section::BendingStrengths SlabBendingStrengths(const SlabCheckContext& ctx);

// The largest arrangement of the cell (s, j, i) whose steel ratio the
// capacity formula holds for; 0 when not even the smallest is.
int LastArrangementInBendingRange(const SlabCheckContext& ctx, const CSlabPanel& panel,
                                  const SlabPanelChecks& checks, int s, int i, int j);

// Ultimate bending of the cell with arrangement k (and, on the lower side
// once both lower span cells have been tried, the punching shear); 0 when
// satisfied. An arrangement beyond the range of the capacity formula, or
// without a positive capacity, is not; its ratio against a capacity that is
// not positive is section::kBendingRatioWithoutCapacity.
int CheckSlabUltimate(const SlabCheckContext& ctx, const CSlabPanel& panel, SlabPanelChecks& checks,
                      int s, int i, int j, int k);

// Crack width on side s, the support shear (j = 0) and the chloride check;
// the number of failed verdicts. A stirrup bar that is not in the bar table
// is a failure.
Result<int> CheckSlabServiceability(const SlabCheckContext& ctx, const CSlabPanel& panel,
                                    SlabPanelChecks& checks, int s, int i, int j, int k);

// Chloride-ion penetration at the lower face; 0 when satisfied.
int CheckSlabChloride(const SlabCheckContext& ctx, SlabPanelChecks& checks, int s, int i, int j);

// The ratio that a chloride concentration at the bars takes against a limit
// of 0 when there is any.
inline constexpr double kChlorideRatioBeyondZeroLimit = batch::kRatioWithoutCapacity;

// Cd·γi / Clim. A limit of 0 allows no chloride at all: no chloride gives 0
// and any chloride kChlorideRatioBeyondZeroLimit, in place of 0/0 and of an
// infinite ratio.
double ChlorideRatio(double concentration, double structureFactor, double limit);

// Every panel in order. The value is 1 when a slab is too thin (the panels
// after it are not checked), else 0; `checks` gets one entry per panel
// checked. A failure when an input value indexes outside a table.
Result<int> CheckSlabLimitStates(const SlabCheckContext& ctx, const std::vector<CSlabPanel>& panels,
                                 std::vector<SlabPanelChecks>& checks);

}  // namespace dravik::sandrix
