#include "sandrix/input/control_file_cursor.h"

#include <utility>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "sandrix/input/text_fields.h"

namespace dravik::sandrix {

void ControlFileCursor::LeaveLine() {
  // The builder takes every field the writer puts on a line, those it does
  // not use included (SkipIfPresent), so anything after them is not the
  // writer's: the desktop program refuses the same text when it reads the
  // file.
  if (!failed_) {
    if (auto fault = batch::TextAfterLastField(line_, field_)) {
      FieldFault(batch::TextAfterLastFieldMessage("QDM_WIN.CAL", in_.LineNumber(), fault->Field, fault->Token));
    }
  }
  line_.clear();
  field_ = 0;
}

void ControlFileCursor::NotANumber(int field, const std::string& token, bool integer) {
  if (failed_) return;
  FieldFault(batch::NotOneFileNumber("QDM_WIN.CAL", in_.LineNumber(), field, token, integer));
}

void ControlFileCursor::FieldFault(std::string message) {
  if (failed_) return;
  failed_ = true;
  message_ = std::move(message);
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

void ControlFileCursor::SkipIfPresent(int count) {
  for (int k = 0; k < count; ++k) {
    // A label after the values is no value.
    const std::size_t first = line_.find_first_not_of(" ,\r\n");
    if (first == std::string::npos || line_[first] == '$') return;
    NextNumber();
  }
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

bool ControlFileCursor::WithinField(int value, int lo, int hi, int field, const std::string& what) {
  if (value >= lo && value <= hi) return true;
  FieldFault("QDM_WIN.CAL line " + std::to_string(in_.LineNumber()) + " field " + std::to_string(field) + ": " +
             what + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
  return false;
}

Status ControlFileCursor::status() const {
  if (failed_) return Fail(message_);
  return {};
}

}  // namespace dravik::sandrix
