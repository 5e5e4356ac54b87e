// The run flag file CAL_FLG as the frame analysis reads it: line 1 the run
// status, line 2 the data name, line 3 the direction and design-method flags
// (taken from the analysis input instead), line 4 the selected beam line.
// Lines beginning with '$' are comments.

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

// The next data line, or false when the file has no further one.
bool NextFlagLine(platform::TextInFile& in, std::string& line) {
  // ReadDataLine leaves the buffer as it was at the end of the file; a line it
  // reads is never empty (it holds at least its line end).
  line.clear();
  batch::ReadDataLine(line, in);
  return !line.empty();
}

}  // namespace

Status CFrameAnalysisDoc::ReadFrameCalcFlags() {
  const auto path = ProgramFolder / "CAL_FLG";
  platform::TextInFile in;
  if (!in.Open(path)) return Fail("CAL_FLG cannot be opened in " + ProgramFolder.string());

  std::string lines[4];
  for (int i = 0; i < 4; ++i) {
    if (!NextFlagLine(in, lines[i])) {
      return Fail("CAL_FLG is damaged: it has " + std::to_string(i) + " of its 4 lines");
    }
  }

  // Line 1 (the run status) and line 3 are not used: the mode and the flags
  // come from WIN_QDM2.CAL.
  // The whole line, blanks and commas included, cut at its line end and to at
  // most 143 bytes.
  DataName = lines[1];
  batch::TrimNewline(DataName, 144);

  std::string token;
  std::string rest = lines[3];
  batch::NextCsvToken(rest, token);
  const std::optional<int> index = platform::ReadFileInteger(token);
  if (!index) return Fail(batch::NotOneFileNumber("CAL_FLG", in.LineNumber(), 1, token, true));
  if (auto fault = batch::TextAfterLastField(rest, 1)) {
    return Fail(batch::TextAfterLastFieldMessage("CAL_FLG", in.LineNumber(), fault->Field, fault->Token));
  }
  BeamLineIndex = *index;
  return {};
}

}  // namespace dravik::torvane
