#pragma once
// The window of model coordinates a picture shows, and what the engineer does
// to it: fit the whole drawing, zoom in or out to a rectangle, step it by a
// few picture units. One record serves both drawings of the main window (the
// cross-section in pixels, the influence diagram in twips): the page shown
// last sets it up.
//
// Model coordinates run x to the right and y upwards; picture coordinates x
// to the right and y downwards, from the picture's top-left corner.

#include <cstdint>

#include "kelvane/ui/views/point_tables.h"

namespace dravik::kelvane::ui {

struct ViewWindow {
  double Xmin = 0.0;   // model x at the left edge
  double Xmax = 0.0;   // at the right edge
  double Ymin = 0.0;   // model y at the bottom edge
  double Ymax = 0.0;   // at the top edge
  double Scale = 0.0;  // picture units per model unit, both axes; 0 until set up
  int PicLeft = 0;     // the picture's scale area
  int PicWidth = 0;
  int PicTop = 0;
  int PicHeight = 0;
};

struct ModelPoint {
  double x = 0.0;
  double y = 0.0;
};
struct PicturePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PicturePoint&) const = default;
};

// True when the model point lies in the window, its border included: where
// the picture shows it.
bool InViewWindow(const ViewWindow& w, double x, double y);

// Needs a positive Scale.
ModelPoint PixelToModel(const ViewWindow& w, int px, int py);
// Rounded down to whole picture units in 32 bits; a point far outside the
// window is held within ±1e9 units, which the painter clips.
PicturePoint ModelToPixel(const ViewWindow& w, double x, double y);
int PictureX(const ViewWindow& w, double x);
int PictureY(const ViewWindow& w, double y);

// The scale step: the smaller of the two scales, and the window widened about
// its centre along the axis with room to spare to the picture's aspect.
void SetViewScale(ViewWindow& w);

// The window fitted to the segments of the tables (segments of `Kind` 3, the
// marks of a section change, left out) with a margin; Scale untouched.
void FitViewExtents(ViewWindow& w, const PointList& points, const SegmentList& lines);

enum class ZoomOutcome {
  Ignored,     // no view set up: nothing, not even a repaint
  RepaintOnly, // the rectangle is too small: the window is unchanged
  Zoomed,      // the window changed and was scaled
};
// Corners of the rubber band in picture units.
ZoomOutcome ZoomViewIn(ViewWindow& w, int xa, int ya, int xb, int yb);
// The part shown now shrinks into the rectangle (a rectangle larger than the
// window zooms in).
ZoomOutcome ZoomViewOut(ViewWindow& w, int xa, int ya, int xb, int yb);

// Steps the window by `step` picture units: 0 shows what lies lower, 1
// higher, 2 further right, any other value further left. False (nothing
// moved) while no view is set up.
bool ScrollView(ViewWindow& w, int direction, double step);

}  // namespace dravik::kelvane::ui
