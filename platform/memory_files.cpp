#include "platform/memory_files.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <utility>

namespace dravik::platform {
namespace {

std::atomic<MemoryFiles*> inUse{nullptr};

// Whether the text of a path is its own lexically normal form: not empty,
// with no "." or ".." component and no separator doubled (a leading or a
// trailing one is kept by the normal form too).
bool IsLexicallyNormal(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view part = text.substr(start, end - start);
    if (part == "." || part == "..") return false;
    if (part.empty() && start != 0 && end != text.size()) return false;
    if (end == text.size()) return true;
    start = end + 1;
  }
}

// Calls `use` with the one name of a file however its path was put together
// ("DATA//x", "./x"); the path's own text when that is the name already, as
// it is for nearly every path a program builds, so that looking a file up
// makes nothing new.
template <class F>
decltype(auto) WithKey(const std::filesystem::path& path, F use) {
  if (IsLexicallyNormal(path.native())) return use(std::string_view(path.native()));
  const std::string key = path.lexically_normal().native();
  return use(std::string_view(key));
}

}  // namespace

void MemoryFiles::Put(const std::filesystem::path& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  WithKey(path, [&](std::string_view key) {
    if (const auto it = files_.find(key); it != files_.end()) {
      it->second = std::move(bytes);
    } else {
      files_.emplace(std::string(key), std::move(bytes));
    }
  });
}

void MemoryFiles::Put(const std::filesystem::path& path, std::string_view bytes) {
  std::lock_guard lock(mutex_);
  WithKey(path, [&](std::string_view key) {
    if (const auto it = files_.find(key); it != files_.end()) {
      it->second.assign(bytes);
    } else {
      files_.emplace(std::string(key), std::string(bytes));
    }
  });
}

bool MemoryFiles::Get(const std::filesystem::path& path, std::string& bytes) const {
  std::lock_guard lock(mutex_);
  return WithKey(path, [&](std::string_view key) {
    const auto it = files_.find(key);
    if (it == files_.end()) return false;
    bytes.assign(it->second);
    return true;
  });
}

bool MemoryFiles::Holds(const std::filesystem::path& path) const {
  std::lock_guard lock(mutex_);
  return WithKey(path, [&](std::string_view key) { return files_.find(key) != files_.end(); });
}

void MemoryFiles::Clear() {
  std::lock_guard lock(mutex_);
  files_.clear();
}

void UseMemoryFiles(MemoryFiles* files) { inUse.store(files, std::memory_order_release); }

MemoryFiles* MemoryFilesInUse() { return inUse.load(std::memory_order_acquire); }

}  // namespace dravik::platform
