#pragma once
// A batch program writes hundreds of files in one run; flushing each one to
// the disk before its rename costs a disk round trip per file, which made
// the writing of the largest piers slower than their calculation. Inside a
// DeferredFileSync scope, TextOutFile::Commit() still writes a complete
// temporary file and renames it over the target, but leaves the flush to
// Finish(), which flushes the file system of every folder written in one
// call. A batch program reports success only after Finish() succeeded, so a
// run that ended with exit 0 has every file it wrote on the disk; a run cut
// short never reported success, and the next run rewrites its files.
// Outside a scope (the desktop program saving a project) every Commit()
// flushes its own file before the rename, as before.

#include <filesystem>

#include "platform/result.h"

namespace dravik::platform {

class DeferredFileSync {
 public:
  DeferredFileSync();
  // Without Finish() the files stay as written (the run is failing anyway).
  ~DeferredFileSync();
  DeferredFileSync(const DeferredFileSync&) = delete;
  DeferredFileSync& operator=(const DeferredFileSync&) = delete;

  // Flushes the file systems of the folders written since the scope began.
  Status Finish();
};

// For TextOutFile::Commit(): true inside a scope, after noting the folder
// of `target`; false outside, where the caller flushes the file itself.
bool DeferSyncOf(const std::filesystem::path& target);

}  // namespace dravik::platform
