#pragma once
// PNT_FLG, which the frame analysis writes at the start of its normal run
// and of its moving-load run, before any result file: one line, the mode as
// "%d", 0 after the normal run (its beam check file hbz_data.csv) and 2
// after the moving-load pass (the DATA beam check file); the influence-line
// pass writes none. The report program and the desktop program read it with
// this one reader.

#include "common/data_line_reader.h"
#include "platform/result.h"

namespace dravik::batch {

inline constexpr const char* kPrintFlagFileName = "PNT_FLG";

// The mode from a reader just opened on the file. A mode other than 0 or 2,
// a value that is not one whole number, anything after it on its line and
// a line repeated or added is refused naming the file, the line and the
// field; `mode` is then left as it was.
Status ReadPrintFlagLine(DataLineReader& in, int& mode);

}  // namespace dravik::batch
