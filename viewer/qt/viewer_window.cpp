#include "viewer/qt/viewer_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/qt/japanese_file_dialog.h"
#include "viewer/qt/page_renderer.h"

namespace dravik::viewer {

PageView::PageView(Report& report, QWidget* parent) : QWidget(parent), report_(report) {
  setMinimumSize(300, 420);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PageView::SetPage(int index) {
  if (index == page_) return;
  page_ = index;
  drawn_ = report_.DrawPage(index);
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(128, 128, 128));
  if (page_ < 0) return;
  const double margin = 8;
  const double width = std::max(1.0, this->width() - 2 * margin);
  const double height = std::max(1.0, this->height() - 2 * margin);
  const double scale = std::min(width / kPaperWidth, height / kPaperHeight);
  const QSizeF paper(kPaperWidth * scale, kPaperHeight * scale);
  const QRectF sheet(QPointF((this->width() - paper.width()) / 2, (this->height() - paper.height()) / 2), paper);
  RenderPage(painter, sheet, drawn_);
}

ViewerWindow::ViewerWindow(Report report) : QWidget(nullptr), report_(std::move(report)) {
  setWindowTitle(QStringLiteral("帳票"));
  chapters_ = new QListWidget;
  for (const ChapterInfo& chapter : report_.chapters) chapters_->addItem(QString::fromStdString(chapter.title));
  chapters_->setMaximumWidth(260);
  view_ = new PageView(report_);
  empty_ = new QLabel(QStringLiteral("表示する帳票がありません"));
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setMinimumSize(300, 420);

  previous_ = new QPushButton(QStringLiteral("前のページ"));
  next_ = new QPushButton(QStringLiteral("次のページ"));
  counter_ = new QLabel;
  counter_->setMinimumWidth(80);
  counter_->setAlignment(Qt::AlignCenter);
  pdf_ = new QPushButton(QStringLiteral("PDF保存"));
  auto* close = new QPushButton(QStringLiteral("閉じる"));
  for (QPushButton* b : {previous_, next_, pdf_, close}) b->setFocusPolicy(Qt::NoFocus);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(previous_);
  buttons->addWidget(counter_);
  buttons->addWidget(next_);
  buttons->addStretch();
  buttons->addWidget(pdf_);
  buttons->addWidget(close);
  auto* pages = new QHBoxLayout;
  pages->addWidget(chapters_);
  pages->addWidget(view_, 1);
  pages->addWidget(empty_, 1);
  status_ = new QStatusBar;
  status_->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pages, 1);
  layout->addLayout(buttons);
  layout->addWidget(status_);

  askPdfFile = [this] {
    QFileDialog dialog(this, QStringLiteral("PDF保存"), QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("report.pdf"));
    platform::UseJapaneseFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
  };
  showError = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("PDF保存"), text); };

  connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(pdf_, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // PageUp and PageDown turn the pages whichever control has the focus.
  connect(new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this,
          [this] { ShowPage(page_ + 1); });
  connect(new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this,
          [this] { ShowPage(page_ - 1); });
  // Choosing a chapter, by click or key, shows its first page.
  auto showChapter = [this](int row) {
    if (row >= 0 && row < static_cast<int>(report_.chapters.size())) {
      ShowPage(report_.chapters[static_cast<std::size_t>(row)].firstPage);
    }
  };
  connect(chapters_, &QListWidget::currentRowChanged, this, showChapter);
  connect(chapters_, &QListWidget::itemClicked, this,
          [this, showChapter](QListWidgetItem* item) { showChapter(chapters_->row(item)); });

  const bool empty = report_.PageCount() == 0;
  view_->setVisible(!empty);
  empty_->setVisible(empty);
  pdf_->setEnabled(!empty);
  resize(900, 1000);
  ShowPage(0);
}

void ViewerWindow::ShowPage(int index) {
  const int count = pageCount();
  if (count == 0) {
    counter_->setText(QStringLiteral("0 / 0"));
    previous_->setEnabled(false);
    next_->setEnabled(false);
    return;
  }
  page_ = std::clamp(index, 0, count - 1);
  view_->SetPage(page_);
  counter_->setText(QStringLiteral("%1 / %2").arg(page_ + 1).arg(count));
  previous_->setEnabled(page_ > 0);
  next_->setEnabled(page_ + 1 < count);
  const int chapter = report_.PageChapter(page_);
  if (chapters_->currentRow() != chapter) {
    const QSignalBlocker block(chapters_);
    chapters_->setCurrentRow(chapter);
  }
}

QString ViewerWindow::statusText() const { return status_->currentMessage(); }

void ViewerWindow::SavePdf() {
  QString file = askPdfFile();
  if (file.isEmpty()) return;
  if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
  if (Status written = WritePdf(report_, file); !written) {
    status_->clearMessage();
    showError(QString::fromStdString(written.error()));
    return;
  }
  status_->showMessage(QStringLiteral("PDFを保存しました: %1 (%2 ページ)")
                           .arg(QFileInfo(file).absoluteFilePath())
                           .arg(report_.PageCount()));
}


}  // namespace dravik::viewer
