#pragma once
// One governing-position search's vehicle, load lines and influence line:
// the starts the end rules allow, the gap two copies keep, the gains of the
// starts (from the tables where they cover them, else axle by axle) and the
// copies placed as the result files hold them.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/influence_ordinates.h"
#include "fennick/search_grid.h"
#include "fennick/search_layout.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {

// One vehicle placed by a search: its start and 1 where it stands turned.
struct Recorded {
  double Start;
  int Reversed;
};

// One search: the vehicle, its load lines and the influence line.
//
// The copies of a vehicle that together give the governing effect are found
// exactly: every vehicle start on the 0.001 m grid that the end rules allow
// is a candidate, with the better of the load lines tried there (the line as
// read on equal effect), and the best total of copies that do not overlap is
// built up from the first start to the last: the best total of the starts up
// to m either leaves m out, or places a copy at m after the best total of the
// starts at least one vehicle extent before it. Only copies that add to the
// effect are placed (sign 0: a positive effect, sign 1: a negative one). The
// result is the same whichever end of the line the starts are taken from,
// so a pier and its mirror image give mirrored effects.
class SearchRun {
 public:
  SearchRun(const SearchVariant& variant, const CEffectDoc& doc, const CEffectVehicle& vehicle,
            const InfluenceLine& line, int k, int sign)
      : variant_(variant), lineEnd_(doc.WholeLine.End), vehicle_(vehicle), line_(line), k_(k), sign_(sign) {
    lines_[0] = k;
    lines_[1] = k + 2;
    lineCount_ = variant.ReversedToo ? 2 : 1;
    extent_ = vehicle.Extent(k);
    const CLoadPlacement& read = vehicle.LoadLines[k];
    const CLoadPlacement& turned = vehicle.LoadLines[k + 2];
    turnedAsRead_ = lineCount_ == 2 && read.AxleCount == turned.AxleCount &&
                    std::equal(read.Ordinates.begin(), read.Ordinates.begin() + read.AxleCount,
                               turned.Ordinates.begin()) &&
                    std::equal(read.Products.begin(), read.Products.begin() + read.AxleCount,
                               turned.Products.begin());
  }

  int LoadLine(int c) const { return lines_[c]; }
  int LineCount() const { return lineCount_; }
  // Whether the turned load line is tried and its axles stand where those
  // of the line as read do, with the same loads (a vehicle alike both ways
  // round): every copy of it sums as the line's at the same start, the
  // same products in the same order.
  bool TurnedAsRead() const { return turnedAsRead_; }
  void UseTables(int c, StartEffects* effects) { effects_[c] = effects; }

  // The grid indexes of the starts the end rules allow for load line c,
  // lo … hi (none when hi < lo); false when they leave the indexed grid.
  bool Starts(int c, std::int64_t& lo, std::int64_t& hi) const;
  // The grid distance two copies' starts keep at least: one vehicle extent,
  // and never less than one step.
  std::int64_t Gap() const;
  // No start a … b (at most kChunk of them, all allowed for load line c)
  // gains more than this: the effect for sign 0, its negation for sign 1.
  // Known from the bounds of the tables without summing; infinite where no
  // table covers the starts.
  double GainBound(int c, std::int64_t a, std::int64_t b) const {
    const StartEffects* table = effects_[c];
    if (!table || !table->Covers(a) || !table->Covers(b)) return std::numeric_limits<double>::infinity();
    // The starts lie in a few blocks of the table: one start of each, a
    // block apart, and the last.
    double bound = sign_ == 0 ? table->Bound(b, 0) : -table->Bound(b, 1);
    for (std::int64_t m = a; m < b; m += kBoundBlock) {
      bound = std::max(bound, sign_ == 0 ? table->Bound(m, 0) : -table->Bound(m, 1));
    }
    return bound;
  }
  // No less than the gain of load line c at start m (covered), 0 or more:
  // known from the bounds of the tables without summing.
  double GainFloor(int c, std::int64_t m) const {
    const StartEffects* table = effects_[c];
    if (!table || !table->Covers(m)) return 0.0;
    const double floor = sign_ == 0 ? table->Bound(m, 1) : -table->Bound(m, 0);
    return floor > 0.0 ? floor : 0.0;
  }
  // The effects of load line c for the starts a … b (at most kChunk of
  // them) into out[0 …]. `byTrial` is set when a start had to be summed axle
  // by axle (no table covers it).
  void Effects(int c, std::int64_t a, std::int64_t b, double* out, bool& byTrial) const {
    StartEffects* table = effects_[c];
    if (table && table->Covers(a) && table->Covers(b)) {
      for (std::int64_t m = a; m <= b;) {
        std::int64_t count = 0;
        const double* run = table->Run(m, count);
        count = std::min(count, b - m + 1);
        std::copy(run, run + count, out + (m - a));
        m += count;
      }
      return;
    }
    byTrial = true;
    for (std::int64_t m = a; m <= b; ++m) out[m - a] = EffectAt(vehicle_.LoadLines[lines_[c]], GridValue(m));
  }
  int Sign() const { return sign_; }

  // The copies recorded, kept in `store`, and the sum of their effects.
  PlacementList Placements(const std::vector<Recorded>& recorded, double& value,
                           std::pmr::memory_resource* store) const;
  // The sum of their effects alone, the same double.
  double ValueOf(const std::vector<Recorded>& recorded) const;
  // The products of one copy's axles into out[0 … AxleCount() − 1], as
  // the result files hold them.
  void ProductsOf(const Recorded& rec, double* out) const;
  // The same for a copy of load line c at grid index m.
  void ProductsAt(int c, std::int64_t m, double* out) const;
  int AxleCount() const { return vehicle_.LoadLines[k_].AxleCount; }

 private:
  // One copy recorded, its axles' positions, ordinates and products.
  void Place(const Recorded& rec, CLoadPlacement& placement) const;
  // Effect of the load line with its start at x0, axle by axle.
  double EffectAt(const CLoadPlacement& line, double x0) const {
    double sum = 0.0;
    for (int j = 0; j < line.AxleCount; ++j) {
      const double ordinate = line_.At(RoundTo3(x0 + line.Ordinates[j]));
      sum = sum + ordinate * line.Products[j];
    }
    return sum;
  }
  // The start of the first trial: the line start, or under "パターン２"
  // the last axle at the line start (the farther of the lines tried).
  double InitialStart() const;

  const SearchVariant& variant_;
  double lineEnd_;
  const CEffectVehicle& vehicle_;
  const InfluenceLine& line_;
  int k_;
  int sign_;
  int lines_[2];
  int lineCount_;
  bool turnedAsRead_ = false;
  double extent_;
  StartEffects* effects_[2] = {nullptr, nullptr};
};

}  // namespace dravik::fennick
