#pragma once
// The layout of the lines the searches of a run walk: what sets the
// variants apart (the end rules, the turned load line), the plans of the
// load lines over the grid and the runs of grid points on one segment,
// prepared once per run and read by every thread; and the tables one
// thread keeps from one search to the next (the ordinates of an influence
// line on the grid, the effects of a load line at every start, the search
// line on the straight pieces).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/effect_sweep.h"
#include "fennick/influence_ordinates.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {

// The position of a load line's last axle from the vehicle start.
inline double LastAxle(const CLoadPlacement& line) { return line.Ordinates[line.AxleCount - 1]; }

// What sets the twelve variants apart, besides the force kind.
struct SearchVariant {
  int Pattern = 0;  // 0, 1 or 2 (InfluenceLinePattern, other values as 2)
  bool ReversedToo = false;
  bool ShiftsAtLineStart() const { return Pattern != 1; }
  bool FitsByLastAxle() const { return Pattern == 0; }
  bool ZeroOffLine() const { return Pattern != 0; }
};

// What every search of a run shares and never changes: the variant, the
// load line plans and the runs of grid points on one segment. It is
// prepared once per run and read by every thread.
struct SearchLayout {
  const CEffectDoc& doc;
  SearchVariant variant;
  bool lineUsable = false;
  std::vector<std::array<LoadLinePlan, 4>> plans;
  std::int64_t gridLo = 0;
  std::vector<SegmentRun> gridRuns;
  // The straight pieces of the grid, where the axles of each load line
  // cross from one to the next, and the farthest load point from the origin.
  GridPieces pieces;
  // Per vehicle and load direction k: the axles of the turned load line
  // k + 2 stand where those of line k do, start for start (the same plan
  // offsets and crossings), whatever their loads.
  std::vector<std::array<bool, 2>> turnedAlongside;
  // The crossings of load line L of vehicle v; a turned line alongside its
  // line takes the line's.
  const CrossingList& Crossings(std::size_t v, int L) const {
    return L >= 2 && turnedAlongside[v][L - 2] ? crossings[v][L - 2] : crossings[v][L];
  }
  std::vector<std::array<CrossingList, 4>> crossings;
  double reach = 0.0;

  explicit SearchLayout(const CEffectDoc& d);
};

// The influence line of a search: checking point, table pair, force kind
// and the sign of the table (shear only).
struct OrdinateKey {
  int Line;
  bool Settlement;
  ForceKind Kind;
  int Sign;
  bool operator==(const OrdinateKey&) const = default;
};

// The tables of one thread's searches, kept from one search to the next.
class SearchTables {
 public:
  // The effects of load line `LoadLine` of vehicle `Vehicle` on a line.
  struct EffectKey {
    OrdinateKey Ordinates;
    int Vehicle;
    int LoadLine;
    bool operator==(const EffectKey&) const = default;
  };

  // With `oneTableAtATime` the searches of one checking point that read one
  // influence table follow each other, and only that table is kept.
  SearchTables(const SearchLayout& layout, bool oneTableAtATime)
      : layout_(layout), oneTableAtATime_(oneTableAtATime) {}

  // The search line of `key`, and its straight pieces (PieceLine()). The
  // searches that follow each other mostly share it.
  const InfluenceLine& Line(const OrdinateKey& key);
  const PieceLine& Pieces() const { return pieceLine_; }
  // The effect table of `key`; the table `inUse` (of the other load line of
  // the same search) is never the one prepared anew.
  StartEffects& Effects(const EffectKey& key, const StartEffects* inUse);

 private:
  struct OrdinateEntry {
    OrdinateKey Key{};
    // The line the table works its ordinates out from.
    std::optional<InfluenceLine> Line;
    OrdinateTable Table;
  };
  OrdinateEntry& Ordinates(const OrdinateKey& key);

  const SearchLayout& layout_;
  bool oneTableAtATime_;
  std::deque<OrdinateEntry> ordinateCache_;
  std::vector<std::pair<EffectKey, std::unique_ptr<StartEffects>>> effectCache_;
  std::size_t nextEffectSlot_ = 0;
  OrdinateKey searchLineKey_{};
  std::optional<InfluenceLine> searchLine_;
  PieceLine pieceLine_;
};

}  // namespace dravik::fennick
