#pragma once
// A fresh program folder per test with the run-control files as the desktop
// program writes them, for the tests of the report's readers and driver.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kelvane/runcontrol/run_control_files.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::mirolet::testing {

inline std::string Sj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReportTestFolder {
 public:
  ReportTestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "mirolet_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "DATA");
  }
  ~ReportTestFolder() { std::filesystem::remove_all(path_); }
  ReportTestFolder(const ReportTestFolder&) = delete;
  ReportTestFolder& operator=(const ReportTestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // A file of CP932 lines, each ended with CR LF.
  void Lines(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream out(path_ / name, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
  }
  void Bytes(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
  }

  // CAL_FLG (or CEK_FLG) as the desktop program writes it; the name is
  // UTF-8.
  void RunFlags(const std::string& file, const kelvane::CalcFlagValues& values) const {
    auto lines = kelvane::CalcFlagLines(kelvane::RunStatus::Calculation, values);
    ASSERT_TRUE(lines) << lines.error();
    ASSERT_TRUE(platform::WriteTextLinesUtf8(path_ / file, *lines));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace dravik::mirolet::testing
