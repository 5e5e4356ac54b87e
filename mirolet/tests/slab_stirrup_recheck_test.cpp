// The stirrup stress σwd of the slab's serviceability shear check after the
// results window rechecks a panel: the analysis-data builder worked it for its
// own bars, so a direction whose bars the engineer changed must not keep it,
// neither in the results window, nor in the check file, nor in the report.
// One panel of the example with inclined piles and a crane, as the chain
// wrote it (position 0 of its limit-state slab check file).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/section_check_rules.h"
#include "kelvane/checks/shear_cracking.h"
#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "mirolet/report_readers.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::SlabCheckData;
using section::ShearCracking;

// Lines 82 and 84 of the fixture (0-based 81, 83): the second shear line of
// direction 0 and of direction 1.
constexpr std::size_t kLineB0 = 81;
constexpr std::size_t kLineB1 = 83;

const kelvane::BarTable& Bars() {
  static const kelvane::BarTable table = [] {
    kelvane::BarTable t;
    kelvane::InitBarTable(t);
    return t;
  }();
  return table;
}

kelvane::SectionCheckRules Rules() { return {Bars(), false}; }

// The fixture's lines as bytes, without their CR LF.
std::vector<std::string> FixtureLines() {
  std::ifstream in(fs::path(DRAVIK_FIXTURES) / "slab_one_panel.sbg", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find(',', start)) != std::string::npos; start = end + 1)
    items.push_back(line.substr(start, end - start));
  items.push_back(line.substr(start));
  return items;
}

class SlabStirrupRecheckTest : public ::testing::Test {
 protected:
  SlabStirrupRecheckTest() { fs::create_directories(folder_.path() / "DATA"); }

  fs::path File() const { return folder_.path() / "DATA" / "JOB.sbg"; }

  void Install(const std::vector<std::string>& lines) {
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << "\r\n";
  }

  std::vector<std::string> Written() const {
    std::ifstream in(File(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  SlabCheckData ReadAsTheWindow() const {
    SlabCheckData data;
    const auto read = kelvane::ReadSlabCheckFile(folder_.path(), "JOB", 1, false, data);
    EXPECT_TRUE(read) << read.error();
    return data;
  }

  // The report's verdict of both directions of the file as it stands.
  std::array<ShearCracking, 2> ReportVerdicts() const {
    ReportRunKeys keys;
    keys.DataName = "JOB";
    keys.CalDesignMethod = 1;
    ReportRecords r;
    r.SlabPanels.resize(1);  // as the slab design file gives them
    const Status read = ReadSlabCheckResults(folder_.path(), keys, r);
    EXPECT_TRUE(read) << read.error();
    if (r.SlabPanels.size() != 1) {
      ADD_FAILURE() << "panels read: " << r.SlabPanels.size();
      return {ShearCracking::NoRatio, ShearCracking::NoRatio};
    }
    return {SlabShearCrackingState(r.Conditions, r.SlabPanels[0], 0),
            SlabShearCrackingState(r.Conditions, r.SlabPanels[0], 1)};
  }

  static std::array<ShearCracking, 2> WindowVerdicts(const SlabCheckData& data) {
    return {kelvane::SlabShearCrackingOf(data.SlabLimitPoints[0], data.Header, 0),
            kelvane::SlabShearCrackingOf(data.SlabLimitPoints[0], data.Header, 1)};
  }

  kelvane::testing::RunTestFolder folder_;
};

TEST_F(SlabStirrupRecheckTest, AChangedDirectionLosesTheStressTheBuilderWorkedForOtherBars) {
  // The builder's panel, with stirrups D2 named in direction 0 (ratio 0.650:
  // no stress line).
  auto lines = FixtureLines();
  ASSERT_EQ(lines[kLineB0], "145.652,224.142,0.650,0.000");
  lines[kLineB0] = "145.652,224.142,0.650,2";
  Install(lines);
  SlabCheckData data = ReadAsTheWindow();
  ASSERT_EQ(data.SlabLimitPoints.size(), 1u);

  // Spacing doubled: half the steel area, so βp = (100·pv)^(1/3) falls by
  // 2^(1/3) and Vd/Vcd rises by it: 0.650 × 1.2599 = 0.819 (βp 0.707 →
  // 0.561 in the file's three decimals).
  data.SlabLimitPoints[0].BarSpacing[0][0][0] *= 2.0;
  ASSERT_TRUE(kelvane::CheckSlabSection(data, Rules(), 0, 0, 0, 0));
  const auto& p = data.SlabLimitPoints[0];
  EXPECT_NEAR(p.ShearRatio[0], 0.650 * std::cbrt(2.0), 0.0005);
  EXPECT_NEAR(p.ShearSteelArea[0], 1588.456 / 2.0, 0.001);
  EXPECT_EQ(p.SlabStirrupBar[0], 0.0);
  EXPECT_EQ(p.StirrupStress[0], 0.0);

  // The file says no stirrups were worked for these bars: X = 0, no line C.
  ASSERT_TRUE(kelvane::WriteSlabCheckFile(folder_.path(), false, data));
  const auto written = Written();
  ASSERT_EQ(written.size(), lines.size());
  const auto b = Items(written[kLineB0]);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[3], "0");
  EXPECT_EQ(Items(written[kLineB0 + 1]).size(), 6u);  // line A of direction 1 follows

  // Both the window and the report: above 0.7 with no stress worked: N.G.
  EXPECT_EQ(WindowVerdicts(data)[0], ShearCracking::NoStirrups);
  EXPECT_EQ(ReportVerdicts()[0], ShearCracking::NoStirrups);
  EXPECT_EQ(WindowVerdicts(ReadAsTheWindow())[0], ShearCracking::NoStirrups);
}

// Both directions with stirrups D13 above 0.7, σwd 95 and 96 N/mm² against a
// limit of 120: Vd raised to 0.800 of the printed Vcd.
std::vector<std::string> PanelWithStirrups() {
  auto lines = FixtureLines();
  lines[kLineB0] = "179.314,224.142,0.800,13.000";  // 179.314 / 224.142 = 0.8000
  lines[kLineB1] = "168.748,210.935,0.800,13.000";  // 168.748 / 210.935 = 0.8000
  lines.insert(lines.begin() + kLineB1 + 1, "96.000");
  lines.insert(lines.begin() + kLineB0 + 1, "95.000");
  return lines;
}

TEST_F(SlabStirrupRecheckTest, TheReportAndTheWindowAgreeDirectionByDirection) {
  const auto lines = PanelWithStirrups();
  Install(lines);
  ASSERT_EQ(ReportVerdicts(), (std::array{ShearCracking::StirrupsCarry, ShearCracking::StirrupsCarry}));

  // Only direction 0 is changed; direction 1 keeps the builder's D13 and σwd.
  SlabCheckData data = ReadAsTheWindow();
  data.SlabLimitPoints[0].BarSpacing[0][0][0] *= 2.0;
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(kelvane::CheckSlabSection(data, Rules(), 0, 0, j, k));
  EXPECT_NEAR(data.SlabLimitPoints[0].ShearRatio[0], 0.800 * std::cbrt(2.0), 0.0005);

  const std::array expected{ShearCracking::NoStirrups, ShearCracking::StirrupsCarry};
  EXPECT_EQ(WindowVerdicts(data), expected);
  ASSERT_TRUE(kelvane::WriteSlabCheckFile(folder_.path(), false, data));
  const auto written = Written();
  ASSERT_EQ(written.size(), lines.size() - 1);  // one stress line less
  EXPECT_EQ(Items(written[kLineB0])[3], "0");
  EXPECT_EQ(Items(written[kLineB1])[3], "13");  // one line earlier than read
  EXPECT_EQ(written[kLineB1 + 1], "96");
  // The report does not lend direction 0 the stirrups of direction 1.
  EXPECT_EQ(ReportVerdicts(), expected);
  EXPECT_EQ(WindowVerdicts(ReadAsTheWindow()), expected);
}

TEST_F(SlabStirrupRecheckTest, AnUnchangedPanelKeepsTheBuildersStirrupsAndStresses) {
  const auto lines = PanelWithStirrups();
  Install(lines);
  SlabCheckData data = ReadAsTheWindow();

  // O.K. with nothing edited: the file written as it was read.
  ASSERT_TRUE(kelvane::WriteSlabCheckFile(folder_.path(), false, data));
  const auto asRead = Written();
  ASSERT_EQ(asRead.size(), lines.size());

  // Every section rechecked with the bars as they were (as reading the saved
  // copy does): the same steel areas and ratios to the file's decimals, so
  // the stirrups and σwd stay, line C included.
  kelvane::RecheckAllSlabSections(data, Rules());
  const auto& p = data.SlabLimitPoints[0];
  EXPECT_EQ(p.SlabStirrupBar[0], 13.0);
  EXPECT_EQ(p.SlabStirrupBar[1], 13.0);
  EXPECT_EQ(p.StirrupStress[0], 95.0);
  EXPECT_EQ(p.StirrupStress[1], 96.0);
  ASSERT_TRUE(kelvane::WriteSlabCheckFile(folder_.path(), false, data));
  const auto rechecked = Written();
  ASSERT_EQ(rechecked.size(), asRead.size());
  EXPECT_EQ(Items(rechecked[kLineB0])[3], "13");
  EXPECT_EQ(rechecked[kLineB0 + 1], "95");
  EXPECT_EQ(Items(rechecked[kLineB1 + 1])[3], "13");
  EXPECT_EQ(rechecked[kLineB1 + 2], "96");
  const std::array carry{ShearCracking::StirrupsCarry, ShearCracking::StirrupsCarry};
  EXPECT_EQ(WindowVerdicts(data), carry);
  EXPECT_EQ(ReportVerdicts(), carry);
}

}  // namespace
}  // namespace dravik::mirolet
