#pragma once
// Moving-load definition files (*.TKD): one vehicle per file, saved from the
// moving-load editor and loaded into any project. CP932 text with CR LF, no
// header and no version; the numbers are right-aligned in fields of 11
// characters. The two list-selection flags of the record are not in the file.

#include <filesystem>

#include "kelvane/data/moving_loads.h"
#include "platform/result.h"

namespace dravik::kelvane {

// The one vehicle the files are written from and read into; it lives for the
// whole run and starts empty. The editor copies the vehicle being edited into
// it before a save, and copies it over that vehicle only after a load that
// succeeded.
struct MovingLoadFileBuffer {
  MovingLoad record;
};

// Reads the file into the buffer: the fields the file holds are replaced,
// the rest (the list-selection flags, the array entries beyond the counts)
// keep what the buffer held. A file that cannot be opened, ends before its
// counts are satisfied, holds a field that is no number, a count or code
// outside what the writer writes (more than 12 patches or 20 loads on a load
// line included) is refused with the reason and leaves the buffer, and so
// the vehicle being edited, as it was.
Status LoadMovingLoadFile(MovingLoadFileBuffer& buffer, const std::filesystem::path& path);

// Writes the buffer to the file, replacing a file of that name only when the
// whole file is written. A number wider than its 11 characters, a count
// beyond the record's arrays, a name that holds a line break or begins with
// "$", a character outside CP932 or a file that cannot be written is refused
// with the reason, and the file keeps what it held.
Status SaveMovingLoadFile(const MovingLoadFileBuffer& buffer, const std::filesystem::path& path);

}  // namespace dravik::kelvane
