#pragma once
// What the slab chapter tests share: a report object on a fresh program
// folder, the lines of a written file, the field lines that follow one
// placement, and the print-data checker on every chapter written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/print_data_checker.h"
#include "mirolet/report_generator.h"
#include "report_test_folder.h"
#include "report_test_support.h"

namespace dravik::mirolet::testing {

// A report object on its own folder with the labels filled, as a run has
// them before the first chapter.
class ChapterTest : public ::testing::Test {
 protected:
  ChapterTest() : report(folder.path()) {
    report.FillLabels();
    report.JobTitle = "JOB";
    // f'cd, fyd and Es of the ultimate limit state: the bending capacity
    // formula holds up to pw = 0.75·pb = 0.018319.
    report.Conditions.DesignStrength[0][0] = 18.5;
    report.Conditions.DesignStrength[1][0] = 345.0;
    report.Conditions.RebarModulus = 200.0;
  }

  std::vector<std::string> File(const std::string& name) const { return Lines(folder / name); }

  // The lines after occurrence `k` (0-based) of `placement` up to the next
  // command line (one beginning with "$").
  static std::vector<std::string> FieldsAfter(const std::vector<std::string>& lines, const std::string& placement,
                                              int k = 0) {
    return mirolet::testing::FieldsAfter(lines, placement, k);
  }

  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) { return Count(lines, line) > 0; }

  // The checker finds no problem in the chapter and the files it places,
  // apart from findings about the templates `known` (the loads tables keep
  // the widths of the uplift columns when they declare fewer columns).
  void ExpectSound(const std::string& chapter, const std::vector<std::string>& known = {}) const {
    const auto findings = printdata::testing::InspectChapterFile(folder / chapter);
    std::vector<std::string> unexpected;
    for (const auto* list : {&findings.Problems, &findings.Deviations}) {
      for (const std::string& f : *list) {
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&f](const std::string& name) { return f.rfind(name + ":", 0) == 0; });
        if (!isKnown) unexpected.push_back(f);
      }
    }
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << chapter;
  }

  // No written file holds "nan" or "inf", as printf writes them.
  void ExpectNoNonNumbers() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = ReadBytes(entry.path());
      EXPECT_EQ(bytes.find("nan"), std::string::npos) << entry.path();
      EXPECT_EQ(bytes.find("inf"), std::string::npos) << entry.path();
    }
  }

  SlabPanelRecord& AddPanel(double spanX, double spanY) {
    SlabPanelRecord& p = report.SlabPanels.emplace_back();
    p.SpanX = spanX;
    p.SpanY = spanY;
    p.SpanRatio = spanY != 0 ? spanX / spanY : 0;
    // Bending sections within the range of the capacity formula: As 2000
    // mm² at d 400 mm, pw 0.005.
    for (auto& dir : p.BendSteelRatio)
      for (auto& part : dir) part = {0.005, 0.005};
    for (auto& dir : p.BendSteel)
      for (auto& part : dir) part = {2000.0, 2000.0};
    for (auto& dir : p.BendDepth)
      for (auto& part : dir) part = {400.0, 400.0};
    for (auto& dir : p.BendCapacity)
      for (auto& part : dir) part = {100.0, 100.0};
    return p;
  }

  ReportTestFolder folder;
  ReportGenerator report;
};

}  // namespace dravik::mirolet::testing
