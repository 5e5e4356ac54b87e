#pragma once
// The navigation of a view: the fit button, the zoom mode options, the
// rubber band dragged with the left button (right button cancels) and the
// four arrow strips. Written once for both views of the main window; each
// view passes its picture's state variables, its scroll step, its fit and
// its repaint.
//
// The band state (the main window's Mouse_sw / Mse_sw):
//   −1 idle, waiting for a zoom mode; 0 ready, no band; 1 first corner set,
//   band open.
// The zoom mode (Disp_mode / Dsp_md): −1 none, 0 zoom in, 1 zoom out.
//
// | state | event                          | next state and effect              |
// |-------|--------------------------------|------------------------------------|
// | any   | start-up, page change, fit     | −1, mode −1, both options clear    |
// | any   | zoom option chosen             | mode 0 or 1; state unchanged       |
// | −1    | any button, no mode            | ignored                            |
// | −1    | left button, mode chosen       | 1: first corner set                |
// | −1    | other button, mode chosen      | 0                                  |
// | 0     | left button                    | 1: first corner set                |
// | 0     | other button                   | ignored                            |
// | 1     | pointer moves                  | band follows the pointer           |
// | 1     | arrow strip                    | band carried, first corner kept    |
// | 1     | left button                    | 0: zoom in or out by the mode      |
// | 1     | right button                   | 0: band removed                    |
//
// The band is no drawing of its own: each repaint ends by showing it from
// the state (drawBand), so a repaint never leaves a stale band behind.

#include <cstdint>
#include <functional>
#include <optional>

#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

struct ViewNavigation {
  ViewWindow* window = nullptr;
  std::int16_t* bandState = nullptr;  // Mouse_sw
  std::int16_t* zoomMode = nullptr;   // Disp_mode
  double scrollStep = 10.0;           // picture units per arrow click
  std::function<void()> fit;          // fit to the drawing, then the scale step
  std::function<void()> repaint;      // the whole picture, ending with drawBand
  std::function<void()> drawBand;     // shows Band() (or none) over the picture
  std::function<void()> clearZoomOptions;
};

struct BandCorners {
  int xa = 0, ya = 0;  // first corner, picture units
  int xb = 0, yb = 0;  // last pointer position
  bool operator==(const BandCorners&) const = default;
};

class ViewNavigator {
 public:
  explicit ViewNavigator(ViewNavigation view) : view_(std::move(view)) {}

  // 全　体.
  void FitButton();
  // Option `index` (0 zoom in, 1 zoom out) was chosen.
  void ZoomModeClick(int index);
  // Button 1 left, 2 right; x and y in picture units.
  void MouseDown(int button, double x, double y);
  void MouseMove(double x, double y);
  // The Change of an arrow bar with its value: ±1 steps, 0 ends.
  void ScrollChange(bool horizontal, int value);
  // A click on an arrow strip: the bar's value goes to ±1 and back to 0.
  void ArrowClick(bool horizontal, int value) {
    ScrollChange(horizontal, value);
    ScrollChange(horizontal, 0);
  }

  // The band to show: while one is open.
  std::optional<BandCorners> Band() const;
  const BandCorners& Corners() const { return band_; }
  // The first corner in model units, as held while the view scrolls.
  ModelPoint HeldCorner() const { return held_; }

 private:
  void Repaint() const {
    if (view_.repaint) view_.repaint();
  }
  void DrawBand() const {
    if (view_.drawBand) view_.drawBand();
  }
  std::int16_t& State() const { return *view_.bandState; }
  std::int16_t& Mode() const { return *view_.zoomMode; }

  ViewNavigation view_;
  BandCorners band_;
  ModelPoint held_;
};

}  // namespace dravik::kelvane::ui
