#pragma once
// Memory for tables of large records made fresh by the megabyte, such as the
// check points of every beam line that the desktop program reads back after
// each calculation (some 6 MB for the largest pier). Memory the process has
// never used costs a page fault for every 4 KB of it, and on a virtual
// machine each fault costs microseconds: sizing those tables took longer
// than reading the file that fills them. Blocks of RecordAllocator come
// instead from regions of a few megabytes that the system may back with
// 2 MB pages, one fault each, and a region whose blocks have all been given
// back serves the next table without any.
//
// A block holds what its table puts in it: the allocator only gives room,
// and the table constructs its records there as it would in any other
// memory. Smaller blocks, and any the regions cannot give, come from the
// ordinary heap.

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

// The address sanitizer watches the heap's blocks only.
#if defined(__SANITIZE_ADDRESS__)
#define DRAVIK_RECORD_BLOCKS_ON_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVIK_RECORD_BLOCKS_ON_THE_HEAP 1
#endif
#endif
#ifndef DRAVIK_RECORD_BLOCKS_ON_THE_HEAP
#define DRAVIK_RECORD_BLOCKS_ON_THE_HEAP 0
#endif

namespace dravik::platform {

// Blocks of at least this many bytes come from the regions.
inline constexpr std::size_t kRecordBlockBytes = 64 * 1024;

// A block of `bytes` from the regions, aligned for any record; nullptr when
// it is too large for them or no region can be made.
void* TakeRecordBlock(std::size_t bytes);
// Gives back a block of TakeRecordBlock with its size; false (and nothing
// done) for memory that is not of the regions.
bool GiveRecordBlock(void* block, std::size_t bytes);

template <class T>
struct RecordAllocator {
  using value_type = T;

  RecordAllocator() noexcept = default;
  template <class U>
  RecordAllocator(const RecordAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
#if !DRAVIK_RECORD_BLOCKS_ON_THE_HEAP
    // The sanitizer watches the heap's blocks only: under it every table
    // stays there, so that a record read past its table's end is caught.
    if (n * sizeof(T) >= kRecordBlockBytes) {
      if (void* block = TakeRecordBlock(n * sizeof(T))) return static_cast<T*>(block);
    }
#endif
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= kRecordBlockBytes && GiveRecordBlock(p, n * sizeof(T))) return;
    std::allocator<T>().deallocate(p, n);
  }

  template <class U>
  bool operator==(const RecordAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace dravik::platform
