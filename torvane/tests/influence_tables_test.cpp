// The tables of the influence-line pass as a run of the two-span fixture
// leaves them: layouts and counts, the jump rows of the shear lines, the load
// totals against the loads of the fixture, the pile-head forces against
// equilibrium, and the extreme forces of the check points against the
// influence lines by superposition.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/beam_line_input.h"
#include "torvane/tests/test_folder.h"
#include "torvane/torvane_run.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  const char* p = line.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    values.push_back(std::strtod(p, &end));
    if (end == p) break;
    p = *end == ',' ? end + 1 : end;
  }
  return values;
}

std::string Cp932(const char* utf8) { return platform::Utf8ToCp932(utf8).value(); }

// A pile row of the frame check table after 杭: its numbers, the lean
// direction (the third field, a text) left out, and that direction.
struct CheckTablePile {
  std::vector<double> values;  // number, angle, N, Q, Q in the lean plane, M, V, H
  std::string lean;
};
CheckTablePile CheckTablePileRow(const std::string& line) {
  CheckTablePile row;
  std::size_t start = 0;
  for (int field = 0; start <= line.size(); ++field) {
    const std::size_t comma = std::min(line.find(',', start), line.size());
    const std::string text = line.substr(start, comma - start);
    if (field == 2) {
      row.lean = text;
    } else {
      row.values.push_back(std::strtod(text.c_str(), nullptr));
    }
    start = comma + 1;
  }
  return row;
}

class TwoSpanTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.CopyFixture("two_span_influence");
    auto run = doc_.RunFrameAnalysis();
    ASSERT_TRUE(run) << run.error();
  }
  std::vector<std::string> Lines(const char* name) {
    auto lines = platform::ReadTextLinesBytes(folder_.path() / name);
    EXPECT_TRUE(lines) << name;
    return lines ? *lines : std::vector<std::string>{};
  }

  TestFolder folder_;
  CFrameAnalysisDoc doc_{folder_.path()};
};

TEST(TwoSpanFixtureTest, IsTheGeneratorOutput) {
  testing::BeamLineLayout layout;
  layout.PileAt = {0, 10, 20};
  layout.End = 20;
  layout.EndMembersInner = true;
  layout.NodeLoads = {{10.0, 1, 50.0}};
  layout.BeamLoads = {{0, 10.0}};
  EXPECT_EQ(FixtureLines("two_span_influence", "WIN_QDM2.CAL"), testing::BeamLineInput(layout));
}

TEST_F(TwoSpanTablesTest, RunEndsWithExitCodeZero) {
  TestFolder folder;
  folder.CopyFixture("two_span_influence");
  EXPECT_EQ(torvane::Run(folder.path()), 0);
  for (const char* name : {"t_gryk.csv", "pil_data.csv", "jbkdata.csv", "jbk_data.csv", "cj_mmm.csv", "cj_sss.csv",
                           "jbp_data.csv", "fb_mmm.csv", "fb_sss.csv", "datalist.csv",
                           "フレーム計算の確認.csv", "フレーム計算の確認.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
  }
  // The influence-line pass writes no mode flag and no beam force summary.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PNT_FLG"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "bzhdata.csv"));
}

// 21 unit-load positions 0 … 20; supports at 0, 10, 20 (2 S = 6 lines of
// 1 + 21 rows), span points at 5 and 15 (M = 2).
TEST_F(TwoSpanTablesTest, MomentTableCountsAndHandWorkedRows) {
  for (const char* name : {"cj_mmm.csv", "fb_mmm.csv"}) {
    SCOPED_TRACE(name);
    const auto lines = Lines(name);
    ASSERT_EQ(lines.size(), 1u + 6u * 22u + 1u + 2u * 22u);
    EXPECT_EQ(lines[0], "6");
    EXPECT_EQ(lines[1], "0.000,21,1");
    EXPECT_EQ(lines[2], "0.000,0.000");  // nothing left of the line's start
    EXPECT_EQ(lines[1 + 2 * 22], "10.000,21,1");
    EXPECT_EQ(lines[1 + 3 * 22], "10.000,21,1");
    EXPECT_EQ(lines[1 + 6 * 22], "2");
    EXPECT_EQ(lines[2 + 6 * 22], "5.000,21,0");
    EXPECT_EQ(lines[2 + 7 * 22], "15.000,21,0");
    EXPECT_EQ(lines.back(), "20.000," + lines.back().substr(7));
  }
  // On rigid supports, the unit load at 5.0: −0.9375 at the middle support on
  // both sides, 2.03125 at 5.0 (printed to three decimals).
  const auto fb = Lines("fb_mmm.csv");
  EXPECT_EQ(fb[1 + 2 * 22 + 1 + 5], "5.000,-0.938");
  EXPECT_EQ(fb[1 + 3 * 22 + 1 + 5], "5.000,-0.938");
  EXPECT_EQ(fb[2 + 6 * 22 + 1 + 5], "5.000,2.031");
  // A unit load on a support moves nothing on rigid supports.
  for (std::size_t i = 0; i < fb.size(); ++i) {
    const auto v = Numbers(fb[i]);
    if (v.size() == 2 && (v[0] == 0.0 || v[0] == 10.0 || v[0] == 20.0) && fb[i].find(",21,") == std::string::npos) {
      EXPECT_EQ(fb[i].substr(fb[i].find(',')), ",0.000") << i;
    }
  }
}

TEST_F(TwoSpanTablesTest, ShearTableCarriesTheJumpOfTheUnitLoad) {
  const auto fb = Lines("fb_sss.csv");
  // Support lines have 21 + 1 rows, span lines 22 rows.
  ASSERT_EQ(fb.size(), 1u + 6u * 23u + 1u + 2u * 23u);
  EXPECT_EQ(fb[0], "6");
  const std::size_t left = 1 + 2 * 23, right = 1 + 3 * 23;
  EXPECT_EQ(fb[left], "10.000,22,1");
  EXPECT_EQ(fb[left + 1 + 5], "5.000,-0.594");  // R_A − 1 = −0.59375
  // Just left of the middle support the load standing on it jumps from
  // entry − 1 to the entry; just right of it from the entry to entry + 1.
  EXPECT_EQ(fb[left + 1 + 10], "10.000,-1.000");
  EXPECT_EQ(fb[left + 1 + 11], "10.000,0.000");
  EXPECT_EQ(fb[left + 1 + 12], "11.000," + fb[left + 1 + 12].substr(7));
  EXPECT_EQ(fb[right], "10.000,22,1");
  EXPECT_EQ(fb[right + 1 + 5], "5.000,0.094");  // 0.9375 / 10
  EXPECT_EQ(fb[right + 1 + 10], "10.000,0.000");
  EXPECT_EQ(fb[right + 1 + 11], "10.000,1.000");
  // Span point 5.0: the load at 5.0 twice, just right of the point
  // (R_A − 1) and then just left of it (R_A).
  const std::size_t span = 2 + 6 * 23;
  EXPECT_EQ(fb[span - 1], "2");
  EXPECT_EQ(fb[span], "5.000,22,0");
  EXPECT_EQ(fb[span + 1 + 5], "5.000000,-0.593750");
  EXPECT_EQ(fb[span + 1 + 6], "5.000000,0.406250");
  EXPECT_EQ(fb[span + 1 + 7].substr(0, 9), "6.000000,");

  // In the frame family the jump rows differ by exactly 1 as well.
  const auto cj = Lines("cj_sss.csv");
  ASSERT_EQ(cj.size(), fb.size());
  EXPECT_NEAR(Numbers(cj[left + 1 + 11])[1] - Numbers(cj[left + 1 + 10])[1], 1.0, 0.0015);
  EXPECT_NEAR(Numbers(cj[right + 1 + 11])[1] - Numbers(cj[right + 1 + 10])[1], 1.0, 0.0015);
}

// Case 0: 10 kN/m on 20 m = 200 kN on the beam line; case 1: 50 kN at the
// middle pile head; nothing else is loaded.
TEST_F(TwoSpanTablesTest, LoadTotalsOfTheFixture) {
  const auto lines = Lines("t_gryk.csv");
  ASSERT_EQ(lines.size(), 12u);
  const auto case0 = Numbers(lines[0]);
  ASSERT_EQ(case0.size(), 8u);
  EXPECT_NEAR(case0[1], 200.0, 1e-6);  // row 0: vertical on the beam line
  for (int k : {0, 2, 3, 4, 5, 6, 7}) EXPECT_NEAR(case0[k], 0.0, 1e-6) << k;
  EXPECT_EQ(lines[1], "0.000000,50.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000");
  for (int h = 2; h < 12; ++h) {
    EXPECT_EQ(lines[h], "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000") << h;
  }
}

// The piles carry what is applied: their vertical forces sum to the applied
// total with the opposite sign (compression is negative), their horizontal
// forces to nothing.
TEST_F(TwoSpanTablesTest, FrameCheckTableBalancesTheAppliedLoads) {
  const auto lines = Lines("フレーム計算の確認.csv");
  const std::size_t block = 1 + 3 + 1 + 3 + 1 + 3;  // lines per load case
  ASSERT_EQ(lines.size(), 12 * block);
  const double applied[] = {200.0, 50.0};
  for (int c = 0; c < 2; ++c) {
    const std::size_t b = c * block;
    EXPECT_EQ(lines[b + 1], Cp932("鉛直力(kN),水平力(kN)"));
    EXPECT_NEAR(Numbers(lines[b + 2])[0], applied[c], 1e-6);
    EXPECT_EQ(lines[b + 3], "");
    EXPECT_EQ(lines[b + 4], Cp932("杭,傾斜角,傾斜方向,軸力,せん断力,傾斜面せん断力,曲げモーメント,鉛直力,水平力"));
    for (int p = 0; p < 3; ++p) {
      // A vertical pile leans in no plane: its direction is empty.
      EXPECT_EQ(lines[b + 5 + p].substr(0, 14), Cp932("杭") + std::to_string(p + 1) + ",0.000000,,");
    }
    EXPECT_EQ(lines[b + 9], Cp932("杭鉛直力の合計値,杭水平力の合計値"));
    const auto sums = Numbers(lines[b + 10]);
    EXPECT_NEAR(sums[0], -applied[c], 0.002);
    EXPECT_NEAR(sums[1], 0.0, 0.002);
  }
  EXPECT_EQ(lines[0], Cp932("永久荷重"));
  EXPECT_EQ(lines[block], Cp932("上載荷重　常　時"));
  EXPECT_EQ(lines[11 * block], Cp932("風荷重　(←)"));

  const auto txt = Lines("フレーム計算の確認.txt");
  ASSERT_EQ(txt.size(), lines.size());
  EXPECT_EQ(txt[1], Cp932("    鉛直力(kN)    水平力(kN)"));
  EXPECT_EQ(txt[2].size(), 28u);
  EXPECT_EQ(txt[5].size(), 2u + 2u + 12u + 10u + 6u * 16u);  // 杭 is two bytes, the lean direction ten
  // The header's columns end where the numbers end.
  EXPECT_EQ(txt[4].size(), 2u + 16u + 8u + 6u * 16u);
  EXPECT_EQ(txt[5].substr(4, 12), "    0.000000");
  EXPECT_EQ(txt[5].substr(0, 4), Cp932("杭") + " 1");
  EXPECT_EQ(txt[9], Cp932("  杭鉛直力の合計値  杭水平力の合計値"));
  EXPECT_NEAR(Numbers(txt[10].substr(0, 18))[0], -200.0, 0.002);
}

TEST_F(TwoSpanTablesTest, PileTableFromHeadToTip) {
  const auto lines = Lines("pil_data.csv");
  const std::size_t block = 1 + 3 * 6;
  ASSERT_EQ(lines.size(), 1 + 12 * block);
  EXPECT_EQ(lines[0], Cp932("杭の本数") + ",3");
  EXPECT_EQ(lines[1], Cp932("永久荷重"));
  EXPECT_EQ(lines[2], Cp932("杭") + "1");
  EXPECT_EQ(lines[3], Cp932("杭長,軸直角変位,軸力,せん断力,曲げモーメント"));
  // Head, then the lower ends of the 5 m and the 15 m segment.
  EXPECT_EQ(Numbers(lines[4]).size(), 5u);
  EXPECT_EQ(Numbers(lines[4])[0], 0.0);
  EXPECT_EQ(Numbers(lines[5])[0], 5.0);
  EXPECT_EQ(Numbers(lines[6])[0], 20.0);
  EXPECT_EQ(lines[7], "");
  // The three pile-head axial forces of case 0 take the 200 kN.
  double axial = 0;
  for (int p = 0; p < 3; ++p) axial += Numbers(lines[4 + 6 * p])[2];
  EXPECT_NEAR(axial, -200.0, 0.002);
}

TEST_F(TwoSpanTablesTest, CaseTablesOfTheBeamGroups) {
  const auto jbk = Lines("jbk_data.csv");
  ASSERT_EQ(jbk.size(), 12u * (1 + 2 * 11 + 1));
  EXPECT_EQ(jbk[0], Cp932("永久荷重"));
  EXPECT_EQ(Numbers(jbk[11])[0], 10.0);  // end of the first group
  EXPECT_EQ(Numbers(jbk[12])[0], 0.0);   // the second group restarts
  EXPECT_EQ(Numbers(jbk[22])[0], 10.0);
  EXPECT_EQ(jbk[23], "");
  const auto jbkdata = Lines("jbkdata.csv");
  ASSERT_EQ(jbkdata.size(), 1u + 2u * (1 + 12 * 11));
  EXPECT_EQ(jbkdata[0], "2");
  EXPECT_EQ(jbkdata[1], "11");
}

// Case 1 is 50 kN at the middle pile head: by superposition its forces at a
// check point are 50 times the influence ordinates of the unit load there.
TEST_F(TwoSpanTablesTest, CheckPointForcesBySuperposition) {
  const auto lines = Lines("jbp_data.csv");
  ASSERT_EQ(lines.size(), 1u + 3u * 8u + 1u + 2u * 8u);
  EXPECT_EQ(lines[0], "3");
  EXPECT_EQ(lines[25], "2");
  const InfluenceFamily& cj = doc_.FrameInfluence;
  const std::size_t j = 10;  // the unit load at the middle pile head
  ASSERT_EQ(cj.LoadPositions[j], 10.0);
  const NodeInfluenceLines& mid = cj.Supports[1];
  const double moments[] = {50 * mid.MomentI[j], 50 * mid.MomentJ[j]};
  const double shears[] = {50 * mid.ShearI[j], 50 * mid.ShearJ[j]};
  const auto item1 = Numbers(lines[1 + 8 + 1]);  // second support, item 1
  ASSERT_EQ(item1.size(), 4u);
  EXPECT_NEAR(item1[0], std::max({0.0, shears[0], shears[1]}), 0.0006);
  EXPECT_NEAR(item1[1], std::min({0.0, shears[0], shears[1]}), 0.0006);
  EXPECT_NEAR(item1[2], std::max({0.0, moments[0], moments[1]}), 0.0006);
  EXPECT_NEAR(item1[3], std::min({0.0, moments[0], moments[1]}), 0.0006);
  // The span point at 5.0 (the first span record) takes the forces just
  // right of it.
  const NodeInfluenceLines& span = cj.Spans[0];
  const auto spanItem1 = Numbers(lines[26 + 1]);
  ASSERT_EQ(spanItem1.size(), 4u);
  EXPECT_NEAR(spanItem1[0], std::max(0.0, 50 * span.ShearI[j]), 0.0006);
  EXPECT_NEAR(spanItem1[1], std::min(0.0, 50 * span.ShearI[j]), 0.0006);
  EXPECT_NEAR(spanItem1[2], std::max(0.0, 50 * span.MomentI[j]), 0.0006);
  EXPECT_NEAR(spanItem1[3], std::min(0.0, 50 * span.MomentI[j]), 0.0006);
  EXPECT_GT(std::fabs(50 * span.MomentI[j]) + std::fabs(50 * span.ShearI[j]), 0.01);
  // Item 14 (wind) is not loaded in the fixture.
  EXPECT_EQ(lines[1 + 8 + 7], "0.000,0.000,0.000,0.000");
}

// Battered piles (10 degrees, tips further along the line than the heads):
// the pile-head line gains the vertical and horizontal components of the
// axial and shear force, and these balance the applied loads of each case.
TEST(InfluenceTablesTest, BatteredPilesResolveTheirHeadForces) {
  TestFolder folder;
  testing::BeamLineLayout layout;
  layout.PileAt = {1.5, 11.5};
  layout.End = 13;
  layout.PileAngle = 10;
  layout.BeamLoads = {{0, 10.0}};
  layout.NodeLoads = {{0.0, 1, 30.0}};
  folder.WriteLines("CAL_FLG", testing::RunFlagLines());
  folder.WriteLines("WIN_QDM2.CAL", testing::BeamLineInput(layout));
  ASSERT_EQ(torvane::Run(folder.path()), 0);

  auto pil = platform::ReadTextLinesBytes(folder.path() / "pil_data.csv");
  ASSERT_TRUE(pil);
  EXPECT_EQ((*pil)[3], Cp932("杭長,軸直角変位,軸力,せん断力,曲げモーメント,鉛直力,水平力"));
  const auto head = Numbers((*pil)[4]);
  ASSERT_EQ(head.size(), 7u);
  // φ = −10°: the axis turned back to the vertical, V = N cos φ − Q sin φ,
  // H = Q cos φ + N sin φ.
  const double phi = -10 * std::acos(-1.0) / 180;
  EXPECT_NEAR(head[5], head[2] * std::cos(phi) - head[3] * std::sin(phi), 0.002);
  EXPECT_NEAR(head[6], head[3] * std::cos(phi) + head[2] * std::sin(phi), 0.002);
  EXPECT_EQ(Numbers((*pil)[5]).size(), 5u);  // the lines down the pile keep five values

  auto check = platform::ReadTextLinesBytes(folder.path() / "フレーム計算の確認.csv");
  ASSERT_TRUE(check);
  // Title, totals, header, two piles and the line on their angle, sums.
  const std::size_t block = 1 + 3 + 1 + 2 + 1 + 1 + 3;
  // Case 0: 10 kN/m on 13 m; case 1: 30 kN at the cantilever tip.
  const double applied[] = {130.0, 30.0};
  for (int c = 0; c < 2; ++c) {
    const std::size_t b = c * block;
    EXPECT_NEAR(Numbers((*check)[b + 2])[0], applied[c], 1e-6);
    EXPECT_EQ((*check)[b + 5].substr(0, 3), Cp932("杭") + "1");
    // The angle column: the top member as the frame has it, its nodes
    // written to the micrometre, within a millionth of a degree of 10°.
    EXPECT_NEAR(Numbers((*check)[b + 5].substr(2))[1], -10.0, 2e-6);
    // Beside the angle the plane the pile leans in, the frame plane here;
    // then N, Q, the shear in the lean plane (Q again), M, V and H, and V
    // and H are N and that shear turned by the angle listed.
    const CheckTablePile row = CheckTablePileRow((*check)[b + 5].substr(2));
    EXPECT_EQ(row.lean, Cp932("法線直角"));
    const auto& v = row.values;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[4], v[3]);
    EXPECT_NEAR(v[6], v[2] * std::cos(phi) - v[4] * std::sin(phi), 0.002);
    EXPECT_NEAR(v[7], v[3] * std::cos(phi) + v[2] * std::sin(phi), 0.002);
    const auto sums = Numbers((*check)[b + 10]);
    EXPECT_NEAR(sums[0], -applied[c], 0.003);
    EXPECT_NEAR(sums[1], 0.0, 0.003);
  }
}

// A pile raked along the face line, in the frame of a beam line along Z,
// whose nodes the input places to the millimetre: the head at 1.5 m and the
// soil surface 5 m below it at 1.5 + 5 tan 10° = 2.3816 m, written 2.382.
// The frame leans the top member by atan(0.882 / 5.000) = 10.004057°, not
// the 10° entered, and splits the head forces with that axis; the table
// lists that angle, to six decimals in both forms, so that its own columns
// give V = N cos a − Q sin a and H = Q cos a + N sin a to the printed
// thousandth; split with 10° the same columns miss by several thousandths
// (0.05 kN in H under 100 kN/m on the line).
TEST(InfluenceTablesTest, TheAngleListedIsTheOneTheColumnsAreSplitWith) {
  TestFolder folder;
  testing::BeamLineLayout layout;
  layout.CheckDirection = 1;
  layout.PileAt = {1.5, 11.5};
  layout.End = 13;
  layout.PileAngle = 10;
  layout.BeamLoads = {{0, 100.0}};
  layout.HorizontalLoads = {{0.0, 8, 200.0}};  // 地震力 (→)
  folder.WriteLines("CAL_FLG", testing::RunFlagLines());
  const std::vector<std::string> input = testing::BeamLineInput(layout);
  ASSERT_NE(std::find(input.begin(), input.end(), "0.000,-5.000,2.382,3,0,3,0"), input.end());
  folder.WriteLines("WIN_QDM2.CAL", input);
  ASSERT_EQ(torvane::Run(folder.path()), 0);
  const double modelled = std::atan(0.882 / 5.0) * 180 / std::acos(-1.0);
  ASSERT_NEAR(modelled, 10.004057, 5e-7);
  const double a = -modelled * std::acos(-1.0) / 180;

  auto csv = platform::ReadTextLinesBytes(folder.path() / "フレーム計算の確認.csv");
  auto txt = platform::ReadTextLinesBytes(folder.path() / "フレーム計算の確認.txt");
  ASSERT_TRUE(csv && txt);
  ASSERT_EQ(csv->size(), txt->size());
  const std::size_t block = 1 + 3 + 1 + 2 + 1 + 1 + 3;
  int rebuilt = 0;
  for (int c : {0, 8}) {
    for (int p = 0; p < 2; ++p) {
      const std::size_t line = c * block + 5 + p;
      const CheckTablePile row = CheckTablePileRow((*csv)[line].substr(2));  // after 杭
      EXPECT_EQ(row.lean, Cp932("法線方向")) << "along the face line, the frame plane here";
      const auto& v = row.values;  // number, angle, N, Q, Q in the lean plane, M, V, H
      ASSERT_EQ(v.size(), 8u);
      EXPECT_EQ((*csv)[line].substr(2, 12), std::to_string(p + 1) + ",-10.004057");
      const double rebuiltV = v[2] * std::cos(a) - v[4] * std::sin(a);
      const double rebuiltH = v[4] * std::cos(a) + v[2] * std::sin(a);
      EXPECT_NEAR(v[6], rebuiltV, 0.0006) << "case " << c << " pile " << p + 1;
      EXPECT_NEAR(v[7], rebuiltH, 0.0006) << "case " << c << " pile " << p + 1;
      // Split with the 10° entered, the same columns miss.
      const double ten = -10 * std::acos(-1.0) / 180;
      EXPECT_GT(std::max(std::fabs(v[6] - (v[2] * std::cos(ten) - v[4] * std::sin(ten))),
                         std::fabs(v[7] - (v[4] * std::cos(ten) + v[2] * std::sin(ten)))),
                0.004)
          << "case " << c;
      // The text table: the same angle, in a column of twelve.
      const std::string& t = (*txt)[line];
      EXPECT_EQ(t.substr(2, 14), (p == 0 ? " 1" : " 2") + std::string("  -10.004057")) << t;
      ++rebuilt;
    }
    // Under the piles, in both tables, the line that says which angle is
    // listed and why it is not the 10° entered, with the angle entered for
    // each raked pile; one field of the CSV table.
    for (const auto* table : {&*csv, &*txt}) {
      const std::string& note = (*table)[c * block + 7];
      EXPECT_EQ(note.rfind(Cp932("※傾斜角は解析モデルの杭頭部材の角度"), 0), 0u) << note;
      EXPECT_NE(note.find(Cp932("入力の傾斜角と符号が逆")), std::string::npos) << note;
      EXPECT_NE(note.find(Cp932("節点座標の丸め")), std::string::npos) << note;
      EXPECT_EQ(note.substr(note.size() - Cp932("入力の傾斜角：杭1 10.000、杭2 10.000").size()),
                Cp932("入力の傾斜角：杭1 10.000、杭2 10.000"));
      EXPECT_EQ(note.find(','), std::string::npos) << note;
      EXPECT_EQ((*table)[c * block + 8], "");
    }
  }
  EXPECT_EQ(rebuilt, 4);
}

// A horizontal load along the line in the parallel direction: the frame lies
// in the Y-Z plane, the load in set B 1 (+Z) and the piles bend in their
// w-θy plane. 60 kN of wind (→) at the start node of a line with piles at 0,
// 10 and 20 m acts alike in both directions (+X and +Z, from the start
// towards the end): each pile carries in the one what it carries in the
// other, with the same signs (displacement and shear in the sense of the
// load, dM/dz = +Q down the free part of the pile), and the tables show the
// applied 60 kN and the pile-head shears that carry it.
TEST(InfluenceTablesTest, ParallelLineTablesMatchThePerpendicularOnes) {
  constexpr int kWind = 10;  // 風荷重 (→)
  auto run = [&](int direction, TestFolder& folder) {
    testing::BeamLineLayout layout;
    layout.CheckDirection = direction;
    layout.PileAt = {0, 10, 20};
    layout.End = 20;
    layout.EndMembersInner = true;
    layout.HorizontalLoads = {{0.0, kWind, 60.0}};
    folder.WriteLines("CAL_FLG", testing::RunFlagLines());
    folder.WriteLines("WIN_QDM2.CAL", testing::BeamLineInput(layout));
    ASSERT_EQ(torvane::Run(folder.path()), 0);
  };
  TestFolder perpendicular, parallel;
  run(0, perpendicular);
  run(1, parallel);
  auto lines = [](TestFolder& folder, const char* name) {
    auto read = platform::ReadTextLinesBytes(folder.path() / name);
    EXPECT_TRUE(read) << name;
    return read ? *read : std::vector<std::string>{};
  };

  // pil_data.csv: a count line, then per case the title and per pile its
  // label, header, head line and the lower ends of its two segments.
  const auto pilX = lines(perpendicular, "pil_data.csv");
  const auto pilZ = lines(parallel, "pil_data.csv");
  const std::size_t pileBlock = 6, caseBlock = 1 + 3 * pileBlock;
  ASSERT_EQ(pilX.size(), 1 + 12 * caseBlock);
  ASSERT_EQ(pilZ.size(), pilX.size());
  const std::size_t wind = 1 + kWind * caseBlock;
  EXPECT_EQ(pilZ[wind], Cp932("風荷重　(→)"));
  double headShears = 0;
  for (int p = 0; p < 3; ++p) {
    for (int row = 2; row < 5; ++row) {
      const auto x = Numbers(pilX[wind + 1 + pileBlock * p + row]);
      const auto z = Numbers(pilZ[wind + 1 + pileBlock * p + row]);
      ASSERT_EQ(x.size(), 5u);
      ASSERT_EQ(z.size(), 5u);
      for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(z[k], x[k], 0.002) << "pile " << p + 1 << " row " << row << " value " << k;
      }
    }
    const auto head = Numbers(pilZ[wind + 1 + pileBlock * p + 2]);
    const auto free = Numbers(pilZ[wind + 1 + pileBlock * p + 3]);  // 5 m below the head
    headShears += head[3];
    EXPECT_GT(head[1], 0.0) << "the head moves with the load";
    EXPECT_NEAR(free[4] - head[4], 5.0 * head[3], 0.01) << "pile " << p + 1;
  }
  EXPECT_NEAR(headShears, 60.0, 0.003);

  // The frame check table of the parallel line: the applied horizontal load
  // and the pile-head shears that carry it.
  const auto check = lines(parallel, "フレーム計算の確認.csv");
  const std::size_t block = 1 + 3 + 1 + 3 + 1 + 3;
  ASSERT_EQ(check.size(), 12 * block);
  const std::size_t b = kWind * block;
  EXPECT_NEAR(Numbers(check[b + 2])[1], 60.0, 1e-6);
  for (int p = 0; p < 3; ++p) {
    const CheckTablePile pile = CheckTablePileRow(check[b + 5 + p].substr(2));  // after 杭
    const auto& row = pile.values;
    const auto head = Numbers(pilZ[wind + 1 + pileBlock * p + 2]);
    EXPECT_EQ(pile.lean, "") << "a vertical pile leans in no plane";
    EXPECT_NEAR(row[3], head[3], 1e-9) << "shear";
    EXPECT_NEAR(row[5], -head[4], 1e-9) << "moment, in the sign of the end forces";
    EXPECT_NEAR(row[7], head[3], 1e-9) << "horizontal force of a vertical pile";
  }
  const auto sums = Numbers(check[b + 10]);
  EXPECT_NEAR(sums[1], 60.0, 0.003);
}

TEST(InfluenceTablesTest, UnwritableTableEndsWithExitCodeOne) {
  TestFolder folder;
  folder.CopyFixture("two_span_influence");
  // A folder in the place of the table: the new table cannot replace it.
  std::filesystem::create_directory(folder.path() / "cj_mmm.csv");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("cj_mmm.csv cannot be written"), std::string::npos);
}

// A run that fails in its solution leaves no table of the pass behind.
TEST(InfluenceTablesTest, UnstableFrameWritesNothing) {
  TestFolder folder;
  testing::BeamLineLayout layout;
  layout.PileAt = {0, 10};
  layout.End = 10;
  std::vector<std::string> lines = testing::BeamLineInput(layout);
  // The pile tips let go (codes 3 instead of 0) in a soil that holds
  // nothing (N = 0): the frame floats.
  for (std::string& line : lines) {
    if (line.starts_with("10.000,0.000,0.000,3,")) line = "0.000,0.000,0.000,3,0.000,0.000,0.000,0,1";
    if (line.find(",-20.000000,") != std::string::npos) line.replace(line.find(",0,0,0,0"), 8, ",3,0,3,0");
  }
  folder.WriteLines("CAL_FLG", testing::RunFlagLines());
  folder.WriteLines("WIN_QDM2.CAL", lines);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("unstable"), std::string::npos);
  for (const char* name : {"t_gryk.csv", "cj_mmm.csv", "jbp_data.csv", "fb_mmm.csv", "pil_data.csv"}) {
    EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
  }
}

}  // namespace
}  // namespace dravik::torvane
