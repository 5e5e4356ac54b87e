#include "platform/record_blocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace dravik::platform {

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
// Eight 2 MB pages: the check points of the largest pier, and a copy of
// them, fit in one region.
constexpr std::size_t kRegionBytes = 8 * kHugePageBytes;
// A block larger than this comes from the heap, which maps it on its own.
constexpr std::size_t kLargestBlockBytes = kRegionBytes / 2;
constexpr std::size_t kBlockAlignment = 64;

// Blocks are handed out one after the other; a region is given back to the
// system once its last block is, except the last region, which starts
// again from its beginning for the next blocks.
class Regions {
 public:
  void* Take(std::size_t bytes) {
    if (bytes > kLargestBlockBytes) return nullptr;
    const std::size_t room = RoomOf(bytes);
    std::lock_guard<std::mutex> lock(mutex_);
    if (regions_.empty() || regions_.back().used + room > kRegionBytes) {
      char* base = MapRegion();
      if (!base) return nullptr;
      regions_.push_back({base});
    }
    Region& region = regions_.back();
    char* block = region.base + region.used;
    region.used += room;
    region.live += room;
    return block;
  }

  bool Give(void* block, std::size_t bytes) {
    const auto* at = static_cast<const char*>(block);
    std::lock_guard<std::mutex> lock(mutex_);
    const auto region = std::find_if(regions_.begin(), regions_.end(), [&](const Region& r) {
      return at >= r.base && at < r.base + kRegionBytes;
    });
    if (region == regions_.end()) return false;
    region->live -= RoomOf(bytes);
    if (region->live == 0) {
      if (region + 1 == regions_.end()) {
        region->used = 0;
      } else {
        ::munmap(region->base, kRegionBytes);
        regions_.erase(region);
      }
    }
    return true;
  }

 private:
  struct Region {
    char* base = nullptr;
    std::size_t used = 0;  // bytes handed out since the region was made or emptied
    std::size_t live = 0;  // of them, bytes not given back
  };

  static std::size_t RoomOf(std::size_t bytes) { return (bytes + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment; }

  // A region aligned to a 2 MB page, so that the system can back all of it
  // with such pages; where it does not (the setting is the system's), the
  // region works the same with 4 KB pages.
  static char* MapRegion() {
    void* mapped = ::mmap(nullptr, kRegionBytes + kHugePageBytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto raw = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (raw + kHugePageBytes - 1) & ~(std::uintptr_t{kHugePageBytes} - 1);
    if (start > raw) ::munmap(mapped, start - raw);
    if (const std::size_t tail = raw + kHugePageBytes - start; tail > 0)
      ::munmap(reinterpret_cast<void*>(start + kRegionBytes), tail);
    auto* base = reinterpret_cast<char*>(start);
    ::madvise(base, kRegionBytes, MADV_HUGEPAGE);
    return base;
  }

  std::mutex mutex_;
  std::vector<Region> regions_;  // the last one takes the new blocks
};

// Never destroyed: a table destroyed at the program's end may still give
// its block back.
Regions& TheRegions() {
  static Regions* regions = new Regions;
  return *regions;
}

}  // namespace

void* TakeRecordBlock(std::size_t bytes) { return TheRegions().Take(bytes); }

bool GiveRecordBlock(void* block, std::size_t bytes) { return TheRegions().Give(block, bytes); }

}  // namespace dravik::platform
