/*
 * Names a lock file after the program folder and tries once to take it, holding it until the
 * object is destroyed.
 */
#include "kelvane/ui/common/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <system_error>

namespace dravik::kelvane::ui {

QString SingleInstance::LockPathFor(const std::filesystem::path& programFolder) {
  std::error_code ec;
  // Different spellings of one folder must give one lock, so links and dots are resolved first; on
  // an error the path is used as given.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(programFolder, ec);
  if (ec) canonical = programFolder;
  QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha1)
                       .toHex()
                       .left(16);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + "/dravik-kelvane-" + QString::fromLatin1(key) + ".lock";
}

SingleInstance::SingleInstance(const std::filesystem::path& programFolder) : path_(LockPathFor(programFolder)) {
  lock_ = std::make_unique<QLockFile>(path_);
  // Only a dead owner makes a lock stale, never its age: a copy may run for
  // days.
  lock_->setStaleLockTime(0);
  // Waits no time: a held lock gives false at once.
  first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() {
  // A copy that never got the lock has nothing to release.
  if (first_) lock_->unlock();
}

}  // namespace dravik::kelvane::ui
