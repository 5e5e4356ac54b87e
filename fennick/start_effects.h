#pragma once
// Tabulated quantities of the governing-position search. Every axle of a trial
// stands on the 0.001 m grid, so the ordinates of an influence line are
// computed once per grid point, and the effect of a vehicle start (the sum of
// ordinate × load over the axles, in axle order, from 0.0) at most once per
// start and table, and only in the blocks of starts the search asks for;
// every block's bounds are known without summing it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/influence_ordinates.h"

namespace dravik::fennick {

// Where the axles of one load line fall on the grid. For the usual load line
// (positions with at most three decimals) axle j of a vehicle starting at
// grid index m0 stands at index m0 + AxleOffset[j] for every start, and a
// trial at grid index m shifted back by the first axle starts at m +
// ShiftOffset; a line for which that does not hold everywhere in the
// tabulated range is not tabulated and is evaluated trial by trial.
struct LoadLinePlan {
  bool Tabulated = false;
  int Axles = 0;
  std::int64_t AxleOffset[kMaxAxles] = {};
  std::int64_t ShiftOffset = 0;
  // Vehicle starts covered by the tables (grid indexes).
  std::int64_t StartLo = 0;
  std::int64_t StartHi = -1;
  // Grid indexes of trial positions covered.
  std::int64_t TrialLo = 0;
  std::int64_t TrialHi = -1;
};

// Plans a load line for trial positions between grid indexes trialLo and
// trialHi; vehicle starts above `startCeiling` never fit and are not
// tabulated. The line is left untabulated when its tables would exceed
// `maxStarts` starts.
LoadLinePlan PlanLoadLine(const CLoadPlacement& line, std::int64_t trialLo, std::int64_t trialHi,
                          std::int64_t startCeiling, std::int64_t maxStarts);

// A run of grid indexes First … First + Count − 1 on one segment (−1: on
// none).
struct SegmentRun {
  int Segment = -1;
  std::int64_t First = 0;
  std::size_t Count = 0;
};

// The ordinates of one influence line on the grid indexes lo … lo + size − 1,
// with the largest and smallest ordinate (a NaN counting as any value) of
// every two neighbouring blocks of kBoundBlock values (block q: indexes from
// Lo + q·kBoundBlock) and the larger of their magnitudes, from which the
// effects bound their blocks of kBoundBlock starts: the ordinates an axle
// stands on for the starts of one block lie in two neighbouring blocks.
//
// The extremes are known for every block from the start; the ordinates
// themselves are worked out block by block when the effects first need them
// (FillBlocks), since a search sums the effects of only a few blocks.
inline constexpr std::int64_t kBoundBlock = 128;

struct OrdinateTable {
  std::int64_t Lo = 0;
  // The ordinates of the filled blocks, Count of them, indexed from Lo.
  // Left unfilled, with room for Room, and kept from one tabulation to the
  // next: only the pages of the blocks filled are ever touched.
  std::unique_ptr<double[]> Values;
  std::size_t Count = 0;
  std::size_t Room = 0;
  std::vector<double> PairMax;
  std::vector<double> PairMin;
  std::vector<double> PairMagnitude;  // max(|PairMax|, |PairMin|)
  double Largest = 0.0;  // the largest of PairMagnitude

  // Makes Values hold the ordinates of blocks first … last. The effects
  // ask for the one or two blocks under each axle of every block of starts
  // they sum, and an earlier block of starts has mostly filled them: that is
  // seen here, in the caller, at the cost of a look at their marks.
  void FillBlocks(std::size_t first, std::size_t last) {
    if (last <= first + 1 && BlockFilled(first) && BlockFilled(last)) return;
    FillMissingBlocks(first, last);
  }

  // Where the ordinates come from; set by TabulateOrdinates.
  const InfluenceLine* Line = nullptr;
  const std::vector<SegmentRun>* Runs = nullptr;
  std::vector<unsigned char> Filled;  // per block

 private:
  // Past the last block there is nothing to fill.
  bool BlockFilled(std::size_t q) const { return q >= Filled.size() || Filled[q] != 0; }
  void FillMissingBlocks(std::size_t first, std::size_t last);
};

// The runs of the grid indexes lo … hi, in order, the same for every
// influence line of the run.
std::vector<SegmentRun> SegmentRunsOnGrid(const InfluenceLine& anyLine, std::int64_t lo, std::int64_t hi);

// The table of `line` on the grid indexes of `runs`, which begin at `lo`.
// The line and the runs must stay unchanged while the table is used.
void TabulateOrdinates(const InfluenceLine& line, const std::vector<SegmentRun>& runs, std::int64_t lo,
                       OrdinateTable& table);

// The effect of a vehicle start (grid index) for every start of a plan,
// summed block by block only where the search asks for it, with bounds of
// every block known without summing it. Bounds carry a margin far above the
// rounding of the sums: no effect of a block lies outside them.
class StartEffects {
 public:
  // Prepares the starts of `plan` with `ordinates`; the three must stay
  // unchanged while the effects are used, apart from the blocks of
  // ordinates the effects fill.
  void Tabulate(const LoadLinePlan& plan, const CLoadPlacement& line, OrdinateTable& ordinates);

  bool Covers(std::int64_t start) const { return start >= lo_ && start - lo_ < count_; }
  // The effects of the starts from `start` (covered) to the end of its
  // block of kSumBlock starts, `count` of them.
  const double* Run(std::int64_t start, std::int64_t& count) {
    const std::int64_t t = start - lo_;
    const std::int64_t block = t / kSumBlock;
    Evaluate(block);
    count = std::min((block + 1) * kSumBlock, count_) - t;
    return BlockValues(block) + t % kSumBlock;
  }
  // The ordinates the axles of `start` (covered) stand on, into out[0 …],
  // the same doubles as the line gives at their positions: the choice among
  // the sets makes a copy's products from them, where the effects it
  // gathered its starts from have mostly filled them already.
  void AxleOrdinates(std::int64_t start, double* out) {
    const LoadLinePlan& plan = *plan_;
    OrdinateTable& ordinates = *ordinates_;
    for (int j = 0; j < plan.Axles; ++j) {
      const std::size_t at = static_cast<std::size_t>(start + plan.AxleOffset[j] - ordinates.Lo);
      ordinates.FillBlocks(at / kBoundBlock, at / kBoundBlock);
      out[j] = ordinates.Values[at];
    }
  }
  // No effect of the block that holds `start` (covered) is larger than
  // this (sign 0) or smaller (sign 1); known without summing the block.
  double Bound(std::int64_t start, int sign) const {
    const std::size_t block = static_cast<std::size_t>((start - lo_) / kBoundBlock);
    return sign == 0 ? upper_[block] : lower_[block];
  }

 private:
  // The effects are summed in blocks of this many starts (block b from
  // the first start + b·kSumBlock), fewer than those of the bounds: the
  // search looks at a few starts here and there.
  static constexpr std::int64_t kSumBlock = 32;
  void Evaluate(std::int64_t block);
  const double* BlockValues(std::int64_t block) const {
    return summed_.get() + static_cast<std::size_t>(blockSlot_[static_cast<std::size_t>(block)]) * kSumBlock;
  }

  const LoadLinePlan* plan_ = nullptr;
  const CLoadPlacement* line_ = nullptr;
  OrdinateTable* ordinates_ = nullptr;
  std::int64_t lo_ = 0;
  std::int64_t count_ = 0;
  // The effects of the evaluated blocks, kSumBlock values each, side by
  // side in the order they were summed (block b at slot blockSlot_[b]). A
  // search sums only a few blocks of each table: storage indexed by start
  // would be touched thinly all over, while this is touched only as far as
  // it was filled. It is left unfilled, has room for every block, and is
  // kept from one tabulation to the next.
  std::unique_ptr<double[]> summed_;
  std::size_t summedRoom_ = 0;  // blocks
  std::size_t summedBlocks_ = 0;
  std::vector<std::uint32_t> blockSlot_;
  // Per block: 1 once evaluated.
  std::vector<unsigned char> evaluated_;
  // Per block of kBoundBlock starts: the bounds with their margin; no
  // effect of the block exceeds upper_ or falls below lower_.
  std::vector<double> upper_;
  std::vector<double> lower_;
};

}  // namespace dravik::fennick
