// The combination flags (DATA/<name>.cmb).

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/resultfiles/combination_flags.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("DATA/JOB.cmb", data, size);
  kelvane::CombinationFlags flags;
  (void)kelvane::ReadCombinationFlags(flags, fuzz::Folder(), "JOB");
  return 0;
}
