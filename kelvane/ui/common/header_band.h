#pragma once
// The header rows of an input grid kept in sight while its data rows scroll:
// a second view of the grid's own cells, laid over the top of the grid's
// viewport once the grid has scrolled down, showing the fixed rows (their
// texts, fonts, colours and merged cells) at their own heights and following
// the grid's column widths and horizontal scroll. It takes no click and no
// focus; the wheel turned over it scrolls the grid.

#include <QTableView>

namespace dravik::kelvane::ui {

class HeaderBand : public QTableView {
  Q_OBJECT
 public:
  // Lays itself over `grid` and follows its sizes and scrolling.
  explicit HeaderBand(QTableView* grid);

  // The number of header rows shown (the grid's fixed rows).
  void SetRows(int rows);
  // Pixels of the header rows: what the band covers of the viewport.
  int BandHeight() const;
  // True while the band covers the top of the grid's viewport.
  bool Covering() const { return isVisible(); }
  // Lays the band out again from the grid.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* grid_;
  int rows_ = 0;
};

}  // namespace dravik::kelvane::ui
