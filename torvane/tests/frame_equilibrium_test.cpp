// Equilibrium of whole frames read from the analysis input: in every load
// case the support reactions and the soil reactions balance the applied
// loads, and a symmetric frame under symmetric loads gives a symmetric force
// table of its beam line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/text_file.h"
#include "torvane/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::TestFolder;

// Forces in global X and global component 2 (vertical, downward positive).
struct Force {
  double X = 0;
  double V = 0;
  Force& operator+=(const Force& f) {
    X += f.X;
    V += f.V;
    return *this;
  }
};

// A local (axial, transverse) pair of a member in the frame plane, turned to
// global components (the transpose of the member's turn T1).
Force Global(const CFrameMember& m, double axial, double transverse) {
  return {m.DirectionA * axial - m.DirectionB * transverse, m.DirectionB * axial + m.DirectionA * transverse};
}

bool InSoilLayer(const CFrameMember& m) { return m.NValue > 0 || m.CohesionTop > 0; }

// The loads of case h as given: node loads, and along each member the
// resultants of its trapezoids (given and seismic) and uniform intensities
// (own weight and seismic weight), by ∫q = (s + e) L / 2 and ∫u = u L.
Force AppliedLoads(const CFrameAnalysisDoc& doc, int h, double& scale) {
  Force total;
  auto add = [&](Force f) {
    total += f;
    scale += std::fabs(f.X) + std::fabs(f.V);
  };
  for (const auto& n : doc.Nodes) add({n->NodeLoads[h][0], n->NodeLoads[h][1]});
  const SpanFactors f = CaseSpanFactors(0, h);
  for (const CFrameMember* m : doc.Members) {
    const double L = m->LengthExact;
    const auto& seismic = m->SeismicLoadTerms[h];
    const auto& weight = m->SeismicWeightTerms[h];
    const double own = doc.SelfWeightFactor * m->Weight * f.OwnWeight;
    const double axial = f.Given * (m->MemberLoads[0][h] + m->MemberLoads[1][h]) / 2 * L +
                         (seismic[0] + seismic[1]) / 2 * L + (own * m->PileCos + weight[0]) * L;
    const double transverse = f.Given * (m->MemberLoads[2][h] + m->MemberLoads[3][h]) / 2 * L +
                              (seismic[2] + seismic[3]) / 2 * L +
                              ((InSoilLayer(*m) ? 0.0 : own * m->PileSin) + weight[1]) * L;
    add(Global(*m, axial, transverse));
  }
  return total;
}

// Reactions on the frame: at each held component of a node, the forces the
// members put into the node less the load standing on it; along a member in
// soil, the spring forces of its displacements, −(g_I + g_J), where g = F + R
// are the end forces from the displacements alone.
Force Reactions(const CFrameAnalysisDoc& doc, int h) {
  Force total;
  for (const auto& n : doc.Nodes) {
    Force onNode;
    for (const CFrameMember* m : doc.Members) {
      const auto& ef = m->EndForces[h];
      if (m->NodeI == n.get()) onNode += Global(*m, -ef[0], -ef[1]);
      if (m->NodeJ == n.get()) onNode += Global(*m, ef[6], ef[7]);
    }
    if (n->DofNumbers[0] == 0) total.X += onNode.X - n->NodeLoads[h][0];
    if (n->DofNumbers[1] == 0) total.V += onNode.V - n->NodeLoads[h][1];
  }
  for (const CFrameMember* m : doc.Members) {
    if (!InSoilLayer(*m)) continue;
    const auto& ef = m->EndForces[h];
    const auto& R = m->LocalEquivalentLoads[h];
    const double axial = (-ef[0] + R[0]) + (ef[6] + R[6]);
    const double transverse = (-ef[1] + R[1]) + (ef[7] + R[7]);
    const Force spring = Global(*m, -axial, -transverse);
    total += spring;
  }
  return total;
}

class FrameEquilibriumTest : public ::testing::TestWithParam<const char*> {
 protected:
  void Solve() {
    folder_.CopyFixture(GetParam());
    doc_ = std::make_unique<CFrameAnalysisDoc>(folder_.path());
    ASSERT_TRUE(doc_->ReadAnalysisInput());
    ASSERT_TRUE(doc_->CalcAllPileCharacteristics());
    ASSERT_TRUE(doc_->BuildMemberMatrices());
    doc_->ModeCopy = doc_->Mode;
    auto solved = doc_->SolveNormalRun();
    ASSERT_TRUE(solved) << solved.error();
  }

  TestFolder folder_;
  std::unique_ptr<CFrameAnalysisDoc> doc_;
};

TEST_P(FrameEquilibriumTest, ReactionsBalanceTheLoadsInEveryCase) {
  Solve();
  double loadedCases = 0;
  for (int h = 0; h < kMaxLoadCases; ++h) {
    double scale = 0;
    const Force applied = AppliedLoads(*doc_, h, scale);
    const Force reactions = Reactions(*doc_, h);
    if (scale > 0) ++loadedCases;
    const double tolerance = 1e-6 * std::max(scale, 1.0);
    EXPECT_NEAR(reactions.X + applied.X, 0.0, tolerance) << "case " << h;
    EXPECT_NEAR(reactions.V + applied.V, 0.0, tolerance) << "case " << h;
  }
  EXPECT_GE(loadedCases, 3) << "the fixture loads several cases";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FrameEquilibriumTest, ::testing::Values("small_frame", "symmetric_frame"));

// jbkdata.csv of the symmetric frame: per case the displacement and the
// moment read the same from both ends of the beam line and the shear changes
// sign. The values are rounded to 0.001, hence the tolerance.
TEST(GroupForceTableTest, SymmetricFrameGivesSymmetricTable) {
  TestFolder folder;
  folder.CopyFixture("symmetric_frame");
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  ASSERT_TRUE(doc.CalcAllPileCharacteristics());
  ASSERT_TRUE(doc.BuildMemberMatrices());
  ASSERT_TRUE(doc.SolveNormalRun());
  ASSERT_TRUE(doc.WriteCaseForceTable());

  auto lines = platform::ReadTextLinesBytes(folder.path() / "jbkdata.csv");
  ASSERT_TRUE(lines);
  ASSERT_EQ((*lines)[0], "1");
  const int points = std::atoi((*lines)[1].c_str());
  ASSERT_EQ(points, 7);  // six pieces of 1 m
  ASSERT_EQ(lines->size(), 2u + 9u * points);
  double largestMoment = 0;
  for (int c = 0; c < 9; ++c) {
    std::vector<std::array<double, 4>> rows;
    for (int i = 0; i < points; ++i) {
      std::array<double, 4> row{};
      std::istringstream in((*lines)[2 + c * points + i]);
      char comma;
      in >> row[0] >> comma >> row[1] >> comma >> row[2] >> comma >> row[3];
      rows.push_back(row);
    }
    for (int i = 0; i < points; ++i) {
      const auto& a = rows[i];
      const auto& b = rows[points - 1 - i];
      EXPECT_NEAR(a[0] + b[0], 6.0, 1e-9) << "case " << c << " point " << i;
      EXPECT_NEAR(a[1], b[1], 0.0011) << "case " << c << " point " << i;
      EXPECT_NEAR(a[2], -b[2], 0.0011) << "case " << c << " point " << i;
      EXPECT_NEAR(a[3], b[3], 0.0011) << "case " << c << " point " << i;
      largestMoment = std::max(largestMoment, std::fabs(a[3]));
    }
  }
  EXPECT_GT(largestMoment, 10.0) << "the table is not empty";
}

}  // namespace
}  // namespace dravik::torvane
