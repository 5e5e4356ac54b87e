#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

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
    // The folder goes with the process; libFuzzer leaves through exit().
    // The handler keeps its own copy of the name: registered while this
    // static is being made, it runs after the static is destroyed.
    static char madeName[4096];
    pattern.copy(madeName, sizeof madeName - 1);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(madeName, ec);
    });
    return fs::path(pattern);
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

namespace {

std::string ReadWhole(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) std::abort();
  std::string bytes;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

}  // namespace

void PutOneDamaged(const char* base, std::span<const char* const> files, const std::uint8_t* data, std::size_t size) {
  CopyBase(base);
  static std::map<std::string, std::vector<std::string>> soundOf;
  auto& sound = soundOf[base];
  if (sound.empty())
    for (const char* name : files) sound.push_back(ReadWhole(Folder() / name));
  const std::size_t chosen = data[0] % files.size();
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (k == chosen)
      Put(files[k], data + 1, size - 1);
    else
      Put(files[k], sound[k]);
  }
}

}  // namespace dravik::fuzz
