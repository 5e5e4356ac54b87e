#pragma once
// A temporary program folder for one test, filled from a fixture folder, with
// line edits of its control file for the cases that differ from the fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::sandrix::testing {

namespace fs = std::filesystem;

class FixtureFolder {
 public:
  FixtureFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = fs::temp_directory_path() / ("dravik_sandrix_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~FixtureFolder() { fs::remove_all(path_); }
  FixtureFolder(const FixtureFolder&) = delete;
  FixtureFolder& operator=(const FixtureFolder&) = delete;

  const fs::path& path() const { return path_; }

  // Copies every file of fixtures/<name> into the folder, with the DATA
  // folder and the slab coefficient tables that every program folder carries.
  void CopyFixture(const std::string& name) {
    // A program folder carries its DATA folder for the per-project files.
    fs::create_directories(path_ / "DATA");
    for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_FIXTURES) / name)) {
      fs::copy_file(entry.path(), path_ / entry.path().filename());
    }
    for (const char* table : {"CofData.lst", "QxyData.lst"}) {
      const fs::path target = path_ / table;
      if (!fs::exists(target)) fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / table, target);
    }
  }

  // Replaces the line `offset` lines after the first line of the control
  // file that contains `anchor` (UTF-8) with `text` (UTF-8).
  void EditControlLine(const std::string& anchor, int offset, const std::string& text) {
    std::vector<std::string> lines = ControlLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].find(anchor) != std::string::npos) {
        ASSERT_LT(k + offset, lines.size());
        lines[k + offset] = text;
        WriteControlLines(lines);
        return;
      }
    }
    FAIL() << "no line holds " << anchor;
  }

  // Drops the last `count` lines of the control file.
  void TruncateControlFile(std::size_t count) {
    std::vector<std::string> lines = ControlLines();
    lines.resize(lines.size() - count);
    WriteControlLines(lines);
  }

 private:
  std::vector<std::string> ControlLines() {
    auto lines = platform::ReadTextLinesUtf8(path_ / "QDM_WIN.CAL");
    EXPECT_TRUE(lines) << lines.error();
    return lines ? *lines : std::vector<std::string>{};
  }
  void WriteControlLines(const std::vector<std::string>& lines) {
    ASSERT_TRUE(platform::WriteTextLinesUtf8(path_ / "QDM_WIN.CAL", lines));
  }

  fs::path path_;
};

// CP932 bytes of a UTF-8 text.
inline std::string Cp932(const std::string& utf8) {
  auto bytes = platform::Utf8ToCp932(utf8);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or("");
}

}  // namespace dravik::sandrix::testing
