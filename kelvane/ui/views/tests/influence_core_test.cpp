// The influence view's core: the moving-load result object, the influence
// and effect table readers on small fixtures and on a real influence-line
// run, the point order, the selection rules and the diagram extents.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/views/influence_extents.h"
#include "kelvane/ui/views/influence_items.h"
#include "kelvane/ui/views/influence_selection.h"
#include "kelvane/ui/views/influence_tables.h"
#include "kelvane/ui/views/moving_load_effects.h"
#include "platform/cp932.h"

namespace dravik::kelvane::ui {
namespace {

// The examples as they were shipped when the ordinates and sums of these
// tests were read (the deck end pinned to the land): the tests follow the
// view, not the shipped data.
const std::filesystem::path kInfluenceFixtures =
    std::filesystem::path(DRAVIK_SOURCE_DIR) / "kelvane" / "ui" / "views" / "tests" / "fixtures";

namespace fs = std::filesystem;

// ---------------------------------------------------------------- result object

TEST(MovingLoadResult, TurnsALoadLineEndForEnd) {
  MovingLoadResult o;
  // Count 0: nothing but the count.
  ASSERT_TRUE(o.SetThDdx(2, 1, 9.0));
  EXPECT_TRUE(o.Trans_Th(0));
  EXPECT_EQ(o.thNs(2), 0);
  EXPECT_EQ(o.thDdx(2, 1), 9.0);
  // 1.0 m / 30 kN and 4.5 m / 70 kN on a length of 6.0: 1.5 m / 70, 5.0 m / 30.
  o.SetTkpLng(1, 6.0);
  o.SetThNs(1, 2);
  o.SetThDdx(1, 1, 1.0);
  o.SetThDpp(1, 1, 30.0);
  o.SetThDdx(1, 2, 4.5);
  o.SetThDpp(1, 2, 70.0);
  EXPECT_TRUE(o.Trans_Th(1));
  EXPECT_EQ(o.thNs(3), 2);
  EXPECT_DOUBLE_EQ(*o.thDdx(3, 1), 1.5);
  EXPECT_DOUBLE_EQ(*o.thDpp(3, 1), 70.0);
  EXPECT_DOUBLE_EQ(*o.thDdx(3, 2), 5.0);
  EXPECT_DOUBLE_EQ(*o.thDpp(3, 2), 30.0);
  const MovingLoadResult before = o;
  EXPECT_FALSE(o.Trans_Th(2));
  EXPECT_FALSE(o.Trans_Th(3));
  EXPECT_EQ(o, before);
  // A count beyond 20 is copied and nothing more.
  o.SetThNs(0, 21);
  EXPECT_FALSE(o.Trans_Th(0));
  EXPECT_EQ(o.thNs(2), 21);
}

TEST(MovingLoadResult, EveryIndexOutsideWhatIsStoredAnswersNothing) {
  MovingLoadResult o;
  EXPECT_FALSE(o.tkpLng(2));
  EXPECT_FALSE(o.thNs(4));
  EXPECT_FALSE(o.thDdx(0, 21));
  EXPECT_FALSE(o.SetThDdx(0, 21, 1.0));
  // A set never sized has no point.
  EXPECT_FALSE(o.tkpSp(0, 0, 0, 0));
  EXPECT_FALSE(o.tkpNp(0, 0, 0, 0));
  ASSERT_TRUE(o.RedimAg2(0, 0, 1, 0));
  ASSERT_TRUE(o.RedimTkp(0, 0, 0, 1, 0));
  EXPECT_TRUE(o.SetTkpLoad(0, 0, 0, 0, 20, 0, 1.0, 2.0, 3.0));
  EXPECT_FALSE(o.SetTkpLoad(0, 0, 0, 0, 21, 0, 1.0, 2.0, 3.0));
  EXPECT_FALSE(o.TkpDxx(0, 0, 0, 0, 21, 0));
  EXPECT_FALSE(o.TkpDxx(0, 0, 0, 2, 0, 0));  // placement beyond the spare
  EXPECT_FALSE(o.TkpDxx(0, 0, 2, 0, 0, 0));  // point beyond the spare
  EXPECT_FALSE(o.TkpDxx(0, 2, 0, 0, 0, 0));  // sign
  EXPECT_FALSE(o.RedimAg2(0, 0, -1, 0));
  EXPECT_EQ(o.PointCount(0, 0, 0), 1);
  // force 2 addresses the shear sets like 1.
  ASSERT_TRUE(o.RedimAg2(1, 1, 3, 2));
  EXPECT_EQ(o.PointCount(1, 1, 1), 3);
  EXPECT_EQ(o.PointCount(1, 1, 0), 0);
}

TEST(MovingLoadResult, ResizingKeepsTheEntriesBelow) {
  MovingLoadResult o;
  ASSERT_TRUE(o.RedimAg2(0, 0, 3, 0));
  for (int m = 0; m < 3; ++m) {
    ASSERT_TRUE(o.SetTkpSp(0, 0, m, 0, 10.0 + m));
    ASSERT_TRUE(o.RedimTkp(0, 0, m, 1, 0));
    ASSERT_TRUE(o.SetTkpQp(0, 0, m, 0, 0, 1.0 + m));
  }
  ASSERT_TRUE(o.RedimAg2(0, 0, 5, 0));
  EXPECT_EQ(o.tkpSp(0, 0, 2, 0), 12.0);
  EXPECT_EQ(o.TkpQp(0, 0, 2, 0, 0), 3.0);
  EXPECT_EQ(o.tkpNp(0, 0, 4, 0), 0);
  EXPECT_EQ(o.tkpSp(0, 0, 5, 0), 0.0);  // the spare
  ASSERT_TRUE(o.RedimAg2(0, 0, 1, 0));
  EXPECT_EQ(o.tkpSp(0, 0, 1, 0), 11.0);  // kept: the new spare
  EXPECT_FALSE(o.tkpSp(0, 0, 2, 0));
  EXPECT_EQ(o.TkpQp(0, 0, 0, 0, 0), 1.0);
}

// ---------------------------------------------------------------- point order

TEST(InfluencePointOrder, ListsTheSupportsWithTheSpanBetween) {
  struct Case {
    int supports, spans;
    std::vector<std::int16_t> order;
  };
  const Case cases[] = {
      {6, 2, {0, 1, 6, 2, 3, 7, 4, 5, 0}},
      {2, 0, {0, 1, 0}},
      {6, 3, {0, 1, 6, 2, 3, 7, 4, 5, 0, 0}},
      {4, 1, {0, 1, 4, 2, 3, 0}},
      // Fewer span points than gaps: the list stops at its end.
      {6, 0, {0, 1, 6, 2, 3, 7, 4}},
      // An odd support count (rounded to the even neighbour) stays within the list.
      {3, 1, {0, 1, 3, 2, 3}},
      {0, 0, {0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildInfluencePointOrder(c.supports, c.spans), c.order) << c.supports << "/" << c.spans;
}

// ---------------------------------------------------------------- readers on fixtures

struct Folder {
  Folder() {
    path = fs::temp_directory_path() / ("influence_core_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() { fs::remove_all(path); }
  void Write(const std::string& name, const std::string& utf8) const {
    std::ofstream out(path / name, std::ios::binary);
    std::string text;
    const std::string bytes = platform::Utf8ToCp932(utf8).value();
    for (char c : bytes) {
      if (c == '\n') text += '\r';
      text += c;
    }
    out << text;
  }
  fs::path path;
  static inline int n = 0;
};

// A beam of one span 0..10 m with one support at each end... in the table
// layout: two support-side points at 0 (left/right) and one span point at 5.
const char* const kMoments =
    "2\n"
    "0.000,3,1\n0.000,0.000\n5.000,-1.000\n10.000,0.000\n"
    "0.000,3,1\n0.000,0.000\n5.000,-2.000\n10.000,0.000\n"
    "1\n"
    "5.000,3,0\n0.000,0.000\n5.000,2.500\n10.000,0.000\n";
// Each shear line jumps by 1 where the load stands on its own point: two
// rows there, counted by its head.
const char* const kShears =
    "2\n"
    "0.000,4,1\n0.000,-1.000\n0.000,0.000\n5.000,0.000\n10.000,0.000\n"
    "0.000,4,1\n0.000,0.000\n0.000,1.000\n5.000,0.500\n10.000,0.000\n"
    "1\n"
    "5.000,4,0\n0.000,0.000\n5.000,0.500\n5.000,-0.500\n10.000,0.000\n";

// Codes and counts are whole numbers of 16 bits, a count never negative and
// below 32767 (the tables keep one spare entry past it): "2.5" is neither,
// "3.000" is 3.
TEST(InfluenceItemReader, TakesCodesAndCountsAsWholeNumbersOfTheirRange) {
  struct Case {
    const char* item;
    std::optional<std::int16_t> code;
    std::optional<std::int16_t> count;
  };
  const Case cases[] = {
      {"3", 3, 3},
      {" 3.000 ", 3, 3},
      {"1e3", 1000, 1000},
      {"-0", 0, 0},
      {"2.5", std::nullopt, std::nullopt},
      {"-1", -1, std::nullopt},
      {"32766", 32766, 32766},
      {"32767", 32767, std::nullopt},
      {"-32768", -32768, std::nullopt},
      {"32768", std::nullopt, std::nullopt},
      {"-32769", std::nullopt, std::nullopt},
      {"3x", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    InfluenceItemReader in = InfluenceItemReader::FromText(std::string(c.item) + "," + c.item + "\n");
    EXPECT_EQ(in.Int(), c.code);
    EXPECT_EQ(in.Count(), c.count);
  }
}

TEST(InfluenceTableReader, ReadsLinesSegmentsAndOrder) {
  Folder f;
  f.Write("cj_mmm.csv", kMoments);
  f.Write("cj_sss.csv", kShears);
  InfluenceTables t;
  EXPECT_EQ(ReadInfluenceLinesCJ(f.path, t), 0);
  const InfluenceLineSet& m = t.LinesCJ[0];
  EXPECT_EQ(m.SupportCount, 2);
  EXPECT_EQ(m.SpanCount, 1);
  EXPECT_EQ(m.SupportX[1], 0.0);
  EXPECT_EQ(m.SpanX[0], 5.0);
  EXPECT_EQ(m.SupportLines[1].Count, 3);
  EXPECT_EQ(m.SupportLines[1].YAt(1), -2.0);
  EXPECT_EQ(t.SegmentsCJ[0].SupportSegments[1].Count, 2);
  EXPECT_EQ(t.SegmentsCJ[0].SupportSegments[1].From[1], 1);
  EXPECT_EQ(t.SegmentsCJ[0].SupportSegments[1].To[1], 2);
  EXPECT_EQ(t.SegmentsCJ[1].SpanSegments[0].Count, 3);
  EXPECT_EQ(t.LinesCJ[1].SpanLines[0].Count, 4);
  EXPECT_EQ(t.LinesCJ[1].SpanLines[0].YAt(2), -0.5);
  EXPECT_EQ(t.InfluencePointOrder, (std::vector<std::int16_t>{0, 1, 0, 0}));
  // The shear set's positions stay empty.
  EXPECT_TRUE(t.LinesCJ[1].SupportX.empty());
  // The fb family is missing here: result 1, nothing held.
  EXPECT_EQ(ReadInfluenceLinesFB(f.path, t), 1);
  EXPECT_EQ(t.LinesFB[0].SupportCount, 0);
  // A second read gives the same tables.
  InfluenceTables again = t;
  EXPECT_EQ(ReadInfluenceLinesCJ(f.path, again), 0);
  EXPECT_EQ(again.LinesCJ[0].SupportLines[1].Y, t.LinesCJ[0].SupportLines[1].Y);
  EXPECT_EQ(again.InfluencePointOrder, t.InfluencePointOrder);
}

TEST(InfluenceTableReader, MissingShearTableKeepsTheShearSet) {
  Folder f;
  f.Write("cj_mmm.csv", kMoments);
  f.Write("cj_sss.csv", kShears);
  InfluenceTables t;
  ASSERT_EQ(ReadInfluenceLinesCJ(f.path, t), 0);
  fs::remove(f.path / "cj_sss.csv");
  f.Write("cj_mmm.csv", "2\n0.000,2,1\n0.000,0.000\n10.000,1.000\n0.000,2,1\n0.000,0.000\n10.000,3.000\n0\n");
  EXPECT_EQ(ReadInfluenceLinesCJ(f.path, t), 1);
  EXPECT_EQ(t.LinesCJ[0].SpanCount, 0);
  EXPECT_EQ(t.LinesCJ[0].SupportLines[1].YAt(1), 3.0);
  // The shear set as before.
  EXPECT_EQ(t.LinesCJ[1].SpanCount, 1);
  EXPECT_EQ(t.LinesCJ[1].SpanLines[0].YAt(2), -0.5);
}

TEST(InfluenceTableReader, ALineOfMoreThan256OrdinatesKeepsTheFirst) {
  Folder f;
  std::ostringstream text;
  text << "2\n";
  for (int line = 0; line < 2; ++line) {
    text << "0.000,300,1\n";
    for (int k = 0; k < 300; ++k) text << k << ".000," << (k % (7 - line)) << ".000\n";
  }
  text << "0\n";
  f.Write("cj_mmm.csv", text.str());
  InfluenceTables t;
  EXPECT_EQ(ReadInfluenceLinesCJ(f.path, t), 1);
  EXPECT_EQ(t.LinesCJ[0].SupportLines[0].Count, 256);
  EXPECT_EQ(t.LinesCJ[0].SupportLines[0].XAt(255), 255.0);
  EXPECT_EQ(t.SegmentsCJ[0].SupportSegments[0].Count, 255);
  EXPECT_EQ(t.LinesCJ[0].SupportLines[1].YAt(6), 0.0);  // 6 mod 6
  EXPECT_EQ(t.LinesCJ[0].SpanCount, 0);
}

// A table out of the layout the frame analysis writes is not read at all,
// its section force kept as it was: a shear row added after the jump, a row
// repeated, a position moved, a count without the jump, a moment line with a
// row more.
TEST(InfluenceTableReader, ATableOutOfItsLayoutIsNotRead) {
  const std::string moments = kMoments;
  const std::string shears = kShears;
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const struct {
    const char* what;
    std::string moments;
    std::string shears;
  } cases[] = {
      {"a shear row after the jump", moments, replaced(shears, "0.000,1.000\n", "0.000,1.000\n0.000,9.999\n")},
      {"a shear row repeated", moments, replaced(shears, "5.000,0.500\n", "5.000,0.500\n5.000,0.500\n")},
      {"a shear position moved", moments, replaced(shears, "5.000,0.500\n", "5.300,0.500\n")},
      {"a shear count without the jump", moments, replaced(shears, "5.000,4,0", "5.000,3,0")},
      {"a moment row more", replaced(moments, "10.000,0.000\n1\n", "10.000,0.000\n12.000,0.000\n1\n"), shears},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    f.Write("cj_mmm.csv", c.moments);
    f.Write("cj_sss.csv", c.shears);
    InfluenceTables t;
    EXPECT_EQ(ReadInfluenceLinesCJ(f.path, t), 1);
    EXPECT_EQ(t.LinesCJ[1].SupportCount, 0);
    EXPECT_EQ(t.LinesCJ[1].SpanCount, 0);
  }
}

TEST(InfluenceTableReader, ANegativeOrFractionalCountFailsItsStep) {
  // 30000 points cannot be held by a file of two lines: damaged as well.
  for (const char* count : {"-2", "1.5", "x", "30000"}) {
    Folder f;
    f.Write("cj_mmm.csv", std::string(count) + "\n");
    f.Write("cj_sss.csv", kShears);
    InfluenceTables t;
    EXPECT_EQ(ReadInfluenceLinesCJ(f.path, t), 1) << count;
    EXPECT_EQ(t.LinesCJ[0].SupportCount, 0) << count;
  }
}

// A moment table of one moving load with one point per set.
std::string EffectMoments(const std::string& head = "1,1,0") {
  std::string s = head + "\n2.000,6.000,3,クレーン\n";
  s += "1\n1.000,50.000\n";  // direction 0: one load
  for (int k = 0; k < 2; ++k) s += "1,クレーン - 全幅 - 正\n1,荷重作用数,12.500\n1,0.500,0\n1.500,0.250000,12.500\n";
  s += "2\n1.000,30.000\n4.500,70.000\n";
  for (int k = 0; k < 2; ++k)
    s += "1,クレーン - 全長 - 正\n1,荷重作用数,20.000\n2,2.000,1\n3.500,0.100000,7.000\n7.000,0.433333,13.000\n";
  return s;
}
std::string EffectShears() {
  std::string s = "1\n";
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 2; ++k) s += "1,t\n1,荷重作用数,-3.000\n1,0.000,0\n1.000,-0.060000,-3.000\n";
  return s;
}

TEST(MovingLoadEffectReader, ReadsTheVehiclesAndTheirSets) {
  Folder f;
  f.Write("cj_m_ek.csv", EffectMoments("1,1,0"));
  f.Write("cj_s_ek.csv", EffectShears());
  MovingLoadEffects e;
  DesignConditions c;
  c.InfluenceSettlement = 0;
  c.CraneInfluenceOption = 1;
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 0);
  EXPECT_EQ(c.InfluenceSettlement, 1);
  EXPECT_EQ(c.CraneInfluenceOption, 0);
  ASSERT_EQ(e.Count, 1);
  const MovingLoadResult& o = e.At(0);
  EXPECT_EQ(o.tkpNm(), "クレーン");
  EXPECT_EQ(o.tkpSrs(), 3);
  EXPECT_EQ(o.tkpLng(1), 6.0);
  EXPECT_EQ(o.tkpSp(1, 1, 0, 0), 20.0);
  EXPECT_EQ(o.TkpRp(1, 0, 0, 0, 0), 1);
  EXPECT_EQ(o.TkpDdx(1, 0, 0, 0, 1, 0), 0.433333);
  EXPECT_EQ(o.TkpDpp(0, 1, 0, 0, 0, 2), -3.0);
  // The reversed line 3: 6 − 4.5 = 1.5 m with 70 kN first.
  EXPECT_DOUBLE_EQ(*o.thDdx(3, 1), 1.5);
  EXPECT_EQ(o.thDpp(3, 1), 70.0);
  // An index the read did not give: an empty moving load.
  EXPECT_EQ(e.At(1).tkpNm(), "");
  EXPECT_EQ(e.At(1).thNs(0), 0);
}

TEST(MovingLoadEffectReader, LeavesNoResultsTheFilesDidNotGive) {
  Folder f;
  f.Write("cj_m_ek.csv", EffectMoments());
  f.Write("cj_s_ek.csv", EffectShears());
  MovingLoadEffects e;
  DesignConditions c;
  ASSERT_EQ(ReadMovingLoadEffects(f.path, e, c), 0);

  // A short moment table: no moving loads, whatever was held; the head line
  // read, so its options are taken.
  std::string moments = EffectMoments("1,0,1");
  f.Write("cj_m_ek.csv", moments.substr(0, moments.size() - 30));
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.Count, 0);
  EXPECT_TRUE(e.Objects.empty());
  EXPECT_EQ(c.InfluenceSettlement, 0);
  EXPECT_EQ(c.CraneInfluenceOption, 1);

  // A head line that does not read: the options stay.
  f.Write("cj_m_ek.csv", "1,x\n");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(c.CraneInfluenceOption, 1);

  // A short shear table: the moments stay, the shear sets are empty.
  f.Write("cj_m_ek.csv", EffectMoments());
  const std::string shears = EffectShears();
  f.Write("cj_s_ek.csv", shears.substr(0, shears.size() - 10));
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  ASSERT_EQ(e.Count, 1);
  EXPECT_EQ(e.At(0).tkpSp(1, 0, 0, 0), 20.0);
  EXPECT_EQ(e.At(0).PointCount(0, 0, 1), 0);
  EXPECT_FALSE(e.At(0).tkpSp(0, 0, 0, 1));

  // A shear table of another moving-load count, or none: the same.
  f.Write("cj_s_ek.csv", "2\n");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.At(0).PointCount(0, 0, 1), 0);
  fs::remove(f.path / "cj_s_ek.csv");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.Count, 1);

  // Counts beyond what the rest of the table holds: nothing sized by them.
  f.Write("cj_m_ek.csv", "30000,1,0\n");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.Count, 0);
  f.Write("cj_m_ek.csv", "1,1,0\n2.000,6.000,0,w\n0\n30000,w\n1,荷重作用数,1.000\n30000,0.000,0\n");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.Count, 0);

  // A placement of 21 loads cannot be held: the moment table fails.
  std::string wide = "1,1,0\n2.000,6.000,0,w\n0\n1,w\n1,荷重作用数,1.000\n21,0.000,0\n";
  for (int p = 0; p < 21; ++p) wide += "1.000,0.100000,1.000\n";
  wide += "0,w\n0\n0,w\n0,w\n";
  f.Write("cj_m_ek.csv", wide);
  f.Write("cj_s_ek.csv", "1\n0,a\n0,b\n0,c\n0,d\n");
  EXPECT_EQ(ReadMovingLoadEffects(f.path, e, c), 1);
  EXPECT_EQ(e.Count, 0);
}

// ---------------------------------------------------------------- selection rules

TEST(InfluenceSelection, PointEntriesAndTheirNumbers) {
  InfluenceTables t;
  t.LinesCJ[0].SupportCount = 6;
  EXPECT_EQ(InfluencePointEntries(t, 0),
            (std::vector<std::string>{"支点部 1　左", "支点部 1　右", "支間部 1", "支点部 2　左", "支点部 2　右",
                                      "支間部 2", "支点部 3　左", "支点部 3　右"}));
  EXPECT_TRUE(InfluencePointEntries(t, 1).empty());
  InfluenceSelection s;
  SelectPointEntry(s, "支点部 12　右");
  EXPECT_EQ(s.SelectedPointKind, 0);
  EXPECT_EQ(s.SelectedPointNumber, 23);
  SelectPointEntry(s, "支間部 10");
  EXPECT_EQ(s.SelectedPointKind, 1);
  EXPECT_EQ(s.SelectedPointNumber, 9);
  SelectPointEntry(s, "支点部 1　左");
  EXPECT_EQ(s.SelectedPointNumber, 0);
}

TEST(InfluenceSelection, FamilyOfTheDiagram) {
  struct Case {
    int settlement, crane, series;
    bool cj;
  };
  const Case cases[] = {{1, 1, 0, true}, {1, 0, 3, true}, {0, 0, 3, true},
                        {0, 1, 3, false}, {0, 0, 2, false}, {0, 1, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(DrawsCJFamily(c.settlement, c.crane, c.series), c.cj) << c.settlement << c.crane << c.series;
}

// ---------------------------------------------------------------- extents

InfluenceTables OneLine(std::vector<std::pair<double, double>> ordinates, bool fb = false) {
  InfluenceTables t;
  InfluenceLineSet& l = (fb ? t.LinesFB : t.LinesCJ)[0];
  InfluenceSegmentSet& s = (fb ? t.SegmentsFB : t.SegmentsCJ)[0];
  l.SupportCount = s.SupportCount = 1;
  l.SupportLines.resize(2);
  s.SupportSegments.resize(2);
  PointList& line = l.SupportLines[0];
  line.Count = static_cast<std::int16_t>(ordinates.size());
  for (std::size_t k = 0; k < ordinates.size(); ++k) line.Set(static_cast<int>(k), ordinates[k].first, ordinates[k].second);
  for (int k = 0; k + 1 < line.Count; ++k) s.SupportSegments[0].Add(0, 0, k, k + 1);
  return t;
}

TEST(InfluenceExtents, FitsEveryLineOfTheSectionForceSymmetricAboutTheBaseLine) {
  struct Case {
    const char* name;
    InfluenceTables tables;
    double xmin, xmax, ymin, ymax;
  };
  const Case cases[] = {
      {"nothing loaded", InfluenceTables{}, -1, 11, -11, 11},
      {"one ordinate", OneLine({{3.0, 1.0}}), -1, 11, -11, 11},
      {"0..60 m, −0.3..1.2", OneLine({{0.0, -0.3}, {30.0, 1.2}, {60.0, 0.0}}), -6, 66, -2.2, 2.2},
      {"0..10 m exactly", OneLine({{0.0, 0.0}, {10.0, 0.0}}), -1, 11, -1, 1},
      {"all at one place", OneLine({{4.0, 0.2}, {4.0, 0.8}}), 3, 5, -1.8, 1.8},
      {"shear −1..1", OneLine({{0.0, -1.0}, {5.0, 1.0}}), -1, 6, -2, 2},
      {"fb reaches farther (10 % of 20)", OneLine({{0.0, 0.0}, {20.0, 0.0}}, true), -2, 22, -1, 1},
  };
  for (const Case& c : cases) {
    ViewWindow w;
    FitInfluenceExtents(w, c.tables, 0);
    EXPECT_NEAR(w.Xmin, c.xmin, 1e-12) << c.name;
    EXPECT_NEAR(w.Xmax, c.xmax, 1e-12) << c.name;
    EXPECT_NEAR(w.Ymin, c.ymin, 1e-12) << c.name;
    EXPECT_NEAR(w.Ymax, c.ymax, 1e-12) << c.name;
    EXPECT_EQ(w.Scale, 0.0) << c.name;
  }
}

// ---------------------------------------------------------------- a real run

struct InfluenceRun {
  fs::path folder;
  bool ok = false;
};

// Removes a run folder when the program ends.
struct RemovedAtExit {
  fs::path folder;
  ~RemovedAtExit() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

const InfluenceRun& TwoVehicles() {
  static InfluenceRun run = [] {
    InfluenceRun r;
    r.folder = fs::temp_directory_path() / ("influence_core_run_" + std::to_string(::getpid()));
    fs::remove_all(r.folder);
    std::ostringstream progress;
    auto chain = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, r.folder,
                                        kInfluenceFixtures / "two_vehicles_influence.qdm",
                                        progress, kelvane::testing::FixedClock());
    r.ok = chain && chain->resultsRead;
    return r;
  }();
  static const RemovedAtExit cleanup{run.folder};
  return run;
}

TEST(InfluenceReadersOnARun, TwoVehicles) {
  const InfluenceRun& run = TwoVehicles();
  ASSERT_TRUE(run.ok);
  InfluenceResults r;
  EXPECT_EQ(ReadInfluenceLinesCJ(run.folder, r.tables), 0);
  EXPECT_EQ(ReadInfluenceLinesFB(run.folder, r.tables), 0);
  const InfluenceLineSet& m = r.tables.LinesCJ[0];
  ASSERT_EQ(m.SupportCount, 4);
  ASSERT_EQ(m.SpanCount, 1);
  EXPECT_EQ(m.SupportX, (std::vector<double>{1.5, 1.5, 8.5, 8.5, 0.0}));
  EXPECT_EQ(m.SpanX, (std::vector<double>{5.0, 0.0}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.SupportLines[static_cast<std::size_t>(i)].Count, 13);
    EXPECT_EQ(r.tables.SegmentsCJ[0].SupportSegments[static_cast<std::size_t>(i)].Count, 12);
    EXPECT_EQ(r.tables.LinesCJ[1].SupportLines[static_cast<std::size_t>(i)].Count, 14);
  }
  EXPECT_EQ(m.SpanLines[0].Count, 13);
  EXPECT_TRUE(r.tables.LinesCJ[1].SupportX.empty());
  EXPECT_TRUE(r.tables.LinesCJ[1].SpanX.empty());
  EXPECT_EQ(r.tables.InfluencePointOrder, (std::vector<std::int16_t>{0, 1, 4, 2, 3, 0}));

  DesignConditions c;
  c.InfluenceSettlement = 0;
  c.CraneInfluenceOption = 1;
  EXPECT_EQ(ReadMovingLoadEffects(run.folder, r.effects, c), 0);
  EXPECT_EQ(c.InfluenceSettlement, 1);
  EXPECT_EQ(c.CraneInfluenceOption, 0);
  ASSERT_EQ(r.effects.Count, 2);
  const MovingLoadResult& truck = r.effects.At(0);
  EXPECT_EQ(truck.tkpNm(), "トラック　２４５ｋＮ");
  EXPECT_EQ(truck.tkpSrs(), 0);
  EXPECT_EQ(truck.tkpLng(0), 2.5);
  EXPECT_EQ(truck.tkpLng(1), 7.0);
  EXPECT_EQ(truck.thNs(1), 2);
  EXPECT_EQ(truck.thDdx(1, 1), 1.5);
  EXPECT_EQ(truck.thDpp(1, 1), 49.0);
  EXPECT_EQ(truck.thDdx(1, 2), 5.5);
  EXPECT_EQ(truck.thDpp(1, 2), 196.0);
  // Reversed over 7.0 m: 7 − 5.5 = 1.5 with 196, 7 − 1.5 = 5.5 with 49.
  EXPECT_DOUBLE_EQ(*truck.thDdx(3, 1), 1.5);
  EXPECT_EQ(truck.thDpp(3, 1), 196.0);
  EXPECT_DOUBLE_EQ(*truck.thDdx(3, 2), 5.5);
  EXPECT_EQ(truck.thDpp(3, 2), 49.0);
  EXPECT_EQ(r.effects.At(1).tkpNm(), "フォークリフト　５ｔ");
  EXPECT_EQ(r.effects.At(1).tkpSrs(), 1);

  // A second read gives equal tables.
  InfluenceResults again;
  DesignConditions c2;
  (void)ReadInfluenceLinesCJ(run.folder, again.tables);
  (void)ReadInfluenceLinesFB(run.folder, again.tables);
  (void)ReadMovingLoadEffects(run.folder, again.effects, c2);
  (void)ReadInfluenceLinesCJ(run.folder, again.tables);
  (void)ReadMovingLoadEffects(run.folder, again.effects, c2);
  EXPECT_EQ(again.tables.InfluencePointOrder, r.tables.InfluencePointOrder);
  EXPECT_EQ(again.tables.LinesCJ[1].SupportLines[2].Y, r.tables.LinesCJ[1].SupportLines[2].Y);
  EXPECT_EQ(again.effects.Objects, r.effects.Objects);

  // The placement grid and the load-position rows of 支点部 1　右 (entry 1).
  InfluenceSelection s;
  s.InfluenceSelectorIndex[1] = 1;
  const PlacementGridContent g = PlacementGrid(s, r);
  EXPECT_EQ(g.rows, 11);
  EXPECT_EQ(g.widthTwips, 1990);
  EXPECT_EQ(g.cells[0], (std::array<std::string, 2>{"1", "1.125"}));
  EXPECT_EQ(g.cells[3], (std::array<std::string, 2>{"", ""}));
  EXPECT_EQ(g.governing, "9.677");
  EXPECT_EQ(g.unit, "(kN･m)");
  s.SelectedPlacementRow = 1;
  const LoadPositionContent lp = LoadPositions(s, r);
  // Each effect is the ordinate times the load: 0.063 · 122.5 and
  // 0.016 · 122.5; the sum is the governing value of the grid.
  EXPECT_EQ(lp.rows[0], (std::array<std::string, 5>{"1", "1.500", "0.063000", "122.500", "7.717"}));
  EXPECT_EQ(lp.rows[1], (std::array<std::string, 5>{"2", "3.250", "0.016000", "122.500", "1.960"}));
  EXPECT_EQ(lp.rows[2], (std::array<std::string, 5>{}));
  EXPECT_EQ(lp.sum, "9.677");  // 7.717 + 1.960
  // Entry 0 (支点部 1　左) has no placement.
  s.InfluenceSelectorIndex[1] = 0;
  EXPECT_EQ(PlacementGrid(s, r).governing, "0.000");
  EXPECT_EQ(PlacementGrid(s, r).cells[0][0], "");

  // Extents of the moment lines: x 0..10 less/plus 1; max |E| 1.908 + 1.
  ViewWindow w;
  DrawInfluenceView(w, 0, 8385, 0, 4845, r.tables, 0);
  EXPECT_EQ(w.PicWidth, 8385);
  EXPECT_NEAR(w.Scale, 8385.0 / 12.0, 1e-9);  // 698.75: x is the tighter axis
  ViewWindow fit;
  FitInfluenceExtents(fit, r.tables, 0);
  EXPECT_NEAR(fit.Xmin, -1.0, 1e-12);
  EXPECT_NEAR(fit.Xmax, 11.0, 1e-12);
  EXPECT_NEAR(fit.Ymin, -2.908, 1e-12);
  EXPECT_NEAR(fit.Ymax, 2.908, 1e-12);
  FitInfluenceExtents(fit, r.tables, 1);
  EXPECT_NEAR(fit.Ymin, -2.0, 1e-12);
  EXPECT_NEAR(fit.Ymax, 2.0, 1e-12);
}

}  // namespace
}  // namespace dravik::kelvane::ui
