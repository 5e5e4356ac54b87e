#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"
#include "sandrix/files/analysis_input_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/analysis_input_check.h"
#include "sandrix/tests/fixture_folder.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::CheckAnalysisInput;
using testing::Cp932;
using testing::FixtureFolder;
using testing::ParsedAnalysisInput;

TEST(AnalysisModeTest, FromRunStatusAndBeamMethod) {
  struct Case {
    int runFlag, beamCalcMethod, mode;
  } const cases[] = {
      {0, 0, 0},  // calculation pass, beams with the frame alone
      {1, 0, 0},  // influence chain of a project without influence lines
      {1, 1, 1},  // influence-line pass
      {0, 1, 2},  // calculation pass with the placed vehicles
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnalysisMode(c.runFlag, c.beamCalcMethod), c.mode) << c.runFlag << " " << c.beamCalcMethod;
  }
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ReadLines(const fs::path& path) {
  auto lines = platform::ReadTextLinesBytes(path);
  EXPECT_TRUE(lines) << path;
  return lines ? *lines : std::vector<std::string>{};
}

// The control_2x3 fixture with the check direction, the beam method and the
// run status of the case.
struct RunCase {
  int direction;
  int beamCalcMethod;
  int runFlag;
};

std::string Name(const ::testing::TestParamInfo<RunCase>& info) {
  const RunCase& c = info.param;
  return std::string(c.direction == 0 ? "Perpendicular" : "Parallel") +
         (c.beamCalcMethod == 0 ? "Frame" : "Influence") + "Status" + std::to_string(c.runFlag);
}

void PrepareFixture(FixtureFolder& folder, const RunCase& c) {
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  // Lines 6 and 7 of the control file: the beam method and the direction.
  folder.EditControlLine("上部工コンクリートの設計基準強度", -2,
                         "          0          " + std::to_string(c.beamCalcMethod) + "          0");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -1,
                         "          " + std::to_string(c.direction));
  ASSERT_TRUE(platform::WriteTextLinesBytes(
      folder.path() / "CAL_FLG", {std::to_string(c.runFlag), Cp932("読込確認データ"), "0,0", "1"}));
}

class AnalysisInputRunTest : public ::testing::TestWithParam<RunCase> {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  FixtureFolder folder_;
};

TEST_P(AnalysisInputRunTest, FileHoldsTogetherAndMatchesTheModel) {
  const RunCase& c = GetParam();
  PrepareFixture(folder_, c);
  CDataBuilderDoc doc(folder_.path());
  const Status run = doc.RunDataBuilder();
  ASSERT_TRUE(run) << run.error();

  const fs::path file = folder_.path() / "WIN_QDM2.CAL";
  const std::string bytes = ReadBytes(file);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "9999,0\r\n");
  EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1) << "CR LF line ends";

  const bool influence = c.beamCalcMethod != 0;
  const std::vector<std::string> lines = ReadLines(file);
  const int expectedMode = !influence ? 0 : c.runFlag == 1 ? 1 : 2;
  EXPECT_EQ(lines.at(0), "1110," + std::to_string(expectedMode));
  ParsedAnalysisInput parsed;
  const std::string mismatch = CheckAnalysisInput(lines, influence ? 12 : 32, parsed);
  ASSERT_EQ(mismatch, "");

  // The counts are those of the model's lists.
  ASSERT_EQ(parsed.Blocks.size(), 7u);
  EXPECT_EQ(parsed.Blocks[0].Count, static_cast<int>(doc.ConcentratedLoads.size()));
  EXPECT_EQ(parsed.Blocks[1].Count, static_cast<int>(doc.DistributedLoads.size()));
  EXPECT_EQ(parsed.Blocks[2].Count, static_cast<int>(doc.Sections.size()));
  EXPECT_EQ(parsed.Blocks[3].Count, static_cast<int>(doc.SoilRecords.size()));
  EXPECT_EQ(parsed.Blocks[4].Count, static_cast<int>(doc.Nodes.size()));
  EXPECT_EQ(parsed.Blocks[5].Count, static_cast<int>(doc.Members.size()));
  // The study line is one row of 3 piles across (perpendicular) or one
  // column of 2 (parallel); the member groups follow.
  EXPECT_EQ(parsed.PileRecords, c.direction == 0 ? 3 : 2);
  EXPECT_EQ(parsed.GroupRecords, static_cast<int>(doc.MemberGroups.size()));
  EXPECT_GT(parsed.GroupRecords, 0);

  for (int table : {0, 1}) {
    EXPECT_EQ(parsed.Blocks[table].Lines.at(0),
              (std::vector<std::string>{"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0"}))
        << "record 0 of the load tables is all zeros";
  }
  // Control block: line 1 (rounding method 1, divisor 10, the direction,
  // allowable-stress design, pile self weight, 2 × 3 rows, 3 and 2 study
  // positions) and line 27 (the situations of the input, or the frame
  // situations of the influence-line run: 1, 常時＋地震時, クレーン設置時,
  // 牽引時 and 接岸時 in the perpendicular direction only, the uplift).
  EXPECT_EQ(lines.at(1), "1,10.0," + std::to_string(c.direction) + ",0,1,2,3,3,2,0");
  const std::string situations =
      !influence ? "1,1,1,0,1,1" : c.direction == 0 ? "1,1,1,1,1,1" : "1,1,1,0,0,1";
  EXPECT_EQ(lines.at(27), situations);
  if (c.direction == 0) {
    // Beam 0.9 + 1.4 deep, 1.2 wide; the parallel rows at 5 and 25 m with the
    // deck edge at 30 m give the line at 25 m a loading width of 10 + 5 m.
    EXPECT_EQ(lines.at(2), "24.000,345.000,490.000,25.000,200.000,2.300,1.200,15.000");
  }

  EXPECT_EQ(fs::exists(folder_.path() / "TK_data.csv"), influence);
  EXPECT_EQ(fs::exists(folder_.path() / "ktp_data.csv"), influence);
  EXPECT_EQ(fs::exists(folder_.path() / "DATA" / "読込確認データ.cmb"), influence);
  EXPECT_TRUE(fs::exists(folder_.path() / "rc_shgn.csv"));
}

INSTANTIATE_TEST_SUITE_P(BothDirectionsBothMethods, AnalysisInputRunTest,
                         ::testing::Values(RunCase{0, 0, 0}, RunCase{1, 0, 0}, RunCase{0, 1, 1},
                                           RunCase{1, 1, 1}, RunCase{0, 1, 0}, RunCase{1, 1, 0},
                                           RunCase{0, 0, 1}),
                         Name);

TEST(AnalysisInputParallelTest, ConcentratedLoadsInTheAxesOfTheFrameAnalysis) {
  batch::SetRoundingSwitch(0);
  FixtureFolder folder;
  PrepareFixture(folder, RunCase{1, 0, 0});
  CDataBuilderDoc doc(folder.path());
  ASSERT_TRUE(doc.RunDataBuilder());
  ParsedAnalysisInput parsed;
  ASSERT_EQ(CheckAnalysisInput(ReadLines(folder.path() / "WIN_QDM2.CAL"), 32, parsed), "");
  const auto& lines = parsed.Blocks[0].Lines;
  ASSERT_EQ(lines.size(), doc.ConcentratedLoads.size());
  bool anyHorizontal = false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto& v = doc.ConcentratedLoads[k].Values;
    // H along the line is the third value of the file, V stays second.
    EXPECT_DOUBLE_EQ(platform::ReadFileNumber(lines[k][2]).value_or(std::nan("")), batch::RoundTo(v[0], 3)) << k;
    EXPECT_DOUBLE_EQ(platform::ReadFileNumber(lines[k][1]).value_or(std::nan("")), batch::RoundTo(v[1], 3)) << k;
    EXPECT_DOUBLE_EQ(platform::ReadFileNumber(lines[k][0]).value_or(std::nan("")), batch::RoundTo(v[2], 3)) << k;
    EXPECT_DOUBLE_EQ(platform::ReadFileNumber(lines[k][3]).value_or(std::nan("")), batch::RoundTo(v[5], 3)) << k;
    anyHorizontal = anyHorizontal || v[0] != 0.0;
  }
  EXPECT_TRUE(anyHorizontal) << "the fixture's parallel cases hold horizontal loads";
  // Node coordinates with three decimals in this direction.
  const auto& node = parsed.Blocks[4].Lines.at(0);
  EXPECT_EQ(node[0].size() - node[0].find('.'), 4u) << node[0];
}

TEST(AnalysisInputFailureTest, FileThatCannotBeReplacedEndsTheRun) {
  batch::SetRoundingSwitch(0);
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  fs::create_directories(folder.path() / "WIN_QDM2.CAL" / "in the way");
  ::testing::internal::CaptureStderr();
  const int code = sandrix::Run(folder.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  batch::SetRoundingSwitch(0);
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("WIN_QDM2.CAL"), std::string::npos) << err;
}

// The new-file template and every example project, as kelvane hands them to
// the builder, on both passes.
struct ProjectCase {
  const char* file;
  int runFlag;
};

class ProjectAnalysisInputTest : public ::testing::TestWithParam<ProjectCase> {
 protected:
  void TearDown() override { batch::SetRoundingSwitch(0); }
};

TEST_P(ProjectAnalysisInputTest, FileHoldsTogether) {
  batch::SetRoundingSwitch(0);
  const ProjectCase& p = GetParam();
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / p.file, folder.path() / "QDM_WIN.CAL",
                fs::copy_options::overwrite_existing);
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder.path() / "CAL_FLG",
                                            {std::to_string(p.runFlag), "example", "0,0", "1"}));
  CDataBuilderDoc doc(folder.path());
  const Status run = doc.RunDataBuilder();
  ASSERT_TRUE(run) << run.error();
  const bool influence = doc.Control->BeamCalcMethod != 0;
  const std::vector<std::string> lines = ReadLines(folder.path() / "WIN_QDM2.CAL");
  ParsedAnalysisInput parsed;
  EXPECT_EQ(CheckAnalysisInput(lines, influence ? 12 : 32, parsed), "");
  EXPECT_EQ(parsed.Mode, AnalysisMode(p.runFlag, doc.Control->BeamCalcMethod));
  EXPECT_EQ(parsed.PileRecords + parsed.GroupRecords,
            parsed.Blocks.size() == 7 ? parsed.Blocks[6].Count : -1);
}

INSTANTIATE_TEST_SUITE_P(
    TemplateAndExamples, ProjectAnalysisInputTest,
    ::testing::Values(ProjectCase{"support/NEWFILE.QDM", 0}, ProjectCase{"support/NEWFILE.QDM", 1},
                      ProjectCase{"examples/allowable_stress_parallel.qdm", 0},
                      ProjectCase{"examples/allowable_stress_parallel.qdm", 1},
                      ProjectCase{"examples/inclined_piles_crane.qdm", 0},
                      ProjectCase{"examples/inclined_piles_crane.qdm", 1},
                      ProjectCase{"examples/two_vehicles_influence.qdm", 0},
                      ProjectCase{"examples/two_vehicles_influence.qdm", 1}));

}  // namespace
}  // namespace dravik::sandrix
