// The input data file (.qdm) as the desktop program opens it.

#include <cstdint>
#include <utility>

#include "fuzz_support.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/tests/fake_user_interface.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kelvane::PileCatalogue catalogue = [] {
    auto read = kelvane::ReadPileCatalogue(std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
    return read ? *read : kelvane::PileCatalogue{};
  }();
  const auto path = fuzz::Put("project.qdm", data, size);
  kelvane::ProgramState state;
  state.ProgramVersion = 31200;
  state.ProjectFileName = "project.qdm";
  kelvane::testing::FakeUserInterface ui;
  // The catalogue, which the reader only looks up, is lent to the state for
  // the read rather than copied for each input.
  std::swap(state.pileCatalogue, catalogue);
  (void)kelvane::ReadInputFile(state, ui, path);
  std::swap(state.pileCatalogue, catalogue);
  return 0;
}
