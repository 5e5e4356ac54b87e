#pragma once
// One moving load (vehicle) of the last moving-load run as its effect tables
// describe it: name, series and lengths, the two load lines with their
// reversed copies, and for each section force, load-line direction, sign and
// point of interest the governing value with the governing placements of the
// vehicle. The effect reader is the only writer; the influence view reads.
//
// Indexes, as the effect tables number them:
//   direction 0 全幅 (load line across the width), 1 全長 (along the length);
//   line 0 and 1 as direction, 2 and 3 their reversed copies;
//   sign 0 正, 1 負;
//   point: support-side points first (left then right of each support),
//     then span points; 0..PointCount (the entry at the count is a spare);
//   placement 0..PlacementCount;
//   load of a placement counted from 0, of a load line from 1; 0..20;
//   force 0 the moment results, any other value the shear results.
//
// Every index is checked against what is stored before anything is touched:
// a write out of range changes nothing and answers false, a read out of
// range answers nothing. No caller ever reads outside the arrays.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/moving_loads.h"

namespace dravik::kelvane::ui {

inline constexpr int kMaxPlacementLoads = 20;

struct LoadPlacement {
  std::int16_t LoadCount = 0;  // loads of the placement that act
  double Start = 0.0;          // m where the vehicle begins
  std::int16_t Reversed = 0;   // 1: the reversed load line (direction + 2)
  std::array<double, 21> LoadPos{};  // m
  std::array<double, 21> LoadE{};    // influence ordinate at the load
  std::array<double, 21> LoadEP{};   // E × P (kN·m or kN)
  bool operator==(const LoadPlacement&) const = default;
};

struct PointPlacements {
  std::int16_t PlacementCount = 0;
  std::vector<LoadPlacement> Placements;  // 0..PlacementCount
  bool operator==(const PointPlacements&) const = default;
};

struct EffectSet {
  std::int16_t PointCount = 0;
  std::vector<PointPlacements> Points;  // 0..PointCount once sized
  std::vector<double> Governing;        // kN·m or kN, 0..PointCount once sized
  bool operator==(const EffectSet&) const = default;
};

class MovingLoadResult {
 public:
  // ---- effect sets ----
  // Sizes a set to `pointCount` points (entries 0..pointCount), keeping the
  // entries below; a negative count is refused.
  bool RedimAg2(int direction, int sign, int pointCount, int force);
  std::optional<double> tkpSp(int direction, int sign, int point, int force) const;
  bool SetTkpSp(int direction, int sign, int point, int force, double value);
  bool RedimTkp(int direction, int sign, int point, int placementCount, int force);
  std::optional<std::int16_t> tkpNp(int direction, int sign, int point, int force) const;
  // The number of points the set was sized to (0 for a set never sized).
  std::optional<std::int16_t> PointCount(int direction, int sign, int force) const;

  // ---- the vehicle ----
  std::optional<double> tkpLng(int direction) const;
  bool SetTkpLng(int direction, double length);
  const std::string& tkpNm() const { return name_; }
  void SetTkpNm(std::string name) { name_ = std::move(name); }
  std::int16_t tkpSrs() const { return series_; }
  void SetTkpSrs(std::int16_t series) { series_ = series; }

  // ---- load lines ----
  std::optional<std::int16_t> thNs(int line) const;
  // Any count is stored; Trans_Th refuses a count beyond 20.
  bool SetThNs(int line, std::int16_t count);
  std::optional<double> thDdx(int line, int load) const;
  bool SetThDdx(int line, int load, double position);
  std::optional<double> thDpp(int line, int load) const;
  bool SetThDpp(int line, int load, double load_kN);
  // Load line direction + 2 := load line `direction` turned end for end.
  // False for a direction other than 0 or 1; a count beyond 20 is copied and
  // then nothing more is done (false).
  bool Trans_Th(int direction);

  // ---- placements ----
  const LoadPlacement* Placement(int direction, int sign, int point, int placement, int force) const;
  LoadPlacement* MutablePlacement(int direction, int sign, int point, int placement, int force);
  std::optional<std::int16_t> TkpNt(int direction, int sign, int point, int placement, int force) const;
  std::optional<double> TkpQp(int direction, int sign, int point, int placement, int force) const;
  std::optional<std::int16_t> TkpRp(int direction, int sign, int point, int placement, int force) const;
  std::optional<double> TkpDxx(int direction, int sign, int point, int placement, int load, int force) const;
  std::optional<double> TkpDdx(int direction, int sign, int point, int placement, int load, int force) const;
  std::optional<double> TkpDpp(int direction, int sign, int point, int placement, int load, int force) const;
  bool SetTkpNt(int direction, int sign, int point, int placement, int force, std::int16_t count);
  bool SetTkpQp(int direction, int sign, int point, int placement, int force, double start);
  bool SetTkpRp(int direction, int sign, int point, int placement, int force, std::int16_t reversed);
  bool SetTkpLoad(int direction, int sign, int point, int placement, int load, int force, double position,
                  double ordinate, double product);

  // Empties every shear set (point count 0, no entries).
  void ClearShearSets();

  bool operator==(const MovingLoadResult&) const = default;

 private:
  const EffectSet* Set(int direction, int sign, int force) const;
  EffectSet* Set(int direction, int sign, int force);
  const PointPlacements* Point(int direction, int sign, int point, int force) const;

  std::int16_t series_ = 0;
  std::string name_;
  std::array<double, 2> lineLength_{};
  std::array<LoadLine, 4> loadLines_{};
  std::array<std::array<EffectSet, 2>, 2> momentSets_{};  // [direction][sign]
  std::array<std::array<EffectSet, 2>, 2> shearSets_{};
};

}  // namespace dravik::kelvane::ui

