// Raked piles in the frame of the beam line, run through the whole chain.
//
// A pier and its mirror image: piers made from the template with three to
// five pile rows along the beam line at random spacings, some piles raked
// at random angles, are run with their mirror image (mirrored_pier.h),
// across the face line and along it, with the piles leaning in the frame
// plane or across it,
// with and without the settlement of the supports in the influence lines.
// The pile forces of every load case (pil_data.csv) are those of the mirror
// image's mirrored case, pile by pile from the other end: the axial force
// and the vertical force keep their sign, the displacement across the pile,
// the shear force, the moment and the horizontal force change it. The
// influence lines of the moment (cj_mmm.csv) are those of the mirror image
// read from the other end, and the governing moving-load effects
// (jtp_data.csv) are mirrored as moving_load_effects.h says. Traction and
// berthing act one way only and have no mirror image: their cases are left
// out. The tables hold 3 decimals: values are compared within one unit of
// the last digit (and 10⁻⁶ of the value).
//
// One raked pile along the face line: the frame of the beam line leans that
// pile, and that pile only, as the input gives it, and the pile-head forces
// of every load case still add up to the loads on the beam line, to the
// rounding of the printed values (see below).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"
#include "mirrored_pier.h"
#include "moving_load_effects.h"
#include "platform/text_file.h"
#include "project_chain_run.h"
#include "run_test_folder.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::MirrorAxis;
using testing::RunChainOnData;
using testing::RunTestFolder;

// The twelve load cases of the influence-line pass, as its tables title them,
// and the case that is each one's mirror image (−1: none).
const char* const kCaseTitles[12] = {"永久荷重",          "上載荷重　常　時", "上載荷重　地震時　(→)",
                                     "上載荷重　地震時　(←)", "揚圧力　(→)",     "揚圧力　(←)",
                                     "牽引時",            "接岸時",           "地震力　(→)",
                                     "地震力　(←)",       "風荷重　(→)",      "風荷重　(←)"};
constexpr int kMirrorCase[12] = {0, 1, 3, 2, 5, 4, -1, -1, 9, 8, 11, 10};

bool Close(double a, double b) { return std::fabs(a - b) <= 0.0011 + 1e-6 * std::fabs(a); }

std::optional<std::vector<double>> NumberRow(const std::string& line) {
  std::vector<double> row;
  std::istringstream fields(line);
  for (std::string field; std::getline(fields, field, ',');) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (field.empty() || end == field.c_str() || *end != '\0') return std::nullopt;
    row.push_back(value);
  }
  if (row.empty()) return std::nullopt;
  return row;
}

std::vector<std::string> TextLines(const fs::path& path) {
  auto lines = platform::ReadTextLinesUtf8(path);
  EXPECT_TRUE(lines) << path;
  return lines ? *lines : std::vector<std::string>{};
}

using Rows = std::vector<std::vector<double>>;

// pil_data.csv: per load case, per pile (each starts with its head row at
// depth 0), the rows of numbers.
std::array<std::vector<Rows>, 12> PileTable(const fs::path& path) {
  std::array<std::vector<Rows>, 12> cases;
  int current = -1;
  for (const std::string& line : TextLines(path)) {
    for (int c = 0; c < 12; ++c)
      if (line == kCaseTitles[c]) current = c;
    const auto row = NumberRow(line);
    if (current < 0 || !row) continue;
    if (cases[current].empty() || (*row)[0] == 0.0) cases[current].emplace_back();
    cases[current].back().push_back(*row);
  }
  return cases;
}

// Pile forces of case c of `a` against the mirrored case of `b`, pile i
// against pile n − 1 − i: depth, displacement, N, Q, M and, on a raked
// pile's head row, V and H.
void ExpectMirroredPileForces(const fs::path& a, const fs::path& b, const std::string& what) {
  const auto ta = PileTable(a / "pil_data.csv"), tb = PileTable(b / "pil_data.csv");
  const double signs[7] = {1, -1, 1, -1, -1, 1, -1};
  int compared = 0;
  for (int c = 0; c < 12; ++c) {
    if (kMirrorCase[c] < 0) continue;
    const auto& pa = ta[c];
    const auto& pb = tb[kMirrorCase[c]];
    ASSERT_EQ(pa.size(), pb.size()) << what << " " << kCaseTitles[c];
    for (std::size_t i = 0; i < pa.size(); ++i) {
      const Rows& x = pa[i];
      const Rows& y = pb[pa.size() - 1 - i];
      ASSERT_EQ(x.size(), y.size()) << what << " " << kCaseTitles[c] << " pile " << i + 1;
      for (std::size_t r = 0; r < x.size(); ++r) {
        ASSERT_EQ(x[r].size(), y[r].size()) << what << " " << kCaseTitles[c] << " pile " << i + 1 << " row " << r;
        for (std::size_t k = 0; k < x[r].size(); ++k) {
          EXPECT_PRED2(Close, x[r][k], signs[k] * y[r][k])
              << what << " " << kCaseTitles[c] << " pile " << i + 1 << " row " << r << " value " << k;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 0) << what;
}

// cj_mmm.csv as its blocks: a header (position, count, mark) and `count`
// rows (position of the unit load, ordinate); the supports' blocks (left
// and right of each) first, then the span points'.
struct Block {
  std::vector<double> header;
  Rows rows;
};
std::array<std::vector<Block>, 2> InfluenceBlocks(const fs::path& path) {
  std::array<std::vector<Block>, 2> parts;
  const auto lines = TextLines(path);
  std::size_t n = 0;
  auto next = [&] {
    auto row = n < lines.size() ? NumberRow(lines[n++]) : std::nullopt;
    EXPECT_TRUE(row) << path << " line " << n;
    return row ? *row : std::vector<double>{0.0, 0.0, 0.0};
  };
  for (auto& part : parts) {
    const int count = static_cast<int>(next().at(0));
    for (int b = 0; b < count && !::testing::Test::HasFailure(); ++b) {
      Block& block = part.emplace_back();
      block.header = next();
      for (int r = 0; r < static_cast<int>(block.header.at(1)); ++r) block.rows.push_back(next());
    }
  }
  return parts;
}

// Read from the other end of a line of `length`, the left side of support s
// is the right side of support S − 1 − s: the blocks in reverse order, each
// position x at length − x, the ordinates equal.
void ExpectMirroredInfluenceLines(const fs::path& a, const fs::path& b, double length, const std::string& what) {
  const auto pa = InfluenceBlocks(a / "cj_mmm.csv"), pb = InfluenceBlocks(b / "cj_mmm.csv");
  int compared = 0;
  for (int part = 0; part < 2; ++part) {
    const auto& x = pa[part];
    const auto& y = pb[part];
    ASSERT_EQ(x.size(), y.size()) << what;
    for (std::size_t k = 0; k < x.size(); ++k) {
      const Block& u = x[k];
      const Block& v = y[x.size() - 1 - k];
      EXPECT_NEAR(u.header[0], length - v.header[0], 0.0015) << what << " block " << k;
      ASSERT_EQ(u.rows.size(), v.rows.size()) << what << " block " << k;
      for (const auto& row : u.rows) {
        const std::vector<double>* match = nullptr;
        for (const auto& other : v.rows)
          if (std::fabs(other[0] - (length - row[0])) <= 0.0015) match = &other;
        ASSERT_NE(match, nullptr) << what << " block " << k << " unit load at " << row[0];
        EXPECT_PRED2(Close, row[1], (*match)[1]) << what << " block " << k << " unit load at " << row[0];
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 0) << what;
}

fs::path RunPier(const InputData& data, const fs::path& folder) {
  HeadlessRun run;
  fs::create_directories(folder / "project");
  RunChainOnData(data, folder / "project" / "pier.qdm", folder / "run", run);
  EXPECT_TRUE(run.influenceLines);
  return run.programFolder;
}

struct PierKind {
  const char* name;
  int checkDirection;        // 0 across the face line, 1 along it
  int inclinationDirection;  // 0 the piles lean across the face line, 1 along it
};

// A pier from the template whose beam line of `kind` stands on three to
// five rows at random spacings with cantilevers of 1 to 4 m, about half of
// its piles raked at ±5 to ±20°; the vehicles run both ways.
InputData RakedPier(const PierKind& kind, int settlement, std::mt19937& rng) {
  auto half = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.5; };
  std::vector<double> line = {0.0, half(2, 8)};
  const int rows = std::uniform_int_distribution<int>(3, 5)(rng);
  for (int r = 1; r < rows; ++r) line.push_back(line.back() + half(10, 18));
  line.push_back(line.back() + half(2, 8));
  InputData in = tools::NewFileTemplate();
  in.conditions.CheckDirection = static_cast<std::int16_t>(kind.checkDirection);
  in.conditions.InfluenceSettlement = static_cast<std::int16_t>(settlement);
  in.conditions.MovingLoadPattern = 1;
  in.pier.JointCondition[0] = 3;
  const std::vector<double> other = {0.0, 1.5, 8.5, 15.5, 17.0};
  if (kind.checkDirection == 0) {
    tools::SetPileLayout(in, other, line);
    in.pier.SelectedCheckPositionPerp = 1;
  } else {
    tools::SetPileLayout(in, line, other);
    in.pier.SelectedCheckPositionPar = 1;
  }
  in.pileOptions.InclinationDirection = static_cast<std::int16_t>(kind.inclinationDirection);
  in.conditions.HasInclinedPiles = 1;
  const int angles[] = {-20, -15, -10, -5, 0, 0, 0, 0, 5, 10, 15, 20};
  for (std::size_t i = 1; i < in.PileGrid.size(); ++i)
    for (std::size_t k = 1; k < in.PileGrid[i].Piles.size(); ++k)
      in.PileGrid[i].Piles[k].dimensions.InclinationAngle = angles[std::uniform_int_distribution<int>(0, 11)(rng)];
  tools::Complete(in);
  return in;
}

TEST(RakedPileMirror, PierAndItsMirrorImageGiveMirroredResults) {
  std::mt19937 rng(90);
  const PierKind kinds[] = {{"across, leaning across", 0, 0},
                            {"across, leaning along", 0, 1},
                            {"along, leaning along", 1, 1},
                            {"along, leaning across", 1, 0}};
  for (const PierKind& kind : kinds)
    for (int settlement : {0, 1}) {
      const InputData pier = RakedPier(kind, settlement, rng);
      const MirrorAxis axis = kind.checkDirection == 0 ? MirrorAxis::Across : MirrorAxis::Along;
      const InputData mirror = testing::MirroredPier(pier, axis);
      ASSERT_FALSE(HasFailure());
      const std::vector<double>& line = kind.checkDirection == 0 ? pier.pier.PileSpacingPerp : pier.pier.PileSpacingPar;
      std::ostringstream what;
      what << kind.name << ", settlement " << settlement << " (rows";
      for (double x : line) what << " " << x;
      what << ")";
      SCOPED_TRACE(what.str());
      RunTestFolder folder;
      const fs::path a = RunPier(pier, folder / "pier");
      const fs::path b = RunPier(mirror, folder / "mirror");
      ASSERT_FALSE(HasFatalFailure());
      ExpectMirroredPileForces(a, b, what.str());
      ExpectMirroredInfluenceLines(a, b, line.back(), what.str());
      testing::ExpectMirrored(testing::ReadEffects(a / "jtp_data.csv"), testing::ReadEffects(b / "jtp_data.csv"),
                              what.str());
    }
}

// The frame check table (フレーム計算の確認.csv) per load case: the load
// totals of the beam line and, per pile, its number, angle, N, Q, the shear
// in its lean plane, M, V, H, and the plane it leans in (法線直角, 法線方向,
// or nothing for a vertical pile), which stands beside the angle.
struct CheckCase {
  double totalV = 0, totalH = 0;
  Rows piles;
  std::vector<std::string> leans;
};
struct PileRow {
  std::vector<double> values;
  std::string lean;
};
std::optional<PileRow> CheckTablePileRow(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (fields.size() != 9) return std::nullopt;
  PileRow row{{}, fields[2]};
  fields.erase(fields.begin() + 2);
  std::string numbers;
  for (const std::string& f : fields) numbers += (numbers.empty() ? "" : ",") + f;
  auto values = NumberRow(numbers);
  if (!values) return std::nullopt;
  row.values = *values;
  return row;
}
std::array<CheckCase, 12> FrameCheckTable(const fs::path& path) {
  std::array<CheckCase, 12> cases;
  int current = -1;
  bool totalsRead = false;
  for (const std::string& line : TextLines(path)) {
    for (int c = 0; c < 12; ++c)
      if (line == kCaseTitles[c]) {
        current = c;
        totalsRead = false;
      }
    if (current < 0) continue;
    if (line.rfind("杭", 0) == 0) {
      if (auto row = CheckTablePileRow(line.substr(std::string("杭").size()))) {
        cases[current].piles.push_back(row->values);
        cases[current].leans.push_back(row->lean);
      }
    } else if (auto row = NumberRow(line); row && !totalsRead && row->size() == 2) {
      cases[current].totalV = (*row)[0];
      cases[current].totalH = (*row)[1];
      totalsRead = true;
    }
  }
  return cases;
}

// The allowable-stress example along the face line (four pile rows, the
// beam line on the second row across it) with one pile of that beam line
// raked 10° along the line: the table lists that pile at about −10° (the
// angle of its top member as the frame has it and counts it, which its V
// and H are split with) and every other pile vertical, and in every load case
// the vertical and horizontal forces of the pile heads add up to the load
// totals of the beam line.
TEST(RakedPileAlongTheLine, TheFrameLeansOnlyThePileThatIsRaked) {
  InputData base;
  for (tools::ProjectFile& example : tools::ExampleProjects())
    if (example.fileName == "allowable_stress_parallel.qdm") base = example.data;
  ASSERT_EQ(base.conditions.CheckDirection, 1);
  const int beamLineRow = base.pier.SelectedCheckPositionPar + 1;
  const int rows = base.pier.PileRowsPar;
  for (int raked : {1, 2, rows}) {
    SCOPED_TRACE("parallel row " + std::to_string(raked) + " raked");
    InputData in = base;
    in.pileOptions.InclinationDirection = 1;
    in.conditions.HasInclinedPiles = 1;
    in.PileGrid[raked].Piles[beamLineRow].dimensions.InclinationAngle = 10.0;
    RunTestFolder folder;
    const fs::path programs = RunPier(in, folder / "pier");
    ASSERT_FALSE(HasFatalFailure());
    const auto table = FrameCheckTable(programs / "フレーム計算の確認.csv");
    for (int c = 0; c < 12; ++c) {
      const CheckCase& k = table[c];
      ASSERT_EQ(static_cast<int>(k.piles.size()), rows) << kCaseTitles[c];
      double sumV = 0, sumH = 0;
      for (int p = 0; p < rows; ++p) {
        // The angle the frame leans the pile by, its nodes placed to the
        // millimetre: within a few hundredths of a degree of the 10°
        // entered, and the one its V and H are split with, so that its own
        // columns rebuild them to the printed thousandth.
        const std::vector<double>& v = k.piles[p];
        if (p + 1 == raked) {
          EXPECT_NEAR(v[1], -10.0, 0.05) << kCaseTitles[c] << " pile " << p + 1;
          const double a = v[1] * std::acos(-1.0) / 180;
          EXPECT_NEAR(v[6], v[2] * std::cos(a) - v[4] * std::sin(a), 0.0006) << kCaseTitles[c];
          EXPECT_NEAR(v[7], v[4] * std::cos(a) + v[2] * std::sin(a), 0.0006) << kCaseTitles[c];
        } else {
          EXPECT_EQ(v[1], 0.0) << kCaseTitles[c] << " pile " << p + 1;
        }
        EXPECT_EQ(k.leans[p], p + 1 == raked ? "法線方向" : "") << kCaseTitles[c] << " pile " << p + 1;
        sumV += k.piles[p][6];
        sumH += k.piles[p][7];
      }
      // The pile forces count compression negative. The raked pile's head
      // forces are split with the axis of its top member as the frame has
      // it (its nodes placed to the millimetre lean it a few hundredths of
      // a degree off the angle entered), so the heads carry the load totals
      // to the rounding of the printed values; split with the angle entered
      // they were up to 0.3 kN off, and a pile resolved the wrong way round
      // would be off by twice its horizontal force, some 170 kN here. What
      // remains is the rounding of each printed pile value to 0.001 kN (seen
      // up to 0.00105 kN on four piles).
      const double slack = 0.0005 * rows + 1e-9;
      EXPECT_NEAR(-sumV, k.totalV, slack) << kCaseTitles[c];
      EXPECT_NEAR(sumH, k.totalH, slack) << kCaseTitles[c];
    }
  }
}

}  // namespace
}  // namespace dravik::kelvane
