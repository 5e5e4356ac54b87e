// A data file of the sister pier program (.qnb) imported over the shipped
// template, as the File menu's import does. A file the import takes is then
// checked and saved as a project file and that file read back, so that
// whatever the import accepted is also something the rest of the program
// can hold.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/sister_import.h"
#include "kelvane/data/tests/fake_user_interface.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The program as it stands after start-up: the catalogue and the template.
  static const kelvane::ProgramState started = [] {
    kelvane::ProgramState state;
    state.ProgramVersion = 31200;
    auto read = kelvane::ReadPileCatalogue(std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
    if (read) state.pileCatalogue = *read;
    kelvane::testing::FakeUserInterface ui;
    state.ProjectFileName = "NEWFILE.QDM";
    (void)kelvane::ReadInputFile(state, ui, std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM");
    return state;
  }();
  const auto path = fuzz::Put("pier.qnb", data, size);
  kelvane::ProgramState state = started;
  state.ProjectFileName = "pier.qnb";
  kelvane::testing::FakeUserInterface ui;
  if (!kelvane::ReadQnbFile(state, ui, path.string())) return 0;
  // The check reads the main window's boxes first: they show the import.
  ui.boxes = kelvane::InputBoxTextsOf(state.data);
  (void)kelvane::CheckInputBeforeCalculation(state.data, ui);
  const auto saved = fuzz::Folder() / "pier.qdm";
  if (!kelvane::WriteInputFile(state, ui, saved, kelvane::InputFileMode::Project)) return 0;
  state.ProjectFileName = "pier.qdm";
  (void)kelvane::ReadInputFile(state, ui, saved);
  return 0;
}
