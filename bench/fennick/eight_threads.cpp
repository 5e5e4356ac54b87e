// libfennick_eight_threads.so, preloaded (LD_PRELOAD) into a program that
// takes one thread per processor it may run on: sched_getaffinity reports
// processors 0 to 7, so the program starts eight threads while taskset
// keeps them on the cores it was given. The peak memory of a run at eight
// threads can so be measured on a machine whose other cores are taken;
// its times are those of eight threads sharing fewer cores.

#include <sched.h>

#include <cstring>

extern "C" int sched_getaffinity(pid_t, size_t size, cpu_set_t* set) {
  std::memset(set, 0, size);
  for (int cpu = 0; cpu < 8; ++cpu) CPU_SET_S(cpu, size, set);
  return 0;
}
