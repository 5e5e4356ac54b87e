// The slab check file and its saved copy. The first byte chooses the design
// method of the name (.sbk or .sbg) and the copy.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/resultfiles/slab_check_records.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::int16_t method = data[0] & 1;
  const bool saved = (data[0] & 2) != 0;
  const std::string name = kelvane::SlabFileNameFor("JOB", method) + (saved ? "B" : "");
  fuzz::Put("DATA/" + name, data + 1, size - 1);
  kelvane::SlabCheckData slab;
  // A saved copy is read over the working one, as the program does.
  (void)kelvane::ReadSlabCheckFile(fuzz::Folder(), "JOB", method, saved, slab);
  return 0;
}
