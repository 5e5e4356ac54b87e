#pragma once
// A temporary program folder for one test, removed afterwards, filled from a
// fixture folder or with files written by the test.

#include <filesystem>
#include <string>
#include <vector>

namespace dravik::torvane::testing {

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copies every file of tests/fixtures/<name> into the folder.
  void CopyFixture(const std::string& name);
  // Writes `lines` with CR LF line ends.
  void WriteLines(const std::string& file, const std::vector<std::string>& lines);
  void Remove(const std::string& file);

 private:
  std::filesystem::path path_;
};

// The lines of a fixture file, without line ends.
std::vector<std::string> FixtureLines(const std::string& fixture, const std::string& file);

}  // namespace dravik::torvane::testing
