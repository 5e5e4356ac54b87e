#include "viewer/qt/viewer_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/qt/japanese_file_dialog.h"
#include "viewer/qt/page_renderer.h"

namespace dravik::viewer {
namespace {

// The grey around the sheet.
const QColor kGround(128, 128, 128);
// Pixels per figure unit at 100 %: the sheet as large as on paper, at the
// 96 pixels an inch of a screen's logical pixels.
constexpr double kActualSize = kMillimetresPerUnit / 25.4 * 96.0;
// The steps of the zoom keys, in percent, as document readers offer them.
constexpr double kZoomSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
// A wheel step is 15 degrees, in eighths of a degree.
constexpr int kWheelStep = 120;

double StepAbove(double percent) {
  for (double step : kZoomSteps) {
    if (step > percent * 1.001) return step;
  }
  return kZoomSteps[std::size(kZoomSteps) - 1];
}

double StepBelow(double percent) {
  for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
    if (*step < percent / 1.001) return *step;
  }
  return kZoomSteps[0];
}

}  // namespace

PageView::PageView(Report& report, QWidget* parent) : QWidget(parent), report_(report) { SetScale(scale_); }

void PageView::SetPage(int index) {
  if (index == page_) return;
  page_ = index;
  drawn_ = report_.DrawPage(index);
  update();
}

void PageView::SetScale(double scale) {
  scale_ = scale;
  resize(sizeHint());
  update();
}

QRectF PageView::Sheet() const {
  return {QPointF(kMargin, kMargin), QSizeF(std::round(kPaperWidth * scale_), std::round(kPaperHeight * scale_))};
}

QSize PageView::sizeHint() const {
  const QRectF sheet = Sheet();
  return {static_cast<int>(sheet.width()) + 2 * kMargin, static_cast<int>(sheet.height()) + 2 * kMargin};
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  if (page_ < 0) return;
  RenderPage(painter, Sheet(), drawn_);
}

PageArea::PageArea(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setBackgroundRole(QPalette::Dark);
  QPalette ground = palette();
  ground.setColor(QPalette::Dark, kGround);
  setPalette(ground);
  // Room for a corner of the page however small the window.
  setMinimumSize(120, 120);
}

void PageArea::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !zoomByWheel) {
    QScrollArea::wheelEvent(event);
    return;
  }
  // Touchpads send the angle in small parts: a step is taken whole.
  wheelAngle_ += event->angleDelta().y();
  const int steps = wheelAngle_ / kWheelStep;
  wheelAngle_ -= steps * kWheelStep;
  if (steps != 0) zoomByWheel(steps, event->position());
  event->accept();
}

void PageArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (resized) resized();
}

ViewerWindow::ViewerWindow(Report report) : QWidget(nullptr), report_(std::move(report)) {
  setWindowTitle(QStringLiteral("帳票"));
  chapters_ = new QListWidget;
  for (const ChapterInfo& chapter : report_.chapters) chapters_->addItem(QString::fromStdString(chapter.title));
  chapters_->setMinimumWidth(80);
  view_ = new PageView(report_);
  area_ = new PageArea;
  area_->setWidget(view_);
  empty_ = new QLabel(QStringLiteral("表示する帳票がありません"));
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setMinimumSize(120, 120);

  previous_ = new QPushButton(QStringLiteral("前のページ"));
  next_ = new QPushButton(QStringLiteral("次のページ"));
  counter_ = new QLabel;
  counter_->setMinimumWidth(80);
  counter_->setAlignment(Qt::AlignCenter);
  auto* zoomOut = new QPushButton(QStringLiteral("縮小"));
  auto* zoomIn = new QPushButton(QStringLiteral("拡大"));
  zoom_ = new QLabel;
  zoom_->setMinimumWidth(56);
  zoom_->setAlignment(Qt::AlignCenter);
  auto* fitWidth = new QPushButton(QStringLiteral("幅に合わせる"));
  auto* fitPage = new QPushButton(QStringLiteral("ページ全体"));
  pdf_ = new QPushButton(QStringLiteral("PDF保存"));
  auto* close = new QPushButton(QStringLiteral("閉じる"));
  zoomOut->setToolTip(QStringLiteral("縮小 (Ctrl+-)"));
  zoomIn->setToolTip(QStringLiteral("拡大 (Ctrl++)"));
  fitWidth->setToolTip(QStringLiteral("幅に合わせる (Ctrl+0)"));
  for (QPushButton* b : {previous_, next_, zoomOut, zoomIn, fitWidth, fitPage, pdf_, close}) {
    b->setFocusPolicy(Qt::NoFocus);
  }

  // The buttons stand in a bar of their own above the page: a window too
  // narrow for all of them keeps the rest behind the bar's extension
  // button rather than over the page.
  auto* bar = new QToolBar;
  bar->setFloatable(false);
  bar->setMovable(false);
  bar->addWidget(previous_);
  bar->addWidget(counter_);
  bar->addWidget(next_);
  bar->addSeparator();
  bar->addWidget(zoomOut);
  bar->addWidget(zoom_);
  bar->addWidget(zoomIn);
  bar->addWidget(fitWidth);
  bar->addWidget(fitPage);
  bar->addSeparator();
  bar->addWidget(pdf_);
  bar->addWidget(close);

  auto* pages = new QSplitter(Qt::Horizontal);
  pages->setChildrenCollapsible(false);
  pages->addWidget(chapters_);
  pages->addWidget(area_);
  pages->addWidget(empty_);
  // A window made smaller takes its room from the page and the list
  // alike, the list keeping a fifth of what it loses.
  pages->setStretchFactor(0, 1);
  pages->setStretchFactor(1, 4);
  pages->setStretchFactor(2, 4);
  pages->setSizes({200, 800, 800});
  status_ = new QStatusBar;
  status_->setSizeGripEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(pages, 1);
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
  connect(zoomOut, &QPushButton::clicked, this, [this] { ZoomOut(); });
  connect(zoomIn, &QPushButton::clicked, this, [this] { ZoomIn(); });
  connect(fitWidth, &QPushButton::clicked, this, [this] { FitToWidth(); });
  connect(fitPage, &QPushButton::clicked, this, [this] { FitWholePage(); });
  connect(pdf_, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // The keys work whichever control has the focus: PageUp and PageDown turn
  // the pages; Ctrl with + (or =, beside it unshifted), - and 0 zoom in,
  // out and back to the width, as in document readers.
  auto key = [this](QKeySequence keys, auto action) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  key(QKeySequence(Qt::Key_PageDown), [this] { ShowPage(page_ + 1); });
  key(QKeySequence(Qt::Key_PageUp), [this] { ShowPage(page_ - 1); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ZoomIn(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ZoomIn(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomOut(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FitToWidth(); });
  area_->zoomByWheel = [this](int steps, QPointF at) {
    double percent = zoomPercent();
    for (; steps > 0; --steps) percent = StepAbove(percent);
    for (; steps < 0; ++steps) percent = StepBelow(percent);
    ZoomTo(percent, at);
  };
  area_->resized = [this] { Refit(); };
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
  area_->setVisible(!empty);
  empty_->setVisible(empty);
  pdf_->setEnabled(!empty);
  for (QPushButton* b : {zoomOut, zoomIn, fitWidth, fitPage}) b->setEnabled(!empty);
  // Large enough for the page fitted to its width to print a figure's
  // small texts legibly, on a screen that has the room.
  QSize size(1280, 1000);
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  Refit();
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
  const int shown = page_;
  page_ = std::clamp(index, 0, count - 1);
  view_->SetPage(page_);
  // Another page is shown from its top.
  if (page_ != shown) area_->verticalScrollBar()->setValue(0);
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

double ViewerWindow::zoomPercent() const { return view_->scale() / kActualSize * 100; }

void ViewerWindow::ZoomIn() { ZoomTo(StepAbove(zoomPercent())); }

void ViewerWindow::ZoomOut() { ZoomTo(StepBelow(zoomPercent())); }

void ViewerWindow::FitToWidth() {
  fit_ = Fit::Width;
  Refit();
}

void ViewerWindow::FitWholePage() {
  fit_ = Fit::Page;
  Refit();
}

void ViewerWindow::ZoomTo(double percent, std::optional<QPointF> anchor) {
  fit_ = Fit::None;
  Scale(percent / 100 * kActualSize, anchor);
}

void ViewerWindow::Refit() {
  if (fit_ == Fit::None) return;
  // The room without scroll bars; half a pixel spare, so that the sheet's
  // rounding never asks for a scroll bar.
  const QSize room = area_->maximumViewportSize();
  const double width = room.width() - 2 * PageView::kMargin - 0.5;
  const double height = room.height() - 2 * PageView::kMargin - 0.5;
  double scale = std::min(width / kPaperWidth, height / kPaperHeight);
  if (fit_ == Fit::Width) {
    scale = width / kPaperWidth;
    // A sheet taller than the room scrolls: the bar takes its width.
    if (kPaperHeight * scale > height) scale = (width - area_->verticalScrollBar()->sizeHint().width()) / kPaperWidth;
  }
  // The top of the page shown stays where it is.
  Scale(scale, QPointF(area_->viewport()->width() / 2.0, 0));
}

void ViewerWindow::Scale(double scale, std::optional<QPointF> anchor) {
  // Fitted into a tiny window the sheet may be smaller than the first step;
  // no zoom goes past the last.
  scale = std::clamp(scale, 0.01 * kActualSize, kZoomSteps[std::size(kZoomSteps) - 1] / 100 * kActualSize);
  const QWidget* viewport = area_->viewport();
  const QPointF at = anchor.value_or(QPointF(viewport->width() / 2.0, viewport->height() / 2.0));
  // The point of the sheet under the anchor, in fractions of the sheet.
  const QRectF before = view_->Sheet();
  const QPointF sheetAt = at - QPointF(view_->pos()) - before.topLeft();
  const double fx = sheetAt.x() / before.width(), fy = sheetAt.y() / before.height();
  view_->SetScale(scale);
  const QRectF after = view_->Sheet();
  area_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(after.left() + fx * after.width() - at.x())));
  area_->verticalScrollBar()->setValue(static_cast<int>(std::lround(after.top() + fy * after.height() - at.y())));
  zoom_->setText(QStringLiteral("%1%").arg(std::lround(zoomPercent())));
}

}  // namespace dravik::viewer
