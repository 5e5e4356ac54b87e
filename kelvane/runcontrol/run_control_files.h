#pragma once
// The small files through which the desktop program and the batch programs
// share the state of a run, all in the program folder, CP932 with CR LF:
//
//   CAL_FLG   written here before every run and before results are read:
//             the pass to run, the data name, direction and design method,
//             and the study position (beam line)
//   CAL_DATA  written by the calculation request: the title of the reports
//   TIMEDATE  written by the calculation request: its date and time
//   B_RSLT    left by sandrix: 0, or nonzero when the slab is too thin for
//             the required reinforcement to be computed
//   CEK_FLG   left by fennick in the layout of CAL_FLG: which input the last
//             moving-load results belong to
//   CAL_DONE  written by the calculation request once its last program has
//             succeeded, removed when any run starts: the data name and a
//             digest of the control file QDM_WIN.CAL the results in the
//             DATA folder were computed from
//
// Each is rewritten whole through a temporary file; none is appended to.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/user_interface.h"
#include "platform/result.h"

namespace dravik::kelvane {

inline constexpr const char* kCalcFlagFileName = "CAL_FLG";
inline constexpr const char* kCalcDataFileName = "CAL_DATA";
inline constexpr const char* kTimeDateFileName = "TIMEDATE";
inline constexpr const char* kSlabResultFileName = "B_RSLT";
inline constexpr const char* kEffectFlagFileName = "CEK_FLG";
inline constexpr const char* kCalcDoneFileName = "CAL_DONE";

// The run status of CAL_FLG line 1.
enum class RunStatus : std::int16_t {
  Calculation = 0,    // the calculation request, show results and print
  InfluenceLines = 1  // the influence-line run
};

// One study-position list of the main window as it stands: its entries and
// the text it shows.
struct StudyPositionList {
  std::vector<std::string> entries;
  std::string shownText;
};

// What CAL_FLG records of the main window's basic-conditions page: the two
// option groups and the two study-position lists as the engineer left them.
struct CalcFlagControls {
  bool perpendicularSelected = true;    // "法線直角方向" (else "法線平行方向")
  bool allowableStressSelected = true;  // "許容応力度法" (else "限界状態設計法")
  // Beam lines of the parallel direction: entries "法線直角方向　杭…".
  StudyPositionList parallelList;
  // Beam lines of the perpendicular direction: entries "法線平行方向　杭…".
  StudyPositionList perpendicularList;
};

// Lines 2 to 4 of CAL_FLG or CEK_FLG.
struct CalcFlagValues {
  std::string DataName;                // UTF-8
  std::int16_t Direction = 0;          // 0 perpendicular to the face line, 1 parallel
  std::int16_t DesignMethod = 0;       // 0 allowable-stress design, 1 limit-state design
  std::int16_t BeamLine = 0;           // study-position index from 0

  bool operator==(const CalcFlagValues&) const = default;
};

// The values last written to or read from CAL_FLG, and the values of CEK_FLG
// as last read. They live as long as the program and keep their last values;
// the check file readers name and choose their files by `calFlag`.
struct RunFlagState {
  CalcFlagValues calFlag;
  CalcFlagValues effectFlag;
};

// Index from 0 of the first entry equal to the shown text (exact
// comparison), or the number of entries when none is.
std::int16_t StudyPositionIndex(const StudyPositionList& list);

// The list of the given direction: 1 parallel, else perpendicular.
const StudyPositionList& StudyPositionListOf(const CalcFlagControls& controls, std::int16_t direction);

// The four lines of CAL_FLG (and of CEK_FLG, whose status is always 0):
// the status, the data name unchanged, then the flags and the index each
// right-aligned in 11 characters. A number that does not fit is an error.
Result<std::vector<std::string>> CalcFlagLines(RunStatus status, const CalcFlagValues& values);

// Lines 2 to 4 of such a file, read by the batch programs' reader of the
// layout (common/run_flag_file.h) and the data name made UTF-8. Every line
// is held to its layout and every code to its list; why not names the file
// by its path, the line and the field.
Result<CalcFlagValues> ReadCalcFlagFile(const std::filesystem::path& file);

// Takes the direction, design method and study position from the controls,
// the data name from `projectName`, and writes CAL_FLG into `programFolder`.
// The values reach `flags.calFlag` only when the file was written.
Status WriteCalcFlag(const std::filesystem::path& programFolder, RunStatus status,
                     const std::string& projectName, const CalcFlagControls& controls,
                     RunFlagState& flags);

// Reads CAL_FLG back into `flags.calFlag`; on failure they keep their values.
Status ReadCalcFlag(const std::filesystem::path& programFolder, RunFlagState& flags);

// Reads CEK_FLG into `flags.effectFlag`: 0 when it was read whole, 1 when it
// is missing, short or damaged (the values are then of no use).
int ReadEffectFlag(const std::filesystem::path& programFolder, RunFlagState& flags);

// True when the last moving-load results do not belong to the current input:
// CEK_FLG unreadable, or another data name, direction of study or study
// position. The study position is found in the list of the direction of the
// last CAL_FLG. The design method is not compared: results of a run under the
// other method still count as current.
bool EffectResultsAreStale(const std::filesystem::path& programFolder, RunFlagState& flags,
                           const std::string& projectName, std::int16_t checkDirection,
                           const CalcFlagControls& controls);

// Reads CEK_FLG into `flags.effectFlag`: false when there is none (no
// moving-load run has ended since the folder was made), true when it was
// read; why, naming the file, line and field, when it is there but damaged
// (short, a flag of 7): taken for "no results" it would drop the moving-load
// results from the report without a word.
Result<bool> ReadEffectFlagIfPresent(const std::filesystem::path& programFolder, RunFlagState& flags);

// EffectResultsAreStale for the print run: a missing CEK_FLG means stale,
// a damaged one is refused with ReadEffectFlagIfPresent's reason.
Result<bool> CheckEffectResultsStale(const std::filesystem::path& programFolder, RunFlagState& flags,
                                     const std::string& projectName, std::int16_t checkDirection,
                                     const CalcFlagControls& controls);

// What CAL_DONE records of the calculation whose results the DATA folder
// holds: the data name that names their files and the digest of the input
// they were computed from (InputDigest of the control file).
struct CalcDoneRecord {
  std::string DataName;     // UTF-8
  std::string InputDigest;  // 16 hexadecimal digits
  bool operator==(const CalcDoneRecord&) const = default;
};

// A digest of a file's bytes (FNV-1a, 64 bits) in 16 hexadecimal digits:
// two control files written from the same input have the same digest, and
// one changed value changes it.
Result<std::string> InputDigest(const std::filesystem::path& file);

Status WriteCalcDone(const std::filesystem::path& programFolder, const CalcDoneRecord& record);
// Nothing when the file is missing or has fewer than two lines.
std::optional<CalcDoneRecord> ReadCalcDone(const std::filesystem::path& programFolder);
// A file that is not there is no error.
Status RemoveCalcDone(const std::filesystem::path& programFolder);

// CAL_DATA: one line, the title of the report and the check list
// (ReportTitleOf).
Status WriteCalcData(const std::filesystem::path& programFolder, const std::string& title);

// A moment of the local clock.
struct CalendarTime {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  int hour = 0;  // 24-hour clock
  int minute = 0;
  int second = 0;
};

CalendarTime LocalTimeNow();

// TIMEDATE: "yy/mm/dd" and "hh:nn:ss", every field two digits, since the
// readers take the numbers at fixed columns.
Status WriteTimeDate(const std::filesystem::path& programFolder, const CalendarTime& time);

// The first line of B_RSLT as a number taken to the nearest 16-bit integer.
// A missing or empty file is an error: the slab design left no verdict.
Result<std::int16_t> ReadSlabResult(const std::filesystem::path& programFolder);

inline constexpr const char* kSlabTooThinMessage = "床版厚の不足により必要鉄筋量が計算できません";
inline constexpr const char* kSlabTooThinTitle = "入力値エラー";

// Reads B_RSLT and shows the slab-thickness message (stop icon, title
// "入力値エラー") when its value is not 0. Returns the value, or the reason
// the file could not be read (no message shown then).
Result<std::int16_t> Read_Chk_B(const std::filesystem::path& programFolder, UserInterface& ui);

}  // namespace dravik::kelvane
