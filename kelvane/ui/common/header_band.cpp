/*
 * Mirrors the top rows of a table view in a child view on the same model, so no cell data is
 * copied. Place() does all the layout: SetRows() calls it, and the constructor connects the grid's
 * resize, scroll and model signals to it. Each run rebuilds sizes, spans, position and visibility
 * from the grid's present state. Since rows_ starts at 0, the band stays hidden until SetRows()
 * gets a positive count.
 */
#include "kelvane/ui/common/header_band.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace dravik::kelvane::ui {

HeaderBand::HeaderBand(QTableView* grid) : QTableView(grid), grid_(grid) {
  setObjectName("HeaderBand");
  // The grid needs its model before the band is made: the signals below are connected to this
  // model only.
  setModel(grid->model());
  setStyle(grid->style());
  setFont(grid->font());
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A larger minimum would widen narrow columns here and put them out of line with the grid's.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setShowGrid(grid->showGrid());
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  viewport()->installEventFilter(this);
  hide();

  connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
  connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
  connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
  connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
  connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Place(); });
  connect(grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { Place(); });
  connect(grid->model(), &QAbstractItemModel::rowsInserted, this, [this] { Place(); });
  connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] { Place(); });
}

void HeaderBand::SetRows(int rows) {
  rows_ = std::max(rows, 0);
  Place();
}

int HeaderBand::BandHeight() const {
  int height = 0;
  // Rows beyond the model add nothing: with rows_ 3 and two rows of 20 and 24 pixels the height is
  // 44.
  for (int r = 0; r < rows_ && r < grid_->model()->rowCount(); ++r) height += grid_->rowHeight(r);
  return height;
}

void HeaderBand::Place() {
  const int rows = grid_->model()->rowCount();
  const int cols = grid_->model()->columnCount();
  for (int c = 0; c < cols; ++c) setColumnWidth(c, grid_->columnWidth(c));
  for (int r = 0; r < rows_ && r < rows; ++r) setRowHeight(r, grid_->rowHeight(r));
  // Spans of the previous layout would otherwise outlive a merge the grid has since changed.
  clearSpans();
  // Each merged header cell once, from its top-left cell (the grid answers
  // the span of every cell a merge covers).
  std::vector<std::vector<bool>> covered(static_cast<std::size_t>(std::min(rows_, rows)),
                                         std::vector<bool>(static_cast<std::size_t>(cols)));
  for (int r = 0; r < rows_ && r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int down = grid_->rowSpan(r, c);
      const int across = grid_->columnSpan(r, c);
      if (covered[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] || (down == 1 && across == 1)) continue;
      // A merge reaching into the data rows is cut at the band's end: with rows_ 2, one starting
      // at row 1 and three rows deep becomes one row deep.
      setSpan(r, c, std::min(down, rows_ - r), across);
      for (int rr = r; rr < r + down && rr < rows_ && rr < rows; ++rr)
        for (int cc = c; cc < c + across && cc < cols; ++cc)
          covered[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] = true;
    }
  const QRect area = grid_->viewport()->geometry();
  const int height = BandHeight();
  setGeometry(area.x(), area.y(), area.width(), std::min(height, area.height()));
  // The scroll bar clamps the value to its range, which depends on the column widths and the
  // band's width, so both are set first.
  horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
  verticalScrollBar()->setValue(0);
  // Only needed once the data rows have scrolled under it: at the top the
  // grid shows its header rows itself.
  const bool cover = height > 0 && grid_->verticalScrollBar()->value() > 0;
  if (cover != isVisible()) setVisible(cover);
  if (cover) raise();
}

bool HeaderBand::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport() && event->type() == QEvent::Wheel) {
    // The grid scrolls during this call; returning true then keeps the band from scrolling its own
    // rows.
    QCoreApplication::sendEvent(grid_->viewport(), event);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace dravik::kelvane::ui
