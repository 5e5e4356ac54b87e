#pragma once
// The normal analysis of a project: the builder and the frame program of
// this build alone, in-process, in a folder of their own, with the project
// as the control file. The desktop program always studies the beams on
// influence lines; the normal analysis runs when the control file's
// design-method line asks for the frame alone, and writes the beam results
// by load case (hbz_data.csv). Tests that include this link sandrix_lib and
// torvane_lib.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/sandrix_run.h"
#include "torvane/torvane_run.h"

namespace dravik::kelvane::testing {

// The label of the pier type; the design-method line is three lines after
// it, its second item 0 for the frame without influence lines.
inline constexpr const char* kPierTypeLabel = "$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋";

// Replaces line `offset` after the first line ending with `label` (0: that
// line) by `text` in the project file.
inline void ReplaceProjectLine(const std::filesystem::path& project, const std::string& label, std::size_t offset,
                               const std::string& text) {
  auto lines = platform::ReadTextLinesUtf8(project);
  ASSERT_TRUE(lines) << lines.error();
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::string& line = (*lines)[k];
    if (line.size() < label.size() || line.compare(line.size() - label.size(), label.size(), label) != 0)
      continue;
    ASSERT_LT(k + offset, lines->size());
    (*lines)[k + offset] = text;
    ASSERT_TRUE(platform::WriteTextLinesUtf8(project, *lines));
    return;
  }
  FAIL() << "no line ends with " << label;
}

// The builder, then the frame program, in `run` (made with its DATA folder)
// on `project` as the control file, with the tables of the support folder
// and CAL_FLG of `calFlag`'s lines; both end well, their standard error
// shown otherwise.
inline void RunBuilderAndFrame(const std::filesystem::path& project, const std::filesystem::path& run,
                               const std::vector<std::string>& calFlag) {
  namespace fs = std::filesystem;
  fs::create_directories(run / "DATA");
  fs::copy_file(project, run / "QDM_WIN.CAL");
  for (const char* table : {"CofData.lst", "QxyData.lst", "Kt_s_jpn.kui"})
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / table, run / table);
  ASSERT_TRUE(platform::WriteTextLinesBytes(run / "CAL_FLG", calFlag));
  ::testing::internal::CaptureStderr();
  const int built = sandrix::Run(run);
  const int analysed = built == 0 ? torvane::Run(run) : -1;
  const std::string errors = ::testing::internal::GetCapturedStderr();
  batch::SetRoundingSwitch(0);
  ASSERT_EQ(built, 0) << errors;
  ASSERT_EQ(analysed, 0) << errors;
}

}  // namespace dravik::kelvane::testing
