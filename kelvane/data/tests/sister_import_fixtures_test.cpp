// The hand-made sister files of the fixtures folder, one per version branch
// of the layout and one per refusal, read through the import procedure; the
// expected values are read off the fixtures' own lines.

#include <filesystem>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/sister_import.h"
#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;

const fs::path kFixtures = DRAVIK_FIXTURES;

struct Read {
  ProgramState state;
  FakeUserInterface ui;
  Status status;
  int linesRead = 0;
  std::size_t lineCount = 0;
};

Read Import(const std::string& name) {
  Read r;
  r.state.ProjectFileName = name;
  r.status = ReadQnbFile(r.state, r.ui, (kFixtures / name).string());
  // The same lines once more, to count what the layout consumed.
  auto lines = platform::ReadTextLinesUtf8(kFixtures / name);
  EXPECT_TRUE(lines);
  InputData data;
  QnbImportValues values;
  r.linesRead = ReadQnbLines(*lines, data, values).linesRead;
  r.lineCount = lines->size();
  return r;
}

const PileDimensionGroup& Dims(const Read& r, std::size_t i, std::size_t k) {
  return r.state.data.PileGrid[i].Piles[k].dimensions;
}

TEST(SisterImportFixtures, Version11303OneBlockPerPile) {
  Read r = Import("qnb_v11303_per_pile.qnb");
  ASSERT_TRUE(r.status) << r.status.error();
  EXPECT_EQ(r.linesRead, static_cast<int>(r.lineCount));
  const InputData& d = r.state.data;
  EXPECT_EQ(d.conditions.JobTitle, "桟橋 テスト");
  EXPECT_EQ(d.conditions.ConcreteModulus, 25.5);
  EXPECT_EQ(d.conditions.LoadFactors[7][0], 1.8);
  EXPECT_EQ(d.conditions.StructureFactors[3], 1.05);
  EXPECT_EQ(d.conditions.MemberFactors[1][0], 1.25);
  EXPECT_EQ(d.conditions.SituationChecked, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(d.conditions.SeismicCoefficients, (std::array<double, 4>{0.15, 0, 0, 0}));
  EXPECT_EQ(d.conditions.PileValue200, 235.0);
  EXPECT_EQ(d.pier.PlanWidth, 30.25);
  EXPECT_EQ(d.pier.PileSpacingPerp, (std::vector<double>{0, 0, 5, 10}));
  EXPECT_EQ(d.pier.SavedPileSpacingPerp, d.pier.PileSpacingPerp);
  EXPECT_EQ(d.pier.LoadingWidth, 12.75);
  EXPECT_EQ(d.pier.SelectedCheckPositionPar, 2);
  const PileCorrosionGroup& c = d.PileGrid[0].Piles[2].corrosion;
  EXPECT_EQ(c.CorrosionUpperLimitMethod[1], 1);  // 99909: the virtual ground surface
  EXPECT_EQ(c.CorrosionUpperLimit[1], 0.0);
  EXPECT_EQ(c.CorrosionRate[1], 0.2);
  EXPECT_EQ(d.SlabSelfWeight[1].Load[2], 11.5);
  EXPECT_EQ(Dims(r, 1, 1).Diameter, 900.0);
  EXPECT_EQ(Dims(r, 1, 2).Diameter, 1000.0);
  EXPECT_EQ(Dims(r, 1, 2).InclinationAngle, 10.0);
  EXPECT_EQ(Dims(r, 1, 2).YieldStress, 315.0);
  EXPECT_EQ(Dims(r, 0, 2).Diameter, 0.0);
  const PileSoilGroup& s = d.PileGrid[1].Piles[1].soil;
  EXPECT_EQ(s.SoilLayerCount, 1);
  EXPECT_EQ(s.SubgradeReactionCoefficient[1], 12345678.5);
  EXPECT_EQ(s.DeformationModulus[1], 23456789.25);
  EXPECT_EQ(d.LoadDirectionFlag, 1);
  EXPECT_EQ(d.externalLoads.InfluenceUpliftFormula, 1);
  EXPECT_EQ(d.externalLoads.BerthingMethod, 1);
  EXPECT_EQ(d.externalLoads.CaseSurcharge[9], 19.0);
  EXPECT_EQ(d.externalLoads.ConcentratedLoads[0].V[1], 100.0);
  EXPECT_EQ(d.PileGrid[1].Piles[0].PileCount, 3);
  EXPECT_EQ(d.externalLoads.SpanCount, (std::array<std::int16_t, 2>{1, 0}));
  EXPECT_EQ(d.externalLoads.CoefficientsPar[1], 1.2);
  EXPECT_EQ(r.state.SectionPointPercent, 87.5);
  EXPECT_EQ(r.state.QnbPileGroupForm, 2);
  EXPECT_EQ(r.state.ImportedRowFlag, 1);
  EXPECT_EQ(r.ui.caption, "Dravik - qnb_v11303_per_pile");
}

TEST(SisterImportFixtures, Version11302OneBlockPerRow) {
  Read r = Import("qnb_v11302_row_blocks.qnb");
  ASSERT_TRUE(r.status) << r.status.error();
  EXPECT_EQ(r.linesRead, static_cast<int>(r.lineCount));
  EXPECT_EQ(Dims(r, 0, 2).Diameter, 1000.0);
  EXPECT_EQ(Dims(r, 0, 2).UseCatalogue, 1);
  EXPECT_EQ(Dims(r, 0, 2).YieldStress, 315.0);
  EXPECT_EQ(Dims(r, 2, 2).Diameter, 1000.0);
  EXPECT_EQ(Dims(r, 2, 2).UseCatalogue, 1);
  EXPECT_EQ(Dims(r, 2, 2).YieldStress, 0.0);
  EXPECT_EQ(Dims(r, 1, 1).Diameter, 900.0);
  EXPECT_EQ(Dims(r, 1, 1).NonlinearModel, 0);
  EXPECT_EQ(r.state.data.PileGrid[1].Piles[0].PileCount, 3);
  EXPECT_EQ(r.state.data.PileGrid[2].Piles[0].PileCount, 1);  // 0 becomes 1
  EXPECT_EQ(r.state.QnbPileGroupForm, 0);
}

TEST(SisterImportFixtures, Version10999HasNoPileCounts) {
  Read r = Import("qnb_v10999_no_pile_counts.qnb");
  ASSERT_TRUE(r.status) << r.status.error();
  EXPECT_EQ(r.linesRead, static_cast<int>(r.lineCount));
  EXPECT_EQ(Dims(r, 1, 1).Diameter, 900.0);
  EXPECT_EQ(r.state.data.PileGrid[1].Piles[0].PileCount, 0);
  EXPECT_EQ(r.state.data.externalLoads.CoefficientsPar[1], 1.2);
  EXPECT_EQ(r.state.QnbPileGroupForm, 7);
}

TEST(SisterImportFixtures, RefusedFiles) {
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"qnb_pc_pier.qnb", "PC桟橋では対応しておりません"},
      {"qnb_truncated.qnb", "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    Read r = Import(c.name);
    EXPECT_FALSE(r.status) << c.name;
    ASSERT_EQ(r.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(r.ui.messages[0].text, c.message);
    EXPECT_EQ(r.ui.messages[0].title, "データエラー");
    EXPECT_EQ(r.state.data, InputData{}) << c.name;
    EXPECT_EQ(r.ui.caption, "(untouched)");
  }
}

}  // namespace
}  // namespace dravik::kelvane
