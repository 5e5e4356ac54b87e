#pragma once
// A vehicle that travels over the deck (truck or trailer, forklift, truck
// crane on outriggers, gantry crane): its contact patches, which load the
// deck slab, and its two load lines, which are moved along the influence
// lines of the beams.

#include <array>
#include <cstdint>
#include <string>

namespace dravik::kelvane {

// Points 1..Count; element 0 is never used.
struct LoadLine {
  std::int16_t Count = 0;  // 0..20
  std::array<double, 21> Position{};  // m from one end of the vehicle
  std::array<double, 21> Load{};      // kN

  bool operator==(const LoadLine&) const = default;
};

// The series code of a crane running on rails (ガントリークレーン).
inline constexpr std::int16_t kGantryCraneSeries = 3;

struct MovingLoad {
  std::int16_t BeamUse = 0;
  std::int16_t SlabUse = 0;
  std::string Name;
  // 0 トラック・トレーラー, 1 フォークリフト, 2 トラッククレーン(アウトリガー), 3 ガントリークレーン
  std::int16_t Series = 0;
  double RatedLoad = 0.0;  // kN
  std::int16_t Condition = 0;  // 0 常時, 1 地震時
  double TotalWidth = 0.0;   // m
  double TotalLength = 0.0;  // m
  std::int16_t PatchCount = 0;  // 0..12; patches 1..PatchCount
  std::array<double, 13> PatchX{};
  std::array<double, 13> PatchY{};
  std::array<double, 13> PatchWidthX{};
  std::array<double, 13> PatchWidthY{};
  std::array<double, 13> PatchLoad{};  // kN
  std::array<LoadLine, 2> Lines{};  // 0 across the width, 1 along the length
  std::array<std::int16_t, 2> ListSelected{};  // 0 slab list, 1 beam list

  bool operator==(const MovingLoad&) const = default;
};

}  // namespace dravik::kelvane
