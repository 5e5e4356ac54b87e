#include "mirolet/mirolet_run.h"

#include <cstdio>

#include "platform/deferred_sync.h"

namespace dravik::mirolet {

int Run(const std::filesystem::path& folder, const ChapterWriters& chapters) {
  // Success is reported only once every page written is on the disk.
  platform::DeferredFileSync durable;
  ReportGenerator report(folder, chapters);
  Status status = report.RunReport();
  if (status) status = durable.Finish();
  if (!status) {
    std::fprintf(stderr, "mirolet: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::mirolet
