#pragma once
// A project whose lines of the design conditions and the pier dimensions
// exercise every pattern of those sections, and the lines a writer must make
// of it, worked out by hand.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_sections.h"
#include "platform/cp932.h"

namespace dravik::kelvane::testing {

inline InputData SampleInput() {
  InputData in;
  DesignConditions& d = in.conditions;
  d.JobTitle = "桟橋上部工の設計";
  d.PierType = 1;
  d.ImportLoads = 1;
  d.SlabDesign = 1;
  d.BeamDesign = 1;
  d.InfluenceLinePattern = 2;
  d.InfluenceSettlement = 1;
  d.CraneInfluenceOption = 1;
  d.LimitStateDesign = 1;
  d.BeamCalcMethod = 1;
  d.ConcreteStrength = 24;
  d.ConcreteModulus = 25;
  d.RebarModulus = 200;
  d.RebarAllowable = 0;  // written as 176.0
  d.RebarYieldStrength = 345;
  d.RebarTensileStrength = 490;
  d.MaterialFactors = {{{1.3, 1.0, 1.0}, {1.0, 1.05, 1.0}}};
  const double firstColumn[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9};
  for (int r = 0; r < 10; ++r) d.LoadFactors[r] = {firstColumn[r], 1.0, 0.0, 1.2};
  d.StructureFactors = {1.0, 1.1, 1.2, 1.0, 1.0, 1.0};
  d.MemberFactors = {{{1.15, 1.3, 1.1, 1.0}, {1.0, 1.0, 1.0, 1.0}}};
  d.ChlorideSafetyFactor = 1.3;
  d.CoverOption = 1;
  d.CrackWidthFactors = {0.0035, 0.004};
  d.ShrinkageCreepFactors = {0.00015, 0.0001};
  d.ChlorideCheck = 1;
  d.CorrosionThresholdChloride = 1.2;
  d.SurfaceChloride = 9.0;
  d.ChlorideDiffusion = 0.5;
  d.CrackChlorideEffect = 200.0;
  d.CraneTravel = 1;
  d.CargoVolume = 12345678.9;
  d.ContainerCount = 250000;
  d.AlwaysUseContainerCount = 1;
  d.SituationChecked = {1, 1, 1, 0, 0, 1};
  d.RoundingMethod = 1;

  PierDimensions& p = in.pier;
  p.PlanLength = 120;
  p.PlanWidth = 30.5;
  p.TopElevation = 3.5;
  p.BottomElevation = 2.0;
  p.ConnectingSlabMethod = 1;
  p.JointCondition = {1, 2};
  p.DesignDepthFront = -12.0;
  p.DesignDepthBack = -99999.0;  // an empty box
  p.SlopePosition = {5.25, 20.0};
  p.SeaLevel = 2.1;
  p.SlabCheckPattern = 2;
  p.SlabThickness = {0.4, 0.45};
  p.SuperstructureThicknessMode = 1;
  p.PileRowsPar = 3;
  p.PileRowsPerp = 2;
  p.PileSpacingPar = {0, 5, 10, 15, 20};
  p.PileSpacingPerp = {0, 6, 12, 18};
  p.UseInputWidth = 1;
  p.LoadingWidth = 12.75;
  p.SelectedCheckPositionPar = 1;
  p.CheckPositionRowsPar = {{}, {1, 0}, {2, 1}};
  p.SelectedCheckPositionTextPar = "2列目～3列目";
  p.SelectedCheckPositionPerp = 0;
  p.CheckPositionRowsPerp = {{}, {1, 0}, {2, 0}};
  p.SelectedCheckPositionTextPerp = "1列目";
  p.CheckPositionCounts = {2, 2};
  p.ProtectionRate = 0.9;
  p.ServiceLife = 50;
  p.ProtectionYears = 30;

  ResizePileGrid(in.PileGrid, 3, 2, false);
  in.PileGrid[0].Piles[1].PileCount = 2;
  in.PileGrid[0].Piles[2].PileCount = 3;
  return in;
}

// The lines of entries 1 to 10 and 20 for SampleInput with version 31200.
inline std::vector<std::string> SampleLines() {
  std::vector<std::string> lines = {
      " 31200",
      "桟橋上部工の設計",
      "          1     $桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋",
      "          0          1",
      "          1          1          2          1          0          1",
      "          1          1          0",
      "          0",
      "       24.0     $上部工コンクリートの設計基準強度（N/mm2）",
      "     25.000     $上部工コンクリートのヤング係数（kN/mm2）",
      "    200.000      176.0     $上部工鉄筋のヤング係数（kN/mm2）",
      "      345.0     $上部工鉄筋の引張降伏強度（N/mm2）",
      "      490.0     $上部工鉄筋の引張強度（N/mm2）",
      "       1.30       1.00       1.00     $材料係数",
      "       1.00       1.05       1.00     $材料係数",
  };
  const char* first[] = {"1.00", "1.10", "1.20", "1.30", "1.40", "1.50", "1.60", "1.70", "1.80", "1.90"};
  for (const char* f : first)
    lines.push_back(std::string(7, ' ') + f + "       1.00       0.00       1.20     $荷重係数");
  std::vector<std::string> rest = {
      "       1.00       1.10       1.20     $構造物係数",
      "       1.00       1.00       1.00     $構造物係数",
      "       1.15       1.30       1.10       1.00     $部材係数",
      "       1.00       1.00       1.00       1.00     $部材係数",
      "       1.30     $塩化物イオン濃度の安全係数",
      "          1     0.0035     0.0040     $許容ひび割れ幅",
      "  0.0001500  0.0001000",
      "          1      1.200      9.000        0.5      200.0     $塩化物イオン濃度",
      "          1          12345678.9              250000          1          0",
      "$検討条件",
      "          1",
      "          1",
      "          1",
      "          0",
      "          0",
      "          1",
      "$桟橋諸元",
      "    120.000     $平面形状　延長",
      "     30.500     $平面形状　幅",
      "      3.500     $上部工天端高",
      "      2.000     $上部工下端高",
      "      0.000     $連接版　幅",
      "          1     $連接版の考え方",
      "          1     $連接版の結合条件（海側）",
      "          2     $連接版の結合条件（陸側）",
      "    -12.000     $設計水深　前面",
      " -99999.000     $設計水深　背面",
      "      5.250     $法勾配始点位置",
      "     20.000     $法勾配終点位置",
      "      2.100          2      0.400      0.450          1     $床版の分割方法",
      "          3     $法線平行方向の杭の列数",
      "          2     $法線直角方向の杭の列数",
      "$法線平行方向の杭間隔",
      "      5.000",
      "     10.000",
      "     15.000",
      "     20.000",
      "$法線直角方向の杭間隔",
      "      6.000",
      "     12.000",
      "     18.000",
      "          1          1     12.750     $桁丸めの方法　　　計算載荷幅の設定",
      "          1          1          1          2     $法線平行方向の検討位置",
      "2列目～3列目",
      "          0          0          0          2     $法線直角方向の検討位置",
      "1列目",
      "       0.90     $電気防食率",
      "         50     $耐用年数",
      "         30     $電気防食有効年数",
      "$杭本数の設定",
      "          2",
      "          3",
  };
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// The sections built so far, in file order.
inline std::vector<SectionHandler> BuiltSections() {
  std::vector<SectionHandler> built;
  for (const SectionHandler& s : kInputFileSections)
    if (s.entry <= 10 || s.entry == 20) built.push_back(s);
  return built;
}

// The bytes of a file of CP932 lines, each ended by CR LF.
inline std::string FileBytes(const std::vector<std::string>& utf8Lines) {
  std::string bytes;
  for (const std::string& line : utf8Lines) {
    auto converted = platform::Utf8ToCp932(line);
    EXPECT_TRUE(converted.has_value()) << line;
    bytes += converted.value_or("") + "\r\n";
  }
  return bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A fresh folder of the running test, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "kelvane_data_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace dravik::kelvane::testing
