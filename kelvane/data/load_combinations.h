#pragma once
// Which loads enter which load combination: for the deck slab and for every
// beam line of both directions, for the ultimate and the serviceability limit
// state. A flag is 1 when the load of the column takes part, 0 when not; the
// tables keep whatever integer the file gave.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik::kelvane {

// Second index of the slab tables.
enum SlabLoadColumn : int {
  SlabPermanent = 0,            // 永 久 荷 重
  SlabSurcharge = 1,            // 上 載 荷 重
  SlabVehicleDistributed = 2,   // 車両分布荷重
  SlabVehicleConcentrated = 3,  // 車両集中荷重
  SlabUplift = 4,               // 揚  圧  力 (ultimate table only)
};

// Second index of the beam tables.
enum BeamLoadColumn : int {
  BeamPermanent = 0,
  BeamSurchargeOrdinary = 1,
  BeamSurchargeSeismic = 2,
  BeamUplift = 3,
  BeamTraction = 4,
  BeamBerthing = 5,
  BeamSeismicForce = 6,
  BeamVehicle = 7,
  BeamCraneOrdinary = 8,
  BeamCraneSeismic = 9,
  BeamPileHeadOrdinary = 10,
  BeamPileHeadSeismic = 11,
  BeamPileHeadTraction = 12,
  BeamPileHeadBerthing = 13,
  BeamWind = 14,
};

struct BeamCombinationSet {
  std::array<std::array<std::int16_t, 15>, 7> Ultimate{};
  std::array<std::array<std::int16_t, 15>, 4> Serviceability{};

  bool operator==(const BeamCombinationSet&) const = default;
};

// The most loads one beam combination may select: an ultimate combination
// six (the frame program has room for seven), a serviceability combination
// five, the load slots the beam check file keeps for it.
inline constexpr int kMostBeamUltimateLoads = 6;
inline constexpr int kMostBeamServiceabilityLoads = 5;

// "梁－荷重のCase-n の組み合わせ数が７以上です" for a combination, the case
// numbered from 1 as the combination window shows it, that selects more than
// `most` loads.
std::string BeamCombinationCountMessage(int caseNumber, int most);

struct LoadCombinationFlags {
  std::array<std::array<std::int16_t, 5>, 4> SlabUltimate{};
  std::array<std::array<std::int16_t, 4>, 3> SlabServiceability{};
  // Element p (1..count) is the p-th check position; element 0 is never used.
  std::vector<BeamCombinationSet> BeamCombinationsPerp{BeamCombinationSet{}};
  std::vector<BeamCombinationSet> BeamCombinationsPar{BeamCombinationSet{}};

  bool operator==(const LoadCombinationFlags&) const = default;
};

}  // namespace dravik::kelvane
