#pragma once
// The main window of the desktop program: the menus, the command toolbar
// Toolbar1, the page selector Toolbar2, the six page containers Tab_gm(0..5)
// with their sub-tab frames and help buttons, and the status bar. It starts
// the program (Load), binds the pages to the input data through PageBinding,
// runs the file commands around FileCommands, opens help and the version
// window, and closes with the save question.
//
// The pages fill the sub-tab frames: the PageSet (page_set.h) built on the
// window before its start-up builds their controls and registers their
// binding sections and the window's hooks.

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/data/file_commands.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/recent_files.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/help_launcher.h"
#include "kelvane/ui/common/keyed_toolbar.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/single_instance.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/main/about_window.h"
#include "kelvane/ui/common/page_binding.h"
#include "kelvane/ui/main/page_hooks.h"
#include "kelvane/ui/main/splash_window.h"
#include "kelvane/ui/common/status_help.h"
#include "platform/settings_store.h"

namespace dravik::kelvane::ui {

class RunCommands;

struct MainWindowOptions {
  std::filesystem::path programFolder;
  // The settings store's folder; empty: the user's.
  std::filesystem::path settingsFolder;
  MessageService* messages = nullptr;  // required, not owned
  FileDialogs* dialogs = nullptr;      // required, not owned
  HelpOpener helpOpener;
  LinkOpener linkOpener;
  QnbReader qnbReader = ReadQnbFile;
  // How the runs start a program and the viewer; empty: as the program does.
  ProgramStarter startProgram;
  ViewerLauncher launchViewer;
};

// The page area under the menu bar: both toolbars and the page containers
// (60, 1140, 11715 × 6795 twips) with a margin of 60 twips right and below.
inline constexpr int kClientWidthTwips = 60 + 11715 + 60;
inline constexpr int kClientHeightTwips = 1140 + 6795 + 60;

// The idle state of the two views' mouse and display modes; −1 is idle.
struct ViewModes {
  std::int16_t Mouse_sw = -1;   // cross-section view
  std::int16_t Disp_mode = -1;
  std::int16_t Mse_sw = -1;     // influence-line view
  std::int16_t Dsp_md = -1;
};

// The number of sub-tabs of page 1..6 and the Toolbar2 keys and captions.
inline constexpr std::array<int, 6> kSubTabCounts = {5, 2, 1, 1, 4, 1};
inline constexpr std::array<const char*, 6> kPageKeys = {"kihon", "jobuko", "kui_sun", "doso", "gai", "moshiki"};

class MainWindow : public QMainWindow, public UserInterface {
  Q_OBJECT
 public:
  explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The start-up sequence. True when the window is ready to be shown;
  // otherwise the program ends with ExitCode() (a second copy, or a
  // start-up file that could not be read, which has been reported).
  bool Load();
  int ExitCode() const { return exitCode_; }
  bool IsSecondCopy() const { return secondCopy_; }
  bool SplashShown() const { return splash_ && splash_->isVisible(); }
  SplashWindow* Splash() const { return splash_; }

  // The closing question: false keeps the window open.
  bool QueryUnload();

  // The commands.
  void PageSelector(int page);
  void DataInput(int index);  // the Data menu item 0..5
  void SubTabClick(int container, int previousTab);
  void FileNew();
  void FileOpen();
  void OpenRecentFile(int entry);  // 1..5
  void FileSave();
  void FileSaveAs();
  void Import();
  void End() { close(); }
  void HelpContents() { ShowHelp(1); }
  void HelpButtonClick(int index) { ShowHelp(index + 2); }
  void ShowVersionWindow();
  void VisibleButtonClick();
  // Toolbar1: the command of the button of `index`; separators do nothing.
  void Toolbar1Click(int index);

  // Enables or disables page button n (1..6) of Toolbar2 and its Data menu
  // item together.
  void SetPageButtonEnabled(int page, bool enabled);

  ProgramState& State() { return state_; }
  // The calculation, result and print runs, the message window and the
  // result-window flags.
  RunCommands& Runs() { return *runs_; }
  PageBinding& Binding() { return binding_; }
  PageHooks& Hooks() { return hooks_; }
  FileCommands& Files() { return *files_; }
  RecentFileList& Recent() { return *recent_; }
  MessageService& Messages() { return *messages_; }
  ViewModes Views;

  TabControl* Container(int page) const;               // Tab_gm(page − 1)
  QFrame* SubTabFrame(int page, int subTab) const;     // Frm_gm0n(subTab)
  CommandButton* HelpButton(int index) const;          // Bt_Help(0..12)
  CommandButton* VisibleButton() const { return visibleButton_; }  // Bt_Visible
  // The page area, scrolled when the window is smaller than it.
  QWidget* Client() const { return client_; }
  KeyedToolBar* Toolbar1() const { return toolbar1_; }
  KeyedToolBar* Toolbar2() const { return toolbar2_; }
  StatusLabel* Status() const { return status_; }
  // Panel 1 shows the sentence; an empty sentence clears it, none keeps it.
  void ShowHelpSentence(const HelpSentence& sentence) {
    if (sentence) status_->SetText(*sentence);
  }
  // A menu item by its control name ("Menu_FileOpen", "Menu_DataInput(2)",
  // "Menu_RecentFile(1)"); nullptr when there is none.
  QAction* MenuItem(const QString& name) const;
  QMenu* FileMenu() const { return fileMenu_; }
  // The hidden pop-up menu of the moving-load table (Menu_TKList).
  QMenu* MovingLoadPopup() const { return movingLoadPopup_; }

  // UserInterface
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  void SetCaption(const std::string& caption) override;
  void SetBusy(bool busy) override;
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override;
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override;
  void ShowRecentFileMenu(const std::vector<std::string>& paths) override;
  void ResetPageSelections() override;
  InputBoxTexts InputBoxesToCheck() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void RestorePileGridsUnlessReplaced(OpenOutcome outcome);
  void BuildMenus();
  void BuildToolbars(QWidget* client);
  void BuildContainers(QWidget* client);
  void RunSetUp(SetUpProcedure procedure);
  bool LoadError(const std::string& file, const std::string& reason);
  void ShowHelp(int topic);
  void SelectFirstPageAfterReplace();
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler);

  MainWindowOptions options_;
  ProgramState state_;
  PageBinding binding_;
  PageHooks hooks_;
  platform::SettingsStore settings_;
  std::unique_ptr<RecentFileList> recent_;
  std::unique_ptr<FileCommands> files_;
  MessageService* messages_;
  FileDialogs* dialogs_;
  HelpLauncher help_;
  std::unique_ptr<SingleInstance> instance_;
  QPointer<SplashWindow> splash_;
  bool secondCopy_ = false;
  int exitCode_ = 0;

  QMenu* fileMenu_ = nullptr;
  QMenu* movingLoadPopup_ = nullptr;
  std::array<QAction*, 6> dataItems_{};
  std::array<QAction*, 6> recentItems_{};  // 1..5
  KeyedToolBar* toolbar1_ = nullptr;
  KeyedToolBar* toolbar2_ = nullptr;
  StatusLabel* status_ = nullptr;
  std::array<TabControl*, 6> containers_{};
  std::array<std::vector<QFrame*>, 6> frames_{};
  std::array<CommandButton*, 13> helpButtons_{};
  CommandButton* visibleButton_ = nullptr;
  QWidget* client_ = nullptr;
  std::unique_ptr<RunCommands> runs_;
};

}  // namespace dravik::kelvane::ui
