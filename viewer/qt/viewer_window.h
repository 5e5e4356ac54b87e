#pragma once
// The viewer's window: the chapter list beside the page, the page buttons,
// the page counter, PDF保存 and 閉じる. A parentless top-level window.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QWidget>

#include <functional>

#include "viewer/report_layout.h"

namespace dravik::viewer {

// One page of the report, the A4 sheet as large as the widget allows.
class PageView : public QWidget {
 public:
  explicit PageView(Report& report, QWidget* parent = nullptr);
  // Draws page `index` once; repaints reuse it.
  void SetPage(int index);
  QSize sizeHint() const override { return {620, 860}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Report& report_;
  int page_ = -1;
  Page drawn_;
};

class ViewerWindow : public QWidget {
 public:
  explicit ViewerWindow(Report report);

  // Asks where to save the PDF (a file dialog; the tests put their answer
  // here); an empty name cancels.
  std::function<QString()> askPdfFile;
  // Shows why the PDF could not be written.
  std::function<void(const QString&)> showError;

  void ShowPage(int index);
  int page() const { return page_; }
  int pageCount() const { return report_.PageCount(); }
  QString counterText() const { return counter_->text(); }
  QString emptyText() const { return empty_->isVisible() ? empty_->text() : QString(); }
  // PDF保存: asks for a file and writes every page; the status line then
  // names the file written.
  void SavePdf();
  QString statusText() const;

 private:
  Report report_;
  int page_ = 0;
  QListWidget* chapters_ = nullptr;
  PageView* view_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* counter_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QStatusBar* status_ = nullptr;
};

}  // namespace dravik::viewer
