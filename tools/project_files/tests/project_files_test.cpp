// The shipped project files: NEWFILE.QDM and examples/*.qdm are what the
// generator writes, every one of them reads and writes back byte for byte,
// each passes the input checks that run before a save or a calculation, the
// template holds the values its README section promises, and the examples
// together cover what the template leaves out.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "kelvane/data/input_file.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/tests/bar_clearances.h"

namespace dravik::tools {
namespace {

using namespace kelvane;

const std::filesystem::path kSource = DRAVIK_SOURCE_DIR;
const std::filesystem::path kSupport = kSource / "support";
const std::filesystem::path kExamples = kSource / "examples";
// The stirrup sizes of the shear-bar lists, by index from 1 ("D 6").
constexpr double kStirrupDesignations[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::filesystem::path> ShippedFiles() {
  std::vector<std::filesystem::path> files{kSupport / "NEWFILE.QDM"};
  std::vector<std::filesystem::path> examples;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples))
    if (entry.path().extension() == ".qdm") examples.push_back(entry.path());
  std::sort(examples.begin(), examples.end());
  files.insert(files.end(), examples.begin(), examples.end());
  return files;
}

PileCatalogue Catalogue() {
  auto catalogue = ReadPileCatalogue(kSupport / "Kt_s_jpn.kui");
  EXPECT_TRUE(catalogue);
  return catalogue ? *catalogue : PileCatalogue{};
}

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("project_files_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

class NoQuestions final : public UserInterface {
 public:
  void ShowMessage(const std::string& text, const std::string&, MessageIcon) override { messages.push_back(text); }
  void SetCaption(const std::string&) override {}
  void SetBusy(bool) override {}
  MessageAnswer Ask(const std::string&, const std::string&, MessageIcon, MessageButtons, MessageAnswer) override {
    return MessageAnswer::Cancel;
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest&) override { return std::nullopt; }
  void ShowRecentFileMenu(const std::vector<std::string>&) override {}
  void ResetPageSelections() override {}
  InputBoxTexts InputBoxesToCheck() override { return {}; }
  std::vector<std::string> messages;
};

// A project read from a shipped file, with the check-position lists the main
// window rebuilds from the pile rows (they are not in the file).
ProgramState ReadShipped(const std::filesystem::path& path, NoQuestions& ui) {
  ProgramState state;
  state.ProgramVersion = kShippedVersion;
  state.pileCatalogue = Catalogue();
  state.ProjectFileName = path.filename().string();
  EXPECT_TRUE(ReadInputFile(state, ui, path)) << path;
  FillCheckPositionLists(state.data);
  return state;
}

// The input checks run before a save or a calculation, on the values the
// main window's boxes show (the stored values): the message of the first
// check that fails, or nothing.
std::string FirstFailedCheck(const InputData& in) {
  const DesignConditions& d = in.conditions;
  const PierDimensions& p = in.pier;
  const SuperstructureData& s = in.superstructure;
  if (!d.SlabDesign && !d.BeamDesign) return "｢床版の設計｣｢梁の設計｣がどちらも選択されていません";
  if (p.PlanLength == 0 || p.PlanWidth == 0) return "横桟橋の上部工の寸法が入力されていません";
  if (p.SlabThickness[0] == 0 || p.SlabThickness[1] == 0) return "横桟橋の床版厚の寸法が入力されていません";
  if (p.BottomElevation >= p.TopElevation) return "横桟橋の上部工天端高・上部工下端高の入力が正しくありません";
  if (p.PileRowsPar == 0 || p.PileRowsPerp == 0) return "杭の本数が入力されていません";
  if (p.TopElevation - p.BottomElevation - s.PavementThickness < 0) return "上部工厚が負の値になります";
  int slab = 0, beam = 0;
  bool slabList = false, beamList = false, slabSelected = false, beamSelected = false;
  for (int i = 1; i <= in.MovingLoadCount; ++i) {
    const MovingLoad& m = in.MovingLoads[static_cast<std::size_t>(i)];
    slab += m.SlabUse != 0;
    beam += m.BeamUse != 0;
    slabList = slabList || m.ListSelected[0] != 0;
    beamList = beamList || m.ListSelected[1] != 0;
    slabSelected = slabSelected || (m.ListSelected[0] != 0 && m.SlabUse != 0);
    beamSelected = beamSelected || (m.ListSelected[1] != 0 && m.BeamUse != 0);
  }
  if (slab == 0 || beam == 0) return "移動荷重が床版・梁で設定されていません（または一方）";
  for (double t : p.SlabThickness)
    for (const auto& side : s.SlabCover)
      for (double c : side)
        if ((t - s.PavementThickness) * 1000.0 <= c) return "床版厚が有効かぶりよりも下回っています";
  if (!slabList || !beamList) return "移動荷重が選択されていません";
  if (!slabSelected) return "床版に作用する移動荷重が設定されていません";
  if (!beamSelected) return "梁に作用する移動荷重が設定されていません";
  if (d.LimitStateDesign == 0) return "";
  if (d.CargoVolume == 0) return "取扱総貨物量が入力されていません";
  if (d.ContainerCount == 0) return "総取扱コンテナ数が入力されていません";
  for (int i = 1; i <= in.MovingLoadCount; ++i) {
    const MovingLoad& m = in.MovingLoads[static_cast<std::size_t>(i)];
    if (m.Series != 0 && m.Series != 1) continue;
    double sum = 0.0;
    for (int j = 1; j <= m.PatchCount; ++j) sum += m.PatchLoad[static_cast<std::size_t>(j)];
    if (!(m.RatedLoad < sum)) return m.Name + "の定格荷重に床版での作用荷重の合計値以上の値が設定されています";
  }
  return "";
}

TEST(ProjectFiles, TheShippedFilesAreWhatTheGeneratorWrites) {
  TempFolder folder;
  PileCatalogue catalogue = Catalogue();
  ASSERT_TRUE(WriteProjectFile(NewFileTemplate(), catalogue, folder / "NEWFILE.QDM"));
  EXPECT_EQ(Bytes(folder / "NEWFILE.QDM"), Bytes(kSupport / "NEWFILE.QDM"));
  std::set<std::string> generated;
  for (const ProjectFile& project : ExampleProjects()) {
    ASSERT_TRUE(WriteProjectFile(project.data, catalogue, folder / project.fileName));
    EXPECT_EQ(Bytes(folder / project.fileName), Bytes(kExamples / project.fileName)) << project.fileName;
    generated.insert(project.fileName);
  }
  std::set<std::string> shipped;
  for (const auto& path : ShippedFiles())
    if (path.parent_path() == kExamples) shipped.insert(path.filename().string());
  EXPECT_EQ(shipped, generated);
}

// Every section of the format in both directions: read into a new session and
// written again, each file gives back its own bytes.
TEST(ProjectFiles, EveryShippedFileReadsAndWritesBackByteForByte) {
  TempFolder folder;
  for (const auto& path : ShippedFiles()) {
    NoQuestions ui;
    const ProgramState first = ReadShipped(path, ui);
    EXPECT_EQ(first.FileVersion, kShippedVersion) << path;
    ProgramState state = first;
    ASSERT_TRUE(WriteInputFile(state, ui, folder / "again.qdm", InputFileMode::Project)) << path;
    EXPECT_TRUE(ui.messages.empty()) << path;
    EXPECT_EQ(Bytes(folder / "again.qdm"), Bytes(path)) << path;

    // Read again, nothing changes: the file holds all the input it names.
    ProgramState again = ReadShipped(folder / "again.qdm", ui);
    EXPECT_EQ(again.data, first.data) << path;
  }
}

TEST(ProjectFiles, EveryShippedFilePassesTheInputChecks) {
  for (const auto& path : ShippedFiles()) {
    NoQuestions ui;
    EXPECT_EQ(FirstFailedCheck(ReadShipped(path, ui).data), "") << path;
  }
}

// The pier for timing the calculation is as large as the input allows,
// passes the input checks and reads back as it was written.
TEST(ProjectFiles, TheLargestPierFillsTheInputLimitsAndPassesTheChecks) {
  TempFolder folder;
  ASSERT_TRUE(WriteProjectFile(LargestPier(), Catalogue(), folder / "largest.qdm"));
  NoQuestions ui;
  const ProgramState state = ReadShipped(folder / "largest.qdm", ui);
  const InputData& in = state.data;
  EXPECT_EQ(FirstFailedCheck(in), "");
  EXPECT_EQ(in.pier.PileRowsPar, kMaxPileRows);
  EXPECT_EQ(in.pier.PileRowsPerp, kMaxPileRows);
  EXPECT_EQ(in.MovingLoadCount, kMaxVehicles);
  for (int c = 0; c < kLoadCaseCount; ++c) EXPECT_EQ(in.externalLoads.ConcentratedLoadCount[c], 20) << c;
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k)
      ASSERT_EQ(in.PileGrid[i].Piles[k].soil.SoilLayerCount, 20) << i << " " << k;
  for (int n = 1; n <= in.MovingLoadCount; ++n) {
    const MovingLoad& m = in.MovingLoads[static_cast<std::size_t>(n)];
    EXPECT_EQ(m.PatchCount, 12) << n;
    EXPECT_EQ(m.Lines[0].Count, 20) << n;
    EXPECT_EQ(m.Lines[1].Count, 20) << n;
  }
  ProgramState again = state;
  ASSERT_TRUE(WriteInputFile(again, ui, folder / "again.qdm", InputFileMode::Project));
  EXPECT_EQ(Bytes(folder / "again.qdm"), Bytes(folder / "largest.qdm"));
  EXPECT_TRUE(ui.messages.empty());
}

// The small pier, in either design method, is 2 × 2 pile rows with one
// vehicle, passes the input checks and reads back as written.
TEST(ProjectFiles, TheSmallPierIsTwoByTwoRowsAndPassesTheChecks) {
  for (const bool allowable : {false, true}) {
    SCOPED_TRACE(allowable);
    TempFolder folder;
    ASSERT_TRUE(WriteProjectFile(SmallPier(allowable), Catalogue(), folder / "small.qdm"));
    NoQuestions ui;
    const ProgramState state = ReadShipped(folder / "small.qdm", ui);
    const InputData& in = state.data;
    EXPECT_EQ(FirstFailedCheck(in), "");
    EXPECT_EQ(in.pier.PileRowsPar, 2);
    EXPECT_EQ(in.pier.PileRowsPerp, 2);
    EXPECT_EQ(in.MovingLoadCount, 1);
    EXPECT_EQ(in.conditions.LimitStateDesign, allowable ? 0 : 1);
    ProgramState again = state;
    ASSERT_TRUE(WriteInputFile(again, ui, folder / "again.qdm", InputFileMode::Project));
    EXPECT_EQ(Bytes(folder / "again.qdm"), Bytes(folder / "small.qdm"));
    EXPECT_TRUE(ui.messages.empty());
  }
}

// Over the service life every corrosion zone leaves at least 40 % of the
// thinner wall of every pile, wherever the zone lies: the calculation refuses
// a pile whose wall is eaten through, and a shipped project should not come
// near it. Loss as the
// calculation takes it: life × rate, or under cathodic protection
// (years × (1 − rate of protection) + life − years) × rate.
TEST(ProjectFiles, EveryCorrosionZoneLeavesMostOfTheWall) {
  for (const auto& path : ShippedFiles()) {
    NoQuestions ui;
    const InputData in = ReadShipped(path, ui).data;
    const PierDimensions& p = in.pier;
    double thinnest = 1e9;  // mm
    for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
      for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k)
        for (double t : in.PileGrid[i].Piles[k].dimensions.WallThickness)
          if (t > 0.0) thinnest = std::min(thinnest, t);
    ASSERT_LT(thinnest, 1e9) << path;
    for (std::size_t k = 1; k < in.PileGrid[0].Piles.size(); ++k) {
      const PileCorrosionGroup& c = in.PileGrid[0].Piles[k].corrosion;
      for (int z = 1; z <= c.CorrosionSegmentCount; ++z) {
        const double years = c.CorrosionProtection[z] == 1
                                 ? p.ProtectionYears * (1.0 - p.ProtectionRate) + p.ServiceLife - p.ProtectionYears
                                 : p.ServiceLife;
        EXPECT_LE(years * c.CorrosionRate[z], 0.6 * thinnest) << path << " pile row " << k << " zone " << z;
      }
    }
  }
}

// The checks above refuse what they should, so that passing them means something.
TEST(ProjectFiles, TheInputChecksRefuseABrokenTemplate) {
  struct Case {
    void (*breakIt)(InputData&);
    std::string message;
  };
  const Case cases[] = {
      {[](InputData& in) { in.pier.BottomElevation = in.pier.TopElevation; }, "横桟橋の上部工天端高・上部工下端高の入力が正しくありません"},
      {[](InputData& in) { in.superstructure.SlabCover[1][0] = 460.0; }, "床版厚が有効かぶりよりも下回っています"},
      {[](InputData& in) { in.MovingLoads[1].ListSelected[1] = 0; }, "移動荷重が選択されていません"},
      {[](InputData& in) { in.conditions.ContainerCount = 0; }, "総取扱コンテナ数が入力されていません"},
      {[](InputData& in) { in.MovingLoads[1].RatedLoad = 245.0; },
       "トラック　２４５ｋＮの定格荷重に床版での作用荷重の合計値以上の値が設定されています"},
  };
  for (const Case& c : cases) {
    InputData in = NewFileTemplate();
    c.breakIt(in);
    EXPECT_EQ(FirstFailedCheck(in), c.message);
  }
}

TEST(ProjectFiles, TheTemplateIsASmallLimitStatePierOnCataloguePiles) {
  NoQuestions ui;
  const InputData in = ReadShipped(kSupport / "NEWFILE.QDM", ui).data;
  EXPECT_EQ(Bytes(kSupport / "NEWFILE.QDM").substr(0, 8), " 31200\r\n");
  const DesignConditions& d = in.conditions;
  EXPECT_EQ(d.PierType, 1);
  EXPECT_EQ(d.LimitStateDesign, 1);
  EXPECT_EQ(d.CheckDirection, 0);
  EXPECT_EQ(d.SituationChecked, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(d.RebarModulus, 200.0);
  EXPECT_EQ(d.RebarAllowable, 176.0);
  EXPECT_EQ(d.MaterialFactors[0][0], 1.3);  // γc
  EXPECT_EQ(d.MaterialFactors[1][0], 1.0);  // γs
  EXPECT_EQ(d.PileValue200, 200.0);
  EXPECT_EQ(in.externalLoads.InfluenceUpliftPressure, 20.0);  // 2 · 10.1 · 1.0, whole
  EXPECT_EQ(in.pier.PileRowsPar, 3);
  EXPECT_EQ(in.pier.PileRowsPerp, 2);
  // The beams hang below a 0.50 m slab: top to underside 1.5 m is the slab
  // and 1.0 m of beam, and both the slab and the beams carry the 0.50 m.
  EXPECT_EQ(in.pier.SuperstructureThicknessMode, 1);
  EXPECT_DOUBLE_EQ(in.pier.TopElevation - in.pier.BottomElevation,
                   in.pier.SlabThickness[0] + in.superstructure.DimB[0]);
  // Effective covers of 70 mm of concrete: the inner layer of the slab one
  // bar further in than the outer one.
  for (const auto& side : in.superstructure.SlabCover) EXPECT_GT(side[1], side[0]);

  const PileCatalogue catalogue = Catalogue();
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t k = 1; k <= 2; ++k) {
      const PileRecord& pile = in.PileGrid[i].Piles[k];
      EXPECT_EQ(pile.dimensions.UseCatalogue, 1);
      const auto group = std::find_if(catalogue.Groups.begin(), catalogue.Groups.end(),
                                       [&](const PileCatalogueGroup& g) { return g.Diameter == pile.dimensions.Diameter; });
      ASSERT_NE(group, catalogue.Groups.end());
      for (double t : pile.dimensions.WallThickness)
        EXPECT_NE(std::find(group->Thickness.begin(), group->Thickness.end() - 1, t), group->Thickness.end() - 1);
      ASSERT_EQ(pile.soil.SoilLayerCount, 2);
      for (std::size_t L = 1; L <= 2; ++L) {
        EXPECT_GT(pile.soil.SoilUnitWeight[L], 0.0);
        EXPECT_GE(pile.soil.LayerTopElevation[L], -50.0);
      }
      EXPECT_EQ(pile.soil.InternalFrictionAngle[1], 30.0);
      EXPECT_EQ(pile.soil.WallFrictionAngle[1], 15.0);
    }
}

// An open-type pier stands on its piles: a deck end without a connecting
// slab has no restraint of its own (剛結, the node free), and where a
// connecting slab is entered its land end does not hold the deck
// horizontally (水平ローラー or 剛結).
TEST(ProjectFiles, EveryShippedDeckStandsOnItsPiles) {
  constexpr std::int16_t kRigid = 3, kHorizontalRoller = 2;
  for (const auto& path : ShippedFiles()) {
    NoQuestions ui;
    const PierDimensions& p = ReadShipped(path, ui).data.pier;
    if (p.ConnectingSlabWidth == 0.0) {
      EXPECT_EQ(p.JointCondition[0], kRigid) << path;
    } else {
      EXPECT_TRUE(p.JointCondition[1] == kHorizontalRoller || p.JointCondition[1] == kRigid) << path;
    }
  }
}

// 70 mm of concrete over every bar the slab and beam checks can choose, up
// to D51, and the slab's crossing layers apart: the covers of the file hold
// whatever the design picks.
TEST(ProjectFiles, EveryShippedCoverHoldsTheLargestBar) {
  using testing::BarLayer;
  using testing::kLargestBarDiameter;
  constexpr double kConcrete = 70.0;
  for (const auto& path : ShippedFiles()) {
    SCOPED_TRACE(path.filename().string());
    NoQuestions ui;
    const InputData in = ReadShipped(path, ui).data;
    const SuperstructureData& s = in.superstructure;
    for (const auto& face : s.SlabCover) {
      const testing::SlabFace f{face[0], face[1], kLargestBarDiameter, kLargestBarDiameter};
      EXPECT_GE(testing::ClearCover(f), kConcrete);
      EXPECT_GE(testing::LayerGap(f), 0.0);
    }
    const std::size_t d = in.conditions.CheckDirection == 0 ? 0 : 1;
    const BeamSpec& b = s.Beams[d];
    double stirrup = 0.0;
    for (std::size_t k : {2 * d + 1, 2 * d + 2}) {
      const std::int16_t size = s.ShearBars[k].BarSize;
      if (size > 0) stirrup = std::max(stirrup, testing::NominalDiameter(kStirrupDesignations[size - 1]));
    }
    for (std::size_t side = 0; side < 2; ++side) {
      std::vector<BarLayer> layers;
      for (std::size_t n = 0; n < static_cast<std::size_t>(b.LayerCount[side]); ++n)
        layers.push_back({b.BarsPerLayer[side][n], kLargestBarDiameter});
      EXPECT_GE(testing::BeamClearCover(b.VerticalCover[side], layers, stirrup), kConcrete) << "side " << side;
      EXPECT_GE(b.HorizontalCover[side] - kLargestBarDiameter / 2.0 - stirrup, kConcrete) << "side " << side;
    }
  }
}

// What each example is for, read back from the files.
TEST(ProjectFiles, TheExamplesCoverWhatTheTemplateLeavesOut) {
  bool allowableStress = false, parallel = false, inclined = false, twoVehicles = false, influenceSettings = false;
  for (const auto& path : ShippedFiles()) {
    if (path.parent_path() != kExamples) continue;
    NoQuestions ui;
    const InputData in = ReadShipped(path, ui).data;
    allowableStress = allowableStress || in.conditions.LimitStateDesign == 0;
    parallel = parallel || in.conditions.CheckDirection == 1;
    for (const PileGridRow& row : in.PileGrid)
      for (std::size_t k = 1; k < row.Piles.size(); ++k)
        inclined = inclined || (&row != &in.PileGrid[0] && row.Piles[k].dimensions.InclinationAngle != 0.0);
    // No input that acts in no calculation: the concentrated loads of the
    // external-force cases and the slab self-weight change points.
    for (int c = 0; c < kLoadCaseCount; ++c)
      EXPECT_EQ(in.externalLoads.ConcentratedLoadCount[static_cast<std::size_t>(c)], 0) << path << " case " << c;
    for (const auto& profile : in.SlabSelfWeight) EXPECT_EQ(profile.PointCount, 0) << path;
    twoVehicles = twoVehicles || in.MovingLoadCount >= 2;
    influenceSettings = influenceSettings ||
                        (in.conditions.InfluenceLinePattern != 0 && in.externalLoads.InfluenceUpliftCoefficientsSet == 1);
  }
  EXPECT_TRUE(allowableStress);
  EXPECT_TRUE(parallel);
  EXPECT_TRUE(inclined);
  EXPECT_TRUE(twoVehicles);
  EXPECT_TRUE(influenceSettings);
}

// Every vehicle the generator writes (the shipped projects and the large
// piers) in the axes the slab design and the drawings read: a patch's x runs
// along the length from the vehicle's start (0 .. length), its y across from
// the centre line (−width/2 .. +width/2), its x width along, its y width
// across; each patch lies wholly inside the outline. A truck stands on
// wheels on both sides of its centre line, and the points of each load line
// lie on the vehicle's extent in that direction.
void ExpectInsideItsOutline(const MovingLoad& m, const std::string& where) {
  SCOPED_TRACE(where + ": " + m.Name);
  constexpr double kSlack = 1e-9;
  ASSERT_GT(m.PatchCount, 0);
  int left = 0, right = 0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(m.PatchCount); ++i) {
    EXPECT_GT(m.PatchWidthX[i], 0.0) << "patch " << i;
    EXPECT_GT(m.PatchWidthY[i], 0.0) << "patch " << i;
    EXPECT_GE(m.PatchX[i] - m.PatchWidthX[i] / 2, -kSlack) << "patch " << i;
    EXPECT_LE(m.PatchX[i] + m.PatchWidthX[i] / 2, m.TotalLength + kSlack) << "patch " << i;
    EXPECT_GE(m.PatchY[i] - m.PatchWidthY[i] / 2, -m.TotalWidth / 2 - kSlack) << "patch " << i;
    EXPECT_LE(m.PatchY[i] + m.PatchWidthY[i] / 2, m.TotalWidth / 2 + kSlack) << "patch " << i;
    (m.PatchY[i] < 0.0 ? right : left) += 1;
  }
  if (m.Series == 0) {
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
  }
  const double extent[] = {m.TotalWidth, m.TotalLength};
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t j = 1; j <= static_cast<std::size_t>(m.Lines[k].Count); ++j) {
      EXPECT_GE(m.Lines[k].Position[j], 0.0) << "load line " << k << " point " << j;
      EXPECT_LE(m.Lines[k].Position[j], extent[k] + kSlack) << "load line " << k << " point " << j;
    }
}

TEST(ProjectFiles, EveryVehicleStandsInsideItsOutline) {
  std::vector<std::pair<std::string, InputData>> projects{{"NEWFILE.QDM", NewFileTemplate()}};
  for (ProjectFile& example : ExampleProjects()) projects.emplace_back(example.fileName, std::move(example.data));
  projects.emplace_back("the largest pier", LargestPier());
  for (int index = 1; index <= 100; ++index)
    projects.emplace_back("population pier " + std::to_string(index), PopulationPier(index));
  for (const auto& [name, in] : projects) {
    ASSERT_GT(in.MovingLoadCount, 0) << name;
    for (std::size_t v = 1; v <= static_cast<std::size_t>(in.MovingLoadCount); ++v)
      ExpectInsideItsOutline(in.MovingLoads[v], name);
  }
}

// A population pier is made from its number alone and reads back as it was
// written.
TEST(ProjectFiles, APopulationPierIsItsNumberAlone) {
  for (int index : {1, 2, 17, 250}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(PopulationPier(index), PopulationPier(index));
    TempFolder folder;
    ASSERT_TRUE(WriteProjectFile(PopulationPier(index), Catalogue(), folder / "pier.qdm"));
    NoQuestions ui;
    ProgramState state = ReadShipped(folder / "pier.qdm", ui);
    EXPECT_EQ(FirstFailedCheck(state.data), "");
    ASSERT_TRUE(WriteInputFile(state, ui, folder / "again.qdm", InputFileMode::Project));
    EXPECT_EQ(Bytes(folder / "again.qdm"), Bytes(folder / "pier.qdm"));
    EXPECT_TRUE(ui.messages.empty());
  }
  EXPECT_NE(PopulationPier(1), PopulationPier(2));
}

// The first 40 piers, which the chain test runs, hold every kind the input
// takes, and so do the first 8, which it runs under the sanitizers, but for
// the rarer kinds.
TEST(ProjectFiles, TheFirstPiersOfThePopulationHoldEveryKind) {
  struct Kinds {
    std::set<int> series, methods, directions, rakedDirections;
    int oneRow = 0, manyRows = 0, stirrups = 0, longCantilevers = 0, layered = 0, wideCrane = 0, influence = 0;
  };
  auto kindsOf = [](int count) {
    Kinds k;
    for (int index = 1; index <= count; ++index) {
      const InputData in = PopulationPier(index);
      for (int n = 1; n <= in.MovingLoadCount; ++n) {
        const MovingLoad& m = in.MovingLoads[static_cast<std::size_t>(n)];
        k.series.insert(m.Series);
        if (m.TotalWidth > std::max(in.pier.PlanLength, in.pier.PlanWidth)) ++k.wideCrane;
      }
      k.methods.insert(in.conditions.LimitStateDesign);
      k.directions.insert(in.conditions.CheckDirection);
      if (in.conditions.HasInclinedPiles != 0) k.rakedDirections.insert(in.pileOptions.InclinationDirection);
      if (in.pier.PileRowsPar == 1 || in.pier.PileRowsPerp == 1) ++k.oneRow;
      if (in.pier.PileRowsPar >= 10 || in.pier.PileRowsPerp >= 10) ++k.manyRows;
      if (in.superstructure.ShearBars[0].BarSize != 0) ++k.stirrups;
      if (in.pier.PileSpacingPar[1] >= 2.5 || in.pier.PileSpacingPerp[1] >= 2.5) ++k.longCantilevers;
      if (in.PileGrid[1].Piles[1].soil.SoilLayerCount >= 3) ++k.layered;
      if (in.conditions.InfluenceLinePattern != 0) ++k.influence;
    }
    return k;
  };
  const Kinds all = kindsOf(40);
  EXPECT_EQ(all.series, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(all.methods, (std::set<int>{0, 1}));
  EXPECT_EQ(all.directions, (std::set<int>{0, 1}));
  EXPECT_EQ(all.rakedDirections, (std::set<int>{0, 1}));
  EXPECT_GT(all.oneRow, 0);
  EXPECT_GT(all.manyRows, 0);
  EXPECT_GT(all.stirrups, 0);
  EXPECT_GT(all.longCantilevers, 0);
  EXPECT_GT(all.layered, 0);
  EXPECT_GT(all.wideCrane, 0);
  EXPECT_GT(all.influence, 0);
  const Kinds few = kindsOf(8);
  EXPECT_EQ(few.series, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(few.methods, (std::set<int>{0, 1}));
  EXPECT_EQ(few.directions, (std::set<int>{0, 1}));
  EXPECT_GT(few.stirrups, 0);
}

// The template's truck as the slab design splits it: two wheels on each
// side, the axles 4.0 m apart along the length, the heavier behind.
TEST(ProjectFiles, TheTemplateTruckHasAWheelOnEachSideOfEachAxle) {
  const MovingLoad truck = NewFileTemplate().MovingLoads[1];
  ASSERT_EQ(truck.PatchCount, 4);
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_DOUBLE_EQ(std::fabs(truck.PatchY[i]), 0.875) << i;  // track 1.75 m
    EXPECT_DOUBLE_EQ(truck.PatchWidthX[i], 0.2) << i;
    EXPECT_DOUBLE_EQ(truck.PatchWidthY[i], 0.5) << i;
  }
  EXPECT_DOUBLE_EQ(truck.PatchX[3] - truck.PatchX[1], 4.0);
  EXPECT_LT(truck.PatchY[2] * truck.PatchY[1], 0.0);
  EXPECT_LT(truck.PatchY[4] * truck.PatchY[3], 0.0);
  // The load lines carry the same wheels: across the width each track
  // 24.5 + 98 kN, along the length each axle twice its wheel.
  EXPECT_EQ(truck.Lines[0].Load[1] + truck.Lines[0].Load[2], 245.0);
  EXPECT_DOUBLE_EQ(truck.Lines[0].Position[2] - truck.Lines[0].Position[1], 1.75);
  EXPECT_EQ(truck.Lines[1].Load[1], 2 * truck.PatchLoad[1]);
  EXPECT_EQ(truck.Lines[1].Load[2], 2 * truck.PatchLoad[3]);
  EXPECT_DOUBLE_EQ(truck.Lines[1].Position[1], truck.PatchX[1]);
  EXPECT_DOUBLE_EQ(truck.Lines[1].Position[2], truck.PatchX[3]);
}

}  // namespace
}  // namespace dravik::tools
