#pragma once
// The design punching shear capacity of a slab under a wheel group: one
// formula for the slab checks of the analysis-data builder (the ultimate and
// the fatigue limit state) and for the desktop program's recheck of both,
// evaluated in one order, so that the four never differ in a last digit by
// the way the same product was written.
//
// The concrete around the loaded area fails on a truncated pyramid whose
// critical section stands d/2 from the edge of the loaded area:
//   βr   = 1 + 1 / (1 + 0.25·u / d)
//   Vpcd = βd·βp·βr·f'pcd·up·d / γb
// with u the perimeter of the loaded area, up that of the critical section,
// d the effective depth (the mean of the two directions), βd and βp of
// shear_capacity_factors.h (each at most 1.5) and f'pcd ≦ 1.2 N/mm². It holds
// for a load within the slab, away from a free edge and from openings, as
// the wheel groups of the checks stand. The β values enter as the caller holds them
// (each program rounds them its way before it multiplies); rounding of Vpcd
// is the caller's.

namespace dravik::section {

// βr (dimensionless) of u and d in mm.
double PunchingLoadedAreaFactor(double loadedPerimeterMm, double effectiveDepthMm);

// Vpcd in kN of βd, βp, βr, f'pcd (N/mm²), up and d (mm) and γb.
double DesignPunchingCapacityKn(double depthFactor, double steelRatioFactor, double loadedAreaFactor,
                                double fpcdNmm2, double criticalPerimeterMm, double effectiveDepthMm,
                                double memberFactor);

// Vrpd in kN: the punching capacity Vpcd (kN) of the fatigue limit state
// left to N equivalent cycles of the variable load once the permanent load
// Vpd (kN) has taken its share,
//   Vrpd = Vpcd·(1 − Vpd / Vpcd)·(1 − log10 N / 14),
// the concrete's S-N line for shear. A panel without punching capacity
// (Vpcd = 0) keeps none: 0, not the 0/0 of the formula. No cycles or fewer
// than none (N ≦ 0) have no logarithm: not a number; whether a panel without
// fatigue cycles is checked at all is the caller's.
double PunchingFatigueCapacityKn(double capacityKn, double permanentKn, double equivalentCycles);

}  // namespace dravik::section
