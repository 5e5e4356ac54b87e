// Steps of the passes that this build of the program does not have yet. Each
// refuses, so that a run never ends as a success without its results.

#include "torvane/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

Error NotAvailable(const char* step) { return Fail(std::string("not available in this build: ") + step); }

}  // namespace

Status CFrameAnalysisDoc::RunMovingLoadPass() { return NotAvailable("the moving-load pass"); }

}  // namespace dravik::torvane
