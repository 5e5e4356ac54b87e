#pragma once
// What the report readers' tests share: the run-control keys of a run
// folder as the report takes them, a copy of a text file with one line
// changed or cut, and the field lines of a print data file looked up by
// their placement.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "mirolet/report_readers.h"
#include "platform/text_file.h"

namespace dravik::mirolet::testing {

// CAL_FLG (data name, direction, design method, frame) and PNT_FLG.
inline ReportRunKeys RunKeysOf(const std::filesystem::path& folder) {
  ReportRunKeys keys;
  auto cal = platform::ReadTextLinesBytes(folder / "CAL_FLG");
  EXPECT_TRUE(cal && cal->size() >= 4) << "CAL_FLG";
  if (!cal || cal->size() < 4) return keys;
  keys.DataName = (*cal)[1];
  std::string line = (*cal)[2], token;
  batch::NextCsvToken(line, token);
  keys.CalDirection = platform::ReadFileInteger(token).value_or(-1);
  batch::NextCsvToken(line, token);
  keys.CalDesignMethod = platform::ReadFileInteger(token).value_or(-1);
  line = (*cal)[3];
  batch::NextCsvToken(line, token);
  keys.CalFrame = platform::ReadFileInteger(token).value_or(-1);
  auto pnt = platform::ReadTextLinesBytes(folder / "PNT_FLG");
  if (pnt && !pnt->empty()) keys.PrintFlag = platform::ReadFileInteger((*pnt)[0]).value_or(-1);
  return keys;
}

inline std::vector<std::string> Lines(const std::filesystem::path& file) {
  auto lines = platform::ReadTextLinesBytes(file);
  EXPECT_TRUE(lines) << file;
  return lines ? *lines : std::vector<std::string>{};
}

// Read in one piece, not a character at a time: the tests compare whole
// run folders.
inline std::string ReadBytesOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  ASSERT_TRUE(platform::WriteTextLinesBytes(file, lines)) << file;
}

// The lines after occurrence `k` (0-based) of `placement` up to the next
// command line (one beginning with "$").
inline std::vector<std::string> FieldsAfter(const std::vector<std::string>& lines, const std::string& placement,
                                            int k = 0) {
  std::vector<std::string> out;
  int seen = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != placement || ++seen != k) continue;
    for (std::size_t j = i + 1; j < lines.size() && (lines[j].empty() || lines[j][0] != '$'); ++j) out.push_back(lines[j]);
    break;
  }
  return out;
}

// The line of field `number` in a block, "<none>" without one.
inline std::string FieldOf(const std::vector<std::string>& block, int number) {
  const std::string head = (number < 10 ? "0" : "") + std::to_string(number) + "  ";
  for (const std::string& l : block)
    if (l.rfind(head, 0) == 0) return l;
  return "<none>";
}

}  // namespace dravik::mirolet::testing
