// fennick_thp_refused <program> [arguments...]
//
// Runs a program with transparent huge pages refused for its process
// (prctl PR_SET_THP_DISABLE, which the program and its children keep
// across exec), so that a machine whose system offers them can also time
// the programs as a machine without them runs them. Exit code: the
// program's, or 1 when it could not be started.

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fennick_thp_refused <program> [arguments...]\n");
    return 1;
  }
  if (prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
    std::fprintf(stderr, "fennick_thp_refused: huge pages cannot be refused: %s\n", std::strerror(errno));
    return 1;
  }
  execvp(argv[1], argv + 1);
  std::fprintf(stderr, "fennick_thp_refused: %s: %s\n", argv[1], std::strerror(errno));
  return 1;
}
