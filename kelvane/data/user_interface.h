#pragma once
// What the input data logic needs of the windows. The main window implements
// it; tests fake it.

#include <string>

namespace dravik::kelvane {

enum class MessageIcon { None, Exclamation, Critical, Information, Question };

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A modal message box with an OK button. A carriage return ('\r') in the
  // text breaks the line. An empty title means the application's own title.
  virtual void ShowMessage(const std::string& text, const std::string& title,
                           MessageIcon icon) = 0;

  // The main window's caption.
  virtual void SetCaption(const std::string& caption) = 0;

  // The hourglass pointer while true.
  virtual void SetBusy(bool busy) = 0;
};

// Shows the hourglass for the life of the object.
class BusyPointer {
 public:
  explicit BusyPointer(UserInterface& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyPointer() { ui_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UserInterface& ui_;
};

}  // namespace dravik::kelvane
