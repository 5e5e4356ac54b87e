// The rounding option of a project file as the basic-conditions page holds
// it, for the tests that recheck the calculation programs' results with the
// desktop checks (0 rounds halves up, as the batch programs do under the
// same option).
#pragma once

#include <filesystem>

#include "kelvane/data/input_file.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/startup_files.h"
#include "platform/result.h"

namespace dravik::kelvane::testing {

inline Result<bool> RoundsHalfUp(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& projectFile) {
  ProgramState state;
  state.ProgramFolder = programFolder;
  state.DataFolder = programFolder / "DATA";
  auto versionText = ReadSystemVersion(programFolder);
  if (!versionText) return Fail(versionText.error());
  auto version = MakeVersionNumber(*versionText);
  if (!version) return Fail(version.error());
  state.SystemVersionText = *versionText;
  state.ProgramVersion = *version;
  FakeUserInterface ui;
  if (auto read = ReadInputFile(state, ui, projectFile); !read) return Fail(read.error());
  return state.data.conditions.RoundingMethod == 0;
}

}  // namespace dravik::kelvane::testing
