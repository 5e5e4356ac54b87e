#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixtureFolder;

std::vector<std::string> ReadVehicleLines(const fs::path& path) {
  auto lines = platform::ReadTextLinesBytes(path);
  EXPECT_TRUE(lines) << path;
  return lines ? *lines : std::vector<std::string>{};
}

// The control_2x3 fixture on the influence-line pass, in the direction given.
void PrepareInfluenceRun(FixtureFolder& folder, int direction) {
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -2, "          0          1          0");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -1,
                         "          " + std::to_string(direction));
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder.path() / "CAL_FLG",
                                            {"1", Cp932("読込確認データ"), "0,0", "1"}));
}

class VehicleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  FixtureFolder folder_;
};

TEST_F(VehicleFilesTest, VehicleFileOfTheFixture) {
  PrepareInfluenceRun(folder_, 0);
  ASSERT_EQ(sandrix::Run(folder_.path()), 0);
  // The truck: four patches of 50 + 40 + 30 + 20 kN, axles sorted to 1.0,
  // 2.5, 4.0 across its width, none along it. The gantry crane: no patch,
  // two legs sorted to 0.0 and 16.0 along its length.
  const std::vector<std::string> expected = {
      "2,0,0,0,0",
      Cp932("0,0,トラック２５ｔ"),
      "2.500,12.000,140.000,250.000",
      "3",
      "1.000,50.000",
      "2.500,75.000",
      "4.000,100.000",
      "0",
      Cp932("3,1,$ガントリークレーン"),
      "20.000,30.000,0.000,400.000",
      "0",
      "2",
      "0.000,300.000",
      "16.000,300.000",
  };
  EXPECT_EQ(ReadVehicleLines(folder_.path() / "TK_data.csv"), expected);
}

TEST_F(VehicleFilesTest, VehiclesNotOnTheBeamsAreLeftOut) {
  CDataBuilderDoc doc(folder_.path());
  doc.Control = std::make_unique<CControlHeader>();
  doc.Control->InfluenceLinePattern = 2;
  doc.Control->CraneInfluenceOption = 1;
  for (int k = 0; k < 3; ++k) {
    CInputVehicle v;
    v.Name = "V" + std::to_string(k + 1);
    v.BeamUse = k == 1 ? 0 : 1;
    v.Series = k;
    doc.Vehicles.push_back(v);
  }
  ASSERT_TRUE(doc.WriteVehicleFile());
  const std::vector<std::string> expected = {
      "2,2,0,0,1",
      "0,0,V1", "0.000,0.000,0.000,0.000", "0", "0",
      "2,0,V3", "0.000,0.000,0.000,0.000", "0", "0",
  };
  EXPECT_EQ(ReadVehicleLines(folder_.path() / "TK_data.csv"), expected);
}

TEST_F(VehicleFilesTest, PileHeadFileOfThePerpendicularStudyPosition) {
  PrepareInfluenceRun(folder_, 0);
  ASSERT_EQ(sandrix::Run(folder_.path()), 0);
  const std::vector<std::string> lines = ReadVehicleLines(folder_.path() / "ktp_data.csv");
  // Study position 1 of the perpendicular list (values 2100 + ...): three
  // supports (one per parallel study position) and two spans, two lines
  // each, then 7 + 4 lines of combination flags.
  ASSERT_EQ(lines.size(), 10u + 11u);
  const char* firsts[] = {"2101.000", "-2101.000", "2111.000", "-2111.000", "2121.000",
                          "-2121.000", "2102.000", "-2102.000", "2112.000", "-2112.000"};
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(lines[k].substr(0, lines[k].find(',')), firsts[k]) << k;
  }
  EXPECT_EQ(lines[0], "2101.000,2101.001,2101.002,2101.003,2101.004,2101.005,2101.006,2101.007");
  for (int k = 10; k < 21; ++k) {
    EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), ','), 14) << k;
  }
  // The second perpendicular combination record (the fifth of the file):
  // its first line.
  EXPECT_EQ(lines[10], "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1");
}

TEST_F(VehicleFilesTest, PileHeadFileOfTheParallelStudyPosition) {
  PrepareInfluenceRun(folder_, 1);
  ASSERT_EQ(sandrix::Run(folder_.path()), 0);
  const std::vector<std::string> lines = ReadVehicleLines(folder_.path() / "ktp_data.csv");
  // Study position 0 of the parallel list: two supports and one span.
  ASSERT_EQ(lines.size(), 6u + 11u);
  EXPECT_EQ(lines[0].substr(0, 8), "1001.000");
  EXPECT_EQ(lines[2].substr(0, 8), "1011.000");
  EXPECT_EQ(lines[4].substr(0, 8), "1002.000");
  EXPECT_EQ(lines[6], "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0");
}

TEST_F(VehicleFilesTest, CombinationFileHoldsBothDirections) {
  PrepareInfluenceRun(folder_, 0);
  ASSERT_EQ(sandrix::Run(folder_.path()), 0);
  const std::vector<std::string> lines =
      ReadVehicleLines(folder_.path() / "DATA" / "読込確認データ.cmb");
  ASSERT_EQ(lines.size(), 9u + 11u * (3 + 2));
  EXPECT_EQ(lines[0], "1,1");
  EXPECT_EQ(lines[1], "0,1,0,1,0");
  EXPECT_EQ(lines[5], "1,0,1,0");
  // Direction 0, study positions 0 and 1, three parallel and two
  // perpendicular records.
  EXPECT_EQ(lines[8], "0,0,1,3,2");
  EXPECT_EQ(lines[9], "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0");
}

TEST_F(VehicleFilesTest, MissingDataFolderEndsTheRun) {
  PrepareInfluenceRun(folder_, 0);
  fs::remove_all(folder_.path() / "DATA");
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder_.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find(".cmb"), std::string::npos) << err;
}

}  // namespace
}  // namespace dravik::sandrix
