// fennick_bench [plain-points]   (0: the fennick pass only)
//
// Generates a large moving-load case in a temporary program folder (a 100 m
// beam line with load points every 0.5 m, 20 support and 20 span influence
// lines with shear jumps, 10 vehicles of 2 to 12 axles, MovingLoadPattern 1),
// times the whole fennick pass on it, then times the plain trial-by-trial
// search on `plain-points` checking points spread over the 40 (default 1)
// and scales that to all 40. The results of the tabulated and the plain
// search on those checking points must agree.

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fennick/effect_control_files.h"
#include "fennick/fennick_run.h"
#include "fennick/influence_tables.h"
#include "fennick/moving_load_search.h"
#include "fennick/reference_search.h"
#include "fennick/vehicle_file.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;
using namespace dravik;
using namespace dravik::fennick;

namespace {

constexpr double kLineLength = 100.0;
constexpr double kPointSpacing = 0.5;
constexpr int kSupports = 10;
constexpr int kSpanLines = 20;

int PointCount() { return static_cast<int>(std::lround(kLineLength / kPointSpacing)) + 1; }

// Position of the checking point of line i (on a load point, never the last).
double CheckingPosition(int i) {
  const double spacing = kLineLength / (kSupports + 1);
  if (i < 2 * kSupports) {
    const double support = std::round((i / 2 + 1) * spacing / kPointSpacing) * kPointSpacing;
    return support + (i % 2 == 0 ? -kPointSpacing : kPointSpacing);
  }
  const int span = i - 2 * kSupports;
  return std::round((span + 0.5) * (kLineLength / kSpanLines) / kPointSpacing) * kPointSpacing;
}

// A moment influence line of a continuous beam in outline: the largest
// ordinate at the checking point, waves of both signs decaying away from it.
double Moment(int i, double x, double settlement) {
  const double c = CheckingPosition(i);
  const double d = std::fabs(x - c);
  return (2.5 * std::cos(3.14159265358979 * d / 9.0) * std::exp(-d / 12.0) - 0.15) * settlement;
}

// A shear influence line: the first value at the checking point and the
// second after the jump.
double ShearBefore(int i, double x, double settlement) {
  const double c = CheckingPosition(i);
  return (-0.6 * std::exp(-std::fabs(x - c) / 10.0) * std::cos((x - c) / 7.0)) * settlement;
}
double ShearAfter(int i, double x, double settlement) {
  const double c = CheckingPosition(i);
  return (0.5 * std::exp(-std::fabs(x - c) / 10.0) * std::cos((x - c) / 6.0)) * settlement;
}

void WriteTables(const fs::path& folder, const char* momentName, const char* shearName, double settlement) {
  const int lines = 2 * kSupports + kSpanLines;
  platform::TextOutFile m(folder / momentName);
  platform::TextOutFile s(folder / shearName);
  for (int i = 0; i < lines; ++i) {
    if (i == 0) {
      m.Printf("%d\n", 2 * kSupports);
      s.Printf("%d\n", 2 * kSupports);
    }
    if (i == 2 * kSupports) {
      m.Printf("%d\n", kSpanLines);
      s.Printf("%d\n", kSpanLines);
    }
    // The head as the frame analysis writes it: the line's point, its rows
    // (a shear line's with the second row of its jump), a pile-head mark.
    const double c = CheckingPosition(i);
    m.Printf("%.3f,%d,0\n", c, PointCount());
    s.Printf("%.3f,%d,0\n", c, PointCount() + 1);
    for (int p = 0; p < PointCount(); ++p) {
      const double x = p * kPointSpacing;
      m.Printf("%.3f,%.6f\n", x, Moment(i, x, settlement));
      if (x < c) {
        s.Printf("%.3f,%.6f\n", x, ShearBefore(i, x, settlement));
      } else if (x == c) {
        s.Printf("%.3f,%.6f\n", x, ShearBefore(i, x, settlement));
        s.Printf("%.3f,%.6f\n", x, ShearAfter(i, x, settlement));
      } else {
        s.Printf("%.3f,%.6f\n", x, ShearAfter(i, x, settlement));
      }
    }
  }
  if (!m.Commit() || !s.Commit()) std::exit(2);
}

void WriteVehicles(const fs::path& folder) {
  std::mt19937_64 rng(42);
  auto milli = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) / 1000.0; };
  platform::TextOutFile out(folder / kVehicleFile);
  out.Printf("%d,%d,%d,%d,%d\n", 10, 0, 1, 1, 0);
  for (int v = 0; v < 10; ++v) {
    out.Printf("%d,%d,VEHICLE%d\n", v % 4, v % 2, v + 1);
    const double width = milli(2500, 3500);
    const double length = milli(8000, 20000);
    out.Printf("%.3f,%.3f,%.3f,%.3f\n", width, length, 400.0, 250.0);
    const int across = 2 + v % 3;
    const int along = v < 3 ? 12 : 2 + v;
    const double extents[2] = {width, length};
    const int counts[2] = {across, along};
    for (int k = 0; k < 2; ++k) {
      out.Printf("%d\n", counts[k]);
      const double first = milli(300, 900);
      const double step = (extents[k] - 2 * first) / (counts[k] - 1);
      for (int j = 0; j < counts[k]; ++j) {
        out.Printf("%.3f,%.3f\n", first + j * step, milli(20000, 120000));
      }
    }
  }
  if (!out.Commit()) std::exit(2);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int plainPoints = argc > 1 ? std::atoi(argv[1]) : 1;
  if (argc > 1 && plainPoints < 0) {
    std::fprintf(stderr, "usage: fennick_bench [plain-points (1 to 40)]\n");
    return 2;
  }
  std::string pattern = (fs::temp_directory_path() / "fennick-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  const fs::path folder = pattern;

  {
    platform::TextOutFile flag(folder / kCalcFlagFile);
    flag.Printf("%11d\nBENCH\n%11d%11d\n%11d\n", 1, 0, 1, 0);
    if (!flag.Commit()) return 2;
  }
  WriteTables(folder, "cj_mmm.csv", "cj_sss.csv", 1.0);
  WriteTables(folder, "fb_mmm.csv", "fb_sss.csv", 0.9);
  WriteVehicles(folder);

  // The pass as the program makes it.
  fennick::KeepFreedBlocksForTheRun();
  auto t0 = std::chrono::steady_clock::now();
  const std::clock_t c0 = std::clock();
  const int rc = fennick::Run(folder);
  const double fastSeconds = Seconds(t0);
  const double fastCpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  std::printf("fennick run (read, search, write): %.3f s (processor time %.3f s), exit code %d\n", fastSeconds,
              fastCpu, rc);
  std::fflush(stdout);
  if (rc != 0) return 1;
  if (plainPoints == 0) {
    fs::remove_all(folder);
    return 0;
  }

  CEffectDoc doc;
  if (!ReadEffectCalcFlags(folder, doc) || !ReadInfluenceLines(folder, doc) || !ReadVehicleFile(folder, doc)) return 1;
  const int points = std::max(1, std::min(plainPoints, doc.CheckingPointCount));
  std::vector<int> chosen;
  for (int j = 0; j < points; ++j) chosen.push_back(j * doc.CheckingPointCount / points);

  // The same searches both ways on the chosen checking points.
  t0 = std::chrono::steady_clock::now();
  std::vector<SearchOutcome> fast;
  {
    MovingLoadSearch search(doc);
    for (int i : chosen)
      for (int v = 0; v < static_cast<int>(doc.Vehicles.size()); ++v)
        for (int k = 0; k < 2; ++k)
          for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear})
            for (int s = 0; s < 2; ++s) fast.push_back(search.Search(i, v, k, s, kind));
  }
  const double fastSubset = Seconds(t0);

  t0 = std::chrono::steady_clock::now();
  const std::clock_t c1 = std::clock();
  std::size_t n = 0;
  int differences = 0;
  int placements = 0;
  for (int i : chosen)
    for (int v = 0; v < static_cast<int>(doc.Vehicles.size()); ++v)
      for (int k = 0; k < 2; ++k)
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear})
          for (int s = 0; s < 2; ++s) {
            const SearchOutcome slow = reference::Search(doc, i, v, k, s, kind);
            const SearchOutcome& f = fast[n++];
            placements += static_cast<int>(slow.Placements.size());
            bool same = f.Value == slow.Value && f.Placements.size() == slow.Placements.size();
            for (std::size_t p = 0; same && p < f.Placements.size(); ++p) {
              same = f.Placements[p].StartPosition == slow.Placements[p].StartPosition &&
                     f.Placements[p].Reversed == slow.Placements[p].Reversed;
            }
            if (!same) ++differences;
          }
  const double plainSubset = Seconds(t0);
  const double plainCpu = static_cast<double>(std::clock() - c1) / CLOCKS_PER_SEC;
  const double plainAll = plainSubset * doc.CheckingPointCount / points;

  std::printf("searches on %d of %d checking points: %zu (%d placements)\n", points, doc.CheckingPointCount, n,
              placements);
  std::printf("  tabulated: %.3f s   plain: %.3f s (processor time %.1f s)   ratio %.0f   differences: %d\n",
              fastSubset, plainSubset, plainCpu, plainSubset / fastSubset, differences);
  std::printf("plain search on all %d checking points (scaled): %.0f s; whole run vs plain: %.0f times faster\n",
              doc.CheckingPointCount, plainAll, plainAll / fastSeconds);
  fs::remove_all(folder);
  return differences == 0 ? 0 : 1;
}
