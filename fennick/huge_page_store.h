#pragma once
// Storage for the placement lists of a run: thousands of small lists, all
// kept until the result files are written. Spread over the heap, every 4 KB
// page of them costs a page fault when first touched, a good part of the
// run's time; here they are laid out one after another in large blocks that
// the system may back with huge pages (one fault per 2 MB). Where it does
// not, the blocks are ordinary memory and cost what the heap would.

#include <cstddef>
#include <memory_resource>
#include <mutex>
#include <vector>

namespace dravik::fennick {

// A memory resource that hands out memory from its blocks in order and gives
// nothing back before it goes. Any thread may allocate.
class HugePageStore : public std::pmr::memory_resource {
 public:
  HugePageStore() = default;
  ~HugePageStore() override;
  HugePageStore(const HugePageStore&) = delete;
  HugePageStore& operator=(const HugePageStore&) = delete;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  struct Mapping {
    void* Base;
    std::size_t Size;
  };
  std::mutex mutex_;
  std::vector<Mapping> mappings_;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace dravik::fennick
