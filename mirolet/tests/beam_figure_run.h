#pragma once
// Every beam figure of a report run written in the order the beam chapters
// write them: the load-sharing plan, the frame model, the load figure of
// every case with loads, the section-force figure of every case with forces
// and the moving-load figures of every vehicle, direction and section with
// placements. For the tests and the benchmark until the beam chapters exist.

#include <algorithm>
#include <string>
#include <vector>

#include "common/print_file_names.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet::testing {

// The names of the figures written, in order, and why any could not be.
struct BeamFigures {
  std::vector<std::string> names;
  std::vector<std::string> failures;
};

inline BeamFigures WriteBeamFigures(ReportGenerator& r) {
  BeamFigures out;
  std::vector<std::string>& names = out.names;
  auto Expect = [&out](const Status& s) {
    if (!s) out.failures.push_back(s.error());
  };
  Expect(r.WriteLoadSharingFigure());
  names.emplace_back(printdata::kLoadSharingFigure);
  Expect(r.WriteFrameModelFigure());
  names.emplace_back(printdata::kFrameModelFigure);
  const int cases = r.PrintFlag != 0 ? printdata::kSavedResultCases : printdata::kNormalRunCases;
  for (int c = 0; c < cases; ++c) {
    if (r.ModelCaseCounts[0][c] + r.ModelCaseCounts[1][c] > 0) {
      Expect(r.WriteLoadFigure(c));
      names.push_back(printdata::LoadFigureName(c));
    }
  }
  for (int c = 0; c < cases; ++c) {
    if (r.CaseForces[c].empty()) continue;
    Expect(r.WriteSectionForceFigure(c));
    names.push_back(r.FigureFileName());
  }
  for (std::size_t i = 0; i < r.EffectRecords.size(); ++i) {
    MovingLoadEffectRecord& e = r.EffectRecords[i];
    r.CurrentEffect = &e;
    for (int shear = 0; shear < 2; ++shear) {
      for (int d = 0; d < 2; ++d) {
        const auto& groups = shear != 0 ? e.ShearGroups : e.MomentGroups;
        const std::size_t sections = std::max(groups[d][0].size(), groups[d][1].size());
        for (std::size_t g = 0; g < sections; ++g) {
          const bool placed = (g < groups[d][0].size() && !groups[d][0][g].empty()) ||
                              (g < groups[d][1].size() && !groups[d][1][g].empty());
          if (!placed) continue;
          const int gi = static_cast<int>(g), ii = static_cast<int>(i);
          Expect(shear != 0 ? r.WriteMovingLoadShearFigure(d, gi, ii) : r.WriteMovingLoadMomentFigure(d, gi, ii));
          names.push_back(r.FigureFileName());
        }
      }
    }
  }
  return out;
}

}  // namespace dravik::mirolet::testing
