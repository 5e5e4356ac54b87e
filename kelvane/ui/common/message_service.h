#pragma once
// Message boxes, questions and the busy pointer of the windows. The program
// uses QtMessageService; tests use the test kit's FakeMessages, which records
// every box and answers from a script.

#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "kelvane/data/user_interface.h"

namespace dravik::kelvane::ui {

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A modal box with an OK button; "\r" in the text breaks the line and an
  // empty title shows the application's title "Dravik".
  virtual void Show(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // A modal question; returns the button pressed (Escape answers Cancel, or
  // No without a Cancel button).
  virtual MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons, MessageAnswer defaultButton) = 0;
  // The hourglass pointer over every window while set.
  virtual void SetBusy(bool busy) = 0;
};

// The window the boxes shown while it lives belong to: a box is said over
// the window whose control or command it answers (the combination window,
// a dialog), never over the main window behind it, which the window system
// would then raise in front of that window. Scopes nest; the innermost
// holds.
class MessageOwner {
 public:
  explicit MessageOwner(QWidget* window);
  ~MessageOwner();
  MessageOwner(const MessageOwner&) = delete;
  MessageOwner& operator=(const MessageOwner&) = delete;

 private:
  QPointer<QWidget> previous_;
};

// The window a box shown now belongs to: the innermost MessageOwner's, else
// the modal dialog in front, else `fallback`.
QWidget* MessageOwnerWindow(QWidget* fallback);

// The box as it will be shown, without showing it: tests look at its text,
// title, icon, buttons and default button.
std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                                             MessageButtons buttons, MessageAnswer defaultButton,
                                             QWidget* parent = nullptr);

// The text broken into lines no wider than `width` pixels in `metrics`:
// between two Japanese characters or at a blank, never inside a number or
// a word of Latin letters such as a file name (unless that alone is wider
// than a line, when it breaks after a path separator or, failing one, where
// the line is full), never before a closing or after an opening bracket or
// mark. The lines the text breaks itself stay.
QString WrapMessageText(const QString& text, const QFontMetrics& metrics, int width);

class QtMessageService : public MessageService {
 public:
  explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Show(const std::string& text, const std::string& title, MessageIcon icon) override;
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override;
  void SetBusy(bool busy) override;

 private:
  QWidget* parent_;
  int busyDepth_ = 0;
};

}  // namespace dravik::kelvane::ui
