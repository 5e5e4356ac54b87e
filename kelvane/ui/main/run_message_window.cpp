#include "kelvane/ui/main/run_message_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "kelvane/ui/common/placement.h"

namespace dravik::kelvane::ui {

RunMessageWindow::RunMessageWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmMSG");
  setWindowTitle("Dravik");
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(ToPixels(kRunMessageWidthTwips), ToPixels(kRunMessageHeightTwips));

  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  label_->setAlignment(Qt::AlignCenter);
  // The label is one line of the application's font high at least: a font
  // taller than the design's 195 twips must not lose the lower part of its
  // text.
  const int height = std::max(ToPixels(kRunMessageLabelHeightTwips), label_->fontMetrics().height());
  label_->setGeometry(ToPixels(kRunMessageLabelLeftTwips), ToPixels(kRunMessageLabelTopTwips),
                      ToPixels(kRunMessageLabelWidthTwips), height);

  cancel_ = new QPushButton(QString::fromUtf8(kRunCancelCaption), this);
  cancel_->setObjectName("CmdCancel");
  cancel_->setGeometry(ToPixels(kRunMessageButtonLeftTwips), ToPixels(kRunMessageButtonTopTwips),
                       ToPixels(kRunMessageButtonWidthTwips), ToPixels(kRunMessageButtonHeightTwips));
  cancel_->setDefault(true);
  connect(cancel_, &QPushButton::clicked, this, &RunMessageWindow::CancelRequested);
}

void RunMessageWindow::ShowStopping() {
  stopping_ = true;
  label_->setText(QString::fromUtf8(kRunStoppingText));
  cancel_->setEnabled(false);
  if (isVisible()) repaint();
}

void RunMessageWindow::ShowText(const QString& text, QWidget* main) {
  // A run asked to stop keeps saying so through the stages it still passes.
  if (!(stopping_ && isVisible())) label_->setText(text);
  if (isVisible()) return;
  stopping_ = false;
  label_->setText(text);
  cancel_->setEnabled(true);
  if (main) {
    if (!windowHandle()) create();
    if (QWindow* owner = main->window()->windowHandle()) windowHandle()->setTransientParent(owner);
    CentreOn(main->window());
  }
  show();
  // Escape reaches the window that has the focus: the main window is
  // disabled while the run lasts, so this one takes it.
  cancel_->setFocus();
  activateWindow();
}

void RunMessageWindow::CloseWindow() {
  closing_ = true;
  close();
  closing_ = false;
  stopping_ = false;
  cancel_->setEnabled(true);
}

void RunMessageWindow::CentreOn(const QWidget* main) {
  const QRect outer = main->frameGeometry();
  const QRect own = frameGeometry();
  move(outer.x() + outer.width() / 2 - own.width() / 2, outer.y() + outer.height() / 2 - own.height() / 2);
}

void RunMessageWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    event->ignore();
    emit CancelRequested();
    return;
  }
  QWidget::closeEvent(event);
}

void RunMessageWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    emit CancelRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace dravik::kelvane::ui
