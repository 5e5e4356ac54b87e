#include "fennick/moving_load_search.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "fennick/influence_ordinates.h"
#include "fennick/search_layout.h"
#include "fennick/search_pass.h"
#include "fennick/search_run.h"

namespace dravik::fennick {

// What a thread's searches keep from one to the next.
struct MovingLoadSearch::Impl {
  std::shared_ptr<const SearchLayout> layout;
  SearchTables tables;
  SearchStore store;
  PassOptions options;
  std::int64_t literalScans = 0;

  Impl(std::shared_ptr<const SearchLayout> l, bool oneTableAtATime)
      : layout(std::move(l)), tables(*layout, oneTableAtATime) {}
  // The search's vehicle, load lines and influence line, its tables in
  // use; none where there is nothing to place.
  std::optional<SearchRun> Run(int checkingPoint, int vehicleIndex, int k, int sign, ForceKind kind);
};

std::optional<SearchRun> MovingLoadSearch::Impl::Run(int checkingPoint, int vehicleIndex, int k, int sign,
                                                     ForceKind kind) {
  const CEffectDoc& doc = layout->doc;
  const CEffectVehicle& vehicle = doc.Vehicles[static_cast<std::size_t>(vehicleIndex)];
  // A line without two load points has no segment to load; a load line
  // without axles has nothing to place.
  if (!layout->lineUsable || vehicle.LoadLines[k].AxleCount == 0) return std::nullopt;
  const OrdinateKey lineKey{checkingPoint, UsesSettlementTables(doc, vehicle), kind,
                            kind == ForceKind::Shear ? sign : 0};
  std::optional<SearchRun> run(std::in_place, layout->variant, doc, vehicle, tables.Line(lineKey), k, sign);
  const auto& plans = layout->plans[static_cast<std::size_t>(vehicleIndex)];
  const StartEffects* inUse = nullptr;
  for (int c = 0; c < run->LineCount(); ++c) {
    const int L = run->LoadLine(c);
    if (!plans[L].Tabulated) continue;
    StartEffects& effects = tables.Effects({lineKey, vehicleIndex, L}, inUse);
    run->UseTables(c, &effects);
    inUse = &effects;
  }
  return run;
}

MovingLoadSearch::MovingLoadSearch(const CEffectDoc& doc)
    : impl_(std::make_unique<Impl>(std::make_shared<const SearchLayout>(doc), false)) {}
MovingLoadSearch::MovingLoadSearch(std::shared_ptr<const SearchLayout> layout, bool oneTableAtATime)
    : impl_(std::make_unique<Impl>(std::move(layout), oneTableAtATime)) {}
MovingLoadSearch::~MovingLoadSearch() = default;

std::int64_t MovingLoadSearch::TrialByTrialScans() const { return impl_->literalScans; }
void MovingLoadSearch::HandEveryDecisionToTheSums() { impl_->options.handEveryDecision = true; }
void MovingLoadSearch::HandBackEveryChoice() { impl_->options.manyCandidates = 0; }
void MovingLoadSearch::UseTheSumsOnly() { impl_->options.sumsOnly = true; }

SearchOutcome MovingLoadSearch::Search(int checkingPoint, int vehicle, int k, int sign, ForceKind kind) {
  std::pmr::memory_resource* store = std::pmr::get_default_resource();
  SearchOutcome outcome{0.0, PlacementList(store)};
  const std::optional<SearchRun> run = impl_->Run(checkingPoint, vehicle, k, sign, kind);
  if (!run) return outcome;
  SearchPass pass(impl_->store, *run, *impl_->layout, impl_->tables.Pieces(), vehicle, k, impl_->options);
  if (!pass.Placeable()) return outcome;
  pass.BoundChunks();
  pass.WalkDown(0);
  pass.SettleTheBest();
  if (!pass.SettleEarliest()) pass.ChooseFirstPrinting();
  if (pass.SummedByTrial()) ++impl_->literalScans;
  outcome.Placements = run->Placements(impl_->store.recorded, outcome.Value, store);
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

int EffectSearchThreadsFor(const CEffectDoc& doc, int threads) {
  const double starts = static_cast<double>(std::max(doc.CheckingPointCount, 0)) *
                        static_cast<double>(doc.Vehicles.size()) * std::fabs(doc.WholeLine.End) * 1000.0;
  // A line end that is not a number leaves the threads as they are.
  return starts < kStartsForThreads ? std::min(threads, 1) : threads;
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
