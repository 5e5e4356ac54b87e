/*
 * Builds the Japanese message boxes for failures around a run from a process outcome, an error
 * text or a restore report, testing causes in a fixed order so that the first match words the box.
 * FailedSteps is the one table behind the program boxes: StepOf looks a program up in it, and the
 * row's phrases and shipped files flow into the text. ProgramEndMessage, ProgramStartMessage and
 * ViewerEndMessage share ShippedFileMessage, so an incomplete program folder is blamed in the same
 * words by each. WriteTroubleMessage likewise serves both program reports and the desktop
 * program's own file errors. Nothing is shown here: the caller gets a RunMessage, or nullopt where
 * no box is due.
 */
#include "kelvane/runcontrol/program_failure_messages.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReinstall = "プログラムフォルダーが不完全です。Dravik をインストールし直して下さい。";
constexpr const char* kRunAgain =
    "もう一度実行して下さい。繰り返し異常終了するときは、データファイルを添えて Dravik の提供元に連絡して下さい。";

// UTF-8 is tried first because many UTF-8 sequences also decode as CP932, into wrong characters.
// Only when both readings fail are the bytes from 0x80 up replaced, so the ASCII part of the line,
// a file name for instance, stays legible.
std::string ReadableLine(const std::string& bytes) {
  if (platform::IsUtf8(bytes)) return bytes;
  if (auto text = platform::Cp932ToUtf8(bytes)) return *text;
  std::string line = bytes;
  for (char& c : line)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return line;
}

bool IsBlankOrReturn(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A program not in the table is named alone.
FailedStep StepOf(const std::string& name) {
  for (const FailedStep& step : FailedSteps())
    if (name == step.program) return step;
  // The empty step makes ProgramOfStep drop its prefix, and the empty file list keeps
  // ShippedFileMessage silent for such a program.
  return {name, "", "処理", "入力", {}};
}

// "解析データの作成（床版の設計）のプログラム sandrix", or the program alone.
std::string ProgramOfStep(const FailedStep& step) {
  std::string text = "プログラム " + step.program;
  if (!step.step.empty()) text = step.step + "の" + text;
  return text;
}

// The two leading "\r" set the detail apart by a blank line. Callers append the result
// unconditionally, so an empty report must give an empty text, not a bare heading.
std::string Detail(const std::string& name, const std::string& report) {
  if (report.empty()) return {};
  return "\r\r詳細（" + name + "）：\r" + report;
}

// Two names give "CofData.lst、QxyData.lst"; a single name stands without a separator.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "、") + name;
  return text;
}

bool Readable(const fs::path& path) {
  // The error_code overload turns a failed lookup into false instead of an exception. The test for
  // a regular file is needed because on Linux a folder can be opened for reading too.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  // Opening is enough to find a file whose permissions deny reading; it then counts as missing.
  // The contents are not looked at.
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

// The shipped files that the program's report names although they are in
// the folder: a table cut short or damaged.
std::vector<std::string> NamedShippedFiles(const FailedStep& step, const std::string& report) {
  std::vector<std::string> named;
  // Starts at 1 because entry 0 is the program itself, whose own name in its report says nothing
  // about a damaged table. With one entry, as for torvane, or with none, the loop does not run.
  // The match is a plain substring, so a full path ending in the file name counts as well.
  for (std::size_t k = 1; k < step.shippedFiles.size(); ++k)
    if (report.find(step.shippedFiles[k]) != std::string::npos) named.push_back(step.shippedFiles[k]);
  return named;
}

// The cause-headed box of a full disk or an unwritable program folder, or
// none for another report.
std::optional<RunMessage> WriteTroubleMessage(const std::string& stopped, const std::string& report,
                                              const std::string& detail, const fs::path& programFolder) {
  switch (WriteTroubleIn(report)) {
    case WriteTrouble::DiskFull:
      return RunMessage{"ディスクの空き容量が足りないため、" + stopped + "を中止しました。\r" +
                            "ディスクの空きを増やしてから、もう一度実行して下さい。" + detail,
                        kProgramFailedTitle, MessageIcon::Critical};
    case WriteTrouble::NotWritable:
      return RunMessage{"プログラムフォルダーに書き込めないため、" + stopped + "を中止しました。\r" +
                            "プログラムフォルダー " + programFolder.string() +
                            " とその DATA フォルダーが読み取り専用でなく、書き込みが許可されているか確かめて下さい。" +
                            detail,
                        kProgramFailedTitle, MessageIcon::Critical};
    case WriteTrouble::None:
      break;
  }
  // Reached for WriteTrouble::None: the caller goes on to its next possible cause.
  return std::nullopt;
}

std::string AbnormalEndCause(const platform::ProcessOutcome& outcome) {
  // The exit code counts only when the process exited by itself; otherwise the signal number is
  // given, "シグナル 11" for a segmentation fault on Linux.
  if (outcome.exited) return "終了コード " + std::to_string(outcome.exitCode);
  return "シグナル " + std::to_string(outcome.signal);
}

// The box that blames the program folder, or none when it is whole.
std::optional<RunMessage> ShippedFileMessage(const std::string& name, const std::string& report,
                                             const fs::path& programFolder) {
  const FailedStep step = StepOf(name);
  // Missing files are asked for before names in the report: a program that lacks CofData.lst may
  // also name it in its report, and the box should then say missing, not damaged.
  if (std::vector<std::string> missing = MissingShippedFiles(name, programFolder); !missing.empty()) {
    return RunMessage{step.step + "に必要なファイル " + Joined(missing) +
                          " がプログラムフォルダーにないため、" + step.stopped + "を中止しました。\r" + kReinstall +
                          Detail(name, report),
                      kProgramFailedTitle, MessageIcon::Critical};
  }
  // By now each shipped file of the step is there and opens, so a name found in the report points
  // at the file's contents.
  if (std::vector<std::string> damaged = NamedShippedFiles(step, report); !damaged.empty()) {
    return RunMessage{step.step + "に必要なファイル " + Joined(damaged) + " を読み込めないため、" +
                          step.stopped + "を中止しました。\rプログラムフォルダーのファイルが壊れています。" +
                          "Dravik をインストールし直して下さい。" + Detail(name, report),
                      kProgramFailedTitle, MessageIcon::Critical};
  }
  return std::nullopt;
}

// `report`: the program's report as ProgramReportText gives it.
RunMessage AbnormalEnd(const std::string& name, const platform::ProcessOutcome& outcome, const std::string& report) {
  const FailedStep step = StepOf(name);
  // Exit code 3 from fennick reads "移動荷重の載荷計算のプログラム fennick が異常終了したため（終了コード 3）、計算を中止しました。".
  return {ProgramOfStep(step) + " が異常終了したため（" + AbnormalEndCause(outcome) + "）、" + step.stopped +
              "を中止しました。\r" + kRunAgain + Detail(name, report),
          kProgramFailedTitle, MessageIcon::Critical};
}

}  // namespace

const std::vector<FailedStep>& FailedSteps() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The program itself must stay the first shipped file of its row, since NamedShippedFiles
  // skips that entry. The texts are fragments that the boxes join with particles such as "を" and
  // "で", so they carry no closing punctuation.
  static const std::vector<FailedStep> steps = {
      {kSlabProgram, "解析データの作成（床版の設計）", "計算", "基本条件・上部工・杭・土質条件・外力の入力",
       {kSlabProgram, "CofData.lst", "QxyData.lst"}},
      {kFrameProgram, "骨組の解析（影響線・梁の照査）", "計算", "杭の寸法・土質条件・外力・荷重の組み合わせの入力",
       {kFrameProgram}},
      {kEffectProgram, "移動荷重の載荷計算", "計算", "移動荷重（車両の寸法・車輪の位置と荷重）の入力",
       {kEffectProgram}},
      {kReportProgram, "帳票の作成", "帳票印刷", "計算結果（計算を実行し直して下さい）", {kReportProgram}},
      {kViewerProgram, "帳票の表示", "帳票印刷", "帳票", {kViewerProgram}},
  };
  return steps;
}

std::vector<std::string> MissingShippedFiles(const std::string& program, const fs::path& programFolder) {
  std::vector<std::string> missing;
  for (const FailedStep& step : FailedSteps()) {
    // A name without a row gives an empty list, the same answer as for a complete folder.
    if (program != step.program) continue;
    for (const std::string& file : step.shippedFiles)
      if (!Readable(programFolder / file)) missing.push_back(file);
  }
  return missing;
}

// Splits at "\n", trims and decodes each line, drops the empty lines at the end and joins the
// rest. "a \r\n\nb\n\n" becomes "a\r\rb": the blank line in the middle stays, the one at the end
// goes.
std::string ProgramReportText(const std::string& errorOutput) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < errorOutput.size()) {
    std::size_t end = errorOutput.find('\n', start);
    // A last line without a newline still counts; start then moves past the end and the loop
    // stops.
    if (end == std::string::npos) end = errorOutput.size();
    std::string line = errorOutput.substr(start, end - start);
    while (!line.empty() && IsBlankOrReturn(line.back())) line.pop_back();
    // The raw bytes are trimmed before decoding, which cannot cut a character: blank, tab and
    // return do not occur inside a multi-byte character of UTF-8 or CP932.
    lines.push_back(ReadableLine(line));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // k counts from 0, so with the limit of 20 a report of exactly 20 lines is shown whole, and
    // from 21 lines on "…" replaces the rest.
    if (k == static_cast<std::size_t>(kReportLinesShown)) {
      text += "\r…";
      break;
    }
    if (k > 0) text += "\r";
    text += lines[k];
  }
  return text;
}

std::optional<RunMessage> ProgramEndMessage(const std::string& name, const platform::ProcessOutcome& outcome,
                                            const fs::path& programFolder) {
  if (outcome.Succeeded()) return std::nullopt;
  const std::string report = ProgramReportText(outcome.errorOutput);
  // The slab program's box for a missing control file keeps its own words
  // and caption: the desktop program has just written that file.
  if (outcome.exited && outcome.exitCode == 1 && report == kMissingControlFileReport)
    return RunMessage{report, "error", MessageIcon::Critical};
  // Asked before the exit code is judged, because a missing or damaged file can end a program in
  // different ways, by code 1 as well as by a crash.
  if (auto shipped = ShippedFileMessage(name, report, programFolder)) return shipped;
  // From here on only exit code 1 is left, the end of a program that reported a failure itself.
  if (!(outcome.exited && outcome.exitCode == 1)) return AbnormalEnd(name, outcome, report);
  const FailedStep step = StepOf(name);
  // A program that could not write its results refused no input: the
  // cause, not the input, heads the box.
  if (auto missing = DataFolderMessage(programFolder, step.stopped)) {
    // DataFolderMessage knows nothing of the program, so the report is added here.
    missing->text += Detail(name, report);
    return missing;
  }
  if (auto trouble = WriteTroubleMessage(step.stopped, report, Detail(name, report), programFolder)) return trouble;
  // What remains is code 1 with the shipped files readable, a DATA folder present and no write
  // trouble in the report, so the box points at the input named in the step's row.
  return RunMessage{step.step + "でエラーが発生したため、" + step.stopped + "を中止しました。\r" +
                        step.check + "を確認して下さい。" + Detail(name, report),
                    kProgramFailedTitle, MessageIcon::Critical};
}

RunMessage ProgramStartMessage(const std::string& name, const fs::path& programFolder) {
  // With an empty report no file can be named as damaged, so only the missing-file box can come
  // back.
  if (auto shipped = ShippedFileMessage(name, "", programFolder)) return *shipped;
  const FailedStep step = StepOf(name);
  const fs::path program = programFolder / name;
  std::string why;
  // The permission is tested for the real user of this process. If it is granted, the start failed
  // for some other reason and the box goes without a detail.
  if (::access(program.c_str(), X_OK) != 0) why = Detail(name, "実行が許可されていません。");
  return {ProgramOfStep(step) + " を起動できないため、" + step.stopped +
              "を中止しました。\rプログラムフォルダーの " + name +
              " が実行できるか確かめ、できないときは Dravik をインストールし直して下さい。" + why,
          kProgramFailedTitle, MessageIcon::Critical};
}

WriteTrouble WriteTroubleIn(const std::string& report) {
  // The system's own words for the error numbers, as the programs and the
  // file layer print them after a path.
  auto says = [&report](int error) {
    // Either wording is enough: the C library's text, such as "No space left on device" for
    // ENOSPC, or the file layer's own from SystemReason.
    return report.find(std::generic_category().message(error)) != std::string::npos ||
           report.find(platform::SystemReason(error)) != std::string::npos;
  };
  // A used-up quota counts as a full disk, since freeing space cures both. This test comes first,
  // so a report holding both kinds of words gives DiskFull.
  if (says(ENOSPC) || says(EDQUOT)) return WriteTrouble::DiskFull;
  if (says(EROFS) || says(EACCES) || says(EPERM)) return WriteTrouble::NotWritable;
  return WriteTrouble::None;
}

std::optional<RunMessage> DataFolderMessage(const fs::path& programFolder, const std::string& stopped) {
  std::error_code error;
  // A plain file named DATA, or a lookup that fails, also gives false and so brings the box.
  if (fs::is_directory(programFolder / "DATA", error)) return std::nullopt;
  return RunMessage{"プログラムフォルダーに DATA フォルダーがないため、" + stopped + "を中止しました。\r" +
                        "プログラムフォルダー " + programFolder.string() +
                        " に DATA フォルダーを作るか、Dravik をインストールし直して下さい。",
                    kProgramFailedTitle, MessageIcon::Critical};
}

RunMessage RunFileMessage(const std::string& reason, const fs::path& programFolder, const std::string& stopped) {
  const std::string detail = reason.empty() ? std::string() : "\r\r詳細：\r" + reason;
  // Running again cannot help: the same file system loses the backup again.
  if (BackupNotKeptByFileSystem(reason))
    return {"プログラムフォルダーのあるファイルシステムでは計算を始める前のファイルを保存しておけないため、" + stopped +
                "を中止しました。\r保存しておけないと、計算を中止したときや異常終了したときに元のファイルに戻せません。"
                "プログラムフォルダー " + programFolder.string() +
                " を、ファイルを保存しておけるドライブ（ローカルディスクなど）に置いて下さい。" + detail,
            kProgramFailedTitle, MessageIcon::Critical};
  // Write trouble is asked before the DATA folder here, the other way round from
  // ProgramEndMessage: a full disk named in the reason heads the box even when DATA is missing
  // too.
  if (auto trouble = WriteTroubleMessage(stopped, reason, detail, programFolder)) return *trouble;
  if (auto missing = DataFolderMessage(programFolder, stopped)) {
    missing->text += detail;
    return *missing;
  }
  return {"計算に必要なファイルを処理できないため、" + stopped + "を中止しました。\r" + std::string(kRunAgain) + detail,
          kProgramFailedTitle, MessageIcon::Critical};
}

std::optional<RunMessage> ControlFileWriteMessage(const std::string& text, const fs::path& programFolder,
                                                  const std::string& stopped) {
  return WriteTroubleMessage(stopped, text, "\r\r詳細：\r" + text, programFolder);
}

RunMessage ResultFileMessage(const std::string& reason) {
  return {"計算結果のファイルを読み込めないため、計算結果を表示できません。\r"
          "計算をもう一度実行して下さい。繰り返し読み込めないときは、データファイルを添えて Dravik の提供元に連絡して下さい。"
          "\r\r詳細：\r" + reason,
          kProgramFailedTitle, MessageIcon::Critical};
}

RunMessage RestoreFailureMessage(const std::string& reason, const fs::path& programFolder) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  return {"計算を始める前のファイルを元に戻せないため、前回の計算結果はプログラムフォルダーに戻っていません。\r"
          "元のファイルは " + kept.string() + " に残してあり、次に Dravik を起動するときか計算を実行するときにもう一度戻します。"
          "戻せないときは、そのフォルダーから必要なファイルを取り出してからフォルダーを削除して下さい。"
          "\r\r詳細：\r" + reason,
          kProgramFailedTitle, MessageIcon::Critical};
}

std::optional<RunMessage> RestoreMessage(const RestoreReport& report, const fs::path& programFolder,
                                         bool afterCrash) {
  const fs::path kept = programFolder / kRunBackupFolderName;
  switch (report.end) {
    // Refused and Failed bring their box whether after a crash or a cancel; afterCrash matters
    // only once the files are restored.
    case RestoreReport::End::Refused:
      return RunMessage{"計算を始める前のファイルを保存したフォルダー " + kept.string() +
                            " に、保存したときのファイルがそろっていないため、元に戻しませんでした。"
                            "どのファイルも削除していません。\r"
                            "そのフォルダーから必要なファイルを取り出してから、フォルダーを削除して下さい。"
                            "フォルダーがある間は計算を実行できません。"
                            "\r\r詳細：\r" + report.reason,
                        kProgramFailedTitle, MessageIcon::Critical};
    case RestoreReport::End::Failed:
      return RestoreFailureMessage(report.reason, programFolder);
    case RestoreReport::End::Restored:
      break;
  }
  // After a cancel only leftChanged decides: files put back or removed do not bring up a box by
  // themselves.
  if (!afterCrash && report.leftChanged.empty()) return std::nullopt;
  std::string text = afterCrash ? "前回の計算が途中で終わっていたため、計算を始める前のファイルに戻しました。\r"
                                  "プログラムフォルダー：" + programFolder.string()
                                : std::string("計算を中止し、計算を始める前のファイルに戻しました。");
  // Adds one list to the text, or nothing when it is empty. The heading gives the full count but
  // at most ten names follow: for 12 files it says "（12 個）", names ten and ends with " ほか 2 個".
  auto line = [&text](const char* what, const std::vector<std::string>& names) {
    if (names.empty()) return;
    constexpr std::size_t kNamed = 10;
    text += "\r" + std::string(what) + "（" + std::to_string(names.size()) + " 個）：";
    for (std::size_t k = 0; k < names.size() && k < kNamed; ++k) text += (k ? "、" : "") + fs::path(names[k]).string();
    if (names.size() > kNamed) text += " ほか " + std::to_string(names.size() - kNamed) + " 個";
  };
  line("元に戻したファイル", report.putBack);
  line("削除した計算途中のファイル", report.removed);
  line("計算を始めた後に変更されていたため、そのままにしたファイル", report.leftChanged);
  // This can hold only after a crash, since a cancel with an empty leftChanged has already
  // returned.
  if (report.putBack.empty() && report.removed.empty() && report.leftChanged.empty())
    text += "\r計算で変わったファイルはありませんでした。";
  return RunMessage{text, "確認", MessageIcon::Information};
}

std::optional<RunMessage> ViewerEndMessage(const platform::ProcessOutcome& outcome, const fs::path& programFolder) {
  if (outcome.exited && outcome.exitCode >= 0 && outcome.exitCode <= 2) return std::nullopt;
  const std::string report = ProgramReportText(outcome.errorOutput);
  // Left are a signal or a code outside 0 to 2. The folder is checked first here too, but there is
  // no search for write trouble or refused input as after a batch program.
  if (auto shipped = ShippedFileMessage(kViewerProgram, report, programFolder)) return shipped;
  return AbnormalEnd(kViewerProgram, outcome, report);
}

}  // namespace dravik::kelvane
