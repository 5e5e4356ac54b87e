#include "mirolet/mirolet_run.h"

#include <cstdio>

namespace dravik::mirolet {

int Run(const std::filesystem::path& folder, const ChapterWriters& chapters) {
  ReportGenerator report(folder, chapters);
  const Status status = report.RunReport();
  if (!status) {
    std::fprintf(stderr, "mirolet: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::mirolet
