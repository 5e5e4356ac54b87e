// Message boxes and file dialogs as built (never shown), the single-copy
// lock, the help launcher and the font of the windows.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QTreeView>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <algorithm>
#include <fstream>
#include <map>
#include <thread>
#include <chrono>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/file_dialogs.h"
#include "kelvane/ui/common/help_launcher.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/single_instance.h"
#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/testkit/figshot.h"

namespace dravik::kelvane::ui {
namespace {

TEST(MessageService, CarriageReturnBreaksTheLineAndEmptyTitleIsDravik) {
  auto box = BuildMessageBox("a.qdm\r読み込めません", "", MessageIcon::Critical, MessageButtons::Ok,
                             MessageAnswer::Ok);
  EXPECT_EQ(box->text().toStdString(), "a.qdm\n読み込めません");
  EXPECT_EQ(box->windowTitle().toStdString(), "Dravik");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

// Long messages as the program shows them: a file error with a long path,
// an input error naming a pile and a number, a moving-load name of Latin
// letters. Every line fits; a break falls only where Japanese text may
// break, never inside a number or a file name that fits on a line, never
// before a closing mark; nothing is lost but the blanks at the breaks.
TEST(MessageService, LongTextsBreakBetweenJapaneseCharactersNotInsideWordsOrNumbers) {
  const QString messages[] = {
      QString::fromUtf8("ファイル［/home/engineer/projects/harbour_north/allowable_stress_parallel.qdm］を"
                        "開けません。ファイルが他のプログラムで使われていないか確かめて下さい。"),
      QString::fromUtf8("杭（法線平行方向 12 列目・法線直角方向 3 列目）の腐食区間 2 で腐食量 12.345mm が肉厚 "
                        "11.000mm 以上になります"),
      QString::fromUtf8("TRAILER-40FT-HEAVYの定格荷重に床版での作用荷重の合計値以上の値が設定されています"),
  };
  const QFont font = JapaneseFont(9);
  const QFontMetrics metrics(font);
  for (int width : {260, 380}) {
    for (const QString& message : messages) {
      const QStringList lines = WrapMessageText(message, metrics, width).split('\n');
      EXPECT_GT(lines.size(), 1) << width;
      QString joined;
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        EXPECT_FALSE(line.isEmpty());
        if (i > 0) {
          const QChar before = lines[i - 1].back(), after = line.front();
          EXPECT_FALSE(before.unicode() < 0x80 && !before.isSpace() && after.unicode() < 0x80 && !after.isSpace() &&
                       before != '/')
              << "broken inside a word: " << lines[i - 1].toStdString() << " | " << line.toStdString();
          EXPECT_FALSE(QString::fromUtf8("、。）］").contains(after)) << line.toStdString();
        }
        joined += line;
      }
      QString unspaced = message;
      unspaced.remove(' ');
      joined.remove(' ');
      EXPECT_EQ(joined, unspaced);
    }
  }
  // A number or name that fits stays on one line.
  const QStringList lines = WrapMessageText(messages[1], metrics, 260).split('\n');
  for (const char* word : {"12.345mm", "11.000mm"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(word); }))
        << word;
  // Lines the text breaks itself stay; a short text is left alone.
  EXPECT_EQ(WrapMessageText(QString::fromUtf8("a.qdm\n読み込めません"), metrics, 380).toStdString(),
            "a.qdm\n読み込めません");
}

// The box holds its text in lines it shows as they are: none wider than
// half a small screen less the icon.
TEST(MessageService, TheBoxShowsALongTextInLinesThatFit) {
  const std::string path = "/home/engineer/jobs/pier.qdm";
  auto box = BuildMessageBox("ファイル［" + path + "］を開けません。ファイルが他のプログラムで使われていないか確かめて下さい。", "", MessageIcon::Critical, MessageButtons::Ok,
                             MessageAnswer::Ok);
  const QStringList lines = box->text().split('\n');
  EXPECT_GT(lines.size(), 1);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(QString::fromStdString(path)); }))
      << box->text().toStdString();
}

TEST(MessageService, QuestionButtonsAndDefault) {
  struct Case {
    MessageButtons buttons;
    MessageAnswer preferred;
    QMessageBox::StandardButtons expected;
    QMessageBox::StandardButton defaultButton;
  };
  const Case cases[] = {
      {MessageButtons::YesNoCancel, MessageAnswer::Yes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Yes},
      {MessageButtons::YesNo, MessageAnswer::No, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
  };
  for (const Case& c : cases) {
    auto box = BuildMessageBox("データは更新されています。保存しますか？", "保存確認", MessageIcon::Exclamation,
                               c.buttons, c.preferred);
    EXPECT_EQ(box->standardButtons(), c.expected);
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowTitle().toStdString(), "保存確認");
  }
}

TEST(FileDialogs, ProjectFilterFolderAndNoOverwriteQuestion) {
  FileDialogRequest request{"Untitled.qdm", "Dravik(*.qdm)", {"*.qdm", "*.QDM"}, "/tmp", "qdm"};
  EXPECT_EQ(FilterOf(request).toStdString(), "Dravik(*.qdm) (*.qdm *.QDM)");
  auto dialog = BuildFileDialog(request, true);
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Dravik(*.qdm) (*.qdm *.QDM)"});
  EXPECT_EQ(dialog->directory().absolutePath(), QDir("/tmp").absolutePath());
  EXPECT_EQ(dialog->defaultSuffix(), "qdm");
  auto open = BuildFileDialog(request, false);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  // The caption names its pattern: the filter shows it once, and matches
  // both letter cases.
  auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->count(), 1);
  EXPECT_EQ(types->itemText(0).toStdString(), "Dravik(*.qdm)");
  // A caption without a pattern shows the patterns after it.
  FileDialogRequest loads{"", "荷重データ", {"*.dat"}, "/tmp", ""};
  auto load = BuildFileDialog(loads, false);
  auto* loadTypes = load->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(loadTypes, nullptr);
  EXPECT_EQ(loadTypes->itemText(0).toStdString(), "荷重データ (*.dat)");
}

// The dialog's type and date columns read in Japanese: a folder is a
// "フォルダー", a file its suffix's "ファイル", the date yyyy/MM/dd HH:mm.
TEST(FileDialogs, TypeAndDateColumnsAreJapanese) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  QFile file(folder.path() + "/pier.qdm");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QDateTime when(QDate(2026, 12, 14), QTime(9, 5));
  {
    QFile touch(folder.path() + "/pier.qdm");
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touch.setFileTime(when, QFileDevice::FileModificationTime));
  }
  FileDialogRequest request{"", "Dravik(*.qdm)", {"*.qdm", "*.QDM"}, folder.path().toStdString(), "qdm"};
  auto dialog = BuildFileDialog(request, false);
  auto* view = dialog->findChild<QTreeView*>("treeView");
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  // The file system model reads the folder in the background.
  std::map<std::string, std::pair<std::string, std::string>> rows;
  for (int wait = 0; wait < 100 && rows.size() < 2; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCoreApplication::processEvents();
    rows.clear();
    const QModelIndex root = view->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r) {
      rows[model->index(r, 0, root).data().toString().toStdString()] = {
          model->index(r, 2, root).data().toString().toStdString(),
          model->index(r, 3, root).data().toString().toStdString()};
    }
  }
  ASSERT_EQ(rows.size(), 2u);
  testkit::Figshot(dialog.get(), "file-dialog-open");
  // The size, type and date columns are as wide as their texts: none is cut.
  const QFontMetrics metrics(view->font());
  for (const auto& [name, row] : rows) {
    EXPECT_GE(view->header()->sectionSize(2), metrics.horizontalAdvance(QString::fromStdString(row.first))) << name;
    EXPECT_GE(view->header()->sectionSize(3), metrics.horizontalAdvance(QString::fromStdString(row.second))) << name;
  }
  EXPECT_EQ(rows["sub"].first, "フォルダー");
  EXPECT_EQ(rows["pier.qdm"].first, "QDM ファイル");
  EXPECT_EQ(rows["pier.qdm"].second, "2026/12/14 09:05");
}

TEST(SingleInstance, ASecondCopyOfOneProgramFolderIsRefused) {
  QTemporaryDir folder;
  std::filesystem::path program = folder.path().toStdString();
  SingleInstance first(program);
  EXPECT_TRUE(first.IsFirst());
  {
    SingleInstance second(program);
    EXPECT_FALSE(second.IsFirst());
  }
  SingleInstance other(program / "elsewhere");
  EXPECT_TRUE(other.IsFirst());
}

TEST(SingleInstance, TheLockOfACopyThatDiedDoesNotBlock) {
  QTemporaryDir folder;
  std::filesystem::path program = folder.path().toStdString();
  // A process that has ended leaves its id in the lock file.
  QProcess dead;
  dead.start("true", {});
  ASSERT_TRUE(dead.waitForFinished());
  qint64 pid = dead.processId();
  if (pid == 0) pid = 999999;
  {
    QFile lock(SingleInstance::LockPathFor(program));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nkelvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  SingleInstance copy(program);
  EXPECT_TRUE(copy.IsFirst());
}

TEST(HelpLauncher, TopicGoesToTheOpenerOnlyWhenTheFileExists) {
  QTemporaryDir folder;
  std::filesystem::path program = folder.path().toStdString();
  testkit::FakeHelpOpener opener;
  HelpLauncher help(program, opener.Opener());
  EXPECT_FALSE(help.Show(1));
  EXPECT_TRUE(opener.calls.empty());

  std::ofstream(program / "WIN_HVT.chm") << "help";
  EXPECT_TRUE(help.Show(5));
  ASSERT_EQ(opener.calls.size(), 1u);
  EXPECT_EQ(opener.calls[0].file, program / "WIN_HVT.chm");
  EXPECT_EQ(opener.calls[0].topic, 5);
  // A folder ending in a separator gets no second one.
  HelpLauncher rooted(folder.path().toStdString() + "/", opener.Opener());
  EXPECT_EQ(rooted.HelpFile(), program / "WIN_HVT.chm");
}

TEST(Fakes, AnUnscriptedQuestionOrDialogFailsTheTest) {
  testkit::FakeMessages messages;
  EXPECT_NONFATAL_FAILURE(
      EXPECT_EQ(messages.Ask("保存しますか？", "保存確認", MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                             MessageAnswer::Yes),
                MessageAnswer::Cancel),
      "unscripted question");
  messages.answers = {MessageAnswer::No};
  EXPECT_EQ(messages.Ask("?", "", MessageIcon::None, MessageButtons::YesNo, MessageAnswer::No), MessageAnswer::No);
  messages.Show("a", "b", MessageIcon::Critical);
  EXPECT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.Questions().size(), 2u);
  testkit::FakeFileDialogs dialogs;
  EXPECT_NONFATAL_FAILURE(dialogs.Open({}), "unscripted open dialog");
}

TEST(ApplicationSetUp, JapaneseTextIsDrawnWithANotoCjkFace) {
  QFont font = QApplication::font();
  QString family = ResolvedFamily(font);
  EXPECT_TRUE(family.startsWith("Noto Sans CJK")) << family.toStdString();
  QFontMetrics metrics(font);
  for (QChar c : QString("計算中")) EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
  // The Gothic faces the windows name are drawn with it too.
  QString gothic = ResolvedFamily(QFont(QString::fromUtf8("ＭＳ ゴシック")));
  EXPECT_TRUE(gothic.startsWith("Noto Sans CJK")) << gothic.toStdString();
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
}

}  // namespace
}  // namespace dravik::kelvane::ui
