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

// Memory that system libraries keep for the life of the process (font
// configuration, the X and D-Bus client libraries, GLib's type system) is no
// leak of ours; leaks in our own code are still reported. The hook is read by
// the leak checker of sanitizer builds and ignored otherwise.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libdbus-1.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libxkbcommon.so\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:swrast_dri.so\n";
}
