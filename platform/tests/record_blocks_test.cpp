// Blocks for tables of large records: each holds what its table puts in it,
// apart from every other block, whether it comes from the regions or, too
// small or too large for them, from the heap; and the room of a table given
// back serves the next.

#include "platform/record_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace dravik::platform {
namespace {

// A record of a size that does not divide a page, like the beam check points.
struct Record {
  std::int32_t id = 0;
  double values[883] = {};
  bool operator==(const Record&) const = default;
};
using Table = std::vector<Record, RecordAllocator<Record>>;

Record Numbered(int id) {
  Record r;
  r.id = id;
  for (int k = 0; k < 883; ++k) r.values[k] = id * 1000.0 + k;
  return r;
}

TEST(RecordBlocks, TablesHoldTheirOwnRecords) {
  // From one record (the heap) to a few hundred (the regions), and one too
  // large for a region (the heap again).
  const std::size_t sizes[] = {1, 8, 9, 40, 300, 41, 1200};
  std::vector<Table> tables;
  int id = 0;
  for (std::size_t size : sizes) {
    Table& t = tables.emplace_back();
    for (std::size_t j = 0; j < size; ++j) t.push_back(Numbered(++id));
  }
  tables[2].resize(3);    // given back in part
  tables[3] = tables[4];  // copied over a smaller table
  tables.erase(tables.begin() + 1);
  tables.emplace_back(50);  // value-initialised, in room that other records held
  id = 0;
  std::vector<std::vector<Record>> expected;
  for (std::size_t size : sizes) {
    auto& e = expected.emplace_back();
    for (std::size_t j = 0; j < size; ++j) e.push_back(Numbered(++id));
  }
  expected[2].resize(3);
  expected[3] = expected[4];
  expected.erase(expected.begin() + 1);
  expected.emplace_back(50);
  ASSERT_EQ(tables.size(), expected.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    ASSERT_EQ(tables[i].size(), expected[i].size()) << i;
    for (std::size_t j = 0; j < tables[i].size(); ++j) EXPECT_TRUE(tables[i][j] == expected[i][j]) << i << " " << j;
  }
}

TEST(RecordBlocks, RoomGivenBackServesTheNextTable) {
  constexpr std::size_t kBytes = 40 * 7088;
  void* first = TakeRecordBlock(kBytes);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(std::max_align_t), 0u);
  void* second = TakeRecordBlock(kBytes);
  ASSERT_NE(second, nullptr);
  EXPECT_GE(static_cast<char*>(second) - static_cast<char*>(first), static_cast<std::ptrdiff_t>(kBytes));
  EXPECT_TRUE(GiveRecordBlock(second, kBytes));
  EXPECT_TRUE(GiveRecordBlock(first, kBytes));
  // Every block of the region given back: the next one starts where the
  // first did.
  void* again = TakeRecordBlock(kBytes);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(GiveRecordBlock(again, kBytes));
}

TEST(RecordBlocks, LeavesOtherMemoryAlone) {
  EXPECT_EQ(TakeRecordBlock(std::size_t{64} << 20), nullptr);
  void* heap = std::malloc(kRecordBlockBytes);
  EXPECT_FALSE(GiveRecordBlock(heap, kRecordBlockBytes));
  std::free(heap);
}

}  // namespace
}  // namespace dravik::platform
