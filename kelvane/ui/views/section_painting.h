#pragma once
// Paints the cross-section of page 6 on a canvas measuring in pixels (the
// picture box Pic_bm6, or a RecordingCanvas standing in for it): the section
// lines with the elevations of the changes of section, the sea bed, the soil
// boundaries, per pile and layer the elevation of the layer top and the soil
// values, the deck top and the pile tips (placed by section_texts.h, with a
// note where some find no room). White on black; soil texts light green,
// soil boundaries dotted light red.

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/views/section_geometry.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

struct SectionPaint {
  SectionInput input;
  const SectionGeometry* geometry = nullptr;
  const ViewWindow* window = nullptr;
  int labelOffset = 12;  // pixels every text stands off its anchor
};

// Mode 0 draws the piles down to their tips, mode 1 down to the front design
// depth. Draws nothing before a section has been built. The canvas's scale
// must be its pixels; nothing is cleared first.
void PaintSectionView(Canvas& canvas, const SectionPaint& paint, int mode = 0);

}  // namespace dravik::kelvane::ui
