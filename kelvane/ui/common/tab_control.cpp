#include "kelvane/ui/common/tab_control.h"

namespace dravik::kelvane::ui {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    int previous = previous_;
    previous_ = index;
    emit Click(previous);
  });
}

QWidget* TabControl::AddTab(const QString& caption) {
  auto* page = new QWidget;
  // The first tab added becomes current without a Click: nothing was before.
  bool first = count() == 0;
  if (first) blockSignals(true);
  addTab(page, caption);
  if (first) {
    blockSignals(false);
    previous_ = 0;
  }
  return page;
}

void TabControl::SetTab(int index) { setCurrentIndex(index); }

}  // namespace dravik::kelvane::ui
