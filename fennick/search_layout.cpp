#include "fennick/search_layout.h"

#include <algorithm>
#include <cmath>

#include "fennick/search_grid.h"

namespace dravik::fennick {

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
    // A line whose crossings would not fit their eight bytes is searched
    // start by start, as one too long to tabulate.
    for (auto& vehiclePlans : plans) {
      for (LoadLinePlan& plan : vehiclePlans) {
        if (!CrossingsFit(plan, pieces.Starts.size())) plan.Tabulated = false;
      }
    }
    crossings.resize(plans.size());
    for (std::size_t v = 0; v < plans.size(); ++v) {
      for (int k = 0; k < 2; ++k) {
        const LoadLinePlan& line = plans[v][k];
        const LoadLinePlan& turned = plans[v][k + 2];
        turnedAlongside[v][k] = line.Tabulated && turned.Tabulated && line.Axles == turned.Axles &&
                                line.StartLo == turned.StartLo && line.StartHi == turned.StartHi &&
                                std::equal(line.AxleOffset, line.AxleOffset + line.Axles, turned.AxleOffset);
        crossings[v][k] = CrossingsOf(line, pieces);
        // The crossings follow from the starts and the axle offsets alone:
        // those of a turned line alongside are the line's, not kept twice.
        if (!turnedAlongside[v][k]) crossings[v][k + 2] = CrossingsOf(turned, pieces);
      }
    }
    for (const CInfluencePoint& point : doc.Points) reach = std::max(reach, std::fabs(point.X));
  }
}

SearchTables::OrdinateEntry& SearchTables::Ordinates(const OrdinateKey& key) {
  for (OrdinateEntry& entry : ordinateCache_) {
    if (entry.Key == key) return entry;
  }
  // The searches go checking point by checking point (and table by table
  // when so asked): the storage of another line's table (of any other
  // table) is taken over, and the effects summed from it are dropped.
  OrdinateEntry* entry = nullptr;
  for (OrdinateEntry& e : ordinateCache_) {
    if (e.Key.Line != key.Line || oneTableAtATime_) {
      entry = &e;
      break;
    }
  }
  if (entry) {
    for (auto& [k, effects] : effectCache_) {
      if (k.Ordinates == entry->Key) k.Vehicle = -1;
    }
  } else {
    entry = &ordinateCache_.emplace_back();
  }
  entry->Key = key;
  entry->Line.emplace(layout_.doc, key.Settlement, key.Kind, key.Line, key.Sign, layout_.variant.ZeroOffLine());
  TabulateOrdinates(*entry->Line, layout_.gridRuns, layout_.gridLo, entry->Table);
  return *entry;
}

StartEffects& SearchTables::Effects(const EffectKey& key, const StartEffects* inUse) {
  for (auto& [k, effects] : effectCache_) {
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
  const std::size_t cachedEffects = oneTableAtATime_ ? 2 : 6;
  StartEffects* effects = nullptr;
  if (effectCache_.size() < cachedEffects) {
    effectCache_.emplace_back(key, std::make_unique<StartEffects>());
    effects = effectCache_.back().second.get();
  } else {
    if (effectCache_[nextEffectSlot_].second.get() == inUse) nextEffectSlot_ = (nextEffectSlot_ + 1) % cachedEffects;
    auto& slot = effectCache_[nextEffectSlot_];
    nextEffectSlot_ = (nextEffectSlot_ + 1) % cachedEffects;
    slot.first = key;
    effects = slot.second.get();
  }
  const LoadLinePlan& plan = layout_.plans[static_cast<std::size_t>(key.Vehicle)][key.LoadLine];
  const CLoadPlacement& line = layout_.doc.Vehicles[static_cast<std::size_t>(key.Vehicle)].LoadLines[key.LoadLine];
  effects->Tabulate(plan, line, ordinates.Table);
  return *effects;
}
const InfluenceLine& SearchTables::Line(const OrdinateKey& key) {
  if (!searchLine_ || !(searchLineKey_ == key)) {
    searchLine_.emplace(layout_.doc, key.Settlement, key.Kind, key.Line, key.Sign, layout_.variant.ZeroOffLine());
    searchLineKey_ = key;
    SetPieceLine(*searchLine_, layout_.pieces, layout_.reach, pieceLine_);
  }
  return *searchLine_;
}

}  // namespace dravik::fennick
