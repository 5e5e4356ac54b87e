#pragma once
// The standard controls of the windows with the events the page code is
// written against:
//
// - Change runs whenever a text box's text is written, by the engineer or by
//   code, also when the new text equals the old one: the page fills rely on
//   their Change handlers running.
// - Click of an option button runs when it becomes selected, of a check box
//   whenever its state changes, by the engineer or by code.
// - GotFocus and LostFocus are posted: a handler that moves the focus (a
//   KeyPress handler committing a cell editor and handing the focus back to
//   its grid) finishes before the control it left sees LostFocus, and the
//   next control's GotFocus follows that LostFocus. Neither is raised when
//   the whole window loses or regains activation or a pop-up opens.
// - KeyPress carries the character code (13 Enter, 8 Backspace, 27 Escape);
//   a handler that sets it to 0 swallows the key.
//
// Every control can join a ControlArray (control_array.h), which hands the
// handlers the control's index.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "kelvane/data/number_field.h"

class QKeyEvent;

namespace dravik::kelvane {
class UserInterface;
}

namespace dravik::kelvane::ui {

class OptionGroup;

// True for a focus change between controls; false for the activation of the
// window or the opening of a pop-up, which raise no focus events.
bool RaisesFocusEvents(Qt::FocusReason reason);

// The character code of a key as the KeyPress handlers see it; 0 for keys
// that carry no character (arrows, function keys).
int KeyAsciiOf(const QKeyEvent* event);

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const { return text().toStdString(); }
  // Writes the text and raises Change, equal or not.
  void SetText(const QString& text);
  void SetText(const std::string& text) { SetText(QString::fromStdString(text)); }
  void SetText(const char* text) { SetText(QString::fromUtf8(text)); }
  // Makes the box a number box of `field`. From then on a typed text the
  // field refuses (NumberRefusal) is replaced by the text the box held when
  // it was last written from code or last accepted, and the refusal is said
  // through `messages` (when given): whenever the box loses the focus, before
  // any LostFocus handler of the page runs, and whenever a commit reads the
  // box (RefuseTypedNumbers). A text written from code is never refused.
  void DeclareNumber(NumberField field, UserInterface* messages);
  const std::optional<NumberField>& Field() const { return field_; }
  // The refusal above, now; true when the typed text was refused.
  bool RefuseTypedNumber();
  // Whether the last refusal check refused the typed text: read by a
  // LostFocus handler, it tells a text just refused from one taken.
  bool RefusedOnLeaving() const { return refused_; }
  // Selects the whole text, or puts the caret after the last character.
  void SelectAllText() { selectAll(); }
  void CaretToEnd() { deselect(); setCursorPosition(static_cast<int>(text().size())); }

 signals:
  void Change();
  void KeyPress(int& keyAscii);
  void DblClick();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString accepted_;
  bool refused_ = false;
  std::optional<NumberField> field_;
  UserInterface* messages_ = nullptr;
};

// Refuses the typed text of every number box under `root` (of every window
// when null) that its field refuses: a commit reads no text the engineer was
// not told about, also when the box still has the focus.
void RefuseTypedNumbers(QWidget* root = nullptr);

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
  int Value() const { return isChecked() ? 1 : 0; }
  // Any value but 0 shows the check mark; Click runs when the state changes.
  void SetValue(int value) { setChecked(value != 0); }
 signals:
  void Click();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(const QString& caption = {}, QWidget* parent = nullptr);
  bool Value() const { return isChecked(); }
  // Selecting raises Click (when it was not selected); the other options of
  // the group are cleared first.
  void SetValue(bool selected) { setChecked(selected); }
 signals:
  void Click();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // A click on the selected option keeps it selected.
  void nextCheckState() override;

 private:
  friend class OptionGroup;
  OptionGroup* group_ = nullptr;
};

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  int ListIndex() const { return currentIndex(); }
  int ListCount() const { return count(); }
  std::string Text() const { return currentText().toStdString(); }
  std::string List(int index) const { return itemText(index).toStdString(); }
  // Selects an entry from code; Click runs when the entry changes.
  void SetListIndex(int index);
 signals:
  // The engineer chose an entry, or code selected one (SetListIndex, Selector).
  void Click();
  // The text of an editable combo box was typed.
  void Change();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(const QString& caption = {}, QWidget* parent = nullptr);
 signals:
  void Click();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// A list of entries; Click runs when the current entry changes, by the
// engineer or by code.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  int ListIndex() const { return currentRow(); }
  void SetListIndex(int index) { setCurrentRow(index); }
  int ListCount() const { return count(); }
  std::string List(int index) const;
  void AddItem(const QString& text) { addItem(text); }
  // Whether entry `index` is selected (lists that allow several).
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
 signals:
  void Click();
  void DblClick();
  void GotFocus();
  void LostFocus();
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A frame with a caption grouping controls; its pointer moves feed the
// status-bar help.
class Frame : public QGroupBox {
  Q_OBJECT
 public:
  explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);
  // Border style 0 draws neither border nor caption (the sub-tab frames).
  void SetBorderless(bool borderless);
 signals:
  void MouseMove();
 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// Fills a combo box's list without running any of its handlers.
void FillCombo(ComboBox* combo, const QStringList& items);

// Shows `text` in a combo box from code and runs its Click at once, also when
// that entry was already shown: the Click handlers of the choice lists set
// the controls that depend on the choice. A text that is no entry of a list
// of fixed entries selects nothing (and still runs Click); an editable combo
// box shows it as typed.
void Selector(ComboBox* combo, const QString& text);

}  // namespace dravik::kelvane::ui
