#include "sandrix/sandrix_run.h"

#include <cstdio>

#include "common/batch_helpers.h"
#include "platform/deferred_sync.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {

int Run(const std::filesystem::path& folder) {
  // A run starts with rounding rule 0, as the process does: the bar areas
  // are computed before the control file sets the rule.
  batch::SetRoundingSwitch(0);
  // Success is reported only once every file written is on the disk.
  platform::DeferredFileSync durable;
  CDataBuilderDoc doc(folder);
  Status status = doc.RunDataBuilder();
  if (status) status = durable.Finish();
  if (!status) {
    std::fprintf(stderr, "%s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::sandrix
