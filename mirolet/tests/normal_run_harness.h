#pragma once
// The normal-run harness of the report tests: the builder and the frame
// program alone on an edited project, the frame analysed without influence
// lines (the control file's design-method line), so that the beam results
// are those of a normal run (PNT_FLG 0, hbz_data.csv, bzhdata.csv). The
// desktop program never makes such a run itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/sandrix_run.h"
#include "torvane/torvane_run.h"

namespace dravik::mirolet::testing {

namespace fs = std::filesystem;

inline const fs::path kNormalRunSource = DRAVIK_SOURCE_DIR;

struct ProjectEdit {
  const char* anchor;  // the line that ends with this label
  std::size_t offset;  // the line this many lines after it
  const char* text;
};

// The project with each edit applied, as UTF-8 lines.
inline void EditProject(const fs::path& from, const fs::path& to, const std::vector<ProjectEdit>& edits) {
  auto lines = platform::ReadTextLinesUtf8(from);
  ASSERT_TRUE(lines) << lines.error();
  for (const ProjectEdit& edit : edits) {
    const std::string anchor = edit.anchor;
    bool found = false;
    for (std::size_t k = 0; k < lines->size() && !found; ++k) {
      const std::string& line = (*lines)[k];
      if (line.size() < anchor.size() || line.compare(line.size() - anchor.size(), anchor.size(), anchor) != 0)
        continue;
      ASSERT_LT(k + edit.offset, lines->size());
      (*lines)[k + edit.offset] = edit.text;
      found = true;
    }
    ASSERT_TRUE(found) << anchor;
  }
  ASSERT_TRUE(platform::WriteTextLinesUtf8(to, *lines));
}

// The design-method line: the design method and 0 for no influence lines.
inline const ProjectEdit kFrameAlone[2] = {
    {"$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋", 3, "          0          0          0"},
    {"$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋", 3, "          1          0          0"}};
// The support stirrups of the beams of both directions.
inline const ProjectEdit kNoSupportStirrups[2] = {
    {"$梁（法線直角方向）", 7, "        0.0    150.000       90.0          2     $せん断補強筋"},
    {"$梁（法線平行方向）", 7, "        0.0    150.000       90.0          2     $せん断補強筋"}};

struct NormalRunCase {
  const char* name;
  const char* project;  // in the source tree
  const char* dataName;
  const char* direction;  // CAL_FLG line 3
  bool limitState;
  bool supportStirrups;
};
inline void PrintTo(const NormalRunCase& c, std::ostream* out) { *out << c.name; }

// Runs the builder and the frame program in `run` on the edited project.
inline void RunNormalAnalysis(const fs::path& scratch, const fs::path& run, const NormalRunCase& c) {
  fs::create_directories(run / "DATA");
  std::vector<ProjectEdit> edits{kFrameAlone[c.limitState ? 1 : 0]};
  if (!c.supportStirrups) edits.insert(edits.end(), std::begin(kNoSupportStirrups), std::end(kNoSupportStirrups));
  EditProject(kNormalRunSource / c.project, run / "QDM_WIN.CAL", edits);
  if (::testing::Test::HasFatalFailure()) return;
  for (const char* table : {"CofData.lst", "QxyData.lst", "Kt_s_jpn.kui"})
    fs::copy_file(kNormalRunSource / "support" / table, run / table);
  ASSERT_TRUE(platform::WriteTextLinesBytes(run / "CAL_FLG", {"0", c.dataName, c.direction, "0"}));
  (void)scratch;
  ::testing::internal::CaptureStderr();
  const int built = sandrix::Run(run);
  const int analysed = built == 0 ? torvane::Run(run) : -1;
  const std::string errors = ::testing::internal::GetCapturedStderr();
  batch::SetRoundingSwitch(0);
  ASSERT_EQ(built, 0) << errors;
  ASSERT_EQ(analysed, 0) << errors;
  // No combination file: the report's defaults apply.
  fs::remove(run / "DATA" / (std::string(c.dataName) + ".cmb"));
}

}  // namespace dravik::mirolet::testing
