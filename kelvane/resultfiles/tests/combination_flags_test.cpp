#include "kelvane/resultfiles/combination_flags.h"

#include <gtest/gtest.h>

#include "beam_test_support.h"

namespace dravik::kelvane {
namespace {

using beam_test::ProgramFolder;

struct FlagCase {
  std::vector<std::string> lines;
  bool read;
  CombinationFlags expected;  // after a start from {7, 8}
};

// Line 1 holds "slab designed,beams designed" ("%d,%d"); the lines after it
// are the combination tables, which are not read.
TEST(CombinationFlags, FirstTwoItemsOfTheFile) {
  const FlagCase cases[] = {
      {{"1,1", "1,1,1,1,1"}, true, {1, 1}},
      {{"0,1", "1,1,1,1,1"}, true, {0, 1}},
      {{"1,0"}, true, {1, 0}},
      {{"0,0"}, true, {0, 0}},
      // The items are taken in sequence whatever the line ends.
      {{"1", "0,5,5,5,5"}, true, {1, 0}},
      {{"", "0,1"}, true, {0, 1}},
      {{" 1 , 0 ,9"}, true, {1, 0}},
      {{"1.0,2.0"}, true, {1, 2}},
      // All or nothing: both flags keep their values.
      {{"1"}, false, {7, 8}},
      {{}, false, {7, 8}},
      {{"1,40000"}, false, {7, 8}},
      {{"1.0,2.5"}, false, {7, 8}},  // a flag with a fraction is none rounded
      {{"1,x"}, false, {7, 8}},
      {{"1,\"1\""}, false, {7, 8}},
      {{"1,"}, false, {7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? std::string("(empty file)") : c.lines.front());
    ProgramFolder folder;
    folder.WriteLines("DATA/JOB.cmb", c.lines);
    CombinationFlags flags{7, 8};
    EXPECT_EQ(static_cast<bool>(ReadCombinationFlags(flags, folder.path(), "JOB")), c.read);
    EXPECT_EQ(flags, c.expected);
  }
}

TEST(CombinationFlags, MissingFileKeepsTheEarlierValues) {
  ProgramFolder folder;
  CombinationFlags flags;
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, CombinationFlags{});  // 0 and 0 after start-up

  folder.WriteLines("DATA/JOB.cmb", {"0,1"});
  ASSERT_TRUE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
  std::filesystem::remove(folder.path() / "DATA" / "JOB.cmb");
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
  std::filesystem::remove_all(folder.path() / "DATA");
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
}

TEST(CombinationFlags, FileOfTheRunDataName) {
  ProgramFolder folder;
  folder.WriteLines("DATA/桟橋A.cmb", {"1,0"});
  folder.WriteLines("DATA/JOB.cmb", {"0,1"});
  CombinationFlags flags;
  ASSERT_TRUE(ReadCombinationFlags(flags, folder.path(), "桟橋A"));
  EXPECT_EQ(flags, (CombinationFlags{1, 0}));
  // A data name that would leave the DATA folder is refused.
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "../JOB"));
  EXPECT_EQ(flags, (CombinationFlags{1, 0}));
}

}  // namespace
}  // namespace dravik::kelvane
