// The template's deck stands on its piles: after a whole chain run, the
// frame check table of the frame program (フレーム計算の確認.csv) shows the
// pile heads carrying all of each horizontal load, with nothing left to a
// restraint at the deck's end. The loads are worked out from the input: the
// traction and berthing forces of a pile row, and the seismic coefficient
// times the weight the piles carry in the seismic situation (permanent load
// and the seismic surcharge, from the same table's vertical pile forces).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "platform/text_file.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;

// The template's horizontal loads on its beam line: traction 150 kN and
// berthing 200 kN a pile row, design seismic coefficient 0.15.
constexpr double kTraction = 150.0;
constexpr double kBerthing = 200.0;
constexpr double kSeismicCoefficient = 0.15;
// Each pile's force is printed to 0.001 kN; the weights to 0.001 kN too.
constexpr double kRounding = 0.01;

struct CaseForces {
  double appliedHorizontal = 0.0;  // as the frame program applied it
  double pileVertical = 0.0;       // sums over the pile heads
  double pileHorizontal = 0.0;
  int piles = 0;
};

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  std::stringstream in(line);
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(std::strtod(item.c_str(), nullptr));
  return values;
}

// The cases of the check table by title: each block is its title, the
// applied loads under "鉛直力(kN),水平力(kN)", and one line a pile
// ("杭<n>,angle,lean direction,N,Q,Q in the lean plane,M,V,H").
std::map<std::string, CaseForces> ReadCheckTable(const fs::path& file) {
  std::map<std::string, CaseForces> cases;
  auto lines = platform::ReadTextLinesUtf8(file);
  EXPECT_TRUE(lines) << file;
  if (!lines) return cases;
  CaseForces* current = nullptr;
  const std::string pile = "杭";
  for (std::size_t n = 0; n + 1 < lines->size(); ++n) {
    const std::string& line = (*lines)[n];
    if ((*lines)[n + 1] == "鉛直力(kN),水平力(kN)" && n + 2 < lines->size()) {
      current = &cases[line];
      const std::vector<double> applied = Numbers((*lines)[n + 2]);
      if (applied.size() == 2) current->appliedHorizontal = applied[1];
      continue;
    }
    if (current && line.rfind(pile, 0) == 0 && line.size() > pile.size() &&
        std::isdigit(static_cast<unsigned char>(line[pile.size()]))) {
      // The lean direction (a text, read as 0 here) stands beside the angle.
      const std::vector<double> values = Numbers(line.substr(pile.size()));
      if (values.size() != 9) continue;
      current->pileVertical += values[7];
      current->pileHorizontal += values[8];
      ++current->piles;
    }
  }
  return cases;
}

TEST(PileHeadHorizontalForcesTest, ThePilesOfTheTemplateCarryEveryHorizontalLoad) {
  testing::RunTestFolder folder;
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder / "run", std::nullopt, progress, testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();

  const std::map<std::string, CaseForces> cases = ReadCheckTable(run->programFolder / "フレーム計算の確認.csv");
  auto find = [&](const std::string& title) -> const CaseForces& {
    static const CaseForces none;
    const auto it = cases.find(title);
    EXPECT_NE(it, cases.end()) << title;
    return it == cases.end() ? none : it->second;
  };
  const CaseForces& permanent = find("永久荷重");
  EXPECT_EQ(permanent.piles, 2) << "one pile head a pile row across the face line";

  struct Expected {
    std::string title;
    std::string surcharge;  // the case whose vertical load the seismic force also acts on
    double load;            // kN, with its direction; 0: k × the weight the piles carry
  };
  const Expected expected[] = {
      {"牽引時", "", -kTraction},
      {"接岸時", "", kBerthing},
      {"地震力　(→)", "上載荷重　地震時　(→)", +1.0},
      {"地震力　(←)", "上載荷重　地震時　(←)", -1.0},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.title);
    const CaseForces& c = find(e.title);
    double load = e.load;
    if (!e.surcharge.empty()) {
      const double weight = -(permanent.pileVertical + find(e.surcharge).pileVertical);
      EXPECT_GT(weight, 0.0);
      load = e.load * kSeismicCoefficient * weight;
    }
    EXPECT_NEAR(c.appliedHorizontal, load, kRounding);
    // All of it reaches the pile heads.
    EXPECT_NEAR(c.pileHorizontal, load, kRounding);
  }
}

}  // namespace
}  // namespace dravik::kelvane
