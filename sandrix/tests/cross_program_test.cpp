// The files the builder writes for the frame analysis and for the
// moving-load program, read by those programs' own readers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/batch_helpers.h"
#include "fennick/effect_records.h"
#include "fennick/fennick_run.h"
#include "fennick/vehicle_file.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/fixture_folder.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/frame/frame_member.h"
#include "torvane/frame/frame_pile.h"
#include "torvane/frame/frame_section.h"
#include "torvane/torvane_run.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixtureFolder;

struct CrossCase {
  int direction;
  int beamCalcMethod;  // with influence lines the influence-line pass is run
};

class AnalysisInputAcrossProgramsTest : public ::testing::TestWithParam<CrossCase> {
 protected:
  void TearDown() override { batch::SetRoundingSwitch(0); }
};

TEST_P(AnalysisInputAcrossProgramsTest, FrameAnalysisReadsTheModelAsBuilt) {
  batch::SetRoundingSwitch(0);
  const CrossCase& c = GetParam();
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -2,
                         "          0          " + std::to_string(c.beamCalcMethod) + "          0");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -1, "          " + std::to_string(c.direction));
  ASSERT_TRUE(platform::WriteTextLinesBytes(
      folder.path() / "CAL_FLG",
      {c.beamCalcMethod != 0 ? "1" : "0", Cp932("読込確認データ"), "0,0", "1"}));

  CDataBuilderDoc built(folder.path());
  const Status run = built.RunDataBuilder();
  ASSERT_TRUE(run) << run.error();

  torvane::CFrameAnalysisDoc read(folder.path());
  const Status status = read.ReadAnalysisInput();
  ASSERT_TRUE(status) << status.error();
  const bool influence = c.beamCalcMethod != 0;
  EXPECT_EQ(read.Mode, influence ? 1 : 0);
  EXPECT_EQ(read.LoadCaseCount, influence ? 12 : 32);
  EXPECT_EQ(read.CheckDirection, c.direction);
  EXPECT_EQ(read.MultiPileRow, built.MultiPileRow);

  ASSERT_EQ(read.ConcentratedLoads.size(), built.ConcentratedLoads.size());
  ASSERT_EQ(read.DistributedLoads.size(), built.DistributedLoads.size());
  ASSERT_EQ(read.Sections.size(), built.Sections.size());
  ASSERT_EQ(read.SoilLayers.size(), built.SoilRecords.size());
  ASSERT_EQ(read.Nodes.size(), built.Nodes.size());
  ASSERT_EQ(read.InputMembers.size(), built.Members.size());
  const std::vector<CPileCell*> piles = StudyLinePiles(built);
  ASSERT_EQ(read.Piles.size(), piles.size() + built.MemberGroups.size());

  for (std::size_t k = 0; k < built.Sections.size(); ++k) {
    EXPECT_NEAR(read.Sections[k]->YoungsModulus, built.Sections[k]->YoungsModulus, 0.0005) << k;
    EXPECT_EQ(read.Sections[k]->BundleCount, built.Sections[k]->BundleCount) << k;
  }
  for (std::size_t k = 0; k < built.Nodes.size(); ++k) {
    EXPECT_NEAR(read.Nodes[k]->X, built.Nodes[k]->X, 0.0005) << k;
    EXPECT_NEAR(read.Nodes[k]->Y, built.Nodes[k]->Y, 0.0005) << k;
  }
  for (std::size_t k = 0; k < built.Members.size(); ++k) {
    const torvane::CFrameMember& m = *read.InputMembers[k];
    if (influence) {
      EXPECT_EQ(m.InfluenceCode, built.Members[k]->InnerMember) << k;
    }
  }
  for (std::size_t p = 0; p < read.Piles.size(); ++p) {
    const bool pile = p < piles.size();
    const CPileCell& record = pile ? *piles[p] : built.MemberGroups[p - piles.size()];
    EXPECT_EQ(read.Piles[p]->UsesCharacteristicValue, pile ? 1 : 0) << p;
    ASSERT_EQ(read.Piles[p]->Segments.size(), record.MemberChain.size()) << p;
    for (std::size_t s = 0; s < record.MemberChain.size(); ++s) {
      EXPECT_EQ(read.Piles[p]->Segments[s], read.InputMembers[record.MemberChain[s]->Number]) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirectionsBothModes, AnalysisInputAcrossProgramsTest,
                         ::testing::Values(CrossCase{0, 0}, CrossCase{1, 0}, CrossCase{0, 1},
                                           CrossCase{1, 1}));

TEST(VehicleFileAcrossProgramsTest, MovingLoadProgramReadsTheVehiclesAsBuilt) {
  batch::SetRoundingSwitch(0);
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -2, "          0          1          0");
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder.path() / "CAL_FLG",
                                            {"1", Cp932("読込確認データ"), "0,0", "1"}));
  CDataBuilderDoc built(folder.path());
  ASSERT_TRUE(built.RunDataBuilder());
  batch::SetRoundingSwitch(0);

  fennick::CEffectDoc read;
  const Status status = fennick::ReadVehicleFile(folder.path(), read);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(read.InfluenceLinePattern, built.Control->InfluenceLinePattern);
  EXPECT_EQ(read.MovingLoadPattern, built.Control->MovingLoadPattern);
  ASSERT_EQ(read.Vehicles.size(), 2u);
  const CInputVehicle* written[] = {&built.Vehicles[0], &built.Vehicles[1]};
  for (std::size_t v = 0; v < 2; ++v) {
    const fennick::CEffectVehicle& r = read.Vehicles[v];
    const CInputVehicle& w = *written[v];
    EXPECT_EQ(r.Name, w.Name) << v;
    EXPECT_EQ(r.Series, w.Series) << v;
    EXPECT_EQ(r.Condition, w.Condition) << v;
    EXPECT_DOUBLE_EQ(r.WidthExtent, w.TotalWidth) << v;
    EXPECT_DOUBLE_EQ(r.LengthExtent, w.TotalLength) << v;
    EXPECT_DOUBLE_EQ(r.RatedLoad, w.RatedLoad) << v;
    for (int line = 0; line < 2; ++line) {
      ASSERT_EQ(r.LoadLines[line].AxleCount, w.AxleCount(line)) << v << " " << line;
      for (int a = 0; a < w.AxleCount(line); ++a) {
        EXPECT_DOUBLE_EQ(r.LoadLines[line].Ordinates[a], w.Axles[line][a].Position);
        EXPECT_DOUBLE_EQ(r.LoadLines[line].Products[a], w.Axles[line][a].Load);
      }
    }
  }
}

// The passes of a calculation with the builder's files: the frame analysis
// solves the model in both directions, on the normal run and on the
// influence-line chain (builder, frame analysis, moving loads, then builder
// and frame analysis of the calculation pass).
struct ChainCase {
  int direction;
  int beamCalcMethod;
};

class CalculationChainTest : public ::testing::TestWithParam<ChainCase> {
 protected:
  void TearDown() override { batch::SetRoundingSwitch(0); }
};

int RunQuietly(int (*run)(const fs::path&), const fs::path& folder, std::string& err) {
  ::testing::internal::CaptureStderr();
  const int code = run(folder);
  err = ::testing::internal::GetCapturedStderr();
  return code;
}

TEST_P(CalculationChainTest, FrameAnalysisSolvesTheBuiltModel) {
  const ChainCase& c = GetParam();
  FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  fs::create_directories(folder.path() / "DATA");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -2,
                         "          0          " + std::to_string(c.beamCalcMethod) + "          0");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -1, "          " + std::to_string(c.direction));
  auto flags = [&](int status) {
    ASSERT_TRUE(platform::WriteTextLinesBytes(folder.path() / "CAL_FLG",
                                              {std::to_string(status), "chain", "0,0", "0"}));
  };
  std::string err;
  if (c.beamCalcMethod != 0) {
    flags(1);
    ASSERT_EQ(RunQuietly(sandrix::Run, folder.path(), err), 0) << err;
    ASSERT_EQ(RunQuietly(torvane::Run, folder.path(), err), 0) << err;
    ASSERT_EQ(RunQuietly(fennick::Run, folder.path(), err), 0) << err;
  }
  flags(0);
  ASSERT_EQ(RunQuietly(sandrix::Run, folder.path(), err), 0) << err;
  ASSERT_EQ(RunQuietly(torvane::Run, folder.path(), err), 0) << err;
  if (c.beamCalcMethod != 0) {
    // The beam check file of the moving-load pass (its extension follows the
    // direction and the design method).
    bool written = false;
    for (const auto& entry : fs::directory_iterator(folder.path() / "DATA")) {
      const std::string name = entry.path().filename().string();
      written = written || name.rfind("chain.H", 0) == 0;
    }
    EXPECT_TRUE(written);
  } else {
    EXPECT_TRUE(fs::exists(folder.path() / "hbz_data.csv"));
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirectionsBothMethods, CalculationChainTest,
                         ::testing::Values(ChainCase{0, 0}, ChainCase{1, 0}, ChainCase{0, 1},
                                           ChainCase{1, 1}));

}  // namespace
}  // namespace dravik::sandrix
