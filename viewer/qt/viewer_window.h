#pragma once
// The viewer's window: the buttons in a bar above, the chapter list beside
// the page, the page in an area that scrolls, the status line below. The
// page is shown at a zoom: fitted to the area's width (the default), the
// whole sheet, or a step of the zoom in and out keys. A parentless
// top-level window.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "viewer/report_layout.h"

namespace dravik::viewer {

// One page of the report, the A4 sheet at the window's zoom on a grey
// ground a margin wide: the widget is as large as the sheet and its margin.
class PageView : public QWidget {
 public:
  // Grey around the sheet, in pixels.
  static constexpr int kMargin = 8;

  explicit PageView(Report& report, QWidget* parent = nullptr);
  // Draws page `index` once; repaints reuse it.
  void SetPage(int index);
  // Pixels per figure unit; the widget takes the sheet's size.
  void SetScale(double scale);
  double scale() const { return scale_; }
  // The sheet in the widget's pixels.
  QRectF Sheet() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Report& report_;
  int page_ = -1;
  Page drawn_;
  double scale_ = 0.1;
};

// The area the page scrolls in: Ctrl with the wheel zooms instead of
// scrolling, and a change of size lets a fitted zoom fit again.
class PageArea : public QScrollArea {
 public:
  explicit PageArea(QWidget* parent = nullptr);
  // Wheel steps (positive away from the user) at a point of the viewport.
  std::function<void(int steps, QPointF at)> zoomByWheel;
  std::function<void()> resized;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int wheelAngle_ = 0;  // eighths of a degree not yet taken as a step
};

class ViewerWindow : public QWidget {
 public:
  enum class Fit { Width, Page, None };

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

  // The zoom: the next step in or out from the zoom shown, kept as the
  // window changes size; or the page fitted to the area's width or whole
  // into it, fitted again as the window changes size.
  void ZoomIn();
  void ZoomOut();
  void FitToWidth();
  void FitWholePage();
  Fit fit() const { return fit_; }
  // The zoom in percent of the sheet's size on paper (96 pixels an inch).
  double zoomPercent() const;
  QString zoomText() const { return zoom_->text(); }

 private:
  // Shows the page at `percent`, the point `anchor` of the viewport (its
  // centre when none) staying over the same point of the sheet.
  void ZoomTo(double percent, std::optional<QPointF> anchor = std::nullopt);
  // The page fitted again, where a fit is asked for.
  void Refit();
  // Pixels per figure unit, the anchor as for ZoomTo.
  void Scale(double scale, std::optional<QPointF> anchor);

  Report report_;
  int page_ = 0;
  Fit fit_ = Fit::Width;
  QListWidget* chapters_ = nullptr;
  PageArea* area_ = nullptr;
  PageView* view_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* counter_ = nullptr;
  QLabel* zoom_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* pdf_ = nullptr;
  QStatusBar* status_ = nullptr;
};

}  // namespace dravik::viewer
