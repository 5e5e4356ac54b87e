#include "kelvane/data/default_load_combinations.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dravik::kelvane {

// clang-format off
const BeamCombinationMatrix kDefaultBeamCombinations = {{
    // 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14
    {{1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},  // vehicles
    {{1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},  // crane
    {{1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},  // traction
    {{1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},  // berthing
    {{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},  // uplift
    {{1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0}},  // seismic, vehicles
    {{1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0}},  // seismic, crane
}};
// clang-format on

namespace {

// Each slab case is the permanent load plus one other load.
void SetSlabTable(auto& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].fill(0);
    table[i][SlabPermanent] = 1;
    table[i][i + 1] = 1;
  }
}

BeamCombinationSet* BeamLine(std::vector<BeamCombinationSet>& lines, int p) {
  if (p < 1 || static_cast<std::size_t>(p) >= lines.size()) return nullptr;
  return &lines[static_cast<std::size_t>(p)];
}

// Copies the given rows of the matrix into the table (rows left out become
// zero), load columns 0..columns−1.
template <std::size_t Rows>
void SetBeamTable(std::array<std::array<std::int16_t, 15>, Rows>& table, const std::array<int, Rows>& matrixRows,
                  std::size_t columns) {
  for (std::size_t r = 0; r < Rows; ++r)
    for (std::size_t k = 0; k < columns; ++k)
      table[r][k] = matrixRows[r] < 0 ? 0 : kDefaultBeamCombinations[static_cast<std::size_t>(matrixRows[r])][k];
}

template <typename Table>
bool NoFlagIn(const Table& table, std::size_t columns) {
  for (const auto& row : table)
    for (std::size_t k = 0; k < columns; ++k)
      if (row[k] != 0) return false;
  return true;
}

bool BeamLineUnset(const BeamCombinationSet& set) {
  return NoFlagIn(set.Ultimate, BeamWind) && NoFlagIn(set.Serviceability, BeamWind);
}

// The check positions counted, at most as many as the array holds.
int BeamLineCount(std::int16_t count, const std::vector<BeamCombinationSet>& lines) {
  if (count < 0 || lines.empty()) return 0;
  return std::min<int>(count, static_cast<int>(lines.size()) - 1);
}

}  // namespace

void SetDefaultSlabCombination(LoadCombinationFlags& flags, int which) {
  if (which == 0)
    SetSlabTable(flags.SlabUltimate);
  else
    SetSlabTable(flags.SlabServiceability);
}

void SetDefaultBeamCombinationPar(LoadCombinationFlags& flags, int p, int which) {
  BeamCombinationSet* set = BeamLine(flags.BeamCombinationsPar, p);
  if (!set) return;
  // The parallel direction has no traction or berthing: its columns 12 to 14
  // are not the defaults' business.
  if (which == 0)
    SetBeamTable<7>(set->Ultimate, {0, 1, -1, -1, 4, 5, 6}, 12);
  else
    SetBeamTable<4>(set->Serviceability, {0, 1, -1, -1}, 12);
}

void SetDefaultBeamCombinationPerp(LoadCombinationFlags& flags, int p, int which) {
  BeamCombinationSet* set = BeamLine(flags.BeamCombinationsPerp, p);
  if (!set) return;
  if (which == 0)
    SetBeamTable<7>(set->Ultimate, {0, 1, 2, 3, 4, 5, 6}, 15);
  else
    SetBeamTable<4>(set->Serviceability, {0, 1, 2, 3}, 15);
}

void SetDefaultLoadCombinations(InputData& data) {
  LoadCombinationFlags& flags = data.loadCombinations;
  const auto& counts = data.pier.CheckPositionCounts;
  SetDefaultSlabCombination(flags, 0);
  SetDefaultSlabCombination(flags, 1);
  for (int p = 1; p <= BeamLineCount(counts[1], flags.BeamCombinationsPar); ++p) {
    SetDefaultBeamCombinationPar(flags, p, 0);
    SetDefaultBeamCombinationPar(flags, p, 1);
  }
  for (int p = 1; p <= BeamLineCount(counts[0], flags.BeamCombinationsPerp); ++p) {
    SetDefaultBeamCombinationPerp(flags, p, 0);
    SetDefaultBeamCombinationPerp(flags, p, 1);
  }
}

// A table counts as not set when every counted flag is 0 (not when the flags
// add up to 0: a table holding 1 and −1 has been set).
void InitEmptyLoadCombinations(InputData& data) {
  LoadCombinationFlags& flags = data.loadCombinations;
  const auto& counts = data.pier.CheckPositionCounts;
  if (NoFlagIn(flags.SlabUltimate, 5) && NoFlagIn(flags.SlabServiceability, 4)) {
    SetDefaultSlabCombination(flags, 0);
    SetDefaultSlabCombination(flags, 1);
  }
  for (int p = 1; p <= BeamLineCount(counts[1], flags.BeamCombinationsPar); ++p) {
    if (!BeamLineUnset(flags.BeamCombinationsPar[static_cast<std::size_t>(p)])) continue;
    SetDefaultBeamCombinationPar(flags, p, 0);
    SetDefaultBeamCombinationPar(flags, p, 1);
  }
  for (int p = 1; p <= BeamLineCount(counts[0], flags.BeamCombinationsPerp); ++p) {
    if (!BeamLineUnset(flags.BeamCombinationsPerp[static_cast<std::size_t>(p)])) continue;
    SetDefaultBeamCombinationPerp(flags, p, 0);
    SetDefaultBeamCombinationPerp(flags, p, 1);
  }
}

}  // namespace dravik::kelvane
