// The files torvane's moving-load pass reads from the influence-line chain:
// the first byte chooses which of jbp_data.csv, jtp_data.csv, ktp_data.csv
// and DATA/<name>.cmb is replaced; the others come from a sound run.

#include <cstdint>

#include "fuzz_support.h"
#include "torvane/frame_analysis_doc.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"jbp_data.csv", "jtp_data.csv", "ktp_data.csv", "DATA/F.cmb"};
  if (size == 0) return 0;
  fuzz::CopyBase("moving_load_pass");
  static std::string sound[4];
  static bool kept = false;
  if (!kept) {
    for (int k = 0; k < 4; ++k) {
      std::FILE* f = std::fopen((fuzz::Folder() / kFiles[k]).c_str(), "rb");
      if (!f) std::abort();
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) sound[k].append(buffer, n);
      std::fclose(f);
    }
    kept = true;
  }
  const int chosen = data[0] % 4;
  for (int k = 0; k < 4; ++k) {
    if (k == chosen) {
      fuzz::Put(kFiles[k], data + 1, size - 1);
    } else {
      fuzz::Put(kFiles[k], sound[k]);
    }
  }
  torvane::CFrameAnalysisDoc doc(fuzz::Folder());
  (void)doc.RunFrameAnalysis();
  return 0;
}
