#pragma once
// The vehicles on a slab panel: each vehicle spread into an equivalent
// uniform load (load item 2) by placing as many vehicle halves across the
// shorter span as fit, and the wheel group of each vehicle that loads the
// panel hardest (load item 4), grown from the best-loaded quadrant around one
// wheel.
//
// Patch groups of a vehicle: 0 the patches at y ≥ 0, 1 those at y < 0 (each
// by ascending x), 2 all patches.

#include <array>
#include <vector>

#include "sandrix/records/input_vehicle.h"
#include "sandrix/records/slab_panel.h"

namespace dravik::sandrix {

// The patches of group g (0, 1 or 2) of a vehicle.
const std::vector<ContactPatch>& PatchGroup(const CInputVehicle& vehicle, int g);

// How one patch group of a vehicle lies on the panel in hand: for every
// patch taken as centre, the load within reach in each of the four
// quadrants around it (0 +x+y, 1 −x+y, 2 −x−y, 3 +x−y), the quadrant with the
// governing sum and its members; and the centre with the largest sum.
struct GroupPlacement {
  int PlacedPatchCount = 0;
  std::vector<double> CentreSum;
  std::vector<int> CentreQuadrant;
  // [centre][quadrant]: patch indexes within the group.
  std::vector<std::array<std::vector<int>, 4>> QuadrantMembers;
  int BestCentre = 0;
  double BestCentreSum = 0.0;
};

// The placement of a vehicle on the panel in hand, made by
// VehicleUniformLoad and read by PlaceWheelGroup for the same panel.
struct VehiclePlacement {
  std::array<GroupPlacement, 3> Groups;
  // Vehicle halves that fit across the shorter span (N), and the load placed
  // across the panel (kN).
  int HalvesAcross = 0;
  double LoadAcross = 0.0;
};

// The index of the largest of the first `count` values, the last one among
// equal maxima; 0 when count ≤ 0 or every value is 0.
int IndexOfLargest(const std::vector<double>& values, int count);

// The load placed across the panel from N vehicle halves across the shorter
// span: M01 the best load of one side of the vehicle, M2 that of the whole
// vehicle. N = 0 (the vehicle is wider than twice the span) places M01 when
// the patches of group 1 fit across the span (`group1Fits`), else nothing.
double LoadAcrossPanel(int n, double m01, double m2, bool group1Fits);

// Spreads vehicle V into an equivalent uniform load on the panel and appends
// it (with the vehicle's series, rated load and width) to the panel's vehicle
// lists; fills `placement`. Returns −1 and does nothing for a vehicle that
// is not used for the slab, else 0.
int VehicleUniformLoad(CSlabPanel& panel, const CInputVehicle& vehicle, VehiclePlacement& placement);

// Grows the wheel group of each patch group from the placement and appends
// its spread widths and load to the panel. Returns −1 for a vehicle that is
// not used for the slab and for a cantilever (whose groups are grown by
// PlaceWheelGroupCantilever), else 0.
int PlaceWheelGroup(CSlabPanel& panel, const CInputVehicle& vehicle, const VehiclePlacement& placement);
void PlaceWheelGroupCantilever(CSlabPanel& panel, const CInputVehicle& vehicle, const VehiclePlacement& placement);

// LoadIntensity [2]: the largest equivalent uniform load of the vehicles (the
// first of equal maxima), and its vehicle. On a cantilever the loads are
// taken over the cantilever's spread length instead (returns 1), else 0.
int SelectVehicleUniformLoad(CSlabPanel& panel);
void SelectVehicleUniformLoadCantilever(CSlabPanel& panel);

}  // namespace dravik::sandrix
