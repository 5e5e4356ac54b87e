#pragma once
// The range of the bending capacity formula (common/bending_capacity_range.h)
// applied to the slab and beam check records, with the design strengths of
// the head of the slab check file: the recheck judges a section beyond the
// range, or without a positive capacity, N.G. as the batch programs do, and
// the result views say why.

#include <string>

#include "common/bending_capacity_range.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// f'cd, fyd of the ultimate limit state and Es.
section::BendingStrengths UltimateBendingStrengths(const SlabCheckHeader& header);

// The range of a section of steel ratio pw and capacity Mu.
section::BendingRange BendingRangeOf(double steelRatio, double capacity, const SlabCheckHeader& header);

// pw of slab cell (i, j, k) as its range is judged: of its As and d, not
// the four-decimal pw of the check file (section::SlabSteelRatio).
double SlabJudgedSteelRatio(const SlabCheckPointLimit& point, int i, int j, int k);

// The bending of slab cell (i, j, k) is O.K.: within the range and
// γi·|Md|/Mu ≤ 1.
bool SlabBendingHolds(const SlabCheckPointLimit& point, const SlabCheckHeader& header, int i, int j, int k);

// The reason beside an N.G. of a section beyond the range, empty within it
// (UTF-8).
std::string BendingRangeNote(section::BendingRange range, const SlabCheckHeader& header);

// Collects the distinct reasons of several sections, one line for the
// bending grid of a result page.
class BendingNotes {
 public:
  explicit BendingNotes(const SlabCheckHeader& header) : header_(header) {}
  void Add(double steelRatio, double capacity);
  // The reasons joined by a full-width blank; empty when every section holds.
  const std::string& Text() const { return text_; }

 private:
  const SlabCheckHeader& header_;
  std::string text_;
};

}  // namespace dravik::kelvane
