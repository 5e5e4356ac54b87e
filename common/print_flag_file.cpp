/*
 * Reads the one mode value, skips the range check when the token already failed, and stores the
 * mode only after the end check passes.
 */
#include "common/print_flag_file.h"

#include <string>

namespace dravik::batch {

Status ReadPrintFlagLine(DataLineReader& in, int& mode) {
  if (auto s = in.Next(); !s) return s;
  const int read = in.IntToken();
  if (in.status() && read != 0 && read != 2) in.FieldFault("the run mode " + std::to_string(read) + " is not 0 or 2");
  if (auto s = in.FinishAtEnd(); !s) return s;
  mode = read;
  return {};
}

}  // namespace dravik::batch
