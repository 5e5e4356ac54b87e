#include "fennick/fennick_run.h"

#include <cstdio>

namespace dravik::fennick {

int Run(const std::filesystem::path&) {
  std::fprintf(stderr, "fennick: this pass is not available yet\n");
  return 1;
}

}  // namespace dravik::fennick
