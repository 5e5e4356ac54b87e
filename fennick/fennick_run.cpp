#include "fennick/fennick_run.h"

#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "fennick/effect_control_files.h"
#include "fennick/effect_records.h"
#include "fennick/effect_result_files.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/vehicle_file.h"
#include "platform/deferred_sync.h"
#include "platform/text_file.h"

namespace dravik::fennick {

void KeepFreedBlocksForTheRun() {
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  mallopt(M_ARENA_MAX, 1);
}

std::uintmax_t InfluenceTableBytes(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const char* name : {"cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv"}) {
    std::error_code unsized;
    const std::uintmax_t size = std::filesystem::file_size(folder / name, unsized);
    if (unsized) return 0;
    bytes += size;
  }
  return bytes;
}

std::optional<std::string> TunablesForHugeHeaps(const char* given, std::string_view offered, bool refused,
                                                int threads, std::uintmax_t tableBytes) {
  const std::string tunables = given ? given : "";
  // A setting of the allocator's huge pages given by whoever started the
  // program holds, and a restart gains nothing where the system gives huge
  // pages to every heap anyway, to none, or to none of this process.
  if (tunables.find("glibc.malloc.hugetlb") != std::string::npos) return std::nullopt;
  if (refused || offered.find("[madvise]") == std::string_view::npos) return std::nullopt;
  if (threads > kHugeHeapThreads) return std::nullopt;
  if (tableBytes < kHugeHeapTableBytes) return std::nullopt;
  constexpr std::string_view kHugeHeaps = "glibc.malloc.hugetlb=1";
  return tunables.empty() ? std::string(kHugeHeaps) : tunables + ":" + std::string(kHugeHeaps);
}

void TakeHugePagesForTheHeaps(char** argv, const std::filesystem::path& folder) {
  constexpr const char* kTunables = "GLIBC_TUNABLES";
  const char* given = std::getenv(kTunables);
  // Read through the programs' own file layer: the C++ streams would bring
  // in their locale and buffers, pages of code a small search never needs.
  std::string offered;
  platform::TextInFile("/sys/kernel/mm/transparent_hugepage/enabled").ReadLine(offered);
  const bool refused = prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1;
  const std::optional<std::string> with =
      TunablesForHugeHeaps(given, offered, refused, EffectSearchThreads(), InfluenceTableBytes(folder));
  if (!with) return;
  // Started again by its own name, so that the process is still listed as
  // fennick rather than as the link it was found through.
  std::error_code unreadable;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unreadable);
  if (unreadable) return;
  const std::optional<std::string> before = given ? std::optional<std::string>(given) : std::nullopt;
  if (setenv(kTunables, with->c_str(), 1) != 0) return;
  execv(self.c_str(), argv);
  // Not started again: the run goes on as it is, its environment as given.
  if (before) {
    setenv(kTunables, before->c_str(), 1);
  } else {
    unsetenv(kTunables);
  }
}

Status RunEffectCalc(const std::filesystem::path& folder) {
  // The flag of the previous run goes first: from here on the effect tables
  // no longer belong to it, and a run that fails leaves no flag at all.
  if (auto s = RemoveEffectFlag(folder); !s) return s;
  // The tables are on the disk before the flag that declares them current
  // is written, and the flag before success is reported.
  platform::DeferredFileSync durable;
  CEffectDoc doc;
  if (auto s = ReadEffectCalcFlags(folder, doc); !s) return s;
  if (auto s = ReadInfluenceLines(folder, doc); !s) return s;
  if (auto s = ReadVehicleFile(folder, doc); !s) return s;
  DispatchEffectSearch(doc, EffectSearchThreadsFor(doc, EffectSearchThreads()));
  if (auto s = WriteEffectFiles(folder, doc); !s) return s;
  if (auto s = durable.Finish(); !s) return s;
  if (auto s = WriteEffectFlag(folder, doc); !s) return s;
  return durable.Finish();
}

int Run(const std::filesystem::path& folder) {
  const Status status = RunEffectCalc(folder);
  if (!status) {
    std::fprintf(stderr, "fennick: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace dravik::fennick
