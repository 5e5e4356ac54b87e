#pragma once
// The two previews of the moving-load definition window, drawn to scale in
// twips on a picture (or a recording canvas): the plan of the vehicle with
// its contact patches (0) and the load line of the chosen direction as a row
// of axle arrows under the vehicle's extent (1). Both are drawn from what
// the window shows (the width and length boxes, the grid's numbered rows),
// so they follow the typing before anything is stored. A highlight marks
// the quantity of the grid's current cell in green on the figure just drawn.

#include <array>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/dialogs/moving_load_grid_rows.h"

namespace dravik::kelvane::ui {

// The model window of one picture, from the fit that ran last.
struct PreviewView {
  double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0;
  double Scale = 0.0;  // twips per metre, both axes
  int PicLeft = 0, PicWidth = 0, PicTop = 0, PicHeight = 0;
  // False when the fit found no usable scale: the picture stays black and
  // its highlight draws nothing.
  bool drawable = false;
};

// What a preview reads of the window: the numeric values of the width and
// length boxes and the grid's cells.
struct PreviewInput {
  double width = 0.0;   // W, m
  double length = 0.0;  // L, m
  GridCellText cell;
  int direction = 0;    // load line: 0 全幅方向, 1 全長方向
};

class MovingLoadPreviews {
 public:
  std::array<PreviewView, 2> view;
  double centreX = 0.0;  // PreviewCentreX, of the picture fitted last
  double centreY = 0.0;

  void FitPatchPreview(const Canvas& picture, const PreviewInput& in);
  void DrawPatchPreview(Canvas& picture, const PreviewInput& in);
  void HighlightPatchCell(Canvas& picture, const PreviewInput& in, int row, int col);
  // Fit, then draw.
  void RefreshPatchPreview(Canvas& picture, const PreviewInput& in) {
    FitPatchPreview(picture, in);
    DrawPatchPreview(picture, in);
  }

  void FitLoadLinePreview(const Canvas& picture, const PreviewInput& in);
  void DrawLoadLinePreview(Canvas& picture, const PreviewInput& in);
  void HighlightLoadLineCell(Canvas& picture, const PreviewInput& in, int row, int col);
  void RefreshLoadLinePreview(Canvas& picture, const PreviewInput& in) {
    FitLoadLinePreview(picture, in);
    DrawLoadLinePreview(picture, in);
  }

  // The picture point of a model point with the view of picture k.
  double X(int k, double x) const;
  double Y(int k, double y) const;
};

}  // namespace dravik::kelvane::ui
