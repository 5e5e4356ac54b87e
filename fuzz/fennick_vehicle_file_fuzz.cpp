// fennick's vehicle file TK_data.csv.

#include <cstdint>

#include "fennick/effect_records.h"
#include "fennick/vehicle_file.h"
#include "fuzz_support.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("TK_data.csv", data, size);
  fennick::CEffectDoc doc;
  (void)fennick::ReadVehicleFile(fuzz::Folder(), doc);
  return 0;
}
