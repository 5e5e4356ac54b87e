// The pile-head force grid GridofDMN of sub-tab 2: one section (supports or
// spans) of the beam line chosen as study position of the check direction,
// moment and shear per load situation, a row per sign. The captions over the
// column pairs are the boxes Txt_Dmy laid over row 0.

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"

namespace dravik::kelvane::ui {

namespace {

int Situations(bool perpendicular) { return perpendicular ? 4 : 2; }

// The rows the grid shows without scrolling.
constexpr int kPileHeadRowsInSight = 22;

// The row labels' column: 400 twips, or as wide as the label of the last
// of `items` needs ("10 + " and beyond), so that no label is cut short.
int PileHeadLabelColumnTwips(const EditGrid& g, int items) {
  // As wide as the grid's own cell needs for the label: its text, its
  // margins and its grid line.
  QStyleOptionViewItem option;
  option.initFrom(&g);
  option.font = g.font();
  option.features = QStyleOptionViewItem::HasDisplay;
  int needed = 0;
  for (const char* sign : {" + ", " - "}) {
    option.text = QString::number(items) + sign;
    needed = std::max(needed, g.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &g).width());
  }
  return std::max(400, ToTwips(needed + 1));
}

}  // namespace

void ExternalForcePage::FillPileHeadSectionList() {
  ShownPileHeadSection = kSupportSection;
  FillCombo(Cmb_gm53, {kSupportSection, kSpanSection});
  Selector(Cmb_gm53, kSupportSection);
}

void ExternalForcePage::SetupPileHeadForceGrid() {
  EditGrid& g = *GridofDMN;
  const bool perpendicular = host_.page1.designOption(3);
  const std::int16_t direction = state_.data.conditions.CheckDirection;
  g.SetRedraw(false);
  g.Reset();
  const int cols = perpendicular ? 9 : 5;
  g.SetCols(cols);
  g.SetRows(PileHeadGridRows(state_.data.pier, direction));
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  // The supports are the most items of the line.
  const int labelColumn = PileHeadLabelColumnTwips(g, PileHeadItemCount(state_.data.pier, direction, 0));
  g.SetColWidth(0, labelColumn);
  // Rows beyond those in sight bring the vertical scroll bar, which takes
  // its width from the columns: the force columns give it up between them,
  // so that the columns never scroll sideways, the captions laid over row 0
  // stay over their pairs and the row labels stay whole.
  const int scrollBar = g.Rows() > kPileHeadRowsInSight
                            ? ToTwips(g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g) + 1)
                            : 0;
  const int forceColumn = 900 - (scrollBar + cols - 2) / (cols - 1);
  for (int c = 1; c < cols; ++c) {
    g.SetTextMatrix(1, c, c % 2 == 1 ? "M (kN・m)" : "S (kN)");
    g.SetColWidth(c, forceColumn);
    // The largest size at which the unit fits its column with a few pixels
    // either side.
    if (QTableWidgetItem* header = g.item(1, c)) {
      QFont font = g.font();
      while (font.pointSizeF() > 6.0 &&
             QFontMetrics(font).horizontalAdvance(header->text()) > ToPixels(forceColumn) - 10)
        font.setPointSizeF(font.pointSizeF() - 0.5);
      header->setFont(font);
    }
    // The file writes each force "##0.000" in 11 characters: a typed number
    // it cannot hold is refused, and so is an emptied cell, which would be
    // stored as 0. A typed value is stored as typed and shown as the values
    // the page fills in read.
    g.SetColField(c, fields::PileHeadForce.Shown("##0.000"));
    g.SetColShownFormat(c, "##0.000");
    g.SetColHelp(c, QString::fromUtf8(kPileHeadHelp[static_cast<std::size_t>(c - 1)]));
  }
  g.SetHelpLabel(host_.status);
  g.SetHelpVisible(true);
  g.SetRedraw(true);
  PileHeadGridWidthTwips = labelColumn + 900 * (cols - 1) + 100;
  const TwipsRect place = GeometryTwips(&g);
  const int rowHeight = g.RowHeight(0);
  PlaceTwips(&g, place.left, place.top, PileHeadGridWidthTwips, kPileHeadRowsInSight * rowHeight + 100);

  for (int i = 0; i < 4; ++i) {
    Txt_Dmy[i]->SetText(kPileHeadCaptions[static_cast<std::size_t>(i)]);
    for (TextBox* box : {Txt_Dmy[i], Txt_Dmy2[i]}) {
      box->hide();
      box->setEnabled(false);
    }
  }
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (int i = 0; i < Situations(perpendicular); ++i) {
    TextBox* under = Txt_Dmy2[i];
    TextBox* caption = Txt_Dmy[i];
    under->SetText(std::string());
    for (TextBox* box : {under, caption}) {
      QPalette palette = box->palette();
      palette.setColor(QPalette::Base, face);
      box->setPalette(palette);
      box->show();
      box->setEnabled(true);
    }
    // Both exactly over the pair's cells of row 0, inside the grid lines:
    // the caption's letters need the row's whole height.
    const int first = 1 + 2 * i;
    const QPoint cell = g.mapTo(caption->parentWidget(),
                                QPoint(g.frameWidth() + g.columnViewportPosition(first), g.frameWidth()));
    const QRect pair(cell, QSize(g.columnWidth(first) + g.columnWidth(first + 1) - 1, g.rowHeight(0) - 1));
    under->setGeometry(pair);
    caption->setGeometry(pair);
    under->raise();
    caption->raise();
  }
}

void ExternalForcePage::ShowPileHeadForceGrid(int section) {
  EditGrid& g = *GridofDMN;
  g.SetRedraw(false);
  SetupPileHeadForceGrid();
  g.SetRedraw(false);
  InputData& data = state_.data;
  PreparePileHeadForceLines(data.pileHeadForces, data.pier);
  const std::int16_t direction = data.conditions.CheckDirection;
  const int items = PileHeadItemCount(data.pier, direction, section);
  const std::vector<PileHeadForceRecord>* records = PileHeadSectionOf(data.pileHeadForces, data.pier, direction, section);
  const std::vector<std::string> texts = PileHeadRowTexts(records, items, Situations(host_.page1.designOption(3)));
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].empty()) g.SetRowText(static_cast<int>(i) + 2, QString::fromStdString(texts[i]));
  for (int r = std::max(2 * items + 2, 2); r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, QString());
  g.SetRedraw(true);
}

void ExternalForcePage::StorePileHeadForceGrid(int section) {
  EditGrid& g = *GridofDMN;
  g.EndEdit();
  InputData& data = state_.data;
  const std::int16_t direction = data.conditions.CheckDirection;
  std::vector<PileHeadForceRecord>* records = PileHeadSectionOf(data.pileHeadForces, data.pier, direction, section);
  if (!records) return;
  const int items = PileHeadItemCount(data.pier, direction, section);
  // The parallel direction shows 常時 and 地震時 only; 牽引時 and 接岸時 keep
  // their values.
  const int situations = std::min(Situations(direction == 0), (g.Cols() - 1) / 2);
  StorePileHeadRows(*records, std::min(items, (g.Rows() - 2) / 2), situations,
                    [&g](int row, int col) { return g.TextMatrix(row, col); });
}

int ExternalForcePage::PileHeadSectionPosition() const { return ChoicePosition(*Cmb_gm53); }

void ExternalForcePage::PileHeadSectionClick() {
  const std::string shown = Cmb_gm53->Text();
  if (shown == ShownPileHeadSection) return;
  if (!ShownPileHeadSection.empty()) StorePileHeadForceGrid(ShownPileHeadSection == Cmb_gm53->List(0) ? 0 : 1);
  ShowPileHeadForceGrid(shown == Cmb_gm53->List(0) ? 0 : 1);
  ShownPileHeadSection = shown;
}

}  // namespace dravik::kelvane::ui
