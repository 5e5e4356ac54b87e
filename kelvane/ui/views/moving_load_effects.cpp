/*
 * Turns two streams of table items into a vector of moving-load results. The moment stream comes
 * first because it creates the objects and fills their vehicle data, load lines and moment sets;
 * the shear stream then adds its sets to the same objects. Items are taken strictly in sequence,
 * so a skipped read would shift every later value. The vector is built locally and reaches the
 * caller only at the end.
 */
#include "kelvane/ui/views/moving_load_effects.h"

namespace dravik::kelvane::ui {
namespace {

// One sign block of (direction j, sign k, force f) into the object; false
// when any step failed. Every item is read whatever is stored.
bool ReadSignBlock(InfluenceItemReader& in, MovingLoadResult& o, int j, int k, int f) {
  // The steps below put their own test before `&& ok`, so a read or store still runs after an
  // earlier failure and the reader keeps its place.
  bool ok = true;
  std::optional<std::int16_t> pointCount = in.Count();
  ok = in.Text().has_value() && ok;  // the title
  // A count beyond what the rest of the table can hold (three items a point,
  // three a placement) is damaged: nothing is sized by it.
  if (pointCount && static_cast<std::size_t>(*pointCount) * 3 > in.Remaining()) pointCount.reset();
  // A missing or rejected count becomes 0, which skips the loop, while the test of `pointCount`
  // below still fails the block.
  const int points = pointCount.value_or(0);
  ok = pointCount && o.RedimAg2(j, k, points, f) && ok;
  for (int m = 0; m < points; ++m) {
    std::optional<std::int16_t> placementCount = in.Count();
    ok = in.Text().has_value() && ok;  // 荷重作用数
    std::optional<double> governing = in.Real();
    ok = governing && o.SetTkpSp(j, k, m, f, *governing) && ok;
    if (placementCount && static_cast<std::size_t>(*placementCount) * 3 > in.Remaining()) placementCount.reset();
    const int placements = placementCount.value_or(0);
    ok = placementCount && o.RedimTkp(j, k, m, placements, f) && ok;
    for (int n = 0; n < placements; ++n) {
      std::optional<std::int16_t> loads = in.Count();
      std::optional<double> start = in.Real();
      std::optional<std::int16_t> reversed = in.Int();
      ok = loads && o.SetTkpNt(j, k, m, n, f, *loads) && ok;
      ok = start && o.SetTkpQp(j, k, m, n, f, *start) && ok;
      ok = reversed && o.SetTkpRp(j, k, m, n, f, *reversed) && ok;
      const int c = loads.value_or(0);
      // More than 20 loads fail the block, yet their triples are still read. With 22 loads, p = 0
      // to 20 are stored and SetTkpLoad refuses p = 21.
      ok = c <= kMaxPlacementLoads && ok;
      for (int p = 0; p < c; ++p) {
        std::optional<double> x = in.Real();
        std::optional<double> e = in.Real();
        std::optional<double> ep = in.Real();
        ok = x && e && ep && o.SetTkpLoad(j, k, m, n, p, f, *x, *e, *ep) && ok;
      }
    }
  }
  return ok;
}

bool ReadMoments(InfluenceItemReader& in, std::vector<MovingLoadResult>& objects, DesignConditions& conditions) {
  bool ok = in.Opened();
  std::optional<std::int16_t> count = in.Count();
  std::optional<std::int16_t> settlement = in.Int();
  std::optional<std::int16_t> crane = in.Int();
  if (!count || !settlement || !crane) return false;
  conditions.InfluenceSettlement = *settlement;
  conditions.CraneInfluenceOption = *crane;
  // Each moving load holds at least its four vehicle items.
  if (static_cast<std::size_t>(*count) * 4 > in.Remaining()) return false;
  objects.assign(static_cast<std::size_t>(*count), MovingLoadResult{});
  for (MovingLoadResult& o : objects) {
    std::optional<double> width = in.Real();
    std::optional<double> length = in.Real();
    std::optional<std::int16_t> series = in.Int();
    std::optional<std::string> name = in.Text();
    ok = width && length && series && name && ok;
    if (width) o.SetTkpLng(0, *width);
    if (length) o.SetTkpLng(1, *length);
    if (series) o.SetTkpSrs(*series);
    if (name) o.SetTkpNm(*name);
    for (int j = 0; j < 2; ++j) {
      std::optional<std::int16_t> c = in.Count();
      ok = c && o.SetThNs(j, *c) && ok;
      const int loads = c.value_or(0);
      // Load lines count from 1, unlike the loads of a placement.
      for (int p = 1; p <= loads; ++p) {
        std::optional<double> x = in.Real();
        std::optional<double> load = in.Real();
        ok = x && o.SetThDdx(j, p, *x) && ok;
        ok = load && o.SetThDpp(j, p, *load) && ok;
      }
      // Needs the vehicle's lengths and the whole of line j stored first, since it mirrors the
      // positions within that length.
      ok = o.Trans_Th(j) && ok;
      for (int k = 0; k < 2; ++k) ok = ReadSignBlock(in, o, j, k, 0) && ok;
    }
  }
  return ok;
}

bool ReadShears(InfluenceItemReader& in, std::vector<MovingLoadResult>& objects) {
  std::optional<std::int16_t> count = in.Count();
  // Shear blocks are matched to vehicles by order alone, so a different count is rejected before
  // any block is stored.
  if (!in.Opened() || !count || static_cast<std::size_t>(*count) != objects.size()) return false;
  bool ok = true;
  for (MovingLoadResult& o : objects)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) ok = ReadSignBlock(in, o, j, k, 1) && ok;
  return ok;
}

}  // namespace

const MovingLoadResult& MovingLoadEffects::At(int i) const {
  static const MovingLoadResult kEmpty;
  // Count and Objects are public and could disagree, so both limit the index. A reference into
  // Objects lasts only until the next read replaces the vector.
  if (i < 0 || i >= Count || static_cast<std::size_t>(i) >= Objects.size()) return kEmpty;
  return Objects[static_cast<std::size_t>(i)];
}

int ReadMovingLoadEffectItems(InfluenceItemReader& moments, InfluenceItemReader& shears, MovingLoadEffects& effects,
                              DesignConditions& conditions) {
  std::vector<MovingLoadResult> objects;
  if (!ReadMoments(moments, objects, conditions)) {
    effects.Objects.clear();
    effects.Count = 0;
    return 1;
  }
  int result = 0;
  if (!ReadShears(shears, objects)) {
    // A failed read may already have filled some sets. Emptying them all keeps partial shears out,
    // while the moments stay usable.
    for (MovingLoadResult& o : objects) o.ClearShearSets();
    result = 1;
  }
  // Taken before the move, after which `objects` no longer holds the results.
  effects.Count = static_cast<std::int16_t>(objects.size());
  effects.Objects = std::move(objects);
  return result;
}

int ReadMovingLoadEffects(const std::filesystem::path& programFolder, MovingLoadEffects& effects,
                          DesignConditions& conditions) {
  InfluenceItemReader moments(programFolder / "cj_m_ek.csv");
  InfluenceItemReader shears(programFolder / "cj_s_ek.csv");
  return ReadMovingLoadEffectItems(moments, shears, effects, conditions);
}

}  // namespace dravik::kelvane::ui
