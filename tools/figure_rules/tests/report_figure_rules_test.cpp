// The report's figures as the viewer draws them, checked against the rules
// of every figure: small figures made here show each rule caught on the
// boxes the viewer lays texts in, and the chain's report of a sample of
// piers (the template, an example, the generated 10 × 10) breaks none, nor
// do the shared largest pier's vehicle figures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/cp932.h"
#include "tools/figure_rules/report_figure_views.h"
#include "tools/project_files/project_files.h"

namespace dravik::tools {
namespace {

namespace fs = std::filesystem;
using kelvane::ui::FigureRule;

viewer::FigureCommand Line(int x1, int y1, int x2, int y2) { return {'L', {x1, y1, x2, y2, 0, 2}, "", 0}; }
viewer::FigureCommand Text(int x, int y, int size, const std::string& utf8) {
  return {'K', {x, y, size, size, 0, 2}, platform::Utf8ToCp932(utf8).value_or(utf8), 0};
}

// A figure 46 double-byte columns by 64 lines, the frame-model page's size.
viewer::Figure Page(const std::string& name = "ZM_TEST.PZK") {
  viewer::Figure f;
  f.name = name;
  f.columns = 92;
  f.lines = 64;
  return f;
}

std::map<FigureRule, int> Broken(const kelvane::ui::FigureRecords& records) {
  std::map<FigureRule, int> broken;
  for (const auto& b : kelvane::ui::CheckFigure(records, ReportFigureLimits())) ++broken[b.rule];
  return broken;
}

TEST(ReportFigureRules, KindIsTheFileNameWithoutItsNumbers) {
  EXPECT_EQ(ReportFigureKind("ZM_FLD12.PZK"), "ZM_FLD");
  EXPECT_EQ(ReportFigureKind("zm_frm.pzk"), "ZM_FRM");
  EXPECT_EQ(ReportFigureKind("WDX_JGN00.PZK"), "WDX_JGN");
}

// A text 100 high at (1000, 1000): its em box runs 1000–1200 across and
// 900–1000 down, the font's blank the outer tenth of its height.
TEST(ReportFigureRules, ALineThroughAGlyphCrossesItAndOneThroughTheBlankBesideItDoesNot) {
  struct Case {
    const char* what;
    viewer::FigureCommand line;
    int crossed;
  };
  const Case cases[] = {
      {"through the middle", Line(900, 950, 1300, 950), 1},
      {"down through the second digit", Line(1150, 800, 1150, 1100), 1},
      {"along the baseline", Line(900, 1000, 1300, 1000), 0},
      {"through the blank under the glyphs", Line(900, 995, 1300, 995), 0},
      {"through the blank over the glyphs", Line(900, 903, 1300, 903), 0},
      {"past the end", Line(1210, 800, 1210, 1100), 0},
      {"slanting across a corner of the ink", Line(1150, 880, 1250, 980), 1},
  };
  for (const Case& c : cases) {
    const auto records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12.5"), c.line}, nullptr);
    EXPECT_EQ(Broken(records)[FigureRule::TextCrossed], c.crossed) << c.what;
  }
}

// A pen strokes a tenth of a millimetre (2.5 units) a pen number wide: a
// thick pen's ink reaches the glyphs from further off its middle line. The
// glyphs of the text above end 10 over its baseline, at 990; ink up to a
// pixel (2.5) deep into them is let pass, as a hairline half a pixel in.
TEST(ReportFigureRules, AThickPensStrokeCrossesAGlyphItsMiddleLineMisses) {
  struct Case {
    int y, pen, crossed;
  };
  const Case cases[] = {
      {994, 2, 0},  // 2.5 either side: up to 991.5, short of the glyphs
      {994, 6, 1},  // 7.5 either side: up to 986.5, 3.5 deep
      {996, 6, 0},  // up to 988.5, 1.5 deep
  };
  for (const Case& c : cases) {
    const viewer::FigureCommand line{'L', {900, c.y, 1300, c.y, 0, c.pen}, "", 0};
    const auto records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12.5"), line}, nullptr);
    EXPECT_EQ(Broken(records)[FigureRule::TextCrossed], c.crossed) << c.y << " pen " << c.pen;
  }
}

TEST(ReportFigureRules, TextsOverEachOtherAndPastTheFiguresBoxAreCaught) {
  // Two values of a row one character apart overlap by one character.
  auto records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12.5"), Text(1150, 1000, 100, "3.0")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextsOverlap], 1);
  // One line lower they stand clear.
  records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12.5"), Text(1150, 1100, 100, "3.0")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextsOverlap], 0);
  // Leading blanks take no room: "  3.0" starts where its digits do.
  records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12.5"), Text(1100, 1000, 100, "    3.0")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextsOverlap], 0);
  // The box is 4600 by 6400: a text running past its right edge, or over
  // its top, is past the edge; one ending at the edge is not.
  records = RecordReportFigure(Page(), {Text(4500, 1000, 100, "12.5")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextPastEdge], 1);
  records = RecordReportFigure(Page(), {Text(1000, 50, 100, "12.5")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextPastEdge], 1);
  records = RecordReportFigure(Page(), {Text(4400, 6400, 100, "12.5")}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextPastEdge], 0);
}

TEST(ReportFigureRules, AnArcOrCircleThroughATextCrossesIt) {
  // A free end's circle of radius 15 on the text, and one well beside it.
  auto records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12"), {'A', {1050, 950, 15, 2}, "", 0}}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextCrossed], 1);
  records = RecordReportFigure(Page(), {Text(1000, 1000, 100, "12"), {'A', {1300, 950, 15, 2}, "", 0}}, nullptr);
  EXPECT_EQ(Broken(records)[FigureRule::TextCrossed], 0);
}

// The numbers note of the frame-model figure stands exactly when a node or
// member number of the model is left out.
// A vehicle figure's chain of axles along on 1650 from the start X(0) = 125
// to the end 1625, ticked 25 either side at both ends, with an axle behind
// the start ticked at 25: the piece from 125 back to 25 and the next one,
// from 25 on, share 25 to 125. A leader leaving the line down past the
// ticks there (at 75, to 1785) names either of them; one leaving it at 900,
// or one from 25 to 125 when that piece has its own line (on 1615, from 25
// to 125), names one piece. The chain across, turned: on x = 1750 from the
// upper edge 400 to the lower 1400, an axle beyond the lower edge at 1650,
// a leader out to the right at y 1500.
TEST(ReportFigureRules, CalloutsTiedToAPieceAnotherSharesAreCounted) {
  const std::vector<viewer::FigureCommand> along = {Line(125, 1650, 1625, 1650), Line(125, 1625, 125, 1675),
                                                    Line(1625, 1675, 1625, 1625), Line(25, 1625, 25, 1675)};
  const std::vector<viewer::FigureCommand> across = {Line(1750, 1400, 1750, 400), Line(1725, 1400, 1775, 1400),
                                                     Line(1775, 400, 1725, 400), Line(1775, 1650, 1725, 1650)};
  struct Case {
    const char* what;
    std::vector<viewer::FigureCommand> figure;
    std::vector<viewer::FigureCommand> added;
    int counted;
  };
  const Case cases[] = {
      {"along, from the shared span", along, {Line(75, 1650, 75, 1785)}, 1},
      {"along, from the shared span, drawn back", along, {Line(75, 1785, 75, 1650)}, 1},
      {"along, from a span of its own", along, {Line(900, 1650, 900, 1785)}, 0},
      {"along, the piece behind on its own line", along, {Line(25, 1615, 125, 1615), Line(75, 1650, 75, 1785)}, 0},
      {"along, a line up to the chain, not a leader", along, {Line(75, 1500, 75, 1650)}, 0},
      {"across, from the shared span", across, {Line(1750, 1500, 1890, 1500)}, 1},
      {"across, from a span of its own", across, {Line(1750, 900, 1890, 900)}, 0},
      {"across, the piece beyond on its own line", across, {Line(1715, 1400, 1715, 1650), Line(1750, 1500, 1890, 1500)}, 0},
      {"no tick beyond the start", {along[0], along[1], along[2]}, {Line(75, 1650, 75, 1785)}, 0},
  };
  for (const Case& c : cases) {
    std::vector<viewer::FigureCommand> figure = c.figure;
    figure.insert(figure.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(CalloutsOnSharedPieces(figure), c.counted) << c.what;
  }
}

TEST(ReportFigureRules, TheNumbersNoteStandsExactlyWhenANumberIsLeftOut) {
  const std::string note = "※ 混み合う所の節点番号・部材番号は一部を省略（節点・部材の一覧表による）";
  const ModelNumbers numbers{{"1", "2", "(1)"}};
  const std::vector<viewer::FigureCommand> all{Line(1000, 3000, 2000, 3000), Text(1010, 2990, 60, "1"),
                                               Text(2010, 2990, 60, "2"), Text(1440, 3060, 60, "(1)")};
  std::vector<viewer::FigureCommand> some{all[0], all[1], all[3]};
  struct Case {
    const char* what;
    std::vector<viewer::FigureCommand> commands;
    bool note;
    FigureRule broken;
    int count;
    int leftOut;
  };
  const Case cases[] = {
      {"all shown, no note", all, false, FigureRule::NoteNeedless, 0, 0},
      {"all shown, a note", all, true, FigureRule::NoteNeedless, 1, 0},
      {"node 2 left out, no note", some, false, FigureRule::NoteMissing, 1, 1},
      {"node 2 left out, a note", some, true, FigureRule::NoteMissing, 0, 1},
  };
  for (const Case& c : cases) {
    std::vector<viewer::FigureCommand> commands = c.commands;
    if (c.note) commands.push_back(Text(150, 6180, 60, note));
    const auto records = RecordReportFigure(Page("ZM_FRM.PZK"), commands, &numbers);
    EXPECT_EQ(Broken(records)[c.broken], c.count) << c.what;
    EXPECT_EQ(kelvane::ui::ValuesLeftOut(records, ReportFigureLimits()), c.leftOut) << c.what;
  }
}

// A section-force figure's length label stands at the station of its
// metres: the beam starts at 5050 and its length rounded up to a whole
// metre runs 4700 up the page. 10 m of a 24 m beam: 5050 - trunc(1958.3) =
// 3092; 20 m of a 21 m beam: 5050 - trunc(4476.2) = 574.
TEST(ReportFigureRules, ALengthLabelsStationIsItsMetresAlongTheBeam) {
  EXPECT_EQ(LengthLabelStation(0, 24.0), 5050);
  EXPECT_EQ(LengthLabelStation(10, 24.0), 3092);
  EXPECT_EQ(LengthLabelStation(20, 21.0), 574);
}

// The label "10" (70 high, turned by 90 degrees: it reads up the page from
// its foot, its glyphs left of its baseline) of a 24 m beam, station 3092,
// beside the zero line at 2200. Baseline 2287: glyphs 2224 to 2280 across,
// 3.5 in from either end along; baseline 2183: glyphs 2120 to 2176. A
// label off centre is read at its station only where a tick along the
// station reaches its near side.
TEST(ReportFigureRules, ALengthLabelIsReadAtItsStationCentredOrTied) {
  auto text = [](int x, int y, const std::string& t) {
    return viewer::FigureCommand{'K', {x, y, 70, 70, 90, 2}, t, 0};
  };
  auto tick = [](int x1, int x2, int y) { return viewer::FigureCommand{'L', {x1, y, x2, y, 0, 1}, "", 0}; };
  struct Case {
    const char* what;
    std::vector<viewer::FigureCommand> commands;
    int off;
  };
  const Case cases[] = {
      {"centred on the right, foot 3092 + 35", {text(2287, 3127, "10")}, 0},
      {"centred on the left", {text(2183, 3127, "10")}, 0},
      {"centred, a unit off (an odd length halved)", {text(2287, 3128, "10")}, 0},
      {"starting at the station, no tick", {text(2287, 3092, "10")}, 1},
      {"ending at the station, no tick", {text(2287, 3162, "10")}, 1},
      {"starting at the station, its tick on the right", {text(2287, 3092, "10"), tick(2200, 2217, 3092)}, 0},
      {"ending at the station, its tick on the left", {text(2183, 3162, "10"), tick(2200, 2183, 3092)}, 0},
      {"moved out, tied from the zero line", {text(2338, 3092, "10"), tick(2200, 2268, 3092)}, 0},
      {"a tick short of the label", {text(2287, 3092, "10"), tick(2200, 2205, 3092)}, 1},
      {"a tick at another station", {text(2287, 3092, "10"), tick(2200, 2217, 3000)}, 1},
      {"a tick at the station, the label a length off it", {text(2287, 3020, "10"), tick(2200, 2217, 3092)}, 1},
      {"on the margin axis, centred on its tick", {text(3985, 3127, "10"), tick(3900, 3912, 3092)}, 0},
      {"a value of the axes is no length label", {text(2287, 3092, "0.50")}, 0},
  };
  for (const Case& c : cases) {
    const auto records = RecordReportFigure(Page("ZM_JB0.PZK"), c.commands, nullptr);
    EXPECT_EQ(LengthLabelsOffStation(records, 24.0).size(), static_cast<std::size_t>(c.off)) << c.what;
  }
}

// The chain and the report program on a sample of piers: every figure of
// every report keeps every rule.
class ReportSample : public ::testing::Test {
 protected:
  ReportSample() : folder_(fs::temp_directory_path() / ("dravik_report_figures_test_" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ReportSample() override { fs::remove_all(folder_); }

  void Check(const std::string& name, const std::optional<fs::path>& project, ReportFigureCounts& counts) {
    std::string error;
    const auto program = RunReport(DRAVIK_PROGRAM_DIR, folder_ / name, project, error);
    ASSERT_TRUE(program) << name << ": " << error;
    CheckReportFigures(*program, name, counts, 10);
    fs::remove_all(folder_ / name);
  }
  fs::path folder_;
};

// The faults still known in the sample, each by its figure kind and rule:
// no other kind breaks a rule, and these kinds break no other.
struct Known {
  const char* kind;
  FigureRule rule;
};
constexpr Known kKnown[] = {
    // The 10 x 10's section-force figures: a length label where a curve
    // crosses the zero line on both sides both above and below its mark.
    {"ZM_JB", FigureRule::TextCrossed},
};

bool IsKnown(const std::string& kind, FigureRule rule) {
  for (const Known& k : kKnown)
    if (kind == k.kind && rule == k.rule) return true;
  return false;
}

TEST_F(ReportSample, TheTemplateAnExampleAndTheTenByTenBreakNoRuleButTheKnownOnes) {
  ReportFigureCounts counts;
  ASSERT_NO_FATAL_FAILURE(Check("template", std::nullopt, counts));
  ASSERT_NO_FATAL_FAILURE(
      Check("inclined_piles_crane", fs::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm", counts));
  const fs::path large = folder_ / "large.qdm";
  ASSERT_TRUE(WriteReportProject(LargePier(10, kMaxVehicles), DRAVIK_PROGRAM_DIR, large));
  ASSERT_NO_FATAL_FAILURE(Check("generated 10 x 10", large, counts));
  // Every report draws its frame model and its load figures, and the 10 × 10
  // leaves numbers out of them under the note: those figures break nothing.
  EXPECT_EQ(counts.kinds["ZM_FRM"].figures, 3);
  EXPECT_GE(counts.kinds["ZM_FLD"].figures, 3);
  for (const auto& [kind, k] : counts.kinds)
    for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
      if (!IsKnown(kind, static_cast<FigureRule>(r))) {
        EXPECT_EQ(k.broken[static_cast<std::size_t>(r)], 0)
            << kind << ": " << kelvane::ui::FigureRuleName(static_cast<FigureRule>(r));
      }
  // Every section-force figure's length label is read at its own station.
  EXPECT_GT(counts.kinds["ZM_JB"].figures, 0);
  EXPECT_EQ(counts.kinds["ZM_JB"].labelsOffStation, 0);
  EXPECT_TRUE(counts.failures.empty());
  EXPECT_EQ(counts.kinds["ZM_TKS"].calloutsOnSharedPieces, 0);
  // The 10 × 10's model leaves numbers out (and says so): the note's rule
  // was put to the test both ways.
  EXPECT_EQ(counts.kinds["ZM_FRM"].leavingOut, 1);
  EXPECT_GT(counts.kinds["ZM_FRM"].valuesLeftOut, 0);
}

// The shared largest pier's vehicles (cranes with their patches and axles
// about their centres, twenty axles on each line) crowd their figures most:
// the check list's fifteen vehicle figures break no rule.
TEST_F(ReportSample, TheLargestPiersVehicleFiguresBreakNoRule) {
  std::optional<fs::path> pier;
  for (const char* up : {"", "../", "../../"}) {
    const fs::path file = fs::path(DRAVIK_SOURCE_DIR) / up / "shared/cases/performance/largest-pier.qdm";
    if (fs::exists(file)) pier = file;
  }
  if (!pier) GTEST_SKIP() << "no shared largest pier beside the repository";
  ReportFigureCounts counts;
  ASSERT_NO_FATAL_FAILURE(Check("largest pier", *pier, counts));
  const ReportFigureCounts::Kind& vehicles = counts.kinds["ZM_TKS"];
  EXPECT_EQ(vehicles.figures, 15);
  // Its cranes' first axles stand behind the start and beyond the lower
  // edge: each piece back to them has a line of its own, and no callout is
  // tied to a span that another piece shares.
  EXPECT_EQ(vehicles.calloutsOnSharedPieces, 0);
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
    EXPECT_EQ(vehicles.broken[static_cast<std::size_t>(r)], 0)
        << kelvane::ui::FigureRuleName(static_cast<FigureRule>(r));
}

}  // namespace
}  // namespace dravik::tools
