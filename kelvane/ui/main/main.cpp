// kelvane: the desktop program. It reads no arguments; it starts from its own
// folder, which holds the start-up files, the template and the batch
// programs.

#include <QApplication>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/help_launcher.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/main/page_set.h"

int main(int argc, char* argv[]) {
  using namespace dravik::kelvane::ui;
  QApplication app(argc, argv);
  SetUpApplication();

  QtMessageService messages;
  QtFileDialogs dialogs;
  MainWindowOptions options;
  options.programFolder = QCoreApplication::applicationDirPath().toStdString();
  options.messages = &messages;
  options.dialogs = &dialogs;
  options.helpOpener = OpenWithDesktop;
  MainWindow window(std::move(options));
  // The pages live as the window's child, as long as it.
  new PageSet(window);
  messages.SetParent(&window);
  dialogs.SetParent(&window);
  if (!window.Load()) return window.ExitCode();
  window.show();
  return app.exec();
}
