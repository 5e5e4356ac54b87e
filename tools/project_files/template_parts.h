#pragma once
// Parts of the new-project template that the example projects build on.

#include <vector>

#include "kelvane/data/input_data.h"

namespace dravik::tools {

// The template's pile (steel pipe φ800 from the catalogue), its soil layers
// and the corrosion of a pile row.
kelvane::PileDimensionGroup Pile();
kelvane::PileSoilGroup Soil();
kelvane::PileCorrosionGroup Corrosion();
// The template's truck of 245 kN.
kelvane::MovingLoad Truck();
// The two-vehicle example's forklift of 150 kN (rated load 50 kN).
kelvane::MovingLoad Forklift();
// The crane example's gantry crane of 7.0 m gauge, 4 wheels of 350 kN.
kelvane::MovingLoad GantryCrane();

// Pile rows at the given cumulative positions (first 0, last the plan edge)
// along and across the face line: plan size, every pile as the template's,
// one pile counted per row, and the uplift spans with coefficient 1.
void SetPileLayout(kelvane::InputData& in, const std::vector<double>& along, const std::vector<double>& across);
void Piles(kelvane::InputData& in);

// What the pages and the load-combination dialog do before a project is
// saved: the check-position lists rebuilt, the pile-head force lists sized
// for them, and tables not set yet given their defaults.
void Complete(kelvane::InputData& in);

}  // namespace dravik::tools
