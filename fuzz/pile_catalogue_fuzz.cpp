// The pile catalogue (Kt_s_jpn.kui).

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/data/pile_catalogue.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kelvane::ReadPileCatalogue(fuzz::Put("Kt_s_jpn.kui", data, size));
  return 0;
}
