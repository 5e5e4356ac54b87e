#include "sandrix/sandrix_run.h"

#include <cstdio>

namespace dravik::sandrix {

int Run(const std::filesystem::path&) {
  std::fprintf(stderr, "sandrix: this pass is not available yet\n");
  return 1;
}

}  // namespace dravik::sandrix
