#pragma once
// The binding of the six input pages to the input data. The controls of a
// page are not the input data: leaving a page commits it (its controls are
// compared with the input data, any difference setting both change flags,
// then stored, then the derived span counts recomputed), and showing a page
// fills its controls from the input data.
//
// The page set registers one PageSection for each page (1 to 5;
// page 6 holds no input). A page without a section compares, stores and shows
// nothing.

#include <array>
#include <cstdint>
#include <functional>

#include "kelvane/data/program_state.h"
#include "kelvane/runcontrol/study_positions.h"

namespace dravik::kelvane::ui {

class PageBinding;

// The binding of one page.
class PageSection {
 public:
  virtual ~PageSection() = default;
  // One pass over every comparison of the page (it goes on after the first
  // difference); true when any control or related data differs from the
  // input data or its snapshots. A step that must store a grid before it can
  // compare it stores it and calls binding.MarkGridStored().
  virtual bool Check(PageBinding& binding) = 0;
  // Copies the controls into the input data. A grid step stores its grid
  // unless binding.GridStoredByCheck().
  virtual void Store(PageBinding& binding) = 0;
  // Fills the controls from the input data and sets the enabled state of the
  // controls that depend on them; changes no change flag.
  virtual void Show(PageBinding& binding) = 0;
};

// The entry counts of the two study-position lists of page 1: [0] the
// beam lines of the parallel direction (built from the PileRowsPerp rows),
// [1] those of the perpendicular direction (from the PileRowsPar rows).
using StudyPositionCounts = std::function<std::array<int, 2>()>;

class PageBinding {
 public:
  explicit PageBinding(ProgramState& state);

  ProgramState& State() { return state_; }

  // The section of page 1..6; nullptr removes it.
  void Register(int page, PageSection* section);
  PageSection* Section(int page) const;
  // Where UpdateSpanCounts reads the study-position list counts (page 1
  // gives its two lists; by default they are worked out from the data).
  void SetStudyPositionCounts(StudyPositionCounts counts) {
    counts_ = std::move(counts);
    countsFromPage_ = true;
  }

  // The page shown, 1 to 6, or −1 while none is.
  std::int16_t CurrentPage = -1;
  // Said by a grid step's Check that stored its grid, so that the Store of
  // the same commit does not store it again.
  void MarkGridStored() { gridStoredByCheck_ = true; }
  // True from a Check that stored its grid to the end of the page's Store.
  bool GridStoredByCheck() const { return gridStoredByCheck_; }

  // CheckPageChanged, StorePage and UpdateSpanCounts of CurrentPage, always
  // all three and in this order: the comparison sees the data as they were
  // before this commit. The input is then settled as the commit left it.
  void CommitCurrentPage();
  // Sets DataChanged and CalcNeeded to −1 when the page differs, or when
  // the input differs from the input last settled (by a commit, a fill or a
  // file write, read or import: what the page's grids and dialogs wrote
  // meanwhile); never clears them. Nothing for a negative page, a page
  // outside 1..5 or a page without a section.
  void CheckPageChanged(int page);
  // A store not preceded by the page's check stores every grid. The input
  // is then settled as the store left it.
  void StorePage(int page);
  // Fills the page, then settles the input as the fill left it.
  void ShowPage(int page);
  // HasInclinedPiles and the uplift span counts and coefficients. While no
  // page is shown (CurrentPage −1) page 1's lists are not asked, since they
  // may still show the project replaced: the counts are worked out from the
  // data.
  void UpdateSpanCounts();

 private:
  ProgramState& state_;
  std::array<PageSection*, 7> sections_{};
  StudyPositionCounts counts_;
  bool countsFromPage_ = false;  // counts_ reads page 1's lists
  bool gridStoredByCheck_ = false;
};

// HasInclinedPiles of the input: for an RC pier (or a PC pier whose rows come
// from an import) a row perpendicular to the face line, else a row parallel
// to it, counts as inclined when its header or any pile of the row has an
// angle other than 0. Any other pier type gives 0.
std::int16_t InclinedPilesOf(const InputData& data, int importedRowFlag);

// One direction's span count: the beam lines less one, plus an end span at
// either end whose two spacing entries differ; never below 0.
std::int16_t SpanCountOf(int studyPositions, const std::vector<double>& spacing, int rows);

// Resizes a coefficient array to 0..spanCount, keeping the values that
// remain; an element 1..spanCount that is exactly 0 becomes 1.
void FitCoefficients(std::vector<double>& coefficients, int spanCount);

}  // namespace dravik::kelvane::ui
