#include "sandrix/control_file_cursor.h"

#include "common/batch_helpers.h"
#include "sandrix/text_fields.h"

namespace dravik::sandrix {

void ControlFileCursor::NextLine() {
  // A line that was read is never empty (it holds at least its line end), so
  // an empty buffer after the read means the end of the file.
  line_.clear();
  batch::ReadDataLine(line_, in_);
  if (line_.empty()) Damaged("the file ends before its last line");
}

void ControlFileCursor::NextTextLine(std::string& text, std::size_t maxBytes) {
  if (!ReadTextLine(in_, text, maxBytes)) Damaged("the file ends before its last line");
  line_.clear();
}

int ControlFileCursor::Int() {
  batch::NextCsvToken(line_, token_);
  return batch::Atoi(token_);
}

double ControlFileCursor::Real() {
  batch::NextCsvToken(line_, token_);
  return batch::Atof(token_);
}

void ControlFileCursor::Skip() { batch::NextCsvToken(line_, token_); }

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
