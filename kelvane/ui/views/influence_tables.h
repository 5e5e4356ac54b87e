#pragma once
// The influence lines of the deck beams as the frame analysis writes them
// into the program folder: for every point of interest the moment line
// (cj_mmm.csv, fb_mmm.csv) and the shear line (cj_sss.csv, fb_sss.csv) of
// two families, cj and fb; the influence diagram draws one of them. The
// points are the support-side points (two per support: its left side, then
// its right side), then the span points.
//
// Each table file: the support-side point count; per point its position, its
// ordinate count n, a node flag (dropped) and n pairs (unit-load position,
// ordinate); then the span point count and the span blocks alike. The
// tables are read by the one reader every program reads them with
// (common/influence_table_file.h): a table read is whole and in its layout.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "kelvane/ui/views/point_tables.h"

namespace dravik::kelvane::ui {

struct InfluenceLineSet {
  std::int16_t SupportCount = 0;
  std::int16_t SpanCount = 0;
  std::vector<double> SupportX;  // m; moment set only
  std::vector<double> SpanX;
  std::vector<PointList> SupportLines;  // X unit-load position, Y ordinate E
  std::vector<PointList> SpanLines;

  // The line of point `number` of a kind (0 support side, 1 span); nullptr
  // for a point the tables do not hold.
  const PointList* Line(int kind, int number) const;
};

struct InfluenceSegmentSet {
  std::int16_t SupportCount = 0;
  std::int16_t SpanCount = 0;
  std::vector<SegmentList> SupportSegments;  // ordinate k to k + 1
  std::vector<SegmentList> SpanSegments;

  const SegmentList* Segments(int kind, int number) const;
};

// Both families, each by section force (0 moment, 1 shear), and the order of
// the point selector's entries in the numbering of the effect tables.
struct InfluenceTables {
  std::array<InfluenceLineSet, 2> LinesCJ;
  std::array<InfluenceLineSet, 2> LinesFB;
  std::array<InfluenceSegmentSet, 2> SegmentsCJ;
  std::array<InfluenceSegmentSet, 2> SegmentsFB;
  std::vector<std::int16_t> InfluencePointOrder;

  // The point number of selector entry q; nothing past the list.
  std::optional<std::int16_t> PointOfEntry(int q) const;
};

// cj_mmm.csv and cj_sss.csv of the folder into the cj family, then the point
// order. 1 when any step failed, else 0. A table that is missing or out of
// its layout (the shear table held to the moment table's load points and
// lines) keeps what its section force held; a line of more than 256
// ordinates keeps the first 256.
int ReadInfluenceLinesCJ(const std::filesystem::path& programFolder, InfluenceTables& tables);
// fb_mmm.csv and fb_sss.csv into the fb family.
int ReadInfluenceLinesFB(const std::filesystem::path& programFolder, InfluenceTables& tables);

// The point selector's entries (support 1 left, support 1 right, span 1,
// support 2 left, …) as point numbers of the effect tables, for N1
// support-side and N2 span points, with a spare 0 at the end. Nothing is
// written beyond the list: an odd N1 or fewer span points than gaps stop it.
std::vector<std::int16_t> BuildInfluencePointOrder(int supportCount, int spanCount);

}  // namespace dravik::kelvane::ui
