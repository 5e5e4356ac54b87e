#include "kelvane/ui/common/flex_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <algorithm>

#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {
namespace {

constexpr int kDefaultColWidthTwips = 960;
constexpr int kDefaultRowHeightTwips = 240;

// The cells keep one pixel of room on either side of their text, where the
// style would keep three: the column widths were laid out for a narrower
// face (its kana proportional), and the longest captions would otherwise
// lose their last letters ("許容ひび割れ幅 Wlim", 115 pixels, in a column
// of 1800 twips, 119 pixels inside its grid line).
class CellTextMarginStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    // An item view's text margin is this margin plus one.
    if (metric == PM_FocusFrameHMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(ToPixels(kDefaultColWidthTwips));
  verticalHeader()->setDefaultSectionSize(ToPixels(kDefaultRowHeightTwips));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  auto* cellStyle = new CellTextMarginStyle;
  cellStyle->setParent(this);
  setStyle(cellStyle);
  SetRows(2);
  SetCols(2);

  // A second view of the same cells shows the fixed rows over the top of
  // the viewport; mouse events pass through to the grid.
  frozenRows_ = new QTableView(this);
  frozenRows_->setModel(model());
  frozenRows_->setStyle(cellStyle);
  frozenRows_->setFocusPolicy(Qt::NoFocus);
  frozenRows_->setAttribute(Qt::WA_TransparentForMouseEvents);
  frozenRows_->horizontalHeader()->hide();
  frozenRows_->verticalHeader()->hide();
  frozenRows_->horizontalHeader()->setMinimumSectionSize(1);
  frozenRows_->verticalHeader()->setMinimumSectionSize(1);
  frozenRows_->setFrameShape(QFrame::NoFrame);
  frozenRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozenRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozenRows_->setSelectionMode(QAbstractItemView::NoSelection);
  frozenRows_->setWordWrap(false);
  frozenRows_->setHorizontalScrollMode(horizontalScrollMode());
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    frozenRows_->setColumnWidth(col, size);
    PlaceFrozenRows();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
    frozenRows_->setRowHeight(row, size);
    PlaceFrozenRows();
  });
  connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { PlaceFrozenRows(); });
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { PlaceFrozenRows(); });
  PlaceFrozenRows();
}

int FlexGrid::FixedRowsHeightPx() const {
  int height = 0;
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) height += rowHeight(r);
  return height;
}

void FlexGrid::PlaceFrozenRows() {
  if (!frozenRows_) return;
  for (int c = 0; c < columnCount(); ++c) frozenRows_->setColumnWidth(c, columnWidth(c));
  for (int r = 0; r < rowCount(); ++r) frozenRows_->setRowHeight(r, rowHeight(r));
  frozenRows_->clearSpans();
  // The merged header cells, each once from its top-left cell.
  std::vector<std::vector<bool>> covered(static_cast<std::size_t>(std::max(rowCount(), 0)),
                                         std::vector<bool>(static_cast<std::size_t>(std::max(columnCount(), 0))));
  for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      int rows = rowSpan(r, c), cols = columnSpan(r, c);
      if (covered[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] || (rows == 1 && cols == 1)) continue;
      frozenRows_->setSpan(r, c, rows, cols);
      for (int rr = r; rr < r + rows && rr < rowCount(); ++rr)
        for (int cc = c; cc < c + cols && cc < columnCount(); ++cc)
          covered[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] = true;
    }
  }
  int height = FixedRowsHeightPx();
  QRect area = viewport()->geometry();
  frozenRows_->setGeometry(area.x(), area.y(), area.width(), std::min(height, area.height()));
  frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  // Only needed once the data rows have scrolled under it.
  frozenRows_->setVisible(height > 0 && verticalScrollBar()->value() > 0);
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  PlaceFrozenRows();
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  PlaceFrozenRows();
}

QTableWidgetItem* FlexGrid::Item(int row, int col) const {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    const_cast<FlexGrid*>(this)->setItem(row, col, cell);
    const_cast<FlexGrid*>(this)->StyleCell(row, col);
  }
  return cell;
}

void FlexGrid::StyleCell(int row, int col) {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) return;
  bool fixed = IsFixed(row, col);
  Qt::ItemFlags flags = Qt::ItemIsEnabled;
  if (!fixed) flags |= Qt::ItemIsSelectable;
  cell->setFlags(flags);
  if (fixed) cell->setBackground(fixedColor_);
  // A caption keeps its ink while the grid is disabled (a run disables the
  // window): the disabled text grey would vanish into the fixed cells' grey.
  // Only the ink given here is taken back when the cell stops being fixed.
  // A colour the window gave the cell stays.
  constexpr int kCaptionInkRole = Qt::UserRole + 71;
  const QColor ink = palette().color(QPalette::Active, QPalette::WindowText);
  const bool inked = cell->data(kCaptionInkRole).toBool() && cell->foreground().style() == Qt::SolidPattern &&
                     cell->foreground().color() == ink;
  if (fixed && (inked || cell->foreground().style() == Qt::NoBrush)) {
    cell->setForeground(ink);
    cell->setData(kCaptionInkRole, true);
  } else {
    if (!fixed && inked) cell->setForeground(QBrush());
    cell->setData(kCaptionInkRole, QVariant());
  }
  std::size_t c = static_cast<std::size_t>(col);
  const auto& alignments = fixed ? fixedAlignment_ : colAlignment_;
  Qt::Alignment a = c < alignments.size() && alignments[c] ? alignments[c] : (Qt::AlignLeft | Qt::AlignVCenter);
  cell->setTextAlignment(a);
}

void FlexGrid::StyleAll() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) StyleCell(r, c);
}

// Every cell has its item, so fixed cells show their colour before any text
// is written into them.
void FlexGrid::EnsureItems() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) Item(r, c);
}

void FlexGrid::SetRows(int rows) {
  setRowCount(std::max(rows, 0));
  EnsureItems();
}
void FlexGrid::SetCols(int cols) {
  setColumnCount(std::max(cols, 0));
  colAlignment_.resize(static_cast<std::size_t>(columnCount()));
  fixedAlignment_.resize(static_cast<std::size_t>(columnCount()));
  EnsureItems();
}
void FlexGrid::SetFixedRows(int rows) {
  fixedRows_ = rows;
  StyleAll();
  PlaceFrozenRows();
}
void FlexGrid::SetFixedCols(int cols) {
  fixedCols_ = cols;
  StyleAll();
}

QString FlexGrid::CellText(int row, int col) const {
  QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text() : QString();
}

std::string FlexGrid::TextMatrix(int row, int col) const { return CellText(row, col).toStdString(); }

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setText(text);
}

void FlexGrid::SetRowText(int row, const QString& tabSeparated) {
  QStringList parts = tabSeparated.split('\t');
  for (int c = 0; c < parts.size() && c < columnCount(); ++c) SetTextMatrix(row, c, parts[c]);
}

void FlexGrid::AddItem(const QString& tabSeparated) {
  SetRows(rowCount() + 1);
  SetRowText(rowCount() - 1, tabSeparated);
}

void FlexGrid::SetRow(int row) { setCurrentCell(row, std::max(currentColumn(), 0)); }
void FlexGrid::SetCol(int col) { setCurrentCell(std::max(currentRow(), 0), col); }
void FlexGrid::ClearCurrentCell() {
  setCurrentCell(-1, -1);
  clearSelection();
}

int FlexGrid::ColWidth(int col) const { return ToTwips(columnWidth(col)); }
void FlexGrid::SetColWidth(int col, int twips) { setColumnWidth(col, ToPixels(twips)); }
int FlexGrid::RowHeight(int row) const { return ToTwips(rowHeight(row)); }
void FlexGrid::SetRowHeight(int row, int twips) { setRowHeight(row, ToPixels(twips)); }

// The viewport lies inside the grid's frame; the place of a cell is counted
// from the grid's outer corner, as an editor laid over it needs.
int FlexGrid::CellLeft() const { return ToTwips(viewport()->x() + columnViewportPosition(currentColumn())); }
int FlexGrid::CellTop() const { return ToTwips(viewport()->y() + rowViewportPosition(currentRow())); }
int FlexGrid::CellWidth() const { return ColWidth(currentColumn()); }
int FlexGrid::CellHeight() const { return RowHeight(currentRow()); }

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= columnCount()) return;
  colAlignment_[static_cast<std::size_t>(col)] = alignment;
  for (int r = 0; r < rowCount(); ++r) StyleCell(r, col);
}

void FlexGrid::SetFixedAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= columnCount()) return;
  fixedAlignment_[static_cast<std::size_t>(col)] = alignment;
  for (int r = 0; r < rowCount(); ++r) StyleCell(r, col);
}

void FlexGrid::SetBackColorFixed(const QColor& color) {
  fixedColor_ = color;
  StyleAll();
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setBackground(color);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  QTableWidgetItem* cell = item(row, col);
  if (!cell || cell->background().style() == Qt::NoBrush) return palette().color(QPalette::Base);
  return cell->background().color();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
  if (QTableWidgetItem* cell = Item(row, col)) cell->setForeground(color);
}

void FlexGrid::MergeCells(int row, int col, int rowSpan, int colSpan) {
  setSpan(row, col, rowSpan, colSpan);
  PlaceFrozenRows();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  QPoint p = event->position().toPoint() + viewport()->pos();
  emit MouseDown(static_cast<int>(event->button()), ToTwips(p.x()), ToTwips(p.y()));
  // A click on a fixed cell does not make it current (the fixed rows cover
  // the data rows scrolled under them).
  QModelIndex index = indexAt(event->position().toPoint());
  bool onFrozenRows = frozenRows_->isVisible() && event->position().y() < FixedRowsHeightPx();
  if (onFrozenRows || (index.isValid() && IsFixed(index.row(), index.column()))) {
    pressed_ = true;
    return;
  }
  QTableWidget::mousePressEvent(event);
  pressed_ = true;
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (pressed_) {
    pressed_ = false;
    emit Click();
  }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  int key = KeyAsciiOf(event);
  if (key != 0 && key != 9) {
    emit KeyPress(key);
    event->accept();
    return;
  }
  const int row = currentRow(), col = currentColumn();
  QTableWidget::keyPressEvent(event);
  if (currentRow() != row || currentColumn() != col) emit RowColChange();
}

// A key, as a click, never makes a fixed cell current: Page Up stops at
// the first data row, Home at the first data column.
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
  if (!next.isValid() || !IsFixed(next.row(), next.column())) return next;
  if (rowCount() <= fixedRows_ || columnCount() <= fixedCols_) return currentIndex();
  return model()->index(std::max(next.row(), fixedRows_), std::max(next.column(), fixedCols_));
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (RaisesFocusEvents(event->reason()))
    QMetaObject::invokeMethod(this, [this] { emit GotFocus(); }, Qt::QueuedConnection);
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  if (RaisesFocusEvents(event->reason()))
    QMetaObject::invokeMethod(this, [this] { emit LostFocus(); }, Qt::QueuedConnection);
}

}  // namespace dravik::kelvane::ui
