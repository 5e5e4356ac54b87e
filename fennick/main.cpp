#include <malloc.h>

#include <filesystem>

#include "fennick/fennick_run.h"

int main() {
  // Blocks of a run (the searches' tables, the texts of the result files)
  // are freed by one thread and made again by the next: they stay with the
  // run's heaps to be used again, rather than each being handed back to the
  // system and its pages touched anew, which costs far more than holding
  // them (some ten microseconds a page on some machines).
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  return dravik::fennick::Run(std::filesystem::current_path());
}
