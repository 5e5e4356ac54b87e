/*
 * Builds the main window and steers start-up, page changes, file commands and closing. The
 * constructor makes the menus, toolbars and six page containers; Load must then succeed before the
 * window is shown. Toolbar2 leads to PageSelector, which commits the page left and fills the one
 * chosen, with binding_.CurrentPage holding its number or -1 for none. Pages take part through
 * hooks_, which are tested before each call, and the file commands report back through the
 * window's UserInterface methods.
 */
#include "kelvane/ui/main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <system_error>

#include "kelvane/data/input_validation.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/startup_files.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/artwork.h"
#include "kelvane/ui/main/run_commands.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadErrorTitle = "ロードエラー";

// The sub-tab captions and frame names of the six pages.
struct PageLayout {
  const char* caption;  // Toolbar2
  // The three lists run in parallel: BuildContainers reads frames and helpButtons at the index of
  // the sub-tab, so they need equal lengths.
  std::vector<const char*> subTabs;
  std::vector<const char*> frames;
  std::vector<int> helpButtons;  // Bt_Help index per sub-tab, −1 none
};

// The entries stand in page order, entry 0 being page 1, and match kPageKeys index for index. Each
// help index from 0 to 12 occurs once, which HelpButton relies on to find a button for every valid
// index.
const std::array<PageLayout, 6>& Pages() {
  static const std::array<PageLayout, 6> pages = {{
      {"基本条件",
       {"条件その１", "条件その２", "条件その３", "条件その４", "条件その５"},
       {"Frm_gm01(0)", "Frm_gm01(1)", "Frm_gm01(2)", "Frm_gm01(3)", "Frm_gm01(4)"},
       {0, 1, 2, 3, 4}},
      {"上部工", {"上部工形状", "床版・梁"}, {"Frm_gm02(0)", "Frm_gm02(1)"}, {5, 6}},
      {"杭寸法", {"杭寸法"}, {"Frm_gm03"}, {7}},
      {"土質条件", {"土質条件"}, {"Frm_gm04(0)"}, {8}},
      {"他外力",
       {"他外力１", "他外力２", "他外力３", "影響線"},
       {"Frm_gm05(0)", "Frm_gm05(1)", "Frm_gm05(2)", "Frm_gm05(3)"},
       {-1, 9, 10, 11}},
      {"模式図", {"模式図"}, {"Frm_gm06(0)"}, {12}},
  }};
  return pages;
}

// Forwards everything to the main window but keeps the messages: the
// template read at start-up reports its failure in the start-up's own box.
class CapturingUi : public UserInterface {
 public:
  explicit CapturingUi(UserInterface& inner) : inner_(inner) {}
  // Title and icon are dropped, as LoadError supplies its own. Nothing appears on the screen here.
  void ShowMessage(const std::string& text, const std::string&, MessageIcon) override { messages.push_back(text); }
  void SetCaption(const std::string& caption) override { inner_.SetCaption(caption); }
  void SetBusy(bool busy) override { inner_.SetBusy(busy); }
  // Questions still reach the user, since the caller needs a real answer.
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override {
    return inner_.Ask(text, title, icon, buttons, defaultButton);
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest& r) override { return inner_.ShowOpenDialog(r); }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& r) override { return inner_.ShowSaveDialog(r); }
  void ShowRecentFileMenu(const std::vector<std::string>& paths) override { inner_.ShowRecentFileMenu(paths); }
  void ResetPageSelections() override { inner_.ResetPageSelections(); }
  InputBoxTexts InputBoxesToCheck() override { return inner_.InputBoxesToCheck(); }

  std::vector<std::string> messages;

 private:
  // Not owned; the wrapped interface must outlive this object.
  UserInterface& inner_;
};

// "A&B.QDM" becomes "A&&B.QDM", which Qt displays with a single ampersand. The result is for
// display only and is no usable path.
QString MenuText(const std::string& path) {
  // A path is shown as it stands: an ampersand is no mnemonic.
  return QString::fromStdString(path).replace("&", "&&");
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      binding_(state_),
      settings_(options_.settingsFolder.empty() ? platform::SettingsStore::DefaultFolder() : options_.settingsFolder),
      messages_(options_.messages),
      dialogs_(options_.dialogs),
      help_(options_.programFolder, options_.helpOpener) {
  setObjectName("frmMain");
  setWindowIcon(ProgramIcon());
  recent_ = std::make_unique<RecentFileList>(settings_, *this);
  // Takes a reference to the recent file list, which therefore has to be made first.
  files_ = std::make_unique<FileCommands>(state_, *this, *recent_, options_.qnbReader);

  // The page area keeps its layout whatever the window's size: a smaller
  // window scrolls it, a larger one leaves the rest empty.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("clientScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* client = new QWidget;
  client->setObjectName("client");
  client->setFixedSize(ToPixels(kClientWidthTwips), ToPixels(kClientHeightTwips));
  scroll->setWidget(client);
  setCentralWidget(scroll);
  client_ = client;
  // The menus come first, because BuildToolbars connects the page buttons to the items of the data
  // menu.
  BuildMenus();
  BuildToolbars(client);
  BuildContainers(client);
  status_ = new StatusLabel(statusBar());
  statusBar()->setSizeGripEnabled(false);

  // Bt_Visible lies below the page area, which keeps its size however tall
  // the window is made: a captionless button that appeared in an enlarged
  // window would tell the engineer nothing.
  visibleButton_ = new CommandButton(QString(), client);
  visibleButton_->setObjectName("Bt_Visible");
  PlaceTwips(visibleButton_, 660, 11280, 195, 150);
  visibleButton_->setFocusPolicy(Qt::NoFocus);  // no tab stop that shows nothing
  connect(visibleButton_, &CommandButton::Click, this, [this] { VisibleButtonClick(); });

  RunServices services;
  services.startProgram = options_.startProgram;
  services.launchViewer = options_.launchViewer;
  runs_ = std::make_unique<RunCommands>(*this, std::move(services));
  // The menu and Toolbar1 read these hooks when clicked, so it does no harm that they are set
  // after the menus were built.
  hooks_.runCalculation = [this] { runs_->CalculationRequest(); };
  hooks_.showResults = [this] { runs_->ShowResults(); };
  hooks_.printReport = [this] { runs_->PrintRun(); };
}

MainWindow::~MainWindow() {
  // The splash window was created without a parent, so the window frees it here if it still
  // exists, as after a start-up that failed.
  if (splash_) delete splash_.data();
  // The run commands were given this window, so they are released while its other members still
  // stand.
  runs_.reset();
}

// The menu owns the action, and the object name is what MenuItem searches for. A null handler
// leaves the action unconnected, for a page to connect later.
QAction* MainWindow::AddItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (handler) connect(action, &QAction::triggered, this, [handler] { handler(); });
  return action;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  fileMenu_ = bar->addMenu("ファイル(&F)");
  fileMenu_->setObjectName("Menu_File");
  AddItem(fileMenu_, "Menu_FileNew", "新規(&N)", [this] { FileNew(); });
  AddItem(fileMenu_, "Menu_FileOpen", "開く(&O)", [this] { FileOpen(); });
  AddItem(fileMenu_, "Menu_FileSave", "上書き保存(&S)", [this] { FileSave(); });
  AddItem(fileMenu_, "Menu_FileSaveAs", "名前を付けて保存(&A)", [this] { FileSaveAs(); });
  AddItem(fileMenu_, "Menu_Inport", "QNBデータのインポート(&I)", [this] { Import(); });
  fileMenu_->addSeparator()->setObjectName("Menu_Space1");
  AddItem(fileMenu_, "Menu_FilePrint", "帳票印刷(&P)", [this] {
    if (hooks_.printReport) hooks_.printReport();
  });
  fileMenu_->addSeparator()->setObjectName("Menu_Space2");
  // Slots 1 to 5 are used and slot 0 stays empty, so that k is the entry number throughout. The
  // placeholder captions stay hidden until ShowRecentFileMenu supplies a path.
  for (int k = 1; k <= 5; ++k) {
    QAction* entry = AddItem(fileMenu_, QString("Menu_RecentFile(%1)").arg(k), QString("RecentFile%1").arg(k),
                             [this, k] { OpenRecentFile(k); });
    entry->setVisible(false);
    recentItems_[static_cast<std::size_t>(k)] = entry;
  }
  fileMenu_->addSeparator()->setObjectName("Menu_Space3");
  AddItem(fileMenu_, "Menu_End", "終了(&X)", [this] { End(); });

  QMenu* data = bar->addMenu("データ入力(&I)");
  data->setObjectName("Menu_Data");
  // The order must be that of the pages: caption i calls DataInput(i), which opens page i + 1.
  const char* dataCaptions[] = {"基本条件(&A)", "上部工(&B)", "杭寸法(&C)", "土質条件(&D)", "他外力(&E)", "検討模式図(&F)"};
  for (int i = 0; i < 6; ++i)
    dataItems_[static_cast<std::size_t>(i)] =
        AddItem(data, QString("Menu_DataInput(%1)").arg(i), dataCaptions[i], [this, i] { DataInput(i); });

  QMenu* run = bar->addMenu("計算(&C)");
  run->setObjectName("Menu_Run");
  AddItem(run, "Menu_RunCal", "実行(&S)", [this] {
    if (hooks_.runCalculation) hooks_.runCalculation();
  });
  AddItem(run, "Menu_RunDisp", "結果表示(&D)", [this] {
    if (hooks_.showResults) hooks_.showResults();
  });

  QMenu* help = bar->addMenu("ヘルプ(&H)");
  help->setObjectName("Menu_Help");
  AddItem(help, "Menu_HelpH", "Dravik　ﾍﾙﾌﾟ(&M)", [this] { HelpContents(); });
  help->addSeparator()->setObjectName("Menu_Space4");
  AddItem(help, "Menu_HelpV", "ﾊﾞｰｼﾞｮﾝ情報(&A)", [this] { ShowVersionWindow(); });

  // The pop-up menu of the moving-load table; page 5 connects its items.
  movingLoadPopup_ = new QMenu("荷重データ", this);
  movingLoadPopup_->setObjectName("Menu_TKList");
  AddItem(movingLoadPopup_, "Menu_TK_Add", "追加", nullptr);
  AddItem(movingLoadPopup_, "Menu_TK_Edt", "編集", nullptr);
  AddItem(movingLoadPopup_, "Menu_TK_Del", "削除", nullptr);
  AddItem(movingLoadPopup_, "Menu_TK_Cpy", "コピー", nullptr);
  // Paste begins disabled, unlike the four items above it.
  AddItem(movingLoadPopup_, "Menu_TK_Pst", "貼り付け", nullptr)->setEnabled(false);
}

void MainWindow::BuildToolbars(QWidget* client) {
  toolbar1_ = new KeyedToolBar("Toolbar1", false, client);
  toolbar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar1_->setIconSize(QSize(16, 16));
  // Toolbar1Click switches on the position of a button, separators included. A button or separator
  // put in between shifts the cases after it.
  toolbar1_->AddButton("newopen", "新規", "新規", ToolbarIcon("newopen"));
  toolbar1_->AddButton("open", "開く", "開く", ToolbarIcon("open"));
  toolbar1_->AddButton("save", "上書き保存", "上書き保存", ToolbarIcon("save"));
  toolbar1_->AddSeparator();
  toolbar1_->AddButton("Cal", "計算実行", "計算実行", ToolbarIcon("Cal"));
  toolbar1_->AddButton("print", "帳票印刷", "帳票印刷", ToolbarIcon("print"));
  toolbar1_->AddSeparator();
  toolbar1_->AddButton("help", "ヘルプ", "ヘルプ", ToolbarIcon("help"));
  connect(toolbar1_, &KeyedToolBar::ButtonClick, this, [this](int index, const QString&) { Toolbar1Click(index); });
  // Both toolbars lie across the top of the client area, above the page
  // containers at 1140 twips.
  PlaceTwips(toolbar1_, 0, 0, kClientWidthTwips, 570);

  toolbar2_ = new KeyedToolBar("Toolbar2", true, client);
  toolbar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (std::size_t i = 0; i < 6; ++i) {
    QString caption = Pages()[i].caption;
    // kPageKeys counts from 0 but ButtonAt from 1, hence the i + 1 in the connection below.
    toolbar2_->AddButton(kPageKeys[i], caption, caption);
    // The Data menu item of a page is available exactly when its button is.
    connect(toolbar2_->ButtonAt(static_cast<int>(i) + 1), &QAction::enabledChanged, dataItems_[i],
            &QAction::setEnabled);
  }
  connect(toolbar2_, &KeyedToolBar::ButtonClick, this, [this](int index, const QString&) { PageSelector(index); });
  PlaceTwips(toolbar2_, 0, 570, kClientWidthTwips, 570);
}

// Makes one tab control for each page and one frame for each sub-tab, filed in containers_ and
// frames_ under the page number less 1. The controls share one spot and start hidden; PageSelector
// shows one at a time.
void MainWindow::BuildContainers(QWidget* client) {
  for (std::size_t p = 0; p < 6; ++p) {
    const PageLayout& layout = Pages()[p];
    auto* tab = new TabControl(client);
    tab->setObjectName(QString("Tab_gm(%1)").arg(p));
    for (std::size_t s = 0; s < layout.subTabs.size(); ++s) {
      QWidget* page = tab->AddTab(layout.subTabs[s]);
      auto* frame = new QFrame(page);
      frame->setObjectName(layout.frames[s]);
      frame->setFrameShape(QFrame::NoFrame);  // border style 0
      // The layout, with no margins, makes the frame fill its tab page.
      auto* fill = new QVBoxLayout(page);
      fill->setContentsMargins(0, 0, 0, 0);
      fill->addWidget(frame);
      frames_[p].push_back(frame);
      int help = layout.helpButtons[s];
      // The help button sits in the frame, so it is disabled together with it. The first sub-tab
      // of page 5 has -1 and gets none.
      if (help >= 0) {
        auto* button = new CommandButton("ヘルプ", frame);
        button->setObjectName(QString("Bt_Help(%1)").arg(help));
        PlaceTwips(button, 10320, 5880, 1095, 375);
        connect(button, &CommandButton::Click, this, [this, help] { HelpButtonClick(help); });
        helpButtons_[static_cast<std::size_t>(help)] = button;
      }
    }
    // Passes the container number, from 0, and the tab that was left; SubTabClick asks the control
    // itself for the new one.
    connect(tab, &TabControl::Click, this, [this, p](int previous) { SubTabClick(static_cast<int>(p), previous); });
    PlaceTwips(tab, 60, 1140, 11715, 6795);
    tab->hide();
    containers_[p] = tab;
  }
}

TabControl* MainWindow::Container(int page) const {
  if (page < 1 || page > 6) return nullptr;
  return containers_[static_cast<std::size_t>(page - 1)];
}

// Pages count from 1 but sub-tabs from 0: SubTabFrame(5, 3) is frames_[4][3], named "Frm_gm05(3)".
// Numbers out of range give a null pointer.
QFrame* MainWindow::SubTabFrame(int page, int subTab) const {
  if (page < 1 || page > 6) return nullptr;
  const auto& frames = frames_[static_cast<std::size_t>(page - 1)];
  if (subTab < 0 || static_cast<std::size_t>(subTab) >= frames.size()) return nullptr;
  return frames[static_cast<std::size_t>(subTab)];
}

CommandButton* MainWindow::HelpButton(int index) const {
  if (index < 0 || index > 12) return nullptr;
  return helpButtons_[static_cast<std::size_t>(index)];
}

// Searches the actions of all child menus by object name, not by caption, and gives a null pointer
// when none matches.
QAction* MainWindow::MenuItem(const QString& name) const {
  for (QAction* action : findChildren<QAction*>())
    if (action->objectName() == name) return action;
  return nullptr;
}

// A step that no page has registered is passed over silently. Using find keeps the lookup from
// adding an empty entry.
void MainWindow::RunSetUp(SetUpProcedure procedure) {
  auto it = hooks_.setUp.find(procedure);
  if (it != hooks_.setUp.end() && it->second) it->second();
}

// Ends start-up with one box and exit code 1. The splash window is closed first so that it does
// not cover the box. The file name is put before the reason unless the reason already contains it.
// The result is always false, so Load can return it directly.
bool MainWindow::LoadError(const std::string& file, const std::string& reason) {
  if (splash_) splash_->close();
  std::string text = reason.find(file) != std::string::npos ? reason : file + "\r" + reason;
  messages_->Show(text, kLoadErrorTitle, MessageIcon::Critical);
  exitCode_ = 1;
  return false;
}

// Runs once, before the window is shown. On false the caller leaves with ExitCode(), which is 0
// for a second copy and 1 after LoadError. The order matters: the start-up files come before the
// splash window that shows the version, and the set-up hooks before the template whose data fill
// the pages.
bool MainWindow::Load() {
  const fs::path folder = options_.programFolder;
  // 1. One running copy per program folder.
  instance_ = std::make_unique<SingleInstance>(folder);
  if (!instance_->IsFirst()) {
    // QueryUnload reads this flag, so a copy that loaded nothing neither commits a page nor asks
    // about saving.
    secondCopy_ = true;
    messages_->Show("このアプリケーションはすでに開かれています", kLoadErrorTitle, MessageIcon::Exclamation);
    exitCode_ = 0;
    return false;
  }
  // A run this copy's predecessor left cut short (it crashed, or the
  // machine stopped) is put back before the engineer can open or save
  // anything; the box says what was put back.
  RecoverRunCutShort(folder, *this);
  // 2. Work flags of the page binding and the moving-load copy.
  state_.PileLayoutLoaded = 0;
  RunSetUp(SetUpProcedure::ClearMovingLoadCopy);
  // 3, 4. The program folder is the current folder of every run.
  state_.ProgramFolder = folder;
  std::error_code ec;
  // The error_code form reports a failure in ec instead of throwing.
  fs::current_path(folder, ec);
  state_.MovingLoadFolder = folder / "TKDATA";
  // 5. The start-up files.
  Result<std::string> version = ReadSystemVersion(folder);
  if (!version) return LoadError("SYSVER.DAT", version.error());
  // The text is kept for the splash and version windows, the number separately as ProgramVersion.
  // A text that cannot be converted ends the start-up as a missing file does.
  Result<std::int16_t> number = MakeVersionNumber(*version);
  if (!number) return LoadError("SYSVER.DAT", number.error());
  state_.SystemVersionText = *version;
  state_.ProgramVersion = *number;
  Result<std::array<std::int16_t, 2>> orientation = ReadOrientationFlags(folder);
  if (!orientation) return LoadError("ZPr_Hoko", orientation.error());
  state_.PlanOrientation = *orientation;
  // 6. The splash window, painted at once.
  splash_ = new SplashWindow(state_.SystemVersionText);
  splash_->show();
  splash_->repaint();
  // Lets the splash window appear while leaving clicks and keys queued, so none reaches a window
  // that is only half set up.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // 7, 8. 800 × 600 pixels; LabelOffsetPx and the arrow heads are constants
  // of the fixed twips scale (twips.h).
  resize(ToPixels(kMainWindowWidthTwips), ToPixels(kMainWindowHeightTwips));
  // 9. The six containers on one spot, hidden.
  for (TabControl* tab : containers_) {
    PlaceTwips(tab, 60, 1140, 11715, 6795);
    tab->hide();
  }
  // 10, 11.
  state_.DataChanged = 0;
  state_.CalcNeeded = 0;
  // Only page 1 can be chosen at first; this locks the buttons of pages 2 to 6 and their menu
  // items.
  for (int page = 2; page <= 6; ++page) SetPageButtonEnabled(page, false);
  // 12, 13: the frames are borderless as built; arrow heads are constants.
  // 14. Page 1.
  TabControl* page1 = containers_[0];
  page1->SetTab(0);
  RunSetUp(SetUpProcedure::HidePage1Controls);
  for (QFrame* frame : frames_[0]) frame->setEnabled(false);
  page1->SetTab(0);
  // Tabs count from 0, so these are the third and fourth sub-tabs. FileNew repeats this state for
  // a fresh project.
  page1->SetTabEnabled(2, false);
  page1->SetTabEnabled(3, false);
  for (int i = 0; i <= 3; ++i) frames_[0][static_cast<std::size_t>(i)]->setEnabled(false);
  RunSetUp(SetUpProcedure::HidePage1SubTabControls);
  // 15, 16.
  RunSetUp(SetUpProcedure::ResetPileArrangementEditor);
  RunSetUp(SetUpProcedure::FillJointConditionList);
  RunSetUp(SetUpProcedure::FillLoadCaseList);
  RunSetUp(SetUpProcedure::SetupCorrosionGrid);
  RunSetUp(SetUpProcedure::SetupPileGrids);
  // 17, 18. Page 2.
  for (QFrame* frame : frames_[1]) frame->setEnabled(false);
  RunSetUp(SetUpProcedure::HidePage2Controls);
  RunSetUp(SetUpProcedure::FillRebarDiameterLists);
  RunSetUp(SetUpProcedure::FillMinRebarDiameterList);
  RunSetUp(SetUpProcedure::SetupSlabWeightGrid);
  RunSetUp(SetUpProcedure::SetupShapeGrid0);
  RunSetUp(SetUpProcedure::SetupShapeGrid1);
  RunSetUp(SetUpProcedure::SetupRebarCountGrid0);
  RunSetUp(SetUpProcedure::SetupRebarCountGrid1);
  // 19, 20. Page 3.
  RunSetUp(SetUpProcedure::HidePage3Controls);
  RunSetUp(SetUpProcedure::FillSteelGradeList);
  RunSetUp(SetUpProcedure::CatalogueCheckClick);
  // 21. The pile catalogue.
  Result<PileCatalogue> catalogue = ReadPileCatalogue(folder / "Kt_s_jpn.kui");
  // The catalogue is required: without it the start-up stops here, and the template is not read.
  if (!catalogue) return LoadError("Kt_s_jpn.kui", catalogue.error());
  state_.pileCatalogue = std::move(*catalogue);
  // 22 to 25.
  RunSetUp(SetUpProcedure::SetupSoilGrid);
  for (int i = 0; i <= 3; ++i) frames_[4][static_cast<std::size_t>(i)]->setEnabled(false);
  RunSetUp(SetUpProcedure::SetUpPage5Controls);
  RunSetUp(SetUpProcedure::SetupForceGrid);
  RunSetUp(SetUpProcedure::SetupMovingLoadGrid);
  RunSetUp(SetUpProcedure::SetupPileHeadForceGrid);
  RunSetUp(SetUpProcedure::SetupLoadPositionGrid);
  RunSetUp(SetUpProcedure::FillPileHeadSectionList);
  RunSetUp(SetUpProcedure::SelectPage6Direction);
  // 26.
  Views.Mouse_sw = -1;
  Views.Mse_sw = -1;
  // 27. The recent files, then the template as a new untitled project. The
  // template's reader reports into this start-up's one box.
  recent_->LoadRecentFileMenu();
  const fs::path templateFile = folder / "NEWFILE.QDM";
  // Checked separately so that a missing template gets its own message. An error while looking
  // counts as missing too.
  if (!fs::is_regular_file(templateFile, ec)) return LoadError("NEWFILE.QDM", "ファイルがありません");
  {
    CapturingUi capture(*this);
    // A second set of file commands on the same state and recent list, differing from files_ only
    // in where its messages go. It is declared after capture, so it is destroyed before the object
    // it refers to.
    FileCommands startUpFiles(state_, capture, *recent_, options_.qnbReader);
    dravik::Status read = startUpFiles.NewInputData();
    if (!read) {
      // The first message caught is preferred; the error of the returned status serves when none
      // was shown.
      std::string reason = capture.messages.empty() ? read.error() : capture.messages.front();
      return LoadError("NEWFILE.QDM", reason);
    }
  }
  // 28. Page 1, from the new data.
  binding_.CurrentPage = -1;
  toolbar2_->Press("kihon");
  // 29. The data folder: the most recent project's folder, else DATA.
  const std::vector<std::string>& entries = recent_->MenuEntries();
  if (!entries.empty()) {
    state_.DataFolder = SplitPath(entries.front()).folder;
  } else {
    state_.DataFolder = folder / "DATA";
  }
  // 30.
  if (splash_) splash_->close();
  return true;
}

void MainWindow::SetPageButtonEnabled(int page, bool enabled) {
  if (QAction* button = toolbar2_->ButtonAt(page)) button->setEnabled(enabled);
  // Set directly as well, because the button's enabledChanged signal comes only when its state
  // really changes. An item out of step is thus corrected too.
  if (page >= 1 && page <= 6) dataItems_[static_cast<std::size_t>(page - 1)]->setEnabled(enabled);
}

// Commits the page being left before CurrentPage changes, then brings up the new one. A number
// outside 1 to 6 is ignored before anything is hidden.
void MainWindow::PageSelector(int page) {
  if (page < 1 || page > 6) return;
  for (TabControl* tab : containers_) {
    tab->hide();
    tab->setEnabled(false);
  }
  binding_.CommitCurrentPage();
  // The help sentence belongs to a control of the page left; the new page's
  // controls set their own as they take the focus.
  status_->SetText("");
  const std::size_t n = static_cast<std::size_t>(page);
  // The hook arrays are indexed by page number, containers_ by page number less 1. This hook runs
  // while the page is still hidden, afterShow once it is visible, and both before ShowPage.
  if (hooks_.beforeShow[n]) hooks_.beforeShow[n]();
  TabControl* shown = containers_[n - 1];
  shown->setEnabled(true);
  shown->show();
  if (hooks_.afterShow[n]) hooks_.afterShow[n]();
  // The view modes do not carry over: each page change starts from the default values.
  Views = ViewModes{};
  binding_.ShowPage(page);
  binding_.CurrentPage = static_cast<std::int16_t>(page);
  toolbar2_->SetPressed(kPageKeys[n - 1]);
  // No tab was really left, so 0 is passed as the previous one. SubTabClick disables frame 0 first
  // and enables the current frame afterwards, so when tab 0 is current it still ends up enabled.
  SubTabClick(page - 1, 0);
}

// The index counts from 0 and CurrentPage from 1: index 4 stands for page 5. Choosing the page
// already shown does nothing, so it is not committed and filled again.
void MainWindow::DataInput(int index) {
  if (index < 0 || index > 5) return;
  if (index + 1 == binding_.CurrentPage) return;
  if (!dataItems_[static_cast<std::size_t>(index)]->isEnabled()) return;
  toolbar2_->Press(kPageKeys[static_cast<std::size_t>(index)]);
}

void MainWindow::SubTabClick(int container, int previousTab) {
  // Containers 0, 1 and 4 are the ones with several sub-tabs; the others have a single frame and
  // need no switching.
  if (container != 0 && container != 1 && container != 4) return;
  const auto& frames = frames_[static_cast<std::size_t>(container)];
  int current = containers_[static_cast<std::size_t>(container)]->Tab();
  // Disabling comes before enabling, because both numbers may be the same tab. The other order
  // would leave the visible frame disabled.
  if (previousTab >= 0 && static_cast<std::size_t>(previousTab) < frames.size())
    frames[static_cast<std::size_t>(previousTab)]->setEnabled(false);
  if (current >= 0 && static_cast<std::size_t>(current) < frames.size())
    frames[static_cast<std::size_t>(current)]->setEnabled(true);
  // This array is indexed by page number, one more than the container number.
  auto& after = hooks_.afterSubTab[static_cast<std::size_t>(container) + 1];
  if (after) after(current);
}

// PageSelector starts with a commit, while the controls may still show the replaced project.
// CurrentPage is therefore set to -1 before the button is pressed. FileOpen and Import come here
// whatever the outcome, so a cancelled dialog also ends on page 1.
void MainWindow::SelectFirstPageAfterReplace() {
  binding_.CurrentPage = -1;
  toolbar2_->Press("kihon");
}

void MainWindow::FileNew() {
  // Typed input is committed and the save question asked before the
  // template replaces the project; Cancel keeps everything.
  binding_.CommitCurrentPage();
  if (files_->ConfirmSaveChanges() == SaveAnswer::Cancel) return;
  // Comes after the question, so Cancel leaves the moving-load selection as it was.
  if (hooks_.clearSelectedMovingLoad) hooks_.clearSelectedMovingLoad();
  std::error_code ec;
  fs::current_path(state_.ProgramFolder, ec);
  (void)files_->NewInputData();
  binding_.CurrentPage = -1;
  // The flags are cleared after the template has been read, so the new project starts out
  // unchanged and with no calculation due.
  state_.DataChanged = 0;
  state_.CalcNeeded = 0;
  for (int page = 2; page <= 6; ++page) SetPageButtonEnabled(page, false);
  if (hooks_.resetForNewProject) hooks_.resetForNewProject();
  // Puts page 1 and page 2 back into the locked state that Load gives them. The final press
  // enables the frame of the first sub-tab again through SubTabClick.
  TabControl* page1 = containers_[0];
  page1->SetTab(0);
  page1->SetTabEnabled(2, false);
  page1->SetTabEnabled(3, false);
  for (int i = 0; i <= 3; ++i) frames_[0][static_cast<std::size_t>(i)]->setEnabled(false);
  for (QFrame* frame : frames_[1]) frame->setEnabled(false);
  toolbar2_->Press("kihon");
}

void MainWindow::FileOpen() {
  if (hooks_.clearSelectedMovingLoad) hooks_.clearSelectedMovingLoad();
  // The commit precedes the cutting of the pile grids, so typed values are taken up while the
  // grids are still whole.
  binding_.CommitCurrentPage();
  if (hooks_.cutPileGrids) hooks_.cutPileGrids();
  containers_[0]->SetTab(0);
  RestorePileGridsUnlessReplaced(files_->OpenInputFile(false, ""));
  SelectFirstPageAfterReplace();
}

// The pile grids were cut back for a file to be read. When none replaced the
// project (a cancelled dialog, a file that could not be read) they show the
// project again as they did.
void MainWindow::RestorePileGridsUnlessReplaced(OpenOutcome outcome) {
  // Only Opened means that a file replaced the project; each other outcome brings the grids back.
  if (outcome != OpenOutcome::Opened && hooks_.restorePileGrids) hooks_.restorePileGrids();
}

void MainWindow::OpenRecentFile(int entry) {
  if (entry < 1 || entry > 5) return;
  QAction* item = recentItems_[static_cast<std::size_t>(entry)];
  // A hidden entry has not been given a path, so there is nothing to open.
  if (!item->isVisible()) return;
  // The path comes from the item's data, since its text has doubled ampersands.
  std::string path = item->data().toString().toStdString();
  if (hooks_.clearSelectedMovingLoad) hooks_.clearSelectedMovingLoad();
  binding_.CommitCurrentPage();
  (void)files_->OpenInputFile(true, path);
  containers_[0]->SetTab(0);
  SelectFirstPageAfterReplace();
}

void MainWindow::FileSave() {
  // Without this, a value typed on the current page but not yet taken over would be missing from
  // the file.
  binding_.CommitCurrentPage();
  (void)files_->SaveInputFile();
}

void MainWindow::FileSaveAs() {
  binding_.CommitCurrentPage();
  (void)files_->SaveInputFileAs();
}

void MainWindow::Import() {
  binding_.CommitCurrentPage();
  if (hooks_.cutPileGrids) hooks_.cutPileGrids();
  RestorePileGridsUnlessReplaced(files_->ImportQnbData(false, ""));
  SelectFirstPageAfterReplace();
}

void MainWindow::ShowHelp(int topic) { (void)help_.Show(topic); }

void MainWindow::ShowVersionWindow() {
  LinkOpener opener = options_.linkOpener;
  // The desktop's handler is the fallback when the options name no opener.
  if (!opener) opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  AboutWindow about(state_.SystemVersionText, state_.ProgramFolder, opener, this);
  // Blocks until the window is closed, so the local object lives as long as it is visible.
  about.exec();
}

void MainWindow::VisibleButtonClick() {
  if (hooks_.showCraneInfluenceFrame) hooks_.showCraneInfluenceFrame();
}

// Positions count from 1 and include the separators, so the calculation is 5 and the help 8, in
// the order BuildToolbars adds them.
void MainWindow::Toolbar1Click(int index) {
  switch (index) {
    case 1:
      FileNew();
      break;
    case 2:
      FileOpen();
      break;
    case 3:
      FileSave();
      break;
    case 5:
      if (hooks_.runCalculation) hooks_.runCalculation();
      break;
    case 6:
      if (hooks_.printReport) hooks_.printReport();
      break;
    case 8:
      HelpContents();
      break;
    default:  // the separators 4 and 7
      break;
  }
}

// True means the window may close. The commit comes before the save question, so that a value just
// typed counts as a change; only Cancel keeps the window open.
bool MainWindow::QueryUnload() {
  if (hooks_.closeLoadPositionWindow) hooks_.closeLoadPositionWindow();
  if (secondCopy_) return true;
  binding_.CommitCurrentPage();
  return files_->ConfirmSaveChanges() != SaveAnswer::Cancel;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // In the middle of a run the page must not be committed nor the save
  // question asked; the run ends by itself.
  if (runs_->IsRunning()) {
    event->ignore();
    return;
  }
  if (!QueryUnload()) {
    event->ignore();
    return;
  }
  if (hooks_.closeLoadPositionWindow) hooks_.closeLoadPositionWindow();
  event->accept();
}

void MainWindow::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  messages_->Show(text, title, icon);
}

void MainWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void MainWindow::SetBusy(bool busy) { messages_->SetBusy(busy); }

MessageAnswer MainWindow::Ask(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons, MessageAnswer defaultButton) {
  return messages_->Ask(text, title, icon, buttons, defaultButton);
}

std::optional<std::string> MainWindow::ShowOpenDialog(const FileDialogRequest& request) {
  return dialogs_->Open(request);
}

std::optional<std::string> MainWindow::ShowSaveDialog(const FileDialogRequest& request) {
  return dialogs_->Save(request);
}

void MainWindow::ShowRecentFileMenu(const std::vector<std::string>& paths) {
  // Item k shows paths[k - 1], and paths beyond the fifth are ignored. With two paths, items 1 and
  // 2 are set and 3 to 5 stay as they were.
  for (std::size_t k = 1; k <= 5 && k <= paths.size(); ++k) {
    QAction* item = recentItems_[k];
    item->setText(MenuText(paths[k - 1]));
    // The path is kept here unaltered for OpenRecentFile.
    item->setData(QString::fromStdString(paths[k - 1]));
    item->setVisible(true);
  }
}

void MainWindow::ResetPageSelections() {
  if (hooks_.resetPageSelections) hooks_.resetPageSelections();
}

InputBoxTexts MainWindow::InputBoxesToCheck() {
  if (hooks_.inputBoxesToCheck) return hooks_.inputBoxesToCheck();
  // With no hook set, the texts are derived from the stored data instead of the boxes on the page.
  return InputBoxTextsOf(state_.data);
}

}  // namespace dravik::kelvane::ui
