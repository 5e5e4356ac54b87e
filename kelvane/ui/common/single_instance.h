#pragma once
// One running copy per program folder: the first copy holds a lock file in
// the user's runtime folder, named after the program folder; a second copy
// finds it held and ends. The lock of a copy that died is taken over.

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>

namespace dravik::kelvane::ui {

class SingleInstance {
 public:
  explicit SingleInstance(const std::filesystem::path& programFolder);
  ~SingleInstance();

  // True when this copy holds the lock (no other live copy runs); taken on
  // construction and kept for the life of the object.
  bool IsFirst() const { return first_; }
  QString LockPath() const { return path_; }

  // The lock file that a copy started from `programFolder` holds.
  static QString LockPathFor(const std::filesystem::path& programFolder);

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

}  // namespace dravik::kelvane::ui
