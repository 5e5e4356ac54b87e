// The runs from the main window with stand-in batch programs (shell scripts
// that log their start and the CAL_FLG status they saw, copy fixture results
// and end as told): the message window, the disabled main window and the
// print command through a calculation request, the programs' own reports of
// a failure, close requests during a run, show results and the print run.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <chrono>
#include <map>
#include <QMenuBar>
#include <QPainter>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kelvane/runcontrol/tests/stand_in_programs.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/main/tests/run_test_kit.h"

namespace dravik::kelvane::ui::testing {
namespace {

using kelvane::testing::BeamResults;
using kelvane::testing::kCrash;
using kelvane::testing::SlabVerdict;
using kelvane::testing::StandInPass;
using kelvane::testing::WriteStandIn;

const std::string kInfluence = "影 響 線 計 算 中";
const std::string kCalculating = "計　算　中";
const std::string kRunAgain =
    "\rもう一度実行して下さい。繰り返し異常終了するときは、データファイルを添えて Dravik の提供元に連絡して下さい。";
const std::string kReinstall = "\rプログラムフォルダーが不完全です。Dravik をインストールし直して下さい。";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> LogLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadBytes(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Runs : RunWindowFixture {
  // The stand-ins of the calculation; each pass may be replaced.
  void Programs(StandInPass sandrix0 = {}, StandInPass torvane0 = {}) {
    const std::string name = window->State().ProjectName;
    if (sandrix0.commands.empty() && sandrix0.end == "exit 0") sandrix0 = {SlabVerdict(0, name)};
    if (torvane0.commands.empty() && torvane0.end == "exit 0") torvane0 = {BeamResults()};
    WriteStandIn(program, "sandrix", {}, sandrix0);
    WriteStandIn(program, "torvane", {}, torvane0);
    WriteStandIn(program, "fennick", {}, {});
  }
  void PrintPrograms(const std::string& miroletEnd) {
    WriteStandIn(program, "mirolet", {}, {"", miroletEnd});
    WriteStandIn(program, "dravik-viewer", {}, {"echo \"viewer $*\" >> run.log"});
  }
  std::vector<std::string> Log() const { return LogLines(program / "run.log"); }

  // The fixture check files are of allowable-stress design.
  MainWindow& StartAllowable(const std::function<void(MainWindow&)>& prepare = nullptr) {
    MainWindow& w = StartRecording(PageParts{}, prepare);
    w.State().data.conditions.LimitStateDesign = 0;
    return w;
  }

  void ExpectAtRest() {
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->Runs().MessageWindow()->isVisible());
    EXPECT_FALSE(window->Runs().IsRunning());
  }
};

TEST_F(Runs, TheWindowsThroughACalculationRequest) {
  MainWindow& w = StartAllowable();
  ASSERT_TRUE(loaded);
  Programs();
  EXPECT_FALSE(w.Runs().PrintCommandEnabled());  // disabled at start-up
  EXPECT_FALSE(w.Toolbar1()->Button("print")->isEnabled());

  w.MenuItem("Menu_RunCal")->trigger();

  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1", "fennick 1", "sandrix 0", "torvane 0"}));
  ASSERT_EQ(starts.size(), 5u);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    SCOPED_TRACE(starts[k].program + " " + std::to_string(k));
    EXPECT_FALSE(starts[k].mainEnabled);
    EXPECT_TRUE(starts[k].messageShown);
    EXPECT_TRUE(starts[k].messageEnabled);
    EXPECT_EQ(starts[k].messageText, k < 3 ? kInfluence : kCalculating);
    EXPECT_EQ(starts[k].folder, program);
    EXPECT_TRUE(starts[k].arguments.empty());
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 1);
  EXPECT_TRUE(w.Runs().PrintCommandEnabled());
  EXPECT_TRUE(w.Toolbar1()->Button("print")->isEnabled());
  ExpectAtRest();
}

TEST_F(Runs, AnOpenResultsWindowKeepsTheMainWindowDisabledUntilItsFlagClears) {
  MainWindow& w = StartAllowable();
  Programs();
  // A results window that sets its flag when it opens.
  w.Hooks().openResultsWindow = [&w] { w.Runs().DialogFlags().Set(DialogOpenFlags::kResultsWindow); };
  w.Toolbar1()->Press("Cal");
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 1);
  EXPECT_FALSE(w.isEnabled());
  EXPECT_FALSE(w.menuBar()->isEnabled());
  EXPECT_FALSE(w.Toolbar1()->isEnabled());
  EXPECT_FALSE(w.Runs().MessageWindow()->isVisible());
  // The result list opens and closes over it; the main window waits for both.
  w.Runs().DialogFlags().Set(DialogOpenFlags::kResultList);
  w.Runs().DialogFlags().Clear(DialogOpenFlags::kResultsWindow);
  EXPECT_FALSE(w.isEnabled());
  w.Runs().DialogFlags().Clear(DialogOpenFlags::kResultList);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_TRUE(w.menuBar()->isEnabled());
}

TEST_F(Runs, AFailedInputCheckOrCancelChangesNothing) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "Cancel at the save question" : "failed input check");
    MainWindow& w = StartAllowable();
    Programs();
    WidgetWatch watch(w.Runs().MessageWindow());
    WidgetWatch mainWatch(&w);
    std::ofstream(program / "old.csv") << "1\r\n";
    if (cancel) {
      w.State().DataChanged = -1;
      messages.answers = {MessageAnswer::Cancel};
    } else {
      w.Hooks().inputBoxesToCheck = [] { return InputBoxTexts{}; };  // nothing to design
    }
    w.MenuItem("Menu_RunCal")->trigger();
    EXPECT_TRUE(fs::exists(program / "old.csv"));
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(w.Runs().PrintCommandEnabled());
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(mainWatch.disabled, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    if (cancel) {
      EXPECT_EQ(messages.shown[0].text, "データは更新されています。保存しますか？");
    }
    ExpectAtRest();
    // Once enabled, the print command stays so through a failed request.
    w.Runs().EnablePrintCommand();
    messages.shown.clear();
    if (cancel) messages.answers = {MessageAnswer::Cancel};
    w.MenuItem("Menu_RunCal")->trigger();
    EXPECT_TRUE(w.Runs().PrintCommandEnabled());
    window.reset();
    messages.shown.clear();
  }
}

TEST_F(Runs, ASlabTooThinStopsBeforeTheFrameAnalysis) {
  MainWindow& w = StartAllowable();
  Programs({SlabVerdict(1, w.State().ProjectName)});
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1", "fennick 1", "sandrix 0"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "床版厚の不足により必要鉄筋量が計算できません");
  EXPECT_EQ(messages.shown[0].title, "入力値エラー");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 0);
  EXPECT_TRUE(w.Runs().PrintCommandEnabled());
  ExpectAtRest();
}

// The slab program of the calculation reports a failure on its standard
// error, which the engineer sees in one box.
struct ReportCase {
  const char* what;
  std::string end;
  std::string text;
  std::string title;
};

class FailedProgram : public Runs, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(FailedProgram, OneBoxAndNoFurtherProgram) {
  const ReportCase& c = GetParam();
  MainWindow& w = StartAllowable();
  Programs({"printf 'QDM_WIN.CALファイルが見つかりません\\n' >&2", c.end});
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1", "fennick 1", "sandrix 0"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, c.text);
  EXPECT_EQ(messages.shown[0].title, c.title);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 0);
  ExpectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FailedProgram,
    ::testing::Values(ReportCase{"exit 1", "exit 1", "QDM_WIN.CALファイルが見つかりません", "error"},
                      ReportCase{"exit 3", "exit 3",
                                 "解析データの作成（床版の設計）のプログラム sandrix が異常終了したため（終了コード 3）、"
                                 "計算を中止しました。" + kRunAgain +
                                     "\r\r詳細（sandrix）：\rQDM_WIN.CALファイルが見つかりません",
                                 "計算エラー"},
                      ReportCase{"crash", kCrash,
                                 "解析データの作成（床版の設計）のプログラム sandrix が異常終了したため（シグナル 11）、"
                                 "計算を中止しました。" + kRunAgain +
                                     "\r\r詳細（sandrix）：\rQDM_WIN.CALファイルが見つかりません",
                                 "計算エラー"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// A program missing from the program folder: the folder is blamed, in
// Japanese, under the title of every program failure; the system's own
// words with the machine's paths go to standard error only.
TEST_F(Runs, AMissingProgramIsToldAsAnIncompleteProgramFolder) {
  MainWindow& w = StartAllowable();
  Programs();
  fs::remove(program / "fennick");
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "移動荷重の載荷計算に必要なファイル fennick がプログラムフォルダーにないため、計算を中止しました。" +
                kReinstall);
  EXPECT_EQ(messages.shown[0].title, "計算エラー");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 0);
  ExpectAtRest();
}

TEST_F(Runs, ACloseRequestDuringARunIsIgnored) {
  CountingSection section;
  MainWindow& w = StartAllowable([&](MainWindow& m) { m.Binding().Register(1, &section); });
  Programs();
  // Changed input: the request asks to save (No goes on), so a close that
  // went through would ask again.
  w.State().DataChanged = -1;
  messages.answers = {MessageAnswer::No};
  const int commitsBefore = section.checks;
  bool posted = false;
  onPump = [&] {
    QCoreApplication::postEvent(&w, new QCloseEvent);
    posted = true;
  };
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_TRUE(posted);
  EXPECT_EQ(section.checks - commitsBefore, 1);  // the request's own commit only
  EXPECT_EQ(messages.Questions().size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Log().size(), 5u);  // the run completed
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 1);
  ExpectAtRest();
  // At rest a close request is the engineer's again: commit and the question.
  messages.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(messages.Questions().size(), 2u);
}

TEST_F(Runs, ASecondCommandDuringARunIsRefused) {
  MainWindow& w = StartAllowable();
  Programs();
  PrintPrograms("exit 0");
  w.Runs().EnablePrintCommand();
  onPump = [&] {
    w.Runs().CalculationRequest();
    w.Runs().ShowResults();
    w.Runs().PrintRun();
    EXPECT_EQ(w.Runs().InfluenceLineButton(), InfluenceOutcome::Stopped);
  };
  w.MenuItem("Menu_RunCal")->trigger();
  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1", "fennick 1", "sandrix 0", "torvane 0"}));
  EXPECT_TRUE(messages.shown.empty());
  ExpectAtRest();
}

TEST_F(Runs, TheInfluenceLineButtonRunsTheThreeProgramsWithTheMainWindowDisabled) {
  MainWindow& w = StartAllowable();
  Programs();
  CountingSection page5;
  w.Binding().Register(5, &page5);
  EXPECT_EQ(w.Runs().InfluenceLineButton(), InfluenceOutcome::Succeeded);
  EXPECT_EQ(Log(), (std::vector<std::string>{"sandrix 1", "torvane 1", "fennick 1"}));
  for (const StartRecord& s : starts) {
    EXPECT_FALSE(s.mainEnabled);
    EXPECT_EQ(s.messageText, kInfluence);
  }
  EXPECT_EQ(page5.shows, 1);  // refilled
  EXPECT_FALSE(w.Runs().PrintCommandEnabled());
  ExpectAtRest();
}

TEST_F(Runs, ShowResultsOfAnOldFileReadsNothing) {
  MainWindow& w = StartAllowable();
  w.State().FileVersion = 31003;
  w.MenuItem("Menu_RunDisp")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "計算をしてから選択して下さい");
  EXPECT_EQ(messages.shown[0].title, "");  // the application's title, Dravik
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
  EXPECT_FALSE(fs::exists(program / "CAL_FLG"));
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 0);
}

// 結果表示 shows only results a calculation computed from the project as it
// stands: after File New (the template, never computed) where a changed
// project had been computed, and after a value changed since, it asks for a
// calculation and opens no results window.
TEST_F(Runs, ShowResultsRefusesResultsOfAnotherCalculation) {
  MainWindow& w = StartAllowable();
  ASSERT_TRUE(loaded);
  Programs();
  w.State().data.conditions.PileValue200 += 25.0;
  messages.answers = {MessageAnswer::No};  // no save before the run
  w.MenuItem("Menu_RunCal")->trigger();
  ASSERT_EQ(w.Runs().ResultsWindowRequests(), 1);
  messages.shown.clear();
  w.MenuItem("Menu_RunDisp")->trigger();
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 2);  // the project as computed: its results
  EXPECT_TRUE(messages.shown.empty());

  messages.answers = {MessageAnswer::No};  // not saved
  w.MenuItem("Menu_FileNew")->trigger();
  w.MenuItem("Menu_RunDisp")->trigger();
  EXPECT_EQ(w.Runs().ResultsWindowRequests(), 2);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "計算をしてから選択して下さい");
  ExpectAtRest();
}

// The message window's cancel, by its button 中止, by Escape and by a close
// request (Alt+F4), while the first program hangs: the program is ended at
// once, nothing is asked or told, the main window is back at rest, and the
// program folder and the project are as they were; the earlier results are
// shown again as current.
TEST_F(Runs, TheCancelEndsAHangingRunAndLeavesProjectAndResultsAsTheyWere) {
  MainWindow& w = StartAllowable();
  ASSERT_TRUE(loaded);
  Programs();
  w.MenuItem("Menu_RunCal")->trigger();
  ASSERT_EQ(w.Runs().ResultsWindowRequests(), 1);
  const InputData before = w.State().data;
  auto contents = [&] {
    std::map<std::string, std::string> now;
    for (const fs::path& sub : {fs::path(), fs::path("DATA")})
      for (const auto& entry : fs::directory_iterator(program / sub))
        // The stand-ins' log and the mark of their hang are written by no
        // run, so no cancel takes them back.
        if (entry.is_regular_file() && entry.path().filename() != "run.log" && entry.path().filename() != "hanging")
          now[(sub / entry.path().filename()).generic_string()] = ReadBytes(entry.path());
    return now;
  };
  // The influence pass's slab program replaces a result, then hangs.
  const std::string name = w.State().ProjectName;
  WriteStandIn(program, "sandrix",
               {"printf x > DATA/.r.sbk.Aa00Bb; mv DATA/.r.sbk.Aa00Bb 'DATA/" + name + ".sbk'",
                "touch hanging; exec sleep 600"},
               {SlabVerdict(0, name)});
  const std::map<std::string, std::string> files = contents();

  enum class Gesture { Button, Escape, Close };
  int requests = 1;
  for (const Gesture gesture : {Gesture::Button, Gesture::Escape, Gesture::Close}) {
    SCOPED_TRACE(static_cast<int>(gesture));
    // The mark the last run's stand-in left would let the gesture come
    // before this one has done its work.
    fs::remove(program / "hanging");
    RunMessageWindow* m = w.Runs().MessageWindow();
    // The gesture once the stand-in has done its work and hangs ("hanging"):
    // a command of its shell killed half-way would go on after the restore,
    // as no batch program's own work does.
    std::function<void()> whenHanging;
    whenHanging = [&] {
      if (!fs::exists(program / "hanging")) {
        onPump = whenHanging;
        return;
      }
      ASSERT_TRUE(m->isVisible());
      // Each run starts with the window as the engineer first sees it.
      EXPECT_NE(m->Label()->text().toStdString(), kRunStoppingText);
      EXPECT_TRUE(m->CancelButton()->isEnabled());
      switch (gesture) {
        case Gesture::Button:
          m->CancelButton()->click();
          break;
        case Gesture::Escape: {
          QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(m, &escape);
          break;
        }
        case Gesture::Close:
          QCoreApplication::postEvent(m, new QCloseEvent);
          QCoreApplication::sendPostedEvents(m, QEvent::Close);
          break;
      }
      // The stop shows at once, before the program has ended and the
      // folder is put back.
      EXPECT_EQ(m->Label()->text().toStdString(), kRunStoppingText);
      EXPECT_FALSE(m->CancelButton()->isEnabled());
    };
    onPump = whenHanging;
    messages.shown.clear();
    const std::size_t started = starts.size();
    const auto began = std::chrono::steady_clock::now();
    w.MenuItem("Menu_RunCal")->trigger();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(120));
    EXPECT_FALSE(onPump);
    // The hanging program was the last one started.
    ASSERT_EQ(starts.size(), started + 1);
    EXPECT_EQ(starts.back().program, "sandrix");
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(w.Runs().ResultsWindowRequests(), requests);
    EXPECT_TRUE(w.Runs().Core().Cancelled());
    ExpectAtRest();
    EXPECT_TRUE(w.State().data == before);
    EXPECT_EQ(contents(), files);
    w.MenuItem("Menu_RunDisp")->trigger();
    EXPECT_EQ(w.Runs().ResultsWindowRequests(), ++requests);
  }
}

TEST_F(Runs, PrintRunQuestionsStopBeforeAnyProgram) {
  MainWindow& w = StartAllowable();
  PrintPrograms("exit 0");
  w.Runs().EnablePrintCommand();
  WidgetWatch mainWatch(&w);
  w.State().CalcNeeded = -1;
  messages.answers = {MessageAnswer::No};
  w.MenuItem("Menu_FilePrint")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  const auto& q = messages.shown[0];
  EXPECT_EQ(q.text, "データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？");
  EXPECT_EQ(q.title, "確認");
  EXPECT_EQ(q.icon, MessageIcon::Exclamation);
  EXPECT_EQ(q.buttons, MessageButtons::YesNo);
  EXPECT_EQ(q.defaultButton, MessageAnswer::No);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(mainWatch.disabled, 0);

  // Yes, then CEK_FLG missing: the second question.
  messages.shown.clear();
  messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
  w.Toolbar1()->Press("print");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "選択された梁は断面力、設計部材力等の計算が実行されていません。\r\r帳票印刷しますか？");
  EXPECT_EQ(messages.shown[1].defaultButton, MessageAnswer::No);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(mainWatch.disabled, 0);
}

TEST_F(Runs, PrintRunOpensTheReportInTheViewerWithTheMainWindowDisabled) {
  MainWindow& w = StartAllowable();
  PrintPrograms("exit 0");
  w.Runs().EnablePrintCommand();
  w.State().CalcNeeded = 0;
  messages.answers = {MessageAnswer::Yes};  // the moving-load results are not current
  QWidget other;  // takes the focus from the main window meanwhile
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  w.Toolbar1()->Press("print");
  EXPECT_EQ(Log(), (std::vector<std::string>{"mirolet 0", "dravik-viewer 0", "viewer /NotEdit /PDTOPEN"}));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].program, "dravik-viewer");
  EXPECT_EQ(starts[1].arguments, (std::vector<std::string>{"/NotEdit", "/PDTOPEN"}));
  EXPECT_EQ(starts[1].folder, program);
  for (const StartRecord& s : starts) {
    EXPECT_FALSE(s.mainEnabled);
    EXPECT_FALSE(s.messageShown);  // the print run shows no message window
  }
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &w);
  EXPECT_EQ(messages.shown.size(), 1u);
  ExpectAtRest();
}

TEST_F(Runs, PrintRunWithoutAReportOrWithoutAViewer) {
  {
    SCOPED_TRACE("mirolet ends with 1");
    MainWindow& w = StartAllowable();
    PrintPrograms("exit 1");
    w.Runs().EnablePrintCommand();
    messages.answers = {MessageAnswer::Yes};  // the moving-load results are not current
    w.MenuItem("Menu_FilePrint")->trigger();
    EXPECT_EQ(Log(), (std::vector<std::string>{"mirolet 0"}));
    // The question, then the failed report step, although mirolet said nothing.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "計算エラー");
    EXPECT_EQ(messages.shown[1].text.rfind("帳票の作成で", 0), 0u);
    ExpectAtRest();
    window.reset();
  }
  {
    SCOPED_TRACE("no viewer in the folder");
    fs::remove(program / "run.log");
    fs::remove(program / "dravik-viewer");
    MainWindow& w = StartAllowable();
    WriteStandIn(program, "mirolet", {}, {"", "exit 0"});
    w.Runs().EnablePrintCommand();
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes};
    w.MenuItem("Menu_FilePrint")->trigger();
    EXPECT_EQ(Log(), (std::vector<std::string>{"mirolet 0"}));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              "帳票の表示に必要なファイル dravik-viewer がプログラムフォルダーにないため、帳票印刷を中止しました。" +
                  kReinstall);
    EXPECT_EQ(messages.shown[1].title, "計算エラー");
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Critical);
    ExpectAtRest();
  }
}

TEST_F(Runs, APrintCommandStillDisabledStartsNothing) {
  MainWindow& w = StartAllowable();
  PrintPrograms("exit 0");
  w.Toolbar1()->Press("print");
  w.MenuItem("Menu_FilePrint")->trigger();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(fs::exists(program / "CAL_FLG"));
  // File New and Open leave it as it is.
  w.Runs().EnablePrintCommand();
  w.FileNew();
  EXPECT_TRUE(w.Runs().PrintCommandEnabled());
  dialogs.results = {std::nullopt};
  w.FileOpen();
  EXPECT_TRUE(w.Runs().PrintCommandEnabled());
}

// The main window with its message window placed on it, as the engineer
// sees them.
QImage OverMainWindow(MainWindow& w) {
  QImage image = w.grab().toImage();
  QPainter painter(&image);
  RunMessageWindow* message = w.Runs().MessageWindow();
  painter.drawPixmap(message->frameGeometry().topLeft() - w.frameGeometry().topLeft(), message->grab());
  painter.setPen(Qt::darkGray);
  painter.drawRect(QRect(message->frameGeometry().topLeft() - w.frameGeometry().topLeft(), message->size())
                       .adjusted(0, 0, -1, -1));
  return image;
}

TEST_F(Runs, TheMessageWindow) {
  MainWindow& w = StartRecording();
  w.setGeometry(100, 80, 800, 600);
  QApplication::processEvents();
  RunMessageWindow* m = w.Runs().MessageWindow();
  EXPECT_EQ(m->parent(), nullptr);
  EXPECT_EQ(m->windowTitle().toStdString(), "Dravik");
  // 2025 × 1350 twips: the label's 930 and the row of the button 中止.
  EXPECT_EQ(m->size(), QSize(135, 90));
  QPushButton* cancel = m->CancelButton();
  EXPECT_EQ(cancel->objectName().toStdString(), "CmdCancel");
  EXPECT_EQ(cancel->text(), QString::fromUtf8("中止"));
  EXPECT_TRUE(m->rect().contains(cancel->geometry()));
  EXPECT_GT(cancel->geometry().top(), m->Label()->geometry().bottom());
  EXPECT_GE(cancel->width(), cancel->fontMetrics().horizontalAdvance(cancel->text()) + 8);
  EXPECT_EQ(m->minimumSize(), m->maximumSize());  // fixed border
  const Qt::WindowFlags flags = m->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // no task-bar entry
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowSystemMenuHint));
  QLabel* label = m->Label();
  EXPECT_EQ(label->objectName().toStdString(), "Label1");
  EXPECT_EQ(label->geometry().topLeft(), QPoint(14, 24));
  EXPECT_EQ(label->width(), 107);
  EXPECT_GE(label->height(), label->fontMetrics().height());
  EXPECT_TRUE(m->rect().contains(label->geometry()));
  EXPECT_EQ(label->alignment(), Qt::AlignCenter);

  for (const std::string& text : {kCalculating, kInfluence}) {
    SCOPED_TRACE(text);
    w.Runs().SetMainWindowEnabled(false);
    w.Runs().ShowRunMessage(text);
    QApplication::processEvents();
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(label->text().toStdString(), text);
    // Wholly inside the label, which lies inside the window.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    // Centred on the main window by the outer sizes.
    const QRect main = w.frameGeometry();
    const QRect own = m->frameGeometry();
    EXPECT_EQ(own.x(), main.x() + main.width() / 2 - own.width() / 2);
    EXPECT_EQ(own.y(), main.y() + main.height() / 2 - own.height() / 2);
    // Legible over the disabled main window.
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    // A close request from outside leaves it.
    EXPECT_FALSE(m->close());
    QCoreApplication::postEvent(m, new QCloseEvent);
    QApplication::processEvents();
    EXPECT_TRUE(m->isVisible());
    testkit::Figshot(OverMainWindow(w), text == kCalculating ? "run-message-calculating" : "run-message-influence");
    w.Runs().CloseRunMessage();
    EXPECT_FALSE(m->isVisible());
    w.Runs().CloseRunMessage();  // closing a closed window does nothing
    w.Runs().SetMainWindowEnabled(true);
  }

  // A stop the run takes: the text says so, whole inside its label, and the
  // button is disabled; a close request with no run in progress says nothing.
  EXPECT_EQ(label->text().toStdString(), kInfluence);
  w.Runs().ShowRunMessage(kCalculating);
  m->ShowStopping();
  QApplication::processEvents();
  EXPECT_EQ(label->text().toStdString(), kRunStoppingText);
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
  EXPECT_FALSE(m->CancelButton()->isEnabled());
  w.Runs().ShowRunMessage(kInfluence);  // a later stage of the stopping run
  EXPECT_EQ(label->text().toStdString(), kRunStoppingText);
  testkit::Figshot(OverMainWindow(w), "run-message-stopping");
  w.Runs().CloseRunMessage();

  // Shown again on a moved main window, it centres itself again.
  w.move(300, 200);
  QApplication::processEvents();
  w.Runs().ShowRunMessage(kCalculating);
  EXPECT_EQ(m->frameGeometry().x(), w.frameGeometry().x() + w.frameGeometry().width() / 2 - m->frameGeometry().width() / 2);
  w.Runs().CloseRunMessage();
}

TEST(DialogOpenFlags, SetAndClearEndInUpdateMainFormEnabled) {
  struct Window : RunWindow {
    void ShowRunMessage(const std::string&) override {}
    void CloseRunMessage() override {}
    void SetMainWindowEnabled(bool on) override { enabled.push_back(on); }
    void FocusMainWindow() override {}
    void EnablePrintCommand() override {}
    void ProcessEvents() override {}
    void CommitCurrentPage() override {}
    void ClosePlacementWindow() override {}
    void RefillExternalForcePage() override {}
    CalcFlagControls CalcFlagControlsShown() override { return {}; }
    void OpenResultsWindow() override {}
    bool ResultWindowsOpen() override { return flags->AnyOpen(); }
    std::vector<bool> enabled;
    DialogOpenFlags* flags = nullptr;
  } window;
  DialogOpenFlags flags(window);
  window.flags = &flags;
  flags.Set(DialogOpenFlags::kResultsWindow);
  flags.Set(DialogOpenFlags::kResultList);
  flags.Clear(DialogOpenFlags::kResultsWindow);
  flags.Clear(DialogOpenFlags::kResultList);
  flags.Set(5);  // no such window: no flag
  EXPECT_EQ(window.enabled, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_FALSE(flags.IsSet(5));
  EXPECT_FALSE(flags.AnyOpen());
}

}  // namespace
}  // namespace dravik::kelvane::ui::testing
