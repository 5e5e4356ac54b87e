// The steps of the moving-load pass in the order of the run, and the DATA
// beam check file at its end.

#include <string>

#include "torvane/passes/beam_check_file_data.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/passes/moving_load_pass.h"
#include "torvane/passes/placed_load_checks.h"

namespace dravik::torvane {

// Runs the pass in a fixed order: every step works on the state that the earlier ones filled, so
// the calls can't be swapped freely. The first failing step ends the run with its own status.
// MovingLoad is replaced at the start, so nothing of an earlier run is mixed in.
Status CFrameAnalysisDoc::RunMovingLoadPass() {
  MovingLoad = std::make_shared<MovingLoadState>();
  MovingLoadState& state = *MovingLoad;
  CDesignData& design = *Design;

  auto cmb = DataFilePath("cmb");
  if (!cmb) return Fail(cmb.error());
  if (auto ok = ReadCombinationFile(*cmb, state.Cmb); !ok) return ok;
  // Counted in the list of the check direction, Parallel for a nonzero CheckDirection, and
  // compared below with the beam lines made for that same direction.
  const auto records = (CheckDirection != 0 ? state.Cmb.Parallel : state.Cmb.Perpendicular).size();

  auto beamFile = DataFilePath(MovingLoadBeamFileExtension(CheckDirection, design.LimitStateDesign));
  if (!beamFile) return Fail(beamFile.error());
  state.BeamFile = *beamFile;
  CreateBeamLineHolders(state, design, CheckDirection);
  const int lines = static_cast<int>(state.BeamLines.size());
  // One combination record per study position: the record taken must be the
  // studied line's own.
  if (records != state.BeamLines.size()) {
    return Fail(cmb->filename().string() + " holds " + std::to_string(records) +
                " combination records of the check direction where the analysis input has " + std::to_string(lines) +
                " study positions");
  }
  if (BeamLineIndex < 0 || BeamLineIndex >= lines) {
    return Fail("the selected beam line " + std::to_string(BeamLineIndex + 1) + " of CAL_FLG is not one of the " +
                std::to_string(lines) + " study positions of the check direction");
  }

  if (auto ok = ReadMemberForceFile(ProgramFolder / "jbp_data.csv", state, design); !ok) return ok;
  if (auto ok = ReadLoadPositions(ProgramFolder / "jtp_data.csv", state, design); !ok) return ok;
  if (auto ok = ReadCombinationTables(ProgramFolder / "ktp_data.csv", state, design); !ok) return ok;
  TakeGoverningPlacedLoads(state.Supports);
  TakeGoverningPlacedLoads(state.Spans);
  CombineLoadItems(state, design, MovingLoadVariant);

  // Just the result object of the chosen design method is made here; the other pointer is left as
  // it was.
  if (design.LimitStateDesign != 0) {
    LimitResults = std::make_unique<CLimitCheckResults>();
    if (auto ok = CheckPlacedLimitStates(design, state, *LimitResults); !ok) return ok;
  } else {
    AllowableResults = std::make_unique<CAllowableCheckResults>();
    if (auto ok = CheckPlacedAllowable(design, state, *AllowableResults); !ok) return ok;
  }
  // Writes back to the path the combinations were read from. Coming last, it is reached only when
  // the checks return no failure, so a stopped run does not get this far.
  return WriteCombinationFile(*cmb, state.Cmb, CheckDirection, state.Tables);
}

Status WriteMovingLoadBeamResults(CFrameAnalysisDoc& doc) {
  if (!doc.MovingLoad) return Fail("the DATA beam check file cannot be written: the moving-load pass has not run");
  // The results go in as plain pointers: doc keeps ownership, and the one of the design method not
  // used may be null.
  return WriteMovingLoadBeamFile(doc.MovingLoad->BeamFile, doc.Mode, *doc.Design, *doc.MovingLoad, doc.BeamLineIndex,
                                 doc.LimitResults.get(), doc.AllowableResults.get());
}

}  // namespace dravik::torvane
