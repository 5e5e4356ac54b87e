// Reading the slab coefficient tables and finding a panel's coefficients in
// them: the shipped tables parse and every key finds its own entry; a missing
// or truncated table is a failure that names the file; the nearest-key rules.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "sandrix/records/slab_coefficient_tables.h"

namespace dravik::sandrix {
namespace {

namespace fs = std::filesystem;

// Tests reading from here see the tables kept in the source tree, so a change to those files is
// checked too. DRAVIK_SOURCE_DIR has to be defined by the build.
fs::path ShippedFolder() { return fs::path(DRAVIK_SOURCE_DIR) / "support"; }

// A temporary program folder holding the two tables given as text.
class TableFolder {
 public:
  // The folder is named after the running test, so an instance can only be made inside a test
  // body, where current_test_info() is not null.
  TableFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      // Parameterized tests have '/' in their suite and test names. Left in, it would nest
      // folders, and the destructor would remove only the innermost one.
      if (c == '/') c = '_';
    }
    // The process id keeps test processes running at the same time out of each other's folders.
    path_ = fs::temp_directory_path() / ("dravik_slabtables_" + std::to_string(::getpid()) + "_" + name);
    // Clears leftovers of an earlier run that had the same process id, so a test for a missing
    // file really starts without it.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TableFolder() { fs::remove_all(path_); }
  // Each object deletes its folder when destroyed, so a copy would remove the files while the
  // other object still uses them.
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;

  // Writes every line end as CR LF, so the reader is tested on such files on every platform.
  // Binary mode stops the stream from adding a second CR on Windows. Writing the same name again
  // replaces the old contents.
  void Write(const char* file, const std::string& text) {
    std::ofstream out(path_ / file, std::ios::binary);
    for (char c : text) {
      if (c == '\n') out << '\r';
      out << c;
    }
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// One moment entry with key `key` whose value in row r, column c is
// key + r/100 + c/1000 (so every value tells where it came from).
std::string Entry(int number, const std::string& key) {
  std::string s;
  const double k = std::stod(key);
  // An entry is 12 lines of 10 fields: number, key, row and seven values. For key 1.00, row 11,
  // column 6 is 1 + 0.11 + 0.006, written as 1.116000.
  for (int r = 0; r < 12; ++r) {
    s += std::to_string(number) + "," + key + "," + std::to_string(r);
    for (int c = 0; c < 7; ++c) s += "," + std::to_string(k + r / 100.0 + c / 1000.0);
    s += "\n";
  }
  return s;
}

// Each family opens with its entry count, and the entry numbers start again at 1 in the second
// family.
const std::string kSmallCof = "$ two entries in family 0, one in family 1\n2\n" + Entry(1, "0.50") + Entry(2, "1.00") +
                              "$ family 1\n1\n" + Entry(1, "2.00");
// Shear records have three fields and no running number. The closing 0 is the count of the empty
// third group and has to be there.
const std::string kSmallQxy = "$ groups 0, 1, 2\n2\n1.00,0.40,0.30\n2.00,0.50,0.20\n1\n1.00,0.6,0.1\n0\n";

TEST(SlabCoefficientTables, ShippedTablesParseAndEveryKeyFindsItsOwnEntry) {
  auto t = ReadSlabCoefficientFiles(ShippedFolder());
  ASSERT_TRUE(t) << t.error();
  for (std::size_t f = 0; f < 2; ++f) {
    const auto& family = t->MomentTables[f];
    // Stops the test before front() and back() could touch an empty family. Two entries are also
    // the least that can serve a ratio inside the limits.
    ASSERT_GE(family.size(), 2u);
    // The keys must reach both limits, since a ratio inside the limits but past the last key finds
    // no entry.
    EXPECT_LE(family.front().Key, kMomentRatioLower[f]);
    EXPECT_GE(family.back().Key, kMomentRatioUpper[f]);
    for (std::size_t e = 0; e < family.size(); ++e) {
      if (e > 0) {
        EXPECT_GT(family[e].Key, family[e - 1].Key);
        // The 1e-9 absorbs rounding in the difference of two decimal keys.
        EXPECT_LE(family[e].Key - family[e - 1].Key, 0.05 + 1e-9);
      }
      // Compares addresses, so an equal entry elsewhere in the family would not pass.
      EXPECT_EQ(FindMomentEntry(family, family[e].Key, kMomentRatioLower[f], kMomentRatioUpper[f]), &family[e]);
      // Supports hog, spans sag, and a panel is never left without moments.
      const MomentCoefficients c = MomentCoefficientsOf(family[e]);
      // Taking the smaller of the two ends lets one of them be zero, as long as the other is
      // negative.
      EXPECT_LT(std::min(c.X[0], c.X[2]), 0.0);
      EXPECT_LT(std::min(c.Y[0], c.Y[2]), 0.0);
      EXPECT_GE(c.X[1], 0.0);
      EXPECT_GE(c.Y[1], 0.0);
    }
  }
  for (std::size_t g = 0; g < 2; ++g) {
    const auto& group = t->ShearTables[g];
    ASSERT_GE(group.size(), 2u);
    EXPECT_LE(group.front().X, kShearRatioLower[g]);
    EXPECT_GE(group.back().X, kShearRatioUpper[g]);
    for (std::size_t k = 0; k < group.size(); ++k) {
      if (k > 0) {
        EXPECT_LE(group[k].X - group[k - 1].X, 0.05 + 1e-9);
      }
      // SpanY/SpanX = X, not exchanged: X takes Y, Y takes Value.
      auto c = LookupShearCoefficients(group, 1.0, group[k].X);
      ASSERT_TRUE(c);
      EXPECT_EQ(c->X, group[k].Y);
      EXPECT_EQ(c->Y, group[k].Value);
      EXPECT_GT(group[k].Y, 0.0);
      EXPECT_GT(group[k].Value, 0.0);
    }
  }
  EXPECT_TRUE(t->ShearTables[2].empty());
}

TEST(SlabCoefficientTables, ReadsEveryValueInPlace) {
  TableFolder folder;
  folder.Write("CofData.lst", kSmallCof);
  folder.Write("QxyData.lst", kSmallQxy);
  auto t = ReadSlabCoefficientFiles(folder.path());
  ASSERT_TRUE(t) << t.error();
  ASSERT_EQ(t->MomentTables[0].size(), 2u);
  ASSERT_EQ(t->MomentTables[1].size(), 1u);
  const MomentCoefficientEntry& e = t->MomentTables[0][1];
  EXPECT_DOUBLE_EQ(e.Key, 1.0);
  EXPECT_DOUBLE_EQ(e.Values[0][0], 1.0);
  // The sum and the parsed 1.116000 may differ in the last bits, which EXPECT_DOUBLE_EQ tolerates.
  EXPECT_DOUBLE_EQ(e.Values[11][6], 1.0 + 0.11 + 0.006);
  const MomentCoefficients c = MomentCoefficientsOf(e);
  EXPECT_DOUBLE_EQ(c.X[0], 1.022);  // row 2 column 2
  EXPECT_DOUBLE_EQ(c.X[1], 1.002);  // row 0 column 2
  EXPECT_DOUBLE_EQ(c.X[2], 1.004);  // row 0 column 4
  // The Y values come from row 5 column 2, row 3 column 2 and row 3 column 4.
  EXPECT_DOUBLE_EQ(c.Y[0], 1.052);
  EXPECT_DOUBLE_EQ(c.Y[1], 1.032);
  EXPECT_DOUBLE_EQ(c.Y[2], 1.034);
  EXPECT_DOUBLE_EQ(t->MomentTables[1][0].Key, 2.0);
  ASSERT_EQ(t->ShearTables[0].size(), 2u);
  EXPECT_DOUBLE_EQ(t->ShearTables[0][1].X, 2.0);
  EXPECT_DOUBLE_EQ(t->ShearTables[0][1].Y, 0.5);
  EXPECT_DOUBLE_EQ(t->ShearTables[0][1].Value, 0.2);
  EXPECT_EQ(t->ShearTables[1].size(), 1u);
  EXPECT_TRUE(t->ShearTables[2].empty());
}

// A count that is not one whole number is damage naming its line, not an
// empty family.
TEST(SlabCoefficientTables, ACountThatIsNotAWholeNumberIsRefused) {
  TableFolder folder;
  folder.Write("QxyData.lst", kSmallQxy);
  for (const char* count : {"none", "1.5", "1 x"}) {
    SCOPED_TRACE(count);
    // If "none" were read as 0, the rest would be a well-formed file with an empty first family,
    // so only the count check can refuse it. "1.5" and "1 x" start with a digit and catch a parser
    // that stops at the first bad character.
    folder.Write("CofData.lst", std::string(count) + "\n1\n" + Entry(1, "2.00"));
    auto t = ReadSlabCoefficientFiles(folder.path());
    ASSERT_FALSE(t);
    EXPECT_NE(t.error().find("CofData.lst line 1 field "), std::string::npos) << t.error();
  }
}

// An empty cof or qxy means that the file is not written at all. The name becomes the test's
// suffix, so it must be unique and made of letters, digits or underscores.
struct BrokenCase {
  const char* name;
  std::string cof;
  std::string qxy;
  const char* file;  // the file the message must name
};

class BrokenTables : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTables, AreRefusedNamingTheFile) {
  const BrokenCase& c = GetParam();
  TableFolder folder;
  if (!c.cof.empty()) folder.Write("CofData.lst", c.cof);
  if (!c.qxy.empty()) folder.Write("QxyData.lst", c.qxy);
  auto t = ReadSlabCoefficientFiles(folder.path());
  ASSERT_FALSE(t);
  EXPECT_NE(t.error().find(c.file), std::string::npos) << t.error();
}

// Each case damages one file and leaves the other intact, so the message can only rightly name the
// damaged one. EntryCutShort drops the last 300 characters: rows 8 to 11 of the last entry go, and
// row 7 keeps six of its seven values. In FewerEntriesThanCounted the next family's count stands
// where the third entry should begin.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(
        BrokenCase{"MomentFileMissing", "", kSmallQxy, "CofData.lst"},
        BrokenCase{"ShearFileMissing", kSmallCof, "", "QxyData.lst"},
        BrokenCase{"MomentFileEmpty", "$ only a comment\n", kSmallQxy, "CofData.lst"},
        BrokenCase{"FewerEntriesThanCounted", "3\n" + Entry(1, "0.50") + Entry(2, "1.00") + "1\n" + Entry(1, "2.00"),
                   kSmallQxy, "CofData.lst"},
        BrokenCase{"EntryCutShort", kSmallCof.substr(0, kSmallCof.size() - 300), kSmallQxy, "CofData.lst"},
        BrokenCase{"SecondFamilyMissing", "1\n" + Entry(1, "0.50") + "$ comment lines to the end\n", kSmallQxy,
                   "CofData.lst"},
        BrokenCase{"ShearRecordsMissing", kSmallCof, "2\n1.00,0.40,0.30\n", "QxyData.lst"},
        BrokenCase{"LastGroupCountMissing", kSmallCof, "1\n1.00,0.40,0.30\n1\n1.00,0.6,0.1\n", "QxyData.lst"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets only the keys, in the order given; lookups are judged by which entry they return, not by
// its values.
std::vector<MomentCoefficientEntry> Family(std::initializer_list<double> keys) {
  std::vector<MomentCoefficientEntry> f;
  for (double k : keys) {
    MomentCoefficientEntry e;
    e.Key = k;
    f.push_back(e);
  }
  return f;
}

struct MomentLookupCase {
  double ratio;
  int entry;  // index in the family, −1 for none
};

class MomentLookup : public ::testing::TestWithParam<MomentLookupCase> {};

TEST_P(MomentLookup, TakesTheNearestKey) {
  // Keys 0.3, 0.35, 0.4 ... 3.0 in hundredths, limits 0.3 and 3.0.
  std::vector<MomentCoefficientEntry> family;
  // Counting in whole hundredths avoids the drift of adding 0.05 repeatedly. A key's index is (k -
  // 30) / 5, so 1.0 is entry 14 and 3.0 is entry 54.
  for (int k = 30; k <= 300; k += 5) family.push_back(Family({k / 100.0}).front());
  const MomentLookupCase& c = GetParam();
  const MomentCoefficientEntry* e = FindMomentEntry(family, c.ratio, 0.3, 3.0);
  if (c.entry < 0) {
    EXPECT_EQ(e, nullptr);
  } else {
    EXPECT_EQ(e, &family[static_cast<std::size_t>(c.entry)]);
  }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MomentLookup,
                         ::testing::Values(MomentLookupCase{1.0, 14},    // exactly a key
                                           MomentLookupCase{1.01, 14},   // nearer the lower key
                                           MomentLookupCase{1.04, 15},   // nearer the upper key
                                           MomentLookupCase{3.2, 54},    // beyond the range: last
                                           MomentLookupCase{0.25, 0},    // below the range: first
                                           MomentLookupCase{3.0, 54}, MomentLookupCase{0.3, 0}));

TEST(MomentLookup, MidwayBetweenTwoKeysTakesTheUpper) {
  // These keys and their midpoints are exact in binary, so the ratios are true ties and not
  // decided by rounding.
  auto family = Family({1.0, 1.5, 2.0});
  EXPECT_EQ(FindMomentEntry(family, 1.25, 0.3, 3.0), &family[1]);
  EXPECT_EQ(FindMomentEntry(family, 1.75, 0.3, 3.0), &family[2]);
}

TEST(MomentLookup, ATableShortOfItsLimitsLeavesTheRatioBetweenWithoutEntry) {
  auto family = Family({0.5, 1.0});
  // 2.0 lies past the last key but within the limit 3.0, so nothing is found; 3.5 is past the
  // limit and takes the last entry.
  EXPECT_EQ(FindMomentEntry(family, 2.0, 0.3, 3.0), nullptr);
  EXPECT_EQ(FindMomentEntry(family, 3.5, 0.3, 3.0), &family[1]);
  EXPECT_EQ(FindMomentEntry({}, 1.0, 0.3, 3.0), nullptr);
  // A single entry is not found inside the limits even by its own key, yet a ratio below the lower
  // limit still gets it. The family is a named variable because the result points into it.
  auto single = Family({1.0});
  EXPECT_EQ(FindMomentEntry(single, 1.0, 0.3, 3.0), nullptr);
  EXPECT_EQ(FindMomentEntry(single, 0.2, 0.3, 3.0), &single[0]);
}

TEST(ShearLookup, ExchangesWhenSpanXIsTheLongerSpan) {
  // Each record holds the span ratio, then the two coefficients that an exchange swaps.
  const std::vector<ShearCoefficientRecord> group = {{1.0, 0.40, 0.30}, {1.5, 0.45, 0.25}, {2.0, 0.50, 0.20}};
  // SpanY/SpanX = 1.5: not exchanged.
  auto a = LookupShearCoefficients(group, 4.0, 6.0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->X, 0.45);
  EXPECT_EQ(a->Y, 0.25);
  // SpanX/SpanY = 1.5: exchanged.
  auto b = LookupShearCoefficients(group, 6.0, 4.0);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->X, 0.25);
  EXPECT_EQ(b->Y, 0.45);
  // Midway between 1.0 and 1.5: the upper record.
  EXPECT_EQ(LookupShearCoefficients(group, 4.0, 5.0)->X, 0.45);
  // Nearer 1.0.
  EXPECT_EQ(LookupShearCoefficients(group, 4.0, 4.4)->X, 0.40);
}

// No limits are passed here, so the records themselves bound the range: ratio 3 takes the record
// at 2.0, and the longer span still decides the exchange. An empty group gives no result.
TEST(ShearLookup, BeyondTheLastRecordTakesItInTheSameOrientation) {
  const std::vector<ShearCoefficientRecord> group = {{1.0, 0.40, 0.30}, {2.0, 0.50, 0.20}};
  auto a = LookupShearCoefficients(group, 1.0, 3.0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->X, 0.50);
  EXPECT_EQ(a->Y, 0.20);
  auto b = LookupShearCoefficients(group, 3.0, 1.0);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->X, 0.20);
  EXPECT_EQ(b->Y, 0.50);
  EXPECT_FALSE(LookupShearCoefficients({}, 1.0, 2.0));
}

}  // namespace
}  // namespace dravik::sandrix
