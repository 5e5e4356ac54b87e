#include "kelvane/ui/common/page_binding.h"

#include <algorithm>

#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/controls.h"

namespace dravik::kelvane::ui {
namespace {

double Angle(const InputData& data, int i, int k) {
  if (i < 0 || static_cast<std::size_t>(i) >= data.PileGrid.size()) return 0.0;
  const auto& piles = data.PileGrid[static_cast<std::size_t>(i)].Piles;
  if (k < 0 || static_cast<std::size_t>(k) >= piles.size()) return 0.0;
  return piles[static_cast<std::size_t>(k)].dimensions.InclinationAngle;
}

}  // namespace

PageBinding::PageBinding(ProgramState& state) : state_(state) {
  // For a window whose page 1 is not built: the lists are rebuilt from the
  // pile row positions and their selections stored, as page 1's commit would
  // (the input data file's reader keeps only the selections, and the writer
  // needs the lists).
  counts_ = [this] {
    const CalcFlagControls controls = StudyPositionControls(state_.data);
    return std::array<int, 2>{static_cast<int>(controls.parallelList.entries.size()),
                              static_cast<int>(controls.perpendicularList.entries.size())};
  };
}

void PageBinding::Register(int page, PageSection* section) {
  if (page >= 1 && page <= 6) sections_[static_cast<std::size_t>(page)] = section;
}

PageSection* PageBinding::Section(int page) const {
  if (page < 1 || page > 5) return nullptr;  // page 6 holds no input
  return sections_[static_cast<std::size_t>(page)];
}

void PageBinding::CommitCurrentPage() {
  // A box may still have the focus (a page key or a menu command takes none):
  // its typed text is refused here as its loss of focus would.
  RefuseTypedNumbers();
  CheckPageChanged(CurrentPage);
  StorePage(CurrentPage);
  UpdateSpanCounts();
  // The counts follow from the input stored; they are no edit.
  SettleInput(state_.data, state_.snapshot);
}

void PageBinding::CheckPageChanged(int page) {
  gridStoredByCheck_ = false;
  if (page < 0) return;
  // What an in-cell editor, a dialog, a copy button or the moving-load
  // editor of the page wrote since it was filled or last committed: the
  // page's own comparisons below see only its controls and the file-time
  // copies. It comes first, before a grid step stores its grid. Page 6
  // holds no input; the one window usable beside it that edits input, the
  // load-combination window, marks its O.K. itself.
  bool changed = false;
  if (PageSection* section = Section(page)) {
    changed = ChangedSinceSettled(state_.data, state_.snapshot);
    changed = section->Check(*this) || changed;
  }
  if (changed) {
    state_.DataChanged = -1;
    state_.CalcNeeded = -1;
  }
}

void PageBinding::StorePage(int page) {
  if (PageSection* section = Section(page)) section->Store(*this);
  gridStoredByCheck_ = false;
  // The page's controls are the input now.
  SettleInput(state_.data, state_.snapshot);
}

void PageBinding::ShowPage(int page) {
  if (PageSection* section = Section(page)) section->Show(*this);
  // What the fill itself set in the input (defaults of empty tables, a
  // layout rebuilt from a file) is no edit of the engineer's.
  SettleInput(state_.data, state_.snapshot);
}

std::int16_t InclinedPilesOf(const InputData& data, int importedRowFlag) {
  const PierDimensions& pier = data.pier;
  const std::int16_t type = data.conditions.PierType;
  // Files of the current layout give each pile its own angle and leave the
  // row headers at 0, so the piles of a row count as well as its header.
  if (type == 1 || (type == 0 && importedRowFlag == 1)) {
    for (int k = 1; k <= pier.PileRowsPerp; ++k) {
      if (Angle(data, 0, k) != 0.0) return 1;
      for (int i = 1; i <= pier.PileRowsPar; ++i)
        if (Angle(data, i, k) != 0.0) return 1;
    }
  } else if (type == 0 && importedRowFlag == 0) {
    for (int i = 1; i <= pier.PileRowsPar; ++i) {
      if (Angle(data, i, 0) != 0.0) return 1;
      for (int k = 1; k <= pier.PileRowsPerp; ++k)
        if (Angle(data, i, k) != 0.0) return 1;
    }
  }
  return 0;
}

std::int16_t SpanCountOf(int studyPositions, const std::vector<double>& spacing, int rows) {
  auto at = [&](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < spacing.size() ? spacing[static_cast<std::size_t>(index)]
                                                                          : 0.0;
  };
  int count = studyPositions - 1;
  if (at(0) != at(1)) ++count;
  if (at(rows) != at(rows + 1)) ++count;
  return static_cast<std::int16_t>(std::max(count, 0));
}

void FitCoefficients(std::vector<double>& coefficients, int spanCount) {
  coefficients.resize(static_cast<std::size_t>(spanCount) + 1, 0.0);
  for (int i = 1; i <= spanCount; ++i)
    if (coefficients[static_cast<std::size_t>(i)] == 0.0) coefficients[static_cast<std::size_t>(i)] = 1.0;
}

void PageBinding::UpdateSpanCounts() {
  InputData& data = state_.data;
  data.conditions.HasInclinedPiles = InclinedPilesOf(data, state_.ImportedRowFlag);
  // While no page shows the project (after New, Open or an import, until the
  // first page is shown) page 1's lists may still hold the project before:
  // the counts are worked out from the data, which they leave as read. Counts
  // of the project before would cut the coefficients just read, and a later
  // growth would bring them back as 1.0.
  const std::array<int, 2> lists = CurrentPage < 0 && countsFromPage_ ? StudyPositionCountsOf(data) : counts_();
  ExternalLoadData& loads = data.externalLoads;
  // [0]: the beam lines across the face line (list 1) over the spacings along it.
  loads.SpanCount[0] = SpanCountOf(lists[1], data.pier.PileSpacingPar, data.pier.PileRowsPar);
  loads.SpanCount[1] = SpanCountOf(lists[0], data.pier.PileSpacingPerp, data.pier.PileRowsPerp);
  FitCoefficients(loads.CoefficientsPar, loads.SpanCount[0]);
  FitCoefficients(loads.CoefficientsPerp, loads.SpanCount[1]);
}

}  // namespace dravik::kelvane::ui
