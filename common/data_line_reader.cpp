#include "common/data_line_reader.h"

#include "common/batch_helpers.h"

namespace dravik::batch {

Status DataLineReader::Open(const std::filesystem::path& folder, const std::string& name) {
  name_ = name;
  line_.clear();
  fault_.clear();
  lineNumber_ = 0;
  if (!in_.Open(folder / name)) return Fail(name + ": cannot be opened");
  return {};
}

Status DataLineReader::Next() {
  // A field the reader did not take must still be a number (or text).
  if (auto fault = UnreadNumberFault(line_, field_); fault && fault_.empty()) {
    fault_ = NotAFileNumber(name_, in_.LineNumber(), fault->Field, fault->Token);
  }
  if (!fault_.empty()) return Fail(fault_);
  // A line read always holds at least its line end, so a line left empty
  // means the file had no further data line.
  line_.clear();
  field_ = 0;
  ReadDataLine(line_, in_);
  if (line_.empty()) return Fail(name_ + ": ends before data line " + std::to_string(lineNumber_ + 1));
  ++lineNumber_;
  return {};
}

void DataLineReader::DropRestOfLine() {
  if (line_.empty() || line_.back() == '\n') return;
  std::string piece;
  while (in_.GetLine(piece, kMaxLineBytes) && piece.back() != '\n') piece.clear();
}

std::string DataLineReader::Token() {
  std::string token;
  NextCsvToken(line_, token);
  ++field_;
  return token;
}

std::string DataLineReader::NumberToken() {
  std::string token = Token();
  if (FileNumber(token)) return token;
  if (fault_.empty()) fault_ = NotAFileNumber(name_, in_.LineNumber(), field_, token);
  return std::string();
}

int DataLineReader::IntToken() { return Atoi(NumberToken()); }

double DataLineReader::RealToken() { return Atof(NumberToken()); }

Status DataLineReader::status() const {
  if (!fault_.empty()) return Fail(fault_);
  return {};
}

}  // namespace dravik::batch
