#pragma once
// Finite-difference solution of the Kirchhoff plate equation D ∇⁴w = q on a
// rectangle under uniform load, with each edge clamped, free or a line of
// symmetry (used to solve a half or a quarter of a symmetric plate).
//
// Units are free: the results are for D = 1 and q = 1, so a deflection is a
// multiple of q·L⁴/D, a moment of q·L², an edge reaction of q·L for whatever
// length L the spans are given in. Moments are positive when they put the
// lower face in tension (sagging); the deflection is positive in the
// direction of the load.

#include <cstddef>
#include <vector>

#include "platform/result.h"

namespace dravik::slabtables {

enum class Edge { kClamped, kFree, kSymmetric };

struct PlateProblem {
  double spanX = 1.0;  // length of the solved region along x
  double spanY = 1.0;
  int cellsX = 12;     // grid intervals along x and y
  int cellsY = 12;
  double poisson = 0.2;
  // Edges at x = 0, x = spanX, y = 0, y = spanY.
  Edge x0 = Edge::kClamped;
  Edge x1 = Edge::kClamped;
  Edge y0 = Edge::kClamped;
  Edge y1 = Edge::kClamped;
};

// The solved grid: deflections at the nodes (i = 0..cellsX, j = 0..cellsY)
// and the moments and clamped-edge reactions derived from them.
class PlateSolution {
 public:
  const PlateProblem& problem() const { return problem_; }
  double hx() const { return problem_.spanX / problem_.cellsX; }
  double hy() const { return problem_.spanY / problem_.cellsY; }

  double Deflection(int i, int j) const;
  // Bending moments per unit width at node (i, j): Mx bends the x strips
  // (stress along x), My the y strips.
  double MomentX(int i, int j) const;
  double MomentY(int i, int j) const;
  // Reaction per unit length on a clamped edge at node (i, j) of that edge,
  // positive when it holds the load up. For a node on an edge x = const the
  // reaction of the x strips (the shear Qx), on y = const that of the y
  // strips. Zero on edges that are not clamped.
  double ReactionOnXEdge(int i, int j) const;
  double ReactionOnYEdge(int i, int j) const;

 private:
  friend Result<PlateSolution> SolvePlate(const PlateProblem& problem);

  // Second and third derivatives along the inward normal of a clamped edge,
  // from the three nearest interior values (w = w' = 0 on the edge).
  double SecondAcross(double w1, double w2, double w3, double h) const;
  double ThirdAcross(double w1, double w2, double w3, double h) const;
  // Value at (i, j) with mirrors and ghost rows applied.
  double W(int i, int j) const;

  PlateProblem problem_;
  int stride_ = 0;                // extended columns per row (cellsX + 5)
  std::vector<double> extended_;  // w on i = -2..cellsX+2, j = -2..cellsY+2
};

Result<PlateSolution> SolvePlate(const PlateProblem& problem);

}  // namespace dravik::slabtables
