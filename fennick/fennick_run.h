#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace dravik::fennick {

// The allocator's settings for a run. Blocks under 512 KiB (the copies kept,
// the texts of the result files) are freed by one thread and made again by
// the next: they stay with the heap to be used again, rather than each being
// handed back to the system and its pages touched anew, which costs far more
// than holding them (some ten microseconds a page on some machines). The few
// larger ones (each thread's ordinate, effect and walk-back tables, kept from
// one search to the next) are mapped on their own and handed back whole when
// freed, so that no thread's heap keeps the room of tables it has outgrown.
// Every thread shares one heap, so that the huge pages the heap is given
// (TakeHugePagesForTheHeaps) serve them all and no thread holds a heap's
// slack of its own. Called once, before the first pass, by the program (and
// by what times it).
void KeepFreedBlocksForTheRun();

// The heaps of the run on huge pages where the system backs memory with them
// only on request (transparent_hugepage "madvise"): a run touches tens of
// megabytes once, and a fault per 4 KiB page cost it more than a tenth of its
// time on such machines. The C library's allocator asks for them itself with
// its setting glibc.malloc.hugetlb=1, which it reads only as a program
// starts, so the program starts itself again once with the setting added to
// GLIBC_TUNABLES (`argv` as main received it). Returns, with nothing changed,
// where the setting is already given, huge pages are always or never given or
// refused to this process, the search runs on more threads than
// kHugeHeapThreads, the influence tables in `folder` (the program folder)
// are smaller than kHugeHeapTableBytes, or the program cannot be started
// again.
void TakeHugePagesForTheHeaps(char** argv, const std::filesystem::path& folder);

// The most search threads the heaps are put on huge pages for. Every thread
// keeps blocks of its own about the shared heap, and a huge page is resident
// whole once any of it is touched: at eight threads the heap held some
// 4 MiB more than on small pages (a tenth of the run's peak, more than the
// previous release's), for a tenth less processor time: at that many
// threads the peak is what counts.
inline constexpr int kHugeHeapThreads = 2;

// The least bytes of the four influence tables for which the restart pays.
// The restart itself costs a start of the program, and a huge page is
// resident whole: a small search touches too few pages for the faults saved
// to make up for it, and holds a megabyte or two more. The tables (load
// points times influence lines) grow with the search's work and its heap,
// and their sizes are known before anything is read. Measured with
// bench/fennick/fennick_pair.sh, restart against none, on one core and two
// (processor time, peak; medians of 7 rounds on a shared machine, load 20-30):
//   template, examples  (4-23 KB)  1.00        peak alike (the program's own)
//   5 x 5 pier          (37 KB)    1.02 / 0.96  peak 7.3 -> 8.1 MiB
//   7 x 7 pier          (78 KB)    0.92 / 0.81  peak 9.3 -> 10.8 MiB
//   10 x 10 pier        (167 KB)   0.84         peak 12.8 -> 14.2 MiB
// so the restart is kept from 64 KiB on, where it saves a tenth or more.
inline constexpr std::uintmax_t kHugeHeapTableBytes = 64 << 10;

// The bytes of the four influence tables in `folder`; 0 where one cannot be
// sized (the run then stops at reading it).
std::uintmax_t InfluenceTableBytes(const std::filesystem::path& folder);

// What GLIBC_TUNABLES becomes for the restart, from its value as given (null:
// not set), the system's offer (the line of
// /sys/kernel/mm/transparent_hugepage/enabled, the mode in brackets) and
// whether huge pages are refused to this process, the number of search
// threads and the bytes of the influence tables; nullopt: no restart.
std::optional<std::string> TunablesForHugeHeaps(const char* given, std::string_view offered, bool refused,
                                                int threads, std::uintmax_t tableBytes);

// One pass of the program in `folder` (the program folder). Returns the
// process exit code: 0 success, 1 failure (the reason printed on standard
// error).
int Run(const std::filesystem::path& folder);

// The pass itself: reads CAL_FLG, the four influence tables and TK_data.csv,
// searches every governing placement, writes the three effect tables and then
// CEK_FLG.
Status RunEffectCalc(const std::filesystem::path& folder);

}  // namespace dravik::fennick
