/*
 * Looks for controls that cannot be read by comparing rectangles, in three passes: children
 * against their group box's border and caption, labels against the width of their text, and
 * buttons against the figures. Visibility is judged relative to the widget passed in, so that
 * widget need not be shown itself. The passes append to one list through the report lambda, and a
 * control can appear in it more than once.
 */
#include "kelvane/ui/common/testkit/legibility.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <algorithm>

#include "kelvane/ui/common/picture_box.h"

namespace dravik::kelvane::ui::testkit {
namespace {

// Object name, then a label's text or a group box's title; the class name stands in only when all
// of these give nothing.
QString Where(const QWidget* w) {
  QString name = w->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(w)) name += " \"" + label->text() + "\"";
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) name += " [" + box->title() + "]";
  return name.isEmpty() ? QString(w->metaObject()->className()) : name;
}

}  // namespace

std::vector<std::string> IllegibleControls(QWidget* subTab) {
  std::vector<std::string> found;
  auto report = [&](const QWidget* w, const char* what) {
    found.push_back((Where(w) + " " + what).toStdString());
  };
  for (QGroupBox* frame : subTab->findChildren<QGroupBox*>()) {
    if (!frame->isVisibleTo(subTab) || frame->isFlat() || frame->title().isEmpty()) continue;
    // The option is filled by hand so that the style can be asked where it puts the caption.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The border runs through the middle of the caption's line.
    QRect border = frame->rect().adjusted(0, 0, -1, -1);
    border.setTop(
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame).center().y());
    // The caption's glyphs: the em of the face below its typographic top,
    // inside the taller line the style gives the caption.
    QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const QFontMetrics metrics(frame->font());
    const int em = QFontInfo(frame->font()).pixelSize();
    // With an ascent of 14 and an em of 12, 0.88 * 12 + 0.5 cuts to 11, so the top moves down 3
    // pixels. The max keeps it from moving up when the ascent is the smaller.
    caption.setTop(caption.top() + std::max(0, metrics.ascent() - static_cast<int>(0.88 * em + 0.5)));
    caption.setHeight(em - 1);  // a pixel's rounding below the glyphs is no cover
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisibleTo(subTab)) continue;
      const QRect at = child->geometry();
      if (at.top() >= frame->height() || at.left() >= frame->width()) continue;  // laid out of sight
      // A child over the caption is reported for that alone, not for the top edge too; the other
      // three edges are tested independently.
      if (at.intersects(caption)) report(child, "covers its frame's caption");
      else if (at.top() < border.top() && at.bottom() > border.top()) report(child, "crosses its frame's top edge");
      if (at.bottom() > border.bottom() && at.top() < border.bottom())
        report(child, "crosses its frame's bottom edge");
      if (at.left() < border.left() && at.right() > border.left()) report(child, "crosses its frame's left edge");
      if (at.right() > border.right() && at.left() < border.right()) report(child, "crosses its frame's right edge");
    }
  }
  for (QLabel* label : subTab->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(subTab) || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
      continue;
    // text() returns the markup here, whose width says nothing about what is drawn.
    if (label->textFormat() == Qt::RichText) continue;
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    // One pixel of overrun is tolerated: a text of 101 pixels passes in a width of 100, one of 102
    // does not.
    if (needed > label->contentsRect().width() + 1) report(label, "is cut short by its label");
  }
  for (PictureBox* picture : subTab->findChildren<PictureBox*>()) {
    if (!picture->isVisibleTo(subTab)) continue;
    // Picture and button may have different parents, so both are mapped to subTab before they are
    // compared.
    const QRect at(picture->mapTo(subTab, QPoint(0, 0)), picture->size());
    for (QAbstractButton* button : subTab->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(subTab) || picture->isAncestorOf(button)) continue;
      // A tab bar's own scroll arrows show only while its tabs overflow it.
      if (qobject_cast<const QTabBar*>(button->parentWidget())) continue;
      if (QRect(button->mapTo(subTab, QPoint(0, 0)), button->size()).intersects(at))
        report(button, ("covers the figure " + picture->objectName()).toUtf8().constData());
    }
  }
  return found;
}

}  // namespace dravik::kelvane::ui::testkit
