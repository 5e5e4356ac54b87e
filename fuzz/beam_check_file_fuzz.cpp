// The beam check file in every layout (its first line chooses it) and its
// saved copy, read as the set by load case of the frame run. The first byte
// gives the switches of the slab check file and the copy.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/beam_check_file.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::Put("PNT_FLG", std::string_view("0\r\n"));
  kelvane::BeamFileContext context;
  context.ProgramFolder = fuzz::Folder();
  context.CalFlagDataName = "JOB";
  context.DesignMethod = data[0] & 1;
  context.ChlorideCheckOn = (data[0] >> 1) & 1;
  context.SelectedBeamLine = (data[0] >> 3) & 3;
  const bool saved = (data[0] & 4) != 0;
  fuzz::Put(saved ? kelvane::kSavedCaseResultsFileName : kelvane::kCaseResultsFileName, data + 1, size - 1);
  kelvane::BeamCheckData beams;
  (void)kelvane::ReadBeamCheckFile(beams, context, saved);
  return 0;
}
