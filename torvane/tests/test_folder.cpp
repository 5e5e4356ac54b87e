#include "torvane/tests/test_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include <unistd.h>

namespace dravik::torvane::testing {

namespace fs = std::filesystem;

TestFolder::TestFolder() {
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("torvane_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_ / "DATA");
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TestFolder::CopyFixture(const std::string& name) {
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_FIXTURES) / name)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), path_ / entry.path().filename());
  }
}

void TestFolder::WriteLines(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream out(path_ / file, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << "\r\n";
}

void TestFolder::Remove(const std::string& file) { fs::remove(path_ / file); }

std::vector<std::string> FixtureLines(const std::string& fixture, const std::string& file) {
  std::ifstream in(fs::path(DRAVIK_FIXTURES) / fixture / file, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace dravik::torvane::testing
