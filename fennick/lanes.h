#pragma once
// The functions that run in the processor's widest lanes are made once per
// instruction set and chosen when the program starts (GCC's and clang's
// target_clones). Every clone gives the same doubles: the whole build rounds
// every product and sum on its own (-ffp-contract=off; an instruction set
// with fused multiply-adds would otherwise fuse them in its clone only), and
// a clone does the same operations in the same order, lane by lane. The
// lane check (fennick/tests/lane_check.cpp) builds the library once per
// instruction set, each without clones, and compares what the runs give.
#ifdef DRAVIK_FENNICK_ONE_INSTRUCTION_SET
#define FENNICK_LANES(...)
#else
#define FENNICK_LANES(...) [[gnu::target_clones(__VA_ARGS__)]]
#endif
