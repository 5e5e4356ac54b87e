#pragma once
// Stand-ins for the services that would block a test: message boxes, file
// dialogs and the help viewer. Each records what the windows asked and
// answers from a script the test sets up. A question or dialog nobody
// scripted fails the test (and is answered Cancel), so a test never goes on
// with a guessed answer.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/help_launcher.h"
#include "kelvane/ui/common/message_service.h"

namespace dravik::kelvane::ui::testkit {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon;
  // Set for questions only.
  std::optional<MessageButtons> buttons;
  MessageAnswer defaultButton = MessageAnswer::Ok;
  // The window the box belonged to (MessageOwnerWindow with no fallback).
  QPointer<QWidget> owner;
};

class FakeMessages : public MessageService {
 public:
  void Show(const std::string& text, const std::string& title, MessageIcon icon) override;
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override;
  void SetBusy(bool busy) override;

  // Every box in the order shown, questions included.
  std::vector<ShownMessage> shown;
  std::vector<ShownMessage> Questions() const;
  std::deque<MessageAnswer> answers;
  bool busy = false;
  int busySpans = 0;
};

struct ShownFileDialog {
  bool save = false;
  FileDialogRequest request;
};

class FakeFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> Open(const FileDialogRequest& request) override;
  std::optional<std::string> Save(const FileDialogRequest& request) override;

  std::vector<ShownFileDialog> shown;
  // The paths the engineer picks in turn; nothing: cancelled.
  std::deque<std::optional<std::string>> results;

 private:
  std::optional<std::string> Next(bool save, const FileDialogRequest& request);
};

struct HelpCall {
  std::filesystem::path file;
  int topic = 0;
};

// Records the help the windows open.
class FakeHelpOpener {
 public:
  HelpOpener Opener() {
    return [this](const std::filesystem::path& file, int topic) { calls.push_back({file, topic}); };
  }
  std::vector<HelpCall> calls;
};

}  // namespace dravik::kelvane::ui::testkit
