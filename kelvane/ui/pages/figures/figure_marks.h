#pragma once
// What the explanatory figures of the input pages share: their colours, the
// arrowhead and the estimated text sizes by which labels are placed. Labels
// are never measured: a full-width character counts 20 twips per point of
// font size, a half-width one 10, a line 20 per point, so a figure's
// coordinates do not depend on the font the screen has.

#include <QColor>
#include <QString>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

inline const QColor kWhite{255, 255, 255};
inline const QColor kCyan{0, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kGreen{0, 255, 0};
inline const QColor kYellow{255, 255, 0};

// The centre of a picture in its own units: half its inner width and height.
struct FigureCentre {
  double x = 0.0;
  double y = 0.0;
};
FigureCentre CentreOf(const Canvas& canvas);

// An arrowhead with its tip at (x, y): two strokes reaching `length` back
// along the shaft, whose direction from the tip is (backX, backY) (a unit
// vector along an axis), and `halfWidth` to either side.
void Arrowhead(Canvas& canvas, double x, double y, double backX, double backY, const QColor& color,
               double length = 80.0, double halfWidth = 30.0);

// The load arrows over a member, in cyan: `count` + 1 shafts every 200 twips
// from x = left, each from y = from down to its head at y = tip.
void LoadArrowRow(Canvas& canvas, double left, int count, double from, double tip, double headLength = 80.0,
                  double headHalfWidth = 30.0);

// The estimated width of `text` at `points`: 20·points for each full-width
// character, 10·points for each half-width one.
double EstimatedTextWidth(const QString& text, double points);

// Prints `text` in the current font size and `color` with its top-left
// corner at (x, y).
void Label(Canvas& canvas, double x, double y, const QString& text, const QColor& color);
// Centred on x, the foot of its line kLabelClearance above `lowerEdge`.
inline constexpr double kLabelClearance = 30.0;  // twips: two pixels
void LabelCentredAbove(Canvas& canvas, double x, double lowerEdge, const QString& text, const QColor& color);

// The title of a figure: size 14, white, at (50, 50) of the picture.
void FigureTitle(Canvas& canvas, const QString& title);

// The number a figure reads from a box's text: its leading number, 0 when
// it has none.
double LeadingNumber(const std::string& text);

}  // namespace dravik::kelvane::ui::figures
