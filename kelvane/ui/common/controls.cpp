/*
 * Turns Qt's widget signals and events into the Click, Change, KeyPress and focus signals the page
 * code listens to. User actions arrive through Qt signals or overridden event handlers. Where Qt
 * would stay silent or signal differently for a write from code, the setter blocks Qt's signals
 * and emits the control's own signal once afterwards. Number boxes also keep the last accepted
 * text, which a refused entry falls back to when the focus leaves or a commit asks for the check.
 * Frames share one style object that draws the border through the caption.
 */
#include "kelvane/ui/common/controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionComplex>
#include <QSignalBlocker>
#include <algorithm>

#include "kelvane/data/numeric_text.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/option_group.h"

namespace dravik::kelvane::ui {

bool RaisesFocusEvents(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The named keys get fixed codes whatever text their event carries, so Return and the keypad's
// Enter both give 13. Other keys give the first UTF-16 unit of their text: a typed "A" gives 65.
int KeyAsciiOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  QString text = event->text();
  if (text.isEmpty()) return 0;
  return static_cast<int>(text.at(0).unicode());
}

// Posts the focus events so they run after the handler that moved the focus;
// both are posted, so LostFocus of the control left comes before GotFocus of
// the control entered.
#define DRAVIK_DEFINE_CONTROL_EVENTS(Class, Base)                                               \
  void Class::focusInEvent(QFocusEvent* event) {                                                \
    Base::focusInEvent(event);                                                                  \
    if (RaisesFocusEvents(event->reason()))                                                     \
      QMetaObject::invokeMethod(this, [this] { emit GotFocus(); }, Qt::QueuedConnection);       \
  }                                                                                             \
  void Class::focusOutEvent(QFocusEvent* event) {                                               \
    Base::focusOutEvent(event);                                                                 \
    if (RaisesFocusEvents(event->reason()))                                                     \
      QMetaObject::invokeMethod(this, [this] { emit LostFocus(); }, Qt::QueuedConnection);      \
  }                                                                                             \
  void Class::mouseMoveEvent(QMouseEvent* event) {                                              \
    Base::mouseMoveEvent(event);                                                                \
    emit MouseMove();                                                                           \
  }

// The posted calls have the control as their context object, so Qt drops them if it is destroyed
// before they run.
DRAVIK_DEFINE_CONTROL_EVENTS(TextBox, QLineEdit)
DRAVIK_DEFINE_CONTROL_EVENTS(CheckBox, QCheckBox)
DRAVIK_DEFINE_CONTROL_EVENTS(OptionButton, QRadioButton)
DRAVIK_DEFINE_CONTROL_EVENTS(ComboBox, QComboBox)
DRAVIK_DEFINE_CONTROL_EVENTS(CommandButton, QPushButton)
DRAVIK_DEFINE_CONTROL_EVENTS(ListBox, QListWidget)

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // Without tracking, Qt reports moves only while a button is held, and MouseMove would not follow
  // a plain hover.
  setMouseTracking(true);
  // textEdited is not emitted for setText, so a write through SetText raises Change once, from
  // SetText itself.
  connect(this, &QLineEdit::textEdited, this, [this] { emit Change(); });
  // Connected first, so the page's own LostFocus handlers see a refused text
  // already replaced.
  connect(this, &TextBox::LostFocus, this, [this] { RefuseTypedNumber(); });
}

void TextBox::SetText(const QString& text) {
  // Set before Change runs, so a handler that triggers the refusal check finds the text already
  // accepted.
  accepted_ = text;
  {
    // The block must end before Change is emitted: it silences every signal of this box, Change
    // included.
    QSignalBlocker block(this);
    setText(text);
  }
  emit Change();
}

// The text already in the box is not checked here. `messages` is kept as a plain pointer and must
// stay valid as long as the box can refuse a text.
void TextBox::DeclareNumber(NumberField field, UserInterface* messages) {
  field_ = std::move(field);
  messages_ = messages;
}

// Each call starts the refused flag anew. With "12" accepted and a typed text the field refuses,
// the first call restores "12" and returns true; a second call finds "12" unchanged, returns false
// and clears the flag.
bool TextBox::RefuseTypedNumber() {
  refused_ = false;
  if (!field_) return false;
  const QString typed = text();
  if (typed == accepted_) return false;
  if (std::optional<std::string> refusal = NumberRefusal(*field_, typed.toStdString())) {
    // The old text goes back before the message is shown, so a check that runs while the message
    // is open has nothing left to refuse.
    SetText(accepted_);
    refused_ = true;
    if (messages_) {
      // The box belongs to the box's window, a dialog's as the main one's.
      MessageOwner owner(window());
      messages_->ShowMessage(*refusal, kInputErrorTitle, MessageIcon::Critical);
    }
    return true;
  }
  // The accepted entry becomes the new fallback: after "12" is changed to a valid "15", a later
  // refusal restores "15".
  accepted_ = typed;
  return false;
}

void RefuseTypedNumbers(QWidget* root) {
  if (!QApplication::instance()) return;
  // findChildren searches all levels below `root` but not `root` itself.
  const QList<TextBox*> boxes = root ? root->findChildren<TextBox*>() : QList<TextBox*>();
  if (root) {
    for (TextBox* box : boxes) box->RefuseTypedNumber();
    return;
  }
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* box = qobject_cast<TextBox*>(widget)) box->RefuseTypedNumber();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  int key = KeyAsciiOf(event);
  if (key != 0) {
    emit KeyPress(key);
    // Only 0 has an effect; for any other value a handler leaves, the line edit processes the
    // original event.
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  emit DblClick();
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  setMouseTracking(true);
  connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
  setMouseTracking(true);
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    // toggled also fires when the option is cleared, which must not raise Click.
    if (!on) return;
    if (group_) group_->ClearOthers(this);
    emit Click();
  });
}

void OptionButton::nextCheckState() {
  if (!isChecked()) setChecked(true);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setMouseTracking(true);
  // activated comes only from a user's choice, so SetListIndex and Selector emit Click themselves.
  connect(this, &QComboBox::activated, this, [this] { emit Click(); });
  connect(this, &QComboBox::editTextChanged, this, [this] {
    // editTextChanged also fires for text set by code; the line edit's modified flag is set by
    // typing and reset by setText, which tells the two apart.
    if (lineEdit() && lineEdit()->isModified()) emit Change();
  });
}

void ComboBox::SetListIndex(int index) {
  if (index == currentIndex()) return;
  {
    QSignalBlocker block(this);
    setCurrentIndex(index);
  }
  emit Click();
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setMouseTracking(true);
  // Push buttons in a QDialog are auto-default, so Enter pressed in another control could
  // otherwise click one.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setMouseTracking(true);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when no entry is current, as after clearing the list; no Click runs then.
    if (row >= 0) emit Click();
  });
}

std::string ListBox::List(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? entry->text().toStdString() : std::string();
}

bool ListBox::Selected(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry && entry->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
  if (QListWidgetItem* entry = item(index)) entry->setSelected(selected);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

namespace {

// The windows place a frame's controls for a border that runs through the
// middle of its caption, about a caption's height above the first control.
// The default style draws the border below the whole caption line, and with
// the taller Japanese face that line crosses the first row of controls; this
// style draws it through the caption, with the caption kept clear of it.
class CaptionOnBorderStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() || (box->features & QStyleOptionFrame::Flat) ||
        !(box->subControls & SC_GroupBoxFrame)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QRect caption = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    // A one-pixel pen draws drawRect's right and bottom edges one pixel beyond its size, so the
    // rectangle is shrunk by one to stay inside the widget.
    QRect frame = option->rect.adjusted(0, 0, -1, -1);
    // For a caption 18 pixels high starting at 0, the top border runs at y = 8.
    frame.setTop(caption.center().y());
    painter->save();
    // The caption, widened by 2 pixels on each side, is cut out of the clip so the border does not
    // cross the text.
    painter->setClipRegion(QRegion(option->rect).subtracted(QRegion(caption.adjusted(-2, 0, 2, 0))));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
    QStyleOptionGroupBox title = *box;
    // The base style draws the rest without its own frame, which would add a second border.
    title.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &title, painter, widget);
  }
};

// setStyle takes no ownership, so the application object owns the shared style. The QPointer turns
// null when that object deletes it, and the next call makes a new one.
QStyle* FrameStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new CaptionOnBorderStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  setMouseTracking(true);
  setStyle(FrameStyle());
}

void Frame::SetBorderless(bool borderless) {
  setFlat(borderless);
  setStyleSheet(borderless ? "QGroupBox { border: 0; margin: 0; padding: 0; }" : "");
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
  QGroupBox::mouseMoveEvent(event);
  emit MouseMove();
}

void FillCombo(ComboBox* combo, const QStringList& items) {
  QSignalBlocker block(combo);
  combo->clear();
  // Qt makes the first entry current when an empty list is filled, so a following SetListIndex(0)
  // may raise no Click, whereas Selector does.
  combo->addItems(items);
}

void Selector(ComboBox* combo, const QString& text) {
  {
    QSignalBlocker block(combo);
    int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) {
      combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      combo->setCurrentIndex(-1);
    }
  }
  // Emitted outside the blocked scope, since a blocked combo box would drop its own Click.
  emit combo->Click();
}

}  // namespace dravik::kelvane::ui
