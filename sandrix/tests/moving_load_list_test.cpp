// The moving-load list at the end of the check list and the vehicle drawings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/print_data_checker.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/moving_load_list.h"
#include "sandrix/tests/fixture_folder.h"
#include "tools/project_files/project_files.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;
using testing::Cp932;
using testing::FixtureFolder;

std::vector<std::string> ListLines(const fs::path& file) {
  auto lines = platform::ReadTextLinesBytes(file);
  EXPECT_TRUE(lines) << file;
  return lines ? *lines : std::vector<std::string>{};
}

bool ListContains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The texts of a figure file: "K x y cw ch a w" and the text line below it.
// The baseline starts at (x, y); a single-byte character is cw/2 long and
// ch high, above the baseline, or left of it for a text turned by 90.
struct FigureText {
  std::string text;
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct FigureLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

std::vector<FigureText> TextsOf(const std::vector<std::string>& f) {
  std::vector<FigureText> texts;
  for (std::size_t k = 0; k + 1 < f.size(); ++k) {
    int x = 0, y = 0, cw = 0, ch = 0, a = 0, w = 0;
    if (std::sscanf(f[k].c_str(), "K %d %d %d %d %d %d", &x, &y, &cw, &ch, &a, &w) != 6) continue;
    const int length = static_cast<int>(f[k + 1].size()) * cw / 2;
    if (a == 90) texts.push_back({f[k + 1], x - ch, y - length, x, y});
    else texts.push_back({f[k + 1], x, y - ch, x + length, y});
  }
  return texts;
}

std::vector<FigureLine> LinesOf(const std::vector<std::string>& f) {
  std::vector<FigureLine> lines;
  for (const std::string& l : f) {
    FigureLine line;
    int kind = 0, pen = 0;
    if (std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &line.x1, &line.y1, &line.x2, &line.y2, &kind, &pen) == 6)
      lines.push_back(line);
  }
  return lines;
}

// Whether the line passes through the inside of the text's room, sampled
// every unit (a line along an edge, as under a text standing on its
// dimension line, is not through it).
bool Through(const FigureLine& l, const FigureText& t) {
  const int steps = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) * 2 + 1;
  for (int i = 0; i <= steps; ++i) {
    const double x = l.x1 + (l.x2 - l.x1) * static_cast<double>(i) / steps;
    const double y = l.y1 + (l.y2 - l.y1) * static_cast<double>(i) / steps;
    if (x > t.left + 0.5 && x < t.right - 0.5 && y > t.top + 0.5 && y < t.bottom - 0.5) return true;
  }
  return false;
}

// Every text of the figure inside its room (46 × 20 columns of 100), clear
// of every other text and of every line.
void ExpectTextsReadable(const std::vector<std::string>& f) {
  const std::vector<FigureText> texts = TextsOf(f);
  const std::vector<FigureLine> lines = LinesOf(f);
  for (std::size_t a = 0; a < texts.size(); ++a) {
    const FigureText& t = texts[a];
    EXPECT_TRUE(t.left >= 0 && t.top >= 0 && t.right <= 4600 && t.bottom <= 2000)
        << t.text << " at " << t.left << " " << t.bottom;
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const FigureText& u = texts[b];
      EXPECT_FALSE(t.left < u.right && u.left < t.right && t.top < u.bottom && u.top < t.bottom)
          << t.text << " at " << t.left << " " << t.bottom << " over " << u.text << " at " << u.left << " "
          << u.bottom;
    }
    for (const FigureLine& l : lines)
      EXPECT_FALSE(Through(l, t)) << t.text << " at " << t.left << " " << t.bottom << " crossed by L " << l.x1
                                  << " " << l.y1 << " " << l.x2 << " " << l.y2;
  }
}

class MovingLoadListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    folder_.CopyFixture("control_2x3");
    doc_ = std::make_unique<CDataBuilderDoc>(folder_.path());
    doc_->InitConstantTables();
    ASSERT_TRUE(doc_->ReadCalcControlFile());
  }
  void TearDown() override { batch::SetRoundingSwitch(0); }

  // The list written into a chapter file of its own; its lines.
  std::vector<std::string> WriteList() {
    EXPECT_TRUE(WriteMovingLoadList(folder_.path()));
    {
      printdata::ChapterFile pdt(File("WDX_00CHK.PDT"));
      pdt.Title("x");
      pdt.Header({}, "");
      EXPECT_TRUE(WriteMovingLoadListData(*doc_, pdt));
      EXPECT_TRUE(pdt.Commit());
    }
    std::vector<std::string> lines = ListLines(File("WDX_00CHK.PDT"));
    lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
    return lines;
  }
  fs::path File(const std::string& name) const { return folder_.path() / name; }

  FixtureFolder folder_;
  std::unique_ptr<CDataBuilderDoc> doc_;
};

TEST_F(MovingLoadListTest, GantryCraneOnTheBeamsListsConditionAndAxlesAlongItsLength) {
  const std::vector<std::string> lines = WriteList();
  // The second vehicle: a gantry crane used on the beams only, seismic, two
  // axles along its length (stored in ascending position).
  const auto start = std::find(lines.begin(), lines.end(), "$1  WDX_TKL01.PFM");
  ASSERT_NE(start, lines.end());
  const std::vector<std::string> expected = {
      "$1  WDX_TKL01.PFM",
      "00  " + Cp932("$ガントリークレーン"),
      "01  " + Cp932("ガントリークレーン"),
      "02   400.000",
      "03    20.000",
      "04    30.000",
      "$0  WDX_TKL04.PFM",
      "00  " + Cp932("地震時"),
      "$0  WDX_TKL12.PFM",
      "00  " + Cp932("パターン１"),
      "$0  WDX_TKL07.PFM",
      "00  " + Cp932("梁 - 全長方向"),
      "$0  WDX_TKL11.PFM",
      "$H  WDX_TKL11.PFM",
      "$0  WDX_TKL08.PFM",
      "00    1",
      "01     0.000",
      "02   300.000",
      "$0  WDX_TKL08.PFM",
      "00    2",
      "01    16.000",
      "02   300.000",
      "$H  ",
      "$0  WDX_TKL06.PFM",
      "$0  WDX_TKL06.PFM",
      "$0                  ZM_TKS11.PZK"};
  EXPECT_EQ(std::vector<std::string>(start, lines.end()), expected);
  EXPECT_EQ(lines[0], "$1  WDX_TKL00.PFM");
  EXPECT_EQ(lines[1], "$0  WDX_TKL01.PFM");
}

// Each vehicle on the beams shows whether the search also turned it end for
// end, in the captions of the conditions page; a vehicle on the slab only
// does not.
TEST_F(MovingLoadListTest, VehicleOnTheBeamsShowsItsPlacementSetting) {
  struct Case {
    int pattern;
    const char* caption;
  };
  for (const Case c : {Case{0, "パターン１"}, Case{1, "パターン２"}}) {
    doc_->Control->MovingLoadPattern = c.pattern;
    doc_->Vehicles[0].BeamUse = 1;
    doc_->Vehicles[1].BeamUse = 0;
    doc_->Vehicles[1].SlabUse = 1;
    const std::vector<std::string> lines = WriteList();
    std::vector<std::string> shown;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
      if (lines[k] == "$0  WDX_TKL12.PFM") shown.push_back(lines[k + 1]);
    // The truck is on the beams, the crane now only on the slab.
    EXPECT_EQ(shown, std::vector<std::string>{"00  " + Cp932(c.caption)}) << c.pattern;
  }
}

TEST_F(MovingLoadListTest, FiguresFollowThePlaceInTheInputAndSkipUnusedVehicles) {
  // A third vehicle (a copy of the truck) and the second one used nowhere.
  doc_->Vehicles.push_back(doc_->Vehicles[0]);
  doc_->Vehicles[1].BeamUse = 0;
  doc_->Vehicles[1].SlabUse = 0;
  const std::vector<std::string> lines = WriteList();
  EXPECT_TRUE(fs::exists(File("ZM_TKS10.PZK")));
  EXPECT_FALSE(fs::exists(File("ZM_TKS11.PZK")));
  EXPECT_TRUE(fs::exists(File("ZM_TKS12.PZK")));
  EXPECT_TRUE(ListContains(lines, "$0                  ZM_TKS12.PZK"));
  EXPECT_FALSE(ListContains(lines, "$0                  ZM_TKS11.PZK"));
  // The unused vehicle still has its entry, closed by the spacer.
  const auto second = std::find(lines.begin() + 1, lines.end(), "$1  WDX_TKL01.PFM");
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(*(second + 6), "$0  WDX_TKL06.PFM");
  EXPECT_EQ(*(second + 7), "$1  WDX_TKL01.PFM");
  EXPECT_EQ(printdata::testing::CheckPrintDataFolder(folder_.path()), std::vector<std::string>{});
}

TEST_F(MovingLoadListTest, TruckDrawingHasItsOutlineAtTheScaleOfItsPlan) {
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ASSERT_GT(f.size(), 10u);
  EXPECT_EQ(f[0], Cp932("トラック２５ｔ   移動荷重"));
  EXPECT_EQ(f[1], "46  20");
  // Patches span x −1.1 to 3.1 and y −2.25 to 1.75; with the length 12 and
  // 0.5 either side, x runs from −1.6 to 12.5 and the scale is the smaller of
  // 3800 / 14.1 and 1000 / 4.0, that is 250. X(0) = 100 + 1.6 · 250 = 500,
  // X(12) = 3500; Y(1.25) = 1400 − 3.5 · 250 = 525, Y(−1.25) = 1150.
  EXPECT_EQ(f[2], "L  500  525 3500  525 0 2");
  EXPECT_EQ(f[3], "L  500 1150 3500 1150 0 2");
  EXPECT_EQ(f[4], "L  500  525  500 1150 0 2");
  EXPECT_EQ(f[5], "L 3500  525 3500 1150 0 2");
  // The first patch after sorting, (2.0, 1.5) of 0.2 × 0.5: X 1.9 → 975,
  // X 2.1 → 1025, Y 1.75 → 400, Y 1.25 → 525.
  EXPECT_EQ(f[6], "L  975  400 1025  400 0 2");
  EXPECT_EQ(f[7], "L  975  525 1025  525 0 2");
  EXPECT_EQ(f[8], "L  975  400  975  525 0 2");
  EXPECT_EQ(f[9], "L 1025  400 1025  525 0 2");
  // The wheel lines differ in position: a centre line at Y(0) = 1400 − 562.
  EXPECT_TRUE(ListContains(f, "L  375  838 3625  838 1 2"));
  // Overall length 12.000 centred between 500 and 3500: 2000 − 6 · 70 / 4.
  const auto length = std::find(f.begin(), f.end(), "K 1895  100   70   70    0 2");
  ASSERT_NE(length, f.end());
  EXPECT_EQ(*(length + 1), "12.000");
  // A patch 0.2 long (50 units) is too short for its text "0.200" (2 · 70):
  // arrows from outside above the plan at Y(1.75) − 50 = 350, the text
  // beside it at 1025 + 30. On 350 it would reach to 1230, across the tick
  // of the next patch at X(2.9) = 1225 (325 to 375): it stands above the
  // ticks, on 350 − 30.
  EXPECT_TRUE(ListContains(f, "L  975  350  925  350 0 2"));
  EXPECT_TRUE(ListContains(f, "L 1025  350 1075  350 0 2"));
  EXPECT_TRUE(ListContains(f, "L  975  350  945  360 0 2"));
  EXPECT_TRUE(ListContains(f, "L 1225  375 1225  325 0 2"));
  const auto width = std::find(f.begin(), f.end(), "K 1055  320   70   70    0 2");
  ASSERT_NE(width, f.end());
  EXPECT_EQ(*(width + 1), "0.200");
  // Axles across the width at 1.0, 2.5 and 4.0 from the edge: the first
  // arrow at Y(1.0 − 1.25) = 900, right of X(12.5) + 80 = 3705.
  EXPECT_TRUE(ListContains(f, "L 3765  900 3855  900 0 8"));
  EXPECT_TRUE(ListContains(f, "L 3755 1150 3755  525 0 2"));
  ExpectTextsReadable(f);
}

TEST_F(MovingLoadListTest, GantryCraneDrawingDimensionsItsAxles) {
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS11.PZK"));
  // No patches: x from −0.5 to 30.5, y from −10 to 10, scale 50; X(0) = 125,
  // X(16) = 925, X(30) = 1625. A symmetric vehicle: axis at Y0 + 280.
  EXPECT_TRUE(ListContains(f, "L  125 1680 1625 1680 0 2"));
  for (const std::string& line : f) {
    EXPECT_FALSE(line[0] == 'L' && line.substr(line.size() - 4) == " 1 2") << "centre line " << line;
  }
  // Spacings on the line at 1650: 16.000 and 14.000 are centred.
  auto text = [&](const std::string& command, const std::string& value) {
    const auto at = std::find(f.begin(), f.end(), command);
    return at != f.end() && at + 1 != f.end() && *(at + 1) == value;
  };
  // 0.000 at the start has no room between its ticks and none left of the
  // figure's edge: it stands past its right end, 40 beyond the tick at 125.
  EXPECT_TRUE(text("K  165 1650   70   70    0 2", "0.000"));
  EXPECT_TRUE(text("K  420 1650   70   70    0 2", "16.000"));
  EXPECT_TRUE(text("K 1170 1650   70   70    0 2", "14.000"));
  // Load arrows below the axis, pen 8.
  EXPECT_TRUE(ListContains(f, "L  125 1690  125 1780 0 8"));
  EXPECT_TRUE(ListContains(f, "L  925 1780  935 1750 0 8"));
  ExpectTextsReadable(f);
  std::vector<std::string> problems;
  printdata::testing::CheckFigure(File("ZM_TKS11.PZK"), problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(MovingLoadListTest, SymmetricVehicleWithWidePatchesPrintsTheWheelDistanceOnce) {
  // Two patches 2 m long at x = 3, one wheel line 1 m either side of the
  // centre; width 4, length 10: x from −0.5 to 10.5, y from −2 to 2, scale
  // the smaller of 3800 / 11 and 1000 / 4, that is 250.
  CInputVehicle& v = doc_->Vehicles[0];
  v.TotalWidth = 4.0;
  v.TotalLength = 10.0;
  v.Patches = {{3.0, 1.0, 2.0, 0.5, 10.0}, {3.0, -1.0, 2.0, 0.5, 10.0}};
  v.Axles = {};
  v.SortVehiclePatches();
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  auto text = [&](const std::string& command, const std::string& value) {
    const auto at = std::find(f.begin(), f.end(), command);
    return at != f.end() && at + 1 != f.end() && *(at + 1) == value;
  };
  // X(2) = 100 + 2.5 · 250 = 725, X(4) = 1225: the width text 2.000 fits
  // between the patch edges, centred at 975 − 5 · 70 / 4 = 888, above the
  // plan at Y(2) − 50 = 350 for the upper patch, below it at 1450 + 90 for
  // the lower one.
  EXPECT_TRUE(ListContains(f, "L  725  350 1225  350 0 2"));
  EXPECT_TRUE(text("K  888  350   70   70    0 2", "2.000"));
  EXPECT_TRUE(text("K  888 1540   70   70    0 2", "2.000"));
  // Symmetric: no centre line, no positions above the plan, and the distance
  // between the wheel lines once, turned, at X(2) − 50 and Y(0) + 87.
  for (const std::string& line : f) {
    EXPECT_FALSE(line[0] == 'L' && line.substr(line.size() - 4) == " 1 2") << line;
    EXPECT_EQ(line.find(" 1600 "), std::string::npos) << line;
  }
  EXPECT_TRUE(text("K  675  987   70   70   90 2", "2.000"));
  EXPECT_EQ(std::count(f.begin(), f.end(), "2.000"), 3);
  ExpectTextsReadable(f);
}

// The gantry crane of the raked-pile example: 7.3 wide, 10.3 long, four
// patches 0.3 × 0.3 at x 0.15 and 10.15, y ±3.5; axles across at 0.15 and
// 7.15, along at 0.15 and 10.15. x runs from −0.5 to 10.8, y from −3.65 to
// 3.65: the scale is the smaller of 3800 / 11.3 and 1000 / 7.3, 136.986.
// X(0) = 168, X(0.15) = 189, X(0.3) = 209, X(10.15) = 1558, X(10.3) =
// 1579; Y(3.65) = 400, Y(3.35) = 442.
TEST_F(MovingLoadListTest, CraneDrawingKeepsEveryTextClearOfTicksLinesAndTexts) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.TotalWidth = 7.3;
  v.TotalLength = 10.3;
  v.Patches = {{0.15, 3.5, 0.3, 0.3, 350.0},
               {0.15, -3.5, 0.3, 0.3, 350.0},
               {10.15, 3.5, 0.3, 0.3, 350.0},
               {10.15, -3.5, 0.3, 0.3, 350.0}};
  v.Axles = {std::vector<Axle>{{0.15, 700.0}, {7.15, 700.0}}, std::vector<Axle>{{0.15, 700.0}, {10.15, 700.0}}};
  v.SortVehiclePatches();
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  auto text = [&](const std::string& command, const std::string& value) {
    for (std::size_t k = 0; k + 1 < f.size(); ++k)
      if (f[k] == command && f[k + 1] == value) return true;
    return false;
  };
  // The 0.150 spans of the upper chain (168 to 189, 1558 to 1579) are too
  // short for their texts (175 long): the first, with no room left of the
  // figure's edge (168 − 40 − 175 < 0), stands 40 past its right tick, the
  // last 40 past the chain's right end; 10.000 stays centred at
  // 873 − 6 · 70 / 4.
  EXPECT_TRUE(text("K  229  200   70   70    0 2", "0.150"));
  EXPECT_TRUE(text("K 1619  200   70   70    0 2", "0.150"));
  EXPECT_TRUE(text("K  768  200   70   70    0 2", "10.000"));
  // The width across the upper left patch, turned beside its line at
  // 209 + 50 and clear of its ticks' ends (25) by 10, at 259 + 105: centred
  // on 421 it would reach from 333 to 508 across the vehicle's edge at 400,
  // and past the upper end of its line (185 to 360) into the 0.150 above;
  // it stands past the lower end, 442 + 40 + 175 = 657. The width along the
  // patch keeps its place beside the outward arrows, 209 + 30 on 350.
  EXPECT_TRUE(text("K  364  657   70   70   90 2", "0.300"));
  EXPECT_TRUE(text("K  239  350   70   70    0 2", "0.300"));
  EXPECT_EQ(std::count(f.begin(), f.end(), "0.150"), 6);
  EXPECT_EQ(std::count(f.begin(), f.end(), "0.300"), 8);
}

// A crowded vehicle: twelve patches, narrow and close, ten axles across
// and eight along; every text still finds a clear place.
TEST_F(MovingLoadListTest, CrowdedVehicleDrawingKeepsItsTextsReadable) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.TotalWidth = 3.0;
  v.TotalLength = 12.0;
  v.Patches.clear();
  for (int i = 0; i < 6; ++i) {
    v.Patches.push_back({1.0 + 2.0 * i, 1.2, 0.2, 0.2, 50.0});
    v.Patches.push_back({1.3 + 2.0 * i, -1.2, 0.2, 0.2, 50.0});
  }
  v.Axles = {};
  for (int i = 0; i < 10; ++i) v.Axles[0].push_back({0.1 + 0.3 * i, 10.0});
  for (int i = 0; i < 8; ++i) v.Axles[1].push_back({0.5 + 1.5 * i, 10.0});
  v.SortVehiclePatches();
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  std::vector<std::string> problems;
  printdata::testing::CheckFigure(File("ZM_TKS10.PZK"), problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// A vehicle with no patches, 20 wide and 30 long: x from −0.5 to 30.5, y
// from −10 to 10, the scale the smaller of 3800 / 31 and 1000 / 20, that is
// 50; X(0) = 125, X(30) = 1625, Y(−10) = 1400, Y(10) = 400. Symmetric: the
// axles along on the line at 1650, their arrows from 1690 to 1780; the
// axles across on the line at X(30.5) + 100 = 1750, ticks 1725 to 1775.
class CrowdedChainTest : public MovingLoadListTest {
 protected:
  std::vector<std::string> Draw(std::vector<Axle> across, std::vector<Axle> along) {
    CInputVehicle& v = doc_->Vehicles[0];
    v.BeamUse = 1;
    v.SlabUse = 0;
    v.TotalWidth = 20.0;
    v.TotalLength = 30.0;
    v.Patches.clear();
    v.Axles = {std::move(across), std::move(along)};
    v.SortVehiclePatches();
    doc_->Vehicles.resize(1);
    WriteList();
    const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
    ExpectTextsReadable(f);
    return f;
  }
  // The texts of the figure, each as its command and its text.
  static std::vector<std::string> Texts(const std::vector<std::string>& f) {
    std::vector<std::string> texts;
    for (std::size_t k = 0; k + 1 < f.size(); ++k)
      if (f[k][0] == 'K') texts.push_back(f[k] + " | " + f[k + 1]);
    return texts;
  }
};

// Axles along at 5, 6, 7, 8 and 9: pieces 5.000 (125 to 375), four of
// 1.000 (50 units each, 375 to 575) and 21.000 (575 to 1625). A 1.000 text
// (175 long) fits neither between its ticks nor upright (70 wide), and past
// its ends it lands on the ticks, the arrows below or the other 1.000s: the
// four are dimensioned once. "4@1.000" (245 long) centred on 475 would be
// crossed by the ticks at 425 to 525; it stands past the right end, 40
// beyond 575. 5.000 stays centred at 250 − 5 · 70 / 4 = 163, 21.000 at
// 1100 − 6 · 70 / 4 = 995.
TEST_F(CrowdedChainTest, RunOfEqualAxleSpacingsIsDimensionedOnce) {
  const std::vector<std::string> f = Draw({}, {{5.0, 10.0}, {6.0, 10.0}, {7.0, 10.0}, {8.0, 10.0}, {9.0, 10.0}});
  EXPECT_EQ(Texts(f), (std::vector<std::string>{"K  770  100   70   70    0 2 | 30.000",
                                                "K  163 1650   70   70    0 2 | 5.000",
                                                "K  615 1650   70   70    0 2 | 4@1.000",
                                                "K  995 1650   70   70    0 2 | 21.000"}));
}

// Axles across at 0.25, 0.75, 1.5, 2.5 and 3.75 from the edge: Y(−9.75) =
// 1400 − 12 (12.5 truncated), then 1363, 1325, 1275 and 1213; pieces 12 to
// 62 units long, no two equal, too many for the places past their ends. The
// chain names every spacing in its column right of the load arrows (1790 to
// 1880), at 1750 + 260, the texts across the page, each tied by a leader to
// the middle of its piece: out along the middle to 1750 + 140, then to 5
// short of its text's middle.
// The middles, up the page: 1394 (0.250), 1375, 1344, 1300, 1244 (1.250)
// and 806 (16.250, from 1213 to Y(10) = 400). Centres at least 70 + 12
// apart: 1244, 1300, 1344, 1375 and 1394 crowd one another and stand as a
// block centred on them: (1244 + (1300 − 82) + (1344 − 164) + (1375 − 246)
// + (1394 − 328)) / 5 = 1167.4, then 1249.4, 1331.4, 1413.4, 1495.4; 806
// keeps its place. A baseline is 35 below its centre, rounded.
TEST_F(CrowdedChainTest, CrowdedChainNamesEverySpacingBesideItWithLeaders) {
  const std::vector<std::string> f =
      Draw({{0.25, 10.0}, {0.75, 10.0}, {1.5, 10.0}, {2.5, 10.0}, {3.75, 10.0}}, {});
  std::vector<std::string> texts = Texts(f);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"K  770  100   70   70    0 2 | 30.000",
                                             "K 2010  841   70   70    0 2 | 16.250",
                                             "K 2010 1202   70   70    0 2 | 1.250",
                                             "K 2010 1284   70   70    0 2 | 1.000",
                                             "K 2010 1366   70   70    0 2 | 0.750",
                                             "K 2010 1448   70   70    0 2 | 0.500",
                                             "K 2010 1530   70   70    0 2 | 0.250"}));
  for (const int y : {1388, 1363, 1325, 1275, 1213})
    EXPECT_TRUE(ListContains(f, printdata::Format("L 1775 %4d 1725 %4d 0 2", y, y))) << y;
  // Leaders: middle, turn at 1890, end at 2005 level with the text's middle.
  const int middles[] = {1394, 1375, 1344, 1300, 1244, 806};
  const int centres[] = {1495, 1413, 1331, 1249, 1167, 806};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(middles[k]);
    EXPECT_TRUE(ListContains(f, printdata::Format("L 1750 %4d 1890 %4d 0 2", middles[k], middles[k])));
    EXPECT_TRUE(ListContains(f, printdata::Format("L 1890 %4d 2005 %4d 0 2", middles[k], centres[k])));
  }
}

// Nine axles along at 5, 5.3, 5.7, 6.2, 6.8, 7.5, 8.3, 9.2 and 10.2, one
// across at 10. X = 100 + 50 (x + 0.5) truncated: 375, 390, 410, 435, 465,
// 500, 540, 584 ((9.2 + 0.5) · 50 comes to a hair under 485 in binary) and
// 635. The ten spacings along (5.000, 0.300 … 1.000, 19.800), no two equal,
// find no place on their line: they stand in two rows below the load arrows
// (1690 to 1780), every other one in the second, tied by leaders to the
// middles of their pieces: 250, 382, 400, 422, 450, 482, 520, 562, 609 and
// 1130. Neighbours' centres stand at least half the larger text and 25
// apart: 87.5 + 25 = 112.5, and 105 + 25 = 130 before 19.800. The first nine
// crowd one another into a block centred on its middles, (250 + 382 − 112.5
// + … + 609 − 900) / 9 = 3, which the figure's edge (10 + 87.5) pushes to
// 97.5, 210, 322.5 … 997.5; 19.800 keeps its middle, 1130. A text starts
// half its length before its centre, rounded: 10, 123, 235, 348, 460, 573,
// 685, 798, 910 and 1130 − 105 = 1025. The rows' baselines: 1630 + 155 + 40
// + 70 = 1895 and 1895 + 12 + 70 = 1977.
TEST_F(CrowdedChainTest, CrowdedAxlesAlongStandInTwoRowsWithLeaders) {
  const std::vector<Axle> along = {{5.0, 10.0}, {5.3, 10.0}, {5.7, 10.0}, {6.2, 10.0}, {6.8, 10.0},
                                   {7.5, 10.0}, {8.3, 10.0}, {9.2, 10.0}, {10.2, 10.0}};
  const std::vector<std::string> f = Draw({{10.0, 10.0}}, along);
  std::vector<std::string> texts = Texts(f);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "K   10 1895   70   70    0 2 | 5.000", "K  123 1977   70   70    0 2 | 0.300",
                       "K  235 1895   70   70    0 2 | 0.400", "K  348 1977   70   70    0 2 | 0.500",
                       "K  460 1895   70   70    0 2 | 0.600", "K  573 1977   70   70    0 2 | 0.700",
                       "K  685 1895   70   70    0 2 | 0.800", "K  770  100   70   70    0 2 | 30.000",
                       "K  798 1977   70   70    0 2 | 0.900", "K  910 1895   70   70    0 2 | 1.000",
                       "K 1025 1977   70   70    0 2 | 19.800", "K 1750  755   70   70   90 2 | 10.000",
                       "K 1750 1255   70   70   90 2 | 10.000"}));
  // Ticks at every axle.
  for (const int x : {375, 390, 410, 435, 465, 500, 540, 584, 635})
    EXPECT_TRUE(ListContains(f, printdata::Format("L %4d 1675 %4d 1625 0 2", x, x))) << x;
  // Leaders: down the middle of the piece past the arrows to 1785, across to
  // 5 above the first row at the text's centre, and for the second row on
  // down between the first row's texts to 5 above its own.
  for (const char* leader : {"L  250 1650  250 1785 0 2", "L  250 1785   97 1820 0 2",
                                    "L  382 1650  382 1785 0 2", "L  382 1785  210 1820 0 2",
                                    "L  210 1820  210 1902 0 2", "L 1130 1785 1130 1820 0 2",
                                    "L 1130 1820 1130 1902 0 2"})
    EXPECT_TRUE(ListContains(f, leader)) << leader;
}

// Axles across placed beyond the vehicle's lower edge, at −9.0, −8.9,
// −8.75, −8.55, −8.3 and −8.0 from it, and one along: Y(p − 10) = 1400 −
// 50 p truncated, that is 1850, 1845, 1837, 1827, 1815 and 1800, below the
// room of the callouts' column, which keeps above their rows (1785 less the
// gap, 1775). The pieces: −9.000 from 1400 down to 1850, 0.100 to 0.300
// between 1850 and 1800, and 28.000 from 1800 up to 400; too crowded for
// their line. Whatever the chain prints, a callout's leader starts on its
// own piece: 0.100 to 0.300 lie wholly below the texts' room, and a leader
// moved up into it would start on the piece of −9.000 or 28.000.
TEST_F(CrowdedChainTest, CalloutLeadersStartOnTheirOwnPieceEvenWhenAxlesStandOffThePlan) {
  const std::vector<Axle> across = {{-9.0, 10.0},  {-8.9, 10.0}, {-8.75, 10.0},
                                    {-8.55, 10.0}, {-8.3, 10.0}, {-8.0, 10.0}};
  const std::vector<std::string> f = Draw(across, {{10.0, 10.0}});
  struct Span {
    int a, b;
    std::string text;
  };
  const std::vector<Span> pieces = {{1400, 1850, "-9.000"}, {1850, 1845, "0.100"}, {1845, 1837, "0.150"},
                                    {1837, 1827, "0.200"},  {1827, 1815, "0.250"}, {1815, 1800, "0.300"},
                                    {1800, 400, "28.000"}};
  // A leader: out along its middle m to 1890, then on to 5 short of its
  // text, level with the text's middle (the baseline 35 below).
  for (std::size_t k = 0; k + 1 < f.size(); ++k) {
    int m = 0, m2 = 0, y = 0, yc = 0;
    if (std::sscanf(f[k].c_str(), "L 1750 %d 1890 %d 0 2", &m, &m2) != 2 || m != m2) continue;
    ASSERT_EQ(std::sscanf(f[k + 1].c_str(), "L 1890 %d 2005 %d 0 2", &y, &yc), 2) << f[k + 1];
    const auto at = std::find(f.begin(), f.end(), printdata::Format("K 2010 %4d   70   70    0 2", yc + 35));
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << yc;
    const std::string text = *(at + 1);
    const bool own = std::any_of(pieces.begin(), pieces.end(), [&](const Span& p) {
      return p.text == text && std::min(p.a, p.b) <= m && m <= std::max(p.a, p.b);
    });
    EXPECT_TRUE(own) << text << " tied to " << m;
  }
}

// A trailer on the slab alone (its axles are not listed), 11.52 long and
// 2.64 wide, twelve patches from −4.8 to 4.8 along, twenty axles along from
// −5.472, 0.576 and 0.577 apart in turn (no two neighbouring spacings
// equal): the spacings stand as callouts in two rows below the load arrows,
// the piece from the start back to the first axle, −5.472, on its own line
// above the chain. The width text of the narrow patch at 2.88 below the
// centre line (0.200, too long for its 0.2) finds no place beside its
// line; a step down would take it onto the axles' row, past their arrows
// into the callouts' first row, where it would read as a spacing: it is
// left out (the list's patch table prints it), and the callouts stand in
// their rows, every spacing printed once, nothing over anything.
class TrailerTest : public MovingLoadListTest {
 protected:
  std::vector<std::string> Draw(double alternate) {
    CInputVehicle& v = doc_->Vehicles[0];
    v.BeamUse = 0;
    v.SlabUse = 1;
    v.TotalWidth = 2.64;
    v.TotalLength = 11.52;
    v.Patches = {{-4.80, 1.02, 0.200, 0.600, 115.8}, {-2.88, 1.02, 0.200, 0.500, 83.8},
                 {-0.96, 1.02, 0.200, 0.500, 34.3},  {0.96, 1.02, 0.250, 0.500, 44.5},
                 {2.88, 1.02, 0.250, 0.500, 85.9},   {4.80, 1.02, 0.250, 0.500, 104.0},
                 {-4.80, -1.02, 0.250, 0.600, 94.6}, {-2.88, -1.02, 0.250, 0.600, 48.1},
                 {-0.96, -1.02, 0.250, 0.600, 99.7}, {0.96, -1.02, 0.500, 0.500, 20.6},
                 {2.88, -1.02, 0.200, 0.500, 113.7}, {4.80, -1.02, 0.500, 0.600, 61.0}};
    v.Axles = {};
    for (int k = 0; k < 20; ++k) v.Axles[1].push_back({-5.472 + 0.576 * k + alternate * (k / 2), 10.0});
    v.SortVehiclePatches();
    doc_->Vehicles.resize(1);
    WriteList();
    const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
    ExpectTextsReadable(f);
    return f;
  }
};

TEST_F(TrailerTest, CalloutsMakeWayForAPatchWidthSteppedIntoTheirRows) {
  const std::vector<std::string> f = Draw(0.001);
  // The pieces: −5.472 from X(0) back to the first axle, ten of 0.576 and
  // nine of 0.577, 6.039 from the last axle at 5.481 to the end.
  EXPECT_EQ(std::count(f.begin(), f.end(), "-5.472"), 1);
  EXPECT_EQ(std::count(f.begin(), f.end(), "0.576"), 10);
  EXPECT_EQ(std::count(f.begin(), f.end(), "0.577"), 9);
  EXPECT_EQ(std::count(f.begin(), f.end(), "6.039"), 1);
  int callouts = 0;
  for (const FigureText& t : TextsOf(f)) callouts += t.bottom > 1850 && (t.text == "0.576" || t.text == "0.577");
  EXPECT_EQ(callouts, 19);
}

// The same trailer with its axles 0.576 apart throughout. The scale is
// 3800 / 17.445 (x from −5.425 to 12.02): X(−5.472) = 100 − 10 = 90, X(0)
// = 100 + 1181 = 1281, X(5.472) = 100 + 2373 = 2473, X(11.52) = 3791.
// With the piece behind the start on its own line, its text centred there,
// (90 + 1281) / 2 − 105 = 580 on 1603, the chain's nineteen spacings make
// one run, "19@0.576", which the ticks cross where it is centred: it
// stands past the run's right end, 40 beyond 2473; 6.048 centred at (2473 +
// 3791) / 2 − 87 = 3045.
TEST_F(TrailerTest, EqualSpacingsAfterAnAxleBehindTheStartMakeOneRun) {
  const std::vector<std::string> f = Draw(0.0);
  struct Placed {
    const char* command;
    const char* text;
  };
  const Placed placed[] = {{"K  580 1603   70   70    0 2", "-5.472"},
                           {"K 2513 1650   70   70    0 2", "19@0.576"},
                           {"K 3045 1650   70   70    0 2", "6.048"}};
  for (const Placed& t : placed) {
    const auto at = std::find(f.begin(), f.end(), t.command);
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << t.command;
    EXPECT_EQ(*(at + 1), t.text) << t.command;
    EXPECT_EQ(std::count(f.begin(), f.end(), t.text), 1) << t.text;
  }
  EXPECT_EQ(std::count(f.begin(), f.end(), "0.576"), 0);
}

// Axles across at 1, 1.5, 2, 2.5 and 3 from the lower edge: Y = 1350, 1325,
// 1300, 1275 and 1250. The four spacings of 0.500 (25 units each) make a
// run, "4@0.500", 245 long: centred on the line at 1750 the axles' ticks
// cross it, and past its ends it would stand beside the pieces 1.000 (1400
// to 1350) and 17.000 (1250 to 400), and read as theirs. The chain names
// every spacing as a callout in its column at 1750 + 260 instead: 1.000,
// four of 0.500 and 17.000, the differences of the positions.
TEST_F(CrowdedChainTest, RunOfAxlesAcrossStandsPastNoOtherPiece) {
  const std::vector<std::string> f = Draw({{1.0, 10.0}, {1.5, 10.0}, {2.0, 10.0}, {2.5, 10.0}, {3.0, 10.0}}, {});
  std::vector<std::string> column;
  for (std::size_t k = 0; k + 1 < f.size(); ++k) {
    EXPECT_EQ(f[k + 1].find('@'), std::string::npos) << f[k] << " | " << f[k + 1];
    if (f[k].rfind("K 2010 ", 0) == 0) column.push_back(f[k + 1]);
  }
  std::sort(column.begin(), column.end());
  EXPECT_EQ(column, (std::vector<std::string>{"0.500", "0.500", "0.500", "0.500", "1.000", "17.000"}));
}

// A crane 10 long and 4 wide on the beams and the slab, its patches 0.5
// square at x −2 and 1, y ±1 (symmetric), its axles along at −2 and 1. The
// scale is 250 (as for the patches behind the start below): X(−2) = 287,
// X(0) = 787, X(1) = 1037, X(10) = 3287; the axles along on the line at
// 1400 + 250 = 1650. The piece from the start back to the first axle,
// −2.000 (787 to 287), would lie under the next spacing, 3.000 (287 to
// 1037): it stands on a line of its own 35 above the chain, at 1615, with
// arrows at both ends and extension lines from the chain's ticks (1625) to
// 1590; its text on that line clear of its arrows' heads (10), baseline
// 1603, centred: 537 − 6 · 70 / 4 = 432. The spacing 3.000 centred on its
// span (575 to 750) would be crossed by that line: it stands centred on the
// part of its span past the start, (787 + 1037) / 2 − 5 · 70 / 4 = 825;
// 9.000 centred at 2162 − 87 = 2075. The patches' positions name the same
// pieces on their lines at 100 and 200 (as below): each text twice.
TEST_F(MovingLoadListTest, FirstAxleAlongBehindTheStartIsDimensionedFromItOnALineOfItsOwn) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 1;
  v.SlabUse = 1;
  v.TotalWidth = 4.0;
  v.TotalLength = 10.0;
  v.Patches = {{-2.0, 1.0, 0.5, 0.5, 10.0}, {-2.0, -1.0, 0.5, 0.5, 10.0}, {1.0, 1.0, 0.5, 0.5, 10.0},
               {1.0, -1.0, 0.5, 0.5, 10.0}};
  v.Axles = {};
  v.Axles[1] = {{-2.0, 20.0}, {1.0, 20.0}};
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  for (const char* line : {"L  287 1615  787 1615 0 2", "L  287 1615  317 1625 0 2", "L  287 1615  317 1605 0 2",
                           "L  787 1615  757 1625 0 2", "L  787 1615  757 1605 0 2", "L  787 1625  787 1590 0 2",
                           "L  287 1625  287 1590 0 2"})
    EXPECT_TRUE(ListContains(f, line)) << line;
  struct Placed {
    const char* command;
    const char* text;
  };
  const Placed placed[] = {{"K  432 1603   70   70    0 2", "-2.000"},
                           {"K  825 1650   70   70    0 2", "3.000"},
                           {"K 2075 1650   70   70    0 2", "9.000"}};
  for (const Placed& t : placed) {
    const auto at = std::find(f.begin(), f.end(), t.command);
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << t.command;
    EXPECT_EQ(*(at + 1), t.text) << t.command;
    EXPECT_EQ(std::count(f.begin(), f.end(), t.text), 2) << t.text;
  }
}

// Axles across at −5, 3 and 8 from the lower edge: the first stands beyond
// it, at Y(−15) = 1400 + 250 = 1650, the others at 1250 and 1000. The piece
// from the edge (1400) back to the first, −5.000, would lie over the next
// one, 8.000 (1650 to 1250): it stands on a line of its own 35 left of the
// chain at X(30.5) + 100 = 1750, at 1715, from 1400 to 1650, with arrows at
// both ends and extension lines from the chain's ticks (1725) to 1690; its
// text upright left of that line clear of its arrows' heads (10), at 1703,
// centred: 6 · 70 / 4 + 1525 = 1630. The others are differences of the
// positions: 3 − (−5), 8 − 3, 20 − 8.
TEST_F(CrowdedChainTest, AxleAcrossBeyondTheLowerEdgeIsDimensionedFromItOnALineOfItsOwn) {
  const std::vector<std::string> f = Draw({{-5.0, 10.0}, {3.0, 10.0}, {8.0, 10.0}}, {});
  for (const char* line : {"L 1715 1400 1715 1650 0 2", "L 1715 1400 1725 1430 0 2", "L 1715 1400 1705 1430 0 2",
                           "L 1715 1650 1725 1620 0 2", "L 1715 1650 1705 1620 0 2", "L 1725 1400 1690 1400 0 2",
                           "L 1725 1650 1690 1650 0 2"})
    EXPECT_TRUE(ListContains(f, line)) << line;
  const auto at = std::find(f.begin(), f.end(), "K 1703 1630   70   70   90 2");
  ASSERT_TRUE(at != f.end() && at + 1 != f.end());
  EXPECT_EQ(*(at + 1), "-5.000");
  for (const char* value : {"-5.000", "8.000", "5.000", "12.000"})
    EXPECT_EQ(std::count(f.begin(), f.end(), value), 1) << value;
}

// Axles behind the start or past the end along (X(x) = 100 + 50 (x + 0.5)
// truncated: X(−2) = 25, X(0) = 125, X(30) = 1625, X(31) = 1675), and
// beyond the lower or the upper edge across (Y(y) = 1400 − 50 (y + 10)
// truncated, the chain at X(30.5) + 100 = 1750: Y(−15) = 1650 below the
// lower edge at 1400, Y(12) = 300 above the upper edge at 400). Their
// spacings are named on the chain's line, which runs on from the vehicle's
// ends or edges to them; no spacing stands between ticks with no line.
TEST_F(CrowdedChainTest, AxleChainLineRunsOnToAxlesBeyondTheVehicle) {
  struct Case {
    std::vector<Axle> across, along;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {{}, {{-2.0, 10.0}, {10.0, 10.0}}, {"L   25 1650  125 1650 0 2", "L  125 1650 1625 1650 0 2"}},
      {{}, {{10.0, 10.0}, {31.0, 10.0}}, {"L  125 1650 1625 1650 0 2", "L 1625 1650 1675 1650 0 2"}},
      {{{-5.0, 10.0}, {8.0, 10.0}}, {}, {"L 1750 1400 1750 1650 0 2", "L 1750 1400 1750  400 0 2"}},
      {{{8.0, 10.0}, {22.0, 10.0}}, {}, {"L 1750  300 1750  400 0 2", "L 1750 1400 1750  400 0 2"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> f = Draw(c.across, c.along);
    for (const char* line : c.lines) EXPECT_TRUE(ListContains(f, line)) << line;
  }
}

// Axles along at −2, 0.25, 0.75, 1.5, 2.5 and 3.75 on the vehicle of no
// patches, 30 long (scale 50, X(x) = 100 + 50 (x + 0.5) truncated): X(−2) =
// 25, X(0) = 125, then 137, 162, 200, 250, 312 and X(30) = 1625. The piece
// from the start back to the first axle, −2.000, stands on its own line at
// 1615 from 25 to 125, its text there: centred (−30) or past its far end it
// would leave the figure, so it stands upright in the middle of its span,
// its edge 35 right of 75 and its foot on 1603. The spacings that follow,
// 2.250 (25 to 137), 0.500, 0.750, 1.000, 1.250 and 26.250 (312 to 1625),
// are too crowded for their line and stand as callouts, each leader
// leaving the line (1650) at the middle of its own spacing: 81, 149, 181,
// 225, 281 and 968; none at 75, the middle of the piece behind the start,
// which the first spacing's span covers too.
TEST_F(CrowdedChainTest, CalloutsOfAxlesAlongNameNoPieceBehindTheStart) {
  const std::vector<std::string> f =
      Draw({}, {{-2.0, 10.0}, {0.25, 10.0}, {0.75, 10.0}, {1.5, 10.0}, {2.5, 10.0}, {3.75, 10.0}});
  for (const char* line : {"L   25 1615  125 1615 0 2", "L  125 1625  125 1590 0 2", "L   25 1625   25 1590 0 2"})
    EXPECT_TRUE(ListContains(f, line)) << line;
  const auto behind = std::find(f.begin(), f.end(), "K  110 1603   70   70   90 2");
  ASSERT_TRUE(behind != f.end() && behind + 1 != f.end());
  EXPECT_EQ(*(behind + 1), "-2.000");
  std::vector<int> leaders;
  for (const FigureLine& l : LinesOf(f))
    if (l.x1 == l.x2 && l.y1 == 1650 && l.y2 > 1675) leaders.push_back(l.x1);
  std::sort(leaders.begin(), leaders.end());
  EXPECT_EQ(leaders, (std::vector<int>{81, 149, 181, 225, 281, 968}));
  for (const char* value : {"-2.000", "2.250", "0.500", "0.750", "1.000", "1.250", "26.250"})
    EXPECT_EQ(std::count(f.begin(), f.end(), value), 1) << value;
}

// A vehicle 250 long, on the beams and the slab, with two patches, one each
// side of the centre line at different x: the group-1 positions stand below the plan and the axles
// along stand low, with room for one row of callouts only, between the line
// and the arrows. The scale is 3800 / 251: twenty axles along 10.0, 10.1,
// 10.2 … apart (no run of equal spacings) are 151 to 180 units apart, too
// close for their texts (210 long) on the line, and their row needs 20 ·
// (210 + 35) = 4900 units between the first and last centres, more than the
// figure's 4600. The chain keeps its ticks and gives its values to the list.
TEST_F(CrowdedChainTest, CrowdedChainWithoutRoomForItsCalloutsGivesItsValuesToTheList) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 1;
  v.SlabUse = 1;
  v.TotalWidth = 20.0;
  v.TotalLength = 250.0;
  v.Patches = {{100.0, 5.0, 0.2, 0.2, 10.0}, {150.0, -5.0, 0.2, 0.2, 10.0}};
  v.Axles = {};
  double x = 0.0;
  for (int k = 0; k < 20; ++k) {
    x += 10.0 + 0.1 * k;
    v.Axles[1].push_back({x, 10.0});
  }
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(std::count(f.begin(), f.end(), printdata::Format("%.3f", 10.0 + 0.1 * k)), 0) << k;
}

// The same twenty axles on a vehicle on the slab alone: the list prints no
// axles, and no calculation takes them. Their row has no room for the
// callouts either: the chain keeps its ticks (at X(10) = 100 + 10.5 ·
// 3800 / 251 = 258.96, truncated, on the line at 1800) and leaves its
// values out, rather than print twenty-one of them over one another.
TEST_F(CrowdedChainTest, CrowdedAxlesOfAVehicleOnTheSlabAloneLeaveTheirValuesOut) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 0;
  v.SlabUse = 1;
  v.TotalWidth = 20.0;
  v.TotalLength = 250.0;
  v.Patches = {{100.0, 5.0, 0.2, 0.2, 10.0}, {150.0, -5.0, 0.2, 0.2, 10.0}};
  v.Axles = {};
  double x = 0.0;
  for (int k = 0; k < 20; ++k) {
    x += 10.0 + 0.1 * k;
    v.Axles[1].push_back({x, 10.0});
  }
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  EXPECT_TRUE(ListContains(f, "L  258 1825  258 1775 0 2"));
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(std::count(f.begin(), f.end(), printdata::Format("%.3f", 10.0 + 0.1 * k)), 0) << k;
  EXPECT_EQ(std::count(f.begin(), f.end(), "250.000"), 1);
}

// The same twenty axles, listed (on the beams) or taken by no calculation
// (on the slab alone): either way the chain leaves its values out, and one
// "*" says so in the middle of its widest piece, the last, from X(219) =
// 100 + 219.5 · 3800 / 251 = 3423.1 to X(250) = 100 + 250.5 · 3800 / 251 =
// 3892.4 (truncated): centred on (3423 + 3892) / 2 = 3657, less a quarter
// of the text size, at 3640, on the line at 1800. The legend 「* 寸法値を
// 省略」 (14 half-width columns, 490 long) stands once, in the figure's top
// right corner, which nothing else takes: 4600 − 490 = 4110, its glyphs
// from 10 to 80.
TEST_F(CrowdedChainTest, ValuesLeftOutOfACrowdedChainAreMarkedUnderTheLegend) {
  for (const int beamUse : {1, 0}) {
    CInputVehicle& v = doc_->Vehicles[0];
    v.BeamUse = beamUse;
    v.SlabUse = 1;
    v.TotalWidth = 20.0;
    v.TotalLength = 250.0;
    v.Patches = {{100.0, 5.0, 0.2, 0.2, 10.0}, {150.0, -5.0, 0.2, 0.2, 10.0}};
    v.Axles = {};
    double x = 0.0;
    for (int k = 0; k < 20; ++k) {
      x += 10.0 + 0.1 * k;
      v.Axles[1].push_back({x, 10.0});
    }
    v.SortVehiclePatches();
    doc_->Vehicles.resize(1);
    WriteList();
    const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
    ExpectTextsReadable(f);
    const auto mark = std::find(f.begin(), f.end(), "K 3640 1800   70   70    0 2");
    ASSERT_TRUE(mark != f.end() && mark + 1 != f.end()) << beamUse;
    EXPECT_EQ(*(mark + 1), "*") << beamUse;
    int onTheLine = 0;
    for (const FigureText& t : TextsOf(f)) onTheLine += t.text == "*" && t.bottom == 1800 ? 1 : 0;
    EXPECT_EQ(onTheLine, 1) << beamUse;
    const auto legend = std::find(f.begin(), f.end(), "K 4110   80   70   70    0 2");
    ASSERT_TRUE(legend != f.end() && legend + 1 != f.end()) << beamUse;
    EXPECT_EQ(*(legend + 1), Cp932("* 寸法値を省略")) << beamUse;
    EXPECT_EQ(std::count(f.begin(), f.end(), Cp932("* 寸法値を省略")), 1) << beamUse;
  }
}

// Every value printed: no mark and no legend.
TEST_F(CrowdedChainTest, AFigureThatPrintsEveryValueHasNoMarkAndNoLegend) {
  const std::vector<std::string> f = Draw({}, {{5.0, 10.0}, {6.0, 10.0}, {7.0, 10.0}, {8.0, 10.0}, {9.0, 10.0}});
  for (const FigureText& t : TextsOf(f)) EXPECT_EQ(t.text.find('*'), std::string::npos) << t.text;
}

// A vehicle 10 long and 4 wide whose patches stand about its centre: 0.5
// square at x −2 and 1, y ±1 (a symmetric vehicle). x runs from −2.75 to
// 10.5, y from −2 to 2: the scale is the smaller of 3800 / 13.25 and
// 1000 / 4, 250. X(x) = 100 + 250 (x + 2.75) truncated: X(−2) = 287, X(0)
// = 787, X(1) = 1037, X(10) = 3287. On the patches' line (200) the piece
// from the start back to the first patch, −2.000 (787 to 287), would lie
// over the next one, 3.000 (287 to 1037), and their centred texts over each
// other (432 to 642 and 575 to 750): it stands on a line of its own at 100,
// left of the overall length, from X(−2) to X(0), with arrows at both ends
// and the first patch's extension line drawn up to 50. The texts: −2.000 at
// (287 + 787) / 2 − 6 · 70 / 4 = 432 on 100; 3.000 at 662 − 87 = 575 and
// 9.000 at 2162 − 87 = 2075 on 200; the overall 10.000 at 2037 − 105 = 1932
// on 100. Each is the difference of two positions: −2 − 0, 1 − (−2), 10 − 1.
TEST_F(MovingLoadListTest, PatchesBehindTheVehiclesStartAreDimensionedFromItOnALineOfTheirOwn) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 0;
  v.SlabUse = 1;
  v.TotalWidth = 4.0;
  v.TotalLength = 10.0;
  v.Patches = {{-2.0, 1.0, 0.5, 0.5, 10.0}, {-2.0, -1.0, 0.5, 0.5, 10.0}, {1.0, 1.0, 0.5, 0.5, 10.0},
               {1.0, -1.0, 0.5, 0.5, 10.0}};
  v.Axles = {};
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  for (const char* line : {"L  287  100  787  100 0 2", "L  287  100  317  110 0 2", "L  287  100  317   90 0 2",
                           "L  787  100  757  110 0 2", "L  787  100  757   90 0 2", "L  287   50  287  150 0 2"})
    EXPECT_TRUE(ListContains(f, line)) << line;
  struct Placed {
    const char* command;
    const char* text;
  };
  const Placed placed[] = {{"K  432  100   70   70    0 2", "-2.000"},
                           {"K  575  200   70   70    0 2", "3.000"},
                           {"K 2075  200   70   70    0 2", "9.000"},
                           {"K 1932  100   70   70    0 2", "10.000"}};
  for (const Placed& t : placed) {
    const auto at = std::find(f.begin(), f.end(), t.command);
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << t.command;
    EXPECT_EQ(*(at + 1), t.text) << t.command;
    EXPECT_EQ(std::count(f.begin(), f.end(), t.text), 1) << t.text;
  }
}

// The same vehicle (scale 250, X(x) = 100 + 250 (x + 2.75) truncated:
// X(−2) = 287, X(−1) = 537, X(0) = 787, X(10) = 3287); the same with its
// patch at y −1 standing at x −1, whose wheel lines differ (the other
// line's positions on their own line at 1600); and one whose last patches
// stand at x 11, past its end 10 (x from −0.5 to 11.75, scale 250 still:
// X(x) = 100 + 250 (x + 0.5), X(0) = 225, X(10) = 2725, X(11) = 2975). The
// patches' lines run on from the vehicle's start or end to the patches
// beyond it, whose spacings they name.
TEST_F(MovingLoadListTest, PatchPositionLinesRunOnToPatchesBeyondTheVehicle) {
  struct Case {
    std::vector<ContactPatch> patches;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {{{-2.0, 1.0, 0.5, 0.5, 10.0}, {-2.0, -1.0, 0.5, 0.5, 10.0}, {1.0, 1.0, 0.5, 0.5, 10.0},
        {1.0, -1.0, 0.5, 0.5, 10.0}},
       {"L  287  200  787  200 0 2", "L  787  200 3287  200 0 2"}},
      {{{-2.0, 1.0, 0.5, 0.5, 10.0}, {-1.0, -1.0, 0.5, 0.5, 10.0}, {1.0, 1.0, 0.5, 0.5, 10.0},
        {1.0, -1.0, 0.5, 0.5, 10.0}},
       {"L  287  200  787  200 0 2", "L  537 1600  787 1600 0 2", "L  787 1600 3287 1600 0 2"}},
      {{{1.0, 1.0, 0.5, 0.5, 10.0}, {1.0, -1.0, 0.5, 0.5, 10.0}, {11.0, 1.0, 0.5, 0.5, 10.0},
        {11.0, -1.0, 0.5, 0.5, 10.0}},
       {"L  225  200 2725  200 0 2", "L 2725  200 2975  200 0 2"}},
  };
  for (const Case& c : cases) {
    CInputVehicle& v = doc_->Vehicles[0];
    v.BeamUse = 0;
    v.SlabUse = 1;
    v.TotalWidth = 4.0;
    v.TotalLength = 10.0;
    v.Patches = c.patches;
    v.Axles = {};
    v.SortVehiclePatches();
    doc_->Vehicles.resize(1);
    WriteList();
    const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
    for (const char* line : c.lines) EXPECT_TRUE(ListContains(f, line)) << line;
  }
}

// A gantry crane of the largest pier, 16.7 long and 18.1 wide, its twelve
// patches 2.783 apart along about its centre (x from −6.958 to 6.958) at y
// ±8.75, 0.2 to 0.5 along and 0.5 or 0.6 across. The scale is 1000 / 18.1:
// X(x) = 100 + 55.249 (x + 7.583), Y(0) = 900. Each patch's width across
// is dimensioned on a line 50 right of it, X(x + w/2) + 50, and the lines
// of the next patch on its side (its position 50 left of it, its width
// across) stand 100 to 160 further: a width across whose text has no clear
// place between its line and those is left out and marked (the list's
// patch table prints it), never stepped on beside the next patches, where
// it would read as theirs. Every width across printed stands with no other
// patch's line between it and a line of its own value; every one left out
// is marked.
TEST_F(MovingLoadListTest, AWidthAcrossStandsBesideItsOwnLineNotBesideTheNextPatches) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 0;
  v.SlabUse = 1;
  v.TotalWidth = 18.1;
  v.TotalLength = 16.7;
  v.Patches = {{-6.958, 8.75, 0.25, 0.5, 38.9},  {-4.175, 8.75, 0.2, 0.6, 117.3}, {-1.392, 8.75, 0.2, 0.5, 65.0},
               {1.392, 8.75, 0.5, 0.6, 29.2},    {4.175, 8.75, 0.25, 0.6, 106.5}, {6.958, 8.75, 0.2, 0.5, 32.3},
               {-6.958, -8.75, 0.25, 0.5, 23.1}, {-4.175, -8.75, 0.5, 0.6, 24.2}, {-1.392, -8.75, 0.5, 0.5, 68.2},
               {1.392, -8.75, 0.25, 0.5, 42.9},  {4.175, -8.75, 0.5, 0.6, 74.0},  {6.958, -8.75, 0.5, 0.5, 38.4}};
  v.Axles = {};
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  const double k = 1000.0 / 18.1;
  auto X = [&](double x) { return 100 + static_cast<int>((x + 7.583) * k); };
  auto Number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return std::string(text);
  };
  int printed = 0, marks = 0;
  for (const FigureText& t : TextsOf(f)) {
    marks += t.text == "*";
    if (t.bottom - t.top <= t.right - t.left || (t.text != "0.500" && t.text != "0.600")) continue;
    ++printed;
    const bool upper = t.bottom < 900;
    bool beside = false;
    for (const ContactPatch& p : v.Patches) {
      if ((p.Y > 0) != upper || Number(p.WidthY) != t.text) continue;
      const int own = X(p.X + p.WidthX / 2) + 50;
      const int lo = std::min(own, t.left), hi = std::max(own, t.right);
      bool between = false;
      for (const ContactPatch& q : v.Patches)
        if (&q != &p && (q.Y > 0) == upper)
          for (const int line : {X(q.X - q.WidthX / 2) - 50, X(q.X + q.WidthX / 2) + 50})
            between = between || (line > lo && line < hi);
      beside = beside || !between;
    }
    EXPECT_TRUE(beside) << t.text << " at " << t.left << ", " << t.bottom;
  }
  EXPECT_GE(printed + marks, 12);
}

// Six narrow patches (0.125 wide) 0.375 apart on each side of a vehicle 10
// long and 4 wide, on the beams alone, with no axles.
void SixNarrowPatchesEachSide(CInputVehicle& v) {
  v.BeamUse = 1;
  v.SlabUse = 0;
  v.TotalWidth = 4.0;
  v.TotalLength = 10.0;
  v.Patches.clear();
  for (int k = 0; k < 6; ++k)
    for (double y : {1.0, -1.0}) v.Patches.push_back({2.0 + 0.375 * k, y, 0.125, 0.5, 10.0});
  v.Axles = {};
  v.SortVehiclePatches();
}

// Six narrow patches (0.125 wide) 0.375 apart on each side of a vehicle 10
// long and 4 wide, on the beams alone (the list prints no patches and no
// calculation takes them): at the scale of 250 a width text (175 long)
// cannot stand beside every patch of its row, 93 or 94 apart. Each width text
// that finds a clear place beside its own patch is printed there, the
// others are left out; none is printed over a tick, an arrow or another
// text, and every one printed reads its own patch's width.
TEST_F(MovingLoadListTest, NarrowPatchWidthsWithoutRoomAreLeftOutNotPrintedOverEachOther) {
  SixNarrowPatchesEachSide(doc_->Vehicles[0]);
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  EXPECT_GT(std::count(f.begin(), f.end(), "0.125"), 0);
  EXPECT_LT(std::count(f.begin(), f.end(), "0.125"), 12);
}

// The same six patches above the plan, their widths on the row at Y(2) −
// 50 = 350, X(x) = 100 + 250 (x + 0.5) truncated: the patches span 709 to
// 740, 803 to 834, 896 to 928, 990 to 1021, 1084 to 1115 and 1178 to 1209,
// 93 or 94 apart, and a width text (175 long) stands 30 past a patch's
// right end, off the line at 320, no step further (the patches' positions
// at 200 are next). The first, third and fifth find that place (770, 958
// and 1145 on 320); the second, fourth and sixth do not and are left out.
// The sixth's mark finds a place (at 1259 on 400, right of the row); the
// second's and the fourth's find none, their row full up to the next
// dimension line. The second joins the nearer of its printed neighbours,
// the third (62 units away, the first 63): the third is left out too and
// one mark stands for both in the middle of its text's place, (958 + 958 +
// 175) / 2 − 35 / 2 = 1028 on 320. The fourth's neighbour the third is now
// left out and marked: that mark stands for the run of the second to the
// fourth. Every width left out is marked, under the legend.
TEST_F(MovingLoadListTest, AWidthWhoseRowIsFullIsMarkedWithItsNeighbour) {
  SixNarrowPatchesEachSide(doc_->Vehicles[0]);
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  struct Placed {
    const char* command;
    const char* text;
  };
  const Placed placed[] = {{"K  770  320   70   70    0 2", "0.125"},
                           {"K 1145  320   70   70    0 2", "0.125"},
                           {"K 1028  320   70   70    0 2", "*"},
                           {"K 1259  400   70   70    0 2", "*"}};
  for (const Placed& t : placed) {
    const auto at = std::find(f.begin(), f.end(), t.command);
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << t.command;
    EXPECT_EQ(*(at + 1), t.text) << t.command;
  }
  // Above the plan (400) nothing else of the row: the third's text is gone.
  int row = 0;
  for (const FigureText& t : TextsOf(f)) row += t.bottom > 215 && t.bottom <= 400 ? 1 : 0;
  EXPECT_EQ(row, 4);
  EXPECT_EQ(std::count(f.begin(), f.end(), Cp932("* 寸法値を省略")), 1);
}

// A gantry crane on the slab alone, 19.1 long and 22.2 wide, its twelve
// patches about its centre (x ±1.592, ±4.775, ±7.958; y ±10.8; 0.25 or 0.5
// long), twenty axles on each line about the centre too. x runs from
// −8.708 to 19.6 and y from −11.1 to 11.1: the scale is 1000 / 22.2, the
// plan from 400 to 1400, the patches' widths on 350 above it, their
// positions on 200, the overall length on 100. Above 215 and over the plan
// stand only the
// texts of those two lines: the overall length 19.100 and the piece from
// the start back to the first patch, −7.958, on 100; and the patches'
// spacings (3.183, 3.184 and 19.1 − 7.958 = 11.142) on 200, where they
// fit. A width that finds no room beside its line is left out (the list
// prints it) rather than stepped up among them, where it would read as one
// of theirs.
TEST_F(MovingLoadListTest, PatchWidthsStayOffTheRowsOfThePositionsAndTheOverallLength) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 0;
  v.SlabUse = 1;
  v.TotalWidth = 22.2;
  v.TotalLength = 19.1;
  v.Patches = {{-7.958, 10.8, 0.5, 0.6, 83.9},   {-7.958, -10.8, 0.5, 0.6, 120.0}, {-4.775, 10.8, 0.25, 0.6, 27.7},
               {-4.775, -10.8, 0.25, 0.5, 86.3}, {-1.592, 10.8, 0.5, 0.6, 108.1},  {-1.592, -10.8, 0.25, 0.5, 57.8},
               {1.592, 10.8, 0.5, 0.5, 47.8},    {1.592, -10.8, 0.5, 0.6, 110.2},  {4.775, 10.8, 0.25, 0.5, 81.5},
               {4.775, -10.8, 0.25, 0.6, 85.3},  {7.958, 10.8, 0.5, 0.6, 49.4},    {7.958, -10.8, 0.5, 0.6, 35.5}};
  v.Axles = {};
  for (int k = 0; k < 20; ++k) {
    v.Axles[0].push_back({-10.545 + 1.11 * k, 100.0});
    v.Axles[1].push_back({-9.073 + 0.955 * k, 100.0});
  }
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  // Over the plan's columns, left of X(19.6) = 100 + 28.308 · 45.045 = 1375
  // (truncated), where the chain across the vehicle begins.
  for (const FigureText& t : TextsOf(f)) {
    if (t.top >= 215 || t.right > 1375) continue;
    const bool overall = t.bottom == 100 && (t.text == "19.100" || t.text == "-7.958");
    const bool position = t.bottom == 200 && (t.text == "3.183" || t.text == "3.184" || t.text == "11.142" ||
                                               t.text == "*");
    EXPECT_TRUE(overall || position) << t.text << " at " << t.left << " " << t.bottom;
  }
  // The distance between the wheel lines, 21.600, stands beside each of
  // the six lines X(x − w/2) − 50, X(x) = 100 + 45.045 (x + 8.708)
  // truncated: 72, 221, 359, 502, 651 and 789, centred on the centre line
  // Y(0) = 1400 − 499 = 901 (11.1 · 1000 / 22.2 falls a hair short of 500
  // in floating point), its baseline at 901 + 6 · 70 / 4 = 1006. Left
  // of its line where that is clear; the fourth's place left of 502 is
  // crossed from top to bottom by the vehicle's start X(0) = 492, and it
  // stands right of its line, from 502 to 572. The fifth's place left of
  // 651 (581 to 651) is then within 10 of it, and the fifth stands right of
  // its line too, from 651 to 721; the sixth so, from 789 to 859. None
  // stands beside another line, whose distance it would read as.
  for (const char* command : {"K   72 1006   70   70   90 2", "K  221 1006   70   70   90 2",
                              "K  359 1006   70   70   90 2", "K  572 1006   70   70   90 2",
                              "K  721 1006   70   70   90 2", "K  859 1006   70   70   90 2"}) {
    const auto at = std::find(f.begin(), f.end(), command);
    ASSERT_TRUE(at != f.end() && at + 1 != f.end()) << command;
    EXPECT_EQ(*(at + 1), "21.600") << command;
  }
  EXPECT_EQ(std::count(f.begin(), f.end(), "21.600"), 6);
  EXPECT_EQ(std::count(f.begin(), f.end(), "19.100"), 1);
  EXPECT_EQ(std::count(f.begin(), f.end(), "-7.958"), 1);
}

// Three narrow patches (0.1 along, 0.5 across) at x 2, 2.2 and 2.4, y ±1,
// on a vehicle 10 long and 4 wide: the scale is 250 (3800 / 11 is larger),
// X(x) = 100 + 250 (x + 0.5) and Y(y) = 1400 − 250 (y + 2), truncated. The
// widths along above the plan stand on y = Y(2) − 50 = 350; the third
// patch's spans X(2.35) = 812 to X(2.45) = 837, too narrow for its text,
// which would stand past its ends (867 or 607 to 782), where the first
// patch's width text (767 to 942, glyphs from 250 to 320) already stands:
// it is left out. Its mark (35 long) finds no clear place there either,
// and none along its span, 25 long: it stands at the nearest clear spot to
// where the text would have begun (867, 350), on a grid of 10: 20 right and
// 50 down, (887, 400), from 330 to 400 under the text by its gap of 10,
// right of the end of the arrow line (837 to 887 on 350), above the plan's
// edge (400). The legend stands once.
TEST_F(MovingLoadListTest, AWidthLeftOutIsMarkedAtTheNearestClearPlace) {
  CInputVehicle& v = doc_->Vehicles[0];
  v.BeamUse = 0;
  v.SlabUse = 1;
  v.TotalWidth = 4.0;
  v.TotalLength = 10.0;
  v.Patches.clear();
  for (double x : {2.0, 2.2, 2.4})
    for (double y : {1.0, -1.0}) v.Patches.push_back({x, y, 0.1, 0.5, 10.0});
  v.Axles = {};
  v.SortVehiclePatches();
  doc_->Vehicles.resize(1);
  WriteList();
  const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
  ExpectTextsReadable(f);
  const auto mark = std::find(f.begin(), f.end(), "K  887  400   70   70    0 2");
  ASSERT_TRUE(mark != f.end() && mark + 1 != f.end());
  EXPECT_EQ(*(mark + 1), "*");
  const auto width = std::find(f.begin(), f.end(), "K  767  320   70   70    0 2");
  ASSERT_TRUE(width != f.end() && width + 1 != f.end());
  EXPECT_EQ(*(width + 1), "0.100");
  EXPECT_EQ(std::count(f.begin(), f.end(), Cp932("* 寸法値を省略")), 1);
}

// The vehicle of the desktop program's input as the builder holds it.
CInputVehicle BuilderVehicle(const kelvane::MovingLoad& m) {
  CInputVehicle v;
  v.BeamUse = m.BeamUse;
  v.SlabUse = m.SlabUse;
  v.Name = "vehicle";
  v.Series = m.Series;
  v.RatedLoad = m.RatedLoad;
  v.Condition = m.Condition;
  v.TotalWidth = m.TotalWidth;
  v.TotalLength = m.TotalLength;
  for (int i = 1; i <= m.PatchCount; ++i)
    v.Patches.push_back({m.PatchX[i], m.PatchY[i], m.PatchWidthX[i], m.PatchWidthY[i], m.PatchLoad[i]});
  for (int k = 0; k < 2; ++k)
    for (int j = 1; j <= m.Lines[k].Count; ++j) v.Axles[k].push_back({m.Lines[k].Position[j], m.Lines[k].Load[j]});
  v.SortVehiclePatches();
  return v;
}

// Every vehicle of the largest pier the input accepts (twelve patches, twenty
// axles on each load line): every drawing readable, and the list beside it
// printing each patch's position and each axle's, which the drawing may
// leave out of a crowded chain.
TEST_F(MovingLoadListTest, EveryVehicleOfTheLargestPierDrawsReadably) {
  const kelvane::InputData pier = tools::LargestPier();
  ASSERT_EQ(pier.MovingLoadCount, 20);
  for (int n = 1; n <= pier.MovingLoadCount; ++n) {
    SCOPED_TRACE("vehicle " + std::to_string(n));
    doc_->Vehicles = {BuilderVehicle(pier.MovingLoads[n])};
    const CInputVehicle& v = doc_->Vehicles[0];
    const std::vector<std::string> lines = WriteList();
    const std::vector<std::string> f = ListLines(File("ZM_TKS10.PZK"));
    ExpectTextsReadable(f);
    std::vector<std::string> problems;
    printdata::testing::CheckFigure(File("ZM_TKS10.PZK"), problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    for (const ContactPatch& p : v.Patches)
      EXPECT_TRUE(ListContains(lines, "01  " + printdata::Format("%8.3f", p.X))) << p.X;
    for (const auto& line : v.Axles)
      for (const Axle& a : line) EXPECT_TRUE(ListContains(lines, "01  " + printdata::Format("%8.3f", a.Position)));
  }
}

TEST_F(MovingLoadListTest, TemplatesHaveTheirFieldsAndSpacers) {
  ASSERT_TRUE(WriteMovingLoadList(folder_.path()));
  EXPECT_EQ(ListLines(File("WDX_TKL06.PFM")), (std::vector<std::string>{"WDX_TKL06.PFM", "1", ""}));
  EXPECT_EQ(ListLines(File("WDX_TKL03.PFM")),
            (std::vector<std::string>{"WDX_TKL03.PFM", "1,6,6,0", "4,14,14,14,14,14",
                                      "3,3,3,3,3,3", "$00,$01,$02,$03,$04,$05",
                                      "0010,1010,1010,1010,1010,1000"}));
  const std::vector<std::string> t01 = ListLines(File("WDX_TKL01.PFM"));
  ASSERT_EQ(t01.size(), 8u);
  EXPECT_EQ(t01[1], "6");
  EXPECT_EQ(t01[6], Cp932("      定格荷重 : $02^^^^^ (kN)"));
  EXPECT_EQ(ListLines(File("WDX_TKL09.PFM")).size(), 1u + 1u + 22u);
  EXPECT_EQ(ListLines(File("WDX_TKL12.PFM")),
            (std::vector<std::string>{"WDX_TKL12.PFM", "2", Cp932("      移動荷重の設置方法 : $00^^^^^^^^"), ""}));
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}) {
    const std::string name = printdata::Format("WDX_TKL%02d.PFM", k);
    EXPECT_TRUE(fs::exists(File(name))) << name;
  }
}

}  // namespace
}  // namespace dravik::sandrix
