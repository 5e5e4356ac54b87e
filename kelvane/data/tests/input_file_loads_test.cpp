// The input data file frame over the superstructure, the external loads, the
// moving loads and the slab self-weight together with the sections before
// them: a written file reads back and writes again byte for byte, the
// moving-load snapshot matches the loads right after a read, and a damaged
// or unwritable section changes nothing of the project.

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/input_file.h"
#include "sample_input.h"
#include "section_lines.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;
using testing::Line;
using testing::ReadBytes;
using testing::SampleInput;
using testing::TempFolder;
using testing::WriteBytes;

std::vector<SectionHandler> Sections() {
  std::vector<SectionHandler> built;
  for (const SectionHandler& s : kInputFileSections)
    if (s.entry <= 10 || s.entry == 12 || s.entry == 15 || s.entry == 16 || s.entry == 18 || s.entry == 20)
      built.push_back(s);
  return built;
}

ProgramState LoadsSampleState() {
  ProgramState state;
  state.data = SampleInput();
  state.ProgramVersion = 31200;
  state.ProjectFileName = "OLD.qdm";
  state.ProjectName = "OLD";
  state.DataChanged = -1;
  InputData& d = state.data;
  d.superstructure.SlabUnitWeight = 24.5;
  d.superstructure.DimA[1] = 1.25;
  d.superstructure.SlabBarPitch[1][1][0] = 175;
  d.superstructure.Beams[0].LayerCount = {1, 2};
  d.superstructure.Beams[0].BarsPerLayer = {{{8, 0, 0}, {7, 5, 0}}};
  d.superstructure.ShearBars[2] = {4, 200, 90, 2};
  d.superstructure.ConnectingSlabGradient = 1.5;
  d.LoadDirectionFlag = -1;
  d.externalLoads.WaveHeight = 1.5;
  d.externalLoads.CaseSurcharge[5] = 20;
  d.externalLoads.ConcentratedLoadCount[2] = 1;
  d.externalLoads.ConcentratedLoads[2].V[1] = 350;
  d.externalLoads.InfluenceSurcharge = {10, 5};
  d.externalLoads.InfluenceUpliftPressure = 12.6;  // the file holds 13
  d.MovingLoadCount = 2;
  d.MovingLoads.resize(3);
  d.MovingLoads[1].Name = "トラック";
  d.MovingLoads[1].RatedLoad = 245;
  d.MovingLoads[1].PatchCount = 1;
  d.MovingLoads[1].PatchLoad[1] = 50;
  d.MovingLoads[1].Lines[1].Count = 2;
  d.MovingLoads[1].Lines[1].Position[2] = 4;
  d.MovingLoads[1].Lines[1].Load = {0, 100, 100};
  d.MovingLoads[2].Name = "クレーン";
  d.MovingLoads[2].Series = 3;
  d.SlabSelfWeight[1].PointCount = 1;
  d.SlabSelfWeight[1].Load[1] = 10.8;
  d.externalLoads.SpanCount = {2, 1};
  d.externalLoads.CoefficientsPar = {0, 1.0, 1.2};
  d.externalLoads.CoefficientsPerp = {0, 1.0};
  return state;
}

// A new session: nothing of the sample but what the pages rebuild.
ProgramState LoadsOtherState() {
  ProgramState state;
  state.ProgramVersion = 31200;
  state.ProjectFileName = "A.qdm";
  InputData sample = SampleInput();
  state.data.pier.CheckPositionRowsPar = sample.pier.CheckPositionRowsPar;
  state.data.pier.CheckPositionRowsPerp = sample.pier.CheckPositionRowsPerp;
  state.data.pier.SelectedCheckPositionTextPar = sample.pier.SelectedCheckPositionTextPar;
  state.data.pier.SelectedCheckPositionTextPerp = sample.pier.SelectedCheckPositionTextPerp;
  return state;
}

TEST(InputFileLoads, AWrittenFileReadsBackAndWritesAgainByteForByte) {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState first = LoadsSampleState();
  ASSERT_TRUE(WriteInputSections(first, ui, folder / "A.qdm", InputFileMode::Project, Sections()));
  ProgramState second = LoadsOtherState();
  ASSERT_TRUE(ReadInputSections(second, ui, folder / "A.qdm", Sections()));
  ASSERT_TRUE(WriteInputSections(second, ui, folder / "B.qdm", InputFileMode::Project, Sections()));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadBytes(folder / "B.qdm"), ReadBytes(folder / "A.qdm"));

  EXPECT_EQ(second.data.superstructure, first.data.superstructure);
  ExternalLoadData loads = first.data.externalLoads;
  loads.InfluenceUpliftPressure = 13.0;
  EXPECT_EQ(second.data.externalLoads, loads);
  EXPECT_EQ(second.data.MovingLoadCount, 2);
  EXPECT_EQ(second.data.MovingLoads, first.data.MovingLoads);
  EXPECT_EQ(second.data.SlabSelfWeight, first.data.SlabSelfWeight);
}

TEST(InputFileLoads, RightAfterAReadTheSnapshotShowsNoMovingLoadChange) {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState first = LoadsSampleState();
  ASSERT_TRUE(WriteInputSections(first, ui, folder / "A.qdm", InputFileMode::Project, Sections()));
  ProgramState state = LoadsOtherState();
  state.movingLoadsSnapshot.MovingLoadsSnapshotCount = 5;
  ASSERT_TRUE(ReadInputSections(state, ui, folder / "A.qdm", Sections()));
  const MovingLoadsSnapshot& snapshot = state.movingLoadsSnapshot;
  EXPECT_EQ(snapshot.MovingLoadsSnapshotCount, state.data.MovingLoadCount);
  ASSERT_EQ(snapshot.Records.size(), 3u);
  EXPECT_EQ(snapshot.Records[1], state.data.MovingLoads[1]);
  EXPECT_EQ(snapshot.Records[2], state.data.MovingLoads[2]);
  EXPECT_EQ(snapshot.Records[1].Name, "トラック");

  // An edit afterwards is a difference from the snapshot.
  state.data.MovingLoads[2].RatedLoad = 1;
  EXPECT_NE(snapshot.Records[2], state.data.MovingLoads[2]);
}

// A file with more loads in a case than the record holds is damaged: it is
// refused with one message and the project stays as it was.
TEST(InputFileLoads, AFileWithTooManyLoadsInACaseChangesNothing) {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState first = LoadsSampleState();
  first.data.externalLoads.ConcentratedLoadCount[2] = 20;
  ASSERT_TRUE(WriteInputSections(first, ui, folder / "A.qdm", InputFileMode::Project, Sections()));
  std::string bytes = ReadBytes(folder / "A.qdm");
  const std::string twenty = "\r\n         20\r\n";
  std::size_t at = bytes.find(twenty);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, twenty.size(), "\r\n         21\r\n" + Line({"1.000", "1.000", "0.000", "0.000", "0", "0"}) + "\r\n");
  WriteBytes(folder / "A.qdm", bytes);

  ProgramState state = LoadsSampleState();
  state.FileVersion = 31100;
  const ProgramState before = state;
  EXPECT_FALSE(ReadInputSections(state, ui, folder / "A.qdm", Sections()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "ファイルエラー");
  EXPECT_NE(ui.messages[0].text.find("集中荷重の数が 20 を超えている"), std::string::npos);
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, 31100);
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.movingLoadsSnapshot, before.movingLoadsSnapshot);
}

// A moving-load name the calculation program would skip is never written:
// one report, the previous file kept, the project still unsaved.
TEST(InputFileLoads, ANameBeginningWithDollarIsNotWritten) {
  TempFolder folder;
  FakeUserInterface ui;
  ProgramState state = LoadsSampleState();
  state.data.MovingLoads[2].Name = "$クレーン";
  const ProgramState before = state;
  WriteBytes(folder / "A.qdm", "previous file\r\n");
  EXPECT_FALSE(WriteInputSections(state, ui, folder / "A.qdm", InputFileMode::Project, Sections()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("「$」で始まっています"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "A.qdm"), "previous file\r\n");
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.movingLoadsSnapshot, before.movingLoadsSnapshot);
}

}  // namespace
}  // namespace dravik::kelvane
