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

TEST(MovingLoadFile, SurplusPatchLinesAreConsumedAndTheLoadLinesReadInStep) {
  MovingLoadFileBuffer buffer;
  ASSERT_TRUE(LoadMovingLoadFile(buffer, kMovingLoadFixtures / "tkd_fourteen_patches.TKD"));
  const MovingLoad& m = buffer.record;
  EXPECT_EQ(m.Name, "フォークリフト");
  EXPECT_EQ(m.Series, 1);
  EXPECT_EQ(m.RatedLoad, 150.0);
  EXPECT_EQ(m.TotalWidth, 2.0);
  EXPECT_EQ(m.TotalLength, 5.0);
  EXPECT_EQ(m.PatchCount, 12);
  for (std::size_t j = 1; j <= 12; ++j) {
    EXPECT_EQ(m.PatchX[j], 0.5 * static_cast<double>(j)) << j;
    EXPECT_EQ(m.PatchLoad[j], 10.0 * static_cast<double>(j)) << j;
  }
  EXPECT_EQ(m.Lines[0].Count, 1);
  EXPECT_EQ(m.Lines[0].Position[1], 1.25);
  EXPECT_EQ(m.Lines[0].Load[1], 80.0);
  EXPECT_EQ(m.Lines[1].Count, 2);
  EXPECT_EQ(m.Lines[1].Position[2], 3.0);
  EXPECT_EQ(m.Lines[1].Load[1], 60.0);
  EXPECT_EQ(m.Lines[1].Load[2], 70.0);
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
