#pragma once
// The model window of the influence diagram: x the unit-load position along
// the beam (m), y the ordinate with its sign reversed, so that positive
// ordinates lie below the base line. The window depends only on the section
// force and the tables loaded: every line of both families counts, whichever
// family the picture draws, and y is symmetric about the base line.

#include "kelvane/ui/views/influence_tables.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

// Xmin..Ymax fitted to every ordinate that belongs to a segment, with a margin
// of 1 below a spread of 10 and of 10 % from there on; the picture extents
// and the scale are not touched.
void FitInfluenceExtents(ViewWindow& window, const InfluenceTables& tables, int sectionForce);
// The scale step of the influence diagram (the rule of the section view).
void SetInfluenceScale(ViewWindow& window);
// The picture's scale area (rounded to whole twips, halves to even), the
// fit and the scale step.
void DrawInfluenceView(ViewWindow& window, double scaleLeft, double scaleWidth, double scaleTop, double scaleHeight,
                       const InfluenceTables& tables, int sectionForce);

}  // namespace dravik::kelvane::ui
