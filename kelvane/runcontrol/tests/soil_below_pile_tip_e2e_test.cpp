// A soil layer whose top lies below the pile tips plays no part in the piles,
// through the whole chain in a fresh copy of the built program folder: the
// frame the analysis reads, the model list and the pile results all show
// piles that end at their tips, as long as entered.
//
// The pier is the new-project template: vertical piles 35 m long from their
// heads at 3.25 m, tips at 3.25 − 35 = −31.75 m, the sea bed (layer 1) at
// −10.0 m. Its clay (layer 2) starts at −18.0 m; here it starts below the
// tips (−33.0 m), at them (−31.75 m) or 5 cm above them (−31.70 m):
//   below, at: no node below −31.75 and none at the clay's top; the
//     segments of a pile add up to 35.000 m;
//   5 cm above: a node at −31.70, the tip segment 0.050 m long in the clay;
//     the segments still add up to 35.000 m.
// Every pile of pil_data.csv reaches a depth of 35.000 m below its head,
// and no more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "result_file_lines.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::FixedClock;
using testing::Lines;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// The template with the top of every pile's second layer (and the base
// level of its cohesion) at `clayTop`.
InputData ClayFrom(double clayTop) {
  InputData in = tools::NewFileTemplate();
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k) {
      PileSoilGroup& s = in.PileGrid[i].Piles[k].soil;
      s.LayerTopElevation[2] = clayTop;
      s.CohesionBaseElevation[2] = clayTop;
    }
  return in;
}

Result<HeadlessRun> RunPier(const InputData& in, const testing::RunTestFolder& folder, std::string& progress) {
  auto catalogue = ReadPileCatalogue(kProgramFolder / "Kt_s_jpn.kui");
  if (!catalogue) return Error{catalogue.error()};
  const fs::path project = folder / "pier.qdm";
  if (auto written = tools::WriteProjectFile(in, *catalogue, project); !written) return Error{"project not written"};
  std::ostringstream out;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project, out, FixedClock());
  progress = out.str();
  return run;
}

struct Node {
  double x, y, z;
};

struct Member {
  int i, j;
};

// The model list: the nodes by index and the members (datalist.csv: node
// count, member count, cases; a line per node; two lines per member).
struct ModelList {
  std::map<int, Node> nodes;
  std::vector<Member> members;
};

ModelList ReadModelList(const fs::path& path) {
  ModelList model;
  const auto lines = Lines(path);
  if (lines.empty()) return model;
  const auto counts = Fields(lines[0]);
  const std::size_t nodes = std::stoul(counts.at(0)), members = std::stoul(counts.at(1));
  if (lines.size() < 1 + nodes + 2 * members) return model;
  for (std::size_t n = 0; n < nodes; ++n) {
    const auto f = Fields(lines[1 + n]);
    model.nodes[std::stoi(f.at(0))] = {std::stod(f.at(1)), std::stod(f.at(2)), std::stod(f.at(3))};
  }
  for (std::size_t m = 0; m < members; ++m) {
    const auto f = Fields(lines[1 + nodes + 2 * m]);
    model.members.push_back({std::stoi(f.at(0)), std::stoi(f.at(1))});
  }
  return model;
}

// The deepest depth below the head that pil_data.csv lists for each pile
// of the first load case.
std::vector<double> PileDepths(const fs::path& path) {
  const auto lines = Lines(path);
  std::vector<double> depths;
  const std::string pile = "\x8d\x59";  // 杭 in the Japanese ANSI code page
  // Line 0 is the pile count, line 1 the first case's title.
  for (std::size_t n = 2; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty()) continue;
    if (line.rfind(pile, 0) == 0 && line.find(',') == std::string::npos) {
      depths.push_back(0.0);
      ++n;  // the column header
      continue;
    }
    const char first = line[0];
    if (depths.empty() || !(first == '-' || (first >= '0' && first <= '9'))) break;  // the next case's title
    const auto f = Fields(line);
    depths.back() = std::max(depths.back(), std::stod(f.at(0)));
  }
  return depths;
}

TEST(SoilBelowPileTip, ALayerBelowTheTipsPlaysNoPartInThePiles) {
  struct Case {
    const char* name;
    double clayTop;
    bool nodeAtClayTop;
  } const cases[] = {
      {"clay from below the tips", -33.0, false},
      {"clay from the tips", -31.75, false},
      {"clay from 5 cm above the tips", -31.70, true},
  };
  constexpr double kTip = -31.75;
  constexpr double kPileLength = 35.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RunTestFolder folder;
    std::string progress;
    auto run = RunPier(ClayFrom(c.clayTop), folder, progress);
    ASSERT_TRUE(run) << run.error();
    ASSERT_TRUE(run->resultsRead) << progress << (run->messages.empty() ? "" : run->messages.front());

    const ModelList model = ReadModelList(run->programFolder / "datalist.csv");
    ASSERT_FALSE(model.nodes.empty());
    int tips = 0;
    bool clayNode = false;
    for (const auto& [index, node] : model.nodes) {
      EXPECT_GE(node.y, kTip - 1e-9) << "node " << index << " below the tips";
      const bool tip = std::fabs(node.y - kTip) < 1e-9;
      if (tip) ++tips;
      if (!tip && std::fabs(node.y - c.clayTop) < 1e-9) clayNode = true;
    }
    ASSERT_GT(tips, 0);
    EXPECT_EQ(clayNode, c.nodeAtClayTop);

    // Pile members are the ones that rise; each pile keeps its 35 m, and a
    // pile folded back up from below its tip would add to that.
    double pileLength = 0.0;
    int tipSegments = 0;
    for (const Member& m : model.members) {
      const Node& a = model.nodes.at(m.i);
      const Node& b = model.nodes.at(m.j);
      if (a.y == b.y) continue;
      const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
      pileLength += length;
      if (std::fabs(std::min(a.y, b.y) - kTip) < 1e-9) {
        ++tipSegments;
        if (c.nodeAtClayTop) {
          EXPECT_NEAR(length, 0.05, 1e-9);
        }
      }
    }
    EXPECT_EQ(tipSegments, tips);
    EXPECT_NEAR(pileLength, kPileLength * tips, 1e-6);

    const std::vector<double> depths = PileDepths(run->programFolder / "pil_data.csv");
    ASSERT_FALSE(depths.empty());
    for (std::size_t p = 0; p < depths.size(); ++p) EXPECT_DOUBLE_EQ(depths[p], kPileLength) << "pile " << p + 1;
  }
}

}  // namespace
}  // namespace dravik::kelvane
