/*
 * Builds the start-up window once, in its constructor, and lets a key press dismiss it. Sizes and
 * positions are given in twips and converted to pixels for the screen. The window owns its labels
 * as children, and closing it also deletes it.
 */
#include "kelvane/ui/main/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/main/artwork.h"

namespace dravik::kelvane::ui {

SplashWindow::SplashWindow(const std::string& versionText, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmSplash");
  // Closing deletes the object, so it must be created with new, and a pointer kept elsewhere
  // dangles once a key has closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ToPixels(4800), ToPixels(3000));
  // Created before the two labels, because later siblings stack above earlier ones; the
  // transparent labels then show the picture behind them.
  auto* background = new QLabel(this);
  background->setPixmap(SplashBackground(width(), height()));
  background->setGeometry(rect());

  productName_ = new QLabel("Dravik", this);
  productName_->setObjectName("lblProductName");
  QFont title = JapaneseFont(20.25);
  title.setBold(true);
  title.setItalic(true);
  productName_->setFont(title);
  productName_->setAlignment(Qt::AlignCenter);
  productName_->setStyleSheet("color: white; background: transparent;");
  PlaceTwips(productName_, 0, 600, 4800, 720);

  version_ = new QLabel(QString::fromStdString("ﾊﾞｰｼﾞｮﾝ " + versionText), this);
  version_->setObjectName("lblVersion");
  QFont versionFont = JapaneseFont(12);
  versionFont.setBold(true);
  version_->setFont(versionFont);
  version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  version_->setStyleSheet("color: white; background: transparent;");
  PlaceTwips(version_, 1200, 1440, 3360, 420);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  // Lets the window take keyboard focus, which keyPressEvent depends on.
  setFocusPolicy(Qt::StrongFocus);
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
  event->accept();
  close();
}

}  // namespace dravik::kelvane::ui
