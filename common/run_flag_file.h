#pragma once
// CAL_FLG, which the desktop program writes before every run of a batch
// program, before the results are shown and before printing, and CEK_FLG,
// which the moving-load program writes in the same layout: four lines and
// no more.
//
//   line 1  the run status: 0 the calculation, 1 the influence-line pass
//   line 2  the data name, the whole line as written (blanks included;
//           the desktop program refuses a name that begins with '$', which
//           begins a comment line here as in every file of the batch
//           programs)
//   line 3  the direction flag (0 perpendicular to the face line, 1
//           parallel) and the design-method flag (0 allowable stress, 1
//           limit states)
//   line 4  the selected study position (beam line), from 0
//
// The desktop program right-aligns each number in 11 characters; every
// program takes them as the batch programs' tokens. One reader serves every
// program, so that a file one of them refuses none takes.

#include <string>

#include "common/data_line_reader.h"
#include "platform/result.h"

namespace dravik::batch {

inline constexpr const char* kRunFlagFileName = "CAL_FLG";
inline constexpr const char* kEffectFlagFileName = "CEK_FLG";

struct RunFlagFile {
  int RunStatus = 0;
  std::string DataName;  // CP932 bytes, at most 255, without the line end
  int Direction = 0;
  int DesignMethod = 0;
  int BeamLine = 0;

  bool operator==(const RunFlagFile&) const = default;
};

// The four lines from a reader just opened on the file. A line cut, left
// out, repeated or added, a value that is not one whole number, or a code
// outside its list (a status or a flag of -1 or 2, a negative beam line) is
// refused naming the file, the line and the field; `flags` is then left as
// it was.
Status ReadRunFlagLines(DataLineReader& in, RunFlagFile& flags);

}  // namespace dravik::batch
