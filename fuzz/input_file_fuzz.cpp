// The input data file (.qdm) as the desktop program opens it.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "fuzz_support.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/tests/fake_user_interface.h"

using namespace dravik;

namespace {

// The catalogue, which the reader only looks up, is lent to each input's
// state for the read and taken back, rather than copied for each input; as
// far as either has groups, since the groups after the last are empty.
void SwapCatalogues(kelvane::PileCatalogue& a, kelvane::PileCatalogue& b) {
  const int groups = std::max(a.LastGroup, b.LastGroup) + 1;
  std::swap(a.LastGroup, b.LastGroup);
  for (std::size_t g = 0; g < static_cast<std::size_t>(groups); ++g) std::swap(a.Groups[g], b.Groups[g]);
}

}  // namespace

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
  SwapCatalogues(state.pileCatalogue, catalogue);
  (void)kelvane::ReadInputFile(state, ui, path);
  SwapCatalogues(state.pileCatalogue, catalogue);
  return 0;
}
