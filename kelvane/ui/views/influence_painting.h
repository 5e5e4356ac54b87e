#pragma once
// The paint of the influence diagram (Pic_bm51, twips, black): base line
// with the points of interest, title, every governing placement of the
// chosen moving load, the chosen influence line over them and the placement
// chosen in the placement grid, drawn whole from the state in that order.
// Whatever the results do not hold (a point, a line, a placement, a load) is
// not drawn.

#include <QString>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/views/influence_selection.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

struct InfluencePaint {
  const InfluenceResults* results = nullptr;
  const InfluenceSelection* selection = nullptr;
  const ViewWindow* window = nullptr;
  bool loaded = false;  // InfluenceResultsLoaded is −1
  int influenceSettlement = 0;
  int craneInfluenceOption = 0;
  QString sectionForceText;  // Cmb_gm52(0)
  QString pointText;         // Cmb_gm52(1)
};

// Drawing constants, twips.
inline constexpr double kSupportMarkerRadius = 30.0;
inline constexpr double kSupportTickLength = 200.0;
inline constexpr double kSpanMarkerRadius = 20.0;
inline constexpr int kVehicleLineHeight = 300;
inline constexpr int kArrowHeadHalfWidth = 30;  // ArrowHeadHalfWidth
inline constexpr int kArrowHeadLength = 80;     // ArrowHeadLength
inline constexpr double kInfluenceTitleFontSize = 14.0;

void PaintInfluenceDiagram(Canvas& canvas, const InfluencePaint& paint);

}  // namespace dravik::kelvane::ui
