#pragma once
// What the engineer cannot read on a window: a control that crosses a
// border of its frame or covers its caption, a caption cut short by its
// label, a button laid over a figure. Every window a test pictures is held
// to it (testkit::Figshot), every page and sub-tab by the every-page test.

#include <QWidget>
#include <string>
#include <vector>

namespace dravik::kelvane::ui::testkit {

// One line per fault found among the visible descendants of `area`.
std::vector<std::string> IllegibleControls(QWidget* area);

}  // namespace dravik::kelvane::ui::testkit
