#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_files.h"

namespace dravik::fuzz {

namespace fs = std::filesystem;

namespace {

// Kept to the end of the process: a reader may still run from an exit
// handler.
platform::MemoryFiles& Files() {
  static platform::MemoryFiles* const files = new platform::MemoryFiles;
  return *files;
}

// An empty file of this name on the disk, made the first time it is asked.
void ShowOnDisk(const fs::path& path) {
  static std::set<fs::path> shown;
  if (!shown.insert(path).second) return;
  fs::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) std::abort();
  std::fclose(f);
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = [] {
    // The placeholders stand on /dev/shm where there is one.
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
    platform::UseMemoryFiles(&Files());
    return fs::path(pattern);
  }();
  return folder;
}

fs::path Put(const fs::path& name, std::string_view bytes) {
  const fs::path path = Folder() / name;
  ShowOnDisk(path);
  Files().Put(path, bytes);
  return path;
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

void CopyBase(const char* name) {
  static std::set<std::string> copied;
  if (!copied.insert(name).second) return;
  const fs::path base = fs::path(DRAVIK_FUZZ_BASE) / name;
  for (const auto& entry : fs::recursive_directory_iterator(base)) {
    if (!entry.is_regular_file()) continue;
    const fs::path path = Folder() / fs::relative(entry.path(), base);
    ShowOnDisk(path);
    Files().Put(path, ReadWhole(entry.path()));
  }
}

void PutOneDamaged(const char* base, std::span<const char* const> files, const std::uint8_t* data, std::size_t size) {
  // The paths and sound bytes of a base's files, made once.
  struct Sound {
    std::vector<fs::path> paths;
    std::vector<std::string> bytes;
  };
  static std::map<std::string, Sound, std::less<>> soundOf;
  auto it = soundOf.find(std::string_view(base));
  if (it == soundOf.end()) {
    CopyBase(base);
    Sound sound;
    for (const char* name : files) {
      sound.paths.push_back(Folder() / name);
      ShowOnDisk(sound.paths.back());
      sound.bytes.push_back(ReadWhole(fs::path(DRAVIK_FUZZ_BASE) / base / name));
    }
    it = soundOf.emplace(base, std::move(sound)).first;
  }
  const Sound& sound = it->second;
  const std::size_t chosen = data[0] % files.size();
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (k == chosen)
      Files().Put(sound.paths[k], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    else
      Files().Put(sound.paths[k], std::string_view(sound.bytes[k]));
  }
}

}  // namespace dravik::fuzz
