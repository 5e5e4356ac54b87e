/*
 * Keeps the sentence about an unused input as a dynamic property of its control, and has an event
 * filter owned by that control read it back into the status label when the pointer enters.
 */
#include "kelvane/ui/common/unused_input.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace dravik::kelvane::ui {

namespace {

constexpr const char* kSentenceProperty = "dravikUnusedInput";

class UnusedInputHelp : public QObject {
 public:
  UnusedInputHelp(QWidget* control, StatusLabel* status) : QObject(control), status_(status) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter && status_)
      status_->setText(watched->property(kSentenceProperty).toString());
    return false;
  }

 private:
  QPointer<StatusLabel> status_;
};

}  // namespace

void NoteUnusedInput(QWidget* control, const QString& why, StatusLabel* status) {
  if (!control) return;
  // Asked before the property is set, as setting it makes it valid: a second call then replaces
  // the sentence without adding a second filter, and the first call's label stays in use.
  const bool installed = control->property(kSentenceProperty).isValid();
  control->setProperty(kSentenceProperty, why);
  if (!installed) control->installEventFilter(new UnusedInputHelp(control, status));
}

void ShowAsUnusedInput(QWidget* control, const QString& why, StatusLabel* status) {
  if (!control) return;
  NoteUnusedInput(control, why, status);
  control->setEnabled(false);
}

QString UnusedInputSentence(const QWidget* control) {
  return control ? control->property(kSentenceProperty).toString() : QString();
}

}  // namespace dravik::kelvane::ui
