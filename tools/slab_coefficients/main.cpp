// Writes CofData.lst and QxyData.lst into the folder given on the command
// line (the repository's support/ folder when the tables are renewed).
// With --convergence instead, computes every table also on the grid of half
// the spacing and prints the largest change of a used coefficient.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/text_file.h"
#include "tools/slab_coefficients/coefficient_files.h"

namespace {

using namespace dravik;

// Largest change of a used value between two computations of the tables,
// relative to the value (or to 0.01 for values near zero).
int ReportConvergence() {
  auto table = slabtables::ComputeTables(slabtables::kTableCells);
  auto finer = slabtables::ComputeTables(2 * slabtables::kTableCells);
  if (!table || !finer) {
    std::fprintf(stderr, "slab_coefficients: %s\n", (table ? finer : table).error().c_str());
    return 1;
  }
  double worst = 0.0;
  std::string where;
  auto check = [&](double a, double b, const std::string& what) {
    const double change = std::fabs(a - b) / std::max(std::fabs(b), 0.01);
    if (change > worst) {
      worst = change;
      where = what;
    }
  };
  const int used[6][2] = {{0, 2}, {0, 4}, {2, 2}, {3, 2}, {3, 4}, {5, 2}};
  for (std::size_t f = 0; f < 2; ++f) {
    for (std::size_t e = 0; e < table->moments[f].size(); ++e) {
      for (const auto& rc : used) {
        const auto r = static_cast<std::size_t>(rc[0]), c = static_cast<std::size_t>(rc[1]);
        char what[96];
        std::snprintf(what, sizeof what, "family %zu key %.2f row %zu column %zu", f, table->moments[f][e].key, r, c);
        check(table->moments[f][e].values[r][c], finer->moments[f][e].values[r][c], what);
      }
    }
  }
  for (std::size_t g = 0; g < 3; ++g) {
    for (std::size_t k = 0; k < table->shears[g].size(); ++k) {
      char what[64];
      std::snprintf(what, sizeof what, "group %zu ratio %.2f", g, table->shears[g][k].ratio);
      check(table->shears[g][k].shortSpan, finer->shears[g][k].shortSpan, what + std::string(" Y"));
      check(table->shears[g][k].longSpan, finer->shears[g][k].longSpan, what + std::string(" Value"));
    }
  }
  std::printf("largest change of a used coefficient on halving the spacing: %.3f %% (%s)\n", 100.0 * worst,
              where.c_str());
  return worst <= 0.005 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--convergence") == 0) return ReportConvergence();
  if (argc != 2) {
    std::fprintf(stderr, "usage: slab_coefficients <output folder> | --convergence\n");
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  auto tables = slabtables::ComputeTables(slabtables::kTableCells);
  if (!tables) {
    std::fprintf(stderr, "slab_coefficients: %s\n", tables.error().c_str());
    return 1;
  }
  const std::pair<const char*, std::string> files[] = {
      {"CofData.lst", slabtables::CofDataText(*tables, slabtables::kTableCells)},
      {"QxyData.lst", slabtables::QxyDataText(*tables, slabtables::kTableCells)},
  };
  for (const auto& [name, text] : files) {
    platform::TextOutFile out(folder / name);
    out.Write(text);
    if (!out.Good()) {
      std::fprintf(stderr, "slab_coefficients: cannot write %s\n", name);
      return 1;
    }
    if (auto st = out.Commit(); !st) {
      std::fprintf(stderr, "slab_coefficients: %s\n", st.error().c_str());
      return 1;
    }
  }
  return 0;
}
