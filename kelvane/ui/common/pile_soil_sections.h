#pragma once
// The grid steps of the pile-dimension page (3) and the soil page (4). The
// pages edit one pile at a time, so a commit stores the pile being edited
// first and then finds a change by comparing every pile with the copy of the
// last file write, read or import (InputSnapshot); while the pile row counts
// differ from the copy's, the pages report no change of their own.
//
// A page section adds its option bindings first, then its step:
//
//   section.TwoOption(...);                                   // Op_gm3 codes
//   section.AddStep(PileRowStep(state, [page] { page->StorePileRow(); },
//                               [page] { page->ShowPileRow(); }));

#include <functional>

#include "kelvane/data/program_state.h"
#include "kelvane/ui/common/bound_section.h"

namespace dravik::kelvane::ui {

// Page 3: the check stores the pile row (and tells the store so through
// MarkGridStored), then compares the piles' dimensions; the store stores
// the row unless the check did; the show shows it.
BoundSection::Step PileRowStep(ProgramState& state, std::function<void()> storePileRow,
                               std::function<void()> showPileRow);

// Page 4: the check stores the soil grid into the chosen pile and compares
// the soil layers of every pile; the store stores it again (finding the data
// equal); the show fills the grid.
BoundSection::Step SoilGridStep(ProgramState& state, std::function<void()> storeSoilGrid,
                                std::function<void()> showSoilGrid);

}  // namespace dravik::kelvane::ui
