#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace dravik::platform {
namespace {

TEST(FileNames, ConvertsCp932NamesToUtf8) {
  // ソ表 end in 0x5C, the byte of a backslash; it must stay part of the name.
  auto name = FileNameFromCp932("\x83\x5C\x95\x5C" "01");
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, "ソ表01");
  auto path = DataFilePath("/prog", *name, "sbk");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->string(), "/prog/DATA/ソ表01.sbk");
}

TEST(FileNames, RefusesNamesThatLeaveTheFolder) {
  for (const char* bad : {"", ".", "..", "a/b", "../x"}) {
    EXPECT_FALSE(FileNameFromCp932(bad)) << bad;
    EXPECT_FALSE(DataFilePath("/prog", bad, "sbk")) << bad;
  }
  EXPECT_FALSE(FileNameFromCp932(std::string_view("a\0b", 3)));
  EXPECT_FALSE(FileNameFromCp932("\x81"));  // not CP932
}

}  // namespace
}  // namespace dravik::platform
