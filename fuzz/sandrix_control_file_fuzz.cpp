// sandrix's control file QDM_WIN.CAL.

#include <cstdint>

#include "fuzz_support.h"
#include "sandrix/records/builder_doc.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("QDM_WIN.CAL", data, size);
  sandrix::CDataBuilderDoc doc(fuzz::Folder());
  doc.InitConstantTables();
  (void)doc.ReadCalcControlFile();
  return 0;
}
