#include "fennick/huge_page_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace dravik::fennick {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Pages of a block never touched cost nothing but address space.
constexpr std::size_t kBlock = 8 * kHugePage;

}  // namespace

HugePageStore::~HugePageStore() {
  for (const Mapping& m : mappings_) munmap(m.Base, m.Size);
}

void* HugePageStore::do_allocate(std::size_t bytes, std::size_t alignment) {
  if (bytes > (std::size_t{1} << 48)) throw std::bad_alloc();
  std::lock_guard<std::mutex> lock(mutex_);
  auto aligned = [&](char* p) {
    const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<char*>((v + alignment - 1) / alignment * alignment);
  };
  char* at = next_ ? aligned(next_) : nullptr;
  if (!at || bytes > static_cast<std::size_t>(end_ - at)) {
    // A new block of whole huge pages, starting on one: mapped a huge page
    // longer and used from the first huge page boundary.
    const std::size_t size = (std::max(kBlock, bytes + alignment) + kHugePage - 1) / kHugePage * kHugePage;
    void* base = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) throw std::bad_alloc();
    mappings_.push_back({base, size + kHugePage});
    const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(base);
    char* first = reinterpret_cast<char*>((v + kHugePage - 1) / kHugePage * kHugePage);
    // Without huge pages (not offered, or refused) the block is ordinary
    // memory.
    madvise(first, size, MADV_HUGEPAGE);
    next_ = first;
    end_ = first + size;
    at = aligned(next_);
  }
  next_ = at + bytes;
  return at;
}

}  // namespace dravik::fennick
