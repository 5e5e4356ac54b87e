#pragma once
// The controls of a view's navigation (view_navigation.h) on its page: the
// picture's mouse buttons and pointer, the four arrow strips around the picture (the ends of the two scroll bars
// behind it), the zoom options 拡　大 / 縮　小 and the fit button 全　体, each
// wired to the view's navigator. Both views of the main window build them
// here; each passes its own places and names.

#include <QObject>
#include <array>

#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/views/view_navigation.h"

namespace dravik::kelvane::ui {

struct ArrowStripPlace {
  const char* name = "";
  TwipsRect place;
};

struct NavigationControlsLayout {
  std::array<ArrowStripPlace, 4> strips;  // up, down, left, right
  const char* zoomArray = "";             // the options are <zoomArray>(0) and (1)
  TwipsRect zoomIn;                       // 拡　大; 縮　小 lies zoomPitch below
  int zoomPitch = 0;
  const char* fitName = "";
  int fitTop = 0;  // the fit button has the options' left, width and height
};

struct NavigationControls {
  std::array<CommandButton*, 4> arrowStrips{};  // up, down, left, right
  std::array<OptionButton*, 2> zoomOptions{};   // 拡　大, 縮　小
  CommandButton* fitButton = nullptr;           // 全　体
};

// Creates the controls on `frame` in this order (strips, options, button),
// joins the options to `zoomGroup` and connects their events and the mouse
// events of `picture` to `navigator` for as long as `context` lives.
NavigationControls BuildNavigationControls(QWidget* frame, QObject* context, ViewNavigator& navigator,
                                           OptionGroup& zoomGroup, PictureBox* picture,
                                           const NavigationControlsLayout& layout);

}  // namespace dravik::kelvane::ui
