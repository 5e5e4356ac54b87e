#pragma once
// What the engineer is told when a batch program or the print-data viewer
// fails: which step failed, why, in the engineer's words, and what to do
// about it, with the program's own report (its standard error, which the
// engineer at the desktop never sees otherwise) as the detail lines below.
// The cause decides the words: a program folder that lacks a file shipped
// with the system (reinstall), a program that ended abnormally (run again,
// report it when it repeats), a program that cannot be started, and a
// program that refused its input (check that input).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/user_interface.h"
#include "platform/process.h"
#include "kelvane/runcontrol/run_folder_backup.h"

namespace dravik::kelvane {

// The batch programs and the print-data viewer, by their file names in the
// program folder.
inline constexpr const char* kSlabProgram = "sandrix";
inline constexpr const char* kFrameProgram = "torvane";
inline constexpr const char* kEffectProgram = "fennick";
inline constexpr const char* kReportProgram = "mirolet";
inline constexpr const char* kViewerProgram = "dravik-viewer";

// A box the runs show.
struct RunMessage {
  std::string text;
  std::string title;  // empty: the application's title
  MessageIcon icon = MessageIcon::Critical;
  bool operator==(const RunMessage&) const = default;
};

// At most this many lines of a program's report are shown in a box; all of
// it has gone to the desktop program's own standard error.
inline constexpr int kReportLinesShown = 20;

// What a program wrote on its standard error, as the lines of a box: each
// line UTF-8 (a line that is not is read as CP932, then with its other bytes
// as "?"), lines broken by "\r", blank lines and blanks at the end dropped.
std::string ProgramReportText(const std::string& errorOutput);

// What the slab program reports when it finds no control file; its box
// keeps these words and the caption "error".
inline constexpr const char* kMissingControlFileReport = "QDM_WIN.CALファイルが見つかりません";

// The step each program stands for in the engineer's words, the command its
// failure ends, what the engineer should look at when it refuses its input,
// and the files shipped in the program folder that it needs besides its
// input (the program itself first).
struct FailedStep {
  std::string program;
  std::string step;
  std::string stopped;
  std::string check;
  std::vector<std::string> shippedFiles;
};
const std::vector<FailedStep>& FailedSteps();

// Every failure box of a program has this title.
inline constexpr const char* kProgramFailedTitle = "計算エラー";

// The shipped files of `program` that `programFolder` lacks or that cannot
// be opened for reading, in the order of FailedSteps.
std::vector<std::string> MissingShippedFiles(const std::string& program,
                                             const std::filesystem::path& programFolder);

// The box after a batch program ended as `outcome`; none after exit code 0.
// A shipped file missing from `programFolder`, or named in the program's
// report of a failure (a table that is damaged), is blamed before anything
// else. After exit code 1, which step failed and which input to check; the
// slab program's missing control file keeps its own box. After any other
// end (another code, a crash), the abnormal end.
std::optional<RunMessage> ProgramEndMessage(const std::string& name, const platform::ProcessOutcome& outcome,
                                            const std::filesystem::path& programFolder);

// The box after `name` could not be started at all: its file missing from
// the program folder, or there but not to be run.
RunMessage ProgramStartMessage(const std::string& name, const std::filesystem::path& programFolder);

// What keeps a run from writing its files, as a program's report or the
// system's words after a path say it (in English, or as the file layer of
// every program words it: "ディスクの空き容量が足りません"): a full disk, or a
// folder or file that may not be written (a read-only program folder).
enum class WriteTrouble { None, DiskFull, NotWritable };
WriteTrouble WriteTroubleIn(const std::string& report);

// The box when the program folder has no DATA folder, where the programs
// write a project's results: none when it has one. `stopped` is the command
// it ends ("計算").
std::optional<RunMessage> DataFolderMessage(const std::filesystem::path& programFolder, const std::string& stopped);

// The box when the desktop program's own file work for a run (deleting the
// last run's outputs, writing the control files) fails for `reason` (a path
// and the system's words), ending the command `stopped`: headed with the cause, a full disk, a program
// folder that may not be written, a missing DATA folder or a file system
// that cannot keep the run's backup (BackupNotKeptByFileSystem), and what to do;
// otherwise the file that could not be handled. The system's words stay as
// the detail.
RunMessage RunFileMessage(const std::string& reason, const std::filesystem::path& programFolder,
                          const std::string& stopped);

// The box when the desktop program's own write of the control file fails
// with `text` (the writer's words: the file, then why): headed with the
// cause when a full disk or a program folder that may not be written is
// why, as RunFileMessage; none for another cause (an input the file cannot
// hold), whose words stand as the writer shows them.
std::optional<RunMessage> ControlFileWriteMessage(const std::string& text, const std::filesystem::path& programFolder,
                                                  const std::string& stopped);

// The box when the results of a calculation that ended with success cannot
// be read back (`reason`: the file, the line and the field, as the readers
// give them): the results are not shown.
RunMessage ResultFileMessage(const std::string& reason);

// The box when the files kept for a run could not be put back (`reason`:
// the file and why): the earlier results are not in place, and stay kept in
// the program folder for the next start or the next run to put back.
RunMessage RestoreFailureMessage(const std::string& reason, const std::filesystem::path& programFolder);

// The box after a restore of the files a run kept (`afterCrash`: the
// recovery of a run cut short, else the cancel of this run): when it was
// refused (the backup does not hold what was taken; nothing done, the
// backup kept) or failed, the 計算エラー box that says so; when it put
// back what the run changed, a 確認 box saying what it put back, removed
// and left as it found it, after a crash always and after a cancel only
// when it left a file; none otherwise.
std::optional<RunMessage> RestoreMessage(const RestoreReport& report, const std::filesystem::path& programFolder,
                                         bool afterCrash);

// The box after the viewer ended: none after its own codes 0 (shown), 1
// (nothing to show, said in its window) and 2 (shown with warnings); an
// abnormal end as for a batch program.
std::optional<RunMessage> ViewerEndMessage(const platform::ProcessOutcome& outcome,
                                           const std::filesystem::path& programFolder);

}  // namespace dravik::kelvane
