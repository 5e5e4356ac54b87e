#include "kelvane/ui/views/moving_load_result.h"

namespace dravik::kelvane::ui {
namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
std::size_t ResultIndex(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const EffectSet* MovingLoadResult::Set(int direction, int sign, int force) const {
  // Only direction and sign need a range test, because any force value selects one of the two
  // arrays.
  if (!InRange(direction, 0, 1) || !InRange(sign, 0, 1)) return nullptr;
  return force == 0 ? &momentSets_[ResultIndex(direction)][ResultIndex(sign)] : &shearSets_[ResultIndex(direction)][ResultIndex(sign)];
}

// The cast to const selects the other overload; without it this method would call itself forever.
// Removing const from the result is valid because the object itself is not const here.
EffectSet* MovingLoadResult::Set(int direction, int sign, int force) {
  return const_cast<EffectSet*>(static_cast<const MovingLoadResult*>(this)->Set(direction, sign, force));
}

const PointPlacements* MovingLoadResult::Point(int direction, int sign, int point, int force) const {
  const EffectSet* set = Set(direction, sign, force);
  // The size test catches a set that was never sized, where PointCount is 0 but there is no entry
  // 0. The last test uses > so that the spare entry is reachable: with 3 points, indexes 0 to 3
  // pass.
  if (!set || point < 0 || point >= static_cast<int>(set->Points.size()) || point > set->PointCount) return nullptr;
  return &set->Points[ResultIndex(point)];
}

bool MovingLoadResult::RedimAg2(int direction, int sign, int pointCount, int force) {
  EffectSet* set = Set(direction, sign, force);
  // The upper limit keeps the number of entries, pointCount + 1, within the 16-bit range too.
  if (!set || pointCount < 0 || pointCount > 32766) return false;
  set->PointCount = static_cast<std::int16_t>(pointCount);
  // Points and Governing are resized together because they share one index. Growing adds zeroed
  // entries and shrinking drops the highest ones. Either may invalidate pointers obtained earlier
  // from Placement.
  set->Points.resize(ResultIndex(pointCount + 1));
  set->Governing.resize(ResultIndex(pointCount + 1));
  return true;
}

std::optional<std::int16_t> MovingLoadResult::PointCount(int direction, int sign, int force) const {
  const EffectSet* set = Set(direction, sign, force);
  if (!set) return std::nullopt;
  return set->PointCount;
}

std::optional<double> MovingLoadResult::tkpSp(int direction, int sign, int point, int force) const {
  const EffectSet* set = Set(direction, sign, force);
  if (!set || point < 0 || point >= static_cast<int>(set->Governing.size()) || point > set->PointCount)
    return std::nullopt;
  return set->Governing[ResultIndex(point)];
}

bool MovingLoadResult::SetTkpSp(int direction, int sign, int point, int force, double value) {
  EffectSet* set = Set(direction, sign, force);
  if (!set || point < 0 || point >= static_cast<int>(set->Governing.size()) || point > set->PointCount) return false;
  set->Governing[ResultIndex(point)] = value;
  return true;
}

// Works only on a point that RedimAg2 has already made. Existing placements below the new size
// keep their values, and a count of 2 gives entries 0 to 2.
bool MovingLoadResult::RedimTkp(int direction, int sign, int point, int placementCount, int force) {
  auto* p = const_cast<PointPlacements*>(Point(direction, sign, point, force));
  if (!p || placementCount < 0 || placementCount > 32766) return false;
  p->PlacementCount = static_cast<std::int16_t>(placementCount);
  p->Placements.resize(ResultIndex(placementCount + 1));
  return true;
}

// Gives 0 for a point whose placements were never sized, and nothing for a point outside the set.
std::optional<std::int16_t> MovingLoadResult::tkpNp(int direction, int sign, int point, int force) const {
  const PointPlacements* p = Point(direction, sign, point, force);
  if (!p) return std::nullopt;
  return p->PlacementCount;
}

std::optional<double> MovingLoadResult::tkpLng(int direction) const {
  if (!InRange(direction, 0, 1)) return std::nullopt;
  return lineLength_[ResultIndex(direction)];
}

// Trans_Th uses the length stored at the time it runs, so changing it later leaves the reversed
// line as it was.
bool MovingLoadResult::SetTkpLng(int direction, double length) {
  if (!InRange(direction, 0, 1)) return false;
  lineLength_[ResultIndex(direction)] = length;
  return true;
}

std::optional<std::int16_t> MovingLoadResult::thNs(int line) const {
  if (!InRange(line, 0, 3)) return std::nullopt;
  return loadLines_[ResultIndex(line)].Count;
}

// The count is not tied to the arrays, so code that loops up to thNs must expect thDdx and thDpp
// to give nothing beyond 20.
bool MovingLoadResult::SetThNs(int line, std::int16_t count) {
  if (!InRange(line, 0, 3)) return false;
  loadLines_[ResultIndex(line)].Count = count;
  return true;
}

std::optional<double> MovingLoadResult::thDdx(int line, int load) const {
  if (!InRange(line, 0, 3) || !InRange(load, 0, kMaxPlacementLoads)) return std::nullopt;
  return loadLines_[ResultIndex(line)].Position[ResultIndex(load)];
}

bool MovingLoadResult::SetThDdx(int line, int load, double position) {
  // Slot 0 is accepted although Trans_Th moves only slots 1 up to the count.
  if (!InRange(line, 0, 3) || !InRange(load, 0, kMaxPlacementLoads)) return false;
  loadLines_[ResultIndex(line)].Position[ResultIndex(load)] = position;
  return true;
}

std::optional<double> MovingLoadResult::thDpp(int line, int load) const {
  if (!InRange(line, 0, 3) || !InRange(load, 0, kMaxPlacementLoads)) return std::nullopt;
  return loadLines_[ResultIndex(line)].Load[ResultIndex(load)];
}

bool MovingLoadResult::SetThDpp(int line, int load, double load_kN) {
  if (!InRange(line, 0, 3) || !InRange(load, 0, kMaxPlacementLoads)) return false;
  loadLines_[ResultIndex(line)].Load[ResultIndex(load)] = load_kN;
  return true;
}

// Mirrors each position about the vehicle length and reverses the order, so ascending positions
// stay ascending. With length 10 and positions 1, 4 and 6, the copy gets 4, 6 and 9, and each load
// moves with its position.
bool MovingLoadResult::Trans_Th(int direction) {
  if (!InRange(direction, 0, 1)) return false;
  const LoadLine& from = loadLines_[ResultIndex(direction)];
  LoadLine& to = loadLines_[ResultIndex(direction + 2)];
  const int c = from.Count;
  to.Count = from.Count;
  // On this failure the target has the new count but still its old positions and loads. A count of
  // 0 passes, copies nothing and returns true.
  if (c > kMaxPlacementLoads) return false;
  const double length = lineLength_[ResultIndex(direction)];
  for (int i = 1; i <= c; ++i) {
    // Pairs the first slot with the last: for c = 3, i = 1, 2, 3 reads r = 3, 2, 1.
    const int r = c + 1 - i;
    to.Position[ResultIndex(i)] = length - from.Position[ResultIndex(r)];
    to.Load[ResultIndex(i)] = from.Load[ResultIndex(r)];
  }
  return true;
}

const LoadPlacement* MovingLoadResult::Placement(int direction, int sign, int point, int placement, int force) const {
  const PointPlacements* p = Point(direction, sign, point, force);
  // Same rule as for points: the entry at PlacementCount is allowed, and an unsized list has no
  // valid index. The pointer is good only until the point or its set is resized or cleared.
  if (!p || placement < 0 || placement >= static_cast<int>(p->Placements.size()) || placement > p->PlacementCount)
    return nullptr;
  return &p->Placements[ResultIndex(placement)];
}

LoadPlacement* MovingLoadResult::MutablePlacement(int direction, int sign, int point, int placement, int force) {
  return const_cast<LoadPlacement*>(Placement(direction, sign, point, placement, force));
}

// Returns the count as stored, which can exceed 20 because SetTkpNt does not limit it.
std::optional<std::int16_t> MovingLoadResult::TkpNt(int direction, int sign, int point, int placement,
                                                    int force) const {
  const LoadPlacement* p = Placement(direction, sign, point, placement, force);
  if (!p) return std::nullopt;
  return p->LoadCount;
}

std::optional<double> MovingLoadResult::TkpQp(int direction, int sign, int point, int placement, int force) const {
  const LoadPlacement* p = Placement(direction, sign, point, placement, force);
  if (!p) return std::nullopt;
  return p->Start;
}

std::optional<std::int16_t> MovingLoadResult::TkpRp(int direction, int sign, int point, int placement,
                                                    int force) const {
  const LoadPlacement* p = Placement(direction, sign, point, placement, force);
  if (!p) return std::nullopt;
  return p->Reversed;
}

// Generates three readers that differ only in the array they use. A bad placement and a load
// outside 0 to 20 both give an empty optional.
#define DRAVIK_LOAD_READER(name, field)                                                                      \
  std::optional<double> MovingLoadResult::name(int direction, int sign, int point, int placement, int load, \
                                               int force) const {                                           \
    const LoadPlacement* p = Placement(direction, sign, point, placement, force);                           \
    if (!p || !InRange(load, 0, kMaxPlacementLoads)) return std::nullopt;                                   \
    return p->field[ResultIndex(load)];                                                                              \
  }
// Mind the names: TkpDxx reads the position here, while TkpDdx reads the ordinate, although thDdx
// on a load line is a position.
DRAVIK_LOAD_READER(TkpDxx, LoadPos)
DRAVIK_LOAD_READER(TkpDdx, LoadE)
DRAVIK_LOAD_READER(TkpDpp, LoadEP)
#undef DRAVIK_LOAD_READER

bool MovingLoadResult::SetTkpNt(int direction, int sign, int point, int placement, int force, std::int16_t count) {
  LoadPlacement* p = MutablePlacement(direction, sign, point, placement, force);
  if (!p) return false;
  p->LoadCount = count;
  return true;
}

bool MovingLoadResult::SetTkpQp(int direction, int sign, int point, int placement, int force, double start) {
  LoadPlacement* p = MutablePlacement(direction, sign, point, placement, force);
  if (!p) return false;
  p->Start = start;
  return true;
}

bool MovingLoadResult::SetTkpRp(int direction, int sign, int point, int placement, int force,
                                std::int16_t reversed) {
  LoadPlacement* p = MutablePlacement(direction, sign, point, placement, force);
  if (!p) return false;
  p->Reversed = reversed;
  return true;
}

// Here `load` comes before `force`, whereas the other placement setters have `force` right after
// `placement`. All are int, so the compiler would not notice a swap.
bool MovingLoadResult::SetTkpLoad(int direction, int sign, int point, int placement, int load, int force,
                                  double position, double ordinate, double product) {
  LoadPlacement* p = MutablePlacement(direction, sign, point, placement, force);
  if (!p || !InRange(load, 0, kMaxPlacementLoads)) return false;
  // The three arrays are written together after the checks, so a refused call changes none of
  // them. LoadCount is set separately through SetTkpNt.
  p->LoadPos[ResultIndex(load)] = position;
  p->LoadE[ResultIndex(load)] = ordinate;
  p->LoadEP[ResultIndex(load)] = product;
  return true;
}

void MovingLoadResult::ClearShearSets() {
  // Assigning a fresh set also frees its points and placements, so later shear lookups by point
  // find nothing. The moment sets are untouched.
  for (auto& bySign : shearSets_)
    for (EffectSet& set : bySign) set = EffectSet{};
}

}  // namespace dravik::kelvane::ui
