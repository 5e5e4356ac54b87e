// The scale-to-fit rule of every generated plan or model figure.

#include <cmath>

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

namespace {

constexpr double kBoxWidth = 2500.0;
constexpr double kBoxHeight = 4500.0;

// The scale a window side allows, or nothing when the side cannot limit it:
// a side of zero, below zero or not finite would give an infinite or a
// negative scale.
bool SideLimits(double side) { return std::isfinite(side) && side > 0.0; }

}  // namespace

void ReportGenerator::FitFigureScale(bool keepBottom) {
  FigTextSize = 70;
  FigSmallTextSize = 60;
  const double dx = FigXMax - FigXMin;
  const double dy = FigYMax - FigYMin;
  const bool byX = SideLimits(dx), byY = SideLimits(dy);
  if (byX && byY) {
    FigScale = std::fmin(kBoxWidth / dx, kBoxHeight / dy);
  } else if (byX) {
    FigScale = kBoxWidth / dx;
  } else if (byY) {
    FigScale = kBoxHeight / dy;
  } else {
    FigScale = 1.0;
  }
  if (!keepBottom && std::isfinite(dy)) FigYMin -= (kBoxHeight - dy * FigScale) / 2.0 / FigScale;
}

}  // namespace dravik::mirolet
