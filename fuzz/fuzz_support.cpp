#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace dravik::fuzz {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    // Every input is written as a file and read back: in memory (/dev/shm)
    // that is many times faster than on a disk.
    const char* tmp = std::getenv("DRAVIK_FUZZ_TMPDIR");
    std::error_code ec;
    const std::string root = tmp && *tmp                            ? tmp
                             : fs::is_directory("/dev/shm", ec)   ? "/dev/shm"
                             : std::getenv("TMPDIR") ? std::getenv("TMPDIR")
                                                     : "/tmp";
    std::string pattern = root + "/dravik_fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    const fs::path made = pattern;
    // The folder goes with the process; libFuzzer leaves through exit().
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return made;
  }();
  return folder;
}

fs::path Put(const fs::path& name, std::string_view bytes) {
  const fs::path path = Folder() / name;
  fs::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
  return path;
}

void CopyBase(const char* name) {
  static std::set<std::string> copied;
  if (!copied.insert(name).second) return;
  const fs::path base = fs::path(DRAVIK_FUZZ_BASE) / name;
  fs::copy(base, Folder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace dravik::fuzz
