#pragma once
// A user interface that records what the logic asked of the windows.

#include <string>
#include <vector>

#include "kelvane/data/user_interface.h"

namespace dravik::kelvane::testing {

struct ShownMessage {
  std::string text;
  std::string title;
  MessageIcon icon;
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

  std::vector<ShownMessage> messages;
  std::string caption = "(untouched)";
  bool busyNow = false;
  int busyCount = 0;
};

}  // namespace dravik::kelvane::testing
