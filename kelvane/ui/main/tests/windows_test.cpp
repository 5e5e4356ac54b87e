// The splash and version windows.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/about_window.h"
#include "kelvane/ui/main/splash_window.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui::testing {
namespace {

TEST(Splash, TitleAndVersionAndAnyKeyClosesIt) {
  // Created on the heap without a parent because the window deletes itself when a key closes it;
  // on the stack it would be destroyed twice.
  auto* splash = new SplashWindow("1.2.0");
  EXPECT_EQ(splash->ProductName()->text().toStdString(), "Dravik");
  EXPECT_EQ(splash->Version()->text().toStdString(), "ﾊﾞｰｼﾞｮﾝ 1.2.0");
  // Qt reports pixels, while the expected sizes are in twips.
  EXPECT_EQ(splash->width() * kTwipsPerPixel, 4800);
  EXPECT_EQ(splash->height() * kTwipsPerPixel, 3000);
  EXPECT_TRUE(splash->ProductName()->font().bold());
  EXPECT_TRUE(splash->ProductName()->font().italic());
  splash->show();
  QApplication::processEvents();
  testkit::Figshot(splash, "splash");
  // Turns null when the window is destroyed, whereas the plain pointer would go on holding the old
  // address.
  QPointer<SplashWindow> alive(splash);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // Delivered at once and without taking ownership, so the event may live on the stack. The window
  // is only marked for deletion by it and can still be asked whether it is visible.
  QApplication::sendEvent(splash, &key);
  EXPECT_FALSE(splash->isVisible());
  // Outside a running event loop, processEvents leaves deferred deletions waiting; naming the
  // event type delivers them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST(About, CaptionVersionKeysAndLink) {
  // The key closes the window, so the second key needs a window of its own.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    std::vector<QUrl> opened;
    // The callback records the address instead of opening it. It refers to `opened`, which is
    // declared first and so outlives the window.
    AboutWindow about("1.2.0", "/opt/dravik/program", [&](const QUrl& url) { opened.push_back(url); });
    EXPECT_EQ(about.windowTitle().toStdString(), "Dravikのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about.Version()->text().toStdString(), "ﾊﾞｰｼﾞｮﾝ 1.2.0");
    EXPECT_EQ(about.Link()->text().toStdString(), "file:///opt/dravik/program");
    EXPECT_TRUE(about.Ok()->isDefault());
    about.show();
    QApplication::processEvents();
    if (key == Qt::Key_Return) {
      testkit::Figshot(&about, "version-window");
      about.FollowLink();
      EXPECT_EQ(about.Link()->palette().color(QPalette::Text), QColor(128, 0, 128));
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].toLocalFile().toStdString(), "/opt/dravik/program");
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Goes where a real key press would go, to the focused widget, from which Qt passes an
    // unaccepted key up to the window.
    QApplication::sendEvent(about.focusWidget() ? about.focusWidget() : &about, &press);
    QApplication::processEvents();
    EXPECT_FALSE(about.isVisible()) << (key == Qt::Key_Return ? "Enter" : "Esc");
  }
}

TEST(Fonts, JapaneseTextOfTheWindowsUsesANotoCjkFace) {
  QFont font = QApplication::font();
  // Checks the face Qt resolved, since a font that is not installed is silently replaced by
  // another one.
  EXPECT_TRUE(ResolvedFamily(font).startsWith("Noto Sans CJK")) << ResolvedFamily(font).toStdString();
  QFontMetrics metrics(font);
  for (QChar c : QString("計算中")) EXPECT_TRUE(metrics.inFont(c));
}

// Qt's own dialogs and standard buttons speak Japanese as the program's
// windows do: the test kit sets the application up as the program's main.
TEST(QtTexts, StandardButtonsAndFileDialogsAreJapanese) {
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")))
      << buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
  EXPECT_TRUE(buttons.button(QDialogButtonBox::Open)->text().startsWith(QStringLiteral("開く")))
      << buttons.button(QDialogButtonBox::Open)->text().toStdString();
  QFileDialog dialog;
  // A native dialog has no Qt child labels to search.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const auto labels = dialog.findChildren<QLabel*>();
  bool lookIn = false;
  for (const QLabel* label : labels) lookIn = lookIn || label->text().contains(QStringLiteral("ファイル"));
  EXPECT_TRUE(lookIn) << "no Japanese label in the file dialog";
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
