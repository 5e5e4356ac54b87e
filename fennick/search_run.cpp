#include "fennick/search_run.h"

#include <cmath>

namespace dravik::fennick {
namespace {

// Far below the 0.001 m grid and far above the rounding of a sum of
// positions of a beam line (m).
constexpr double kLengthTolerance = 1e-9;

}  // namespace

double SearchRun::InitialStart() const {
  if (variant_.Pattern != 1) return 0.0;
  double last = LastAxle(vehicle_.LoadLines[k_]);
  if (variant_.ReversedToo) last = std::max(last, LastAxle(vehicle_.LoadLines[k_ + 2]));
  return 0.0 - last;
}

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

// The products as Place makes them (the same operations on the same
// doubles), without the rest of a placement: the choice among the sets
// folds thousands of copies on a small pier, and a placement made and
// filled for each cost most of it.
void SearchRun::ProductsOf(const Recorded& rec, double* out) const {
  const CLoadPlacement& line = vehicle_.LoadLines[rec.Reversed ? k_ + 2 : k_];
  const int axles = vehicle_.LoadLines[k_].AxleCount;
  std::size_t cursor = 0;
  for (int j = 0; j < axles; ++j) {
    out[j] = line_.AtAscending(RoundTo3(rec.Start + line.Ordinates[j]), cursor) * line.Products[j];
  }
}

// Where the tables cover the start, its axles' ordinates are theirs, the
// same doubles as the line's at those positions (the sums of the effects
// rely on that as well), and no segment is looked up: the choice among the
// sets makes the products of every copy it gathered, and the look-ups were
// most of that work on a short line.
void SearchRun::ProductsAt(int c, std::int64_t m, double* out) const {
  StartEffects* table = effects_[c];
  if (!table || !table->Covers(m)) {
    ProductsOf(Recorded{GridValue(m), lines_[c] >= 2 ? 1 : 0}, out);
    return;
  }
  const CLoadPlacement& line = vehicle_.LoadLines[lines_[c]];
  const int axles = vehicle_.LoadLines[k_].AxleCount;
  table->AxleOrdinates(m, out);
  for (int j = 0; j < axles; ++j) out[j] = out[j] * line.Products[j];
}

double SearchRun::ValueOf(const std::vector<Recorded>& recorded) const {
  double value = 0.0;
  const int axles = vehicle_.LoadLines[k_].AxleCount;
  double products[kMaxAxles];
  for (const Recorded& rec : recorded) {
    ProductsOf(rec, products);
    for (int j = 0; j < axles; ++j) value = value + products[j];
  }
  return value;
}

}  // namespace dravik::fennick
