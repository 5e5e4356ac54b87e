#include "kelvane/runcontrol/run_folder_backup.h"

#include <set>
#include <string>
#include <system_error>
#include <vector>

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
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) return Fail(from.string() + ": " + error.message());
  return {};
}

}  // namespace

const std::vector<fs::path>& RunWrittenFolders() {
  static const std::vector<fs::path> folders = {fs::path(), fs::path("DATA")};
  return folders;
}

Result<RunFolderBackup> RunFolderBackup::Take(const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  std::error_code error;
  fs::remove_all(kept, error);
  if (error) return Fail(kept.string() + ": " + error.message());
  RunFolderBackup backup(programFolder);
  for (const fs::path& sub : RunWrittenFolders()) {
    const fs::path folder = programFolder / sub;
    auto names = RegularFilesOf(folder);
    if (!names) return Fail(names.error());
    if (!fs::is_directory(folder, error)) continue;
    fs::create_directories(kept / sub, error);
    if (error) return Fail((kept / sub).string() + ": " + error.message());
    for (const std::string& name : *names)
      if (auto ok = KeepFile(folder / name, kept / sub / name); !ok) return Fail(ok.error());
  }
  return backup;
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
  std::error_code ignored;
  fs::remove_all(programFolder_ / kRunBackupFolderName, ignored);
  programFolder_.clear();
}

Status RunFolderBackup::Restore() {
  if (programFolder_.empty()) return Fail("no run backup to restore");
  const fs::path kept = programFolder_ / kRunBackupFolderName;
  for (const fs::path& sub : RunWrittenFolders()) {
    const fs::path folder = programFolder_ / sub;
    auto before = RegularFilesOf(kept / sub);
    if (!before) return Fail(before.error());
    auto now = RegularFilesOf(folder);
    if (!now) return Fail(now.error());
    std::error_code error;
    for (const std::string& name : *now) {
      if (before->count(name)) continue;
      if (!fs::remove(folder / name, error) && error) return Fail((folder / name).string() + ": " + error.message());
    }
    for (const std::string& name : *before) {
      fs::rename(kept / sub / name, folder / name, error);
      if (error) return Fail((folder / name).string() + ": " + error.message());
    }
  }
  Discard();
  return {};
}

}  // namespace dravik::kelvane
