#include "platform/memory_files.h"

#include <atomic>
#include <utility>

namespace dravik::platform {
namespace {

std::atomic<MemoryFiles*> inUse{nullptr};

// One name per file however the path was put together ("DATA//x", "./x").
std::string KeyOf(const std::filesystem::path& path) { return path.lexically_normal().native(); }

}  // namespace

void MemoryFiles::Put(const std::filesystem::path& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  files_.insert_or_assign(KeyOf(path), std::move(bytes));
}

bool MemoryFiles::Get(const std::filesystem::path& path, std::string& bytes) const {
  std::lock_guard lock(mutex_);
  const auto it = files_.find(KeyOf(path));
  if (it == files_.end()) return false;
  bytes.assign(it->second);
  return true;
}

bool MemoryFiles::Holds(const std::filesystem::path& path) const {
  std::lock_guard lock(mutex_);
  return files_.contains(KeyOf(path));
}

void MemoryFiles::Clear() {
  std::lock_guard lock(mutex_);
  files_.clear();
}

void UseMemoryFiles(MemoryFiles* files) { inUse.store(files, std::memory_order_release); }

MemoryFiles* MemoryFilesInUse() { return inUse.load(std::memory_order_acquire); }

}  // namespace dravik::platform
