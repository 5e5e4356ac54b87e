#pragma once
// A temporary program folder for a calculation run of the slab design: a
// control file (the fixture's or a shipped project file), the coefficient
// tables, a run flag file with status 0 and the data name "SLAB", and a DATA
// folder; the design method of the control file can be switched.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/sandrix_run.h"

namespace dravik::sandrix::testing {

namespace fs = std::filesystem;

class SlabRunFolder {
 public:
  // `control` is a path below the source tree: a fixture folder (every file
  // copied) or a project file (copied as QDM_WIN.CAL).
  SlabRunFolder(const std::string& tag, const fs::path& control) {
    path_ = fs::temp_directory_path() / ("dravik_slab_" + std::to_string(::getpid()) + "_" + tag);
    fs::remove_all(path_);
    fs::create_directories(path_ / "DATA");
    if (fs::is_directory(control)) {
      for (const auto& entry : fs::directory_iterator(control))
        fs::copy_file(entry.path(), path_ / entry.path().filename());
    } else {
      fs::copy_file(control, path_ / "QDM_WIN.CAL");
    }
    for (const char* table : {"CofData.lst", "QxyData.lst"})
      fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / table, path_ / table,
                    fs::copy_options::overwrite_existing);
    EXPECT_TRUE(platform::WriteTextLinesBytes(path_ / "CAL_FLG", {"0", "SLAB", "0,0", "1"}));
  }
  ~SlabRunFolder() { fs::remove_all(path_); }
  SlabRunFolder(const SlabRunFolder&) = delete;
  SlabRunFolder& operator=(const SlabRunFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path Data(const std::string& extension) const { return path_ / "DATA" / ("SLAB." + extension); }

  // The line of the design-method switches is the third after the pier
  // type; its first item (11 columns) is the design method.
  void SetDesignMethod(int limitState) { EditControlItem("$桟橋の種類", 3, limitState); }
  // Sea level, division, inner and edge slab thickness (m), thickness mode.
  void SetSlabThickness(const std::string& inner, const std::string& edge) {
    std::vector<std::string> lines = ControlLines();
    for (std::string& line : lines) {
      if (line.find("$床版の分割方法") == std::string::npos) continue;
      char fields[64];
      const std::vector<std::string> items = Items(line);
      ASSERT_GE(items.size(), 5u);
      std::snprintf(fields, sizeof fields, "%11s%11s%11s%11s%11s", items[0].c_str(), items[1].c_str(),
                    inner.c_str(), edge.c_str(), items[4].c_str());
      line = std::string(fields) + "     $床版の分割方法";
      ASSERT_TRUE(platform::WriteTextLinesUtf8(path_ / "QDM_WIN.CAL", lines));
      return;
    }
    FAIL() << "no slab division line";
  }

  // Replaces the line `offset` lines after the first line that ends with
  // `label` (0: that line) by `text`. Labels may begin alike
  // ("$塩化物イオン濃度" and "$塩化物イオン濃度の安全係数"), so the whole
  // end of the line is compared.
  void ReplaceControlLine(const std::string& label, std::size_t offset, const std::string& text) {
    std::vector<std::string> lines = ControlLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string& line = lines[k];
      if (line.size() < label.size() || line.compare(line.size() - label.size(), label.size(), label) != 0)
        continue;
      ASSERT_LT(k + offset, lines.size());
      lines[k + offset] = text;
      ASSERT_TRUE(platform::WriteTextLinesUtf8(path_ / "QDM_WIN.CAL", lines));
      return;
    }
    FAIL() << "no line ends with " << label;
  }

  // Runs the builder; the exit code, the message in `error`.
  int Run(std::string* error = nullptr) {
    batch::SetRoundingSwitch(0);
    ::testing::internal::CaptureStderr();
    const int code = sandrix::Run(path_);
    const std::string message = ::testing::internal::GetCapturedStderr();
    if (error != nullptr) *error = message;
    batch::SetRoundingSwitch(0);
    return code;
  }

  std::string FileBytes(const fs::path& file) const {
    const auto lines = platform::ReadTextLinesBytes(file);
    if (!lines) return "(missing)";
    std::string text;
    for (const std::string& line : *lines) text += line + "\n";
    return text;
  }

 private:
  static std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> out;
    std::size_t k = 0;
    while (k < line.size() && out.size() < 8) {
      while (k < line.size() && line[k] == ' ') ++k;
      const std::size_t start = k;
      while (k < line.size() && line[k] != ' ') ++k;
      if (k > start) out.push_back(line.substr(start, k - start));
    }
    return out;
  }
  std::vector<std::string> ControlLines() {
    auto lines = platform::ReadTextLinesUtf8(path_ / "QDM_WIN.CAL");
    EXPECT_TRUE(lines) << lines.error();
    return lines ? *lines : std::vector<std::string>{};
  }
  void EditControlItem(const std::string& anchor, std::size_t offset, int value) {
    std::vector<std::string> lines = ControlLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].find(anchor) == std::string::npos) continue;
      ASSERT_LT(k + offset, lines.size());
      std::string& line = lines[k + offset];
      ASSERT_GE(line.size(), 11u);
      char first[16];
      std::snprintf(first, sizeof first, "%11d", value);
      line = first + line.substr(11);
      ASSERT_TRUE(platform::WriteTextLinesUtf8(path_ / "QDM_WIN.CAL", lines));
      return;
    }
    FAIL() << "no line holds " << anchor;
  }

  fs::path path_;
};

}  // namespace dravik::sandrix::testing
