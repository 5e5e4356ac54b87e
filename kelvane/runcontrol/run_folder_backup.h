#pragma once
// What a run may change in the program folder, kept so that a run the
// engineer stops can be undone: the files of the program folder's top level
// and of its DATA folder, where the programs write their tables, flags,
// check files and print files. The batch programs replace every file through
// a new file renamed over the old one, and the runs only delete files, so a
// hard link keeps a file's content as it was whatever the run does to its
// name; where the file system has no hard links, a copy does.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/result.h"

namespace dravik::kelvane {

// The folder inside the program folder where the files are kept while a run
// lasts; one left by a program that ended abruptly is emptied by the next run.
inline constexpr const char* kRunBackupFolderName = ".kelvane-run";

// The folders a run writes, relative to the program folder: its top level
// (the empty path) and DATA.
const std::vector<std::filesystem::path>& RunWrittenFolders();

class RunFolderBackup {
 public:
  // Keeps every regular file of `programFolder` and of its DATA folder. A
  // folder that cannot be made or a file that can be neither linked nor
  // copied is an error, named; nothing is kept then.
  static Result<RunFolderBackup> Take(const std::filesystem::path& programFolder);

  RunFolderBackup(RunFolderBackup&& other) noexcept;
  RunFolderBackup& operator=(RunFolderBackup&& other) noexcept;
  RunFolderBackup(const RunFolderBackup&) = delete;
  RunFolderBackup& operator=(const RunFolderBackup&) = delete;
  // Forgets the kept files.
  ~RunFolderBackup();

  // Puts both folders back as they were when the backup was taken: files
  // that were not there then are removed, the kept ones renamed into their
  // places. Then forgets the backup. The first file that cannot be put
  // back is an error, named.
  Status Restore();

 private:
  explicit RunFolderBackup(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
  void Discard();

  std::filesystem::path programFolder_;  // empty once restored or discarded
};

}  // namespace dravik::kelvane
