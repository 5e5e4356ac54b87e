#include "kelvane/runcontrol/run_folder_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestHeading = "dravik run backup 1";

// The lead of the reason Take gives when the backup, whole before its
// rename, no longer holds its files after it.
constexpr const char* kBackupNotKeptByFileSystem =
    "the file system did not keep the backup's files when its folder was renamed: ";

// What a file is as far as a restore asks: there, a regular file or a
// symbolic link (the link itself, never what it points to), its size (for a
// link the length of the path it holds), inode and modification time (in
// nanoseconds).
struct FileFacts {
  bool exists = false;
  bool regular = false;
  bool link = false;
  std::uintmax_t size = 0;
  std::uint64_t inode = 0;
  std::int64_t modified = 0;
};

FileFacts FactsOf(const fs::path& path) {
  FileFacts facts;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return facts;
  facts.exists = true;
  facts.regular = S_ISREG(st.st_mode);
  facts.link = S_ISLNK(st.st_mode);
  facts.size = static_cast<std::uintmax_t>(st.st_size);
  facts.inode = static_cast<std::uint64_t>(st.st_ino);
  facts.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return facts;
}

// One kept file: its path from the program folder (and from the backup
// folder), whether it is a symbolic link, the file as taken and its kept
// link or copy as made.
struct KeptFile {
  std::string relative;
  bool link = false;
  std::uintmax_t size = 0;
  std::uint64_t inode = 0;
  std::int64_t modified = 0;
  std::uint64_t keptInode = 0;
  std::int64_t keptModified = 0;
};

struct Manifest {
  std::string dataName;
  std::vector<KeptFile> files;
};

// The record, one item a line (a file's path last, so that it may hold
// blanks), its count at the end: a record cut short is no record. A
// symbolic link has a line of its own kind, so that a record of regular
// files alone reads as it always has.
std::string ManifestText(const Manifest& manifest) {
  std::ostringstream out;
  out << kManifestHeading << "\n" << "data\t" << manifest.dataName << "\n";
  for (const KeptFile& file : manifest.files)
    out << (file.link ? "link\t" : "file\t") << file.size << "\t" << file.inode << "\t" << file.modified << "\t"
        << file.keptInode << "\t" << file.keptModified << "\t" << file.relative << "\n";
  out << "files\t" << manifest.files.size() << "\n";
  return out.str();
}

Result<Manifest> ReadManifest(const fs::path& backup) {
  const fs::path path = backup / kRunBackupManifestName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path.string() + ": the record of the kept files is missing");
  auto damaged = [&path](const std::string& what) { return Fail(path.string() + ": " + what); };
  Manifest manifest;
  std::string line;
  if (!std::getline(in, line) || line != kManifestHeading) return damaged("not a record of kept files");
  if (!std::getline(in, line) || line.rfind("data\t", 0) != 0) return damaged("no data name");
  manifest.dataName = line.substr(5);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    std::getline(fields, kind, '\t');
    if (kind == "files") {
      std::size_t count = 0;
      if (!(fields >> count) || count != manifest.files.size()) return damaged("the count does not match");
      if (std::getline(in, line)) return damaged("lines after the count");
      return manifest;
    }
    KeptFile file;
    file.link = kind == "link";
    if ((kind != "file" && !file.link) ||
        !(fields >> file.size >> file.inode >> file.modified >> file.keptInode >> file.keptModified) ||
        fields.get() != '\t' || !std::getline(fields, file.relative) || file.relative.empty())
      return damaged("a damaged line: " + line);
    manifest.files.push_back(std::move(file));
  }
  return damaged("cut short");
}

// Written and flushed to the disk before the backup is renamed whole.
Status WriteManifest(const fs::path& path, const Manifest& manifest) {
  const std::string text = ManifestText(manifest);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(path.string() + ": " + std::strerror(errno));
  int error = 0;
  for (std::size_t done = 0; done < text.size() && error == 0;) {
    const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w > 0) done += static_cast<std::size_t>(w);
    else if (w < 0 && errno != EINTR) error = errno;
    else if (w == 0) error = ENOSPC;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Fail(path.string() + ": " + std::strerror(error));
  return {};
}

// The entries of `folder` that a run may delete or write (run_files.h):
// its regular files, and its symbolic links as links (never followed, so
// that a link is kept and put back as the link it is); with `linksToo`
// false the regular files alone. None for a folder that is not there.
Result<std::vector<std::string>> RunFileEntriesOf(const fs::path& folder, bool linksToo) {
  std::vector<std::string> names;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return names;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    const fs::file_type type = it->symlink_status(kind).type();
    if (kind) continue;
    if (type == fs::file_type::regular || (linksToo && type == fs::file_type::symlink))
      names.push_back(it->path().filename().string());
  }
  if (error) return Fail(folder.string() + ": " + error.message());
  // In one order whatever the file system's, so that a report reads alike.
  std::sort(names.begin(), names.end());
  return names;
}

// The mode and the times of `from` given to its copy `to`, so that a file
// put back from a copy is as the engineer left it (read-only, say, and of
// its own date). A file system that keeps no modes (FAT through FUSE) may
// refuse them: it gives every file the same mode, the original's too.
void CopyModeAndTimes(const fs::path& from, const fs::path& to) {
  struct stat st {};
  if (::stat(from.c_str(), &st) != 0) return;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  (void)::utimensat(AT_FDCWD, to.c_str(), times, 0);
  (void)::chmod(to.c_str(), st.st_mode & 07777);
}

// A symbolic link is kept as a new link holding the same path, whatever
// the file system does with hard links: it is never followed, so neither
// what it points to is copied nor its target touched.
Status KeepFile(const fs::path& from, const fs::path& to, FileKeeping keeping) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(from, error))) {
    fs::copy_symlink(from, to, error);
    if (error) return Fail(from.string() + ": " + error.message());
    return {};
  }
  if (keeping == FileKeeping::LinkWherePossible) {
    fs::create_hard_link(from, to, error);
    if (!error) return {};
  }
  if (auto copied = CopyFileContents(from, to); !copied) return copied;
  CopyModeAndTimes(from, to);
  return {};
}

// Two symbolic links hold the same path.
bool SameLink(const fs::path& a, const fs::path& b) {
  std::error_code first, second;
  const fs::path x = fs::read_symlink(a, first), y = fs::read_symlink(b, second);
  return !first && !second && x == y;
}

bool SameContent(const fs::path& a, const fs::path& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  if (!first || !second) return false;
  char x[64 * 1024], y[64 * 1024];
  for (;;) {
    first.read(x, sizeof x);
    second.read(y, sizeof y);
    if (first.gcount() != second.gcount()) return false;
    if (first.gcount() == 0) return true;
    if (std::memcmp(x, y, static_cast<std::size_t>(first.gcount())) != 0) return false;
  }
}

// The names, at most a few, for a reason that names files.
std::string SomeOf(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  for (std::size_t k = 0; k < names.size() && k < kNamed; ++k) text += (k ? ", " : "") + names[k];
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

// What the restore will do, decided whole before it touches anything.
struct RestorePlan {
  std::vector<std::string> putBack;
  std::vector<std::string> remove;
  std::vector<std::string> leftChanged;
  std::vector<std::string> lacking;  // needed but not held as taken
};

Result<RestorePlan> PlanRestore(const fs::path& programFolder, const fs::path& backup, const Manifest& manifest) {
  RestorePlan plan;
  std::set<std::string> taken;
  for (const KeptFile& file : manifest.files) {
    taken.insert(file.relative);
    const FileFacts now = FactsOf(programFolder / file.relative);
    // Of the kind taken: a regular file for a file, a link for a link.
    auto sameKind = [&file](const FileFacts& facts) { return file.link ? facts.link : facts.regular; };
    const bool sizeAsTaken = sameKind(now) && now.size == file.size;
    // The very file as taken, or its kept copy renamed back by a restore
    // that was cut short.
    if (sizeAsTaken && ((now.inode == file.inode && now.modified == file.modified) ||
                        (now.inode == file.keptInode && now.modified == file.keptModified)))
      continue;
    const fs::path kept = backup / file.relative;
    const FileFacts held = FactsOf(kept);
    // A kept link whose file was written in place no longer holds what was
    // taken.
    const bool holds = sameKind(held) && held.size == file.size &&
                       !(held.inode == file.inode && held.modified != file.modified);
    // The folder copied whole (inodes and times new), the content the same.
    const fs::path path = programFolder / file.relative;
    if (sizeAsTaken && holds && (file.link ? SameLink(path, kept) : SameContent(path, kept))) continue;
    if (now.exists && !IsWrittenByARun(file.relative, manifest.dataName)) {
      plan.leftChanged.push_back(file.relative);
      continue;
    }
    if (!holds) {
      plan.lacking.push_back(file.relative);
      continue;
    }
    plan.putBack.push_back(file.relative);
  }
  // The programs write regular files only: a symbolic link not taken was
  // put there by the engineer after the run began, and stays.
  for (const fs::path& sub : RunWrittenFolders()) {
    auto names = RunFileEntriesOf(programFolder / sub, false);
    if (!names) return Fail(names.error());
    for (const std::string& name : *names) {
      const std::string relative = (sub / name).generic_string();
      if (!taken.count(relative) && IsWrittenByARun(relative, manifest.dataName)) plan.remove.push_back(relative);
    }
  }
  return plan;
}

RestoreReport Refusal(std::string reason) {
  RestoreReport report;
  report.end = RestoreReport::End::Refused;
  report.reason = std::move(reason);
  return report;
}

// The program folder as the backup `backup` of it says, by the plan; the
// backup itself stays, less the kept files renamed back.
RestoreReport PutBack(const fs::path& programFolder, const fs::path& backup) {
  auto manifest = ReadManifest(backup);
  if (!manifest) return Refusal(manifest.error());
  auto plan = PlanRestore(programFolder, backup, *manifest);
  if (!plan) return Refusal(plan.error());
  if (!plan->lacking.empty())
    return Refusal(backup.string() + ": does not hold as taken " + SomeOf(plan->lacking));
  RestoreReport report;
  report.leftChanged = plan->leftChanged;
  auto failed = [&report](const fs::path& path, const std::error_code& error) {
    report.end = RestoreReport::End::Failed;
    report.reason = path.string() + ": " + error.message();
    return report;
  };
  std::error_code error;
  for (const std::string& relative : plan->remove) {
    const fs::path path = programFolder / relative;
    if (!fs::remove(path, error) && error) return failed(path, error);
    report.removed.push_back(relative);
  }
  for (const std::string& relative : plan->putBack) {
    const fs::path path = programFolder / relative;
    fs::rename(backup / relative, path, error);
    if (error) return failed(path, error);
    report.putBack.push_back(relative);
  }
  return report;
}

// Out of the way in one step, then removed: whatever of it stays is no
// backup any more. Only links and copies go with it.
void RemoveBackup(const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  const fs::path partial = programFolder / kPartialRunBackupFolderName;
  std::error_code ignored;
  fs::remove_all(partial, ignored);
  fs::rename(kept, partial, ignored);
  fs::remove_all(partial, ignored);
  fs::remove_all(kept, ignored);
}

}  // namespace

Status CopyFileContents(const fs::path& from, const fs::path& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Fail(from.string() + ": " + std::strerror(errno));
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return Fail(to.string() + ": " + std::strerror(error));
  }
  int error = 0;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    for (ssize_t done = 0; done < n && error == 0;) {
      const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w > 0) done += w;
      else if (w < 0 && errno != EINTR) error = errno;
      else if (w == 0) error = ENOSPC;
    }
    if (error != 0) break;
  }
  ::close(in);
  if (::close(out) != 0 && error == 0) error = errno;
  if (error == 0) return {};
  ::unlink(to.c_str());
  return Fail(from.string() + ": " + std::strerror(error));
}

Result<RunFolderBackup> RunFolderBackup::Take(const fs::path& programFolder, const std::string& dataName,
                                              FileKeeping keeping) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  const fs::path partial = programFolder / kPartialRunBackupFolderName;
  std::error_code error;
  if (fs::exists(kept, error) || error)
    return Fail(kept.string() + ": " + (error ? error.message() : "the files kept for an earlier run are still there"));
  fs::remove_all(partial, error);
  if (error) return Fail(partial.string() + ": " + error.message());
  auto gather = [&]() -> Status {
    Manifest manifest;
    manifest.dataName = dataName;
    for (const fs::path& sub : RunWrittenFolders()) {
      const fs::path folder = programFolder / sub;
      auto names = RunFileEntriesOf(folder, true);
      if (!names) return Fail(names.error());
      fs::create_directories(partial / sub, error);
      if (error) return Fail((partial / sub).string() + ": " + error.message());
      for (const std::string& name : *names) {
        const std::string relative = (sub / name).generic_string();
        if (!IsTouchedByARun(relative, dataName)) continue;
        // A line of the record holds one path.
        if (relative.find('\n') != std::string::npos) return Fail((folder / name).string() + ": a line break in the name");
        const FileFacts taken = FactsOf(folder / name);
        if (auto ok = KeepFile(folder / name, partial / relative, keeping); !ok) return ok;
        const FileFacts copy = FactsOf(partial / relative);
        manifest.files.push_back(
            {relative, taken.link, taken.size, taken.inode, taken.modified, copy.inode, copy.modified});
      }
    }
    if (auto written = WriteManifest(partial / kRunBackupManifestName, manifest); !written) return written;
    // Whole only now: one cut short before is no backup to put back.
    fs::rename(partial, kept, error);
    if (error) return Fail(kept.string() + ": " + error.message());
    return {};
  };
  if (auto gathered = gather(); !gathered) {
    std::error_code ignored;
    fs::remove_all(partial, ignored);
    return Fail(gathered.error());
  }
  // Some file systems (FAT through FUSE) have been seen to rename a full
  // folder into an empty one: a run must not begin on a backup that could
  // not be put back. Nothing has changed yet, so the backup simply goes.
  if (auto held = HoldsWhatWasTaken(programFolder); !held) {
    RemoveBackup(programFolder);
    return Fail(BackupNotKeptReason(held.error()));
  }
  return RunFolderBackup(programFolder);
}

Status RunFolderBackup::HoldsWhatWasTaken(const fs::path& programFolder) {
  const fs::path backup = programFolder / kRunBackupFolderName;
  auto manifest = ReadManifest(backup);
  if (!manifest) return Fail(manifest.error());
  std::vector<std::string> lacking;
  for (const KeptFile& file : manifest->files) {
    const FileFacts held = FactsOf(backup / file.relative);
    if (!(file.link ? held.link : held.regular) || held.size != file.size) lacking.push_back(file.relative);
  }
  if (!lacking.empty()) return Fail(backup.string() + ": does not hold as taken " + SomeOf(lacking));
  return {};
}

bool RunFolderBackup::Interrupted(const fs::path& programFolder) {
  std::error_code error;
  return fs::exists(programFolder / kRunBackupFolderName, error) || error;
}

std::string BackupNotKeptReason(const std::string& detail) { return kBackupNotKeptByFileSystem + detail; }

bool BackupNotKeptByFileSystem(const std::string& reason) {
  return reason.rfind(kBackupNotKeptByFileSystem, 0) == 0;
}

Status RunFolderBackup::DropGatheringCutShort(const fs::path& programFolder) {
  const fs::path partial = programFolder / kPartialRunBackupFolderName;
  std::error_code error;
  fs::remove_all(partial, error);
  if (error) return Fail(partial.string() + ": " + error.message());
  return {};
}

RestoreReport RunFolderBackup::RecoverInterrupted(const fs::path& programFolder) {
  if (auto dropped = DropGatheringCutShort(programFolder); !dropped) return Refusal(dropped.error());
  RestoreReport report = PutBack(programFolder, programFolder / kRunBackupFolderName);
  if (report.end == RestoreReport::End::Restored) RemoveBackup(programFolder);
  return report;
}

RunFolderBackup::RunFolderBackup(RunFolderBackup&& other) noexcept
    : programFolder_(std::move(other.programFolder_)) {
  other.programFolder_.clear();
}

RunFolderBackup& RunFolderBackup::operator=(RunFolderBackup&& other) noexcept {
  if (this != &other) {
    Discard();
    programFolder_ = std::move(other.programFolder_);
    other.programFolder_.clear();
  }
  return *this;
}

RunFolderBackup::~RunFolderBackup() { Discard(); }

void RunFolderBackup::Discard() {
  if (programFolder_.empty()) return;
  RemoveBackup(programFolder_);
  programFolder_.clear();
}

RestoreReport RunFolderBackup::Restore() {
  if (programFolder_.empty()) return Refusal("no run backup to restore");
  const fs::path programFolder = programFolder_;
  RestoreReport report = PutBack(programFolder, programFolder / kRunBackupFolderName);
  if (report.end == RestoreReport::End::Restored) {
    Discard();
  } else {
    // Every kept file left stays for the next start to put back.
    programFolder_.clear();
  }
  return report;
}

}  // namespace dravik::kelvane
