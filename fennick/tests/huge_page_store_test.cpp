// The store of a run's placement lists: what it hands out is aligned, apart
// and writable, from any thread, also past the end of a block; and a run's
// searches leave every list in it (a list assigned across stores would
// silently be copied to the heap).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "fennick/moving_load_search.h"
#include "fennick/huge_page_store.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

TEST(HugePageStore, HandsOutAlignedMemoryApartFromEveryThread) {
  HugePageStore store;
  struct Piece {
    unsigned char* At;
    std::size_t Size;
    unsigned char Mark;
  };
  constexpr int kThreads = 4;
  std::vector<std::vector<Piece>> pieces(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937 rng(static_cast<unsigned>(t));
      for (int i = 0; i < 2000; ++i) {
        // Mostly lists of a few placements; now and then one longer than a
        // block of the store.
        const std::size_t size = i == 1000 ? (std::size_t{40} << 20) : 1 + rng() % 20000;
        const std::size_t alignment = std::size_t{1} << (rng() % 7);
        auto* at = static_cast<unsigned char*>(store.allocate(size, alignment));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u);
        const auto mark = static_cast<unsigned char>(rng());
        std::memset(at, mark, size);
        pieces[t].push_back({at, size, mark});
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<Piece> all;
  for (const auto& list : pieces) all.insert(all.end(), list.begin(), list.end());
  std::sort(all.begin(), all.end(), [](const Piece& a, const Piece& b) { return a.At < b.At; });
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0) {
      ASSERT_LE(all[i - 1].At + all[i - 1].Size, all[i].At);
    }
    // Nothing written after it overwrote it.
    ASSERT_EQ(all[i].At[0], all[i].Mark);
    ASSERT_EQ(all[i].At[all[i].Size - 1], all[i].Mark);
  }
}

TEST(HugePageStore, TheSearchesOfARunLeaveEveryListInItsStore) {
  std::mt19937_64 rng(20261216);
  for (int threads : {1, 3}) {
    CEffectDoc doc = testing::RandomDoc(rng);
    DispatchEffectSearch(doc, threads);
    ASSERT_TRUE(doc.PlacementStorage);
    int lists = 0;
    int placements = 0;
    for (const CEffectVehicle& vehicle : doc.Vehicles) {
      for (const auto* containers : {&vehicle.MomentLists, &vehicle.ShearLists}) {
        for (const std::vector<PlacementList>& slot : *containers) {
          for (const PlacementList& list : slot) {
            ++lists;
            placements += static_cast<int>(list.size());
            EXPECT_EQ(list.get_allocator().resource(), doc.PlacementStorage.get());
          }
        }
      }
    }
    EXPECT_GT(lists, 0);
    EXPECT_GT(placements, 0);
    // A copy of the document holds lists of its own, alike, on the heap.
    const CEffectDoc copy = doc;
    const PlacementList& first = copy.Vehicles[0].SelectPlacementList(0, 0, ForceKind::Moment, 0);
    EXPECT_EQ(first.size(), doc.Vehicles[0].SelectPlacementList(0, 0, ForceKind::Moment, 0).size());
    EXPECT_EQ(first.get_allocator().resource(), std::pmr::get_default_resource());
  }
}

}  // namespace
}  // namespace dravik::fennick
