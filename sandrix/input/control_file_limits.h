#pragma once
// Sizes of the builder's records. A control file whose counts or codes lie
// outside them is damaged: the run stops instead of reading past a record.

namespace dravik::sandrix {

inline constexpr int kMaxPileRowsPar = 97;    // 99 coordinates with the two edges
inline constexpr int kMaxPileRowsPerp = 98;   // 100 coordinates with the two edges
inline constexpr int kMaxStudyPositions = 21;
inline constexpr int kMaxCorrosionZones = 8;  // per perpendicular pile row
inline constexpr int kMaxSoilLayers = 29;     // per pile
inline constexpr int kMaxConcentratedLoads = 32;  // per load case
inline constexpr int kMaxPatches = 12;        // per vehicle
inline constexpr int kMaxAxles = 20;          // per load line
inline constexpr int kMaxUpliftCoefs = 22;    // per direction
inline constexpr int kMaxBarLayers = 3;       // per beam side
inline constexpr int kMaxSelfWeightPoints = 198;  // 200 with the two end points

// Codes that select an entry of a table.
inline constexpr int kKhMethodCount = 6;       // Kh methods 1 to 6 in the file
inline constexpr int kVehicleSeriesCount = 4;  // series 0 to 3
inline constexpr int kPileMaterialCount = 2;   // 0 SKK400, 1 SKK490

}  // namespace dravik::sandrix
