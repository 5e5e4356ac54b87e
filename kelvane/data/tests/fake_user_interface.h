#pragma once
// A user interface that records what the logic asked of the windows and
// gives the answers a test scripted.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/user_interface.h"

namespace dravik::kelvane::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon;
};

struct AskedQuestion {
  std::string text;
  std::string title;
  MessageIcon icon;
  MessageButtons buttons;
  MessageAnswer defaultButton;
};

struct ShownDialog {
  bool save;  // false: the open dialog
  FileDialogRequest request;
};

class FakeUserInterface : public UserInterface {
 public:
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
    messages.push_back({text, title, icon});
  }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetBusy(bool busy) override {
    busyNow = busy;
    if (busy) ++busyCount;
  }

  // A question nobody scripted is answered Cancel and counted, so a test
  // that forgot one fails instead of going on with a guess.
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override {
    questions.push_back({text, title, icon, buttons, defaultButton});
    if (answers.empty()) {
      ++unscripted;
      return MessageAnswer::Cancel;
    }
    MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) override {
    return Dialog(false, request);
  }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override {
    return Dialog(true, request);
  }
  void ShowRecentFileMenu(const std::vector<std::string>& paths) override {
    recentMenu = paths;
    ++recentMenuShown;
  }
  void ResetPageSelections() override { ++pageSelectionsReset; }
  InputBoxTexts InputBoxesToCheck() override { return boxes; }

  std::vector<ShownMessage> messages;
  std::string caption = "(untouched)";
  bool busyNow = false;
  int busyCount = 0;

  std::vector<AskedQuestion> questions;
  std::deque<MessageAnswer> answers;
  std::vector<ShownDialog> dialogs;
  std::deque<std::optional<std::string>> dialogResults;  // nothing: cancelled
  int unscripted = 0;
  std::vector<std::string> recentMenu;
  int recentMenuShown = 0;
  int pageSelectionsReset = 0;
  InputBoxTexts boxes;

 private:
  std::optional<std::string> Dialog(bool save, const FileDialogRequest& request) {
    dialogs.push_back({save, request});
    if (dialogResults.empty()) {
      ++unscripted;
      return std::nullopt;
    }
    std::optional<std::string> r = dialogResults.front();
    dialogResults.pop_front();
    return r;
  }
};

}  // namespace dravik::kelvane::testing
