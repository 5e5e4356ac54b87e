#pragma once
// The largest pier the input accepts and what the batch programs make of it:
// the counts the report's readers meet in the files of the largest run. A
// count in a file above these is no run of ours (a damaged file); a count the
// readers store line by line (model nodes, section-force rows, influence
// rows, placements) grows with the beam line's length, which the input does
// not bound, and needs no limit: a file shorter than its count ends the read.

namespace dravik::mirolet {

// ---------------------------------------------------------------- the input
inline constexpr int kInputPileRows = 20;            // pile rows of either direction
inline constexpr int kInputSoilLayers = 20;          // soil layers of one pile
inline constexpr int kInputCorrosionZones = 8;       // corrosion zones of a perpendicular row
inline constexpr int kInputConcentratedLoads = 20;   // concentrated loads of one load case
inline constexpr int kInputMovingLoads = 20;         // vehicles of the moving-load table
inline constexpr int kInputVehiclePatches = 12;      // contact patches of one vehicle
inline constexpr int kInputLoadLinePoints = 20;      // axles of one load line

// ---------------------------------------------------------------- what the programs make of it
// A study line is one pile row or a pair of rows (front and rear).
inline constexpr int kStudyLineRows = 2;
// The situations of the perpendicular direction (6; the parallel has 4),
// each with the concentrated loads of its own load case.
inline constexpr int kLoadSituations = 6;
// A pile is cut from tip to head at every corrosion-zone limit, at the joint
// of its two sections and at every soil-layer top, and ends in its head
// member: 8 + 1 + 20 + 1 segments.
inline constexpr int kPileSegments = kInputCorrosionZones + 1 + kInputSoilLayers + 1;
// The beam line is cut at its pile heads (21 pieces between the two ends),
// at every concentrated load of every situation, and gains the connecting
// slab as one more member: 21 + 6 × 20 + 1.
inline constexpr int kBeamLineMembers = (kInputPileRows + 1) + kLoadSituations * kInputConcentratedLoads + 1;
// One beam combination per study position; the analysis-data builder
// takes at most 21 of each direction.
inline constexpr int kStudyPositions = 21;
// The fatigue check of the slab has up to 12 load levels, the beam's
// stress spectrum up to 5.
inline constexpr int kSlabFatigueLevels = 12;
inline constexpr int kBeamSpectrumLevels = 5;
// The frame analysis lists 9 load cases after a normal run, 12 after the
// influence-line pass.
inline constexpr int kModelLoadCases = 12;

}  // namespace dravik::mirolet
