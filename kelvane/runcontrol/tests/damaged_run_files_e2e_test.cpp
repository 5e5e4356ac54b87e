// The files the chain writes for the template, each damaged by one line, as
// every program that reads them reads them: the influence tables (the
// moving-load program, the report program, the influence view), the
// combination file (the frame analysis, the report program, the results
// window) and the run mode PNT_FLG (the report program, the results
// window). Every program refuses every copy, with the same words naming the
// file, the line and the field; the untouched files read.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/fennick_run.h"
#include "fennick/influence_tables.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/combination_flags.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/ui/views/influence_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"
#include "platform/text_file.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "torvane/passes/moving_load_pass.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;

using Edit = std::function<void(std::vector<std::string>&)>;

// Line numbers in the edits count from 1, as they do in the programs' messages, so a case's edit
// and its expected words can be compared directly. at() throws when the file has no such line, so
// the edit cannot pass unnoticed.
Edit SetLine(std::size_t line, std::string text) {
  return [line, text](std::vector<std::string>& l) { l.at(line - 1) = text; };
}
Edit InsertLine(std::size_t line, std::string text) {
  // The text becomes line `line` itself, and the old line of that number and those after it move
  // down by one. One past the last line is allowed and appends.
  return [line, text](std::vector<std::string>& l) { l.insert(l.begin() + static_cast<long>(line) - 1, text); };
}
Edit RepeatLine(std::size_t line) {
  return [line](std::vector<std::string>& l) { l.insert(l.begin() + static_cast<long>(line), l.at(line - 1)); };
}
Edit RemoveLine(std::size_t line) {
  return [line](std::vector<std::string>& l) { l.erase(l.begin() + static_cast<long>(line) - 1); };
}

// One program's reader of a file: nothing when it reads the file, else its
// words; `name` is how it calls the file in them (empty: it gives none).
struct Reader {
  const char* program;
  std::function<std::optional<std::string>(const fs::path& folder)> read;
  // Takes the folder because some words carry the file's full path, which is known only once the
  // damaged copy has been made.
  std::function<std::string(const fs::path& folder)> name;
};

// Success becomes nullopt rather than a string without words, so that a reader which refuses a
// file silently can still be told from one which read it.
std::optional<std::string> WordsOf(const Status& status) {
  if (status) return std::nullopt;
  return status.error();
}

// For the programs that call the file the same wherever the folder lies.
std::function<std::string(const fs::path&)> Named(std::string name) {
  return [name](const fs::path&) { return name; };
}
// For the readers whose words begin with the whole path of the file.
std::function<std::string(const fs::path&)> ByPath(std::string file) {
  return [file](const fs::path& folder) { return (folder / file).string(); };
}

// `file` decides only the expected name and which of the view's two functions is called. The other
// readers are handed the folder and find the damaged table themselves. fennick appears twice: once
// as its reading function, once as the whole program run, to hold the exit code and the printed
// words to the same refusal.
std::vector<Reader> InfluenceTableReaders(const std::string& file) {
  const bool cj = file.rfind("cj_", 0) == 0;
  return {
      {"fennick",
       [](const fs::path& f) {
         fennick::CEffectDoc doc;
         return WordsOf(fennick::ReadInfluenceLines(f, doc));
       },
       Named(file)},
      {"fennick run",
       [](const fs::path& f) -> std::optional<std::string> {
         ::testing::internal::CaptureStderr();
         const int exit = fennick::Run(f);
         // Fetched before the exit code is looked at, because this call also ends the capture:
         // returning early on success would leave it open, and googletest allows one capture of a
         // stream at a time.
         std::string words = ::testing::internal::GetCapturedStderr();
         if (exit == 0) return std::nullopt;
         // "fennick: <words>\n"
         words = words.substr(words.find(": ") + 2);
         return words.substr(0, words.find('\n'));
       },
       Named(file)},
      {"mirolet",
       [](const fs::path& f) {
         mirolet::ReportRecords r;
         return WordsOf(mirolet::ReadMovingLoadResults(f, r));
       },
       Named(file)},
      // The view keeps no words: it shows the page as without results.
      {"influence view",
       [cj](const fs::path& f) -> std::optional<std::string> {
         ui::InfluenceTables t;
         const int failed = cj ? ui::ReadInfluenceLinesCJ(f, t) : ui::ReadInfluenceLinesFB(f, t);
         if (failed == 0) return std::nullopt;
         // Any value counts as a refusal here; only nullopt says that the tables were read.
         return "";
       },
       Named("")},
  };
}

// The three programs name the one file in three ways: by its bare name, by its path from the
// program folder, and by its full path.
std::vector<Reader> CombinationFileReaders() {
  return {
      {"torvane",
       [](const fs::path& f) {
         torvane::CombinationFile cmb;
         return WordsOf(torvane::ReadCombinationFile(f / "DATA" / "UNTITLED.cmb", cmb));
       },
       Named("UNTITLED.cmb")},
      {"mirolet",
       [](const fs::path& f) {
         mirolet::ReportRecords r;
         mirolet::ReportRunKeys keys;
         keys.DataName = "UNTITLED";
         return WordsOf(mirolet::ReadCombinations(f, keys, r));
       },
       Named("DATA/UNTITLED.cmb")},
      {"kelvane",
       [](const fs::path& f) {
         CombinationFlags flags;
         return WordsOf(ReadCombinationFlags(flags, f, "UNTITLED"));
       },
       ByPath("DATA/UNTITLED.cmb")},
  };
}

std::vector<Reader> PrintFlagReaders() {
  return {
      {"mirolet", [](const fs::path& f) { return WordsOf(mirolet::ReportGenerator(f).ReadPrintFlag()); },
       Named("PNT_FLG")},
      {"kelvane",
       [](const fs::path& f) {
         // The context has to be one with which the untouched files read, otherwise a refusal
         // would say nothing about PNT_FLG.
         BeamCheckData data;
         BeamFileContext context;
         context.ProgramFolder = f;
         context.CalFlagDataName = "UNTITLED";
         context.CalFlagDesignMethod = 1;
         context.DesignMethod = 1;
         return WordsOf(ReadBeamCheckFile(data, context, false));
       },
       ByPath("PNT_FLG")},
  };
}

// Any name not listed here is taken for an influence table, so a case on another kind of file
// needs its own branch above the last return.
std::vector<Reader> ReadersOf(const std::string& file) {
  if (file == "PNT_FLG") return PrintFlagReaders();
  if (file == "DATA/UNTITLED.cmb") return CombinationFileReaders();
  return InfluenceTableReaders(file);
}

// `what` also becomes the test's name, so it must stay unique once its punctuation is turned into
// underscores.
struct DamageCase {
  const char* what;
  const char* file;
  Edit edit;
  // Appended to the name as it stands, hence the leading space in each case.
  std::string message;  // after the file's name
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.what; }

// The chain is run once per suite, not per case. The plain test and the parameterized ones count
// as two suites in googletest, so the setup and teardown happen twice when both are run.
class DamagedRunFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side out of each other's folder;
    // whatever an earlier process of the same id left is removed first.
    base_ = fs::temp_directory_path() / ("damaged_run_files_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    std::ostringstream progress;
    auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, base_ / "run", std::nullopt, progress,
                                      testing::FixedClock());
    // The assertion returns from this function alone, so chain_ is set only from a run whose
    // results were read.
    ASSERT_TRUE(run && run->resultsRead) << progress.str();
    chain_ = run->programFolder;
  }
  static void TearDownTestSuite() { fs::remove_all(base_); }

  static fs::path base_;
  static fs::path chain_;
};
fs::path DamagedRunFile::base_;
fs::path DamagedRunFile::chain_;

TEST_F(DamagedRunFile, TheFilesAsWrittenRead) {
  ASSERT_FALSE(chain_.empty());
  for (const char* file : {"cj_sss.csv", "fb_sss.csv", "DATA/UNTITLED.cmb", "PNT_FLG"}) {
    // The control for the damage cases: a reader that refused everything would pass the refusals
    // without wording, and fails here.
    for (const Reader& r : ReadersOf(file)) EXPECT_EQ(r.read(chain_), std::nullopt) << file << ", " << r.program;
  }
  // A table per section: four support-side lines and the span point.
  mirolet::ReportRecords r;
  EXPECT_TRUE(mirolet::ReadMovingLoadResults(chain_, r));
  EXPECT_EQ(r.InfluenceTables[0].size(), 5u);
}

TEST_P(DamagedRunFile, EveryReaderRefusesItNamingLineAndField) {
  const DamageCase& c = GetParam();
  ASSERT_FALSE(chain_.empty());
  testing::RunTestFolder folder;
  const fs::path copy = folder / "run";
  // The readers take a folder, not a file, so the whole of it is copied, DATA included. The edit
  // touches the copy alone and chain_ stays as written for the next case.
  fs::copy(chain_, copy, fs::copy_options::recursive);
  auto lines = platform::ReadTextLinesBytes(copy / c.file);
  ASSERT_TRUE(lines) << c.file;
  c.edit(*lines);
  ASSERT_TRUE(platform::WriteTextLinesBytes(copy / c.file, *lines));
  for (const Reader& r : ReadersOf(c.file)) {
    SCOPED_TRACE(r.program);
    const std::optional<std::string> words = r.read(copy);
    // Stops the case here, since the words are dereferenced below.
    ASSERT_TRUE(words.has_value()) << "the damaged file was read";
    const std::string name = r.name(copy);
    if (!name.empty()) {
      EXPECT_EQ(*words, name + c.message);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRunFile,
    ::testing::Values(
        // fb_sss.csv: the line right of the first support, 14 rows with the
        // jump at 1.5; 5.7 is load point 8, 6.4 load point 9. Read by the
        // jump alone, the row added gave another ordinate at 6.4.
        DamageCase{"a shear row added after 5.7", "fb_sss.csv", InsertLine(27, "5.700,9.999"),
                   " line 27 field 1: the load position 5.7 where load point 9 lies at 6.4"},
        DamageCase{"a shear row repeated", "cj_sss.csv", RepeatLine(6),
                   " line 7 field 1: the load position 2.2 where load point 4 lies at 2.9"},
        DamageCase{"a shear position moved from 2.2 to 2.3", "cj_sss.csv", SetLine(6, "2.300,-0.000"),
                   " line 6 field 1: the load position 2.3 where load point 3 lies at 2.2"},
        DamageCase{"the second row of a jump left out", "cj_sss.csv", RemoveLine(5),
                   " line 5 field 1: the load position 2.2 where the jump at load point 2 repeats 1.5"},
        DamageCase{"a shear count without the jump", "cj_sss.csv", SetLine(2, "1.500,13,1"),
                   " line 2 field 2: the row count 13 where the 13 load points and the jump take 14"},
        DamageCase{"a moment row repeated", "fb_mmm.csv", RepeatLine(3),
                   " line 4 field 1: the load position 0 where load point 2 lies at 1.5"},
        DamageCase{"a selected record outside its list", "DATA/UNTITLED.cmb", SetLine(9, "0,0,3,2,3"),
                   " line 9 field 3: the selected combination 3 is not one of the 3 of its list"},
        // The check direction is perpendicular; the parallel list of two is
        // not this run's, and its selected record is held to it all the same.
        DamageCase{"the other direction's record 3 of 2", "DATA/UNTITLED.cmb", SetLine(9, "0,3,0,2,3"),
                   " line 9 field 2: the selected combination 3 is not one of the 2 of its list"},
        DamageCase{"the other direction's record 99 of 2", "DATA/UNTITLED.cmb", SetLine(9, "0,99,0,2,3"),
                   " line 9 field 2: the selected combination 99 is not one of the 2 of its list"},
        DamageCase{"the other direction's record -1 of 2", "DATA/UNTITLED.cmb", SetLine(9, "0,-1,0,2,3"),
                   " line 9 field 2: the selected combination -1 is not one of the 2 of its list"},
        DamageCase{"a record line repeated", "DATA/UNTITLED.cmb", RepeatLine(64),
                   " line 65: \"1,1,0,0,0,1,0,0,0,0,0,0,0,1,0\" follows the last record the file's counts hold"},
        DamageCase{"a designed flag of 2", "DATA/UNTITLED.cmb", SetLine(1, "1,2"),
                   " line 1 field 2: the flag 2 is outside 0 to 1"},
        DamageCase{"the run mode repeated", "PNT_FLG", RepeatLine(1),
                   " line 2: \"2\" follows the last record the file's counts hold"},
        DamageCase{"a value after the run mode", "PNT_FLG", SetLine(1, "2,0"),
                   " line 1 field 2: \"0\" follows the last field of the line"},
        DamageCase{"the run mode of the influence-line pass", "PNT_FLG", SetLine(1, "1"),
                   " line 1 field 1: the run mode 1 is not 0 or 2"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
      std::string name;
      // googletest takes only letters, digits and underscores in a name: "after 5.7" becomes
      // "after_5_7". The cast is needed because isalnum is undefined for negative char values.
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

}  // namespace
}  // namespace dravik::kelvane
