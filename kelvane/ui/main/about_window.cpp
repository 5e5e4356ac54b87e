/*
 * Lays out a small fixed-size dialog whose link is a read-only, frameless line edit made to look
 * like text. The constructor forms the folder's URL once, for both the shown text and the opener.
 * A mouse press on the link is caught by the event filter, which calls FollowLink to recolour it
 * and pass the URL on.
 */
#include "kelvane/ui/main/about_window.h"

#include <QEvent>
#include <QPalette>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/main/artwork.h"

namespace dravik::kelvane::ui {

QUrl ProgramFolderUrl(const std::filesystem::path& programFolder) {
  return QUrl::fromLocalFile(QString::fromStdString(programFolder.string()));
}

AboutWindow::AboutWindow(const std::string& versionText, const std::filesystem::path& programFolder,
                         LinkOpener opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      url_(ProgramFolderUrl(programFolder)),
      opener_(std::move(opener)) {
  setObjectName("frmAbout");
  setWindowTitle("Dravikのﾊﾞｰｼﾞｮﾝ情報");
  setFixedSize(ToPixels(5730), ToPixels(3000));

  auto* icon = new QLabel(this);
  // The icon holds pictures of 16, 32 and 64 pixels, so 48 is met by shrinking the largest.
  icon->setPixmap(ProgramIcon().pixmap(48, 48));
  PlaceTwips(icon, 240, 240, 720, 720);

  auto* title0 = new QLabel("Dravik", this);
  title0->setObjectName("lblTitle(0)");
  QFont big = JapaneseFont(14);
  big.setBold(true);
  title0->setFont(big);
  PlaceTwips(title0, 1200, 240, 4300, 420);
  auto* title1 = new QLabel("桟橋上部工（床版・梁）の設計計算", this);
  title1->setObjectName("lblTitle(1)");
  PlaceTwips(title1, 1200, 720, 4300, 300);

  version_ = new QLabel(QString::fromStdString("ﾊﾞｰｼﾞｮﾝ " + versionText), this);
  version_->setObjectName("lblVersion");
  PlaceTwips(version_, 1200, 1080, 4300, 300);

  link_ = new QLineEdit(url_.toString(), this);
  link_->setObjectName("Text5");
  link_->setReadOnly(true);
  link_->setFrame(false);
  link_->setCursor(Qt::PointingHandCursor);
  QFont underlined = link_->font();
  underlined.setUnderline(true);
  link_->setFont(underlined);
  QPalette blue = link_->palette();
  blue.setColor(QPalette::Text, QColor(0, 0, 255));
  // With the window's own colour as its base, the field does not stand out as an input box.
  blue.setColor(QPalette::Base, palette().color(QPalette::Window));
  link_->setPalette(blue);
  // Shows a long address from its start rather than its end.
  link_->setCursorPosition(0);
  // QLineEdit has no clicked signal, so the press is taken from its events.
  link_->installEventFilter(this);
  PlaceTwips(link_, 1200, 1560, 4300, 300);

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("cmdOk");
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  PlaceTwips(ok_, 4200, 2340, 1260, 420);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
}

void AboutWindow::FollowLink() {
  QPalette purple = link_->palette();
  purple.setColor(QPalette::Text, QColor(128, 0, 128));
  link_->setPalette(purple);
  // Calling an empty std::function would throw; without an opener the link only changes colour.
  if (opener_) opener_(url_);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == link_ && event->type() == QEvent::MouseButtonPress) {
    FollowLink();
    // The press ends here, so the line edit neither moves its cursor nor starts a selection. Other
    // events take the usual way.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace dravik::kelvane::ui
