// What the engineer is told when a program fails, by cause: a program
// folder without a file shipped with the system, a program that ends
// abnormally or cannot be started, a program that refuses its input. Each
// box is titled 計算エラー and keeps the program's own words below.

#include "kelvane/runcontrol/program_failure_messages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <fstream>

#include "run_test_folder.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::RunTestFolder;

constexpr const char* kReinstall = "\rプログラムフォルダーが不完全です。Dravik をインストールし直して下さい。";
constexpr const char* kRunAgainText =
    "\rもう一度実行して下さい。繰り返し異常終了するときは、データファイルを添えて Dravik の提供元に連絡して下さい。";
const std::string kSlabStep = "解析データの作成（床版の設計）";

// A whole program folder: every program, the shipped tables and the DATA
// folder the programs write into.
struct WholeFolder {
  RunTestFolder folder;
  WholeFolder() {
    fs::create_directories(folder / "DATA");
    for (const char* name : {"sandrix", "torvane", "fennick", "mirolet", "dravik-viewer"}) {
      std::ofstream(folder / name) << "#!/bin/sh\n";
      ::chmod((folder / name).c_str(), 0755);
    }
    for (const char* name : {"CofData.lst", "QxyData.lst"})
      fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / name, folder / name);
  }
  const fs::path& path() const { return folder.path(); }
};

struct EndCase {
  const char* what;
  bool exited;
  int code;  // exit code or signal
  std::string errorOutput;
  std::optional<RunMessage> expected;
};

platform::ProcessOutcome Outcome(bool exited, int code, const std::string& errorOutput) {
  platform::ProcessOutcome outcome;
  outcome.exited = exited;
  if (exited)
    outcome.exitCode = code;
  else
    outcome.signal = code;
  outcome.errorOutput = errorOutput;
  return outcome;
}

// With the folder whole: exit code 1 says which step failed and which input
// to check; any other end is an abnormal end of the named program; the
// slab program's missing control file keeps its own words and caption.
TEST(ProgramEndMessage, TheStepThatFailedWhatToDoAndTheProgramsOwnWords) {
  WholeFolder whole;
  const std::string refused = kSlabStep +
                              "でエラーが発生したため、計算を中止しました。\r"
                              "基本条件・上部工・杭・土質条件・外力の入力を確認して下さい。";
  const std::string abnormal3 =
      kSlabStep + "のプログラム sandrix が異常終了したため（終了コード 3）、計算を中止しました。" + kRunAgainText;
  const std::string crashed =
      kSlabStep + "のプログラム sandrix が異常終了したため（シグナル 11）、計算を中止しました。" + kRunAgainText;
  const EndCase cases[] = {
      {"success, whatever it wrote", true, 0, "note\n", std::nullopt},
      {"failure without a word", true, 1, "", RunMessage{refused, "計算エラー", MessageIcon::Critical}},
      {"failure with only blank lines", true, 1, "\n \r\n", RunMessage{refused, "計算エラー", MessageIcon::Critical}},
      {"the missing control file", true, 1, "QDM_WIN.CALファイルが見つかりません\n",
       RunMessage{"QDM_WIN.CALファイルが見つかりません", "error", MessageIcon::Critical}},
      {"two lines, either line end", true, 1, "first line\r\nsecond line  \n\n",
       RunMessage{refused + "\r\r詳細（sandrix）：\rfirst line\rsecond line", "計算エラー", MessageIcon::Critical}},
      {"words in CP932", true, 1, "\x83\x74\x83\x40\x83\x43\x83\x8B\n",
       RunMessage{refused + "\r\r詳細（sandrix）：\rファイル", "計算エラー", MessageIcon::Critical}},
      {"bytes of no encoding", true, 1, "a\x80\x80z\n",
       RunMessage{refused + "\r\r詳細（sandrix）：\ra??z", "計算エラー", MessageIcon::Critical}},
      {"another code, silent", true, 3, "", RunMessage{abnormal3, "計算エラー", MessageIcon::Critical}},
      {"another code, with words", true, 3, "partial\n",
       RunMessage{abnormal3 + "\r\r詳細（sandrix）：\rpartial", "計算エラー", MessageIcon::Critical}},
      {"a crash", false, 11, "before the crash\n",
       RunMessage{crashed + "\r\r詳細（sandrix）：\rbefore the crash", "計算エラー", MessageIcon::Critical}},
  };
  for (const EndCase& c : cases)
    EXPECT_EQ(ProgramEndMessage("sandrix", Outcome(c.exited, c.code, c.errorOutput), whole.path()), c.expected)
        << c.what;
}

// Each program names its own step and what to check; the frame program's
// English report (a damaged table) stays below as the detail.
TEST(ProgramEndMessage, EachProgramNamesItsStep) {
  WholeFolder whole;
  const std::string report = "DATA/job.HTg line 1254 would hold a value that is not a number\n";
  const struct {
    const char* program;
    std::string text;
  } cases[] = {
      {"torvane",
       "骨組の解析（影響線・梁の照査）でエラーが発生したため、計算を中止しました。\r"
       "杭の寸法・土質条件・外力・荷重の組み合わせの入力を確認して下さい。"},
      {"fennick",
       "移動荷重の載荷計算でエラーが発生したため、計算を中止しました。\r"
       "移動荷重（車両の寸法・車輪の位置と荷重）の入力を確認して下さい。"},
      {"mirolet",
       "帳票の作成でエラーが発生したため、帳票印刷を中止しました。\r"
       "計算結果（計算を実行し直して下さい）を確認して下さい。"},
  };
  for (const auto& c : cases) {
    const std::optional<RunMessage> message = ProgramEndMessage(c.program, Outcome(true, 1, report), whole.path());
    ASSERT_TRUE(message) << c.program;
    EXPECT_EQ(message->text, c.text + "\r\r詳細（" + c.program +
                                 "）：\rDATA/job.HTg line 1254 would hold a value that is not a number");
    EXPECT_EQ(message->title, "計算エラー");
  }
}

// A table shipped with the system that is missing, or that the program's
// report names (cut short), is blamed on the program folder, not on the
// input, whatever the program's exit.
TEST(ProgramEndMessage, AShippedFileMissingOrDamagedIsBlamedOnTheProgramFolder) {
  const struct {
    const char* what;
    std::vector<const char*> removed;
    bool exited;
    int code;
    std::string report;
    std::string text;
  } cases[] = {
      {"CofData.lst removed", {"CofData.lst"}, true, 1, "sandrix: CofData.lst cannot be opened\n",
       kSlabStep + "に必要なファイル CofData.lst がプログラムフォルダーにないため、計算を中止しました。" + kReinstall +
           "\r\r詳細（sandrix）：\rsandrix: CofData.lst cannot be opened"},
      {"both tables removed", {"CofData.lst", "QxyData.lst"}, true, 1, "",
       kSlabStep + "に必要なファイル CofData.lst、QxyData.lst がプログラムフォルダーにないため、計算を中止しました。" +
           kReinstall},
      {"a crash with a table missing", {"QxyData.lst"}, false, 11, "",
       kSlabStep + "に必要なファイル QxyData.lst がプログラムフォルダーにないため、計算を中止しました。" + kReinstall},
      {"a table cut short", {}, true, 1, "sandrix: QxyData.lst ends early (group 2)\n",
       kSlabStep +
           "に必要なファイル QxyData.lst を読み込めないため、計算を中止しました。\r"
           "プログラムフォルダーのファイルが壊れています。Dravik をインストールし直して下さい。"
           "\r\r詳細（sandrix）：\rsandrix: QxyData.lst ends early (group 2)"},
  };
  for (const auto& c : cases) {
    WholeFolder whole;
    for (const char* name : c.removed) fs::remove(whole.folder / name);
    const std::optional<RunMessage> message =
        ProgramEndMessage("sandrix", Outcome(c.exited, c.code, c.report), whole.path());
    ASSERT_TRUE(message) << c.what;
    EXPECT_EQ(message->text, c.text) << c.what;
    EXPECT_EQ(message->title, "計算エラー") << c.what;
    EXPECT_EQ(message->icon, MessageIcon::Critical) << c.what;
  }
  // The tables are the slab program's alone: another program's failure is
  // not put on them.
  WholeFolder whole;
  fs::remove(whole.folder / "CofData.lst");
  const std::optional<RunMessage> frame = ProgramEndMessage("torvane", Outcome(true, 1, ""), whole.path());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->text.rfind("骨組の解析（影響線・梁の照査）でエラーが発生したため", 0), 0u) << frame->text;
}

// A program that cannot be started: missing, the folder is incomplete; there
// but not to be run, it is named with what to look at. The system's own
// English words stay out of the box.
TEST(ProgramStartMessage, AMissingProgramIsAnIncompleteFolderAnotherIsNamed) {
  WholeFolder whole;
  fs::remove(whole.folder / "fennick");
  const RunMessage missing = ProgramStartMessage("fennick", whole.path());
  EXPECT_EQ(missing.text, std::string("移動荷重の載荷計算に必要なファイル fennick がプログラムフォルダーにないため、"
                                      "計算を中止しました。") +
                              kReinstall);
  EXPECT_EQ(missing.title, "計算エラー");

  ::chmod((whole.folder / "torvane").c_str(), 0644);
  const RunMessage locked = ProgramStartMessage("torvane", whole.path());
  EXPECT_EQ(locked.text,
            "骨組の解析（影響線・梁の照査）のプログラム torvane を起動できないため、計算を中止しました。\r"
            "プログラムフォルダーの torvane が実行できるか確かめ、できないときは Dravik をインストールし直して下さい。"
            "\r\r詳細（torvane）：\r実行が許可されていません。");
  EXPECT_EQ(locked.title, "計算エラー");

  fs::remove(whole.folder / "dravik-viewer");
  EXPECT_EQ(ProgramStartMessage("dravik-viewer", whole.path()).text,
            std::string("帳票の表示に必要なファイル dravik-viewer がプログラムフォルダーにないため、帳票印刷を中止しました。") +
                kReinstall);
}

// A program that could not write its results refused no input: a full
// disk, a program folder that may not be written and a missing DATA folder
// head the box with that cause and what to do, the program's words below.
TEST(ProgramEndMessage, AFileThatCannotBeWrittenIsHeadedWithItsCause) {
  WholeFolder whole;
  const std::string full = "DATA/abc.sbk cannot be written: " + std::generic_category().message(ENOSPC);
  const std::string readOnly = "CAL_FLG cannot be written: " + std::generic_category().message(EROFS);
  const std::string denied = ".B_RSLT.x: " + std::generic_category().message(EACCES);
  const std::string diskFull =
      "ディスクの空き容量が足りないため、計算を中止しました。\rディスクの空きを増やしてから、もう一度実行して下さい。";
  const std::string notWritable = "プログラムフォルダーに書き込めないため、計算を中止しました。\rプログラムフォルダー " +
                                  whole.path().string() +
                                  " とその DATA フォルダーが読み取り専用でなく、書き込みが許可されているか確かめて下さい。";
  struct Case {
    const char* what;
    std::string report;
    std::string expected;
  };
  // As every program's file layer words it after the path.
  const std::string fullWritten = "/p/DATA/UNTITLED.sgp に書き込めません（ディスクの空き容量が足りません）";
  const std::string fullCreated = "cannot create /p/DATA/UNTITLED.sgp: ディスクの空き容量が足りません";
  const std::string deniedWritten = "/p/CAL_FLG に書き込めません（アクセスが拒否されました）";
  const std::string readOnlyCreated = "hbz_data.csv cannot be written in /p: 読み取り専用の場所です";
  const Case cases[] = {
      {"full disk", full, diskFull + "\r\r詳細（sandrix）：\r" + full},
      {"full disk, the file layer's words", fullWritten, diskFull + "\r\r詳細（sandrix）：\r" + fullWritten},
      {"full disk when the file is made", fullCreated, diskFull + "\r\r詳細（sandrix）：\r" + fullCreated},
      {"no permission, the file layer's words", deniedWritten,
       notWritable + "\r\r詳細（sandrix）：\r" + deniedWritten},
      {"read-only, the file layer's words", readOnlyCreated,
       notWritable + "\r\r詳細（sandrix）：\r" + readOnlyCreated},
      {"read-only file system", readOnly, notWritable + "\r\r詳細（sandrix）：\r" + readOnly},
      {"no permission", denied, notWritable + "\r\r詳細（sandrix）：\r" + denied},
  };
  for (const Case& c : cases) {
    auto message = ProgramEndMessage("sandrix", Outcome(true, 1, c.report + "\n"), whole.path());
    ASSERT_TRUE(message) << c.what;
    EXPECT_EQ(*message, (RunMessage{c.expected, "計算エラー", MessageIcon::Critical})) << c.what;
  }

  fs::remove_all(whole.path() / "DATA");
  const std::string missing = "DATA/abc.sbk: " + std::generic_category().message(ENOENT);
  auto message = ProgramEndMessage("torvane", Outcome(true, 1, missing + "\n"), whole.path());
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "プログラムフォルダーに DATA フォルダーがないため、計算を中止しました。\rプログラムフォルダー " +
                               whole.path().string() +
                               " に DATA フォルダーを作るか、Dravik をインストールし直して下さい。\r\r詳細（torvane）：\r" +
                               missing);
  EXPECT_EQ(message->title, "計算エラー");
}

// The desktop program's own file work for a run is told the same way; a
// failure of another cause names the file with the system's words as the
// detail, under a Japanese head and remedy.
TEST(RunFileMessage, TheCauseHeadsTheBoxAndTheSystemsWordsAreTheDetail) {
  WholeFolder whole;
  const std::string readOnly = (whole.path() / "a.csv").string() + ": " + std::generic_category().message(EROFS);
  RunMessage message = RunFileMessage(readOnly, whole.path(), "計算");
  EXPECT_EQ(message.text.rfind("プログラムフォルダーに書き込めないため、計算を中止しました。\r", 0), 0u) << message.text;
  EXPECT_EQ(message.text.substr(message.text.size() - readOnly.size() - 12), "\r\r詳細：\r" + readOnly);
  EXPECT_EQ(message.title, "計算エラー");

  const std::string full = "CAL_FLG: " + std::generic_category().message(EDQUOT);
  EXPECT_EQ(RunFileMessage(full, whole.path(), "帳票印刷").text.rfind("ディスクの空き容量が足りないため、帳票印刷を中止しました。", 0), 0u);

  const std::string other = "QDM_WIN.CAL: " + std::generic_category().message(EISDIR);
  message = RunFileMessage(other, whole.path(), "計算");
  EXPECT_EQ(message.text, "計算に必要なファイルを処理できないため、計算を中止しました。" + std::string(kRunAgainText) +
                              "\r\r詳細：\r" + other);
}

// The desktop program's own control file that the disk has no room for is
// headed with that cause, titled as the programs' failures are; a file the
// input cannot make keeps the writer's own words and box.
TEST(ControlFileWriteMessage, AFullDiskHeadsTheBoxAnInputFaultDoesNot) {
  WholeFolder whole;
  const std::string full = "入力データファイルを書き込めません。\r/p/QDM_WIN.CAL\r"
                           "/p/QDM_WIN.CAL に書き込めません（ディスクの空き容量が足りません）";
  auto message = ControlFileWriteMessage(full, whole.path(), "計算");
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, (RunMessage{"ディスクの空き容量が足りないため、計算を中止しました。\r"
                                  "ディスクの空きを増やしてから、もう一度実行して下さい。\r\r詳細：\r" + full,
                                  "計算エラー", MessageIcon::Critical}));
  EXPECT_FALSE(ControlFileWriteMessage("入力データファイルを書き込めません。\r62 行目: 杭の列数が入力されていません",
                                       whole.path(), "計算"));
}

TEST(ProgramEndMessage, ALongReportShowsItsFirstLines) {
  std::string output;
  for (int k = 1; k <= 50; ++k) output += "line " + std::to_string(k) + "\n";
  const std::string text = ProgramReportText(output);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), kReportLinesShown);
  EXPECT_EQ(text.substr(0, 13), "line 1\rline 2");
  EXPECT_EQ(text.substr(text.size() - 11), "line 20\r…");
}

TEST(ViewerEndMessage, ItsOwnCodesAreQuietAnAbnormalEndIsTold) {
  WholeFolder whole;
  for (int code : {0, 1, 2})
    EXPECT_EQ(ViewerEndMessage(Outcome(true, code, "warning\n"), whole.path()), std::nullopt);
  auto message = ViewerEndMessage(Outcome(false, 6, "aborted\n"), whole.path());
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, std::string("帳票の表示のプログラム dravik-viewer が異常終了したため（シグナル 6）、"
                                       "帳票印刷を中止しました。") +
                               kRunAgainText + "\r\r詳細（dravik-viewer）：\raborted");
  EXPECT_EQ(message->title, "計算エラー");
}

}  // namespace
}  // namespace dravik::kelvane
