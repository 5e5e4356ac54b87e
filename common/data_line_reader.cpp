/*
 * Walks a file one data line at a time and hands out its fields while remembering the first fault.
 * Token calls consume the current line and return a usable 0 on bad input, so a caller can take
 * several fields before asking for the status. Next checks the finished line before reading
 * another, and the last line needs Finish or FinishAtEnd because no later Next will check it.
 */
#include "common/data_line_reader.h"

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"

namespace dravik::batch {

Status DataLineReader::Open(const std::filesystem::path& folder, const std::string& name) {
  return OpenFile(folder / name, name);
}

Status DataLineReader::OpenFile(const std::filesystem::path& file, const std::string& name) {
  name_ = name;
  line_.clear();
  fault_.clear();
  lineNumber_ = 0;
  field_ = 0;
  if (!in_.Open(file)) return Fail(name + ": cannot be opened");
  return {};
}

Status DataLineReader::Next() {
  // Nothing may follow the last field the reader took: "1.0   abc" or a
  // value too many is a line of another layout.
  if (auto fault = TextAfterLastField(line_, field_); fault && fault_.empty()) {
    fault_ = TextAfterLastFieldMessage(name_, in_.LineNumber(), fault->Field, fault->Token);
  }
  // A fault stops the reader before it moves on, so the position still belongs to the faulty line.
  if (!fault_.empty()) return Fail(fault_);
  // A line read always holds at least its line end, so a line left empty
  // means the file had no further data line.
  line_.clear();
  field_ = 0;
  ReadDataLine(line_, in_);
  // This number counts data lines, unlike the file line number used in field messages.
  if (line_.empty()) return Fail(name_ + ": ends before data line " + std::to_string(lineNumber_ + 1));
  ++lineNumber_;
  return {};
}

void DataLineReader::DropRestOfLine() {
  // A remainder ending in a line feed was read whole, so reading on would swallow the next line.
  if (line_.empty() || line_.back() == '\n') return;
  std::string piece;
  while (in_.GetLine(piece, kMaxLineBytes) && piece.back() != '\n') piece.clear();
}

std::string DataLineReader::Token() {
  std::string token;
  NextCsvToken(line_, token);
  // Counted even when the line has nothing left, so a missing third value is reported as field 3.
  ++field_;
  return token;
}

int DataLineReader::IntToken() {
  const std::string token = Token();
  if (const std::optional<int> value = platform::ReadFileInteger(token)) return *value;
  if (fault_.empty()) fault_ = NotOneFileNumber(name_, in_.LineNumber(), field_, token, true);
  return 0;
}

int DataLineReader::IntTokenWithin(int lo, int hi, const char* what) {
  const int value = IntToken();
  if (value < lo || value > hi) {
    // After an unreadable token the value is 0, which may also lie outside the range; the earlier
    // fault is kept then.
    FieldFault(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
               std::to_string(hi));
  }
  return value;
}

void DataLineReader::FieldFault(const std::string& why, int field) {
  static_cast<void>(FieldFaultAt(in_.LineNumber(), field > 0 ? field : field_, why));
}

Status DataLineReader::FieldFaultAt(int line, int field, const std::string& why) {
  if (fault_.empty()) {
    fault_ = name_ + " line " + std::to_string(line) + " field " + std::to_string(field) + ": " + why;
  }
  return status();
}

double DataLineReader::RealToken() {
  const std::string token = Token();
  if (const std::optional<double> value = platform::ReadFileNumber(token)) return *value;
  if (fault_.empty()) fault_ = NotOneFileNumber(name_, in_.LineNumber(), field_, token);
  return 0.0;
}

Status DataLineReader::status() const {
  if (!fault_.empty()) return Fail(fault_);
  return {};
}

Status DataLineReader::Finish() const {
  if (!fault_.empty()) return Fail(fault_);
  if (auto fault = TextAfterLastField(line_, field_)) {
    // Returned without being stored, since this method is const: status() alone does not report
    // trailing text.
    return Fail(TextAfterLastFieldMessage(name_, in_.LineNumber(), fault->Field, fault->Token));
  }
  return {};
}

Status DataLineReader::FinishAtEnd() {
  if (auto ok = Finish(); !ok) return ok;
  std::string line;
  while (true) {
    line.clear();
    ReadDataLine(line, in_);
    if (line.empty()) return {};
    // Blank lines are passed over and the loop goes on, so data after them is still found.
    if (line.find_first_not_of(" \t\r\n") != std::string::npos) {
      TrimNewline(line, line.size() + 1);
      return Fail(name_ + " line " + std::to_string(in_.LineNumber()) + ": \"" + line +
                  "\" follows the last record the file's counts hold");
    }
  }
}

}  // namespace dravik::batch
