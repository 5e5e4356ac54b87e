#include "torvane/torvane_run.h"

#include <cstdio>

namespace dravik::torvane {

int Run(const std::filesystem::path&) {
  std::fprintf(stderr, "torvane: this pass is not available yet\n");
  return 1;
}

}  // namespace dravik::torvane
