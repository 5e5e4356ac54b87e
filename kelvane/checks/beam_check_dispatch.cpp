#include "kelvane/checks/beam_check_dispatch.h"

#include <algorithm>
#include <cstddef>

#include "kelvane/checks/beam_allowable_check.h"
#include "kelvane/checks/beam_check_inputs.h"
#include "kelvane/checks/beam_fatigue_check.h"
#include "kelvane/checks/beam_serviceability_check.h"
#include "kelvane/checks/beam_ultimate_check.h"

namespace dravik::kelvane {

namespace {

// Check points of the current line: the count it announces, as far as the
// record holds them.
int CheckPointCountOf(const BeamLineRecord& line) {
  const std::size_t count =
      line.CheckPointCount > 0 ? static_cast<std::size_t>(line.CheckPointCount) : 0;
  return static_cast<int>(std::min(count, line.CheckPoints.size()));
}

}  // namespace

bool BeamFormatRechecks(std::int16_t beamFileFormat) { return beamFileFormat > 10; }

bool CheckBeamSection(BeamCheckData& data, const SlabCheckHeader& header,
                      const SectionCheckRules& rules, int side, int point) {
  if (!BeamFormatRechecks(data.BeamFileFormat)) return false;
  if (side != 0 && side != 1) return false;
  BeamLineRecord& line = data.CurrentBeamLine;
  if (point < 0 || point >= CheckPointCountOf(line)) return false;

  const BeamCheckInputs in{data.Conditions, header, rules, line.SupportPointCount};
  BeamCheckPoint& record = line.CheckPoints[static_cast<std::size_t>(point)];
  if (header.DesignMethod == 0) {
    BeamAllowableStressCheck(record, in, side);
    return true;
  }
  BeamUltimateCheck(record, in, side, point);
  BeamServiceabilityCheck(record, in, side, point);
  if (header.FatigueCheckOff == 0) BeamFatigueCheck(record, in, side, point);
  return true;
}

void RecheckAllBeamSections(BeamCheckData& data, const SlabCheckHeader& header,
                            const SectionCheckRules& rules) {
  const int count = CheckPointCountOf(data.CurrentBeamLine);
  for (int side = 0; side < 2; ++side)
    for (int point = 0; point < count; ++point) CheckBeamSection(data, header, rules, side, point);
}

}  // namespace dravik::kelvane
