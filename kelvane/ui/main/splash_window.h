#pragma once
// The splash window shown while the program starts: a borderless window
// centred on the screen, 4800 × 3000 twips, with the application title and
// its version over a background picture. Any key closes it; otherwise the
// start-up closes it when the main window is ready.

#include <QLabel>
#include <QWidget>
#include <string>

namespace dravik::kelvane::ui {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(const std::string& versionText, QWidget* parent = nullptr);

  QLabel* ProductName() const { return productName_; }  // lblProductName
  QLabel* Version() const { return version_; }          // lblVersion

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* productName_;
  QLabel* version_;
};

}  // namespace dravik::kelvane::ui
