// A moving-load file (.TKD) as the vehicle editor loads it.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/data/moving_load_file.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = fuzz::Put("TKDATA/vehicle.TKD", data, size);
  kelvane::MovingLoadFileBuffer buffer;
  (void)kelvane::LoadMovingLoadFile(buffer, path);
  return 0;
}
