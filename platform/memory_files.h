#pragma once
// Files held in memory in place of the disk, for a process that reads and
// writes the same few files thousands of times a second (the fuzz targets).
// While a MemoryFiles is in use, TextInFile and the whole-file reads take a
// file it holds from memory (any other file still from the disk), and
// TextOutFile and the whole-file writes put what they commit into it instead
// of onto the disk. Nothing else of the file layer changes.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace dravik::platform {

class MemoryFiles {
 public:
  // Replaces the bytes of `path` (as spelled: no folder is made or looked up).
  void Put(const std::filesystem::path& path, std::string bytes);
  // As above, into the room the file held before where it had one.
  void Put(const std::filesystem::path& path, std::string_view bytes);
  // A copy of the bytes of `path`, or false when it holds no such file.
  bool Get(const std::filesystem::path& path, std::string& bytes) const;
  bool Holds(const std::filesystem::path& path) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> files_;
};

// Puts `files` in place of the disk for the whole process; nullptr gives the
// disk back. The caller keeps `files` alive while it is in use.
void UseMemoryFiles(MemoryFiles* files);
MemoryFiles* MemoryFilesInUse();

}  // namespace dravik::platform
