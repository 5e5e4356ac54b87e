#include "kelvane/runcontrol/startup_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kelvane/runcontrol/tests/run_test_folder.h"

namespace dravik::kelvane {
namespace {

// A fresh folder per test (the shared one names it so that a parameterised
// test's "/N" makes no subfolder that would be left behind).
class Folder {
 public:
  const std::filesystem::path& path() const { return folder_.path(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

 private:
  testing::RunTestFolder folder_;
};

struct VersionCase {
  const char* text;
  int number;
};

class MakeVersionNumberTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(MakeVersionNumberTest, TakesCharactersOneThreeAndFive) {
  auto number = MakeVersionNumber(GetParam().text);
  ASSERT_TRUE(number) << GetParam().text;
  EXPECT_EQ(*number, GetParam().number) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeVersionNumberTest,
                         ::testing::Values(VersionCase{"1.2.0", 31200}, VersionCase{"1.0.3", 31003},
                                           VersionCase{"1.0", 31000}, VersionCase{"1.10.2", 31100},
                                           VersionCase{"", 30000}, VersionCase{"A.2.3", 30203},
                                           VersionCase{"2.7.9", 32709}));

TEST(MakeVersionNumber, RefusesAVersionBeyondSixteenBits) {
  EXPECT_FALSE(MakeVersionNumber("3.0.0"));
}

TEST(DelimitedItems, ReadsLikeTheFormsRunTime) {
  EXPECT_EQ(DelimitedItems("1.2.0\n"), (std::vector<std::string>{"1.2.0"}));
  EXPECT_EQ(DelimitedItems("  \"1.0.3\",more text\n"), (std::vector<std::string>{"1.0.3", "more text"}));
  EXPECT_EQ(DelimitedItems("0\n1\n"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(DelimitedItems("0,1\n"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(DelimitedItems("\"a, b\" x,c\n"), (std::vector<std::string>{"a, b", "c"}));
}

TEST(ReadSystemVersion, TakesTheFirstItem) {
  Folder folder;
  folder.Write("SYSVER.DAT", "\"1.0.3\",2026\r\n");
  auto text = ReadSystemVersion(folder.path());
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, "1.0.3");
  EXPECT_EQ(*MakeVersionNumber(*text), 31003);
}

TEST(ReadSystemVersion, MissingOrEmptyFileIsAFailure) {
  Folder folder;
  EXPECT_FALSE(ReadSystemVersion(folder.path()));
  folder.Write("SYSVER.DAT", "\r\n");
  EXPECT_FALSE(ReadSystemVersion(folder.path()));
}

TEST(ShippedStartupFiles, GiveVersion31200AndBothFlagsZero) {
  const std::filesystem::path support = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support";
  auto text = ReadSystemVersion(support);
  ASSERT_TRUE(text) << text.error();
  auto number = MakeVersionNumber(*text);
  ASSERT_TRUE(number);
  EXPECT_EQ(*number, 31200);
  auto flags = ReadOrientationFlags(support);
  ASSERT_TRUE(flags) << flags.error();
  EXPECT_EQ(*flags, (std::array<std::int16_t, 2>{0, 0}));
}

struct FlagsCase {
  const char* bytes;
  bool ok;
  std::array<std::int16_t, 2> flags;
};

class ReadOrientationFlagsTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(ReadOrientationFlagsTest, ReadsTwoIntegers) {
  Folder folder;
  folder.Write("ZPr_Hoko", GetParam().bytes);
  auto flags = ReadOrientationFlags(folder.path());
  EXPECT_EQ(static_cast<bool>(flags), GetParam().ok) << GetParam().bytes;
  if (flags && GetParam().ok) {
    EXPECT_EQ(*flags, GetParam().flags);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOrientationFlagsTest,
                         ::testing::Values(FlagsCase{"0\r\n1\r\n", true, {0, 1}},
                                           FlagsCase{"1,1\r\n", true, {1, 1}},
                                           FlagsCase{"  -1\r\n00002\r\n", true, {-1, 2}},
                                           // Not cut to a flag of its first five characters.
                                           FlagsCase{"  -1\r\n00002xyz\r\n", false, {}},
                                           FlagsCase{"0\r\n123456\r\n", false, {}},
                                           FlagsCase{"0\r\n1.5\r\n", false, {}},
                                           FlagsCase{"0\r\n", false, {}},
                                           FlagsCase{"0\r\nabc\r\n", false, {}},
                                           FlagsCase{"0\r\n1x\r\n", false, {}}));

TEST(ReadOrientationFlags, MissingFileIsAFailure) {
  Folder folder;
  EXPECT_FALSE(ReadOrientationFlags(folder.path()));
}

}  // namespace
}  // namespace dravik::kelvane
