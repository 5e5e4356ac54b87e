// The files torvane's moving-load pass reads from the influence-line chain:
// the first byte chooses which of jbp_data.csv, jtp_data.csv, ktp_data.csv
// and DATA/<name>.cmb is replaced; the others come from a sound run.
//
// The run flags, the analysis input and the design values come from the
// sound files and do not change between inputs: they are read once, and
// each input runs the pass on them. What the pass leaves behind (its
// results, and the fatigue checks a placed crane switches on in the design
// values) is put back after each input, so that the next runs as it would in
// a run of its own, and an input gives back all it took.

#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "torvane/analysis/frame_analysis_doc.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const kFiles[] = {"jbp_data.csv", "jtp_data.csv", "ktp_data.csv", "DATA/F.cmb"};
  if (size == 0) return 0;
  fuzz::PutOneDamaged("moving_load_pass", kFiles, data, size);
  static torvane::CFrameAnalysisDoc* const doc = [] {
    auto* d = new torvane::CFrameAnalysisDoc(fuzz::Folder());
    if (!d->ReadRunInput() || d->Mode != 2) std::abort();
    return d;
  }();
  static const torvane::CDesignData design = *doc->Design;
  (void)doc->RunPass();
  *doc->Design = design;
  doc->MovingLoad.reset();
  doc->LimitResults.reset();
  doc->AllowableResults.reset();
  return 0;
}
