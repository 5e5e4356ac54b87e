/*
 * Builds a view's navigation widgets and forwards their events, and those of an existing picture,
 * to one navigator. The handlers hold the navigator by reference, so it must outlive the
 * connections, which end when the context or the sending widget is destroyed. The returned struct
 * only holds pointers to the new widgets and deletes nothing.
 */
#include "kelvane/ui/views/navigation_controls.h"

namespace dravik::kelvane::ui {

NavigationControls BuildNavigationControls(QWidget* frame, QObject* context, ViewNavigator& navigator,
                                           OptionGroup& zoomGroup, PictureBox* picture,
                                           const NavigationControlsLayout& layout) {
  QObject::connect(picture, &PictureBox::MouseDown, context,
                   [&navigator](int button, double x, double y) { navigator.MouseDown(button, x, y); });
  QObject::connect(picture, &PictureBox::MouseMove, context,
                   [&navigator](int, double x, double y) { navigator.MouseMove(x, y); });

  NavigationControls controls;
  // The strip's caption, its scroll bar and the value a click sets it to.
  struct Strip {
    const char* caption;
    bool horizontal;
    int value;
  };
  // The order must match layout.strips and controls.arrowStrips, because one index i serves all
  // three.
  static constexpr Strip kStrips[] = {{"▲", false, -1}, {"▼", false, 1}, {"◀", true, -1}, {"▶", true, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Strip& s = kStrips[i];
    const ArrowStripPlace& at = layout.strips[i];
    auto* b = new CommandButton(QString::fromUtf8(s.caption), frame);
    b->setObjectName(at.name);
    // Keeps a click on a strip from taking the keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(b, at.place.left, at.place.top, at.place.width, at.place.height);
    // Copied so that the handler owns its values after this loop pass ends.
    const bool horizontal = s.horizontal;
    const int value = s.value;
    QObject::connect(b, &CommandButton::Click, context,
                     [&navigator, horizontal, value] { navigator.ArrowClick(horizontal, value); });
    controls.arrowStrips[i] = b;
  }

  const TwipsRect& z = layout.zoomIn;
  const char* zoomCaptions[] = {"拡　大", "縮　小"};
  for (int i = 0; i < 2; ++i) {
    auto* op = new OptionButton(QString::fromUtf8(zoomCaptions[i]), frame);
    // The index becomes part of the name: an array name of "opt" gives "opt(0)" and "opt(1)".
    op->setObjectName(QString("%1(%2)").arg(layout.zoomArray).arg(i));
    // With top 1000 and pitch 400, the options lie at 1000 and 1400.
    PlaceTwips(op, z.left, z.top + layout.zoomPitch * i, z.width, z.height);
    // The same i is the option's key in the group and the mode passed to the navigator, so the two
    // must stay equal.
    zoomGroup.Add(i, op);
    QObject::connect(op, &OptionButton::Click, context, [&navigator, i] { navigator.ZoomModeClick(i); });
    controls.zoomOptions[static_cast<std::size_t>(i)] = op;
  }
  controls.fitButton = new CommandButton(QString::fromUtf8("全　体"), frame);
  controls.fitButton->setObjectName(layout.fitName);
  PlaceTwips(controls.fitButton, z.left, layout.fitTop, z.width, z.height);
  QObject::connect(controls.fitButton, &CommandButton::Click, context, [&navigator] { navigator.FitButton(); });
  return controls;
}

}  // namespace dravik::kelvane::ui
