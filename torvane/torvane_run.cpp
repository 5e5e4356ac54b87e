#include "torvane/torvane_run.h"

#include <sys/resource.h>

#include <cstdio>

#include "platform/deferred_sync.h"
#include "torvane/passes/beam_check_file_data.h"
#include "torvane/output/beam_check_file_layout0.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

namespace {

// Runs the steps in order and stops at the first that fails.
template <class... Steps>
Status RunSteps(CFrameAnalysisDoc& doc, Steps... steps) {
  Status result;
  ((result = (doc.*steps)(), result.ok()) && ...);
  return result;
}

}  // namespace

// hbz_data.csv in the normal analysis, the DATA beam check file in the
// moving-load pass; the influence-line pass writes no beam check file.
Status CFrameAnalysisDoc::WriteBeamResults() {
  if (Mode == 1) return {};
  if (Mode != 0) return WriteMovingLoadBeamResults(*this);
  return WriteBeamCheckLayout0(ProgramFolder / kBeamCheckFileName, *Design, LimitResults.get(),
                               AllowableResults.get());
}

Status CFrameAnalysisDoc::RunFrameAnalysis() {
  if (auto ok = ReadRunInput(); !ok) return ok;
  return RunPass();
}

Status CFrameAnalysisDoc::ReadRunInput() {
  if (auto ok = ReadFrameCalcFlags(); !ok) return ok;
  if (auto ok = ReadAnalysisInput(); !ok) return ok;

  // The design values serve every pass.
  Design->PrepareDesignStrengths();
  Design->InitFrameBarTable();
  Design->BuildBarArrangements();
  Design->CalcStirrupAreas();
  return {};
}

Status CFrameAnalysisDoc::RunPass() {
  if (Mode == 0 || Mode == 1) {
    if (auto ok = RunSteps(*this, &CFrameAnalysisDoc::CalcAllPileCharacteristics,
                           &CFrameAnalysisDoc::BuildMemberMatrices, &CFrameAnalysisDoc::WriteModelListFile);
        !ok) {
      return ok;
    }
  }
  // The section forces pick the stiffness state of a load case by the mode.
  ModeCopy = Mode;

  if (Mode == 1) return RunInfluenceLinePass();
  Status pass = Mode == 0 ? RunSteps(*this, &CFrameAnalysisDoc::WritePointFlag, &CFrameAnalysisDoc::SolveNormalRun,
                                     &CFrameAnalysisDoc::WriteCaseForceTable,
                                     &CFrameAnalysisDoc::WriteNormalRunResults)
                          : RunSteps(*this, &CFrameAnalysisDoc::WritePointFlag, &CFrameAnalysisDoc::RunMovingLoadPass);
  if (!pass) return pass;
  return RunSteps(*this, &CFrameAnalysisDoc::WriteBeamForceSummary, &CFrameAnalysisDoc::WriteBeamResults);
}

int Run(const std::filesystem::path& folder) {
  // Success is reported only once every file written is on the disk.
  platform::DeferredFileSync durable;
  CFrameAnalysisDoc doc(folder);
  Status ok = doc.RunFrameAnalysis();
  if (ok) ok = durable.Finish();
  if (!ok) {
    std::fprintf(stderr, "torvane: %s\n", ok.error().c_str());
    return 1;
  }
  return 0;
}

void LowerToIdlePriority() {
  // The analysis runs in the background of the desktop program; the lowest
  // priority keeps the desktop responsive. Failing to lower it is harmless.
  (void)setpriority(PRIO_PROCESS, 0, 19);
}

}  // namespace dravik::torvane
