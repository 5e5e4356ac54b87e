// The run flag file CAL_FLG as the frame analysis reads it: line 1 the run
// status, line 2 the data name, line 3 the direction and design-method flags
// (taken from the analysis input instead), line 4 the selected beam line.
// Every line is held to its layout by the batch programs' one reader.

#include "common/batch_helpers.h"
#include "common/run_flag_file.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

Status CFrameAnalysisDoc::ReadFrameCalcFlags() {
  batch::DataLineReader in;
  if (!in.Open(ProgramFolder, batch::kRunFlagFileName)) {
    return Fail("CAL_FLG cannot be opened in " + ProgramFolder.string());
  }
  batch::RunFlagFile flags;
  if (auto s = batch::ReadRunFlagLines(in, flags); !s) return s;
  // The whole line, blanks and commas included, cut to at most 143 bytes.
  DataName = std::move(flags.DataName);
  batch::TrimNewline(DataName, 144);
  BeamLineIndex = flags.BeamLine;
  return {};
}

}  // namespace dravik::torvane
