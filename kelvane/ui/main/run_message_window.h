#pragma once
// The message window frmMSG: one centred line, "計　算　中" or
// "影 響 線 計 算 中", that tells the engineer what is being computed while the
// batch programs run and the main window is disabled.
//
// It is a top-level window without a parent, so that disabling the main
// window does not disable it (its text stays legible); it is kept above the
// main window by the window system instead. It has no close, minimise or
// maximise button and no task-bar entry. Its one button, 中止, stops the
// run; so do Escape and a close request from outside (Alt+F4), which do not
// close it themselves: the run closes it once its program has ended. A
// request the run takes shows at once (ShowStopping): the text turns to
// 中止しています and the button is disabled, so that the click is seen to be
// taken while the run stops.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace dravik::kelvane::ui {

// The client area and the label, in twips.
inline constexpr int kRunMessageWidthTwips = 2025;
// The label's 930 twips and the button's row below it.
inline constexpr int kRunMessageHeightTwips = 1350;
inline constexpr int kRunMessageLabelLeftTwips = 210;
inline constexpr int kRunMessageLabelTopTwips = 360;
inline constexpr int kRunMessageLabelWidthTwips = 1605;
inline constexpr int kRunMessageLabelHeightTwips = 195;
inline constexpr int kRunMessageButtonLeftTwips = 525;
inline constexpr int kRunMessageButtonTopTwips = 840;
inline constexpr int kRunMessageButtonWidthTwips = 975;
inline constexpr int kRunMessageButtonHeightTwips = 345;
inline constexpr const char* kRunCancelCaption = "中止";
// What the window says from the moment the engineer asks to stop until the
// run has restored the folder and closes it (a program ends, its files are
// put back: seconds).
inline constexpr const char* kRunStoppingText = "中止しています";

class RunMessageWindow : public QWidget {
  Q_OBJECT
 public:
  RunMessageWindow();

  // Shows the window with `text`. A window not shown yet first centres
  // itself on `main` (outer sizes: Left = main Left + main Width / 2 − own
  // Width / 2, Top likewise) and stays above it.
  void ShowText(const QString& text, QWidget* main);
  // Closes the window; nothing when it is not shown.
  void CloseWindow();
  // The centring of ShowText.
  void CentreOn(const QWidget* main);

  QLabel* Label() const { return label_; }  // Label1
  QPushButton* CancelButton() const { return cancel_; }
  bool Stopping() const { return stopping_; }
  // Says that the run is stopping, painted at once: the stop itself keeps
  // the event loop busy for seconds.
  void ShowStopping();

 signals:
  // The engineer asked to stop the run: the button, Escape or a close.
  void CancelRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* label_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool closing_ = false;
  bool stopping_ = false;  // the run shown is stopping
};

}  // namespace dravik::kelvane::ui
