// The readers of the design and result files and the beam chapter driver,
// as they stand until they are written: each reads nothing beyond the run
// control it needs, so the report holds no slab or beam chapter yet.

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

Status ReportGenerator::ReadSlabData() {
  Conditions = ReportConditions{};
  return {};
}

Status ReportGenerator::ReadBeamData() { return ReadPrintFlag(); }

Status ReportGenerator::ReadCombinations() { return {}; }

Status ReportGenerator::BuildActiveLoadCaseLists() { return {}; }

Status ReportGenerator::WriteBeamChapters() { return {}; }

}  // namespace dravik::mirolet
