#include "fennick/moving_load_search.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "fennick/influence_ordinates.h"
#include "fennick/search_grid.h"
#include "fennick/start_effects.h"

namespace dravik::fennick {
namespace {

// The mark of "no position found".
constexpr double kNoPosition = -999.0;

bool Better(double a, double b, int sign) { return sign == 0 ? a > b : a < b; }

double LastAxle(const CLoadPlacement& line) { return line.Ordinates[line.AxleCount - 1]; }

}  // namespace

// One vehicle placed by a search. Not file-local: the search keeps the
// storage of a search's placements for the next one.
struct Recorded {
  double Start;
  int Reversed;
};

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
  double lineEndRounded = 0.0;
  std::vector<std::array<LoadLinePlan, 4>> plans;
  std::int64_t gridLo = 0;
  std::vector<SegmentRun> gridRuns;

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
  std::vector<CLoadInterval> intervals;
  std::vector<Recorded> recorded;

  bool oneTableAtATime = false;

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
  lineEndRounded = RoundTo3(doc.WholeLine.End);
  plans.resize(doc.Vehicles.size());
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

// One search: the vehicle, the line and the state shared by its interval
// scans.
class SearchRun {
 public:
  SearchRun(const SearchVariant& variant, double lineEndRounded, const CEffectVehicle& vehicle,
            const InfluenceLine& line, int k, int sign)
      : variant_(variant), lineEndRounded_(lineEndRounded), vehicle_(vehicle), line_(line), k_(k), sign_(sign) {
    lines_[0] = k;
    lines_[1] = k + 2;
    lineCount_ = variant.ReversedToo ? 2 : 1;
    extent_ = vehicle.Extent(k);
  }

  int LoadLine(int c) const { return lines_[c]; }
  int LineCount() const { return lineCount_; }
  void UseTables(int c, const LoadLinePlan* plan, StartEffects* effects) {
    plans_[c] = plan;
    effects_[c] = effects;
  }
  bool Tabulated() const { return effects_[0] != nullptr && (lineCount_ == 1 || effects_[1] != nullptr); }

  double InitialStart() const {
    if (variant_.Pattern != 1) return 0.0;
    double last = LastAxle(vehicle_.LoadLines[k_]);
    if (variant_.ReversedToo) last = std::max(last, LastAxle(vehicle_.LoadLines[k_ + 2]));
    return 0.0 - last;
  }
  double Extent() const { return extent_; }

  // Effect of the load line with its start at x0, axle by axle.
  double EffectAt(const CLoadPlacement& line, double x0) const {
    double sum = 0.0;
    for (int j = 0; j < line.AxleCount; ++j) {
      const double ordinate = line_.At(RoundTo3(x0 + line.Ordinates[j]));
      sum = sum + ordinate * line.Products[j];
    }
    return sum;
  }

  void ScanTrialByTrial(const CLoadInterval& interval, double& best, double& position, int& reversed) const;
  bool ScanTabulated(const CLoadInterval& interval, double& best, double& position, int& reversed) const;
  PlacementList Placements(const std::vector<Recorded>& recorded, double& value) const;

 private:
  struct Ends {
    bool Shift;
    bool AtEnd;
  };
  Ends EndsOf(const CLoadInterval& interval) const {
    const bool atStart = RoundTo3(interval.Start) == RoundTo3(0.0);
    const bool atEnd = interval.FitsWhole == 0 && RoundTo3(interval.End) == lineEndRounded_;
    return {variant_.ShiftsAtLineStart() && atStart, atEnd};
  }
  double VehicleStart(const CLoadPlacement& line, double x, bool shift) const {
    return shift ? RoundTo3(x - line.Ordinates[0]) : RoundTo3(x);
  }
  // The value the fit test compares with the interval end.
  double Tested(const CLoadPlacement& line, double x0, bool atEnd) const {
    if (!atEnd) return x0 + extent_;
    return variant_.FitsByLastAxle() ? x0 + LastAxle(line) : x0 + line.Ordinates[0];
  }

  const SearchVariant& variant_;
  double lineEndRounded_;
  const CEffectVehicle& vehicle_;
  const InfluenceLine& line_;
  int k_;
  int sign_;
  int lines_[2];
  int lineCount_;
  double extent_;
  const LoadLinePlan* plans_[2] = {nullptr, nullptr};
  StartEffects* effects_[2] = {nullptr, nullptr};
};

void SearchRun::ScanTrialByTrial(const CLoadInterval& interval, double& best, double& position,
                                 int& reversed) const {
  const Ends ends = EndsOf(interval);
  double x = interval.Start;
  for (;;) {
    for (int c = 0; c < lineCount_; ++c) {
      const CLoadPlacement& line = vehicle_.LoadLines[lines_[c]];
      const double x0 = VehicleStart(line, x, ends.Shift);
      if (Tested(line, x0, ends.AtEnd) > interval.End) {
        // A reversed line is not tried where the line as read does not fit;
        // with the line as read only, the trials of the interval end.
        if (!variant_.ReversedToo) return;
        break;
      }
      const double effect = EffectAt(line, x0);
      if (Better(effect, best, sign_)) {
        best = effect;
        position = x0;
        reversed = lines_[c] >= 2 ? 1 : 0;
      }
    }
    x = RoundTo3(x + 0.001);
    if (x > interval.End) return;
  }
}

bool SearchRun::ScanTabulated(const CLoadInterval& interval, double& best, double& position, int& reversed) const {
  if (!OnIndexedGrid(interval.Start) || !OnIndexedGrid(interval.End)) return false;
  const Ends ends = EndsOf(interval);
  // Trial positions after the first are the grid indexes first … last.
  const std::int64_t first = RoundTo3Index(interval.Start + 0.001);
  std::int64_t last = RoundTo3Index(interval.End);
  while (GridValue(last) > interval.End) --last;
  while (GridValue(last + 1) <= interval.End) ++last;
  const bool tail = first <= last;
  std::int64_t shift[2] = {0, 0};
  for (int c = 0; c < lineCount_; ++c) {
    if (tail && (first < plans_[c]->TrialLo || last > plans_[c]->TrialHi)) return false;
    if (ends.Shift) shift[c] = plans_[c]->ShiftOffset;
  }

  double b = best;
  double p = kNoPosition;
  int r = 0;
  // The first trial, at the interval start itself, which need not lie on the
  // grid.
  for (int c = 0; c < lineCount_; ++c) {
    const CLoadPlacement& line = vehicle_.LoadLines[lines_[c]];
    const double x0 = VehicleStart(line, interval.Start, ends.Shift);
    if (Tested(line, x0, ends.AtEnd) > interval.End) {
      if (!variant_.ReversedToo) {
        best = b;
        position = p;
        reversed = r;
        return true;
      }
      break;
    }
    const std::int64_t start = ends.Shift ? RoundTo3Index(interval.Start - line.Ordinates[0])
                                          : RoundTo3Index(interval.Start);
    if (!effects_[c]->Covers(start)) return false;
    const double effect = effects_[c]->At(start);
    if (Better(effect, b, sign_)) {
      b = effect;
      p = x0;
      r = lines_[c] >= 2 ? 1 : 0;
    }
  }

  if (tail) {
    // The trials that fit form a leading run of the grid positions for each
    // line; the reversed line is tried only where the line as read fits.
    std::int64_t upTo[2];
    for (int c = 0; c < lineCount_; ++c) {
      const CLoadPlacement& line = vehicle_.LoadLines[lines_[c]];
      auto fits = [&](std::int64_t m) {
        return !(Tested(line, GridValue(m + shift[c]), ends.AtEnd) > interval.End);
      };
      std::int64_t lo = first - 1;  // fits up to lo
      std::int64_t hi = last + 1;   // does not fit from hi
      while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      upTo[c] = c == 0 ? lo : std::min(lo, upTo[0]);
    }
    int winner = -1;
    std::int64_t winnerTrial = 0;
    double winnerEffect = 0.0;
    for (int c = 0; c < lineCount_; ++c) {
      if (upTo[c] < first) continue;
      const std::int64_t l = first + shift[c];
      const std::int64_t h = upTo[c] + shift[c];
      if (!effects_[c]->Covers(l) || !effects_[c]->Covers(h)) return false;
      // A line whose best does not beat the best of the pass cannot win:
      // neither against the other line, which then wins if it beats it,
      // nor on its own.
      std::int64_t start = 0;
      if (!effects_[c]->FirstBetter(l, h, sign_, b, start)) continue;
      const double effect = effects_[c]->At(start);
      const std::int64_t trial = start - shift[c];
      // At one position the line as read comes first.
      if (winner < 0 || Better(effect, winnerEffect, sign_) ||
          (!Better(winnerEffect, effect, sign_) && trial < winnerTrial)) {
        winner = c;
        winnerTrial = trial;
        winnerEffect = effect;
      }
    }
    if (winner >= 0 && Better(winnerEffect, b, sign_)) {
      b = winnerEffect;
      p = VehicleStart(vehicle_.LoadLines[lines_[winner]], GridValue(winnerTrial), ends.Shift);
      r = lines_[winner] >= 2 ? 1 : 0;
    }
  }
  best = b;
  position = p;
  reversed = r;
  return true;
}

PlacementList SearchRun::Placements(const std::vector<Recorded>& recorded, double& value) const {
  PlacementList list;
  list.reserve(recorded.size());
  value = 0.0;
  for (const Recorded& rec : recorded) {
    const CLoadPlacement& line = vehicle_.LoadLines[rec.Reversed ? k_ + 2 : k_];
    CLoadPlacement& placement = list.emplace_back();
    placement.AxleCount = vehicle_.LoadLines[k_].AxleCount;
    placement.StartPosition = rec.Start;
    placement.Reversed = rec.Reversed;
    for (int j = 0; j < placement.AxleCount; ++j) {
      const double ordinate = line_.At(RoundTo3(rec.Start + line.Ordinates[j]));
      placement.Positions[j] = rec.Start + line.Ordinates[j];
      placement.Ordinates[j] = ordinate;
      placement.Products[j] = ordinate * line.Products[j];
    }
  }
  for (const CLoadPlacement& placement : list) {
    for (int j = 0; j < placement.AxleCount; ++j) value = value + placement.Products[j];
  }
  return list;
}

}  // namespace

MovingLoadSearch::MovingLoadSearch(const CEffectDoc& doc)
    : impl_(std::make_unique<Impl>(std::make_shared<const SearchLayout>(doc), false)) {}
MovingLoadSearch::MovingLoadSearch(std::shared_ptr<const SearchLayout> layout, bool oneTableAtATime)
    : impl_(std::make_unique<Impl>(std::move(layout), oneTableAtATime)) {}
MovingLoadSearch::~MovingLoadSearch() = default;

std::int64_t MovingLoadSearch::TrialByTrialScans() const { return impl_->literalScans; }

SearchOutcome MovingLoadSearch::Search(int checkingPoint, int vehicleIndex, int k, int sign, ForceKind kind) {
  Impl& impl = *impl_;
  const SearchLayout& layout = *impl.layout;
  SearchOutcome outcome;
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
  }
  const InfluenceLine& line = *impl.searchLine;
  SearchRun run(layout.variant, layout.lineEndRounded, vehicle, line, k, sign);
  const auto& plans = layout.plans[static_cast<std::size_t>(vehicleIndex)];
  bool tabulated = true;
  for (int c = 0; c < run.LineCount(); ++c) tabulated = tabulated && plans[run.LoadLine(c)].Tabulated;
  if (tabulated) {
    const StartEffects* inUse = nullptr;
    for (int c = 0; c < run.LineCount(); ++c) {
      const int L = run.LoadLine(c);
      const Impl::EffectKey key{{checkingPoint, settlement, kind, tableSign}, vehicleIndex, L};
      StartEffects& effects = impl.Effects(key, inUse);
      run.UseTables(c, &plans[L], &effects);
      inUse = &effects;
    }
  }

  std::vector<CLoadInterval>& intervals = impl.intervals;
  intervals.clear();
  intervals.push_back(CLoadInterval{0, run.InitialStart(), impl.doc.WholeLine.End, 0});
  double total = 0.0;
  double best = 0.0;
  std::vector<Recorded>& recorded = impl.recorded;
  recorded.clear();
  bool open = true;
  while (open) {
    for (std::size_t n = 0; n < intervals.size(); ++n) {
      if (intervals[n].Closed) continue;
      const CLoadInterval interval = intervals[n];
      double position = kNoPosition;
      int reversed = 0;
      if (interval.Start == interval.End) {
        intervals[n].Closed = 1;
      } else if (interval.Start < interval.End) {
        if (!run.Tabulated() || !run.ScanTabulated(interval, best, position, reversed)) {
          ++impl.literalScans;
          run.ScanTrialByTrial(interval, best, position, reversed);
        }
      }
      bool split = false;
      if (best == 0.0 || position == kNoPosition) {
        intervals[n].Closed = 1;
      } else {
        intervals.push_back(CLoadInterval{0, position + run.Extent(), interval.End, 0});
        intervals[n].End = position;
        split = true;
      }
      if (position != kNoPosition && Better(total + best, total, sign)) {
        total = total + best;
        recorded.push_back(Recorded{position, reversed});
        best = 0.0;
        // Every recorded placement must leave less free line, or the same
        // vehicle would be placed again pass after pass. A vehicle placed at
        // the interval's end (possible under the end rules of the line) leaves
        // the interval as it was: further vehicles must then fit in it whole,
        // before the placed one; when that happens again (a vehicle of no
        // length), the interval is closed. A free part after the vehicle that
        // still spans the whole interval (no length again) is closed.
        if (split && position >= interval.End) {
          if (interval.FitsWhole) {
            intervals[n].Closed = 1;
          } else {
            intervals[n].FitsWhole = 1;
          }
        }
        if (split && position + run.Extent() <= interval.Start) intervals.back().Closed = 1;
        break;
      }
    }
    open = std::any_of(intervals.begin(), intervals.end(), [](const CLoadInterval& i) { return i.Closed == 0; });
  }

  outcome.Placements = run.Placements(recorded, outcome.Value);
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
  std::vector<SearchOutcome> outcomes(static_cast<std::size_t>(points) * vehicles * kPerVehicle);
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
                outcomes[n] = search.Search(i, static_cast<int>(v), k, s, group.Kind);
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
            doc.Vehicles[v].AddPlacementList(k, s, kind, std::move(outcomes[n].Placements), outcomes[n].Value);
          }
        }
      }
    }
  }
}

}  // namespace dravik::fennick
