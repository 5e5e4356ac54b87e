// The global stiffness held within its envelope against the full n × n
// matrix factorised and solved by the loops that skip exact zeros: on random
// profiles with exact zeros and fill-in, on the fixtures and on generated
// beam lines, the assembled entries, the factors, the norm and every
// solution must be the same doubles, bit for bit (the sign of a zero too).

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/beam_line_input.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::BeamLineInput;
using testing::BeamLineLayout;
using testing::RunFlagLines;
using testing::TestFolder;

// The full matrix: n × n doubles by rows, Doolittle LU without pivoting in
// place, visiting the rows and columns up to their last non-zero entry as
// grown by the fill-in.
class DenseLu {
 public:
  explicit DenseLu(int n) : n_(n), a_(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0) {}
  int Size() const { return n_; }
  double& At(int r, int c) { return a_[static_cast<std::size_t>(r) * static_cast<std::size_t>(n_) + c]; }
  double At(int r, int c) const { return a_[static_cast<std::size_t>(r) * static_cast<std::size_t>(n_) + c]; }
  double Norm() const { return norm_; }

  int Factorize() {
    rowEnd_.assign(n_, -1);
    columnEnd_.assign(n_, -1);
    std::vector<double> diagonal(n_);
    norm_ = 0;
    for (int r = 0; r < n_; ++r) {
      double rowSum = 0;
      for (int c = 0; c < n_; ++c) {
        const double v = At(r, c);
        if (v == 0) continue;
        rowSum += std::fabs(v);
        rowEnd_[r] = c;
        columnEnd_[c] = std::max(columnEnd_[c], r);
      }
      norm_ = std::max(norm_, rowSum);
      diagonal[r] = At(r, r);
    }
    for (int i = 0; i < n_; ++i) {
      const double pivot = At(i, i);
      if (!std::isfinite(pivot) || !(pivot > 1e-12 * std::fabs(diagonal[i]))) return i;
      for (int j = i + 1; j <= columnEnd_[i]; ++j) {
        double& lower = At(j, i);
        if (lower == 0) continue;
        lower /= pivot;
        const double m = lower;
        for (int k = i + 1; k <= rowEnd_[i]; ++k) At(j, k) -= At(i, k) * m;
        if (rowEnd_[i] > rowEnd_[j]) rowEnd_[j] = rowEnd_[i];
        for (int k = i + 1; k <= rowEnd_[i]; ++k) columnEnd_[k] = std::max(columnEnd_[k], j);
      }
    }
    return -1;
  }

  void Solve(std::vector<double>& b) const {
    for (int i = 0; i < n_; ++i) {
      const double bi = b[i];
      if (bi == 0) continue;
      for (int j = i + 1; j <= columnEnd_[i]; ++j) b[j] -= bi * At(j, i);
    }
    for (int i = n_ - 1; i >= 0; --i) {
      double bi = b[i];
      for (int j = i + 1; j <= rowEnd_[i]; ++j) bi -= b[j] * At(i, j);
      b[i] = bi / At(i, i);
    }
  }

 private:
  int n_;
  std::vector<double> a_;
  std::vector<int> rowEnd_;
  std::vector<int> columnEnd_;
  double norm_ = 0;
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every entry of the two matrices, the same bits; names the first that is not.
::testing::AssertionResult SameEntries(const GlobalMatrix& held, const DenseLu& full) {
  if (held.Size() != full.Size()) return ::testing::AssertionFailure() << "sizes differ";
  for (int r = 0; r < full.Size(); ++r) {
    for (int c = 0; c < full.Size(); ++c) {
      const double a = held.At(r, c);
      const double b = full.At(r, c);
      if (Bits(a) != Bits(b)) {
        return ::testing::AssertionFailure() << "entry (" << r << ", " << c << "): " << a << " against " << b;
      }
      if (!held.Held(r, c) && Bits(b) != 0) {
        return ::testing::AssertionFailure() << "entry (" << r << ", " << c << ") outside the envelope is " << b;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameVector(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Bits(a[i]) != Bits(b[i])) {
      return ::testing::AssertionFailure() << "entry " << i << ": " << a[i] << " against " << b[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Right-hand sides: every unit vector, the given ones, and one with mixed
// signs, exact zeros and negative zeros.
std::vector<std::vector<double>> RightHandSides(int n, const std::vector<std::vector<double>>& given) {
  std::vector<std::vector<double>> all = given;
  for (int d = 0; d < n; ++d) {
    all.emplace_back(n, 0.0);
    all.back()[d] = 1.0;
  }
  std::vector<double> mixed(n);
  for (int d = 0; d < n; ++d) {
    const double values[5] = {0.0, -0.0, 1.5 + d, -(2.25 * d + 0.5), -0.0};
    mixed[d] = values[d % 5];
  }
  all.push_back(mixed);
  return all;
}

// Factorises both, compares the outcome, the norm and the factors, then
// solves every right-hand side with both.
void ExpectSameFactorsAndSolutions(GlobalMatrix& held, DenseLu& full,
                                   const std::vector<std::vector<double>>& given) {
  ASSERT_TRUE(SameEntries(held, full)) << "as assembled";
  const int pivot = full.Factorize();
  ASSERT_EQ(held.Factorize(), pivot);
  EXPECT_EQ(Bits(held.Norm()), Bits(full.Norm()));
  ASSERT_TRUE(SameEntries(held, full)) << "the factors";
  if (pivot >= 0) return;
  for (const std::vector<double>& f : RightHandSides(full.Size(), given)) {
    std::vector<double> u = f;
    std::vector<double> expected = f;
    held.Solve(u);
    full.Solve(expected);
    ASSERT_TRUE(SameVector(u, expected));
  }
}

// --- Random profiles ---

struct RandomProfile {
  unsigned start;
  int n;
  int width;         // how far left of the diagonal a row or column may start
  bool symmetric;    // one start per row and column, as a frame's numbering gives
  double zeroShare;  // share of the entries inside the envelope left at zero
};

class RandomProfileTest : public ::testing::TestWithParam<RandomProfile> {};

TEST_P(RandomProfileTest, FactorsAndSolutionsEqualTheFullMatrix) {
  const RandomProfile p = GetParam();
  std::mt19937 random(p.start);
  std::uniform_int_distribution<int> reach(0, p.width);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<int> firstColumn(p.n), firstRow(p.n);
  for (int d = 0; d < p.n; ++d) {
    firstColumn[d] = std::max(0, d - reach(random));
    firstRow[d] = p.symmetric ? firstColumn[d] : std::max(0, d - reach(random));
  }
  GlobalMatrix held;
  held.Reset(p.n, firstColumn, firstRow);
  DenseLu full(p.n);
  for (int r = 0; r < p.n; ++r) {
    for (int c = 0; c < p.n; ++c) {
      if (!held.Held(r, c) || r == c || unit(random) < p.zeroShare) continue;
      const double v = value(random);
      held.At(r, c) = v;
      full.At(r, c) = v;
    }
    // Dominant diagonals keep the pivots clear of zero.
    const double d = 2.0 * p.width + 1.0 + unit(random);
    held.At(r, r) = d;
    full.At(r, r) = d;
  }
  ExpectSameFactorsAndSolutions(held, full, {});
  EXPECT_LE(held.StoredEntries(), static_cast<std::size_t>(p.n) * (2 * p.width + 1));
}

INSTANTIATE_TEST_SUITE_P(Profiles, RandomProfileTest,
                         ::testing::Values(RandomProfile{1, 40, 6, true, 0.0}, RandomProfile{2, 60, 9, true, 0.5},
                                           RandomProfile{3, 60, 9, false, 0.3}, RandomProfile{4, 80, 20, false, 0.7},
                                           RandomProfile{5, 25, 24, false, 0.2}, RandomProfile{6, 1, 0, true, 0.0}));

// A vanishing pivot is found in the same row: rows 0 and 1 are equal.
TEST(GlobalMatrixProfileTest, VanishingPivotInTheSameRow) {
  const std::vector<int> first{0, 0, 1, 2};
  GlobalMatrix held;
  held.Reset(4, first, first);
  DenseLu full(4);
  const double values[4][4] = {{2, 3, 0, 0}, {2, 3, 0, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (values[r][c] == 0) continue;
      held.At(r, c) = values[r][c];
      full.At(r, c) = values[r][c];
    }
  }
  ExpectSameFactorsAndSolutions(held, full, {});
  GlobalMatrix again;
  again.Reset(4, first, first);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (values[r][c] != 0) again.At(r, c) = values[r][c];
    }
  }
  EXPECT_EQ(again.Factorize(), 1);
}

// The full loops subtract exact zeros outside the envelope, which turns a
// negative zero into a positive one: the displacement that is zero keeps the
// sign they give it. Row and column 1 stand apart from 0 and 2, which are
// coupled.
TEST(GlobalMatrixProfileTest, ZeroDisplacementKeepsTheSignOfTheFullLoops) {
  const std::vector<int> first{0, 1, 0};
  const double values[3][3] = {{4, 0, 1}, {0, 3, 0}, {1, 0, 5}};
  // Forward: −1 × 0 taken from −0 in entry 1; backward: −1 × 0 taken from
  // −0 in entry 0.
  const std::vector<double> loads[2] = {{-1.0, -0.0, 2.0}, {-0.0, -3.0, 0.0}};
  const int zeroEntry[2] = {1, 0};
  for (int c = 0; c < 2; ++c) {
    GlobalMatrix held;
    held.Reset(3, first, first);
    DenseLu full(3);
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) {
        if (values[r][k] == 0) continue;
        held.At(r, k) = values[r][k];
        full.At(r, k) = values[r][k];
      }
    }
    ASSERT_EQ(held.Factorize(), -1);
    ASSERT_EQ(full.Factorize(), -1);
    std::vector<double> u = loads[c];
    std::vector<double> expected = loads[c];
    held.Solve(u);
    full.Solve(expected);
    EXPECT_TRUE(SameVector(u, expected)) << "load " << c;
    EXPECT_EQ(Bits(u[zeroEntry[c]]), Bits(0.0)) << "load " << c << ": a positive zero";
  }
}

// --- The frames of the analysis ---

// The members' stiffness of state s summed into the full matrix, as the
// document numbers them.
DenseLu FullAssembly(const CFrameAnalysisDoc& doc, int state, const std::vector<CFrameMember*>& members) {
  DenseLu full(doc.DofCount);
  for (const CFrameMember* m : members) {
    const Matrix12& k = m->StiffnessSet.ResultMatrix(state);
    for (int i = 0; i < kMemberDofs; ++i) {
      const int r = static_cast<int>(m->DofNumbers[i]);
      if (r <= 0) continue;
      for (int j = 0; j < kMemberDofs; ++j) {
        const int c = static_cast<int>(m->DofNumbers[j]);
        if (c > 0) full.At(r - 1, c - 1) += k[i * kMemberDofs + j];
      }
    }
  }
  return full;
}

// Assembles every stiffness state of `members` again and compares it with
// the full matrix, solving the load vectors of the document's cases too.
void ExpectEveryStateAsTheFullMatrix(CFrameAnalysisDoc& doc, const std::vector<CFrameMember*>& members,
                                     int states, int cases) {
  ASSERT_GT(doc.DofCount, 0);
  std::vector<std::vector<double>> loads;
  for (int h = 0; h < cases; ++h) loads.push_back(doc.CaseRhs[h]);
  for (int s = 0; s < states; ++s) {
    SCOPED_TRACE("stiffness state " + std::to_string(s));
    doc.AssembleGlobalMatrix(s, members);
    DenseLu full = FullAssembly(doc, s, members);
    ExpectSameFactorsAndSolutions(doc.GlobalMatrices[s], full, loads);
  }
}

class FixtureFrameTest : public ::testing::TestWithParam<const char*> {};

// Reads the frame of the document's folder and builds its member matrices,
// the steps the program takes before it solves. The fixtures of the normal
// run carry no run flags.
::testing::AssertionResult ReadAndBuildMatrices(CFrameAnalysisDoc& doc, bool readFlags = true) {
  if (readFlags && !doc.ReadFrameCalcFlags()) return ::testing::AssertionFailure() << "run flags not read";
  if (!doc.ReadAnalysisInput()) return ::testing::AssertionFailure() << "analysis input not read";
  if (!doc.CalcAllPileCharacteristics()) return ::testing::AssertionFailure() << "pile characteristics failed";
  if (!doc.BuildMemberMatrices()) return ::testing::AssertionFailure() << "member matrices failed";
  doc.ModeCopy = doc.Mode;
  return ::testing::AssertionSuccess();
}

// A beam line of `layout` with the run flags, in a fresh folder.
void WriteBeamLine(TestFolder& folder, const BeamLineLayout& layout) {
  folder.WriteLines("CAL_FLG", RunFlagLines());
  folder.WriteLines("WIN_QDM2.CAL", BeamLineInput(layout));
}

TEST_P(FixtureFrameTest, NormalRunMatricesAsTheFullMatrix) {
  TestFolder folder;
  folder.CopyFixture(GetParam());
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(ReadAndBuildMatrices(doc, false));
  auto solved = doc.SolveNormalRun();
  ASSERT_TRUE(solved) << solved.error();
  ExpectEveryStateAsTheFullMatrix(doc, doc.Members, kStiffnessStates, kMaxLoadCases);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureFrameTest, ::testing::Values("small_frame", "symmetric_frame"));

// The influence-line pass: the frame on its piles in its four states, then
// the beam line on rigid supports.
void ExpectInfluenceMatricesAsTheFullMatrix(CFrameAnalysisDoc& doc) {
  auto frame = doc.RunInfluenceLines();
  ASSERT_TRUE(frame) << frame.error();
  {
    SCOPED_TRACE("the frame on its piles");
    ExpectEveryStateAsTheFullMatrix(doc, doc.Members, kStiffnessStates, 12);
  }
  auto beam = doc.CalcSupportedBeamInfluenceLines();
  ASSERT_TRUE(beam) << beam.error();
  SCOPED_TRACE("the beam line on rigid supports");
  ExpectEveryStateAsTheFullMatrix(doc, doc.InfluenceBeamMembers, 1, 0);
}

TEST(InfluenceFrameTest, TwoSpanFixtureMatricesAsTheFullMatrix) {
  TestFolder folder;
  folder.CopyFixture("two_span_influence");
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(ReadAndBuildMatrices(doc));
  ASSERT_EQ(doc.Mode, 1);
  ExpectInfluenceMatricesAsTheFullMatrix(doc);
}

struct GeneratedCase {
  const char* name;
  int mode;
  int spans;
  int checkDirection;
  double pileAngle;
};

class GeneratedLineTest : public ::testing::TestWithParam<GeneratedCase> {};

TEST_P(GeneratedLineTest, MatricesAsTheFullMatrix) {
  const GeneratedCase g = GetParam();
  BeamLineLayout layout;
  layout.Mode = g.mode;
  layout.CheckDirection = g.checkDirection;
  layout.PileAngle = g.pileAngle;
  for (int p = 0; p <= g.spans; ++p) layout.PileAt.push_back(1.5 + 8.0 * p);
  layout.End = 1.5 + 8.0 * g.spans + 1.5;
  layout.ExtraNodes = {5.5};
  layout.NodeLoads = {{5.5, 0, 40.0}, {1.5 + 8.0 * g.spans, 1, 15.0}};
  layout.BeamLoads = {{0, 10.0}, {1, 5.0}, {2, 7.5}};
  TestFolder folder;
  WriteBeamLine(folder, layout);
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(ReadAndBuildMatrices(doc));
  if (g.mode == 1) {
    ExpectInfluenceMatricesAsTheFullMatrix(doc);
    return;
  }
  auto solved = doc.SolveNormalRun();
  ASSERT_TRUE(solved) << solved.error();
  ExpectEveryStateAsTheFullMatrix(doc, doc.Members, kStiffnessStates, kMaxLoadCases);
}

// A vertical pile is the same pile whichever sense its angle is counted in:
// states 0 and 1 have one stiffness, and so have states 2 and 3, and each
// pair is assembled and factorised once. A battered pile differs between the
// senses, and every state keeps its own matrix. Either way every state
// solves its loads as its own full matrix does.
struct SharedStatesCase {
  const char* name;
  double pileAngle;
  bool sensesShare;
};

class SharedStatesTest : public ::testing::TestWithParam<SharedStatesCase> {};

TEST_P(SharedStatesTest, StatesOfOneStiffnessShareOneMatrix) {
  const SharedStatesCase c = GetParam();
  BeamLineLayout layout;
  layout.Mode = 0;
  layout.PileAngle = c.pileAngle;
  for (int p = 0; p <= 3; ++p) layout.PileAt.push_back(1.5 + 8.0 * p);
  layout.End = 1.5 + 8.0 * 3 + 1.5;
  layout.NodeLoads = {{1.5, 1, 15.0}};
  layout.BeamLoads = {{0, 10.0}, {1, 5.0}, {2, 7.5}};
  TestFolder folder;
  WriteBeamLine(folder, layout);
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(ReadAndBuildMatrices(doc));
  auto solved = doc.SolveNormalRun();
  ASSERT_TRUE(solved) << solved.error();

  for (int s : {1, 3}) {
    EXPECT_EQ(doc.MatrixOfState[s], c.sensesShare ? s - 1 : s) << "state " << s;
    if (!c.sensesShare) continue;
    EXPECT_EQ(doc.GlobalMatrices[s].StoredEntries(), 0u) << "state " << s << " holds no copy";
  }
  for (int s = 0; s < kStiffnessStates; ++s) {
    SCOPED_TRACE("stiffness state " + std::to_string(s));
    DenseLu full = FullAssembly(doc, s, doc.Members);
    ASSERT_EQ(full.Factorize(), -1);
    for (int h = 0; h < kMaxLoadCases; ++h) {
      std::vector<double> u = doc.CaseRhs[h];
      std::vector<double> expected = doc.CaseRhs[h];
      ASSERT_TRUE(doc.SolveInState(s, u, doc.Members, "load case " + std::to_string(h)));
      full.Solve(expected);
      ASSERT_TRUE(SameVector(u, expected)) << "load case " << h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Piles, SharedStatesTest,
                         ::testing::Values(SharedStatesCase{"Vertical", 0.0, true},
                                           SharedStatesCase{"Battered", -8.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The profile of a long line, in the numbering of the influence model, holds
// a small part of the full matrix.
TEST(GeneratedLineProfileTest, LongLineHoldsAFractionOfTheFullMatrix) {
  BeamLineLayout layout;
  for (int p = 0; p <= 12; ++p) layout.PileAt.push_back(1.5 + 10.0 * p);
  layout.End = 1.5 + 10.0 * 12 + 1.5;
  TestFolder folder;
  WriteBeamLine(folder, layout);
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(ReadAndBuildMatrices(doc));
  ASSERT_TRUE(doc.RunInfluenceLines());
  const auto n = static_cast<std::size_t>(doc.DofCount);
  ASSERT_GT(n, 500u);
  for (int s = 0; s < kStiffnessStates; ++s) EXPECT_LT(doc.GlobalMatrices[s].StoredEntries(), n * n / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GeneratedLineTest,
    ::testing::Values(GeneratedCase{"InfluenceThreeSpans", 1, 3, 0, 0.0},
                      GeneratedCase{"InfluenceFiveSpansBatteredAlongZ", 1, 5, 1, 10.0},
                      GeneratedCase{"NormalFourSpans", 0, 4, 0, 0.0},
                      GeneratedCase{"NormalThreeSpansBattered", 0, 3, 0, -8.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::torvane
