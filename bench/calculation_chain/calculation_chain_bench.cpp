// calculation_chain_bench [--programs <program folder>] [project.qdm ...]
//
// Runs the calculation request without a window, in a fresh copy of the
// program folder (by default the one of this build), on each project named,
// or else on piers made by the project-file generator: 5 × 5, 10 × 10 and
// 20 × 20 pile rows, each with 20 vehicles (the last the largest pier the
// input allows). Prints the wall-clock time of every program in the order
// started, with its run status and outcome, the time of each whole request,
// and at the end one line per project: pile rows × vehicles and the time per
// pile row and vehicle, which stays level when the cost grows no faster than
// linearly with their product. The request is timed from the engineer's
// command to the results read back; copying the program folder and reading
// the project before it are the bench's own set-up, shown apart. With
// DRAVIK_BENCH_KEEP_RUN set the run folder is left in place, so a profiler
// can still find the programs' symbols after the run.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "tools/project_files/project_files.h"

namespace fs = std::filesystem;
using namespace dravik;
using namespace dravik::kelvane;
using Clock = std::chrono::steady_clock;

namespace {

// The run status in CAL_FLG as the program about to start will read it.
std::string StatusInCalcFlag(const fs::path& folder) {
  std::FILE* f = std::fopen((folder / "CAL_FLG").c_str(), "rb");
  if (!f) return "?";
  char line[32] = {};
  std::string status = std::fgets(line, sizeof line, f) ? std::string(line) : "?";
  std::fclose(f);
  const auto first = status.find_first_not_of(" \r\n");
  const auto last = status.find_last_not_of(" \r\n");
  return first == std::string::npos ? "?" : status.substr(first, last - first + 1);
}

struct Project {
  fs::path path;
  int pileRows = 0;  // 0: not generated here
  int vehicles = 0;
};

// Runs one request; the seconds of the whole request, or a negative value.
double RunOne(const fs::path& programs, const fs::path& project) {
  const fs::path runFolder =
      fs::temp_directory_path() / ("calculation_chain_bench_" + std::to_string(::getpid()) + "_run");
  std::error_code ignored;
  fs::remove_all(runFolder, ignored);

  RunServices services;
  services.startProgram = [](const fs::path& program, const std::vector<std::string>& arguments,
                             const fs::path& folder, const std::function<void()>& pump,
                             std::chrono::milliseconds pause, const std::function<bool()>& stop) {
    const std::string status = StatusInCalcFlag(folder);
    const auto start = Clock::now();
    auto outcome = platform::RunProgramAndWait(program, arguments, folder, pump, pause, stop);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%-10s status %s  %9.3f s  %s\n", program.filename().c_str(), status.c_str(), seconds,
                outcome ? platform::DescribeOutcome(*outcome).c_str() : outcome.error().c_str());
    return outcome;
  };

  std::printf("project %s\n", project.string().c_str());
  std::ostringstream progress;
  const auto start = Clock::now();
  auto run = RunCalculationHeadless(programs, runFolder, project, progress, services);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!std::getenv("DRAVIK_BENCH_KEEP_RUN")) fs::remove_all(runFolder, ignored);
  if (!run) {
    std::fprintf(stderr, "%s\n", run.error().c_str());
    return -1.0;
  }
  std::printf("whole request %9.3f s, %s (%.3f s with copying the program folder and reading the project)\n",
              run->requestSeconds, run->resultsRead ? "results read back" : "the chain did not complete", seconds);
  std::printf("desktop processor time in the request %9.3f s\n", run->requestCpuSeconds);
  return run->resultsRead ? run->requestSeconds : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path programs = DRAVIK_PROGRAM_DIR;
  std::vector<Project> projects;
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--programs") == 0 && a + 1 < argc) {
      programs = argv[++a];
    } else {
      projects.push_back({argv[a]});
    }
  }

  const fs::path generated =
      fs::temp_directory_path() / ("calculation_chain_bench_" + std::to_string(::getpid()) + "_piers");
  if (projects.empty()) {
    auto catalogue = ReadPileCatalogue(fs::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
    if (!catalogue) {
      std::fprintf(stderr, "%s\n", catalogue.error().c_str());
      return 1;
    }
    fs::create_directories(generated);
    for (int rows : {5, 10, tools::kMaxPileRows}) {
      const int vehicles = tools::kMaxVehicles;
      const fs::path path =
          generated / ("pier_" + std::to_string(rows) + "x" + std::to_string(rows) + "_" + std::to_string(vehicles) +
                       "_vehicles.qdm");
      if (Status s = tools::WriteProjectFile(tools::LargePier(rows, vehicles), *catalogue, path); !s) {
        std::fprintf(stderr, "%s\n", s.error().c_str());
        return 1;
      }
      projects.push_back({path, rows, vehicles});
    }
  }

  std::printf("programs %s\n", programs.string().c_str());
  bool ok = true;
  std::vector<double> seconds;
  for (const Project& project : projects) {
    seconds.push_back(RunOne(programs, project.path));
    ok = ok && seconds.back() >= 0.0;
  }
  std::error_code ignored;
  fs::remove_all(generated, ignored);

  std::printf("\n%-28s %12s %12s %16s\n", "pier", "rows x veh", "request s", "ms per row x veh");
  for (std::size_t i = 0; i < projects.size(); ++i) {
    const Project& p = projects[i];
    if (p.pileRows == 0) {
      std::printf("%-28s %12s %12.3f %16s\n", p.path.filename().string().c_str(), "-", seconds[i], "-");
      continue;
    }
    const int product = p.pileRows * p.pileRows * p.vehicles;
    std::printf("%-28s %12d %12.3f %16.3f\n", p.path.filename().string().c_str(), product, seconds[i],
                1000.0 * seconds[i] / product);
  }
  return ok ? 0 : 1;
}
