#include "mirolet/mirolet_run.h"

#include <cstdio>

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

int Run(const std::filesystem::path& folder) {
  ReportGenerator report(folder);
  const Status status = report.RunReport();
  if (!status) {
    std::fprintf(stderr, "mirolet: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::mirolet
