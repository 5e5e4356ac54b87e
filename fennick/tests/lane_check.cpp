// The library built for one instruction set, without clones (FENNICK_ISA):
// prints the digest of a run of generated cases, or "unsupported" where this
// processor lacks the instruction set. The lane test compares the digests of
// every instruction set with that of the library as shipped, with clones.
#include <cstdio>
#include <cstring>

#include "lane_digest.h"

int main() {
  const bool runs = std::strcmp(FENNICK_ISA, "default") == 0 ||
                    (std::strcmp(FENNICK_ISA, "avx2") == 0 && __builtin_cpu_supports("avx2")) ||
                    (std::strcmp(FENNICK_ISA, "avx512f") == 0 && __builtin_cpu_supports("avx512f"));
  std::puts(runs ? dravik::fennick::testing::LaneDigest().c_str() : "unsupported");
  return 0;
}
