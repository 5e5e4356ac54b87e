#pragma once
// Bending-moment and edge-reaction coefficients of the two slab panel types
// under uniform load, from the plate solution:
//   family 0 — all four edges clamped (interior panel, continuous over beams);
//   family 1 — three edges clamped, one long edge free (edge panel whose
//              short span runs from the beam line out to the slab edge).
//
// A plate is described in its own axes: ξ along the short span a, η along
// the long span b = ρ·a (ρ ≥ 1). For family 1 the edge ξ = a is free. Every
// coefficient is a multiple of q·a² (moments) or q·a (reactions), a being
// the shorter span; moments are positive in sagging.

#include <array>
#include <string>

#include "platform/result.h"

namespace dravik::slabtables {

inline constexpr double kPoisson = 0.2;

// What the tables need of one bending direction of a plate. "First" and
// "second" support are the edges at coordinate 0 and at the full span of
// that direction; a free edge carries no moment and no reaction.
struct DirectionCoefficients {
  double centre = 0;      // moment at the panel centre
  double midFirst = 0;    // moment at the middle of the first support edge
  double span = 0;        // largest sagging moment anywhere in the panel (0 if none)
  double midSecond = 0;   // moment at the middle of the second support edge
  double first = 0;       // most hogging moment along the first support edge
  double second = 0;      // most hogging moment along the second support edge
  std::array<double, 7> line{};  // moment along the centre line at 0, 1/6 … 6/6 of the span
  double reactionFirst = 0;   // largest edge reaction on the first support edge
  double reactionSecond = 0;  // the same on the second support edge
};

struct PlateCoefficients {
  DirectionCoefficients shortSpan;  // moments Mξ, reactions on the edges ξ = 0, a
  DirectionCoefficients longSpan;   // moments Mη, reactions on the edges η = 0, b
  double deflectionCentre = 0;      // w·D/(q·a⁴) at the centre
  double deflectionMax = 0;         // largest w·D/(q·a⁴)
};

// Coefficients on a grid of `cells` intervals across the short span (a
// multiple of 12) and `longCells` along the long span (a multiple of 6),
// without extrapolation.
Result<PlateCoefficients> PlateCoefficientsOnGrid(int family, double rho, int cells, int longCells);

// The intervals along the long span that give about square cells: the
// nearest multiple of 6 to ρ·cells. The refined grid of an extrapolation
// takes twice this count, not its own rounding, so that both grids have the
// same cell shape.
int LongSpanCells(double rho, int cells);

// Richardson extrapolation of the grid `cells` × LongSpanCells and the grid of
// half its spacing in both directions: the finite-difference error falls with
// the square of the spacing.
Result<PlateCoefficients> PlateCoefficientsExtrapolated(int family, double rho, int cells);

// The coarser grid the shipped tables are computed on (a multiple of 12).
inline constexpr int kTableCells = 24;

}  // namespace dravik::slabtables
