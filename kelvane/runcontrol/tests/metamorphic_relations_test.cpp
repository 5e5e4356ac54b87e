// Relations between runs of the whole calculation chain: one input of the
// template or of an example project is changed in a way whose effect is
// known from statics, both projects run in scratch copies of the program
// folder, and the result tables are compared.
//
// - Linearity: every variable load of the beam line doubled (surcharges,
//   uplift, traction, berthing, wind, the vehicles' axle loads) doubles the
//   forces of its own load case and leaves the permanent case alone, and the
//   vehicles' contact patches halved halve the slab's wheel-load forces; the
//   seismic coefficient doubled doubles the seismic cases.
// - Own weight: the piles' own weight acts in the permanent case only; with
//   it switched off, doubled unit weights double the permanent case.
// - Sign and symmetry: on a pier symmetric about the middle of its beam
//   line, the permanent case is symmetric and the wind from land to sea is
//   the mirror image of the wind from sea to land.
// - Superposition: a pile-head moment of the 常時 "+" column moves the
//   ultimate combinations that hold it, and the governing moment, by the
//   load factor times the moment; a value of the "−" column acts with the
//   sign it is shown with.
// - Invariance: a new job title changes only the files that carry it; the
//   fields that the file carries and no calculation reads change no result.
//
// The projects are the template and the examples as the project generator
// builds them; under the sanitizers only the template runs.
//
// The tables are those of the influence-line pass (pil_data.csv,
// jbk_data.csv, t_gryk.csv) and of the moving-load effects (cj_m_ek.csv,
// cj_s_ek.csv); every value there is rounded to 3 decimals, so a relation
// holds within the rounding of the values it relates.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "project_chain_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::RunChainOnData;
using testing::RunTestFolder;

// The twelve load cases of the influence-line pass, as its tables title them.
const char* const kCaseTitles[12] = {"永久荷重",          "上載荷重　常　時", "上載荷重　地震時　(→)",
                                     "上載荷重　地震時　(←)", "揚圧力　(→)",     "揚圧力　(←)",
                                     "牽引時",            "接岸時",           "地震力　(→)",
                                     "地震力　(←)",       "風荷重　(→)",      "風荷重　(←)"};
enum Case { kPermanent = 0, kSeismicRight = 8, kSeismicLeft = 9, kWindRight = 10, kWindLeft = 11 };

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The numbers of a line of comma-separated numbers; nothing for any other line.
std::optional<std::vector<double>> NumberRow(const std::string& line) {
  std::vector<double> row;
  std::istringstream fields(line);
  std::string field;
  while (std::getline(fields, field, ',')) {
    if (field.empty() || field == "\r") continue;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (end == field.c_str()) return std::nullopt;
    while (*end == ' ' || *end == '\r') ++end;
    if (*end) return std::nullopt;
    row.push_back(value);
  }
  if (row.empty()) return std::nullopt;
  return row;
}

using Rows = std::vector<std::vector<double>>;

// A table of the influence-line pass by load case: the rows of numbers
// below each case title (pil_data.csv, jbk_data.csv).
std::array<Rows, 12> CaseTable(const fs::path& path) {
  std::array<Rows, 12> cases;
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << path;
  if (!lines) return cases;
  int current = -1;
  for (const std::string& line : *lines) {
    for (int c = 0; c < 12; ++c)
      if (line == kCaseTitles[c]) current = c;
    if (current < 0) continue;
    if (auto row = NumberRow(line)) cases[current].push_back(*row);
  }
  return cases;
}

// t_gryk.csv: one line of load totals per case.
std::array<Rows, 12> LoadTotals(const fs::path& path) {
  std::array<Rows, 12> cases;
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << path;
  if (!lines) return cases;
  for (std::size_t c = 0; c < 12 && c < lines->size(); ++c)
    if (auto row = NumberRow((*lines)[c])) cases[c].push_back(*row);
  return cases;
}

// The effects of every vehicle placement in cj_m_ek.csv and cj_s_ek.csv:
// the last value of each line "<point>,<label>,<effect>", in order.
Rows PlacementEffects(const fs::path& path) {
  Rows rows;
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << path;
  if (!lines) return rows;
  for (const std::string& line : *lines) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (fields.size() != 3 || NumberRow(fields[1])) continue;
    if (auto effect = NumberRow(fields[2])) rows.push_back(*effect);
  }
  return rows;
}

// Two values printed with 3 decimals relate as b ≈ factor · a within the
// rounding of both and of the loads of the analysis input, which the builder
// writes with 3 decimals: a relative 2e-5 of `scale`, the largest magnitude
// of the quantity in its table.
bool Related(double a, double b, double factor, double scale = 0.0) {
  return std::fabs(b - factor * a) <= 0.0005 * (1.0 + std::fabs(factor)) + 1e-6 + 2e-5 * std::max(std::fabs(b), scale);
}

// Rows of `variant` are `factor` times the rows of `base`; the first
// `keptColumns` columns (positions along a member or a pile) are equal.
void ExpectRowsScaled(const Rows& base, const Rows& variant, double factor, int keptColumns, const std::string& what) {
  ASSERT_EQ(base.size(), variant.size()) << what;
  std::vector<double> scale;
  for (const auto& row : variant)
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (scale.size() <= k) scale.resize(k + 1, 0.0);
      scale[k] = std::max(scale[k], std::fabs(row[k]));
    }
  int reported = 0;
  for (std::size_t r = 0; r < base.size(); ++r) {
    ASSERT_EQ(base[r].size(), variant[r].size()) << what << " row " << r;
    for (std::size_t k = 0; k < base[r].size(); ++k) {
      const double f = static_cast<int>(k) < keptColumns ? 1.0 : factor;
      if (!Related(base[r][k], variant[r][k], f, scale[k]) && reported++ < 5)
        ADD_FAILURE() << what << " row " << r << " value " << k << ": " << variant[r][k] << " is not " << f
                      << " x " << base[r][k];
    }
  }
}

// The slab's design forces per load item (0 permanent, 1 surcharge, 2
// vehicle distributed, 3 uplift, 4 vehicle concentrated) of every panel, from
// the design-force section of DATA/<name>.sgp: its head "<panels>,<beam
// effect>", then per panel a line of dimensions, the five load items, four
// ultimate, three serviceability and two fatigue combinations.
std::array<Rows, 5> SlabLoadItems(const fs::path& path) {
  std::array<Rows, 5> items;
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << path;
  if (!lines) return items;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string& head = (*lines)[i];
    const auto comma = head.find(',');
    if (comma == std::string::npos || head.find('.') < comma || head.find(',', comma + 1) != std::string::npos)
      continue;
    auto values = NumberRow(head);
    if (!values || values->size() != 2) continue;
    const auto panels = static_cast<std::size_t>((*values)[0]);
    for (std::size_t p = 0; p < panels; ++p)
      for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t line = i + 1 + 15 * p + 1 + k;
        if (line >= lines->size()) return items;
        if (auto row = NumberRow((*lines)[line])) items[k].push_back(*row);
      }
    break;
  }
  return items;
}

struct ChainRun {
  fs::path folder;  // the program folder the chain ran in
  std::string dataName;
};

// The projects of the suite, as input data.
struct Project {
  std::string name;
  InputData data;
};

std::vector<Project> Projects() {
  std::vector<Project> projects{{"NEWFILE", tools::NewFileTemplate()}};
  for (tools::ProjectFile& example : tools::ExampleProjects()) {
    std::string name = fs::path(example.fileName).stem().string();
    projects.push_back({name, std::move(example.data)});
  }
  return projects;
}

void PrintTo(const Project& project, std::ostream* out) { *out << project.name; }

class MetamorphicTest : public ::testing::TestWithParam<Project> {
 protected:
  void SetUp() override {
    // Under the sanitizers every run takes many times longer: the template
    // alone keeps the relations checked there.
    if (testing::kSanitizedBuild && GetParam().name != "NEWFILE") {
      GTEST_SKIP() << "left to the builds without sanitizers";
    }
  }

  // Writes `data` as the project "project.qdm" of a folder of its own and
  // runs the chain on it in the program folder copy `tag`, so that every
  // run has the same data name.
  ChainRun Run(const InputData& data, const std::string& tag, ResultsData* results = nullptr) {
    const fs::path project = folder_ / (tag + "_project") / "project.qdm";
    fs::create_directories(project.parent_path());
    HeadlessRun run;
    RunChainOnData(data, project, folder_ / tag, run);
    if (HasFatalFailure()) return {};
    EXPECT_TRUE(run.influenceLines);
    if (results) *results = run.results;
    return {run.programFolder, tag};
  }

  RunTestFolder folder_;
};

// The case tables of two runs: `factor` for the cases in `scaled`, equal for
// the cases in `kept`.
void ExpectCases(const ChainRun& base, const ChainRun& variant, const std::vector<int>& scaled, double factor,
                 const std::vector<int>& kept) {
  struct Table {
    const char* file;
    std::array<Rows, 12> (*read)(const fs::path&);
    int keptColumns;
  };
  for (const Table& table : {Table{"pil_data.csv", CaseTable, 1}, Table{"jbk_data.csv", CaseTable, 1},
                             Table{"t_gryk.csv", LoadTotals, 0}}) {
    const auto a = table.read(base.folder / table.file);
    const auto b = table.read(variant.folder / table.file);
    for (int c : scaled)
      ExpectRowsScaled(a[c], b[c], factor, table.keptColumns, std::string(table.file) + " " + kCaseTitles[c]);
    for (int c : kept) ExpectRowsScaled(a[c], b[c], 1.0, 0, std::string(table.file) + " " + kCaseTitles[c]);
  }
}

TEST_P(MetamorphicTest, VariableLoadsDoubledDoubleTheirCases) {
  const InputData base = GetParam().data;
  InputData doubled = base;
  ExternalLoadData& loads = doubled.externalLoads;
  for (double& q : loads.InfluenceSurcharge) q *= 2.0;
  loads.WaveHeight *= 2.0;  // the uplift pressure is proportional to the wave height
  loads.TractionForce *= 2.0;
  loads.BerthingForce *= 2.0;
  loads.WindLoad *= 2.0;
  // The vehicles' load lines go to the beams, their contact patches to the
  // slab; the patches are halved so that the slab design still passes.
  for (int v = 1; v <= doubled.MovingLoadCount; ++v) {
    for (LoadLine& line : doubled.MovingLoads[v].Lines)
      for (double& load : line.Load) load *= 2.0;
    for (double& load : doubled.MovingLoads[v].PatchLoad) load *= 0.5;
  }
  const ChainRun a = Run(base, "base");
  const ChainRun b = Run(doubled, "doubled");
  const auto slabA = SlabLoadItems(a.folder / "DATA" / "project.sgp");
  const auto slabB = SlabLoadItems(b.folder / "DATA" / "project.sgp");
  ASSERT_FALSE(slabA[0].empty());
  ExpectRowsScaled(slabA[0], slabB[0], 1.0, 0, "slab permanent load");
  // (The vehicle distributed load is left out: its intensity is rounded to
  // 0.1 kN/m² before the moments are formed.)
  ExpectRowsScaled(slabA[4], slabB[4], 0.5, 0, "slab vehicle concentrated load");
  ExpectCases(a, b, {1, 2, 3, 4, 5, 6, 7, kWindRight, kWindLeft}, 2.0, {kPermanent});
  // The vehicles' effects on the influence lines.
  for (const char* file : {"cj_m_ek.csv", "cj_s_ek.csv"}) {
    const Rows effects = PlacementEffects(a.folder / file);
    EXPECT_FALSE(effects.empty()) << file;
    ExpectRowsScaled(effects, PlacementEffects(b.folder / file), 2.0, 0, file);
  }
}

TEST_P(MetamorphicTest, SeismicCoefficientDoubledDoublesTheSeismicCases) {
  const InputData base = GetParam().data;
  InputData doubled = base;
  ASSERT_EQ(doubled.conditions.SeismicCoefficientMethod, 0);
  doubled.conditions.SeismicCoefficients[0] *= 2.0;
  const ChainRun a = Run(base, "base");
  const ChainRun b = Run(doubled, "doubled");
  ExpectCases(a, b, {kSeismicRight, kSeismicLeft}, 2.0, {0, 1, 2, 3, 4, 5, 6, 7, kWindRight, kWindLeft});
}

TEST_P(MetamorphicTest, PileOwnWeightActsInThePermanentCaseOnly) {
  InputData withWeight = GetParam().data;
  withWeight.pileOptions.PileSelfWeight = 1;
  InputData without = withWeight;
  without.pileOptions.PileSelfWeight = 0;
  // Without the piles' weight the permanent case is the deck's weight alone:
  // doubled unit weights double it.
  InputData doubled = without;
  doubled.superstructure.SlabUnitWeight *= 2.0;
  doubled.superstructure.PavementUnitWeight *= 2.0;
  doubled.superstructure.ConnectingSlabUnitWeight *= 2.0;
  doubled.superstructure.ConnectingSlabPavementUnitWeight *= 2.0;
  const ChainRun a = Run(withWeight, "with");
  const ChainRun b = Run(without, "without");
  const ChainRun c = Run(doubled, "doubled");
  // The seismic cases carry the piles' inertia, so they change with it.
  ExpectCases(a, b, {}, 1.0, {1, 2, 3, 4, 5, 6, 7, kWindRight, kWindLeft});
  ExpectCases(b, c, {kPermanent}, 2.0, {1, 2, 3, 4, 5, 6, 7, kWindRight, kWindLeft});
}

// The pile-head forces of the studied direction's beam lines, every support
// and span record.
std::vector<PileHeadForceRecord*> PileHeadRecords(InputData& data) {
  std::vector<PileHeadForceRecord*> records;
  auto& lines = data.conditions.CheckDirection == 0 ? data.pileHeadForces.PileHeadForcesPerp
                                                    : data.pileHeadForces.PileHeadForcesPar;
  for (PileHeadForceLine& line : lines)
    for (int part = 0; part < 2; ++part)
      for (std::size_t j = 1; j < line.Sections[part].size(); ++j) records.push_back(&line.Sections[part][j]);
  return records;
}

// The ultimate combination of largest moment magnitude for pair index 0
// (the lower side), the first of equal magnitudes.
int GoverningCombination(const BeamCheckPoint& point) {
  int governing = 0;
  for (int r = 1; r < 7; ++r)
    if (std::fabs(point.CombinationValues7[2][r]) > std::fabs(point.CombinationValues7[2][governing])) governing = r;
  return governing;
}

// A pile-head moment M added in the 常時 and the 地震時 "+" columns of every
// support and span: the pile-head item of every check point grows by M, every
// ultimate combination that holds one of them by γ·M (γ the pile-head
// factor, the same for both situations and in both factor columns here), and
// the governing moment of the lower side by γ·M where the governing
// combination holds it and stays governing. Both situations, since on a deck
// that stands on its piles the seismic combinations may govern every point.
TEST_P(MetamorphicTest, PileHeadMomentAddsToTheCombinedMoments) {
  InputData base = GetParam().data;
  const auto& factors = base.conditions.LoadFactors[8];
  const auto& seismicFactors = base.conditions.LoadFactors[9];
  ASSERT_EQ(factors[0], factors[1]) << "one pile-head factor for the relation";
  ASSERT_EQ(seismicFactors[0], factors[0]) << "one pile-head factor for the relation";
  ASSERT_EQ(seismicFactors[1], factors[0]) << "one pile-head factor for the relation";
  const double gamma = factors[0];
  const double M = 40.0;
  InputData plus = base;
  for (PileHeadForceRecord* r : PileHeadRecords(plus)) {
    r->Moment[0][0] += M;
    r->Moment[1][0] += M;
  }
  ResultsData a, b;
  Run(base, "base", &a);
  Run(plus, "plus", &b);
  const auto& before = a.beam.CurrentBeamLine.CheckPoints;
  const auto& after = b.beam.CurrentBeamLine.CheckPoints;
  const int points = a.beam.CurrentBeamLine.CheckPointCount;
  ASSERT_GT(points, 0);
  ASSERT_EQ(after.size(), before.size());
  int governingMoved = 0;
  for (int p = 0; p < points; ++p) {
    const BeamCheckPoint& x = before[p];
    const BeamCheckPoint& y = after[p];
    EXPECT_TRUE(Related(x.LoadColumnValues[2][7] + M, y.LoadColumnValues[2][7], 1.0)) << "point " << p;
    EXPECT_TRUE(Related(x.LoadColumnValues[3][7], y.LoadColumnValues[3][7], 1.0)) << "point " << p;
    bool heldByGoverning = false;
    const int r0 = GoverningCombination(x);
    for (int r = 0; r < 7; ++r) {
      const double change = y.CombinationValues7[2][r] - x.CombinationValues7[2][r];
      const bool holds = std::fabs(change - gamma * M) <= 0.002;
      EXPECT_TRUE(holds || std::fabs(change) <= 0.002) << "point " << p << " combination " << r << ": " << change;
      if (r == r0) heldByGoverning = holds;
    }
    // Under allowable-stress design the governing moment is a serviceability one.
    if (base.conditions.LimitStateDesign != 0 && heldByGoverning && GoverningCombination(y) == r0) {
      EXPECT_TRUE(Related(x.DesignMoment[1] + gamma * M, y.DesignMoment[1], 1.0))
          << "point " << p << ": " << x.DesignMoment[1] << " -> " << y.DesignMoment[1];
      ++governingMoved;
    }
  }
  if (base.conditions.LimitStateDesign != 0) {
    EXPECT_GT(governingMoved, 0);
  }
}

// A value added in the 常時 "−" column acts on the upper side's pile-head
// item with the sign the page shows it with.
TEST_P(MetamorphicTest, PileHeadMomentOfTheMinusColumnActsWithItsSign) {
  InputData base = GetParam().data;
  const double D = -25.0;
  InputData minus = base;
  for (PileHeadForceRecord* r : PileHeadRecords(minus)) r->Moment[0][1] += D;
  ResultsData a, c;
  Run(base, "base", &a);
  Run(minus, "minus", &c);
  const auto& before = a.beam.CurrentBeamLine.CheckPoints;
  const auto& after = c.beam.CurrentBeamLine.CheckPoints;
  const int points = a.beam.CurrentBeamLine.CheckPointCount;
  ASSERT_GT(points, 0);
  ASSERT_EQ(after.size(), before.size());
  for (int p = 0; p < points; ++p) {
    EXPECT_TRUE(Related(before[p].LoadColumnValues[3][7] + D, after[p].LoadColumnValues[3][7], 1.0))
        << "point " << p << ": " << before[p].LoadColumnValues[3][7] << " -> " << after[p].LoadColumnValues[3][7];
    EXPECT_TRUE(Related(before[p].LoadColumnValues[2][7], after[p].LoadColumnValues[2][7], 1.0)) << "point " << p;
  }
}

TEST_P(MetamorphicTest, NewJobTitleChangesOnlyTheFilesThatCarryIt) {
  const InputData base = GetParam().data;
  InputData retitled = base;
  retitled.conditions.JobTitle = "別の業務名称";
  const ChainRun a = Run(base, "same");
  const ChainRun b = Run(retitled, "same2");
  const auto title = platform::Utf8ToCp932(retitled.conditions.JobTitle);
  ASSERT_TRUE(title);
  const std::vector<std::string> files = ResultFilesOf(a.folder);
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files, ResultFilesOf(b.folder));
  for (const std::string& file : files) {
    const std::string after = ReadBytes(b.folder / file);
    if (ReadBytes(a.folder / file) != after) {
      EXPECT_NE(after.find(*title), std::string::npos) << file;
    }
  }
}

// The rows of one load case of jbk_data.csv cut into the member groups of
// the beam line: each group starts with a row at distance 0.
std::vector<Rows> BeamGroups(const Rows& rows) {
  std::vector<Rows> groups;
  for (const auto& row : rows) {
    if (groups.empty() || row[0] == 0.0) groups.emplace_back();
    groups.back().push_back(row);
  }
  return groups;
}

// The rows of one load case of pil_data.csv cut into the piles: each pile
// starts with its pile-head row at depth 0.
std::vector<Rows> Piles(const Rows& rows) { return BeamGroups(rows); }

// Case b of a symmetric pier is case a seen in a mirror across the middle
// of the beam line: pile i is pile n − 1 − i with its lateral displacement,
// shear and moment reversed and the same axial force; along the beam the
// point x of a group is the point L − x of the mirrored group, with the same
// deflection and moment (the shear changes sign and jumps at the supports,
// so it is left out).
void ExpectMirrored(const ChainRun& run, int a, int b, double sign) {
  const auto piles = CaseTable(run.folder / "pil_data.csv");
  const auto beams = CaseTable(run.folder / "jbk_data.csv");
  const std::string what = std::string(kCaseTitles[a]) + " / " + kCaseTitles[b];
  const auto pa = Piles(piles[a]), pb = Piles(piles[b]);
  ASSERT_EQ(pa.size(), pb.size()) << what;
  ASSERT_GE(pa.size(), 2u) << what;
  const double pileSigns[5] = {1, -1, 1, -1, -1};  // depth, displacement, N, Q, M
  for (std::size_t i = 0; i < pa.size(); ++i) {
    const Rows& x = pa[i];
    const Rows& y = pb[pa.size() - 1 - i];
    ASSERT_EQ(x.size(), y.size()) << what << " pile " << i;
    for (std::size_t r = 0; r < x.size(); ++r)
      for (std::size_t k = 0; k < 5 && k < x[r].size(); ++k)
        EXPECT_TRUE(Related(x[r][k], y[r][k], k == 0 ? 1.0 : sign * pileSigns[k]))
            << what << " pile " << i + 1 << " row " << r << " value " << k << ": " << x[r][k] << " / " << y[r][k];
  }
  const auto ga = BeamGroups(beams[a]), gb = BeamGroups(beams[b]);
  ASSERT_EQ(ga.size(), gb.size()) << what;
  for (std::size_t g = 0; g < ga.size(); ++g) {
    const Rows& x = ga[g];
    const Rows& y = gb[ga.size() - 1 - g];
    ASSERT_EQ(x.size(), y.size()) << what << " group " << g;
    const double length = x.back()[0];
    for (const auto& row : x) {
      const std::vector<double>* match = nullptr;
      for (const auto& other : y)
        if (std::fabs(other[0] - (length - row[0])) <= 0.0015) match = &other;
      ASSERT_NE(match, nullptr) << what << " group " << g << " at " << row[0];
      EXPECT_TRUE(Related(row[1], (*match)[1], sign)) << what << " group " << g << " deflection at " << row[0];
      EXPECT_TRUE(Related(row[4], (*match)[4], sign)) << what << " group " << g << " moment at " << row[0];
    }
  }
}

// The template's beam line across the face line is symmetric once its
// land-side end is left free like the sea-side one (a connecting slab rigidly
// joined, of no width): the permanent load gives symmetric forces, and the
// horizontal loads from sea to land and from land to sea (wind, seismic
// force) give mirrored ones.
TEST(MetamorphicSymmetricPier, MirroredLoadsGiveMirroredForces) {
  InputData data = tools::NewFileTemplate();
  data.pier.JointCondition[0] = 3;
  RunTestFolder folder;
  HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(RunChainOnData(data, folder / "project.qdm", folder / "run", run));
  const ChainRun chain{run.programFolder, "project"};
  ExpectMirrored(chain, kPermanent, kPermanent, 1.0);
  ExpectMirrored(chain, kWindRight, kWindLeft, 1.0);
  ExpectMirrored(chain, kSeismicRight, kSeismicLeft, 1.0);
}

// Fields that the file carries and no calculation reads: only the copy of
// the project handed to the builder (QDM_WIN.CAL) changes.
TEST_P(MetamorphicTest, FieldsNoCalculationReadsChangeNoResult) {
  const InputData base = GetParam().data;
  InputData changed = base;
  changed.externalLoads.InfluenceUpliftPressure += 7.0;
  // The plane raked piles lean in matters only where a pile is raked.
  bool raked = false;
  for (const PileGridRow& row : base.PileGrid)
    for (const PileRecord& pile : row.Piles) raked = raked || pile.dimensions.InclinationAngle != 0.0;
  if (!raked) changed.pileOptions.InclinationDirection = changed.pileOptions.InclinationDirection == 0 ? 1 : 0;
  for (PileGridRow& row : changed.PileGrid)
    for (PileRecord& pile : row.Piles) {
      PileDimensionGroup& d = pile.dimensions;
      d.PunchingThickness += 0.5;
      d.PullOutThickness += 0.5;
      d.PushRebarRatio *= 2.0;
      d.PullRebarRatio *= 2.0;
      for (double& e : d.EdgeDistancePar) e += 0.1;
      for (double& e : d.EdgeDistancePerp) e += 0.1;
      d.JointStressReduction += 10.0;
    }
  for (ShearBarSet& bars : changed.superstructure.ShearBars) bars.Angle = 60.0;
  const ChainRun a = Run(base, "same");
  const ChainRun b = Run(changed, "same2");
  const std::vector<std::string> files = ResultFilesOf(a.folder);
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files, ResultFilesOf(b.folder));
  for (const std::string& file : files)
    if (file != "QDM_WIN.CAL") {
      EXPECT_EQ(ReadBytes(a.folder / file), ReadBytes(b.folder / file)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, MetamorphicTest, ::testing::ValuesIn(Projects()),
                         [](const ::testing::TestParamInfo<Project>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace dravik::kelvane
