// The files torvane's moving-load pass reads from the influence-line chain:
// the first byte chooses which of jbp_data.csv, jtp_data.csv, ktp_data.csv
// and DATA/<name>.cmb is replaced; the others come from a sound run.

#include <cstdint>

#include "fuzz_support.h"
#include "torvane/analysis/frame_analysis_doc.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"jbp_data.csv", "jtp_data.csv", "ktp_data.csv", "DATA/F.cmb"};
  if (size == 0) return 0;
  fuzz::PutOneDamaged("moving_load_pass", kFiles, data, size);
  torvane::CFrameAnalysisDoc doc(fuzz::Folder());
  (void)doc.RunFrameAnalysis();
  return 0;
}
