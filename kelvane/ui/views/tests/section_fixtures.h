#pragma once
// Projects for the section tests: the template and the shipped examples read
// as the program reads them, and the row lists page 1 would give them.

#include <filesystem>
#include <string>

#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_layout.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/views/section_geometry.h"

namespace dravik::kelvane::ui::testing {

struct LoadedProject {
  ProgramState state;
  StudyRowTables rows;
  std::array<std::int16_t, 2> rowCounts{};

  SectionInput Input() const { return {&state.data, state.SectionPointPercent, state.QnbPileGroupForm}; }
  // Entry `entry` of the row list of a section across (true) or along the
  // face line.
  SectionChoice Choice(bool perpendicular, int entry) const {
    SectionChoice c;
    c.perpendicular = perpendicular;
    c.entry = entry;
    c.entryCount = perpendicular ? rowCounts[0] : rowCounts[1];
    // The run-control tables are named after the study-position list they go
    // with, which stands on the rows of the other direction.
    c.parRows = &rows.Perp;
    c.perpRows = &rows.Par;
    return c;
  }
};

// `relative` from the source tree ("support/NEWFILE.QDM").
inline LoadedProject LoadProject(const std::string& relative) {
  LoadedProject p;
  const std::filesystem::path path = std::filesystem::path(DRAVIK_SOURCE_DIR) / relative;
  kelvane::testing::FakeUserInterface ui;
  p.state.ProgramVersion = 31200;
  p.state.ProjectFileName = path.filename().string();
  if (!ReadInputFile(p.state, ui, path)) return p;
  p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
  return p;
}

}  // namespace dravik::kelvane::ui::testing
