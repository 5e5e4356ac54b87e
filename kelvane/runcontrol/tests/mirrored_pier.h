#pragma once
// A pier seen in a mirror square to one of its directions: the pile rows of
// that direction in the opposite order, with everything that stands at a
// position along it. Across the face line x becomes PlanWidth − x (the pile
// rows parallel to the face line stay where they are, the rows
// perpendicular to it run the other way); along it z becomes PlanLength − z.
//
// Mirrored: the row positions; the piles of every row with their data, soil,
// corrosion and pile counts; the rake of the piles that lean in that
// direction (their angle changes sign: the tip lies on the other side of the
// head); the concentrated loads of the load cases of that direction
// (position, horizontal force and moment change with the mirror); the uplift
// coefficients of its spans; the selected beam line among its rows. A load
// that the input gives only one way (traction towards the sea, berthing
// towards the land) has no mirror image: its load cases are not mirrored
// and a comparison leaves them out. The mirror refuses what it cannot turn:
// a connecting slab, a land-side end held otherwise than the free sea-side
// end, a slab self-weight profile, crane loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "kelvane/data/input_data.h"
#include "tools/project_files/template_parts.h"

namespace dravik::kelvane::testing {

enum class MirrorAxis { Across, Along };

// Row positions 0, p1, …, pn, edge as the mirror sees them.
inline std::vector<double> MirroredRows(const std::vector<double>& rows) {
  const double edge = rows.back();
  std::vector<double> mirrored{0.0};
  for (std::size_t k = rows.size() - 2; k >= 1; --k) mirrored.push_back(edge - rows[k]);
  mirrored.push_back(edge);
  return mirrored;
}

inline void ExpectMirrorable(const InputData& in, MirrorAxis axis) {
  EXPECT_EQ(in.pier.ConnectingSlabWidth, 0.0) << "a connecting slab stands on one side only";
  if (axis == MirrorAxis::Across) {
    // 剛結 to a connecting slab of no width: the land-side end of the beam
    // line is free, as its sea-side end is.
    EXPECT_EQ(in.pier.JointCondition[0], 3) << "the land-side end is held, the sea-side end free";
  }
  for (const SlabWeightProfile& profile : in.SlabSelfWeight) EXPECT_EQ(profile.PointCount, 0);
  for (int c = 0; c < kLoadCaseCount; ++c)
    for (int m = 1; m <= in.externalLoads.ConcentratedLoadCount[c]; ++m)
      EXPECT_EQ(in.externalLoads.ConcentratedLoads[c].IsCrane[m], 0) << "crane load in case " << c;
}

// `in` mirrored across (x → PlanWidth − x) or along (z → PlanLength − z) the
// face line; the beam line studied stays the one in the mirror.
inline InputData MirroredPier(const InputData& in, MirrorAxis axis) {
  ExpectMirrorable(in, axis);
  InputData out = in;
  const bool across = axis == MirrorAxis::Across;
  PierDimensions& p = out.pier;
  if (across) {
    p.PileSpacingPerp = MirroredRows(in.pier.PileSpacingPerp);
    for (PileGridRow& row : out.PileGrid) std::reverse(row.Piles.begin() + 1, row.Piles.end());
    p.SelectedCheckPositionPar = static_cast<std::int16_t>(p.PileRowsPerp - 1 - p.SelectedCheckPositionPar);
  } else {
    p.PileSpacingPar = MirroredRows(in.pier.PileSpacingPar);
    std::reverse(out.PileGrid.begin() + 1, out.PileGrid.end());
    p.SelectedCheckPositionPerp = static_cast<std::int16_t>(p.PileRowsPar - 1 - p.SelectedCheckPositionPerp);
  }
  // InclinationDirection 0: the piles lean across the face line (in x).
  if ((out.pileOptions.InclinationDirection == 0) == across) {
    for (std::size_t i = 1; i < out.PileGrid.size(); ++i)
      for (std::size_t k = 1; k < out.PileGrid[i].Piles.size(); ++k) {
        double& angle = out.PileGrid[i].Piles[k].dimensions.InclinationAngle;
        angle = -angle + 0.0;
      }
  }
  ExternalLoadData& e = out.externalLoads;
  const double edge = across ? p.PlanWidth : p.PlanLength;
  for (int c = across ? PerpOrdinary : ParOrdinary; c <= (across ? PerpBerthing : ParCraneSeismic); ++c) {
    ConcentratedLoadSet& loads = e.ConcentratedLoads[c];
    for (int m = 1; m <= e.ConcentratedLoadCount[c]; ++m) {
      loads.X[m] = edge - loads.X[m];
      loads.H[m] = -loads.H[m] + 0.0;
      loads.M[m] = -loads.M[m] + 0.0;
    }
  }
  std::vector<double>& coefficients = across ? e.CoefficientsPerp : e.CoefficientsPar;
  if (coefficients.size() > 1) std::reverse(coefficients.begin() + 1, coefficients.end());
  tools::Complete(out);
  return out;
}

}  // namespace dravik::kelvane::testing
