// Moving-load definition files: the example vehicle written byte for byte and
// read back, surplus patch lines consumed in step, and failed loads and saves
// that leave the vehicle and the file as they were.

#include "kelvane/data/moving_load_file.h"

#include <gtest/gtest.h>

#include "example_truck.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::ExampleTruck;
using testing::kExampleTruckBytes;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::filesystem::path kMovingLoadFixtures = DRAVIK_FIXTURES;

TEST(MovingLoadFile, WritesTheExampleByteForByte) {
  TempFolder folder;
  MovingLoadFileBuffer buffer{ExampleTruck()};
  auto path = folder / "トラック.TKD";
  ASSERT_TRUE(SaveMovingLoadFile(buffer, path));
  EXPECT_EQ(ReadBytes(path), kExampleTruckBytes);
}

TEST(MovingLoadFile, ReadsTheExampleBackAndKeepsWhatTheFileDoesNotHold) {
  TempFolder folder;
  WriteBytes(folder / "A.TKD", kExampleTruckBytes);
  MovingLoadFileBuffer buffer;
  buffer.record.ListSelected = {1, 1};  // of the vehicle last copied in
  buffer.record.PatchX[5] = 7.5;        // beyond the file's one patch
  buffer.record.Name = "古い名前";
  ASSERT_TRUE(LoadMovingLoadFile(buffer, folder / "A.TKD"));
  MovingLoad expected = ExampleTruck();
  expected.ListSelected = {1, 1};
  expected.PatchX[5] = 7.5;
  EXPECT_EQ(buffer.record, expected);
}

TEST(MovingLoadFile, AVehicleWithoutPatchesAndLoadsTakesSevenLines) {
  TempFolder folder;
  MovingLoadFileBuffer buffer;
  buffer.record.Name = "空";
  buffer.record.RatedLoad = 10;
  ASSERT_TRUE(SaveMovingLoadFile(buffer, folder / "E.TKD"));
  EXPECT_EQ(ReadBytes(folder / "E.TKD"),
            "\x8B\xF3\r\n"  // 空
            "          0          0\r\n"
            "          0     10.000\r\n"
            "      0.000      0.000          0\r\n"
            "          0\r\n"
            "          0\r\n"
            "          0\r\n");
}

// Fourteen patches do not fit the twelve of a vehicle: read as twelve, two
// of the forklift's loads would be lost without a word.
TEST(MovingLoadFile, MorePatchesThanAVehicleHoldsAreRefused) {
  MovingLoadFileBuffer buffer;
  const Status read = LoadMovingLoadFile(buffer, kMovingLoadFixtures / "tkd_fourteen_patches.TKD");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), "開こうとしているファイルは壊れています（5 行目の「接地面の数」の 1 番目の値 14 が 0～12 "
                          "にありません）。\r読み込みを中止しました");
  EXPECT_EQ(buffer.record, MovingLoad{});
}

TEST(MovingLoadFile, AFailedLoadLeavesTheBufferAsItWas) {
  TempFolder folder;
  // The example cut after its first load line: the length line's two loads are missing.
  WriteBytes(folder / "short.TKD", kExampleTruckBytes.substr(0, kExampleTruckBytes.find("          2\r\n")));
  for (const char* name : {"missing.TKD", "short.TKD"}) {
    SCOPED_TRACE(name);
    MovingLoadFileBuffer buffer{ExampleTruck()};
    buffer.record.Name = "編集中";
    MovingLoad before = buffer.record;
    EXPECT_FALSE(LoadMovingLoadFile(buffer, folder / name));
    EXPECT_EQ(buffer.record, before);
  }
}

// A wheel load "2x.500" is no number: read by its leading digits it would be
// a patch of 2 kN. The load is refused naming the line and the field's
// place on it, and the vehicle being edited stays as it was.
TEST(MovingLoadFile, AMalformedNumberIsRefusedNamingItsLine) {
  TempFolder folder;
  std::string bytes = kExampleTruckBytes;
  const std::string patch = "      0.000      0.000      0.500      0.200     50.000";
  bytes.replace(bytes.find(patch), patch.size(), "      0.000      0.000      0.500      0.200     2x.500");
  WriteBytes(folder / "damaged.TKD", bytes);
  MovingLoadFileBuffer buffer{ExampleTruck()};
  buffer.record.Name = "編集中";
  const MovingLoad before = buffer.record;
  const Status read = LoadMovingLoadFile(buffer, folder / "damaged.TKD");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(),
            "開こうとしているファイルは壊れています（6 行目の 5 番目の値「2x.500」が数値ではありません）。\r"
            "読み込みを中止しました");
  EXPECT_EQ(buffer.record, before);
}

// A wheel load left empty or cut off by the end of its line would be a patch
// of 0 kN, and 1E+308 fits the field's columns but is no load the file's
// writer can put there: each is refused naming the line and the field.
TEST(MovingLoadFile, AnEmptyOrOverwideFieldIsRefusedNamingItsLine) {
  const std::string patch = "      0.000      0.000      0.500      0.200     50.000";
  const std::string damaged = "開こうとしているファイルは壊れています（6 行目の 5 番目の値";
  const std::string end = "）。\r読み込みを中止しました";
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"      0.000      0.000      0.500      0.200           ", damaged + "がありません" + end},
      {"      0.000      0.000      0.500      0.200", damaged + "がありません" + end},
      {"      0.000      0.000      0.500      0.200     1E+308", damaged + "「1E+308」は欄に収まる数ではありません" + end},
      // 1 000 written over 13 columns: its first 11 read as 10.
      {"      0.000      0.000      0.500      0.200       1000.000", damaged + "「1000.000」は欄に収まる数ではありません" + end},
      {"      0.000      0.000      0.500      0.200     50.000x",
       "開こうとしているファイルは壊れています（6 行目の 5 番目の値「50.000x」は欄に収まる数ではありません）。"
       "\r読み込みを中止しました"},
      {"      0.000      0.000      0.500      0.200     50.000   abc",
       "開こうとしているファイルは壊れています（6 行目の最後の値の後ろに「abc」があります）。\r読み込みを中止しました"},
      {"      0.000      0.000      0.500      0.200     50.000      1.000",
       "開こうとしているファイルは壊れています（6 行目の最後の値の後ろに「1.000」があります）。\r読み込みを中止しました"},
      {"      0.000      0.000      0.500      0.200         ab", damaged + "「ab」が数値ではありません" + end},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TempFolder folder;
    std::string bytes = kExampleTruckBytes;
    bytes.replace(bytes.find(patch), patch.size(), c.line);
    WriteBytes(folder / "damaged.TKD", bytes);
    MovingLoadFileBuffer buffer{ExampleTruck()};
    buffer.record.Name = "編集中";
    const MovingLoad before = buffer.record;
    const Status read = LoadMovingLoadFile(buffer, folder / "damaged.TKD");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
    EXPECT_EQ(buffer.record, before);
  }
}

// Counts and codes inside the lists the editor writes: a patch count of -3
// or 0 loads past the record, a series of 7, a flag of 2 would each run as
// another vehicle. Each is refused naming its line and field.
TEST(MovingLoadFile, CountsAndCodesOutsideTheirListsAreRefused) {
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = " にありません）。\r読み込みを中止しました";
  const struct {
    std::string from;
    std::string to;
    std::string message;
  } cases[] = {
      {"          1          1\r\n", "          2          1\r\n", damaged + "2 行目の「床版で使用」の 1 番目の値 2 が 0～1" + end},
      {"          1          1\r\n", "          1         -1\r\n", damaged + "2 行目の「梁で使用」の 2 番目の値 -1 が 0～1" + end},
      {"          0    245.000\r\n", "          7    245.000\r\n", damaged + "3 行目の「種類」の 1 番目の値 7 が 0～3" + end},
      {"      2.750     12.000          0\r\n", "      2.750     12.000          2\r\n",
       damaged + "4 行目の「状態」の 3 番目の値 2 が 0～1" + end},
      {"          1\r\n      0.000      0.000", "         -3\r\n      0.000      0.000",
       damaged + "5 行目の「接地面の数」の 1 番目の値 -3 が 0～12" + end},
      {"          2\r\n", "         21\r\n", damaged + "9 行目の「荷重の数」の 1 番目の値 21 が 0～20" + end},
      {"          1\r\n      0.000      0.000", "        1.5\r\n      0.000      0.000",
       damaged + "5 行目の 1.5 は整数の欄に収まりません）。\r読み込みを中止しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    TempFolder folder;
    std::string bytes = kExampleTruckBytes;
    ASSERT_NE(bytes.find(c.from), std::string::npos);
    bytes.replace(bytes.find(c.from), c.from.size(), c.to);
    WriteBytes(folder / "damaged.TKD", bytes);
    MovingLoadFileBuffer buffer{ExampleTruck()};
    const Status read = LoadMovingLoadFile(buffer, folder / "damaged.TKD");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), c.message);
    EXPECT_EQ(buffer.record, ExampleTruck());
  }
}

// A save that fails says why and leaves the file that was there.
TEST(MovingLoadFile, AFailedSaveIsReportedAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    void (*spoil)(MovingLoad&);
    const char* reason;
  };
  const Case cases[] = {
      {"a name the calculation would skip", [](MovingLoad& m) { m.Name = "$トラック"; }, "「$」で始まっています"},
      {"a name with a line break", [](MovingLoad& m) { m.Name = "トラ\nック"; }, "改行"},
      {"a character outside CP932", [](MovingLoad& m) { m.Name = "トラック\xF0\x9F\x9A\x9A"; }, "CP932"},
      {"13 patches", [](MovingLoad& m) { m.PatchCount = 13; }, "接地面の数 13"},
      {"21 loads along the length", [](MovingLoad& m) { m.Lines[1].Count = 21; }, "全長方向の荷重の数 21"},
      {"a load wider than its field", [](MovingLoad& m) { m.PatchLoad[1] = 12345678.0; }, "収まりません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    auto path = folder / "T.TKD";
    WriteBytes(path, kExampleTruckBytes);
    MovingLoadFileBuffer buffer{ExampleTruck()};
    c.spoil(buffer.record);
    Status saved = SaveMovingLoadFile(buffer, path);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("荷重データファイルを書き込めません"), std::string::npos) << saved.error();
    EXPECT_NE(saved.error().find(c.reason), std::string::npos) << saved.error();
    EXPECT_EQ(ReadBytes(path), kExampleTruckBytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
  TempFolder folder;
  MovingLoadFileBuffer buffer{ExampleTruck()};
  EXPECT_FALSE(SaveMovingLoadFile(buffer, folder / "no such folder" / "T.TKD"));
}

}  // namespace
}  // namespace dravik::kelvane
