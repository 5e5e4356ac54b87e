/*
 * Writes and reads the small text files in the program folder that carry a run's choices, its
 * time, its title and the mark of a finished calculation. WriteCalcFlag turns the controls into
 * CalcFlagValues, formats them with CalcFlagLines and keeps them in RunFlagState; ReadCalcFlag and
 * the effect flag readers fill the same state through one parser, ReadCalcFlagFile. The two
 * staleness checks compare the effect flag file with the current choices and rely on
 * calFlag.Direction, so calFlag must have been written or read before them.
 */
#include "kelvane/runcontrol/run_control_files.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <string_view>

#include "common/data_line_reader.h"
#include "common/run_flag_file.h"
#include "kelvane/common/str_tool.h"
#include "platform/cp932.h"
#include "platform/basic_numbers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// Every number of CAL_FLG and CEK_FLG sits right-aligned in 11 characters,
// as the desktop program has always written them.
constexpr int kFieldWidth = 11;

Result<std::string> PatternField(std::int16_t value, std::string_view pattern) {
  return FormatRight(value, pattern, kFieldWidth);
}

}  // namespace

// The first entry equal to the shown text wins. Without a match the result is the number of
// entries, one past the last index: 3 for a list of three, 0 for an empty list. Callers must not
// index the list with it unchecked.
std::int16_t StudyPositionIndex(const StudyPositionList& list) {
  for (std::size_t i = 0; i < list.entries.size(); ++i)
    if (list.entries[i] == list.shownText) return static_cast<std::int16_t>(i);
  return static_cast<std::int16_t>(list.entries.size());
}

// Direction 1 means parallel, and any other value falls to the perpendicular list, matching the 0
// and 1 that WriteCalcFlag sets.
const StudyPositionList& StudyPositionListOf(const CalcFlagControls& controls, std::int16_t direction) {
  return direction == 1 ? controls.parallelList : controls.perpendicularList;
}

Result<std::vector<std::string>> CalcFlagLines(RunStatus status, const CalcFlagValues& values) {
  auto statusField = PatternField(static_cast<std::int16_t>(status), "0");
  auto direction = PatternField(values.Direction, "#0");
  auto method = PatternField(values.DesignMethod, "#0");
  auto beamLine = PatternField(values.BeamLine, "#0");
  // All four fields are checked before any is dereferenced below; the first one that failed gives
  // the error.
  for (const auto* field : {&statusField, &direction, &method, &beamLine})
    if (!*field) return Fail(field->error());
  // Direction and method share the third line as two adjoining fields: 1 and 0 make 22 characters
  // with the digits in columns 11 and 22.
  return std::vector<std::string>{*statusField, values.DataName, *direction + *method, *beamLine};
}

Result<CalcFlagValues> ReadCalcFlagFile(const fs::path& file) {
  // The batch programs' one reader of the layout, naming the file by its
  // path: a file one program refuses no other takes.
  batch::DataLineReader in;
  if (auto opened = in.OpenFile(file, file.string()); !opened) return Fail(opened.error());
  batch::RunFlagFile flags;
  if (auto read = batch::ReadRunFlagLines(in, flags); !read) return Fail(read.error());
  // The name in the file is CP932, while project names in memory are UTF-8. Without this step the
  // name comparison of the staleness checks would fail for a Japanese name.
  auto name = platform::Cp932ToUtf8(flags.DataName);
  if (!name) return Fail(file.string() + ": the data name holds a character outside CP932");
  // Each value is within its list, so within 16 bits.
  return CalcFlagValues{*name, static_cast<std::int16_t>(flags.Direction),
                        static_cast<std::int16_t>(flags.DesignMethod), static_cast<std::int16_t>(flags.BeamLine)};
}

Status WriteCalcFlag(const fs::path& programFolder, RunStatus status, const std::string& projectName,
                     const CalcFlagControls& controls, RunFlagState& flags) {
  CalcFlagValues values;
  values.DataName = projectName;
  values.Direction = controls.perpendicularSelected ? 0 : 1;
  values.DesignMethod = controls.allowableStressSelected ? 0 : 1;
  // Needs values.Direction set above, as it selects the list in which the position is looked up.
  values.BeamLine = StudyPositionIndex(StudyPositionListOf(controls, values.Direction));
  const fs::path path = programFolder / kCalcFlagFileName;
  auto lines = CalcFlagLines(status, values);
  if (!lines) return Fail(path.string() + ": " + lines.error());
  if (auto written = platform::WriteTextLinesUtf8(path, *lines); !written) return written;
  // Remembered only after the write succeeded, so a failed write leaves the earlier calFlag in
  // place.
  flags.calFlag = values;
  return {};
}

Status ReadCalcFlag(const fs::path& programFolder, RunFlagState& flags) {
  auto values = ReadCalcFlagFile(programFolder / kCalcFlagFileName);
  if (!values) return Fail(values.error());
  flags.calFlag = *values;
  return {};
}

int ReadEffectFlag(const fs::path& programFolder, RunFlagState& flags) {
  auto values = ReadCalcFlagFile(programFolder / kEffectFlagFileName);
  // A missing file and a malformed one both give 1 and leave effectFlag as it was;
  // ReadEffectFlagIfPresent tells the two apart.
  if (!values) return 1;
  flags.effectFlag = *values;
  return 0;
}

Result<bool> ReadEffectFlagIfPresent(const fs::path& programFolder, RunFlagState& flags) {
  const fs::path path = programFolder / kEffectFlagFileName;
  std::error_code error;
  // Only a lookup that succeeded and found nothing counts as absent. If the lookup itself failed,
  // the read below is tried and reports the reason.
  if (!fs::exists(path, error) && !error) return false;
  auto values = ReadCalcFlagFile(path);
  if (!values) return Fail(values.error());
  flags.effectFlag = *values;
  return true;
}

Result<bool> CheckEffectResultsStale(const fs::path& programFolder, RunFlagState& flags,
                                     const std::string& projectName, std::int16_t checkDirection,
                                     const CalcFlagControls& controls) {
  auto present = ReadEffectFlagIfPresent(programFolder, flags);
  if (!present) return Fail(present.error());
  // No effect flag file means there are no results to reuse, which is stale and not an error; a
  // file that cannot be read has already returned as an error.
  if (!*present) return true;
  const std::int16_t index = StudyPositionIndex(StudyPositionListOf(controls, flags.calFlag.Direction));
  const CalcFlagValues& effect = flags.effectFlag;
  return effect.DataName != projectName || effect.Direction != checkDirection || effect.BeamLine != index;
}

bool EffectResultsAreStale(const fs::path& programFolder, RunFlagState& flags, const std::string& projectName,
                           std::int16_t checkDirection, const CalcFlagControls& controls) {
  // Unlike CheckEffectResultsStale, an unreadable file simply counts as stale here, and the reason
  // is lost.
  if (ReadEffectFlag(programFolder, flags) != 0) return true;
  const std::int16_t index = StudyPositionIndex(StudyPositionListOf(controls, flags.calFlag.Direction));
  const CalcFlagValues& effect = flags.effectFlag;
  return effect.DataName != projectName || effect.Direction != checkDirection || effect.BeamLine != index;
}

Result<std::string> InputDigest(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(file.string() + ": cannot be read");
  std::uint64_t hash = 1469598103934665603ull;
  char buffer[1 << 16];
  // The last block is usually short: read then fails, but gcount still holds its bytes. A file of
  // 70000 bytes is taken as 65536 and then 4464; the next pass gets 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize k = 0; k < in.gcount(); ++k) {
      // The cast keeps a byte from 0x80 up from being sign-extended over the upper bits of the
      // hash. The multiplication wraps modulo 2^64, as unsigned arithmetic defines.
      hash ^= static_cast<unsigned char>(buffer[k]);
      hash *= 1099511628211ull;
    }
  }
  // End of file does not set bad, so this catches only a real read error, which would otherwise
  // give the digest of a part of the file.
  if (in.bad()) return Fail(file.string() + ": cannot be read");
  // Sixteen hexadecimal digits, zero-padded, and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(text);
}

Status WriteCalcDone(const fs::path& programFolder, const CalcDoneRecord& record) {
  return platform::WriteTextLinesUtf8(programFolder / kCalcDoneFileName, {record.DataName, record.InputDigest});
}

std::optional<CalcDoneRecord> ReadCalcDone(const fs::path& programFolder) {
  auto lines = platform::ReadTextLinesUtf8(programFolder / kCalcDoneFileName);
  // A missing, unreadable or one-line file all count as no record; lines after the second are
  // ignored.
  if (!lines || lines->size() < 2) return std::nullopt;
  return CalcDoneRecord{(*lines)[0], (*lines)[1]};
}

Status RemoveCalcDone(const fs::path& programFolder) {
  const fs::path path = programFolder / kCalcDoneFileName;
  std::error_code error;
  // remove gives false without an error when the file was not there, so removing an absent record
  // succeeds.
  if (!fs::remove(path, error) && error) return Fail(path.string() + ": " + error.message());
  return {};
}

Status WriteCalcData(const fs::path& programFolder, const std::string& title) {
  return platform::WriteTextLinesUtf8(programFolder / kCalcDataFileName, {title});
}

CalendarTime LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Status WriteTimeDate(const fs::path& programFolder, const CalendarTime& time) {
  const fs::path path = programFolder / kTimeDateFileName;
  const int fields[] = {time.year, time.month, time.day, time.hour, time.minute, time.second};
  // A negative remainder would print a minus sign and could shift the columns.
  for (int f : fields)
    if (f < 0) return Fail(path.string() + ": a negative date or time field");
  // The readers take each number at a fixed column, so each field is two
  // digits: the year of the century.
  char date[16];
  char clock[16];
  // 7 March 2024, 9:05:02 gives "24/03/07" and "09:05:02". The remainders keep each field at two
  // digits, so both texts fit their buffers.
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", time.year % 100, time.month % 100, time.day % 100);
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.hour % 100, time.minute % 100, time.second % 100);
  return platform::WriteTextLinesUtf8(path, {date, clock});
}

Result<std::int16_t> ReadSlabResult(const fs::path& programFolder) {
  const fs::path path = programFolder / kSlabResultFileName;
  auto lines = platform::ReadTextLinesUtf8(path);
  if (!lines) return Fail(lines.error());
  // Must come before front(), which is undefined on an empty list. Only the first line is used.
  if (lines->empty()) return Fail(path.string() + " is empty");
  const std::optional<int> number = platform::ReadFileInteger(lines->front());
  if (!number) return Fail(path.string() + " line 1: " + platform::WhyNotFileNumber(lines->front(), true));
  auto value = platform::CInt(*number);
  if (!value) return Fail(path.string() + ": " + value.error());
  return *value;
}

Result<std::int16_t> Read_Chk_B(const fs::path& programFolder, UserInterface& ui) {
  auto value = ReadSlabResult(programFolder);
  // A value that could not be read shows no box here; the error goes back to the caller, as does a
  // non-zero value after its box.
  if (value && *value != 0) ui.ShowMessage(kSlabTooThinMessage, kSlabTooThinTitle, MessageIcon::Critical);
  return value;
}

}  // namespace dravik::kelvane
