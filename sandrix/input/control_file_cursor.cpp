#include "sandrix/input/control_file_cursor.h"

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "sandrix/input/text_fields.h"

namespace dravik::sandrix {

void ControlFileCursor::LeaveLine() {
  // The builder takes only the values it uses of a line, so the line's other
  // fields are not damage for being there; one that has the form of a
  // number must still be one the files hold ("1e308"). The desktop program
  // reads every field of the same file and refuses text after the last one.
  std::string_view rest = line_;
  int field = field_;
  std::string_view token;
  while (!rest.empty() && !failed_) {
    const std::size_t before = rest.size();
    const int more = batch::NextCsvToken(rest, token);
    ++field;
    const std::size_t first = token.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && token[first] == '$') break;
    if (platform::HasOneNumberForm(token) && !platform::ReadFileNumber(token)) NotANumber(field, std::string(token), false);
    if (more == 0 || rest.size() == before) break;
  }
  line_.clear();
  field_ = 0;
}

void ControlFileCursor::NotANumber(int field, const std::string& token, bool integer) {
  if (failed_) return;
  failed_ = true;
  message_ = batch::NotOneFileNumber("QDM_WIN.CAL", in_.LineNumber(), field, token, integer);
  if (!section_.empty()) message_ += " (" + section_ + ")";
}

void ControlFileCursor::NextLine() {
  LeaveLine();
  // A line that was read is never empty (it holds at least its line end), so
  // an empty buffer after the read means the end of the file.
  line_.clear();
  field_ = 0;
  batch::ReadDataLine(line_, in_);
  if (line_.empty()) Damaged("the file ends before its last line");
}

void ControlFileCursor::NextTextLine(std::string& text, std::size_t maxBytes) {
  LeaveLine();
  if (!ReadTextLine(in_, text, maxBytes)) Damaged("the file ends before its last line");
  line_.clear();
  field_ = 0;
}

std::optional<double> ControlFileCursor::NextNumber() {
  batch::NextCsvToken(line_, token_);
  ++field_;
  // A value missing from a row (a short row, or a "$" among its values)
  // would read as 0, and "12x" as 12: the row would mean another pier.
  std::optional<double> value = platform::ReadFileNumber(token_);
  if (!value) NotANumber(field_, token_, false);
  return value;
}

int ControlFileCursor::Int() {
  batch::NextCsvToken(line_, token_);
  ++field_;
  // A count or a code is a whole number: "2.5" is no count the writer puts.
  std::optional<int> value = platform::ReadFileInteger(token_);
  if (!value) NotANumber(field_, token_, true);
  return value.value_or(0);
}

double ControlFileCursor::Real() { return NextNumber().value_or(0.0); }

void ControlFileCursor::Skip() { NextNumber(); }

void ControlFileCursor::SkipIfPresent() {
  if (line_.find_first_not_of(" ,\r\n") != std::string::npos) NextNumber();
}

void ControlFileCursor::Damaged(const std::string& what) {
  if (failed_) return;
  failed_ = true;
  message_ = "QDM_WIN.CAL";
  if (!section_.empty()) message_ += " (" + section_ + ")";
  message_ += ": " + what;
}

bool ControlFileCursor::Within(int value, int lo, int hi, const std::string& what) {
  if (value >= lo && value <= hi) return true;
  Damaged(what + " is " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
          std::to_string(hi));
  return false;
}

Status ControlFileCursor::status() const {
  if (failed_) return Fail(message_);
  return {};
}

}  // namespace dravik::sandrix
