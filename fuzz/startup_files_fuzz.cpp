// The start-up files of the program folder: SYSVER.DAT (with the version
// number made from it) and ZPr_Hoko. The first byte chooses the file.

#include <cstdint>

#include "fuzz_support.h"
#include "kelvane/runcontrol/startup_files.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    fuzz::Put("SYSVER.DAT", data + 1, size - 1);
    if (auto version = kelvane::ReadSystemVersion(fuzz::Folder())) (void)kelvane::MakeVersionNumber(*version);
  } else {
    fuzz::Put("ZPr_Hoko", data + 1, size - 1);
    (void)kelvane::ReadOrientationFlags(fuzz::Folder());
  }
  return 0;
}
