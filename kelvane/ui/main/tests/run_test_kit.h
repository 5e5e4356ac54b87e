#pragma once
// The runs from the main window in tests: a main window whose program starter
// records the windows at every program start and then runs the program (a
// stand-in script or a real batch program), with a hook into the event pump
// of the wait.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/process.h"

namespace dravik::kelvane::ui::testing {

// The windows as they stood when a program started.
struct StartRecord {
  std::string program;  // file name
  std::vector<std::string> arguments;
  fs::path folder;
  bool mainEnabled = false;
  bool messageShown = false;
  std::string messageText;
  bool messageEnabled = false;
};

// Counts how often a widget was shown and disabled.
class WidgetWatch : public QObject {
 public:
  explicit WidgetWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~WidgetWatch() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_) {
      if (event->type() == QEvent::Show) ++shown;
      if (event->type() == QEvent::EnabledChange && !widget_->isEnabled()) ++disabled;
    }
    return false;
  }
  int shown = 0;
  int disabled = 0;

 private:
  QPointer<QWidget> widget_;
};

struct RunWindowFixture : MainWindowFixture {
  // Builds the window with the recording starter and the pages of
  // `parts`, runs `prepare` on it, and starts it.
  MainWindow& StartRecording(PageParts parts = {}, const std::function<void(MainWindow&)>& prepare = nullptr) {
    MainWindowOptions options = Options();
    options.startProgram = [this](const fs::path& program, const std::vector<std::string>& arguments,
                                  const fs::path& folder, const std::function<void()>& pump,
                                  std::chrono::milliseconds pause, const std::function<bool()>& stop) {
      RunMessageWindow* message = window->Runs().MessageWindow();
      starts.push_back({program.filename().string(), arguments, folder, window->isEnabled(), message->isVisible(),
                        message->Label()->text().toStdString(), message->isEnabled()});
      auto pumpThen = [this, &pump] {
        pump();
        if (onPump) {
          auto once = std::move(onPump);
          onPump = nullptr;
          once();
        }
      };
      return platform::RunProgramAndWait(program, arguments, folder, pumpThen, pause, stop);
    };
    window = std::make_unique<MainWindow>(std::move(options));
    pages = new PageSet(*window, parts);
    if (prepare) prepare(*window);
    loaded = window->Load();
    window->move(120, 90);
    window->show();
    QApplication::processEvents();
    return *window;
  }

  std::vector<std::string> StartedPrograms() const {
    std::vector<std::string> names;
    for (const StartRecord& s : starts) names.push_back(s.program);
    return names;
  }

  std::vector<StartRecord> starts;
  // Runs once, from the event pump of the next program's wait.
  std::function<void()> onPump;
};

}  // namespace dravik::kelvane::ui::testing
