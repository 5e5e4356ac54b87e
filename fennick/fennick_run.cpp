#include "fennick/fennick_run.h"

#include <malloc.h>

#include <cstdio>

#include "fennick/effect_control_files.h"
#include "fennick/effect_records.h"
#include "fennick/effect_result_files.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/vehicle_file.h"
#include "platform/deferred_sync.h"

namespace dravik::fennick {

void KeepFreedBlocksForTheRun() {
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

Status RunEffectCalc(const std::filesystem::path& folder) {
  // The flag of the previous run goes first: from here on the effect tables
  // no longer belong to it, and a run that fails leaves no flag at all.
  if (auto s = RemoveEffectFlag(folder); !s) return s;
  // The tables are on the disk before the flag that declares them current
  // is written, and the flag before success is reported.
  platform::DeferredFileSync durable;
  CEffectDoc doc;
  if (auto s = ReadEffectCalcFlags(folder, doc); !s) return s;
  if (auto s = ReadInfluenceLines(folder, doc); !s) return s;
  if (auto s = ReadVehicleFile(folder, doc); !s) return s;
  DispatchEffectSearch(doc);
  if (auto s = WriteEffectFiles(folder, doc); !s) return s;
  if (auto s = durable.Finish(); !s) return s;
  if (auto s = WriteEffectFlag(folder, doc); !s) return s;
  return durable.Finish();
}

int Run(const std::filesystem::path& folder) {
  const Status status = RunEffectCalc(folder);
  if (!status) {
    std::fprintf(stderr, "fennick: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::fennick
