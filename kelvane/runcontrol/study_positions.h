#pragma once
// The study positions (beam lines that are designed) of both directions,
// built from the pile row positions: the lists of the basic-conditions page,
// the check-position rows and counts of the input data and the beam
// combination tables sized to them. One procedure serves the page, which
// passes the row counts in force on it, and a run without a window, which
// passes the stored counts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/runcontrol/run_control_files.h"

namespace dravik::kelvane {

// One study-position list: its items and the one made current.
struct StudyPositionItems {
  std::vector<std::string> items;
  std::int16_t current = 0;  // index from 0
};

// The lists Cmb_gm010(0) (beam lines of the parallel direction, standing on
// the perpendicular rows) and Cmb_gm010(1); nothing for a direction whose
// rows are counted 0, which keeps its list empty and its records as they were.
struct StudyPositionLists {
  std::optional<StudyPositionItems> parallel;
  std::optional<StudyPositionItems> perpendicular;
};

// Every pile row's own number, entries 1..n (entry 0 unused), for the
// cross-section view: Par holds the rows the parallel list stands on (the
// perpendicular rows), Perp those of the perpendicular list. A direction
// without rows keeps its table.
struct StudyRowTables {
  std::vector<std::int16_t> Par;
  std::vector<std::int16_t> Perp;
};

// The beam lines of one direction, entries 1..n (entry 0 unused): one per
// pile row 1..rowCount at `positions` (indexes 0..count+1), or one per two
// neighbouring rows at one position (only neighbours pair: three rows at one
// position give a pair and a single; a last row stays single).
std::vector<CheckPositionEntry> BeamLinesOf(int rowCount, const std::vector<double>& positions);

// The entry counts of the two lists FillStudyPositionLists builds from the
// stored row counts, [0] the parallel list and [1] the perpendicular one,
// worked out without changing the data.
std::array<int, 2> StudyPositionCountsOf(const InputData& data);

// Builds both lists from `rowCounts` ([0] parallel rows at PileSpacingPar,
// [1] perpendicular rows at PileSpacingPerp): one item per pile row, or per
// two neighbouring rows at one position (only neighbours pair: three rows at
// one position give a pair and a single). Rewrites the check-position rows
// and counts of each direction with rows and resizes its beam combination
// table, keeping the records that stay and adding records of zeros. The item
// made current is the stored selection, or the first when the list is
// shorter; the stored selection itself is not changed.
StudyPositionLists FillStudyPositionLists(InputData& data, const std::array<std::int16_t, 2>& rowCounts,
                                          StudyRowTables& rowTables);

// For a run without a window: the lists from the stored pile row counts, the
// selection and its text stored back as a page commit would, and the
// direction and design-method options as the page would show them.
CalcFlagControls StudyPositionControls(InputData& data);

}  // namespace dravik::kelvane
