// Steps 6 to 8 and 10 of the report run: the design data and results, read
// into the report object's records before anything is written.

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

namespace {

ReportRunKeys KeysOf(const ReportGenerator& g) {
  ReportRunKeys keys;
  keys.DataName = g.DataName;
  keys.CalDirection = g.CalDirection;
  keys.CalDesignMethod = g.CalDesignMethod;
  keys.CalFrame = g.CalFrame;
  keys.PrintFlag = g.PrintFlag;
  return keys;
}

}  // namespace

Status ReportGenerator::ReadSlabData() {
  FileEnds.clear();
  return mirolet::ReadSlabData(ProgramFolder(), KeysOf(*this), *this);
}

Status ReportGenerator::ReadBeamData() {
  if (auto s = ReadPrintFlag(); !s) return s;
  const ReportRunKeys keys = KeysOf(*this);
  if (auto s = mirolet::ReadBeamData(ProgramFolder(), keys, *this); !s) return s;
  if (Conditions.BeamCheckOn == 0) return {};
  if (PrintFlag != 0) {
    // The beam chapters report this frame; a frame the results do not hold
    // is refused before anything is written.
    if (CalFrame < 0 || CalFrame >= static_cast<int>(FrameResults.size()))
      return Fail("CAL_FLG: the reported frame " + std::to_string(CalFrame + 1) + " is not one of the " +
                  std::to_string(FrameResults.size()) + " frames of the beam check results");
    ReportedFrame = &FrameResults[CalFrame];
  }
  // The beam chapters' own files, read here so that a damaged one stops the
  // report before anything is written.
  if (auto s = ReadAnalysisModel(ProgramFolder(), keys, *this); !s) return s;
  if (auto s = ReadSectionForces(ProgramFolder(), keys, *this); !s) return s;
  if (PrintFlag != 0) return ReadMovingLoadResults(ProgramFolder(), *this);
  return {};
}

Status ReportGenerator::ReadCombinations() { return mirolet::ReadCombinations(ProgramFolder(), KeysOf(*this), *this); }

Status ReportGenerator::BuildActiveLoadCaseLists() {
  mirolet::BuildActiveLoadCaseLists(*this);
  return {};
}

}  // namespace dravik::mirolet
