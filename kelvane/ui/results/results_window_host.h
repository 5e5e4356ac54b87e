#pragma once
// What the results window needs of the main window and of the run that
// produced its results. The main window implements the host; tests fake it.

#include <cstdint>
#include <filesystem>

#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/runcontrol/run_control_files.h"

namespace dravik::kelvane::ui {

class ResultsWindowHost {
 public:
  virtual ~ResultsWindowHost() = default;
  // DialogOpenFlags(index) (0 results window, 1 result list window) set or
  // cleared, followed by UpdateMainFormEnabled: the main window is disabled
  // while either flag is set.
  virtual void SetDialogOpenFlag(int index, bool open) = 0;
  // The rounding option of the basic-conditions page (RoundHalfUp).
  virtual bool RoundHalfUp() const = 0;
};

// The files the shown results came from: the program folder and the run flag
// as read back (data name, direction, design method, beam line). The result
// file commands write to and read from the files they name.
struct ResultFileContext {
  std::filesystem::path ProgramFolder;
  CalcFlagValues CalFlag;
};

// The beam check file's context for the slab check header read with it.
BeamFileContext BeamFileContextOf(const ResultFileContext& files, std::int16_t designMethod,
                                  std::int16_t chlorideCheckOn);

}  // namespace dravik::kelvane::ui
