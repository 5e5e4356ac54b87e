#include "kelvane/resultfiles/combination_flags.h"

#include <gtest/gtest.h>

#include <functional>

#include "beam_test_support.h"

namespace dravik::kelvane {
namespace {

using beam_test::ProgramFolder;

// A combination file as the analysis-data builder writes it: line 1 the
// design flags, seven lines of slab flags, line 9 the check direction, the
// studied positions and the record counts (1 and 1), then the two records.
std::vector<std::string> CombinationFile(const std::string& first) {
  std::vector<std::string> lines{first,     "1,1,0,0,0", "1,0,1,0,0", "1,0,0,1,0", "1,0,0,0,1",
                                 "1,1,0,0", "1,0,1,0",   "1,0,0,1",   "0,0,0,1,1"};
  for (int row = 0; row < 22; ++row) lines.push_back("1,1,0,0,0,0,0,1,0,0,1,0,0,0,0");
  return lines;
}

TEST(CombinationFlags, FirstTwoItemsOfTheFile) {
  const struct {
    const char* first;
    CombinationFlags expected;
  } cases[] = {{"1,1", {1, 1}}, {"0,1", {0, 1}}, {"1,0", {1, 0}}, {"0,0", {0, 0}}, {" 1 , 0", {1, 0}},
               {"1.0,0.000", {1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    ProgramFolder folder;
    folder.WriteLines("DATA/JOB.cmb", CombinationFile(c.first));
    CombinationFlags flags{7, 8};
    const Status read = ReadCombinationFlags(flags, folder.path(), "JOB");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(flags, c.expected);
  }
}

// The file is checked against its layout, as the frame analysis and the
// report program read it: every damage is refused naming the file, the line
// and the item, and both flags keep their values.
TEST(CombinationFlags, DamagedFileIsRefusedNamingLineAndItem) {
  using Edit = std::function<void(std::vector<std::string>&)>;
  auto set = [](std::size_t index, std::string text) -> Edit {
    return [index, text](std::vector<std::string>& l) { l.at(index) = text; };
  };
  const struct {
    const char* what;
    Edit edit;
    const char* message;  // after the file's path
  } cases[] = {
      {"empty", [](std::vector<std::string>& l) { l.clear(); }, ": ends before data line 1"},
      {"cut at half", [](std::vector<std::string>& l) { l.resize(15); }, ": ends before data line 16"},
      {"first line of one item", set(0, "1"), " line 1 field 2: the field is empty where a number belongs"},
      {"items taken across the line end", [](std::vector<std::string>& l) { l.insert(l.begin(), "1"); },
       " line 1 field 2: the field is empty where a number belongs"},
      {"first line of three items", set(0, " 1 , 0 ,9"), " line 1 field 3: \"9\" follows the last field of the line"},
      {"blank first line", set(0, ""), " line 1 field 1: the field is empty where a number belongs"},
      {"flag 2", set(0, "1.0,2.0"), " line 1 field 2: the flag 2 is outside 0 to 1"},
      {"flag 99", set(3, "1,0,0,99,0"), " line 4 field 4: the flag 99 is outside 0 to 1"},
      {"flag 2.5", set(0, "1.0,2.5"), " line 1 field 2: \"2.5\" is not a whole number"},
      {"flag nan", set(5, "1,nan,0,0"), " line 6 field 2: \"nan\" is not one number"},
      {"flag of 40000", set(0, "1,40000"), " line 1 field 2: the flag 40000 is outside 0 to 1"},
      {"letters", set(0, "1,x"), " line 1 field 2: \"x\" is not one number"},
      {"quoted", set(0, "1,\"1\""), " line 1 field 2: \"\"1\"\" is not one number"},
      {"empty item", set(0, "1,"), " line 1 field 2: the field is empty where a number belongs"},
      {"check direction 7", set(8, "7,0,0,1,1"), " line 9 field 1: the check direction 7 is outside 0 to 1"},
      {"negative record count", set(8, "0,0,0,-1,1"), " line 9 field 4: the record count -1 is outside 0 to 21"},
      {"selected record outside its list", set(8, "0,0,1,1,1"),
       " line 9 field 3: the selected combination 1 is not one of the 1 of its list"},
      {"a slab line left out", [](std::vector<std::string>& l) { l.erase(l.begin() + 2); },
       " line 5 field 5: the field is empty where a number belongs"},
      {"a record line left out", [](std::vector<std::string>& l) { l.pop_back(); },
       ": ends before data line 31"},
      {"a record line repeated", [](std::vector<std::string>& l) { l.push_back(l.back()); },
       " line 32: \"1,1,0,0,0,0,0,1,0,0,1,0,0,0,0\" follows the last record the file's counts hold"},
      {"a record flag of 99", set(20, "1,1,0,0,0,0,0,99,0,0,1,0,0,0,0"),
       " line 21 field 8: the flag 99 is outside 0 to 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder;
    auto lines = CombinationFile("1,1");
    c.edit(lines);
    folder.WriteLines("DATA/JOB.cmb", lines);
    CombinationFlags flags{7, 8};
    const Status read = ReadCombinationFlags(flags, folder.path(), "JOB");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), (folder.path() / "DATA" / "JOB.cmb").string() + c.message);
    EXPECT_EQ(flags, (CombinationFlags{7, 8}));
    // Present but damaged: refused also where a missing file is no failure.
    EXPECT_FALSE(ReadCombinationFlagsIfPresent(flags, folder.path(), "JOB"));
    EXPECT_EQ(flags, (CombinationFlags{7, 8}));
  }
}

TEST(CombinationFlags, MissingFileKeepsTheEarlierValues) {
  ProgramFolder folder;
  CombinationFlags flags;
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, CombinationFlags{});  // 0 and 0 after start-up

  folder.WriteLines("DATA/JOB.cmb", CombinationFile("0,1"));
  ASSERT_TRUE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
  std::filesystem::remove(folder.path() / "DATA" / "JOB.cmb");
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
  // The results window's reader: no file is no failure, the flags stay.
  EXPECT_TRUE(ReadCombinationFlagsIfPresent(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
  std::filesystem::remove_all(folder.path() / "DATA");
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "JOB"));
  EXPECT_TRUE(ReadCombinationFlagsIfPresent(flags, folder.path(), "JOB"));
  EXPECT_EQ(flags, (CombinationFlags{0, 1}));
}

TEST(CombinationFlags, FileOfTheRunDataName) {
  ProgramFolder folder;
  folder.WriteLines("DATA/桟橋A.cmb", CombinationFile("1,0"));
  folder.WriteLines("DATA/JOB.cmb", CombinationFile("0,1"));
  CombinationFlags flags;
  ASSERT_TRUE(ReadCombinationFlags(flags, folder.path(), "桟橋A"));
  EXPECT_EQ(flags, (CombinationFlags{1, 0}));
  // A data name that would leave the DATA folder is refused.
  EXPECT_FALSE(ReadCombinationFlags(flags, folder.path(), "../JOB"));
  EXPECT_FALSE(ReadCombinationFlagsIfPresent(flags, folder.path(), "../JOB"));
  EXPECT_EQ(flags, (CombinationFlags{1, 0}));
}

}  // namespace
}  // namespace dravik::kelvane
