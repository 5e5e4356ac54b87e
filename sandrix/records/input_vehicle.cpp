/*
 * Puts a vehicle's patches and axles in order of position and totals its patch loads. Sorting
 * rebuilds Patches from the two groups and leaves the loads as they are.
 */
#include "sandrix/records/input_vehicle.h"

#include <utility>

namespace dravik::sandrix {
namespace {

// Exchanges neighbours only when the first lies strictly further on, so
// equal positions keep their order.
template <class T, class Key>
void BubbleSort(std::vector<T>& items, Key key) {
  const std::size_t n = items.size();
  // Written as pass + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
  for (std::size_t pass = 0; pass + 1 < n; ++pass) {
    for (std::size_t k = 0; k + 1 < n - pass; ++k) {
      if (key(items[k]) > key(items[k + 1])) std::swap(items[k], items[k + 1]);
    }
  }
}

}  // namespace

void CInputVehicle::SortVehiclePatches() {
  PatchGroups[0].clear();
  PatchGroups[1].clear();
  for (const ContactPatch& p : Patches) PatchGroups[p.Y >= 0.0 ? 0 : 1].push_back(p);
  for (std::vector<ContactPatch>& group : PatchGroups) {
    BubbleSort(group, [](const ContactPatch& p) { return p.X; });
  }
  Patches = PatchGroups[0];
  Patches.insert(Patches.end(), PatchGroups[1].begin(), PatchGroups[1].end());
  for (std::vector<Axle>& line : Axles) {
    BubbleSort(line, [](const Axle& a) { return a.Position; });
  }
}

void CInputVehicle::SumVehicleLoad() {
  // Adds onto what TotalLoad already holds: 10 with patches of 30 and 20 becomes 60.
  for (const ContactPatch& p : Patches) TotalLoad += p.Load;
}

}  // namespace dravik::sandrix
