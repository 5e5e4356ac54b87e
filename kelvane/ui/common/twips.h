#pragma once
// Twips, the unit in which the windows place controls and figures: 1440 to
// the inch. The screen is taken at a fixed 15 twips per pixel (96 dots per
// inch), so layouts and figures come out the same on every display.

namespace dravik::kelvane::ui {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels for a length in twips, rounded to the nearest pixel.
constexpr int ToPixels(double twips) {
  double px = twips / kTwipsPerPixel;
  return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}
constexpr double ToPixelsF(double twips) { return twips / kTwipsPerPixel; }
constexpr int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// The main window at its start-up size of 800 × 600 pixels.
inline constexpr int kMainWindowWidthTwips = 800 * kTwipsPerPixel;   // 12000
inline constexpr int kMainWindowHeightTwips = 600 * kTwipsPerPixel;  // 9000

// 180 twips in whole pixels: the offset of the cross-section view's value
// labels from the point they name.
inline constexpr int kLabelOffsetTwips = 180;
inline constexpr int LabelOffsetPx = ToPixels(kLabelOffsetTwips);  // 12
static_assert(LabelOffsetPx == 12);

// Every arrow head of the figures and diagrams is two strokes reaching back
// this far along the shaft and this far to either side, in the units of the
// picture drawn on.
inline constexpr double ArrowHeadLength = 80.0;
inline constexpr double ArrowHeadHalfWidth = 30.0;

}  // namespace dravik::kelvane::ui
