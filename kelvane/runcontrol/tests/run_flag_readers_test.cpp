// CAL_FLG as every program reads it: the builder, the frame analysis, the
// moving-load program, the report program and the desktop program hold it
// to one layout, so that a file one of them refuses no other takes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "fennick/effect_control_files.h"
#include "fennick/effect_records.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "mirolet/report_generator.h"
#include "run_test_folder.h"
#include "sandrix/records/builder_doc.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::RunTestFolder;

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct Reader {
  const char* program;
  std::function<Status(const fs::path&)> read;
  // How the program names the file in its messages.
  std::function<std::string(const fs::path&)> fileName;
};

std::string BareName(const fs::path&) { return "CAL_FLG"; }

const Reader kReaders[] = {
    {"sandrix", [](const fs::path& f) { return sandrix::CDataBuilderDoc(f).ReadBuilderCalcFlags(); }, BareName},
    {"torvane", [](const fs::path& f) { return torvane::CFrameAnalysisDoc(f).ReadFrameCalcFlags(); }, BareName},
    {"fennick",
     [](const fs::path& f) {
       fennick::CEffectDoc doc;
       return fennick::ReadEffectCalcFlags(f, doc);
     },
     BareName},
    {"mirolet", [](const fs::path& f) { return mirolet::ReportGenerator(f).ReadRunFlags(); }, BareName},
    {"kelvane",
     [](const fs::path& f) {
       RunFlagState flags;
       return ReadCalcFlag(f, flags);
     },
     [](const fs::path& f) { return (f / "CAL_FLG").string(); }},
};

// The file as the desktop program writes it for a calculation.
constexpr const char* kWritten = "          0\r\nJOB\r\n          1          0\r\n          2\r\n";

TEST(RunFlagFile, EveryProgramReadsTheFileAsWritten) {
  RunTestFolder folder;
  WriteBytes(folder / "CAL_FLG", kWritten);
  for (const Reader& r : kReaders) {
    const Status read = r.read(folder.path());
    EXPECT_TRUE(read) << r.program << ": " << read.error();
  }
  RunFlagState flags;
  ASSERT_TRUE(ReadCalcFlag(folder.path(), flags));
  EXPECT_EQ(flags.calFlag, (CalcFlagValues{"JOB", 1, 0, 2}));
}

// Each damaged copy is refused by every program with the same words, naming
// the file, the line and the field.
TEST(RunFlagFile, EveryProgramRefusesADamagedCopyNamingLineAndField) {
  const struct {
    const char* what;
    const char* bytes;
    const char* message;  // after the file's name
  } cases[] = {
      {"a fifth line", "          0\r\nJOB\r\n          1          0\r\n          2\r\n          2\r\n",
       " line 5: \"          2\" follows the last record the file's counts hold"},
      // Read as four lines, the status would be the data name "          1".
      {"line 1 repeated", "          1\r\n          1\r\nJOB\r\n          1          0\r\n          2\r\n",
       " line 3 field 1: \"JOB\" is not one number"},
      {"line 4 left out", "          0\r\nJOB\r\n          1          0\r\n", ": ends before data line 4"},
      {"run status -1", "         -1\r\nJOB\r\n          1          0\r\n          2\r\n",
       " line 1 field 1: the run status -1 is outside 0 to 1"},
      {"run status 2", "          2\r\nJOB\r\n          1          0\r\n          2\r\n",
       " line 1 field 1: the run status 2 is outside 0 to 1"},
      {"direction -1", "          0\r\nJOB\r\n         -1          0\r\n          2\r\n",
       " line 3 field 1: the direction flag -1 is outside 0 to 1"},
      {"direction 2", "          0\r\nJOB\r\n          2          0\r\n          2\r\n",
       " line 3 field 1: the direction flag 2 is outside 0 to 1"},
      {"design method -1", "          0\r\nJOB\r\n          1         -1\r\n          2\r\n",
       " line 3 field 2: the design-method flag -1 is outside 0 to 1"},
      {"design method 2", "          0\r\nJOB\r\n          1          2\r\n          2\r\n",
       " line 3 field 2: the design-method flag 2 is outside 0 to 1"},
      {"beam line -1", "          0\r\nJOB\r\n          1          0\r\n         -1\r\n",
       " line 4 field 1: the selected beam line -1 is outside 0 to 32767"},
      {"beam line 2.5", "          0\r\nJOB\r\n          1          0\r\n        2.5\r\n",
       " line 4 field 1: \"2.5\" is not a whole number"},
      {"a flag too many", "          0\r\nJOB\r\n          1          0          1\r\n          2\r\n",
       " line 3 field 3: \"1\" follows the last field of the line"},
  };
  for (const auto& c : cases) {
    RunTestFolder folder;
    WriteBytes(folder / "CAL_FLG", c.bytes);
    for (const Reader& r : kReaders) {
      SCOPED_TRACE(std::string(c.what) + ", " + r.program);
      const Status read = r.read(folder.path());
      ASSERT_FALSE(read);
      EXPECT_EQ(read.error(), r.fileName(folder.path()) + c.message);
    }
  }
}

}  // namespace
}  // namespace dravik::kelvane
