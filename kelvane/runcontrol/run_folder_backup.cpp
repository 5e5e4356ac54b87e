#include "kelvane/runcontrol/run_folder_backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/stale_temporary_files.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// The names of the regular files of `folder`; none for a folder that is not.
Result<std::set<std::string>> RegularFilesOf(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return names;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) names.insert(it->path().filename().string());
  }
  if (error) return Fail(folder.string() + ": " + error.message());
  return names;
}

Status KeepFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (!error) return {};
  return CopyFileContents(from, to);
}

// Puts the kept file `from` in the place of `to` without giving it up: a
// link to it (or a copy) renamed over `to`, so that a restore cut short
// can be made again from the same kept files.
Status PutFileBack(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Untouched by the run: the very file is still there.
  if (fs::equivalent(from, to, error)) return {};
  fs::path temp;
  const int fd = platform::CreateTemporaryFileFor(to, temp);
  if (fd < 0) return Fail(to.string() + ": " + std::strerror(errno));
  ::close(fd);
  fs::remove(temp, error);
  fs::create_hard_link(from, temp, error);
  if (error) {
    if (auto copied = CopyFileContents(from, temp); !copied) return copied;
  }
  fs::rename(temp, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Fail(to.string() + ": " + error.message());
  }
  return {};
}

// The program folder as the kept files of `programFolder`'s backup say,
// the kept files left as they are.
Status PutBack(const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  for (const fs::path& sub : RunWrittenFolders()) {
    const fs::path folder = programFolder / sub;
    auto before = RegularFilesOf(kept / sub);
    if (!before) return Fail(before.error());
    auto now = RegularFilesOf(folder);
    if (!now) return Fail(now.error());
    std::error_code error;
    for (const std::string& name : *now) {
      if (before->count(name)) continue;
      if (!fs::remove(folder / name, error) && error) return Fail((folder / name).string() + ": " + error.message());
    }
    for (const std::string& name : *before)
      if (auto put = PutFileBack(kept / sub / name, folder / name); !put) return put;
  }
  return {};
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

const std::vector<fs::path>& RunWrittenFolders() {
  static const std::vector<fs::path> folders = {fs::path(), fs::path("DATA")};
  return folders;
}

Result<RunFolderBackup> RunFolderBackup::Take(const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  const fs::path partial = programFolder / kPartialRunBackupFolderName;
  std::error_code error;
  if (fs::exists(kept, error) || error)
    return Fail(kept.string() + ": " + (error ? error.message() : "the files kept for an earlier run are still there"));
  fs::remove_all(partial, error);
  if (error) return Fail(partial.string() + ": " + error.message());
  auto gather = [&]() -> Status {
    for (const fs::path& sub : RunWrittenFolders()) {
      const fs::path folder = programFolder / sub;
      auto names = RegularFilesOf(folder);
      if (!names) return Fail(names.error());
      if (!fs::is_directory(folder, error)) continue;
      fs::create_directories(partial / sub, error);
      if (error) return Fail((partial / sub).string() + ": " + error.message());
      for (const std::string& name : *names)
        if (auto ok = KeepFile(folder / name, partial / sub / name); !ok) return ok;
    }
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
  return RunFolderBackup(programFolder);
}

Result<bool> RunFolderBackup::RecoverInterrupted(const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  const fs::path partial = programFolder / kPartialRunBackupFolderName;
  std::error_code error;
  fs::remove_all(partial, error);
  if (error) return Fail(partial.string() + ": " + error.message());
  if (!fs::exists(kept, error)) {
    if (error) return Fail(kept.string() + ": " + error.message());
    return false;
  }
  if (auto put = PutBack(programFolder); !put) return Fail(put.error());
  // Out of the way in one step, then removed: whatever of it stays is no
  // backup any more.
  fs::rename(kept, partial, error);
  if (error) return Fail(kept.string() + ": " + error.message());
  fs::remove_all(partial, error);
  return true;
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
  // Renamed first, in one step: kept files that could not all be removed
  // must not be put back over a later run's files as an interrupted run's.
  const fs::path kept = programFolder_ / kRunBackupFolderName;
  const fs::path partial = programFolder_ / kPartialRunBackupFolderName;
  std::error_code ignored;
  fs::remove_all(partial, ignored);
  fs::rename(kept, partial, ignored);
  fs::remove_all(partial, ignored);
  fs::remove_all(kept, ignored);
  programFolder_.clear();
}

Status RunFolderBackup::Restore() {
  if (programFolder_.empty()) return Fail("no run backup to restore");
  const fs::path programFolder = programFolder_;
  if (auto put = PutBack(programFolder); !put) {
    // Every kept file stays for the next run to put back.
    programFolder_.clear();
    return put;
  }
  Discard();
  return {};
}

}  // namespace dravik::kelvane
