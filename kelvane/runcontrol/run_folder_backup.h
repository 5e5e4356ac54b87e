#pragma once
// What a run may change in the program folder, kept so that a run the
// engineer stops, or one cut short by a crash, can be undone: the files a
// run writes or deletes (run_files.h) and no others. The batch programs
// replace every file through a new file renamed over the old one, and the
// runs only delete files, so a hard link keeps a file's content as it was
// whatever the run does to its name; where the file system has no hard
// links, a copy does.
//
// The kept files stay until the run has ended: a desktop program that ends
// abruptly in between (a crash, a power cut) leaves them, and they are put
// back when the desktop program starts again, before the engineer can open
// or save anything.
//
// A symbolic link named like a run's file is kept as a link holding the
// same path and put back as such; it is never followed, so what it points
// to is neither kept nor touched. A kept copy has the mode and the times of
// the file it keeps.
//
// What a backup holds is recorded as it is taken (each file's name, size,
// inode and modification time, and those of its kept link or copy) in the
// file ".manifest" of the backup folder, and a restore first checks the
// backup against that record: one that lacks the record, or a file the
// restore needs, is refused whole, nothing removed or put back, the backup
// left as it stands.
//
// A restore puts back only what the run changed. A kept file still in
// place as taken stays as it is; a file the run deleted or wrote is put
// back by renaming its kept link or copy over it; a file a run writes that
// was not there when the backup was taken is removed. A file the run only
// deletes (an engineer's "*.csv" of the top level, say) that is there again
// with other content was put there after the run began: it is left as it
// is, and named.

#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/runcontrol/run_files.h"
#include "platform/result.h"

namespace dravik::kelvane {

// The folder inside the program folder that holds the kept files of a
// backup taken whole; while it exists, the run it was taken for has not
// ended.
inline constexpr const char* kRunBackupFolderName = ".kelvane-run";
// Where a backup is gathered before it is whole: one left here was cut
// short before the run began to change anything, and is dropped.
inline constexpr const char* kPartialRunBackupFolderName = ".kelvane-run.part";
// The record of what a backup holds, inside its folder.
inline constexpr const char* kRunBackupManifestName = ".manifest";

// The content of `from` copied into the new file `to`, and nothing else of
// it: where there are no hard links there are often no permissions either
// (FAT through FUSE), and setting them fails there.
Status CopyFileContents(const std::filesystem::path& from, const std::filesystem::path& to);

// The reason Take gives when the file system lost the kept files as the
// backup's folder was renamed whole (FAT through FUSE has been seen to):
// no backup can be kept on it, so no run could be undone there. `detail`
// names what the backup lacked.
std::string BackupNotKeptReason(const std::string& detail);
// Whether `reason` is such a reason.
bool BackupNotKeptByFileSystem(const std::string& reason);

// How the files are kept: by hard link where the file system allows it,
// else by copy; or by copy alone (the file systems without hard links, as
// the tests and the benchmark make them).
enum class FileKeeping { LinkWherePossible, CopyOnly };

// How a restore ended, and what it did: the files by their paths relative
// to the program folder ("hbz_data.csv", "DATA/P1.sbk").
struct RestoreReport {
  enum class End {
    Restored,  // every file the run changed is back; the backup is gone
    Refused,   // the backup does not hold what was taken: nothing done, the backup kept
    Failed     // a file could not be removed or put back: the backup kept for another try
  };
  End end = End::Restored;
  std::string reason;                    // Refused, Failed: what, and why
  std::vector<std::string> putBack;      // deleted or written by the run, now as taken
  std::vector<std::string> removed;      // written by the run, not there when taken
  std::vector<std::string> leftChanged;  // deleted by the run, there again with other content
};

class RunFolderBackup {
 public:
  // Keeps the files of `programFolder` and of its DATA folder that a run
  // for the data name `dataName` may write or delete, and records them. A
  // folder that cannot be made or a file that can be neither linked nor
  // copied is an error, named; nothing is kept then. A backup an earlier
  // run left must have been dealt with first (RecoverInterrupted).
  static Result<RunFolderBackup> Take(const std::filesystem::path& programFolder, const std::string& dataName,
                                      FileKeeping keeping = FileKeeping::LinkWherePossible);

  // The backup in `programFolder` holds every file its record names, at the
  // size it was taken; an error naming those it lacks, or a missing or
  // damaged record. Take asks it before a run may begin.
  static Status HoldsWhatWasTaken(const std::filesystem::path& programFolder);

  // True when a run that never ended left its backup in `programFolder`.
  static bool Interrupted(const std::filesystem::path& programFolder);

  // A gathering cut short (the desktop program ended while it kept the
  // files, before the run began) removed: it holds only second names or
  // copies of files still in their places. An error names the folder that
  // could not be removed.
  static Status DropGatheringCutShort(const std::filesystem::path& programFolder);

  // A backup that a run which never ended left in `programFolder`, put
  // back (a gathering cut short is dropped first). Call only when
  // Interrupted says there is one.
  static RestoreReport RecoverInterrupted(const std::filesystem::path& programFolder);

  RunFolderBackup(RunFolderBackup&& other) noexcept;
  RunFolderBackup& operator=(RunFolderBackup&& other) noexcept;
  RunFolderBackup(const RunFolderBackup&) = delete;
  RunFolderBackup& operator=(const RunFolderBackup&) = delete;
  // Forgets the kept files, unless a restore failed or was refused.
  ~RunFolderBackup();

  // Puts back what the run changed, as the file comment says, then forgets
  // the backup. Refused or failed, the backup stays for the next start of
  // the desktop program or the next run to put back.
  RestoreReport Restore();

 private:
  explicit RunFolderBackup(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}
  void Discard();

  std::filesystem::path programFolder_;  // empty once restored, discarded or left for the next run
};

}  // namespace dravik::kelvane
