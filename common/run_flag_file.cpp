#include "common/run_flag_file.h"

#include "common/batch_helpers.h"

namespace dravik::batch {

Status ReadRunFlagLines(DataLineReader& in, RunFlagFile& flags) {
  RunFlagFile read;
  if (auto s = in.Next(); !s) return s;
  read.RunStatus = in.IntTokenWithin(0, 1, "the run status");
  // The name is the whole line, blanks included, as text whatever its
  // words look like. Its first 255 bytes are kept (no program keeps more
  // than 143).
  if (auto s = in.Next(); !s) return s;
  in.DropRestOfLine();
  read.DataName = in.line();
  TrimNewline(read.DataName, read.DataName.size() + 1);
  in.line().clear();
  if (auto s = in.Next(); !s) return s;
  read.Direction = in.IntTokenWithin(0, 1, "the direction flag");
  read.DesignMethod = in.IntTokenWithin(0, 1, "the design-method flag");
  if (auto s = in.Next(); !s) return s;
  // A 16-bit index of the desktop program's study-position list.
  read.BeamLine = in.IntTokenWithin(0, 0x7FFF, "the selected beam line");
  // The writers write the four lines and no more: a line repeated (line 1
  // twice would make the status the data name) or added is damage.
  if (auto s = in.FinishAtEnd(); !s) return s;
  flags = std::move(read);
  return {};
}

}  // namespace dravik::batch
