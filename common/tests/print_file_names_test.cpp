// The names of the report's print-data files.

#include "common/print_file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace dravik::printdata {
namespace {

// Checks the names built for chapter and figure files, then the list of chapter names as a whole.
// The builders run while the parameter list is set up, so the parameterized test only compares two
// finished strings. The list is tested for duplicates, for names it must and must not hold, and
// for its size.
struct NameCase {
  std::string name;
  std::string expected;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, FollowsItsPattern) { EXPECT_EQ(GetParam().name, GetParam().expected); }

// With the flag false a section-force chapter keeps its plain digit, 3 giving JB3; with true it is
// padded to two, JB03. Load figures count from 0 but are named from 1, so 11 gives FLD12. In
// moving-load names only the middle number is padded: 1, 5, 2 gives 1052, and the flag turns ZM
// into ZS.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(NameCase{ChapterFileName("041GK"), "WDX_041GK.PDT"},
                      NameCase{SectionForceChapterName(3, false), "WDX_06JB3.PDT"},
                      NameCase{SectionForceChapterName(8, false), "WDX_06JB8.PDT"},
                      NameCase{SectionForceChapterName(3, true), "WDX_06JB03.PDT"},
                      NameCase{SectionForceChapterName(0, true), "WDX_06JB00.PDT"},
                      NameCase{SectionForceChapterName(11, true), "WDX_06JB11.PDT"},
                      NameCase{SectionForceFigureName(4), "ZM_JB4.PZK"},
                      NameCase{LoadFigureName(0), "ZM_FLD1.PZK"},
                      NameCase{LoadFigureName(11), "ZM_FLD12.PZK"},
                      NameCase{MovingLoadFigureName(false, 1, 5, 2), "ZM_EK1052.PZK"},
                      NameCase{MovingLoadFigureName(false, 0, 3, 12), "ZM_EK00312.PZK"},
                      NameCase{MovingLoadFigureName(true, 0, 12, 3), "ZS_EK0123.PZK"}));

TEST(ChapterNames, AreEveryChapterAPrintCanLeaveAndNothingElse) {
  const std::vector<std::string>& names = AllChapterFileNames();
  // A set drops repeats, so equal sizes mean that no name is listed twice.
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  // The section-force names sampled include both ends of each range and the step from 09 to 10.
  for (const char* name : {"WDX_01FBK.PDT", "WDX_02FBP.PDT", "WDX_04KYK.PDT", "WDX_043GK.PDT", "WDX_05JBK.PDT",
                           "WDX_05SGN.PDT", "WDX_06TKM.PDT", "WDX_06TKS.PDT", "WDX_07HRD.PDT", "WDX_080HK.PDT",
                           "WDX_083GK.PDT", "WDX_90RLT.PDT", "WDX_91RLT.PDT", "WDX_06JB0.PDT", "WDX_06JB8.PDT",
                           "WDX_06JB00.PDT", "WDX_06JB09.PDT", "WDX_06JB10.PDT", "WDX_06JB11.PDT"})
    EXPECT_TRUE(unique.count(name)) << name;
  // The builder's check list is no chapter of the report; no run writes a
  // tenth case of a normal run.
  EXPECT_FALSE(unique.count(std::string(kCheckListChapter)));
  // Only the one-digit form is barred; WDX_06JB09.PDT is required above.
  EXPECT_FALSE(unique.count("WDX_06JB9.PDT"));
  // 18 fixed chapters, 9 section-force chapters of a normal run and 12 of
  // the saved results.
  EXPECT_EQ(names.size(), 18u + 9u + 12u);
}

}  // namespace
}  // namespace dravik::printdata
