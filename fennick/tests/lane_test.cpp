// Every clone of the functions that run in the widest lanes gives the same
// doubles: the library built once per instruction set, without clones,
// gives the digest the library as shipped gives on this processor, for every
// instruction set the processor has.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "lane_digest.h"

namespace dravik::fennick {
namespace {

std::string Output(const std::string& program) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(program.c_str(), "r"), pclose);
  if (!pipe) return "";
  std::string text;
  char buffer[128];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(FennickLanes, EveryInstructionSetGivesTheSameDoubles) {
  const std::string shipped = testing::LaneDigest();
  int compared = 0;
  for (const char* isa : {"default", "avx2", "avx512f"}) {
    SCOPED_TRACE(isa);
    const std::string digest = Output(std::string(FENNICK_LANE_CHECKS) + "/fennick_lane_check_" + isa);
    ASSERT_FALSE(digest.empty());
    if (digest == "unsupported") continue;
    EXPECT_EQ(digest, shipped);
    ++compared;
  }
  // The default set runs everywhere, and on this processor beside the clone
  // it chooses.
  EXPECT_GE(compared, 1);
}

}  // namespace
}  // namespace dravik::fennick
