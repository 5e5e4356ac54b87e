// The whole pass on a program folder: inputs read, every search done, the
// three tables written and CEK_FLG last; a failing pass leaves no CEK_FLG.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "fennick/effect_result_files.h"
#include "fennick/fennick_run.h"
#include "fennick/moving_load_search.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::CopyFixture;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(EffectRun, SingleAxleExampleEndToEnd) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  WriteBytes(dir.path() / "CEK_FLG", "stale\r\n");
  ASSERT_EQ(fennick::Run(dir.path()), 0);

  EXPECT_EQ(ReadBytes(dir.path() / "CEK_FLG"),
            "          0\r\nSAMPLE DATA\r\n          0          1\r\n          7\r\n");

  // Moment line 0 (ordinate 1.0): six vehicles at 0, 2, 4, 6, 8, 10 (the
  // last with its axle on the line end) give 60.0.
  const std::string count = kActingCountLabel;
  std::string block = "3,SINGLE - " + std::string(kDirectionLabels[0]) + " - " + kSignLabels[0] + "\r\n6," + count +
                      ",60.000\r\n";
  for (int p = 0; p <= 10; p += 2) {
    block += "1," + std::to_string(p) + ".000,0\r\n" + std::to_string(p) + ".000,1.000000,10.000\r\n";
  }
  const std::string moments = ReadBytes(dir.path() / "cj_m_ek.csv");
  EXPECT_EQ(moments.substr(0, 37), "1,0,1\r\n2.000,2.000,0,SINGLE\r\n1\r\n0.000");
  EXPECT_NE(moments.find(block), std::string::npos) << moments;
  // Sign 1 on that line: nothing.
  EXPECT_NE(moments.find("3,SINGLE - " + std::string(kDirectionLabels[0]) + " - " + kSignLabels[1] + "\r\n0," +
                         count + ",0.000\r\n"),
            std::string::npos);

  // Governing values: line 0 moment 60, shear ±9 (−0.5 | +0.5 at 5: the
  // positive search puts vehicles at 5, 7 and 9 on the line after the jump,
  // 0.5 + 0.3 + 0.1, the negative at 1, 3 and 5 on the line before it); line
  // 1 moment from the fb pair (0.25 × 10 × 6); span line 2 moment −60.
  const std::string support = "1\r\n9.000,60.000,0.000,15.000\r\n1\r\n-9.000,0.000,0.000,0.000\r\n";
  const std::string span = "1\r\n0.000,0.000\r\n1\r\n0.000,-60.000\r\n";
  EXPECT_EQ(ReadBytes(dir.path() / "jtp_data.csv"),
            "1\r\n0,0,10.000,10.000\r\n" + support + support + span + span);

  const std::string shears = ReadBytes(dir.path() / "cj_s_ek.csv");
  EXPECT_NE(shears.find("3," + count +
                        ",9.000\r\n1,5.000,0\r\n5.000,0.500000,5.000\r\n1,7.000,0\r\n7.000,0.300000,3.000\r\n"
                        "1,9.000,0\r\n9.000,0.100000,1.000\r\n"),
            std::string::npos)
      << shears;
  EXPECT_NE(shears.find("3," + count +
                        ",-9.000\r\n1,1.000,0\r\n1.000,-0.100000,-1.000\r\n1,3.000,0\r\n3.000,-0.300000,-3.000\r\n"
                        "1,5.000,0\r\n5.000,-0.500000,-5.000\r\n"),
            std::string::npos)
      << shears;
}

TEST(EffectRun, EveryLineEndsInCrLf) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  ASSERT_EQ(fennick::Run(dir.path()), 0);
  for (const char* name : {"cj_m_ek.csv", "cj_s_ek.csv", "jtp_data.csv", "CEK_FLG"}) {
    const std::string bytes = ReadBytes(dir.path() / name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
      }
    }
  }
}

class FailingRun : public ::testing::TestWithParam<const char*> {};

TEST_P(FailingRun, MissingInputExitsWithOneAndLeavesNoFlag) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  std::filesystem::remove(dir.path() / GetParam());
  WriteBytes(dir.path() / "CEK_FLG", "          0\r\nSAMPLE DATA\r\n          0          1\r\n          7\r\n");
  EXPECT_EQ(fennick::Run(dir.path()), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "CEK_FLG"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, FailingRun,
                         ::testing::Values("CAL_FLG", "cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv",
                                           "TK_data.csv"),
                         [](const auto& test) {
                           std::string n = test.param;
                           for (char& c : n) {
                             if (c == '.') c = '_';
                           }
                           return n;
                         });

TEST(EffectRun, DamagedVehicleFileExitsWithOneAndLeavesNoFlag) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  WriteBytes(dir.path() / "TK_data.csv", "1,0,0,0,1\r\n0,0,SINGLE\r\n2.000,2.000,10.000,10.000\r\n1\r\n");
  EXPECT_EQ(fennick::Run(dir.path()), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "CEK_FLG"));
}

// A vehicle whose axles are not in ascending position stops the pass with
// the file, line and field on stderr, and the tables of an earlier run are
// not declared current.
TEST(EffectRun, AxlesOutOfOrderExitWithOneAndLeaveNoFlag) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  WriteBytes(dir.path() / "CEK_FLG", "          0\r\nSAMPLE DATA\r\n          0          1\r\n          7\r\n");
  WriteBytes(dir.path() / "TK_data.csv",
             "1,0,0,0,1\r\n0,0,TWO_SHORT\r\n0.010,0.010,8.000,8.000\r\n2\r\n0.006,3.0\r\n0.001,5.0\r\n0\r\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(fennick::Run(dir.path()), 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("fennick: TK_data.csv line 6 field 1: the axle position 0.001 lies before", 0), 0u) << err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "CEK_FLG"));
}

// A value that is not a finite number of the size the run files hold, in a
// number field of an input, stops the pass at that file, line and field; a
// wheel load that is finite but so large that the effects overflow stops it
// at the result file that would hold them. Either way no file written holds
// "inf" or "nan" and no CEK_FLG claims the tables are current.
TEST(EffectRun, ValuesThatAreNotNumbersStopThePass) {
  struct Case {
    const char* file;
    const char* bytes;
    const char* message;
  } const cases[] = {
      {"TK_data.csv", "1,0,0,0,1\r\n0,0,SINGLE\r\n2.000,2.000,10.000,10.000\r\n1\r\n0.000,inf\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 5 field 2: \"inf\" is not one number"},
      {"TK_data.csv", "1,0,0,0,1\r\n0,0,SINGLE\r\n2.000,2.000,nan,10.000\r\n1\r\n0.000,10.000\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 3 field 3: \"nan\""},
      {"TK_data.csv", "1,0,0,0,1\r\n0,0,SINGLE\r\n2.000,2.000,10.000,1e308\r\n1\r\n0.000,10.000\r\n1\r\n0.000,10.000\r\n",
       "TK_data.csv line 3 field 4: \"1e308\""},
      {"TK_data.csv", "1,0,0,0,1\r\n0,0,SINGLE\r\n2.000,2.000,10.000,10.000\r\n1\r\n0.000,-4e14\r\n1\r\n0.000,-4e14\r\n",
       "cj_m_ek.csv line "},
      {"cj_sss.csv",
       "2\r\n5.000,4,1\r\n0.000,0.000\r\n5.000,-0.500\r\n5.000,-inf\r\n10.000,0.000\r\n5.000,4,1\r\n0.000,0.000\r\n"
       "5.000,0.000\r\n5.000,0.000\r\n10.000,0.000\r\n1\r\n5.000,4,0\r\n0.000,0.000\r\n5.000,0.000\r\n5.000,0.000\r\n"
       "10.000,0.000\r\n",
       "cj_sss.csv line 5 field 2: \"-inf\""},
      {"fb_mmm.csv",
       "2\r\n5,3,1\r\n0,1\r\n5,1\r\n10,1\r\n5,3,1\r\n0,1\r\n5,1e308\r\n10,1\r\n1\r\n5,3,0\r\n0,1\r\n5,1\r\n10,1\r\n",
       "fb_mmm.csv line 8 field 2: \"1e308\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder dir;
    CopyFixture("single_axle", dir.path());
    WriteBytes(dir.path() / c.file, c.bytes);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(fennick::Run(dir.path()), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "CEK_FLG"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string bytes = ReadBytes(entry.path());
      EXPECT_EQ(bytes.find("inf"), entry.path().filename() == c.file ? bytes.find("inf") : std::string::npos)
          << entry.path();
      EXPECT_EQ(bytes.find("nan"), entry.path().filename() == c.file ? bytes.find("nan") : std::string::npos)
          << entry.path();
    }
  }
}

// The restart with the allocator's huge pages: only where the system gives
// them on request, nobody has set the allocator's choice or refused them to
// the process, the search runs on at most two threads and its influence
// tables hold 64 KiB or more (a search smaller than that pays more for the
// restart than it saves); other settings given are kept before it.
struct HugeHeapsCase {
  const char* name;
  const char* given;
  const char* offered;
  bool refused;
  int threads;
  std::optional<std::string> expected;
  std::uintmax_t tableBytes = 200 << 10;
};

class HugeHeaps : public ::testing::TestWithParam<HugeHeapsCase> {};

TEST_P(HugeHeaps, RestartsOnlyWhereTheSystemGivesHugePagesOnRequest) {
  const HugeHeapsCase& c = GetParam();
  EXPECT_EQ(TunablesForHugeHeaps(c.given, c.offered, c.refused, c.threads, c.tableBytes), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HugeHeaps,
    ::testing::Values(
        HugeHeapsCase{"OnRequest", nullptr, "always [madvise] never", false, 1, "glibc.malloc.hugetlb=1"},
        HugeHeapsCase{"OtherSettingsKept", "glibc.malloc.arena_max=2", "always [madvise] never", false, 1,
                      "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        HugeHeapsCase{"EmptySetting", "", "always [madvise] never", false, 1, "glibc.malloc.hugetlb=1"},
        HugeHeapsCase{"ChoiceGivenHolds", "glibc.malloc.hugetlb=0", "always [madvise] never", false, 1, std::nullopt},
        HugeHeapsCase{"RefusedToTheProcess", nullptr, "always [madvise] never", true, 1, std::nullopt},
        HugeHeapsCase{"AlwaysGiven", nullptr, "[always] madvise never", false, 1, std::nullopt},
        HugeHeapsCase{"NeverGiven", nullptr, "always madvise [never]", false, 1, std::nullopt},
        HugeHeapsCase{"NoHugePagesAtAll", nullptr, "", false, 1, std::nullopt},
        HugeHeapsCase{"TwoThreads", nullptr, "always [madvise] never", false, 2, "glibc.malloc.hugetlb=1"},
        HugeHeapsCase{"ThreeThreads", nullptr, "always [madvise] never", false, 3, std::nullopt},
        HugeHeapsCase{"EightThreads", nullptr, "always [madvise] never", false, 8, std::nullopt},
        HugeHeapsCase{"TemplateSizedSearch", nullptr, "always [madvise] never", false, 1, std::nullopt, 4072},
        HugeHeapsCase{"JustBelowTheSize", nullptr, "always [madvise] never", false, 1, std::nullopt, 65535},
        HugeHeapsCase{"AtTheSize", nullptr, "always [madvise] never", false, 1, "glibc.malloc.hugetlb=1", 65536},
        HugeHeapsCase{"TablesUnsized", nullptr, "always [madvise] never", false, 2, std::nullopt, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The size the restart is judged on: the four tables' bytes together, and
// none where a table is missing (the run stops at it anyway).
TEST(HugeHeaps, TheTablesAreSizedTogether) {
  TempFolder dir;
  CopyFixture("single_axle", dir.path());
  std::uintmax_t bytes = 0;
  for (const char* name : {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv"})
    bytes += ReadBytes(dir.path() / name).size();
  EXPECT_EQ(InfluenceTableBytes(dir.path()), bytes);
  WriteBytes(dir.path() / "TK_data.csv", std::string(100 << 10, ' '));  // not a table
  EXPECT_EQ(InfluenceTableBytes(dir.path()), bytes);
  std::filesystem::remove(dir.path() / "fb_sss.csv");
  EXPECT_EQ(InfluenceTableBytes(dir.path()), 0u);
}

// A run's searches share threads only from kStartsForThreads starts on
// (checking points × vehicles × grid steps of the line); a smaller run goes
// on one thread, and none is given more threads than it may use.
TEST(EffectRun, ThreadsOnlyForRunsLargeEnoughToShare) {
  struct Case {
    int points;
    int vehicles;
    double lineEnd;
    int threads;
    int expected;
  };
  const Case cases[] = {
      {4, 1, 10.0, 8, 1},         // the template: 40 000 starts
      {8, 1, 25.0, 2, 1},         // 200 000
      {10, 1, 99.999, 8, 1},      // 999 990, just below
      {10, 1, 100.0, 8, 8},       // 1 000 000, at the limit
      {10, 20, 31.0, 2, 2},       // a 5 x 5 pier: 6.2 million
      {40, 7, 113.6, 1, 1},       // the threads given are the most
      {4, 0, 10.0, 8, 1},         // no vehicle
      {4, 1, -10.0, 8, 1},        // measured from the other end: its length counts
      {40, 20, std::numeric_limits<double>::quiet_NaN(), 4, 4},
  };
  for (const Case& c : cases) {
    CEffectDoc doc;
    doc.CheckingPointCount = c.points;
    doc.Vehicles.resize(static_cast<std::size_t>(c.vehicles));
    doc.WholeLine.End = c.lineEnd;
    EXPECT_EQ(EffectSearchThreadsFor(doc, c.threads), c.expected)
        << c.points << " points, " << c.vehicles << " vehicles, line end " << c.lineEnd;
  }
}

}  // namespace
}  // namespace dravik::fennick
