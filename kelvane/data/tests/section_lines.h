#pragma once
// Helpers of the section tests: lines spelt out field by field, and one
// section written or read on its own.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane::testing {

// A data line of width-11 fields, each given as the text the pattern makes of
// the value, then the label.
inline std::string Line(std::initializer_list<std::string_view> fields, std::string_view label = {}) {
  std::string line;
  for (std::string_view f : fields) line += std::string(11 - f.size(), ' ') + std::string(f);
  line += label;
  return line;
}

inline FileContext ContextOf(std::int16_t fileVersion) {
  FileContext context;
  context.ProgramVersion = 31200;
  context.FileVersion = fileVersion;
  return context;
}

struct Written {
  Status status;
  std::vector<std::string> lines;
};

inline Written WriteSection(SectionWriter write, InputData& data) {
  LineWriter out;
  FileContext context = ContextOf(31200);
  Status status = write(out, data, context);
  return {status, out.lines()};
}

// Reads the lines and reports how many of them the section left unread.
struct ReadBack {
  Status status;
  int linesLeft = 0;
};

inline ReadBack ReadSection(SectionReader read, const std::vector<std::string>& lines, InputData& data,
                            std::int16_t fileVersion = 31200) {
  LineReader in(lines);
  FileContext context = ContextOf(fileVersion);
  Status status = read(in, data, context);
  return {status, in.LineCount() - (in.NextLineNumber() - 1)};
}

}  // namespace dravik::kelvane::testing
