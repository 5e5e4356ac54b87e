// The slab coefficient tables CofData.lst and QxyData.lst. The first byte
// chooses the table fuzzed; the other is a small sound one.

#include <cstdint>

#include "fuzz_support.h"
#include "sandrix/records/slab_coefficient_tables.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool moments = data[0] % 2 == 0;
  fuzz::Put(sandrix::kMomentTableFile, moments ? std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)
                                               : std::string_view("0\r\n0\r\n"));
  fuzz::Put(sandrix::kShearTableFile, moments ? std::string_view("0\r\n0\r\n0\r\n")
                                              : std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  (void)sandrix::ReadSlabCoefficientFiles(fuzz::Folder());
  return 0;
}
