// The results window's pages on the results of the whole chain: the shipped
// allowable-stress example and the template run in a fresh copy of the built
// program folder, and the window logic opens on the results as the
// show-results command read them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "kelvane/checks/beam_allowable_check.h"
#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/runcontrol/headless_run.h"
#include "platform/basic_numbers.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "chain_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;
using namespace results_test;

class AllowableExample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new HeadlessRun(RunAndRemove(AllowableExampleProject(), "kelvane_results_allowable"));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  static HeadlessRun* run_;
};
HeadlessRun* AllowableExample::run_ = nullptr;

std::vector<std::string> Column(const ResultGrid& g, int col, int firstRow) {
  std::vector<std::string> texts;
  for (int r = firstRow; r < g.Rows(); ++r) texts.push_back(g.Text(r, col));
  return texts;
}

TEST_F(AllowableExample, OpensOnTheSlabPage) {
  OpenView v(run_->results);
  v.view.Load();
  EXPECT_EQ(v.view.PressedKey, "FB");
  EXPECT_TRUE(v.view.Tab_gm[2].Visible);
  EXPECT_EQ(v.view.Tab_gm[2].Captions, (std::vector<std::string>{"許容応力度法"}));
  EXPECT_TRUE(v.view.BeamButtonEnabled);
  EXPECT_FALSE(v.host.mainWindowEnabled);
  v.view.Close();
  EXPECT_TRUE(v.host.mainWindowEnabled);
}

TEST_F(AllowableExample, SlabPage) {
  OpenView v(run_->results);
  v.view.Load();
  EXPECT_EQ(v.view.Cmb_Kyok0.Items(), (std::vector<std::string>{"S1 床版", "S2 床版", "S3 床版", "S4 床版"}));
  EXPECT_EQ(v.view.Cmb_KyP.Items(), (std::vector<std::string>{"上側", "下側"}));
  const ResultGrid& bending = v.view.GridofKyok[0];
  const ResultGrid& shear = v.view.GridofKyok[1];
  EXPECT_EQ(bending.Width(), 5500);
  EXPECT_EQ(bending.Height(), 5500);
  EXPECT_EQ(shear.Width(), 4300);
  EXPECT_EQ(shear.Height(), 2500);
  // Caption boxes: 300 − 38 − 20 = 242 high, 50 + 38 = 88 below the grid top.
  for (int b = 1; b <= 2; ++b) {
    EXPECT_EQ(v.view.Txt_Lblk[b].Height, 242);
    EXPECT_EQ(v.view.Txt_Lblk[b].Top - bending.Top(), 88);
  }
  EXPECT_EQ(v.view.Txt_Lblk[1].Text, "法線平行方向");
  EXPECT_EQ(v.view.Txt_Lblk[2].Left, 240 + 1800 + 900 + 900 + 50);
  for (int r = 6; r <= 8; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(bending.BackColorAt(r, c), kEditorBackColor) << r << "," << c;
  EXPECT_EQ(bending.BackColorAt(9, 1), std::nullopt);

  EXPECT_EQ(Column(bending, 1, 2),
            (std::vector<std::string>{"1000", "370", "-14.358", "252.0", "13", "", "125", "1013.4", "0.0027",
                                      "0.189", "1.19", "9.00", "O.K.", "40.86", "176.00", "O.K."}));
  // By hand, D13 at 125 mm (As 1013.4), n 8: np = 8 · 1013.4 / (1000 · 370) =
  // 0.021911, k = √(2np + np²) − np = 0.18857, j = 1 − k/3 = 0.93714;
  // σc = 2 · 14.358e6 / (k j · 1000 · 370²) = 1.187, σs = 14.358e6 /
  // (1013.4 · j · 370) = 40.86.
  EXPECT_EQ(bending.ForeColorAt(14, 1), kOkColor);
  EXPECT_EQ(Column(shear, 1, 1),
            (std::vector<std::string>{"-10.827", "1013.4", "0.0027", "0.937", "0.03", "0.90", "O.K."}));
  EXPECT_EQ(bending.Row(), 17);
  EXPECT_EQ(bending.Col(), 4);
  EXPECT_EQ(shear.Row(), 7);
  EXPECT_EQ(shear.Col(), 2);

  // 下側: every side-dependent row from side 1 of the record.
  v.view.SideButtonClick(SideButtons::Bt_Pmk, 1);
  const SlabCheckPointAllowable& s1 = run_->results.slab.SlabAllowablePoints[0];
  EXPECT_EQ(bending.Text(3, 1), platform::FormatNumber(s1.EffectiveDepth[0][0][1], "##0"));
  EXPECT_EQ(bending.Text(4, 2), platform::FormatNumber(s1.DesignMoment[0][1][1], "##0.000"));
  EXPECT_EQ(bending.Text(15, 3), platform::FormatNumber(s1.SteelStress[1][0][1], "##0.00"));
  EXPECT_EQ(bending.Text(13, 1), "9.00");
  EXPECT_EQ(bending.Text(16, 4), "176.00");
  EXPECT_EQ(shear.Text(1, 2), platform::FormatNumber(s1.ShearForce[1][1], "##0.000"));
  EXPECT_EQ(shear.Text(6, 1), "0.90");
}

TEST_F(AllowableExample, BeamPage) {
  OpenView v(run_->results);
  v.view.Load();
  v.view.ToolbarButtonClick(2);
  EXPECT_TRUE(v.view.Tab_gm[3].Visible);
  EXPECT_EQ(v.view.Cmb_Kyok1.Items(), (std::vector<std::string>{"支点部 1", "支点部 2", "支点部 3", "支点部 4",
                                                                 "支間部 1", "支間部 2", "支間部 3"}));
  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPointOfListPos,
            (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 6}));
  const ResultGrid& bending = v.view.GridofKyk_h[0];
  const ResultGrid& shear = v.view.GridofKyk_h[1];
  EXPECT_EQ(bending.Width(), 4300);
  EXPECT_EQ(bending.Height(), 5500);
  EXPECT_EQ(shear.Height(), 3400);

  EXPECT_EQ(v.results.beam.CurrentBeamLine.CheckPoints[0].GoverningCaseCode[0], 5);
  EXPECT_EQ(Column(bending, 1, 1),
            (std::vector<std::string>{"1200", "1350", "1599.853", "35", "12", "", "", "", "", "0.0071", "0.285",
                                      "5.68", "13.50", "O.K.", "114.06", "264.00", "O.K."}));
  // By hand, 12 D35 (As 11479.5), n 8: np = 8 · 11479.5 / (1200 · 1350) =
  // 0.056689, k = 0.28477, j = 0.90508; σc = 2 · 1599.853e6 / (k j · 1200 ·
  // 1350²) = 5.68, σs = 1599.853e6 / (11479.5 · j · 1350) = 114.06.
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(bending.BackColorAt(r, 1), std::nullopt) << r;
  EXPECT_EQ(bending.Text(6, 2), "25");
  EXPECT_EQ(bending.Text(7, 2), "4");
  EXPECT_EQ(bending.BackColorAt(6, 2), kEditorBackColor);
  for (int r = 7; r <= 9; ++r) EXPECT_EQ(bending.BackColorAt(r, 2), std::nullopt) << r;
  // 6 sets of 794.2 mm² at 150 mm. The design shear holds the truck's
  // −245.000 at the first support, as at the last (the beam is symmetric):
  // 35.000 less than when an axle beside the support took a straight line
  // across the shear jump (−280.000): 839.396 − 35.000.
  EXPECT_EQ(Column(shear, 1, 1), (std::vector<std::string>{"804.396", "11479.5", "0.0071", "0.905", "0.55", "2.00",
                                                           "O.K.", "4765.2", "2493.7", "O.K."}));

  v.view.NavigationClick(NavigationButtons::Bt_gmk1, 0);
  EXPECT_EQ(v.view.Cmb_Kyok1.Text(), "支点部 1");
  v.view.NavigationClick(NavigationButtons::Bt_gmk1, 1);
  EXPECT_EQ(v.view.Cmb_Kyok1.Text(), "支点部 1");
  v.view.NavigationClick(NavigationButtons::Bt_gmk1, 3);
  EXPECT_EQ(v.view.Cmb_Kyok1.Text(), "支間部 3");
  EXPECT_EQ(bending.Text(3, 1),
            platform::FormatNumber(v.results.beam.CurrentBeamLine.CheckPoints[6].DesignMoment[0], "##0.000"));
}

// A recheck without edits keeps the required stirrup area the frame analysis
// wrote, on the seismic sides too (which it divides by 1.5 σsa).
TEST_F(AllowableExample, RecheckKeepsTheRequiredStirrupAreaOfSeismicSides) {
  BeamCheckData beam = run_->results.beam;
  ASSERT_TRUE(BeamFormatRechecks(beam.BeamFileFormat));
  const BeamLineRecord recorded = beam.CurrentBeamLine;
  RecheckAllBeamSections(beam, run_->results.slab.Header, SectionCheckRules{run_->results.bars, true});
  int seismicSides = 0;
  for (int j = 0; j < recorded.CheckPointCount; ++j) {
    for (int s = 0; s < 2; ++s) {
      const BeamCheckPoint& before = recorded.CheckPoints[static_cast<std::size_t>(j)];
      const BeamCheckPoint& after = beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(j)];
      if (IsSeismicCaseCode(before.GoverningCaseCode[s])) ++seismicSides;
      // One unit of the printed decimal: the two programs' rules for halves differ.
      EXPECT_NEAR(after.RequiredStirrupArea[s], before.RequiredStirrupArea[s], 0.1 + 1e-9)
          << "point " << j << " side " << s;
    }
  }
  EXPECT_EQ(seismicSides, 14);
}

TEST(TemplateProject, LimitStateTabSets) {
  HeadlessRun run = RunAndRemove(std::nullopt, "kelvane_results_template");
  OpenView v(run.results);
  v.view.Load();
  ASSERT_TRUE(v.view.LimitStateDesign());
  EXPECT_TRUE(v.view.Tab_gm[0].Visible);
  EXPECT_EQ(v.view.Tab_gm[0].Captions, (std::vector<std::string>{"終局限界状態", "使用限界状態", "疲労限界状態"}));
  EXPECT_EQ(v.view.Tab_gm[0].PageEnabled, (std::vector<bool>{true, true, true}));
  v.view.Tab_gm[0].Tab = 1;
  v.view.ToolbarButtonClick(2);
  EXPECT_TRUE(v.view.Tab_gm[1].Visible);
  EXPECT_EQ(v.view.Tab_gm[1].Tab, 0);
  v.view.ToolbarButtonClick(1);
  EXPECT_EQ(v.view.Tab_gm[0].Tab, 1);
  for (int i = 0; i < 2; ++i) v.view.ChlorideToggle(0);
  EXPECT_EQ(v.view.Lbl_gm2Caption, "曲げひび割れの検討");
  EXPECT_EQ(v.view.Bt_ChangeCaption[0], "塩化物イオン濃度の検討");
}

}  // namespace
}  // namespace dravik::kelvane::ui
