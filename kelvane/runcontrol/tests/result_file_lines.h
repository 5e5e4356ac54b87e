#pragma once
// A result file of a run read back as the batch programs wrote it: its lines
// without their CR LF, and a line's comma-separated fields as text.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace dravik::kelvane::testing {

inline std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

}  // namespace dravik::kelvane::testing
