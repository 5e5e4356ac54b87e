/*
 * Turns clicks, pointer moves and arrow steps into changes of the view's window. The band state
 * and zoom mode live with the caller, behind the pointers in view_, while the corners and the held
 * model point belong to the navigator. One left click opens a band, and the next hands both
 * corners to the zoom functions; scrolling may happen in between.
 */
#include "kelvane/ui/views/view_navigation.h"

#include <cmath>

namespace dravik::kelvane::ui {
namespace {

// Pointer places come as fractions of a unit; halves go to the even one.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void ViewNavigator::FitButton() {
  // The state goes idle before the repaint, so Band() is already empty when the repaint asks for
  // it.
  State() = -1;
  Mode() = -1;
  if (view_.fit) view_.fit();
  Repaint();
  if (view_.clearZoomOptions) view_.clearZoomOptions();
}

void ViewNavigator::ZoomModeClick(int index) {
  if (index == 0) Mode() = 0;
  if (index == 1) Mode() = 1;
}

void ViewNavigator::MouseDown(int button, double x, double y) {
  if (button != kLeftButton && State() == 0) return;
  if (State() < 0) {
    if (Mode() < 0) return;
    State() = 0;
  }
  if (State() == 0) {
    if (button != kLeftButton) return;
    band_ = {Whole(x), Whole(y), Whole(x), Whole(y)};
    State() = 1;
    DrawBand();
    return;
  }
  if (State() != 1) return;
  if (button == kLeftButton) {
    band_.xb = Whole(x);
    band_.yb = Whole(y);
    // The band is closed before the zoom, so either drawing call below shows the picture without
    // it.
    State() = 0;
    ZoomOutcome outcome = ZoomOutcome::Ignored;
    if (Mode() == 0) outcome = ZoomViewIn(*view_.window, band_.xa, band_.ya, band_.xb, band_.yb);
    if (Mode() == 1) outcome = ZoomViewOut(*view_.window, band_.xa, band_.ya, band_.xb, band_.yb);
    if (outcome == ZoomOutcome::Ignored) {
      DrawBand();  // the band goes, the picture stays
    } else {
      Repaint();
    }
  } else if (button == kRightButton) {
    State() = 0;
    DrawBand();
  }
}

void ViewNavigator::MouseMove(double x, double y) {
  if (State() != 1) return;
  if (x == band_.xb && y == band_.yb) return;
  band_.xb = Whole(x);
  band_.yb = Whole(y);
  DrawBand();
}

void ViewNavigator::ScrollChange(bool horizontal, int value) {
  if (value == 0) return;
  ViewWindow& w = *view_.window;
  if (!(w.Scale > 0.0)) return;  // no view yet: nothing to step
  const bool open = State() > 0;
  // The corner is turned into model units before the window moves and back afterwards. At 10 units
  // a metre, a step of 10 to the right takes it from 100 to 90.
  if (open) held_ = PixelToModel(w, band_.xa, band_.ya);
  int direction = 0;
  if (horizontal) {
    direction = value > 0 ? 2 : 3;
  } else {
    direction = value > 0 ? 0 : 1;
  }
  ScrollView(w, direction, view_.scrollStep);
  if (open) {
    const PicturePoint a = ModelToPixel(w, held_.x, held_.y);
    band_.xa = a.x;
    band_.ya = a.y;
  }
  Repaint();
}

std::optional<BandCorners> ViewNavigator::Band() const {
  if (State() != 1) return std::nullopt;
  return band_;
}

}  // namespace dravik::kelvane::ui
