#pragma once
// Helpers of the beam check file tests: a program folder of their own, the
// switches of a layout and the context of a file-level read or write, the
// fixture lines, and an item-by-item comparison of two files.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/beam_check_items.h"
#include "kelvane/resultfiles/list_items.h"
#include "platform/text_file.h"

namespace dravik::kelvane::beam_test {

namespace fs = std::filesystem;

// A program folder with a DATA folder, named after the running test and
// removed after it.
class ProgramFolder {
 public:
  ProgramFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("beam_check_" + std::string(info->test_suite_name()) + "_" + info->name());
    fs::remove_all(path_);
    fs::create_directories(path_ / "DATA");
  }
  ~ProgramFolder() { fs::remove_all(path_); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const fs::path& path() const { return path_; }

  // Copies a fixture to a path relative to the program folder.
  void Install(const std::string& fixture, const std::string& relative) const {
    fs::copy_file(fs::path(DRAVIK_FIXTURES) / fixture, path_ / relative,
                  fs::copy_options::overwrite_existing);
  }
  void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const {
    const auto status = platform::WriteTextLinesUtf8(path_ / relative, lines);
    EXPECT_TRUE(status) << status.error();
  }
  void WriteRunMode(const std::string& text) const { WriteLines("PNT_FLG", {text}); }

 private:
  fs::path path_;
};

// The switches of a layout-level read or write.
inline BeamLayoutSwitches Switches(std::int16_t designMethod, std::int16_t chlorideCheckOn,
                                   std::int16_t selectedBeamLine) {
  BeamLayoutSwitches switches;
  switches.DesignMethod = designMethod;
  switches.ChlorideCheckOn = chlorideCheckOn;
  switches.SelectedBeamLine = selectedBeamLine;
  return switches;
}

// The context of a file-level read or write in `folder`: data name JOB, the
// run flags' direction and design method, the studied line, and the slab
// check file's design method and chloride switch.
inline BeamFileContext Context(const ProgramFolder& folder, std::int16_t direction,
                               std::int16_t designMethod, std::int16_t chlorideCheckOn,
                               std::int16_t selectedBeamLine) {
  BeamFileContext context;
  context.ProgramFolder = folder.path();
  context.CalFlagDataName = "JOB";
  context.CalFlagDirection = direction;
  context.CalFlagDesignMethod = designMethod;
  context.SelectedBeamLine = selectedBeamLine;
  context.DesignMethod = designMethod;
  context.ChlorideCheckOn = chlorideCheckOn;
  return context;
}

inline std::vector<std::string> ReadLines(const fs::path& path) {
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << lines.error();
  return lines ? *lines : std::vector<std::string>{};
}

inline std::vector<std::string> FixtureLines(const std::string& fixture) {
  return ReadLines(fs::path(DRAVIK_FIXTURES) / fixture);
}

inline std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Line for line, item for item, the same numbers in whatever form they are
// written ("13.0" and "13", "0.500" and ".5").
inline void ExpectSameItems(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": \"" + expected[i] + "\" / \"" + actual[i] +
                 "\"");
    const auto a = SplitListItems(expected[i]);
    const auto b = SplitListItems(actual[i]);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), b->size());
    for (std::size_t k = 0; k < a->size(); ++k) {
      const auto x = ParseListReal((*a)[k].text);
      const auto y = ParseListReal((*b)[k].text);
      ASSERT_TRUE(x && y);
      EXPECT_EQ(*x, *y) << "item " << k + 1;
    }
  }
}

}  // namespace dravik::kelvane::beam_test
