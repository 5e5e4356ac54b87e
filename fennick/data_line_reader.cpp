#include "fennick/data_line_reader.h"

#include "common/batch_helpers.h"

namespace dravik::fennick {

Status DataLineReader::Open(const std::filesystem::path& folder, const std::string& name) {
  name_ = name;
  line_.clear();
  lineNumber_ = 0;
  if (!in_.Open(folder / name)) return Fail(name + " cannot be read");
  return {};
}

Status DataLineReader::Next() {
  // A line read always holds at least its line end, so a line left empty
  // means the file had no further data line.
  line_.clear();
  batch::ReadDataLine(line_, in_);
  if (line_.empty()) return Fail(name_ + " ends too early (after data line " + std::to_string(lineNumber_) + ")");
  ++lineNumber_;
  return {};
}

std::string DataLineReader::Token() {
  std::string token;
  batch::NextCsvToken(line_, token);
  return token;
}

int DataLineReader::IntToken() { return batch::Atoi(Token()); }

double DataLineReader::RealToken() { return batch::Atof(Token()); }

}  // namespace dravik::fennick
