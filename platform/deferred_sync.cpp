#include "platform/deferred_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace dravik::platform {
namespace fs = std::filesystem;

namespace {

// Commit() may run on several threads (a program writes independent tables
// side by side), so the scope's state is guarded.
struct Pending {
  std::mutex lock;
  int scopes = 0;
  std::set<std::string> folders;
};

Pending& State() {
  static Pending pending;
  return pending;
}

}  // namespace

DeferredFileSync::DeferredFileSync() {
  std::lock_guard<std::mutex> guard(State().lock);
  ++State().scopes;
}

DeferredFileSync::~DeferredFileSync() {
  std::lock_guard<std::mutex> guard(State().lock);
  if (--State().scopes == 0) State().folders.clear();
}

Status DeferredFileSync::Finish() {
  std::set<std::string> folders;
  {
    std::lock_guard<std::mutex> guard(State().lock);
    folders.swap(State().folders);
  }
  // syncfs writes out the whole file system the folder lies on, data and
  // names, so the renames are on the disk too; the program folder and its
  // DATA folder lie on one file system as a rule, which is then flushed once.
  std::set<dev_t> synced;
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open " + folder + " to write its files to the disk: " + std::strerror(errno));
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    bool done = known && synced.count(st.st_dev) != 0;
    int error = 0;
    if (!done) {
      done = ::syncfs(fd) == 0;
      error = errno;
      if (done && known) synced.insert(st.st_dev);
    }
    ::close(fd);
    if (!done) return Fail("cannot write the files of " + folder + " to the disk: " + std::strerror(error));
  }
  return {};
}

bool DeferSyncOf(const fs::path& target) {
  std::lock_guard<std::mutex> guard(State().lock);
  if (State().scopes == 0) return false;
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  State().folders.insert(folder.string());
  return true;
}

}  // namespace dravik::platform
