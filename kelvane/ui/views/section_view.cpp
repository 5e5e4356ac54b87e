/*
 * Lays out the page's controls in twips and turns their events into a rebuild and a repaint of the
 * pile section. Choice gathers the direction and the list entry, DrawSectionView builds geometry_
 * and window_ from them and the host's input, and Repaint paints from those two members. Repaint
 * never rebuilds, so a change of choice or input needs DrawSectionView first. Zooming and the band
 * go through navigator_, which shares window_ and the host's two state values with this class and
 * calls back here to fit and repaint.
 */
#include "kelvane/ui/views/section_view.h"

#include "kelvane/common/str_tool.h"
#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/views/navigation_controls.h"

namespace dravik::kelvane::ui {
namespace {

[[maybe_unused]] constexpr int kDirectionPerpendicular = 0;  // Op_gm61(0) 法線直角方向
constexpr int kDirectionParallel = 1;       // Op_gm61(1) 法線平行方向

}  // namespace

// The base reads host.frame before host is moved from; everything after must use host_. window_
// and host_ are declared ahead of navigator_, so they exist when it receives their pointers.
SectionView::SectionView(Host host)
    : QObject(host.frame),
      host_(std::move(host)),
      navigator_(ViewNavigation{&window_, host_.bandState, host_.zoomMode, 10.0,
                                [this] {
                                  // Fits to the geometry last built, without rebuilding it.
                                  FitViewExtents(window_, geometry_.SectionPoints, geometry_.SectionLines);
                                  SetViewScale(window_);
                                },
                                [this] { Repaint(); }, [this] { ShowBand(); }, [this] { zoomGroup_.Clear(); }}) {
  // Runs once all members exist, because the navigation controls are handed navigator_ and
  // zoomGroup_.
  Build(host_.frame);
}

void SectionView::Build(QWidget* frame) {
  Pic_bm6 = new PictureBox(frame);
  Pic_bm6->setObjectName("Pic_bm6");
  Pic_bm6->SetSizeTwips(ToTwips(kSectionPictureWidth), ToTwips(kSectionPictureHeight));
  PlaceTwips(Pic_bm6, 600, 330, 7095, 5775);
  // Makes one picture unit one pixel: at 15 twips a pixel, 7095 × 5775 twips are 473 × 385.
  Pic_bm6->Scale(0, 0, kSectionPictureWidth, kSectionPictureHeight);
  Pic_bm6->SetBackColor(QColor(0, 0, 0));
  Pic_bm6->SetFontSize(9.0);
  Pic_bm6->Cls();
  // The strips touch the picture's edges: the upper one ends at 90 + 240 = 330, the picture's top,
  // and the lower one starts at 330 + 5775 = 6105. Move them together with the picture.
  const NavigationControls navigation = BuildNavigationControls(
      frame, this, navigator_, zoomGroup_, Pic_bm6,
      {.strips = {{
           {"Vsb_gm(up)", {600, 90, 7095, 240}},
           {"Vsb_gm(down)", {600, 6105, 7095, 240}},
           {"Hsb_gm(left)", {360, 330, 240, 5775}},
           {"Hsb_gm(right)", {7695, 330, 240, 5775}}}},
       .zoomArray = "Op_gm6",
       .zoomIn = {9180, 2910, 1155, 555},
       .zoomPitch = 630,
       .fitName = "Bt_gm6(0)",
       .fitTop = 4170});
  ArrowStrips = navigation.arrowStrips;
  Op_gm6 = navigation.zoomOptions;
  Bt_gm6 = navigation.fitButton;

  Frm_gm06[1] = new Frame(QString(), frame);
  Frm_gm06[1]->setObjectName("Frm_gm06(1)");
  PlaceTwips(Frm_gm06[1], 8100, 90, 3480, 1110);
  const char* directionCaptions[] = {"法線直角方向", "法線平行方向"};
  for (int i = 0; i < 2; ++i) {
    auto* op = new OptionButton(QString::fromUtf8(directionCaptions[i]), Frm_gm06[1]);
    op->setObjectName(QString("Op_gm61(%1)").arg(i));
    PlaceTwips(op, 240, 210 + 420 * i, 2880, 360);
    directionGroup_.Add(i, op);
    // No index is passed on: the handler's callees read the direction from directionGroup_.
    connect(op, &OptionButton::Click, this, [this] { DirectionClick(); });
    Op_gm61[static_cast<std::size_t>(i)] = op;
  }

  Frm_gm06[2] = new Frame(QString(), frame);
  Frm_gm06[2]->setObjectName("Frm_gm06(2)");
  PlaceTwips(Frm_gm06[2], 8100, 1320, 3480, 1260);
  Cmb_gm60 = new ComboBox(Frm_gm06[2]);
  Cmb_gm60->setObjectName("Cmb_gm60");
  PlaceTwips(Cmb_gm60, 120, 210, 3240, 360);
  connect(Cmb_gm60, &ComboBox::Click, this, [this] { RowListClick(); });
  const char* stepCaptions[] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new CommandButton(QString::fromUtf8(stepCaptions[i]), Frm_gm06[2]);
    b->setObjectName(QString("Bt_gm61(%1)").arg(i));
    PlaceTwips(b, 120 + 825 * i, 720, 750, 390);
    connect(b, &CommandButton::Click, this, [this, i] { StepButtonClick(i); });
    Bt_gm61[static_cast<std::size_t>(i)] = b;
  }
}

// The result points into ParRowNumbers and PerpRowNumbers, so it must not be kept beyond the next
// refill of the list.
SectionChoice SectionView::Choice() const {
  SectionChoice c;
  c.perpendicular = Perpendicular();
  // The entry comes from the list's text, not from SectionRowIndex.
  c.entry = Cmb_gm60->findText(Cmb_gm60->currentText(), Qt::MatchExactly);
  if (Cmb_gm60->currentIndex() < 0) c.entry = -1;
  c.entryCount = Cmb_gm60->count();
  c.parRows = &ParRowNumbers;
  c.perpRows = &PerpRowNumbers;
  return c;
}

void SectionView::DrawSectionView() {
  if (!host_.input) return;
  // The ui:: is needed: the bare name would find this member instead of the free function.
  ui::DrawSectionView(host_.input(), Choice(), geometry_, window_, kSectionPictureWidth, kSectionPictureHeight);
}

void SectionView::Repaint() {
  Pic_bm6->Cls();
  if (host_.input) {
    SectionPaint paint{host_.input(), &geometry_, &window_, host_.labelOffset};
    PaintSectionView(*Pic_bm6, paint, 0);
  }
  ShowBand();
  Pic_bm6->update();
}

// Asks navigator_ afresh each time, so a band that has ended is also cleared from the picture.
void SectionView::ShowBand() {
  if (std::optional<BandCorners> band = navigator_.Band()) {
    Pic_bm6->SetRubberBox(QPointF(band->xa, band->ya), QPointF(band->xb, band->yb));
  } else {
    Pic_bm6->ClearRubberBand();
  }
}

void SectionView::BeforeShow() {
  DrawSectionView();
  Repaint();
}

void SectionView::AfterShow() {
  zoomGroup_.Clear();
  *host_.bandState = -1;
  *host_.zoomMode = -1;
  // Must follow the two resets, since navigator_ works on the same band state.
  ShowBand();
}

QStringList SectionView::RowListEntries() const {
  const bool parallelChosen = directionGroup_.Selected() == kDirectionParallel;
  // The list counts the rows across the chosen direction: 法線平行方向 takes count [1], the other option
  // count [0].
  const int count = parallelChosen ? EnteredPileRowCounts[1] : EnteredPileRowCounts[0];
  const char* label = parallelChosen ? "法線直角方向　杭" : "法線平行方向　杭";
  QStringList entries;
  for (int n = 1; n <= count; ++n) {
    // Numbers are positions 1..n, not the stored pile row numbers. They keep the entries distinct,
    // which the lookups by text rely on.
    Result<std::string> number = FormatRight(n, "#0", 8);
    entries << QString::fromUtf8(label) + QString::fromStdString(number ? *number : std::to_string(n)) +
                   QString::fromUtf8("  列目");
  }
  return entries;
}

void SectionView::RefillRowList(const std::array<std::int16_t, 2>& rowCounts,
                                const std::vector<std::int16_t>& parRows, const std::vector<std::int16_t>& perpRows) {
  EnteredPileRowCounts = rowCounts;
  ParRowNumbers = parRows;
  PerpRowNumbers = perpRows;
  // Without rows in both directions there is no row to choose: the list
  // keeps no entry of the rows entered before.
  if (rowCounts[0] < 1 || rowCounts[1] < 1) {
    FillCombo(Cmb_gm60, {});
    SectionRowIndex = 0;
    return;
  }
  const QStringList entries = RowListEntries();
  FillCombo(Cmb_gm60, entries);
  // front() needs an entry; the check above leaves both counts at 1 or more.
  Selector(Cmb_gm60, entries.front());
}

// Clears the picture directly, because Repaint would paint from the host's input again.
void SectionView::ForgetProject() {
  RefillRowList({0, 0}, {}, {});
  geometry_ = SectionGeometry{};
  Pic_bm6->Cls();
  Pic_bm6->ClearRubberBand();
  Pic_bm6->update();
}

void SectionView::DirectionClick() {
  if (EnteredPileRowCounts[0] > 0 && EnteredPileRowCounts[1] > 0) {
    const QStringList entries = RowListEntries();
    FillCombo(Cmb_gm60, entries);
    SectionRowIndex = 0;
    Selector(Cmb_gm60, entries.front());
  }
  // Runs even when the list was not refilled, so the picture follows the direction without rows
  // too.
  DrawSectionView();
  Repaint();
}

void SectionView::RowListClick() {
  const int found = Cmb_gm60->currentIndex() >= 0 ? Cmb_gm60->findText(Cmb_gm60->currentText(), Qt::MatchExactly)
                                                  : -1;
  // Text that matches no entry gives one past the last, for example 5 in a list of 5.
  SectionRowIndex = found >= 0 ? found : Cmb_gm60->count();
  DrawSectionView();
  Repaint();
}

void SectionView::StepButtonClick(int index) {
  const int count = Cmb_gm60->count();
  if (count < 1) return;  // nothing to step through
  if (index < 0 || index > 3) return;
  int next = SteppedPosition(index, SectionRowIndex, count);
  // An index left from a longer list stays within this one.
  if (next > count - 1) next = count - 1;
  // With 3 entries, a position of 5 becomes 2 and one of −1 becomes 0.
  if (next < 0) next = 0;
  SectionRowIndex = next;
  Selector(Cmb_gm60, Cmb_gm60->itemText(next));
}

}  // namespace dravik::kelvane::ui
