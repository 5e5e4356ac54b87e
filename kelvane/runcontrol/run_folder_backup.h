#pragma once
// What a run may change in the program folder, kept so that a run the
// engineer stops can be undone: the files of the program folder's top level
// and of its DATA folder, where the programs write their tables, flags,
// check files and print files. The batch programs replace every file through
// a new file renamed over the old one, and the runs only delete files, so a
// hard link keeps a file's content as it was whatever the run does to its
// name; where the file system has no hard links, a copy does.
//
// The kept files stay until the run has ended: a desktop program that ends
// abruptly in between (a crash, a power cut) leaves them, and the next run
// puts them back before anything else, as a cancel would have.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/result.h"

namespace dravik::kelvane {

// The folder inside the program folder that holds the kept files of a
// backup taken whole; while it exists, the run it was taken for has not
// ended.
inline constexpr const char* kRunBackupFolderName = ".kelvane-run";
// Where a backup is gathered before it is whole: one left here was cut
// short before the run began to change anything, and is dropped.
inline constexpr const char* kPartialRunBackupFolderName = ".kelvane-run.part";

// The folders a run writes, relative to the program folder: its top level
// (the empty path) and DATA.
const std::vector<std::filesystem::path>& RunWrittenFolders();

// The content of `from` copied into the new file `to`, and nothing else of
// it: where there are no hard links there are often no permissions either
// (FAT through FUSE), and setting them fails there.
Status CopyFileContents(const std::filesystem::path& from, const std::filesystem::path& to);

class RunFolderBackup {
 public:
  // Keeps every regular file of `programFolder` and of its DATA folder. A
  // folder that cannot be made or a file that can be neither linked nor
  // copied is an error, named; nothing is kept then. A backup an earlier run
  // left must have been dealt with first (RecoverInterrupted).
  static Result<RunFolderBackup> Take(const std::filesystem::path& programFolder);

  // Before a run, a show of results or a print: a backup that a run which
  // never ended left in `programFolder` is put back (true), the program
  // folder then as it was before that run; false when there was none. A
  // backup that cannot be put back whole stays, every kept file with it,
  // and is an error, named.
  static Result<bool> RecoverInterrupted(const std::filesystem::path& programFolder);

  RunFolderBackup(RunFolderBackup&& other) noexcept;
  RunFolderBackup& operator=(RunFolderBackup&& other) noexcept;
  RunFolderBackup(const RunFolderBackup&) = delete;
  RunFolderBackup& operator=(const RunFolderBackup&) = delete;
  // Forgets the kept files, unless a restore failed.
  ~RunFolderBackup();

  // Puts both folders back as they were when the backup was taken: files
  // that were not there then are removed, the kept ones put into their
  // places. Then forgets the backup. The first file that cannot be put
  // back is an error, named; the kept files then all stay, for the next run
  // to put back.
  Status Restore();

 private:
  explicit RunFolderBackup(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
  void Discard();

  std::filesystem::path programFolder_;  // empty once restored, discarded or left for the next run
};

}  // namespace dravik::kelvane
