// The report on damaged copies of the files the chain writes for the
// template: a file missing, cut before its last line, holding a number that
// is not finite or a count one above its table. mirolet ends with exit 1,
// names the file (and the line) on standard error, and writes nothing.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "mirolet/mirolet_run.h"
#include "report_test_support.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::WriteLines;

// The kinds of damage a case can do to its file. NotFinite and CountAbove run the same code, and
// the case's text alone decides what is written, so the two names only tell a reader what the new
// line is meant to provoke. CountAbove also carries the cases with a selection or code outside its
// list, such as "99,1,0,0,0".
enum class Damage { Missing, Cut, NotFinite, CountAbove, Repeated };

// An aggregate, so a case is written as a braced list and may leave out the trailing members:
// Missing and Cut cases stop after the damage. The pointers are to string literals, which outlive
// every test.
struct BadInputCase {
  const char* name;
  const char* file;     // relative to the program folder
  Damage damage;
  // The value -1 is understood by Repeated only; the replacing cases use the number as a direct
  // index and need it to be 0 or more.
  int line = 0;         // NotFinite, CountAbove: the line (from 0) replaced; Repeated: the line
                        // (from 0, -1 the last) that stands twice
  const char* text = "";  // its new text; "1e999" replaces its first item
};
// googletest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadInputCase& c, std::ostream* out) { *out << c.name; }

// One chain run of the template, shared by every case.
class BadInputTest : public ::testing::TestWithParam<BadInputCase> {
 protected:
  // Runs once before the first case. A failed assertion here returns at once and leaves chain_
  // empty, which each case checks before it copies anything.
  static void SetUpTestSuite() {
    // The process number keeps test processes that run at the same time out of each other's
    // folders.
    base_ = fs::temp_directory_path() / ("mirolet_bad_input_" + std::to_string(::getpid()));
    // A folder left by an earlier process that had the same number would otherwise mix its files
    // into this run.
    fs::remove_all(base_);
    fs::create_directories(base_);
    std::ostringstream progress;
    auto run = kelvane::RunCalculationHeadless(DRAVIK_PROGRAM_DIR, base_ / "run", std::nullopt, progress,
                                               kelvane::testing::FixedClock());
    // The result is tested before it is dereferenced, and the progress text is shown if the run
    // failed, since it is the only trace of the reason kept here.
    ASSERT_TRUE(run && run->resultsRead) << progress.str();
    chain_ = run->programFolder;
    // The report needs only the files; every case copies the folder.
    for (const char* program : {"kelvane", "sandrix", "torvane", "fennick", "mirolet", "dravik-viewer"})
      fs::remove(chain_ / program);
  }
  static void TearDownTestSuite() { fs::remove_all(base_); }

  // Maps each regular file's path, relative to the folder, to its whole content. Comparing two
  // maps therefore shows a file added, removed or changed by a single byte. Directories are not
  // entries themselves.
  static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = testing::ReadBytesOf(entry.path());
    return files;
  }

  // Static because the suite set-up is static and googletest builds a new fixture object for each
  // case.
  static fs::path base_;
  static fs::path chain_;
};
fs::path BadInputTest::base_;
fs::path BadInputTest::chain_;

// Each case copies the folder, damages one file, takes a snapshot, runs the report and then
// compares its exit code, its messages and the folder with what is expected.
TEST_P(BadInputTest, EndsWithExitOneNamingTheFileAndWritesNothing) {
  const BadInputCase& c = GetParam();
  ASSERT_FALSE(chain_.empty());
  kelvane::testing::RunTestFolder folder;
  const fs::path run = folder / "run";
  // The recursive option is needed for the DATA subfolder, where several of the damaged files lie.
  fs::copy(chain_, run, fs::copy_options::recursive);
  const fs::path file = run / c.file;
  // Removing a file that is not there raises no error, so without this check a wrong name in the
  // table would go unnoticed until the message is searched.
  ASSERT_TRUE(fs::exists(file)) << c.file;
  switch (c.damage) {
    case Damage::Missing:
      fs::remove(file);
      break;
    // The last line is dropped whole, so what remains ends at a line boundary and not in the
    // middle of a number.
    case Damage::Cut: {
      std::vector<std::string> lines = Lines(file);
      lines.pop_back();
      WriteLines(file, lines);
      break;
    }
    case Damage::Repeated: {
      std::vector<std::string> lines = Lines(file);
      // For -1 this is the last index. With an empty file the subtraction wraps to the largest
      // size_t, and the assertion below then stops the case.
      const std::size_t at = c.line < 0 ? lines.size() - 1 : static_cast<std::size_t>(c.line);
      ASSERT_LT(at, lines.size());
      // The copy goes in before the original, so the lines a b c d with index 2 become a b c c d
      // and each later line moves down by one. Insert accepts an element of the same vector as its
      // source.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
      WriteLines(file, lines);
      break;
    }
    case Damage::NotFinite:
    case Damage::CountAbove: {
      std::vector<std::string> lines = Lines(file);
      ASSERT_LT(c.line, static_cast<int>(lines.size()));
      std::string& line = lines[c.line];
      // 1e999 lies beyond the range of a double (about 1.8e308). Only the text before the first
      // comma is replaced: "5,6.0" becomes "1e999,6.0". The line must hold a comma, because substr
      // throws when find returns npos. The text is wrapped in a string since == on two char
      // pointers would compare addresses.
      if (std::string(c.text) == "1e999") line = "1e999" + line.substr(line.find(','));
      else line = c.text;
      WriteLines(file, lines);
      break;
    }
  }
  // Taken after the damage and before the run, so that the damage itself does not count as a
  // change.
  const auto before = Snapshot(run);
  ::testing::internal::CaptureStderr();
  // The report runs inside the test process, which is why standard error is captured around the
  // call and why the set-up could delete the program files.
  const int exit = mirolet::Run(run, StandardChapterWriters());
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit, 1);
  // The message must hold the path as the table writes it, including the "DATA/" part.
  EXPECT_NE(errors.find(c.file), std::string::npos) << errors;
  // A missing file has no line to name. For the other kinds only the word is looked for, not the
  // number.
  if (c.damage != Damage::Missing) {
    EXPECT_NE(errors.find(" line "), std::string::npos) << errors;
  }
  EXPECT_EQ(Snapshot(run), before) << "a file of the folder was written or changed";
}

// The line numbers and replacement texts fit the files the chain writes for the template, so a
// change to that template or to a file's layout means checking them again. The last argument makes
// each case's name part of its test name, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputTest,
    ::testing::Values(
        BadInputCase{"SgpMissing", "DATA/UNTITLED.sgp", Damage::Missing},
        BadInputCase{"SgpCut", "DATA/UNTITLED.sgp", Damage::Cut},
        BadInputCase{"SgpNotFinite", "DATA/UNTITLED.sgp", Damage::NotFinite, 4, "1e999"},
        BadInputCase{"SgpVehicles21", "DATA/UNTITLED.sgp", Damage::CountAbove, 0, "21"},
        BadInputCase{"SlabCheckMissing", "DATA/UNTITLED.sbg", Damage::Missing},
        BadInputCase{"SlabCheckCut", "DATA/UNTITLED.sbg", Damage::Cut},
        BadInputCase{"SlabCheckNotFinite", "DATA/UNTITLED.sbg", Damage::NotFinite, 0, "1e999"},
        BadInputCase{"ShgnMissing", "rc_shgn.csv", Damage::Missing},
        BadInputCase{"ShgnCut", "rc_shgn.csv", Damage::Cut},
        BadInputCase{"ShgnNotFinite", "rc_shgn.csv", Damage::NotFinite, 0, "1e999"},
        BadInputCase{"ShgnSegments21", "rc_shgn.csv", Damage::CountAbove, 5, "21,6.000,6.000"},
        BadInputCase{"BeamFileMissing", "DATA/UNTITLED.HTg", Damage::Missing},
        BadInputCase{"BeamFileCut", "DATA/UNTITLED.HTg", Damage::Cut},
        BadInputCase{"BeamFileNotFinite", "DATA/UNTITLED.HTg", Damage::NotFinite, 1, "1e999"},
        BadInputCase{"BeamFileLines4", "DATA/UNTITLED.HTg", Damage::CountAbove, 9, "4"},
        BadInputCase{"CombinationsCut", "DATA/UNTITLED.cmb", Damage::Cut},
        BadInputCase{"CombinationsSelectOutside", "DATA/UNTITLED.cmb", Damage::CountAbove, 8, "0,1,9,1,1"},
        BadInputCase{"CombinationsOtherSelectOutside", "DATA/UNTITLED.cmb", Damage::CountAbove, 8, "0,9,0,1,1"},
        BadInputCase{"ModelMissing", "datalist.csv", Damage::Missing},
        BadInputCase{"ModelCut", "datalist.csv", Damage::Cut},
        BadInputCase{"ModelNotFinite", "datalist.csv", Damage::NotFinite, 2, "1,1e999,-18.000,7.500000,3,0,3"},
        BadInputCase{"ModelNodes257", "datalist.csv", Damage::CountAbove, 0, "257,15,12"},
        BadInputCase{"ModelCases13", "datalist.csv", Damage::CountAbove, 0, "16,15,13"},
        BadInputCase{"ForcesMissing", "jbkdata.csv", Damage::Missing},
        BadInputCase{"ForcesCut", "jbkdata.csv", Damage::Cut},
        BadInputCase{"ForcesNotFinite", "jbkdata.csv", Damage::NotFinite, 2, "1e999"},
        BadInputCase{"ForcesMembers257", "jbkdata.csv", Damage::CountAbove, 0, "257"},
        BadInputCase{"MomentEffectsMissing", "cj_m_ek.csv", Damage::Missing},
        BadInputCase{"MomentEffectsCut", "cj_m_ek.csv", Damage::Cut},
        BadInputCase{"MomentEffectsNotFinite", "cj_m_ek.csv", Damage::NotFinite, 3, "1e999"},
        BadInputCase{"MomentEffectsAxles21", "cj_m_ek.csv", Damage::CountAbove, 2, "21"},
        BadInputCase{"ShearEffectsMissing", "cj_s_ek.csv", Damage::Missing},
        BadInputCase{"ShearEffectsCut", "cj_s_ek.csv", Damage::Cut},
        BadInputCase{"ShearEffectsNotFinite", "cj_s_ek.csv", Damage::NotFinite, 5, "1e999"},
        BadInputCase{"ShearEffectsAxles21", "cj_s_ek.csv", Damage::CountAbove, 4, "21,1.125,0"},
        BadInputCase{"InfluenceMomentMissing", "cj_mmm.csv", Damage::Missing},
        BadInputCase{"InfluenceMomentCut", "cj_mmm.csv", Damage::Cut},
        BadInputCase{"InfluenceMomentNotFinite", "cj_mmm.csv", Damage::NotFinite, 2, "1e999"},
        BadInputCase{"InfluenceShearMissing", "cj_sss.csv", Damage::Missing},
        BadInputCase{"InfluenceShearCut", "cj_sss.csv", Damage::Cut},
        BadInputCase{"InfluenceShearNotFinite", "cj_sss.csv", Damage::NotFinite, 2, "1e999"},
        BadInputCase{"FrameMomentMissing", "fb_mmm.csv", Damage::Missing},
        BadInputCase{"FrameMomentCut", "fb_mmm.csv", Damage::Cut},
        BadInputCase{"FrameShearMissing", "fb_sss.csv", Damage::Missing},
        BadInputCase{"FrameShearCut", "fb_sss.csv", Damage::Cut},
        // A record repeated: read as data it would move every later one, or
        // stand over after the records the counts name.
        BadInputCase{"CombinationsLineRepeated", "DATA/UNTITLED.cmb", Damage::Repeated, 2},
        BadInputCase{"CombinationsLastLineRepeated", "DATA/UNTITLED.cmb", Damage::Repeated, -1},
        BadInputCase{"ModelNodeRepeated", "datalist.csv", Damage::Repeated, 1},
        BadInputCase{"ModelLastLineRepeated", "datalist.csv", Damage::Repeated, -1},
        BadInputCase{"ForcesLastLineRepeated", "jbkdata.csv", Damage::Repeated, -1},
        BadInputCase{"MomentEffectsLastLineRepeated", "cj_m_ek.csv", Damage::Repeated, -1},
        BadInputCase{"InfluenceMomentLineRepeated", "cj_mmm.csv", Damage::Repeated, 2},
        BadInputCase{"FrameMomentLineRepeated", "fb_mmm.csv", Damage::Repeated, 2},
        BadInputCase{"FrameShearLastLineRepeated", "fb_sss.csv", Damage::Repeated, -1},
        // Codes outside their lists.
        BadInputCase{"CombinationFlag99", "DATA/UNTITLED.cmb", Damage::CountAbove, 1, "99,1,0,0,0"},
        BadInputCase{"CombinationFlagFraction", "DATA/UNTITLED.cmb", Damage::CountAbove, 1, "2.5,1,0,0,0"},
        BadInputCase{"PrintModeSeven", "PNT_FLG", Damage::CountAbove, 0, "7"},
        BadInputCase{"PrintModeMinusThree", "PNT_FLG", Damage::CountAbove, 0, "-3"},
        BadInputCase{"RunStatusHuge", "CAL_FLG", Damage::CountAbove, 0, "2147483647"},
        // A moving-load flag file that is there but damaged: no silent "no
        // moving-load results".
        BadInputCase{"MovingLoadFlagCut", "CEK_FLG", Damage::Cut},
        BadInputCase{"MovingLoadFlagDirection", "CEK_FLG", Damage::CountAbove, 2, "          7          1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::mirolet
