#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>


namespace dravik::fuzz {

namespace fs = std::filesystem;

namespace {

// Replaces the bytes of `path`, its folders made the first time. Written in
// place: a reader of the targets only ever reads a file after it is written.
void WriteFile(const fs::path& path, std::string_view bytes) {
  static std::set<fs::path> folders;
  if (folders.insert(path.parent_path()).second) fs::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  if (std::fclose(f) != 0) std::abort();
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = [] {
    // The files stand on /dev/shm where there is one.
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
  WriteFile(path, bytes);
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
    WriteFile(Folder() / fs::relative(entry.path(), base), ReadWhole(entry.path()));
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
      sound.bytes.push_back(ReadWhole(fs::path(DRAVIK_FUZZ_BASE) / base / name));
    }
    it = soundOf.emplace(base, std::move(sound)).first;
  }
  const Sound& sound = it->second;
  const std::size_t chosen = data[0] % files.size();
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (k == chosen)
      WriteFile(sound.paths[k], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    else
      WriteFile(sound.paths[k], sound.bytes[k]);
  }
}

}  // namespace dravik::fuzz
