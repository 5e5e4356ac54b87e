// torvane's analysis input WIN_QDM2.CAL (every mode: its first line says
// which) with the run flags beside it.

#include <cstdint>

#include "fuzz_support.h"
#include "torvane/analysis/frame_analysis_doc.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("WIN_QDM2.CAL", data, size);
  torvane::CFrameAnalysisDoc doc(fuzz::Folder());
  (void)doc.ReadAnalysisInput();
  return 0;
}
