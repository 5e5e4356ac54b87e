// The influence-line pass of torvane on a generated beam line of N spans of
// 10 m on N + 1 piles, with cantilevers of 1.5 m at both ends: every span is
// divided into ten steps, so the unit load stands at 10 N + 3 positions on
// the frame and again on the beam on rigid supports.
//
//   torvane_influence_bench [spans ...]      (default: 30 60 100)
//
// Prints, per line, the positions, the degrees of freedom of the frame and
// of the beam model, the memory the stiffness matrices take within their
// envelope (against n² doubles each if they were held full), and the time of
// each step of the pass in ms (one core). Each line runs twice: first in a
// fresh process, where the first touch of new memory costs page faults,
// then again with the freed memory kept in the process, which leaves the
// arithmetic.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <vector>

#include <unistd.h>

#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/beam_line_input.h"

using namespace dravik;
using namespace dravik::torvane;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

bool Check(const Status& s, const char* step) {
  if (!s) std::fprintf(stderr, "%s: %s\n", step, s.error().c_str());
  return s.ok();
}

int RunLine(int spans, const std::filesystem::path& folder, const char* run) {
  testing::BeamLineLayout layout;
  layout.Start = 0;
  for (int p = 0; p <= spans; ++p) layout.PileAt.push_back(1.5 + 10.0 * p);
  layout.End = 1.5 + 10.0 * spans + 1.5;
  layout.BeamLoads = {{0, 10.0}, {1, 5.0}};
  std::filesystem::create_directories(folder);
  if (!platform::WriteTextLinesBytes(folder / "CAL_FLG", testing::RunFlagLines()) ||
      !platform::WriteTextLinesBytes(folder / "WIN_QDM2.CAL", testing::BeamLineInput(layout))) {
    std::fprintf(stderr, "cannot write the input in %s\n", folder.string().c_str());
    return 1;
  }

  CFrameAnalysisDoc doc(folder);
  const auto t0 = Clock::now();
  if (!Check(doc.ReadFrameCalcFlags(), "flags") || !Check(doc.ReadAnalysisInput(), "input")) return 1;
  doc.Design->PrepareDesignStrengths();
  doc.Design->InitFrameBarTable();
  doc.Design->BuildBarArrangements();
  doc.Design->CalcStirrupAreas();
  if (!Check(doc.CalcAllPileCharacteristics(), "piles") || !Check(doc.BuildMemberMatrices(), "matrices")) return 1;
  doc.ModeCopy = doc.Mode;
  const auto t1 = Clock::now();
  if (!Check(doc.BuildInfluenceModel(), "division") || !Check(doc.BuildMemberMatrices(), "matrices") ||
      !Check(doc.CollectInfluencePoints(), "points")) {
    return 1;
  }
  const auto t2 = Clock::now();
  if (!Check(doc.SolveInfluenceModel(), "12 load cases")) return 1;
  doc.CollectInfluencePassForces();
  const int frameDofs = doc.DofCount;
  std::size_t frameEntries = 0;
  for (const GlobalMatrix& k : doc.GlobalMatrices) frameEntries += k.StoredEntries();
  const auto t3 = Clock::now();
  if (!Check(doc.CalcInfluenceLines(), "frame lines")) return 1;
  const auto t4 = Clock::now();
  if (!Check(doc.CalcSupportedBeamInfluenceLines(), "beam lines")) return 1;
  const int beamDofs = doc.DofCount;
  const std::size_t beamEntries = doc.GlobalMatrices[0].StoredEntries();
  const auto t5 = Clock::now();
  if (!Check(doc.WriteInfluencePassFiles(), "tables")) return 1;
  const auto t6 = Clock::now();

  std::printf("%4d spans, %s: %4zu unit-load positions, %5d / %4d DOF (frame / beam), %5zu members\n", spans,
              run, doc.UnitLoadNodes.size(), frameDofs, beamDofs, doc.Members.size());
  const auto mb = [](double doubles) { return doubles * sizeof(double) / (1024.0 * 1024.0); };
  const double frameFull = 4.0 * frameDofs * frameDofs, beamFull = 1.0 * beamDofs * beamDofs;
  std::printf("  stiffness matrices      %8.2f MB frame (4 states), %.2f MB beam; full n x n: %.1f MB, %.1f MB\n",
              mb(static_cast<double>(frameEntries)), mb(static_cast<double>(beamEntries)), mb(frameFull),
              mb(beamFull));
  std::printf("  read + piles + matrices %8.1f ms\n", Ms(t0, t1));
  std::printf("  division + points       %8.1f ms\n", Ms(t1, t2));
  std::printf("  12 load cases (4 LU)    %8.1f ms\n", Ms(t2, t3));
  std::printf("  frame unit loads        %8.1f ms  (%.3f ms per position)\n", Ms(t3, t4),
              Ms(t3, t4) / static_cast<double>(doc.UnitLoadNodes.size()));
  std::printf("  beam unit loads (1 LU)  %8.1f ms  (%.3f ms per position)\n", Ms(t4, t5),
              Ms(t4, t5) / static_cast<double>(doc.UnitLoadNodes.size()));
  std::printf("  tables                  %8.1f ms\n", Ms(t5, t6));
  std::printf("  pass (division to tables) %6.1f ms, whole run %6.1f ms\n", Ms(t1, t6), Ms(t0, t6));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> spans;
  for (int i = 1; i < argc; ++i) spans.push_back(std::atoi(argv[i]));
  if (spans.empty()) spans = {30, 60, 100};
  const auto base = std::filesystem::temp_directory_path() / ("torvane_influence_bench_" + std::to_string(getpid()));
  // Freed memory stays with the process for the repeat runs.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, -1);
  int result = 0;
  for (int n : spans) {
    if (n < 1) continue;
    result |= RunLine(n, base / std::to_string(n), "first run");
    result |= RunLine(n, base / std::to_string(n), "repeat run");
  }
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
  return result;
}
