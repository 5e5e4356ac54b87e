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

#include "kelvane/runcontrol/tests/normal_analysis_run.h"

namespace dravik::mirolet::testing {

namespace fs = std::filesystem;

inline const fs::path kNormalRunSource = DRAVIK_SOURCE_DIR;

struct ProjectEdit {
  const char* anchor;  // the line that ends with this label
  std::size_t offset;  // the line this many lines after it
  const char* text;
};

// The design-method line: the design method and 0 for no influence lines.
inline const ProjectEdit kFrameAlone[2] = {{kelvane::testing::kPierTypeLabel, 3, "          0          0          0"},
                                            {kelvane::testing::kPierTypeLabel, 3, "          1          0          0"}};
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

// Runs the builder and the frame program in `run` on the project edited in
// `scratch`.
inline void RunNormalAnalysis(const fs::path& scratch, const fs::path& run, const NormalRunCase& c) {
  std::vector<ProjectEdit> edits{kFrameAlone[c.limitState ? 1 : 0]};
  if (!c.supportStirrups) edits.insert(edits.end(), std::begin(kNoSupportStirrups), std::end(kNoSupportStirrups));
  const fs::path project = scratch / "normal_run.qdm";
  fs::copy_file(kNormalRunSource / c.project, project, fs::copy_options::overwrite_existing);
  for (const ProjectEdit& edit : edits)
    ASSERT_NO_FATAL_FAILURE(kelvane::testing::ReplaceProjectLine(project, edit.anchor, edit.offset, edit.text));
  ASSERT_NO_FATAL_FAILURE(kelvane::testing::RunBuilderAndFrame(project, run, {"0", c.dataName, c.direction, "0"}));
  // No combination file: the report's defaults apply.
  fs::remove(run / "DATA" / (std::string(c.dataName) + ".cmb"));
}

}  // namespace dravik::mirolet::testing
