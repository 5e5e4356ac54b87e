// The main of every window test: one QApplication set up as the program sets
// it up, offscreen unless the caller chose a platform, with the settings and
// runtime folders in a fresh temporary folder so no test reads or writes the
// user's own settings or finds a running program's lock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "kelvane/ui/common/application_setup.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  QByteArray config = (home.path() + "/config").toUtf8();
  QByteArray runtime = (home.path() + "/runtime").toUtf8();
  QDir().mkpath(QString::fromUtf8(config));
  QDir().mkpath(QString::fromUtf8(runtime));
  QFile::setPermissions(QString::fromUtf8(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner);
  setenv("XDG_CONFIG_HOME", config.constData(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QApplication app(argc, argv);
  dravik::kelvane::ui::SetUpApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

