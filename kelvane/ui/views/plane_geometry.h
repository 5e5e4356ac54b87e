#pragma once
// Plane geometry of the two drawings, in model units (x to the right, y
// upwards). Outputs are written only when there is an answer.

namespace dravik::kelvane::ui {

// The cross product of the directions P1→P2 and P3→P4.
double CrossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// The crossing of the lines through P1P2 and P3P4: −1 when they are
// parallel (x and y untouched); else 0 when it lies within both segments
// (ends included), +1 when outside segment 1, +2 when outside segment 2.
int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);

// The point at distance d from P2 at right angles to P1P2, on the left of
// the direction P1→P2 for a positive d: −1 when P1 and P2 coincide (x and y
// untouched), else 0.
int OffsetPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y);

// Cuts the segment P1P2 to the rectangle (border inside): 1 when nothing of
// it is to be drawn, else 0 with the ends moved onto the border where they
// lay outside. A segment through a corner may gather hits of both edges
// there; with three or four hits it is left as it was.
int ClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax);

}  // namespace dravik::kelvane::ui
