#include "kelvane/data/pile_grid.h"

#include <algorithm>

namespace dravik::kelvane {

void ResizePileGrid(std::vector<PileGridRow>& grid, int par, int perp, bool keep) {
  std::size_t rows = static_cast<std::size_t>(std::max(par + 1, 0));
  std::size_t piles = static_cast<std::size_t>(std::max(perp + 1, 0));
  if (!keep) grid.clear();
  grid.resize(rows);
  for (PileGridRow& row : grid) {
    if (!keep) row.Piles.clear();
    row.Piles.resize(piles);
  }
}

}  // namespace dravik::kelvane
