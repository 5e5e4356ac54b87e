#include "common/data_line_reader.h"

#include "common/batch_helpers.h"

namespace dravik::batch {

Status DataLineReader::Open(const std::filesystem::path& folder, const std::string& name) {
  name_ = name;
  line_.clear();
  lineNumber_ = 0;
  if (!in_.Open(folder / name)) return Fail(name + ": cannot be opened");
  return {};
}

Status DataLineReader::Next() {
  // A line read always holds at least its line end, so a line left empty
  // means the file had no further data line.
  line_.clear();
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
  return token;
}

int DataLineReader::IntToken() { return Atoi(Token()); }

double DataLineReader::RealToken() { return Atof(Token()); }

}  // namespace dravik::batch
