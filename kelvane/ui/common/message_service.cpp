#include "kelvane/ui/common/message_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>

namespace dravik::kelvane::ui {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return QMessageBox::Ok;
    case MessageAnswer::Yes:
      return QMessageBox::Yes;
    case MessageAnswer::No:
      return QMessageBox::No;
    case MessageAnswer::Cancel:
      return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                                             MessageButtons buttons, MessageAnswer defaultButton, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  // The texts break their lines with a carriage return.
  QString body = QString::fromStdString(text);
  body.replace("\r\n", "\n");
  body.replace('\r', '\n');
  box->setTextFormat(Qt::PlainText);
  box->setText(body);
  box->setWindowTitle(title.empty() ? QString("Dravik") : QString::fromStdString(title));
  box->setIcon(IconOf(icon));
  switch (buttons) {
    case MessageButtons::Ok:
      box->setStandardButtons(QMessageBox::Ok);
      box->setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box->setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box->setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::OkCancel:
      box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box->setEscapeButton(QMessageBox::Cancel);
      break;
  }
  QMessageBox::StandardButton preferred = ButtonOf(defaultButton);
  if (box->button(preferred)) box->setDefaultButton(preferred);
  // Japanese captions on the buttons, as the engineer's system shows them.
  if (auto* b = box->button(QMessageBox::Yes)) b->setText("はい(&Y)");
  if (auto* b = box->button(QMessageBox::No)) b->setText("いいえ(&N)");
  if (auto* b = box->button(QMessageBox::Cancel)) b->setText("キャンセル");
  if (auto* b = box->button(QMessageBox::Ok)) b->setText("OK");
  return box;
}

void QtMessageService::Show(const std::string& text, const std::string& title, MessageIcon icon) {
  auto box = BuildMessageBox(text, title, icon, MessageButtons::Ok, MessageAnswer::Ok, parent_);
  box->exec();
}

MessageAnswer QtMessageService::Ask(const std::string& text, const std::string& title, MessageIcon icon,
                                    MessageButtons buttons, MessageAnswer defaultButton) {
  auto box = BuildMessageBox(text, title, icon, buttons, defaultButton, parent_);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  switch (box->standardButton(clicked)) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    default:
      return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  }
}

void QtMessageService::SetBusy(bool busy) {
  // Nested busy spans keep the pointer until the outermost one ends.
  if (busy) {
    if (busyDepth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    if (--busyDepth_ == 0) QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace dravik::kelvane::ui
