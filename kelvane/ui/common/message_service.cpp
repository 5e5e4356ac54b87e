#include "kelvane/ui/common/message_service.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>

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

// Marks a line may not begin with, and marks it may not end with.
bool NoBreakBefore(QChar c) {
  static const QString marks = QString::fromUtf8("、。，．・：；？！）］｝」』〕〉》】ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)]}%");
  return marks.contains(c);
}
bool NoBreakAfter(QChar c) {
  static const QString marks = QString::fromUtf8("（［｛「『〔〈《【([{");
  return marks.contains(c);
}
bool LatinWordChar(QChar c) { return c.unicode() < 0x80 && !c.isSpace(); }

// The units a line may break between: a run of Latin word characters, a
// blank, or one other character, with the marks that must stay beside them.
QStringList BreakUnits(const QString& line) {
  QStringList units;
  for (qsizetype i = 0; i < line.size();) {
    qsizetype j = i + 1;
    if (LatinWordChar(line.at(i)))
      while (j < line.size() && LatinWordChar(line.at(j))) ++j;
    const QString unit = line.mid(i, j - i);
    const bool joinBefore = !units.isEmpty() && !line.at(i).isSpace() &&
                            (NoBreakBefore(line.at(i)) || NoBreakAfter(units.back().back()));
    if (joinBefore) units.back() += unit;
    else units.push_back(unit);
    i = j;
  }
  return units;
}

// A unit too wide for a line alone, cut after path separators where it can
// be, else where the line is full.
QStringList CutWide(const QString& unit, const QFontMetrics& metrics, int width) {
  QStringList cuts;
  QString rest = unit;
  while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
    qsizetype fit = 1;
    while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width) ++fit;
    qsizetype cut = fit;
    for (qsizetype k = fit; k > 0; --k) {
      const QChar c = rest.at(k - 1);
      if (c == '/' || c == '\\') {
        cut = k;
        break;
      }
    }
    cuts.push_back(rest.left(cut));
    rest = rest.mid(cut);
  }
  cuts.push_back(rest);
  return cuts;
}

QPointer<QWidget>& CurrentOwner() {
  static QPointer<QWidget> owner;
  return owner;
}

// Shows the box modally; a box whose owner goes while it is open goes with
// it, and is not deleted twice.
void ExecOwned(std::unique_ptr<QMessageBox>& box) {
  QPointer<QMessageBox> alive(box.get());
  box->exec();
  if (!alive) (void)box.release();
}

}  // namespace

MessageOwner::MessageOwner(QWidget* window) : previous_(CurrentOwner()) {
  CurrentOwner() = window ? window->window() : nullptr;
}

MessageOwner::~MessageOwner() { CurrentOwner() = previous_; }

QWidget* MessageOwnerWindow(QWidget* fallback) {
  if (QWidget* owner = CurrentOwner()) return owner;
  if (QApplication::instance())
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return fallback;
}

QString WrapMessageText(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList out;
  for (const QString& paragraph : text.split('\n')) {
    QString line;
    for (const QString& unit : BreakUnits(paragraph)) {
      if (metrics.horizontalAdvance(line + unit) <= width) {
        line += unit;
        continue;
      }
      if (!line.trimmed().isEmpty()) out.push_back(line.trimmed());
      line.clear();
      if (unit.trimmed().isEmpty()) continue;  // no line begins with a blank
      QStringList cuts = CutWide(unit, metrics, width);
      line = cuts.takeLast();
      out += cuts;
    }
    out.push_back(line.trimmed());
  }
  return out.join('\n');
}

std::unique_ptr<QMessageBox> BuildMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                                             MessageButtons buttons, MessageAnswer defaultButton, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  // The texts break their lines with a carriage return.
  QString body = QString::fromStdString(text);
  body.replace("\r\n", "\n");
  body.replace('\r', '\n');
  box->setTextFormat(Qt::PlainText);
  // The box would wrap a text wider than half the screen itself, and on a
  // small screen anywhere, numbers and file names included: it gets lines
  // that fit, broken where Japanese text may break (the icon and margins
  // take the rest of the box's width).
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
  const int lineWidth = std::max(200, std::min(screenWidth / 2, 500) - 120);
  box->setText(WrapMessageText(body, QFontMetrics(box->font()), lineWidth));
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
  auto box = BuildMessageBox(text, title, icon, MessageButtons::Ok, MessageAnswer::Ok, MessageOwnerWindow(parent_));
  ExecOwned(box);
}

MessageAnswer QtMessageService::Ask(const std::string& text, const std::string& title, MessageIcon icon,
                                    MessageButtons buttons, MessageAnswer defaultButton) {
  auto box = BuildMessageBox(text, title, icon, buttons, defaultButton, MessageOwnerWindow(parent_));
  QPointer<QMessageBox> alive(box.get());
  ExecOwned(box);
  if (!alive) return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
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
