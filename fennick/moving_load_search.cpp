#include "fennick/moving_load_search.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "fennick/effect_precision.h"
#include "fennick/effect_sweep.h"
#include "fennick/influence_ordinates.h"
#include "fennick/lanes.h"
#include "fennick/search_grid.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {
namespace {

// Far below the 0.001 m grid and far above the rounding of a sum of
// positions of a beam line (m).
constexpr double kLengthTolerance = 1e-9;

double LastAxle(const CLoadPlacement& line) { return line.Ordinates[line.AxleCount - 1]; }

}  // namespace

// One vehicle placed by a search. Not file-local: the search keeps the
// storage of a search's placements for the next one.
struct Recorded {
  double Start;
  int Reversed;
};

// A start that may hold a copy of a set printing as the best: its grid
// index from the search's first start, the gains of either load line there,
// and the first such start a gap after it.
struct Candidate {
  std::int64_t t;
  double g[2];
  std::size_t next;
};

// The starts of the search go in chunks of this many: four blocks of the
// tables' bounds. Finer chunks or blocks leave out a few more starts, but
// the starts cost little on the straight pieces, while every chunk and
// block costs its bounds and steps.
constexpr std::int64_t kChunk = 4 * kBoundBlock;

// The placing pass sums the gains of this many starts at a time from the
// first start, where it looks: it looks at a few here and there.
constexpr std::int64_t kLook = 32;
static_assert(kChunk % kLook == 0);

// Far above the rounding of a few thousand sums of effects, relative to
// their magnitudes.
constexpr double kSumMargin = 1e-9;

// What each copy gives up in the best total of the gains that bounds the
// sets of fewer copies (see MovingLoadSearch::Search): twice the printed
// digit, so that where every copy of the best sets adds more, no set of one
// copy fewer comes within the digit.
constexpr double kFewerToll = 2.0 * kPrintedDigit;

// What sets the twelve variants apart, besides the force kind. Not file-local:
// the search layout, which the header names, holds one.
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
  std::vector<std::array<CrossingList, 4>> crossings;
  // Per vehicle and load direction k: the axles of the turned load line
  // k + 2 stand where those of line k do, start for start (the same plan
  // offsets and crossings), whatever their loads.
  std::vector<std::array<bool, 2>> turnedAlongside;
  double reach = 0.0;

  explicit SearchLayout(const CEffectDoc& d);
};

struct MovingLoadSearch::Impl {
  struct OrdinateKey {
    int Line;
    bool Settlement;
    ForceKind Kind;
    int Sign;
    bool operator==(const OrdinateKey&) const = default;
  };
  struct EffectKey {
    OrdinateKey Ordinates;
    int Vehicle;
    int LoadLine;
    bool operator==(const EffectKey&) const = default;
  };

  std::shared_ptr<const SearchLayout> layout;
  const CEffectDoc& doc;
  struct OrdinateEntry {
    OrdinateKey Key{};
    // The line the table works its ordinates out from.
    std::optional<InfluenceLine> Line;
    OrdinateTable Table;
  };
  std::deque<OrdinateEntry> ordinateCache;
  std::vector<std::pair<EffectKey, std::unique_ptr<StartEffects>>> effectCache;
  std::size_t nextEffectSlot = 0;
  std::int64_t literalScans = 0;
  // The line of the last search, which the searches that follow mostly
  // share, and the storage of a search's free stretches and placements.
  OrdinateKey searchLineKey{};
  std::optional<InfluenceLine> searchLine;
  // The search line on the straight pieces, and the effects of either load
  // line worked out on them.
  PieceLine pieceLine;
  EffectSweep sweeps[2];
  std::vector<Recorded> recorded;
  std::vector<Candidate> candidates;
  // Per candidate: the largest best total of the candidates' copies up to
  // and through it.
  std::vector<double> candidateReach;
  // The fall-back's levels of best totals, each kept from lo to hi, one
  // after the other.
  std::vector<double> levelStore;
  std::vector<std::size_t> levelLo;
  std::vector<std::size_t> levelHi;
  std::vector<std::size_t> levelAt;
  // Per chunk of starts: the bound of its gains, no more than the gain of
  // its first start, the best total of those first starts up to it, the
  // best totals of bounds before and after it, its own index where the walk
  // back summed it (−1: not summed), for a chunk not summed the best total
  // of the starts after it, and for a chunk summed the largest total with a
  // copy in it.
  std::vector<double> chunkBound;
  std::vector<double> chunkSample;
  std::vector<double> sampleTotal;
  std::vector<double> boundBefore;
  std::vector<double> boundAfter;
  std::vector<std::int32_t> chunkSlot;
  std::vector<double> chunkCarry;
  std::vector<double> chunkTop;
  // Per chunk summed: the load lines summed in it (bit c for line c); their
  // gains are summed again from the tables where the placing pass looks.
  std::vector<std::uint8_t> chunkLines;
  // Per chunk: 1 where the bounds keep it for the walk back.
  std::vector<std::uint8_t> chunkKept;
  // Per start, at its grid index from the search's first start, written in
  // the chunks summed only: the best total of the copies from that start
  // on, and of the gains less kFewerToll; and per kLook of those starts, the
  // largest gain plus best total a gap later as the walk back took them.
  // Left unfilled, with room for bestRoom starts, and kept from one search
  // to the next.
  std::unique_ptr<double[]> bestFrom;
  std::unique_ptr<double[]> lookTop;
  std::unique_ptr<double[]> fewerAt;
  // Per chunk not summed: the best total of the gains less kFewerToll from
  // it on.
  std::vector<double> fewerCarry;
  std::size_t bestRoom = 0;

  bool oneTableAtATime = false;
  bool handEveryDecision = false;
  bool sumsOnly = false;

  Impl(std::shared_ptr<const SearchLayout> l, bool oneTable)
      : layout(std::move(l)), doc(layout->doc), oneTableAtATime(oneTable) {}
  OrdinateEntry& Ordinates(const OrdinateKey& key);
  // The effect table of `key`; the table `inUse` (of the other load line of
  // the same search) is never the one prepared anew.
  StartEffects& Effects(const EffectKey& key, const StartEffects* inUse);
};

SearchLayout::SearchLayout(const CEffectDoc& d) : doc(d) {
  variant.Pattern = doc.InfluenceLinePattern == 0 ? 0 : doc.InfluenceLinePattern == 1 ? 1 : 2;
  variant.ReversedToo = doc.MovingLoadPattern != 0;
  lineUsable = doc.Points.size() >= 2 && doc.CheckingPointCount > 0;
  plans.resize(doc.Vehicles.size());
  turnedAlongside.assign(plans.size(), {false, false});
  if (!lineUsable || !OnIndexedGrid(doc.WholeLine.End)) return;

  const std::int64_t endIndex = RoundTo3Index(doc.WholeLine.End);
  const std::int64_t lineTrials = std::max<std::int64_t>(endIndex, 0) - std::min<std::int64_t>(endIndex, 0) + 1;
  // Tables beyond a few line lengths would cost more than they save.
  const std::int64_t maxStarts = 4 * lineTrials + 400000;
  std::int64_t lo = 0;
  std::int64_t hi = -1;
  for (std::size_t v = 0; v < doc.Vehicles.size(); ++v) {
    const CEffectVehicle& vehicle = doc.Vehicles[v];
    // Trials run from the initial start (−p(n−1) under "パターン２") to the
    // line end, or beyond it to the start of a vehicle placed at the line
    // end shifted back by a first axle before the vehicle start (−p0): that
    // start ends the free stretch before it.
    double earliest = 0.0;
    double beyond = 0.0;
    for (int L = 0; L < 4; ++L) {
      if (vehicle.LoadLines[L].AxleCount == 0) continue;
      if (variant.Pattern == 1) earliest = std::min(earliest, 0.0 - LastAxle(vehicle.LoadLines[L]));
      if (variant.ShiftsAtLineStart()) beyond = std::max(beyond, 0.0 - vehicle.LoadLines[L].Ordinates[0]);
    }
    if (!OnIndexedGrid(earliest) || !OnIndexedGrid(beyond)) continue;
    const std::int64_t trialLo = std::min(RoundTo3Index(earliest), std::min<std::int64_t>(endIndex, 0)) - 2;
    const std::int64_t trialHi = std::max<std::int64_t>(endIndex, 0) + RoundTo3Index(beyond) + 2;
    for (int L = 0; L < 4; ++L) {
      const CLoadPlacement& loadLine = vehicle.LoadLines[L];
      if (loadLine.AxleCount == 0) continue;
      // No start fits whose tested point (the axle of the line-end rule, or
      // the vehicle end) lies beyond the line end.
      const double tested = variant.FitsByLastAxle() ? LastAxle(loadLine) : loadLine.Ordinates[0];
      const double ceiling = doc.WholeLine.End - std::min(tested, vehicle.Extent(L));
      if (!OnIndexedGrid(ceiling)) continue;
      LoadLinePlan& plan = plans[v][L];
      plan = PlanLoadLine(loadLine, trialLo, trialHi, RoundTo3Index(ceiling) + 2, maxStarts);
      if (!plan.Tabulated) continue;
      const std::int64_t* offsets = plan.AxleOffset;
      const auto [minOffset, maxOffset] = std::minmax_element(offsets, offsets + plan.Axles);
      const std::int64_t axleLo = plan.StartLo + *minOffset;
      const std::int64_t axleHi = plan.StartHi + *maxOffset;
      if (axleHi - axleLo + 1 > maxStarts) {
        plan.Tabulated = false;
        continue;
      }
      if (hi < lo) {
        lo = axleLo;
        hi = axleHi;
      } else {
        lo = std::min(lo, axleLo);
        hi = std::max(hi, axleHi);
      }
    }
  }
  if (hi >= lo) {
    gridLo = lo;
    const InfluenceLine positions(doc, true, ForceKind::Moment, 0, 0, variant.ZeroOffLine());
    gridRuns = SegmentRunsOnGrid(positions, lo, hi);
    pieces = PiecesOfRuns(gridRuns);
    crossings.resize(plans.size());
    for (std::size_t v = 0; v < plans.size(); ++v) {
      for (int L = 0; L < 4; ++L) crossings[v][L] = CrossingsOf(plans[v][L], pieces);
      for (int k = 0; k < 2; ++k) {
        const LoadLinePlan& line = plans[v][k];
        const LoadLinePlan& turned = plans[v][k + 2];
        const CrossingList& x = crossings[v][k];
        const CrossingList& y = crossings[v][k + 2];
        turnedAlongside[v][k] = line.Tabulated && turned.Tabulated && line.Axles == turned.Axles &&
                                line.StartLo == turned.StartLo && line.StartHi == turned.StartHi &&
                                std::equal(line.AxleOffset, line.AxleOffset + line.Axles, turned.AxleOffset) &&
                                x.Steps == y.Steps;
      }
    }
    for (const CInfluencePoint& point : doc.Points) reach = std::max(reach, std::fabs(point.X));
  }
}

MovingLoadSearch::Impl::OrdinateEntry& MovingLoadSearch::Impl::Ordinates(const OrdinateKey& key) {
  for (OrdinateEntry& entry : ordinateCache) {
    if (entry.Key == key) return entry;
  }
  // The searches go checking point by checking point (and table by table
  // when so asked): the storage of another line's table (of any other
  // table) is taken over, and the effects summed from it are dropped.
  OrdinateEntry* entry = nullptr;
  for (OrdinateEntry& e : ordinateCache) {
    if (e.Key.Line != key.Line || oneTableAtATime) {
      entry = &e;
      break;
    }
  }
  if (entry) {
    for (auto& [k, effects] : effectCache) {
      if (k.Ordinates == entry->Key) k.Vehicle = -1;
    }
  } else {
    entry = &ordinateCache.emplace_back();
  }
  entry->Key = key;
  entry->Line.emplace(doc, key.Settlement, key.Kind, key.Line, key.Sign, layout->variant.ZeroOffLine());
  TabulateOrdinates(*entry->Line, layout->gridRuns, layout->gridLo, entry->Table);
  return *entry;
}

StartEffects& MovingLoadSearch::Impl::Effects(const EffectKey& key, const StartEffects* inUse) {
  for (auto& [k, effects] : effectCache) {
    if (k == key) return *effects;
  }
  // The ordinates first: taking over another line's table drops the effects
  // summed from it.
  OrdinateEntry& ordinates = Ordinates(key.Ordinates);
  // The searches of one checking point, vehicle and direction use six
  // tables (the line as read and turned, for the moment and the two shear
  // signs), two when they come table by table; the oldest is then prepared
  // anew in its own storage, which is first touched once per thread and
  // table kept.
  const std::size_t cachedEffects = oneTableAtATime ? 2 : 6;
  StartEffects* effects = nullptr;
  if (effectCache.size() < cachedEffects) {
    effectCache.emplace_back(key, std::make_unique<StartEffects>());
    effects = effectCache.back().second.get();
  } else {
    if (effectCache[nextEffectSlot].second.get() == inUse) nextEffectSlot = (nextEffectSlot + 1) % cachedEffects;
    auto& slot = effectCache[nextEffectSlot];
    nextEffectSlot = (nextEffectSlot + 1) % cachedEffects;
    slot.first = key;
    effects = slot.second.get();
  }
  const LoadLinePlan& plan = layout->plans[static_cast<std::size_t>(key.Vehicle)][key.LoadLine];
  const CLoadPlacement& line = doc.Vehicles[static_cast<std::size_t>(key.Vehicle)].LoadLines[key.LoadLine];
  effects->Tabulate(plan, line, ordinates.Table);
  return *effects;
}

namespace {

// Four starts of a chunk side by side, as the processor's lanes hold them:
// the same operation on each, lane by lane. Eight lanes, where the
// processor has them, took no less time.
using Lanes = double __attribute__((vector_size(32)));
constexpr int kLanes = 4;
static_assert(kChunk % (4 * kLanes) == 0);

// Every lane x.
[[gnu::always_inline]] inline void Spread(Lanes& v, double x) {
  for (int j = 0; j < kLanes; ++j) v[j] = x;
}

// Each lane the largest of itself and the lanes after it (0 or more each).
[[gnu::always_inline]] inline void TakeLargestAfter(Lanes& v) {
  const Lanes zero{};
  Lanes shifted = __builtin_shufflevector(v, zero, 1, 2, 3, 4);
  v = v < shifted ? shifted : v;
  shifted = __builtin_shufflevector(v, zero, 2, 3, 4, 4);
  v = v < shifted ? shifted : v;
}

// Over one chunk whose starts t gain g0[t] and g1[t] (0 or more, never NaN)
// with a copy of either load line, and with the best totals a gap later in
// with[t] (0 or more, never NaN): the best total from each start on into
// best[t], the largest of the totals with a copy from t to the chunk's end
// and the best total after the chunk, `onward`, and for each kLook starts
// from the chunk's first the largest gain plus best total a gap later into
// look[]. Returns the largest total with a copy in the chunk. A copy that
// gains nothing is never better than leaving it out: its total counts as 0.
// The same for the gains less kFewerToll (each gain raised first by `off`,
// what it may be off by), with their best totals a gap later in
// tolledWith[t] (−∞ past the chunk's last start) and after the chunk in
// `tolledOnward`, into tolled[t]: the two walks go side by side.
//
// A largest value is one of the values compared, whatever the order they are
// compared in, so every result is the same double as a start-by-start walk
// from the chunk's end gives: the starts go four a vector, from the
// chunk's last vector back, and each vector takes the largest after each of
// its lanes, then the best total after the vector.
//
// With `Level`, the best totals a gap later are one value throughout the
// chunk, with[0] and tolledWith[0] (where no copy was summed a gap later).
template <bool Level>
[[gnu::always_inline]] inline double BestFromChunkIn(const double* __restrict g0, const double* __restrict g1,
                                                     const double* __restrict with, double onward,
                                                     double* __restrict best, double* __restrict look, double off,
                                                     const double* __restrict tolledWith, double tolledOnward,
                                                     double* __restrict tolled) {
  using V = Lanes;
  constexpr int kRun = 4 * kLanes;
  static_assert(kLook % kRun == 0);
  // Loads and stores of four doubles at any alignment, and std::max lane by
  // lane (the first unless it is less than the second), written out in
  // place: a function taking vectors would not take them in the processor's
  // lanes.
  const V zero{};
  V raise, toll, levelLater, levelTolled;
  Spread(raise, off);
  Spread(toll, kFewerToll);
  if constexpr (Level) {
    Spread(levelLater, with[0]);
    Spread(levelTolled, tolledWith[0]);
  }
  constexpr int kRuns = kChunk / kRun;
  double runMost[kRuns];  // the largest gain plus best total a gap later
  // The best totals after the vector: from the chunk's later starts on, and
  // after the chunk.
  double after = onward;
  double tolledAfter = tolledOnward;
  // Lane by lane, the largest total with a copy in the chunk so far.
  V largest = zero;
  for (int r = kRuns; r-- > 0;) {
    V most = zero;
    for (int i = r * kRun + kRun - kLanes; i >= r * kRun; i -= kLanes) {
      V a, b, later, tolledLater, rest;
      std::memcpy(&a, g0 + i, sizeof a);
      std::memcpy(&b, g1 + i, sizeof b);
      if constexpr (Level) {
        later = levelLater;
        tolledLater = levelTolled;
      } else {
        std::memcpy(&later, with + i, sizeof later);
        std::memcpy(&tolledLater, tolledWith + i, sizeof tolledLater);
      }
      const V g = a < b ? b : a;
      const V less = g + raise - toll;
      V u = less > zero ? less + tolledLater : zero;
      TakeLargestAfter(u);
      Spread(rest, tolledAfter);
      u = u < rest ? rest : u;
      std::memcpy(tolled + i, &u, sizeof u);
      tolledAfter = u[0];
      const V sum = g + later;
      most = most < sum ? sum : most;
      // Totals are 0 or more: a 0 shifted in leaves every largest as it is.
      V v = g > zero ? sum : zero;
      TakeLargestAfter(v);
      largest = largest < v ? v : largest;
      Spread(rest, after);
      v = v < rest ? rest : v;
      std::memcpy(best + i, &v, sizeof v);
      after = v[0];
    }
    runMost[r] = most[0];
    for (int j = 1; j < kLanes; ++j) runMost[r] = std::max(runMost[r], most[j]);
  }
  for (int w = 0; w < kChunk / kLook; ++w) {
    double top = runMost[w * (kLook / kRun)];
    for (int r = 1; r < kLook / kRun; ++r) top = std::max(top, runMost[w * (kLook / kRun) + r]);
    look[w] = top;
  }
  double top = largest[0];
  for (int j = 1; j < kLanes; ++j) top = std::max(top, largest[j]);
  return top;
}

FENNICK_LANES("avx2", "default")
double BestFromChunk(const double* g0, const double* g1, const double* with, double onward, double* best,
                     double* look, double off, const double* tolledWith, double tolledOnward, double* tolled,
                     bool level) {
  return level ? BestFromChunkIn<true>(g0, g1, with, onward, best, look, off, tolledWith, tolledOnward, tolled)
               : BestFromChunkIn<false>(g0, g1, with, onward, best, look, off, tolledWith, tolledOnward, tolled);
}

// The gains of n effects in place: the effect for sign 0, its negation for
// sign 1, where that is above 0, and 0 elsewhere (a NaN gains nothing).
FENNICK_LANES("avx2", "default") void ToGains(double* __restrict v, int n, int sign) {
  if (sign == 0) {
    for (int i = 0; i < n; ++i) v[i] = v[i] > 0.0 ? v[i] : 0.0;
  } else {
    for (int i = 0; i < n; ++i) v[i] = -v[i] > 0.0 ? -v[i] : 0.0;
  }
}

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
  }

  int LoadLine(int c) const { return lines_[c]; }
  int LineCount() const { return lineCount_; }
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
  double InitialStart() const {
    if (variant_.Pattern != 1) return 0.0;
    double last = LastAxle(vehicle_.LoadLines[k_]);
    if (variant_.ReversedToo) last = std::max(last, LastAxle(vehicle_.LoadLines[k_ + 2]));
    return 0.0 - last;
  }

  const SearchVariant& variant_;
  double lineEnd_;
  const CEffectVehicle& vehicle_;
  const InfluenceLine& line_;
  int k_;
  int sign_;
  int lines_[2];
  int lineCount_;
  double extent_;
  StartEffects* effects_[2] = {nullptr, nullptr};
};

bool SearchRun::Starts(int c, std::int64_t& lo, std::int64_t& hi) const {
  const CLoadPlacement& line = vehicle_.LoadLines[lines_[c]];
  // At the line start: the first axle at or after it ("パターン１" and
  // "パターン３"), or the initial start ("パターン２").
  const double first = variant_.ShiftsAtLineStart() ? 0.0 - line.Ordinates[0] : InitialStart();
  // At the line end: the last axle ("パターン１") or the first axle (the
  // others) at or before it.
  const double tested = variant_.FitsByLastAxle() ? LastAxle(line) : line.Ordinates[0];
  if (!OnIndexedGrid(first) || !OnIndexedGrid(lineEnd_ - tested) || !OnIndexedGrid(lineEnd_)) return false;
  lo = RoundTo3Index(first);
  // Positions are compared as the lengths they stand for: a sum of two
  // three-decimal values that lands on the line end fits, whatever the last
  // bit of the double sum (as the gap between copies is a whole number of
  // grid steps).
  auto fits = [&](std::int64_t m) { return !(GridValue(m) + tested > lineEnd_ + kLengthTolerance); };
  hi = RoundTo3Index(lineEnd_ - tested) + 2;
  while (hi >= lo && !fits(hi)) --hi;
  return true;
}

std::int64_t SearchRun::Gap() const {
  if (!(extent_ > 0.0)) return 1;
  const double steps = std::min(extent_, kMaxLength) * 1000.0;
  // An extent of three decimals is its grid distance, whatever the
  // rounding of the product.
  const double nearest = std::nearbyint(steps);
  const double gap = std::fabs(steps - nearest) <= 1e-6 ? nearest : std::ceil(steps);
  return std::max<std::int64_t>(static_cast<std::int64_t>(gap), 1);
}

void SearchRun::Place(const Recorded& rec, CLoadPlacement& placement) const {
  const CLoadPlacement& line = vehicle_.LoadLines[rec.Reversed ? k_ + 2 : k_];
  placement.AxleCount = vehicle_.LoadLines[k_].AxleCount;
  placement.StartPosition = rec.Start;
  placement.Reversed = rec.Reversed;
  std::size_t cursor = 0;
  for (int j = 0; j < placement.AxleCount; ++j) {
    placement.Ordinates[j] = line_.AtAscending(RoundTo3(rec.Start + line.Ordinates[j]), cursor);
  }
  PlaceAxles(line, placement);
}

PlacementList SearchRun::Placements(const std::vector<Recorded>& recorded, double& value,
                                    std::pmr::memory_resource* store) const {
  PlacementList list(store);
  list.reserve(recorded.size());
  for (const Recorded& rec : recorded) Place(rec, list.emplace_back());
  value = 0.0;
  for (const CLoadPlacement& placement : list) {
    for (int j = 0; j < placement.AxleCount; ++j) value = value + placement.Products[j];
  }
  return list;
}

double SearchRun::ValueOf(const std::vector<Recorded>& recorded) const {
  double value = 0.0;
  CLoadPlacement placement;
  for (const Recorded& rec : recorded) {
    Place(rec, placement);
    for (int j = 0; j < placement.AxleCount; ++j) value = value + placement.Products[j];
  }
  return value;
}

}  // namespace

MovingLoadSearch::MovingLoadSearch(const CEffectDoc& doc)
    : impl_(std::make_unique<Impl>(std::make_shared<const SearchLayout>(doc), false)) {}
MovingLoadSearch::MovingLoadSearch(std::shared_ptr<const SearchLayout> layout, bool oneTableAtATime)
    : impl_(std::make_unique<Impl>(std::move(layout), oneTableAtATime)) {}
MovingLoadSearch::~MovingLoadSearch() = default;

std::int64_t MovingLoadSearch::TrialByTrialScans() const { return impl_->literalScans; }
void MovingLoadSearch::HandEveryDecisionToTheSums() { impl_->handEveryDecision = true; }
void MovingLoadSearch::UseTheSumsOnly() { impl_->sumsOnly = true; }

SearchOutcome MovingLoadSearch::Search(int checkingPoint, int vehicleIndex, int k, int sign, ForceKind kind) {
  Impl& impl = *impl_;
  const SearchLayout& layout = *impl.layout;
  std::pmr::memory_resource* store = std::pmr::get_default_resource();
  SearchOutcome outcome{0.0, PlacementList(store)};
  const CEffectVehicle& vehicle = impl.doc.Vehicles[static_cast<std::size_t>(vehicleIndex)];
  // A line without two load points has no segment to load; a load line
  // without axles has nothing to place.
  if (!layout.lineUsable || vehicle.LoadLines[k].AxleCount == 0) return outcome;

  const bool settlement = UsesSettlementTables(impl.doc, vehicle);
  const int tableSign = kind == ForceKind::Shear ? sign : 0;
  const Impl::OrdinateKey lineKey{checkingPoint, settlement, kind, tableSign};
  if (!impl.searchLine || !(impl.searchLineKey == lineKey)) {
    impl.searchLine.emplace(impl.doc, settlement, kind, checkingPoint, tableSign, layout.variant.ZeroOffLine());
    impl.searchLineKey = lineKey;
    SetPieceLine(*impl.searchLine, layout.pieces, layout.reach, impl.pieceLine);
  }
  const InfluenceLine& line = *impl.searchLine;
  SearchRun run(layout.variant, impl.doc, vehicle, line, k, sign);
  const auto& plans = layout.plans[static_cast<std::size_t>(vehicleIndex)];
  const StartEffects* inUse = nullptr;
  for (int c = 0; c < run.LineCount(); ++c) {
    const int L = run.LoadLine(c);
    if (!plans[L].Tabulated) continue;
    const Impl::EffectKey key{{checkingPoint, settlement, kind, tableSign}, vehicleIndex, L};
    StartEffects& effects = impl.Effects(key, inUse);
    run.UseTables(c, &effects);
    inUse = &effects;
  }

  std::int64_t lo[2] = {0, 0};
  std::int64_t hi[2] = {-1, -1};
  std::int64_t first = 0;
  std::int64_t last = -1;
  for (int c = 0; c < run.LineCount(); ++c) {
    // Starts off the indexed grid lie beyond any beam line.
    if (!run.Starts(c, lo[c], hi[c])) return outcome;
    if (hi[c] < lo[c]) continue;
    first = last < first ? lo[c] : std::min(first, lo[c]);
    last = last < first ? hi[c] : std::max(last, hi[c]);
  }

  // The copies are chosen in three steps, in gains (the effect for sign 0,
  // its negation for sign 1; a copy is placed only where it gains):
  //
  // 1. Chunks of kChunk starts that cannot hold a copy of a best set are
  //    left out unsummed. The bounds of the tables bound the gain of every
  //    chunk; the best total of bounds before and after a chunk with a copy
  //    in it bounds every set through the chunk. A set of copies at the
  //    first starts of the chunks, a gap apart, is a set there is, and the
  //    bounds of the tables bound its gains from below: the best total is
  //    no less. A chunk (a load line in a chunk) whose bound falls short of
  //    that total, less what the printed precision ties, holds no copy of a
  //    best set nor of one that prints alike.
  // 2. bestFrom(t): the best total of the copies that start at first + t or
  //    later, from the last start back to the first: it either leaves t out
  //    or places a copy at t before the best total a gap later. A chunk in
  //    which no load line can gain enough is not summed, and the best total
  //    after it holds throughout it. As the walk goes, the best totals after
  //    a chunk stand in for the bounds after it, and the sampled copies
  //    before a chunk walked, with the best total from it on, are a set
  //    there is: what a set must reach only grows.
  //    Beside it goes the same walk over the gains less kFewerToll each,
  //    which bounds the totals of sets of a given number of copies.
  // 3. Among the sets whose total prints as the best total (PrintedTotal,
  //    as the result files print it), those of the fewest copies, and of them the
  //    one with the earliest copies is taken: copy by copy from the line
  //    start, the earliest start at which some set of the rest still prints
  //    so, line k before its turned line at one start, and no further copy
  //    once the copies taken print so.
  //
  // The copies chosen are those the effects summed axle by axle choose. The
  // walk back first takes its gains from the straight pieces of the line
  // (EffectSweep), which cost far less than those sums and differ from them
  // by no more than a margin: the best totals then differ by no more than
  // the margin over the copies of a set, the chunks left out unsummed are
  // left out with that much to spare, and every decision of the placing
  // pass (which looks at summed gains) and the printed best are kept only
  // where they lie farther than that from their ties. Where a decision of
  // the placing pass does not, the walk back is made again with the sums as
  // far as that decision and the later ones read (the earlier ones were the
  // sums' already); where the printed best does not, or the placing pass
  // falls back on the best total's own set, on to the first chunk. The
  // value reported is summed afresh from the copies chosen.
  bool sweepable = impl.pieceLine.Usable && !impl.sumsOnly;
  bool swept[2] = {false, false};
  for (int c = 0; c < run.LineCount() && sweepable; ++c) {
    if (hi[c] < lo[c]) continue;
    const int L = run.LoadLine(c);
    sweepable = impl.sweeps[c].Begin(plans[L], vehicle.LoadLines[L], layout.pieces,
                                     layout.crossings[static_cast<std::size_t>(vehicleIndex)][L], impl.pieceLine,
                                     lo[c], hi[c]);
    swept[c] = sweepable;
  }
  // The turned load line's axles stand where the line's do: the two are
  // swept in one walk.
  const bool alongside = swept[0] && swept[1] && lo[0] == lo[1] && hi[0] == hi[1] &&
                         layout.turnedAlongside[static_cast<std::size_t>(vehicleIndex)][k];
  // What any effect worked out so far may be off by.
  auto delta = [&] {
    double most = 0.0;
    for (int c = 0; c < 2; ++c) most = swept[c] ? std::max(most, impl.sweeps[c].Margin()) : most;
    return most;
  };
  const std::int64_t gap = run.Gap();
  const std::int64_t size = last >= first ? last - first + 1 : 0;
  // With the effects of the straight pieces: how far a best total up to
  // `total` may lie from the one the sums give, over the copies a set can
  // have, each off by the sweep's margin and by the rounding of its sum.
  const double copies = static_cast<double>(size / gap + 2);
  // Whether the walk back takes its gains from the straight pieces.
  bool fromPieces = sweepable;
  auto piecesSlack = [&](double total) { return copies * (delta() + 1e-15 * total) + 1e-300; };
  auto slack = [&](double total) { return fromPieces ? piecesSlack(total) : 0.0; };
  // What a gain or a best total of the walk back, as read after it, may be
  // off by: once made again with the sums, its earlier chunks may still
  // hold what the straight pieces gave.
  auto walkOff = [&] { return sweepable ? delta() : 0.0; };
  auto walkSlack = [&](double total) { return sweepable ? piecesSlack(total) : 0.0; };
  const std::size_t chunks = static_cast<std::size_t>((size + kChunk - 1) / kChunk);
  auto chunkFirst = [&](std::size_t x) { return first + static_cast<std::int64_t>(x) * kChunk; };
  auto chunkLast = [&](std::size_t x) { return std::min(chunkFirst(x) + kChunk - 1, last); };
  std::vector<double>& bound = impl.chunkBound;
  std::vector<double>& sample = impl.chunkSample;
  std::vector<double>& before = impl.boundBefore;
  std::vector<double>& after = impl.boundAfter;
  std::vector<std::int32_t>& slot = impl.chunkSlot;
  std::vector<double>& carry = impl.chunkCarry;
  std::vector<std::uint8_t>& keep = impl.chunkKept;
  bound.assign(chunks, 0.0);
  sample.assign(chunks, 0.0);
  slot.assign(chunks, -1);
  keep.assign(chunks, 0);
  carry.resize(chunks);
  for (std::size_t x = 0; x < chunks; ++x) {
    const std::int64_t a0 = chunkFirst(x), b0 = chunkLast(x);
    double most = 0.0;
    for (int c = 0; c < run.LineCount(); ++c) {
      const std::int64_t a = std::max(a0, lo[c]), b = std::min(b0, hi[c]);
      if (a > b) continue;
      most = std::max(most, run.GainBound(c, a, b));
      if (a == a0) sample[x] = std::max(sample[x], run.GainFloor(c, a));
    }
    bound[x] = most;
  }
  // Copies of two chunks x > y can be a gap apart only when y ≤ PriorChunk
  // (x); chunks from LaterChunk(x) on hold the copies after one in x. With
  // a gap shorter than a chunk, two copies may share one: nothing is left
  // out then.
  const bool leaveOut = gap >= kChunk;
  auto priorChunk = [&](std::size_t x) {
    const std::int64_t t = static_cast<std::int64_t>(x) * kChunk + kChunk - 1 - gap;
    return t < 0 ? std::int64_t{-1} : t / kChunk;
  };
  auto laterChunk = [&](std::size_t x) { return x + static_cast<std::size_t>(gap / kChunk); };
  // What a set through a chunk must reach to print as the best.
  double needed = -std::numeric_limits<double>::infinity();
  // A set through chunk x gaining `gain` there, with the best total of
  // bounds before it and `later` after it (no more than the best total of
  // bounds after it, afterBound(x)).
  auto afterBound = [&](std::size_t x) {
    const std::size_t z = laterChunk(x);
    return z < chunks ? after[z] : 0.0;
  };
  auto through = [&](std::size_t x, double gain, double later) {
    const std::int64_t y = priorChunk(x);
    const double total = (y < 0 ? 0.0 : before[static_cast<std::size_t>(y)]) + gain + later;
    return total + kSumMargin * total;
  };
  if (leaveOut) {
    // The first starts of the chunks, a whole number of chunks apart.
    double sampled = 0.0;
    std::vector<double>& sampleTotal = impl.sampleTotal;
    sampleTotal.resize(chunks);
    for (std::size_t x = 0; x < chunks; ++x) {
      const std::int64_t t = static_cast<std::int64_t>(x) * kChunk - gap;
      const double prior = t < 0 ? 0.0 : sampleTotal[static_cast<std::size_t>(t / kChunk)];
      const double carried = x > 0 ? sampleTotal[x - 1] : 0.0;
      const double with = sample[x] > 0.0 ? sample[x] + prior : 0.0;
      sampleTotal[x] = with > carried ? with : carried;
      sampled = sampleTotal[x];
    }
    before.resize(chunks);
    after.resize(chunks);
    for (std::size_t x = 0; x < chunks; ++x) {
      const std::int64_t y = priorChunk(x);
      const double with = bound[x] + (y < 0 ? 0.0 : before[static_cast<std::size_t>(y)]);
      before[x] = std::max(x > 0 ? before[x - 1] : 0.0, with);
    }
    for (std::size_t x = chunks; x-- > 0;) {
      const std::size_t z = laterChunk(x);
      const double with = bound[x] + (z < chunks ? after[z] : 0.0);
      after[x] = std::max(x + 1 < chunks ? after[x + 1] : 0.0, with);
    }
    // Totals that print as the best lie within a thousandth of it, less
    // the rounding of its sum, which the best bound total bounds.
    needed = sampled - kPrintedWindow - kSumMargin * (2.0 + sampled + (chunks > 0 ? after[0] : 0.0));
    for (std::size_t x = 0; x < chunks; ++x) {
      keep[x] = bound[x] > 0.0 && through(x, bound[x], afterBound(x)) >= needed ? 1 : 0;
    }
  } else {
    for (std::size_t x = 0; x < chunks; ++x) keep[x] = bound[x] > 0.0 ? 1 : 0;
  }

  // Each start has its place in the storage, though only those of the
  // chunks summed are written: a chunk in which no load line can gain
  // enough holds the best total after it throughout. So the totals a gap
  // after a chunk stand one after another wherever the chunks that hold
  // them were summed.
  const std::size_t room = chunks * kChunk;
  // Grown only: the storage is kept from one search to the next. It is
  // made with room for every chunk of the search, so that it is seldom made
  // again: each time, the pages written before are handed back and new ones
  // touched. Never copied: no search reads the totals of another, and pages
  // of room not written are never touched.
  if (impl.bestRoom < room) {
    impl.bestFrom.reset();
    impl.lookTop.reset();
    impl.fewerAt.reset();
    impl.bestRoom = std::max(chunks * kChunk, 2 * impl.bestRoom);
    impl.bestFrom = std::make_unique_for_overwrite<double[]>(impl.bestRoom);
    impl.lookTop = std::make_unique_for_overwrite<double[]>(impl.bestRoom / kLook);
    impl.fewerAt = std::make_unique_for_overwrite<double[]>(impl.bestRoom);
  }
  std::vector<double>& chunkTop = impl.chunkTop;
  chunkTop.resize(chunks);
  std::vector<std::uint8_t>& chunkLines = impl.chunkLines;
  chunkLines.resize(chunks);
  bool byTrial = false;
  double* bestFrom = impl.bestFrom.get();
  // The gains of either load line over the starts a0 … b0 of one chunk or
  // look (no more than the rows hold, from a0), of the lines of `lines` (bit
  // c for line c); 0 for every other start of the rows, and for every other
  // line unless `othersUntouched`. Summed axle by axle (the same every time
  // they are asked: the tables keep what they have summed), or else from the
  // straight pieces, chunk by chunk from the last back.
  auto gainsOver = [&]<std::int64_t Starts>(std::int64_t a0, std::int64_t b0, std::uint8_t lines,
                                            GainsRow<Starts>& g0, GainsRow<Starts>& g1, bool summedAxleByAxle,
                                            bool othersUntouched) {
    // Both lines in one walk where their axles stand alike.
    const bool together = !summedAxleByAxle && alongside && lines == 3;
    for (int c = 0; c < 2; ++c) {
      GainsRow<Starts>& row = c == 0 ? g0 : g1;
      double* g = row.At;
      const std::int64_t a = std::max(a0, lo[c]), b = std::min(b0, hi[c]);
      if (!(lines & (1u << c)) || a > b) {
        if (!othersUntouched) std::fill_n(g, Starts, 0.0);
        continue;
      }
      std::fill(g, g + (a - a0), 0.0);
      if (summedAxleByAxle) {
        run.Effects(c, a, b, g + (a - a0), byTrial);
        ToGains(g + (a - a0), static_cast<int>(b - a + 1), sign);
      } else if (!together) {
        impl.sweeps[c].Gains(a, b, sign, row, a0);
      } else if (c == 0) {
        impl.sweeps[0].GainsAlongside(impl.sweeps[1], a, b, sign, g0, g1, a0);
      }
      std::fill(g + (b - a0 + 1), g + Starts, 0.0);
    }
  };
  // The best total from start first + t on.
  auto from = [&](std::int64_t t) -> double {
    if (t >= size) return 0.0;
    const std::size_t x = static_cast<std::size_t>(t / kChunk);
    if (slot[x] < 0) return carry[x];
    return bestFrom[static_cast<std::size_t>(slot[x]) * kChunk + static_cast<std::size_t>(t % kChunk)];
  };
  // The best totals from first + t … first + t + n − 1 on (n ≤ kChunk), a
  // run of a chunk or a carried total at a time.
  // (Of the totals kept as the best totals are, per chunk not summed in
  // `carried` and per start of the chunks summed in `stored`.)
  auto runOf = [&](std::int64_t t, int n, double* out, const std::vector<double>& carried, const double* stored) {
    for (int i = 0; i < n;) {
      const std::int64_t at = t + i;
      if (at >= size) {
        std::fill(out + i, out + n, 0.0);
        return;
      }
      const std::size_t x = static_cast<std::size_t>(at / kChunk);
      const int offset = static_cast<int>(at % kChunk);
      const int count = static_cast<int>(std::min<std::int64_t>({n - i, kChunk - offset, size - at}));
      if (slot[x] < 0) {
        std::fill(out + i, out + i + count, carried[x]);
      } else {
        const double* run = stored + static_cast<std::size_t>(slot[x]) * kChunk + offset;
        std::copy(run, run + count, out + i);
      }
      i += count;
    }
  };
  auto fromRun = [&](std::int64_t t, int n, double* out) { runOf(t, n, out, carry, bestFrom); };
  // The best total of the gains less kFewerToll each (as the walk back took
  // them, raised by what they may be off by) from start first + t on.
  std::vector<double>& fewerCarry = impl.fewerCarry;
  fewerCarry.resize(chunks);
  double* fewerAt = impl.fewerAt.get();
  auto fewerFrom = [&](std::int64_t t) -> double {
    if (t >= size) return 0.0;
    const std::size_t x = static_cast<std::size_t>(t / kChunk);
    if (slot[x] < 0) return fewerCarry[x];
    return fewerAt[static_cast<std::size_t>(slot[x]) * kChunk + static_cast<std::size_t>(t % kChunk)];
  };
  // The walk back over the chunks from the last not yet walked down to
  // chunk `stop`.
  std::size_t walked = chunks;
  auto walkDown = [&](std::size_t stop) {
    for (std::size_t x = walked; x-- > stop;) {
      const std::int64_t t0 = chunkFirst(x) - first;
      const int n = static_cast<int>(chunkLast(x) - chunkFirst(x) + 1);
      if (!keep[x]) {
        slot[x] = -1;
        carry[x] = from(t0 + kChunk);
        fewerCarry[x] = fewerFrom(t0 + kChunk);
        continue;
      }
      if (leaveOut) {
        // A set there is, which a best set reaches: the sampled copies up
        // to a gap before the chunks walked, then the best total from them
        // on (which the sums make no less than that, less its slack).
        const std::int64_t t = t0 + n - gap;
        const double prior = t < 0 ? 0.0 : impl.sampleTotal[static_cast<std::size_t>(t / kChunk)];
        const double onward = from(t0 + n);
        const double total = prior + onward - slack(onward);
        needed = std::max(needed, total - kPrintedWindow - kSumMargin * (2.0 + total + after[0]));
      }
      // The gains of the chunk, summed where they may count. With a gap no
      // shorter than the chunk, a copy at t ends in a set that prints as the
      // best only if its gain comes within the printed precision of the best
      // total from t + 1 less that from t + gap; from every t of the chunk
      // that asks no less than the totals at its ends ask.
      double asked = 0.0;
      if (gap >= kChunk) {
        const double onward = from(t0 + n);
        const double beyond = from(t0 + gap);
        asked = onward - beyond - kPrintedWindow - kSumMargin * (1.0 + onward + beyond) - 2.0 * slack(onward);
      }
      // A set through the chunk has after it no more than the best total
      // from chunk LaterChunk(x) on, as walked (off by its slack at most).
      double later = 0.0;
      if (leaveOut && laterChunk(x) < chunks) {
        const double walkedLater = from(static_cast<std::int64_t>(laterChunk(x)) * kChunk);
        later = std::min(afterBound(x), walkedLater + slack(walkedLater));
      }
      const std::int64_t a0 = chunkFirst(x), b0 = chunkLast(x);
      std::int64_t a[2] = {0, 0};
      std::int64_t b[2] = {0, 0};
      bool summed[2] = {false, false};
      for (int c = 0; c < run.LineCount(); ++c) {
        a[c] = std::max(a0, lo[c]);
        b[c] = std::min(b0, hi[c]);
        // Starts the line cannot take gain nothing, nor those whose bound
        // shows that none gains enough.
        if (a[c] > b[c]) continue;
        const double lineBound = run.GainBound(c, a[c], b[c]);
        summed[c] = lineBound > 0.0 && lineBound > asked && !(leaveOut && through(x, lineBound, later) < needed);
      }
      if (!summed[0] && !summed[1]) {
        // No copy here: the best total after the chunk holds throughout.
        slot[x] = -1;
        carry[x] = from(t0 + n);
        fewerCarry[x] = fewerFrom(t0 + n);
        continue;
      }
      slot[x] = static_cast<std::int32_t>(x);
      const std::size_t base = static_cast<std::size_t>(slot[x]) * kChunk;
      // The gains of either line over the whole chunk (0 where the line
      // takes no start or is not summed).
      chunkLines[x] = static_cast<std::uint8_t>((summed[0] ? 1 : 0) | (summed[1] ? 2 : 0));
      GainsRow<kChunk> g0;
      GainsRow<kChunk> g1;
      // With a copy at t: its gain and the best total a gap later, which lies
      // in chunks already done when the gap is no shorter than a chunk (0
      // where the copy gains nothing: never better than leaving it out).
      if (gap >= kChunk) {
        // Whole chunks of loops that the compiler can run several lanes
        // wide; past the last start of a short chunk the gains are 0, and so
        // are the totals with a copy, which leave every best as it is. A
        // line summed alone stands for both: gains are 0 or more, and the
        // larger of a gain and itself is the gain, as of the gain and 0.
        gainsOver(a0, b0, chunkLines[x], g0, g1, !fromPieces, true);
        const double* gainsA = summed[0] ? g0.At : g1.At;
        const double* gainsB = summed[1] ? g1.At : g0.At;
        // The totals a gap later: where they stand, when a whole chunk of
        // them was summed; else gathered, and past the chunk's last start
        // none (0, and −∞ for the tolled ones).
        const std::int64_t later = t0 + gap;
        const double* with = bestFrom + later;
        const double* tolledWith = fewerAt + later;
        double withRun[kChunk];
        double tolledRun[kChunk];
        // Where no copy was summed a gap later, the best totals there are
        // those carried over the chunks, or 0 past the last start: mostly
        // one value throughout.
        bool level = n == kChunk;
        bool valued = false;
        auto levelWith = [&](double total, double tolledTotal) {
          if (valued) return total == withRun[0] && tolledTotal == tolledRun[0];
          withRun[0] = total;
          tolledRun[0] = tolledTotal;
          valued = true;
          return true;
        };
        for (std::int64_t at = later; level && at < later + kChunk; at = (at / kChunk + 1) * kChunk) {
          if (at >= size) {
            level = levelWith(0.0, 0.0);
            break;
          }
          const std::size_t y = static_cast<std::size_t>(at / kChunk);
          level = slot[y] < 0 && levelWith(carry[y], fewerCarry[y]);
        }
        if (level) {
          with = withRun;
          tolledWith = tolledRun;
        } else if (!(n == kChunk && later + kChunk <= size && slot[static_cast<std::size_t>(later / kChunk)] >= 0 &&
                     slot[static_cast<std::size_t>((later + kChunk - 1) / kChunk)] >= 0)) {
          fromRun(later, n, withRun);
          std::fill(withRun + n, withRun + kChunk, 0.0);
          runOf(later, n, tolledRun, fewerCarry, fewerAt);
          std::fill(tolledRun + n, tolledRun + kChunk, -std::numeric_limits<double>::infinity());
          with = withRun;
          tolledWith = tolledRun;
        }
        chunkTop[x] = BestFromChunk(gainsA, gainsB, with, from(t0 + n), bestFrom + base,
                                    impl.lookTop.get() + base / kLook, walkOff(), tolledWith,
                                    fewerFrom(t0 + n), fewerAt + base, level);
        continue;
      }
      gainsOver(a0, b0, chunkLines[x], g0, g1, !fromPieces, false);
      double top = 0.0;
      for (std::int64_t t = chunkLast(x) - first; t >= t0; --t) {
        const std::size_t m = base + static_cast<std::size_t>(t - t0);
        const double g = std::max(g0.At[t - t0], g1.At[t - t0]);
        const double without = from(t + 1);
        const double withCopy = g > 0.0 ? g + from(t + gap) : without;
        bestFrom[m] = withCopy > without ? withCopy : without;
        if (g > 0.0) top = std::max(top, withCopy);
      }
      chunkTop[x] = top;
    }
    walked = stop;
  };
  // The walk back made again with the sums from the last chunk on.
  auto toSums = [&] {
    fromPieces = false;
    walked = chunks;
  };
  walkDown(0);
  // A best total whose printed value its margin could turn is the sums'.
  if (fromPieces) {
    const double rough = from(0);
    const double unsure = slack(rough);
    if (PrintedTotal(rough - unsure) != PrintedTotal(rough + unsure)) {
      toSums();
      walkDown(0);
    }
  }

  const double best = from(0);
  // Totals print as the result files print them (PrintedTotal; gains print
  // as the effects negated for sign 1). Sums of the same products in another
  // order differ by no more than this.
  const double noise = kSumMargin * (1.0 + best);
  std::vector<Recorded>& recorded = impl.recorded;

  const double printedBest = PrintedTotal(best);
  // What the file prints of the copies recorded, summed as the file sums
  // them, in gains.
  auto printed = [&] {
    const double value = run.ValueOf(recorded);
    return PrintedTotal(sign == 0 ? value : -value);
  };
  // Most searches are settled at little cost: where the best total lies
  // clear of the half of its printed digit, so that no set prints above it,
  // the set whose copies come first from the line start among those that
  // print as the best (the first copy the earliest from which some set of the
  // rest still prints so, and so on, no copy once the copies taken print so)
  // is the one asked for, as long as no set of fewer copies prints as the
  // best: it is then the earliest of the fewest. A set of no more than c
  // copies totals no more than the best total of the gains less a toll each
  // (for any toll of 0 or more) plus c tolls; with kFewerToll, whose best
  // totals the walk back made beside its own, this falls short of the half
  // of the digit for one copy fewer wherever each copy of the best sets
  // adds more than the toll, so that none can be left out.
  const double alike = printedBest - kHalfDigit;
  const double unsure = slack(best);
  auto earliest = [&](double asked) {
    recorded.clear();
    double taken = 0.0;
    std::int64_t gainsOf = -1;
    GainsRow<kLook> g0;
    GainsRow<kLook> g1;
    // What a gain of the walk back may be off by.
    const double sweptSlack = fromPieces ? delta() : 0.0;
    for (std::int64_t pos = 0;;) {
      if (taken >= asked) return true;
      bool found = false;
      for (std::int64_t t = pos; t < size && !found; ++t) {
        const std::size_t x = static_cast<std::size_t>(t / kChunk);
        // A chunk none of whose totals with a copy reaches what is asked
        // is passed over whole (the totals are summed in another order
        // here: the margin covers that).
        const bool passOver =
            slot[x] < 0 || taken + chunkTop[x] + kSumMargin * (1.0 + taken + chunkTop[x]) + unsure < asked;
        if (passOver) {
          t = static_cast<std::int64_t>(x + 1) * kChunk - 1;
          continue;
        }
        if (fromPieces && gap >= kChunk) {
          // The gains the walk back took here from the straight pieces,
          // and the best totals after, lie within the margin of the sums':
          // starts whose totals all fall short of what is asked by more
          // are passed over without summing their gains.
          const double top = impl.lookTop[(static_cast<std::size_t>(slot[x]) * kChunk +
                                           static_cast<std::size_t>(t % kChunk)) / kLook];
          const double total = taken + top;
          if (total + kSumMargin * (1.0 + total) + unsure + sweptSlack < asked) {
            t = (t / kLook + 1) * kLook - 1;
            continue;
          }
        }
        double later = from(t + gap);
        if (gainsOf != t / kLook) {
          gainsOf = t / kLook;
          const std::int64_t a0 = first + gainsOf * kLook;
          gainsOver(a0, std::min(a0 + kLook - 1, last), chunkLines[x], g0, g1, true, false);
        }
        const std::size_t n = static_cast<std::size_t>(t % kLook);
        for (int c = 0; c < run.LineCount() && !found; ++c) {
          const double g = c == 0 ? g0.At[n] : g1.At[n];
          if (!(g > 0.0)) continue;
          double total = taken + g + later;
          if (fromPieces && (impl.handEveryDecision || std::fabs(total - asked) <= unsure)) {
            // With the straight pieces' totals a set this close to a tie
            // is left to the sums: the walk back is made again with them
            // from the last chunk down to the one of t + gap, as far as
            // this and every later decision reads the best totals. The
            // decisions before were those of the sums.
            toSums();
            walkDown(std::min(static_cast<std::size_t>((t + gap) / kChunk), chunks));
            gainsOf = -1;
            later = from(t + gap);
            total = taken + g + later;
          }
          found = total >= asked;
          if (found) {
            recorded.push_back(Recorded{GridValue(first + t), run.LoadLine(c) >= 2 ? 1 : 0});
            taken = taken + g;
            pos = t + gap;
          }
        }
      }
      if (!found) return false;
    }
  };
  // Whether no set of fewer than `copies` copies reaches `asked`, as far as
  // the tolled totals show.
  // No set of `copies` copies totals more than this (the walk of the tolled
  // gains is made only where the gap is no shorter than a chunk).
  auto tolledMost = [&](std::size_t copies) {
    const double most = fewerFrom(0) + kFewerToll * static_cast<double>(copies);
    return most + kSumMargin * (1.0 + most);
  };
  auto noFewerReach = [&](std::size_t copies, double asked) {
    if (copies <= 1) return true;
    return gap >= kChunk && tolledMost(copies - 1) < asked;
  };
  if (PrintedTotal(best + noise) == printedBest && PrintedTotal(best - noise) == printedBest && earliest(alike) &&
      printed() == printedBest && noFewerReach(recorded.size(), alike)) {
    if (byTrial) ++impl.literalScans;
    outcome.Placements = run.Placements(recorded, outcome.Value, store);
    return outcome;
  }

  // The starts that may hold a copy of a set whose total lies within a
  // thousandth (and a little) of the best, from the line start on: a set
  // through a copy at t has no more than the best total of the copies before
  // it, the copy's gain and the best total a gap later. The copies before it
  // are of a set as near the best, so they are among these starts: the best
  // total of these starts' copies up to a gap before t stands for theirs
  // (summed in another order, off by no more than the noise). A start is
  // passed over where that falls short of the best by more, or where its
  // copy falls short of the best total from t on by more (which may leave
  // no more than that before t). Their gains are summed axle by axle; the
  // other starts are passed over a look at a time where the walk back's
  // largest total with a copy there falls short.
  std::vector<Candidate>& candidates = impl.candidates;
  candidates.clear();
  {
    const double within = kPrintedWindow + noise + 2.0 * walkSlack(best) + walkOff();
    // Per candidate, the largest best total of the candidates' copies up to
    // and through it.
    std::vector<double>& reach = impl.candidateReach;
    reach.clear();
    // The best total of the candidates' copies up to a gap before t, the
    // candidates before `upTo` counted already (t never less than before).
    auto reachBefore = [&](std::int64_t t, std::size_t& upTo) {
      while (upTo < candidates.size() && candidates[upTo].t <= t - gap) ++upTo;
      return upTo > 0 ? reach[upTo - 1] : 0.0;
    };
    std::size_t counted = 0;
    GainsRow<kLook> g0;
    GainsRow<kLook> g1;
    for (std::int64_t a = 0; a < size; a += kLook) {
      const std::size_t x = static_cast<std::size_t>(a / kChunk);
      if (slot[x] < 0) {
        a = static_cast<std::int64_t>(x + 1) * kChunk - kLook;
        continue;
      }
      const std::int64_t b = std::min(a + kLook, size) - 1;
      if (gap >= kChunk) {
        const double top =
            impl.lookTop[(static_cast<std::size_t>(slot[x]) * kChunk + static_cast<std::size_t>(a % kChunk)) / kLook];
        std::size_t lookCounted = counted;
        if (top + within < from(b) || reachBefore(b, lookCounted) + top + within + 2.0 * noise < best) continue;
      }
      gainsOver(first + a, first + b, chunkLines[x], g0, g1, true, false);
      for (std::int64_t t = a; t <= b; ++t) {
        const std::size_t n = static_cast<std::size_t>(t - a);
        const double g = std::max(g0.At[n], g1.At[n]);
        if (!(g > 0.0) || g + from(t + gap) + within < from(t)) continue;
        const double before = reachBefore(t, counted);
        if (before + g + from(t + gap) + within + 2.0 * noise < best) continue;
        candidates.push_back(Candidate{t, {g0.At[n], run.LineCount() > 1 ? g1.At[n] : 0.0}, 0});
        reach.push_back(std::max(reach.empty() ? 0.0 : reach.back(), before + g));
      }
    }
    // The first candidate a gap after each.
    std::size_t after = 0;
    for (Candidate& c : candidates) {
      while (after < candidates.size() && candidates[after].t < c.t + gap) ++after;
      c.next = after;
    }
  }
  // Level r: the best total of at most r copies from each candidate on,
  // built from level r − 1, the last candidate first. A set of C copies
  // reads level r only from the candidate at least C − r gaps from the line
  // start on, and no set of fewer than `levelsFrom` copies reaches what is
  // asked (so C ≥ levelsFrom): level r is kept from lo[r], that many gaps
  // less one from the line start (to spare). From a candidate after which
  // no r copies fit (from hi[r] on) the best total of at most r copies is
  // that of at most r − 1, the same double, which the lower level holds.
  std::vector<double>& levelStore = impl.levelStore;
  std::vector<std::size_t>& levelLo = impl.levelLo;
  std::vector<std::size_t>& levelHi = impl.levelHi;
  std::vector<std::size_t>& levelAt = impl.levelAt;
  std::size_t levelsFrom = 0;
  std::size_t levelsMade = 0;
  bool levelsBegun = false;
  // Level r at candidate n (+∞, which decides nothing, where a set read
  // from `levelsFrom` copies on never reads it).
  auto levelOf = [&](std::size_t r, std::size_t n) {
    if (n >= candidates.size()) return 0.0;
    while (r > 0 && n >= levelHi[r]) --r;
    if (r == 0) return 0.0;
    if (n < levelLo[r]) return std::numeric_limits<double>::infinity();
    return levelStore[levelAt[r] + (n - levelLo[r])];
  };
  auto firstFrom = [&](std::int64_t t) {
    return static_cast<std::size_t>(
        std::partition_point(candidates.begin(), candidates.end(), [&](const Candidate& k) { return k.t < t; }) -
        candidates.begin());
  };
  // Levels 1 … R, for sets of `from` copies or more.
  auto levelsTo = [&](std::size_t R, std::size_t from) {
    if (!levelsBegun || from < levelsFrom) {
      levelsBegun = true;
      levelsFrom = from;
      levelsMade = 0;
      levelStore.clear();
      levelLo.assign(1, 0);
      levelHi.assign(1, 0);
      levelAt.assign(1, 0);
    }
    const std::int64_t last = candidates.empty() ? 0 : candidates.back().t;
    while (levelsMade < R) {
      const std::size_t r = levelsMade + 1;
      const std::size_t lo = firstFrom((static_cast<std::int64_t>(levelsFrom) - static_cast<std::int64_t>(r) - 1) * gap);
      const std::size_t hi = std::max(lo, firstFrom(last - static_cast<std::int64_t>(r - 1) * gap + 1));
      levelLo.push_back(lo);
      levelHi.push_back(hi);
      levelAt.push_back(levelStore.size());
      levelStore.resize(levelStore.size() + (hi - lo));
      levelsMade = r;
      for (std::size_t n = hi; n-- > lo;) {
        const Candidate& k = candidates[n];
        const double with = std::max(k.g[0], k.g[1]) + levelOf(r - 1, k.next);
        const double on = levelOf(r, n + 1);
        levelStore[levelAt[r] + (n - lo)] = with > on ? with : on;
      }
    }
  };
  // No set of fewer copies than this reaches `asked`: each totals no more
  // than the best total of the gains less kFewerToll each, plus the toll
  // times its copies.
  auto fewestBelow = [&](double asked) {
    std::size_t c = 0;
    if (gap < kChunk) return c;
    while (c < candidates.size() && tolledMost(c) < asked) ++c;
    return c;
  };
  // Of the sets whose totals reach `asked`, in the order of the fewest
  // copies, then of the earliest read from the line start (line k before its
  // turned line at one start), the first that the file prints as `digit` or
  // above, into `recorded`; false when none is found. Sets on the half of
  // the digit print one way or the other by the order of their sums: a few
  // hundred are tried, and the counts of copies a few above the fewest.
  auto firstPrinting = [&](double asked, double digit) {
    // The earliest set whose total reaches `asked`, where no set of fewer
    // copies reaches it, is the first of the fewest copies that the levels
    // below try: it is tried first without them.
    if (earliest(asked) && noFewerReach(recorded.size(), asked) && printed() >= digit) return true;
    recorded.clear();
    std::size_t copies = fewestBelow(asked);
    // No set of that many copies fits between the line start and the last
    // candidate: none of fewer reaches what is asked.
    if (copies > 1 && static_cast<std::int64_t>(copies - 1) > candidates.back().t / gap) return false;
    // The best total of at most c copies.
    const std::size_t from = copies;
    auto reachOf = [&](std::size_t c) {
      levelsTo(c, from);
      return levelOf(c, 0);
    };
    for (;;) {
      const double reach = reachOf(copies);
      if (reach >= asked) break;
      // A copy more that adds nothing: no number of copies reaches it.
      if ((copies > 0 && reach == reachOf(copies - 1)) || copies >= candidates.size()) return false;
      ++copies;
    }
    int sets = 256;
    std::int64_t steps = 100000;
    // Sets of `rest` more copies from candidate n0 on, after those taken.
    auto extend = [&](auto& self, std::size_t n0, std::size_t rest, double taken) -> bool {
      if (rest == 0) return taken >= asked && (--sets, printed() >= digit);
      for (std::size_t n = n0; n < candidates.size() && sets > 0 && --steps > 0; ++n) {
        if (taken + levelOf(rest, n) < asked) return false;
        const Candidate& k = candidates[n];
        const double fewer = levelOf(rest - 1, k.next);
        for (int c = 0; c < run.LineCount(); ++c) {
          if (!(k.g[c] > 0.0) || taken + k.g[c] + fewer < asked) continue;
          recorded.push_back(Recorded{GridValue(first + k.t), run.LoadLine(c) >= 2 ? 1 : 0});
          if (self(self, k.next, rest - 1, taken + k.g[c])) return true;
          recorded.pop_back();
        }
      }
      return false;
    };
    for (const std::size_t fewest = copies; copies <= fewest + 2 && reachOf(copies) >= asked; ++copies) {
      if (extend(extend, 0, copies, 0.0)) return true;
      if (sets <= 0 || steps <= 0) return false;
    }
    return false;
  };
  // The copies of the best total's own set, from the line start on: the
  // fall-back where no set found otherwise prints as asked.
  auto ownSet = [&] {
    // It reads the best totals everywhere: the walk back is made with the
    // sums where it was not yet.
    if (fromPieces) toSums();
    walkDown(0);
    recorded.clear();
    GainsRow<kLook> g0;
    GainsRow<kLook> g1;
    std::int64_t gainsOf = -1;
    for (std::int64_t pos = 0; from(pos) > 0.0;) {
      const double rest = from(pos);
      bool found = false;
      for (std::int64_t t = pos; t < size && !found; ++t) {
        const std::size_t x = static_cast<std::size_t>(t / kChunk);
        if (slot[x] < 0 || chunkTop[x] < rest) {
          t = static_cast<std::int64_t>(x + 1) * kChunk - 1;
          continue;
        }
        if (gainsOf != t / kLook) {
          gainsOf = t / kLook;
          const std::int64_t a0 = first + gainsOf * kLook;
          gainsOver(a0, std::min(a0 + kLook - 1, last), chunkLines[x], g0, g1, true, false);
        }
        const std::size_t n = static_cast<std::size_t>(t % kLook);
        const double later = from(t + gap);
        for (int c = 0; c < run.LineCount() && !found; ++c) {
          const double g = c == 0 ? g0.At[n] : g1.At[n];
          // Line k on equal gain.
          found = g > 0.0 && std::max(g0.At[n], g1.At[n]) == g && g + later == rest;
          if (found) {
            recorded.push_back(Recorded{GridValue(first + t), run.LoadLine(c) >= 2 ? 1 : 0});
            pos = t + gap;
          }
        }
      }
      if (!found) break;
    }
  };
  // The best as the file prints it: the best total's printed value, or the
  // digit above it where the best lies within the rounding of a sum under
  // its half, or the digit below where it lies as close above the half of
  // its own, as some set summed as the file sums it may print. Of the sets
  // that print so, the fewest copies, then the earliest: first of those
  // whose totals reach the half of the digit, then of those within the
  // rounding of a sum under it, which the file's sum may carry over (for the
  // digit above, only those); failing both, the best total's own set.
  double tried[3];
  int levelsTried = 0;
  const bool above = PrintedTotal(best + noise) > printedBest;
  if (above) tried[levelsTried++] = PrintedTotal(best + noise);
  tried[levelsTried++] = printedBest;
  if (PrintedTotal(best - noise) < printedBest) tried[levelsTried++] = PrintedTotal(best - noise);
  bool chosen = false;
  for (int n = 0; n < levelsTried && !chosen; ++n) {
    const double half = tried[n] - kHalfDigit;
    chosen = (!(above && n == 0) && firstPrinting(half, tried[n])) || firstPrinting(half - noise, tried[n]);
    if (!chosen && n + 1 < levelsTried) {
      ownSet();
      chosen = printed() >= tried[n];
    }
  }
  if (!chosen) ownSet();
  if (byTrial) ++impl.literalScans;
  outcome.Placements = run.Placements(recorded, outcome.Value, store);
  return outcome;
}

int EffectSearchThreads() {
  // The processors this process may run on, which a machine shared out by
  // affinity has fewer of than it has in all.
  int cores = 0;
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
  if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, 8);
}

void DispatchEffectSearch(CEffectDoc& doc, int threads) {
  // The searches of one checking point share their ordinate and effect
  // tables; those of different checking points share nothing, so whole
  // checking points go to the threads, and the outcomes are appended in the
  // order of a single thread afterwards. Within a checking point the
  // searches go influence table by influence table (settlement, moment,
  // shear of either sign), so that a thread keeps one ordinate table at a
  // time.
  const int points = std::max(doc.CheckingPointCount, 0);
  const std::size_t vehicles = doc.Vehicles.size();
  constexpr std::size_t kPerVehicle = 8;  // k × force kind × sign
  const std::size_t searches = static_cast<std::size_t>(points) * vehicles * kPerVehicle;
  // What the vehicles keep of each search's placements, made as each search
  // ends, so that one search's placements take the storage of the last.
  struct Kept {
    CPlacedCopies Copies;
    double Value = 0.0;
  };
  std::vector<Kept> outcomes(searches);
  struct TableGroup {
    ForceKind Kind;
    int FirstSign;
    int LastSign;
  };
  // The moment searches of either sign read one table; shear ones one per sign.
  constexpr TableGroup kGroups[] = {{ForceKind::Moment, 0, 1}, {ForceKind::Shear, 0, 0}, {ForceKind::Shear, 1, 1}};
  std::atomic<int> nextPoint{0};
  const auto layout = std::make_shared<const SearchLayout>(doc);
  auto work = [&] {
    MovingLoadSearch search(layout, true);
    for (int i = nextPoint++; i < points; i = nextPoint++) {
      const std::size_t first = static_cast<std::size_t>(i) * vehicles * kPerVehicle;
      for (bool settlement : {false, true}) {
        for (const TableGroup& group : kGroups) {
          for (std::size_t v = 0; v < vehicles; ++v) {
            if (UsesSettlementTables(doc, doc.Vehicles[v]) != settlement) continue;
            for (int k = 0; k < 2; ++k) {
              for (int s = group.FirstSign; s <= group.LastSign; ++s) {
                // The slot of the order of a single thread: k, force kind, sign.
                const int slot = 4 * k + (group.Kind == ForceKind::Shear ? 2 : 0) + s;
                const std::size_t n = first + v * kPerVehicle + static_cast<std::size_t>(slot);
                const SearchOutcome outcome = search.Search(i, static_cast<int>(v), k, s, group.Kind);
                outcomes[n] = {PlacedCopiesOf(outcome.Placements), outcome.Value};
              }
            }
          }
        }
      }
    }
  };
  const int helpers = std::min(std::max(threads, 1), std::max(points, 1)) - 1;
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(helpers));
  for (int t = 0; t < helpers; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();

  std::size_t n = 0;
  for (int i = 0; i < points; ++i) {
    for (std::size_t v = 0; v < vehicles; ++v) {
      for (int k = 0; k < 2; ++k) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          for (int s = 0; s < 2; ++s, ++n) {
            doc.Vehicles[v].AddPlacedCopies(k, s, kind, std::move(outcomes[n].Copies), outcomes[n].Value);
          }
        }
      }
    }
  }
}

}  // namespace dravik::fennick
