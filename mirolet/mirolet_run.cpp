#include "mirolet/mirolet_run.h"

#include <cstdio>

namespace dravik::mirolet {

int Run(const std::filesystem::path&) {
  std::fprintf(stderr, "mirolet: this pass is not available yet\n");
  return 1;
}

}  // namespace dravik::mirolet
