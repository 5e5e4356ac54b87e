#pragma once
// The design forces of a slab panel: the bending moments and shear forces of
// the five load items in both span directions. Uniform loads (items 0 to 3)
// use the plate coefficients of the tables; the wheel group (item 4) the
// double sine series of a simply supported plate; a cantilever corner panel
// the statics of a cantilever.

#include <array>
#include <vector>

#include "sandrix/records/input_vehicle.h"
#include "sandrix/records/slab_panel.h"

namespace dravik::sandrix {

// What the panel forces take from the input.
struct SlabLoadInput {
  double SlabWeight = 0.0;         // kN/m³
  double PavementThickness = 0.0;  // m
  double PavementWeight = 0.0;     // kN/m³
  double Surcharge = 0.0;          // kN/m², ordinary
  double UpliftPressure = 0.0;     // kN/m², acting upwards
  // Factor on the support moments of uniform loads (the beams' effect) and
  // on the wheel-load moments.
  double BeamEffect = 0.0;
  double CorrectionEta = 0.0;
  // mm, [side][part][direction].
  std::array<std::array<std::array<double, 2>, 2>, 2> SlabPitch{};
};

// Every step of one panel in order: spread depth and bar pitches, the
// vehicles, the load intensities, the forces of each load item and the
// design moments.
void CalcPanelForces(CSlabPanel& panel, const std::vector<CInputVehicle>& vehicles, const SlabLoadInput& input);

// Moments (rounded to 3 decimals) and shears of the uniform load items 0..3
// from the coefficients, with L the shorter span. Returns 0; a cantilever is
// handed to CantileverUniformForces (returns 1).
int UniformLoadForces(CSlabPanel& panel, double beamEffect);
void CantileverUniformForces(CSlabPanel& panel, double beamEffect);

// Moments and shears of every wheel group, as placed and turned by a right
// angle. Returns −1 (nothing done) on a cantilever, else 0.
int WheelLoadSeries(CSlabPanel& panel, double correctionEta);
void CantileverWheelForces(CSlabPanel& panel);

// Load item 4 from the largest wheel-group moments and shears, and the
// governing wheel group and its vehicle.
void CollectWheelLoadForces(CSlabPanel& panel);

// DesignMoment of each load item: the support moment of larger magnitude
// (the second support when equal) and the span moment, to 3 decimals.
void CollectPanelDesignForces(CSlabPanel& panel);

}  // namespace dravik::sandrix
