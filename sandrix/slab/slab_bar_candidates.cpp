/*
 * Lists the bar arrangements to try in each of the eight check cells of a panel, with their steel
 * area per metre, and derives the effective depth and the table index of a bar. The three lists of
 * a cell run in parallel, one index naming one arrangement, so they are filled and reordered
 * together. The pitch of a cell only scales its areas.
 */
#include "sandrix/slab/slab_bar_candidates.h"

#include <string>
#include <utility>

#include "common/batch_helpers.h"
#include "sandrix/records/slab_panel.h"

namespace dravik::sandrix {

Result<SlabBarCandidates> BuildBarCandidates(
    const std::array<std::array<std::array<double, 2>, 2>, 2>& barPitch, const BarTables& bars,
    int smallestBarIndex, int twoBarTypes) {
  if (smallestBarIndex < 0 || smallestBarIndex >= kBarSizeCount) {
    return Fail("the smallest slab bar index " + std::to_string(smallestBarIndex) +
                " lies outside the bar table (0 to 12)");
  }
  SlabBarCandidates out;
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      for (int s = 0; s < 2; ++s) {
        const int cell = CellOf(s, j, i);
        const double barsPerMetre = BarsPerMetre(barPitch[j][s][i]);
        auto& area = out.Area[cell];
        auto& bar1 = out.Bar1[cell];
        auto& bar2 = out.Bar2[cell];
        // From index 10 this gives 3 single bars, or 9 arrangements with pairs, since each bar is
        // also joined with the two others.
        for (int b = smallestBarIndex; b < kBarSizeCount; ++b) {
          area.push_back(barsPerMetre * bars.BarArea[b]);
          bar1.push_back(bars.BarDesignation[b]);
          bar2.push_back(0.0);
          if (twoBarTypes == 0) continue;
          for (int b2 = smallestBarIndex; b2 < kBarSizeCount; ++b2) {
            if (b2 == b) continue;
            area.push_back(barsPerMetre * (bars.BarArea[b] + bars.BarArea[b2]));
            bar1.push_back(bars.BarDesignation[b]);
            bar2.push_back(bars.BarDesignation[b2]);
          }
        }
        // Exchange neighbours only when strictly larger: equal areas keep
        // the order made, so (b, b2) stays before (b2, b).
        const std::size_t count = area.size();
        for (std::size_t pass = 0; pass + 1 < count; ++pass) {
          for (std::size_t e = 0; e + 1 < count - pass; ++e) {
            if (area[e] > area[e + 1]) {
              std::swap(area[e], area[e + 1]);
              std::swap(bar1[e], bar1[e + 1]);
              std::swap(bar2[e], bar2[e + 1]);
            }
          }
        }
      }
    }
  }
  return out;
}

double SlabEffectiveDepthMm(double thicknessM, double coverMm, int s, int j, int haunchThird, double haunchM) {
  double d = thicknessM * 1000.0 - coverMm;
  // The constant is a third of 1000, so a 0.3 m haunch adds 100 mm and a 0.25 m haunch 83 mm.
  if (s == 0 && j == 0 && haunchThird != 0) d += batch::RoundTo(haunchM * 333.3333333333333, 0);
  return d;
}

int BarIndexOf(const BarTables& bars, double designation) {
  for (int b = 0; b < kBarSizeCount; ++b) {
    // Exact comparison suits values taken from Bar1 or Bar2, which were converted to double from
    // this same table.
    if (static_cast<double>(bars.BarDesignation[b]) == designation) return b;
  }
  return -1;
}

}  // namespace dravik::sandrix
