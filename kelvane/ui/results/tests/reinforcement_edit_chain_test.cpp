// Reinforcement edits, the result file commands and the list marks on the
// results of the whole chain: the shipped allowable-stress example run in a
// fresh copy of the built program folder, the window logic opened on the
// results as the show-results command read them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "kelvane/checks/bar_table.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/result_list_marks.h"
#include "platform/cp932.h"
#include "chain_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;
using namespace results_test;

ChainRun RunExample(const std::string& name, bool templateProject = false) {
  return RunProject(templateProject ? std::optional<fs::path>() : AllowableExampleProject(), name);
}

// The view with the messages it shows.
struct EditView : OpenView {
  explicit EditView(ResultsData data) : OpenView(std::move(data)) {
    view.ShowMessage = [this](const std::string& text) { messages.push_back(text); };
    view.Load();
  }
  std::vector<std::string> messages;
};

// A click on cell (row, col) of a grid, then a double click.
void Open(ResultsView& view, EditFamily family, int index, int row, int col) {
  ResultGrid& grid = view.GridOf(family, index);
  grid.SetRow(row);
  grid.SetCol(col);
  view.GridClick(family, index);
  view.GridDblClick(family, index);
}

// Picks the entry of the list that reads `text`, then Enter and the loss of focus.
void Pick(ResultsView& view, ResultList& list, EditorKind kind, const std::string& text) {
  int entry = -1;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) entry = i;
  ASSERT_GE(entry, 0) << text;
  list.Select(entry);
  view.EditorEnter(kind, 0);
  view.CommitEditor(kind, 0);
}

void Type(ResultsView& view, const std::string& text) {
  view.Txt_Klist.Text = text;
  view.EditorEnter(EditorKind::Txt_Klist, 0);
  view.CommitEditor(EditorKind::Txt_Klist, 0);
}

std::vector<std::string> Column(const ResultGrid& g, int col, std::vector<int> rows) {
  std::vector<std::string> texts;
  for (int r : rows) texts.push_back(g.Text(r, col));
  return texts;
}

class AllowableEdits : public AllowableExampleSuite {
 protected:
  static void SetUpTestSuite() { RunTheExample("kelvane_edit_allow"); }
};


const std::vector<int> kBendingRows{6, 7, 8, 9, 10, 11, 12, 15, 17};
const std::vector<int> kBeamBendingRows{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

TEST_F(AllowableEdits, SlabBarRechecksTheEditedCellOnly) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  view.Cmb_Kyok0.Select(1);  // S2, 上側
  const ResultGrid& g = view.GridofKyok[0];
  std::vector<std::vector<std::string>> before;
  for (int c = 2; c <= 4; ++c) before.push_back(Column(g, c, kBendingRows));

  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  ASSERT_TRUE(view.Cmb_Klist.Visible());
  EXPECT_EQ(view.Cmb_Klist.Text(), "  13");
  // Over the cell, as wide as it: grid at (240, 1200), its cells 50 inside.
  const EditorPlace& place = view.Editor(EditorKind::Cmb_Klist, 0).Place;
  EXPECT_EQ(place.Left, 240 + 50 + 1800);
  EXPECT_EQ(place.Top, 1200 + 50 + 6 * 300);
  EXPECT_EQ(place.Width, 900);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  16");
  EXPECT_FALSE(view.Cmb_Klist.Visible());
  EXPECT_FALSE(view.Cmb_Klist.Enabled());
  EXPECT_EQ(g.Row(), 6);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(Column(g, 1, kBendingRows),
            (std::vector<std::string>{"16", "", "125", "1588.5", "0.0043", "0.230", "2.70", "72.19", "O.K."}));
  EXPECT_EQ(Column(view.GridofKyok[1], 1, {2, 3, 4, 5}),
            (std::vector<std::string>{"1588.5", "0.0043", "0.923", "0.06"}));
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(Column(g, c, kBendingRows), before[static_cast<std::size_t>(c - 2)]) << c;

  // Worked by hand from the shown d, M and S: p = As / (b d), k = √(2np +
  // (np)²) − np, j = 1 − k/3, σc = 2M / (k j b d²), σs = M / (As j d),
  // τ = S / (b j d), with the file's modular ratio n = 8:
  // np = 8 × 1588.5 / 370000 = 0.034346, k = 0.229986, j = 0.923338,
  // σc = 2 × 39.178e6 / (0.229986 × 0.923338 × 1000 × 370²) = 2.695,
  // σs = 39.178e6 / (1588.5 × 0.923338 × 370) = 72.193,
  // τ = 21399 / (1000 × 0.923338 × 370) = 0.063.
  EXPECT_EQ(g.Text(3, 1), "370");
  EXPECT_EQ(g.Text(4, 1), "-39.178");
  EXPECT_EQ(view.GridofKyok[1].Text(1, 1), "-21.399");
  const double n = chain_->run.results.slab.Header.ModularRatio;
  EXPECT_EQ(n, 8.0);
  const double b = 1000, d = 370, M = 39.178e6, S = 21.399e3, As = 1588.5;
  const double np = n * As / (b * d);
  const double k = std::sqrt(2 * np + np * np) - np;
  const double j = 1 - k / 3;
  EXPECT_NEAR(std::stod(g.Text(11, 1)), k, 0.0006);
  EXPECT_NEAR(std::stod(g.Text(12, 1)), 2 * M / (k * j * b * d * d), 0.006);
  EXPECT_NEAR(std::stod(g.Text(15, 1)), M / (As * j * d), 0.006);
  EXPECT_NEAR(std::stod(view.GridofKyok[1].Text(4, 1)), j, 0.0006);
  EXPECT_NEAR(std::stod(view.GridofKyok[1].Text(5, 1)), S / (b * j * d), 0.006);
}

TEST_F(AllowableEdits, SmallerBarFailsAndTheOpenListFollows) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  EXPECT_TRUE(view.ShowResultList());
  EXPECT_FALSE(v.host.mainWindowEnabled);
  const ResultGrid& list = view.ListWindow.GridofRTList[0];
  for (int r = 1; r < list.Rows(); ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(list.Text(r, c), "○") << r << "," << c;
  view.Cmb_Kyok0.Select(1);
  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  10");
  const ResultGrid& g = view.GridofKyok[0];
  // 8 D10 (9.53 mm) per metre, 570.6 mm²: np = 8 × 570.6 / 370000 = 0.012337,
  // k = 0.1452, j = 0.9516, σs = 39.178e6 / (570.6 × 0.9516 × 370) = 195.0,
  // over σsa = 176.
  EXPECT_EQ(g.Text(9, 1), "570.6");
  EXPECT_EQ(g.Text(15, 1), "194.99");
  EXPECT_EQ(g.Text(16, 1), "176.00");
  EXPECT_EQ(g.Text(17, 1), "N.G.");
  EXPECT_EQ(g.ForeColorAt(17, 1), kNgColor);
  EXPECT_EQ(list.Text(2, 1), "×");  // S2 曲げ
  for (int r = 1; r < list.Rows(); ++r)
    for (int c = 1; c <= 2; ++c)
      if (r != 2 || c != 1) {
        EXPECT_EQ(list.Text(r, c), "○") << r << "," << c;
      }
  // 一覧表示 again: the same window, not laid out again.
  EXPECT_FALSE(view.ShowResultList());
  view.CloseResultList();
  EXPECT_EQ(v.state.ListWindowOpen, 0);
  EXPECT_FALSE(v.host.flags[1]);
}

TEST_F(AllowableEdits, EmptyEntry) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  view.Cmb_Kyok0.Select(1);
  const SlabCheckPointAllowable before = v.results.slab.SlabAllowablePoints[1];
  // First bar: the empty entry changes nothing.
  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "");
  EXPECT_EQ(v.results.slab.SlabAllowablePoints[1], before);
  // An empty second-bar cell opens on the empty entry: left as it is, still empty.
  Open(view, EditFamily::SlabAllow, 0, 7, 1);
  EXPECT_EQ(view.Cmb_Klist.Text(), "");
  view.CommitEditor(EditorKind::Cmb_Klist, 0);
  EXPECT_EQ(view.GridofKyok[0].Text(7, 1), "");
  EXPECT_EQ(v.results.slab.SlabAllowablePoints[1].BarSize2[0][0][0], 0.0);
  // A second bar, then the empty entry takes it away and rechecks.
  const std::string sigmaS = view.GridofKyok[0].Text(15, 1);
  Open(view, EditFamily::SlabAllow, 0, 7, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  13");
  EXPECT_EQ(view.GridofKyok[0].Text(7, 1), "13");
  EXPECT_NE(view.GridofKyok[0].Text(15, 1), sigmaS);
  Open(view, EditFamily::SlabAllow, 0, 7, 1);
  EXPECT_EQ(view.Cmb_Klist.Text(), "  13");
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "");
  EXPECT_EQ(view.GridofKyok[0].Text(7, 1), "");
  EXPECT_EQ(view.GridofKyok[0].Text(15, 1), sigmaS);
  EXPECT_EQ(v.results.slab.SlabAllowablePoints[1].BarSize2, before.BarSize2);
  EXPECT_EQ(v.results.slab.SlabAllowablePoints[1].BarSize1, before.BarSize1);
}

TEST_F(AllowableEdits, Spacing) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  view.SideButtonClick(SideButtons::Bt_Pmk, 1);  // S1 下側
  const ResultGrid& g = view.GridofKyok[0];
  const SlabCheckPointAllowable before = v.results.slab.SlabAllowablePoints[0];
  for (const std::string text : {"0", "-5", "abc", ""}) {
    Open(view, EditFamily::SlabAllow, 0, 8, 2);
    ASSERT_TRUE(view.Txt_Klist.Visible);
    EXPECT_EQ(view.Txt_Klist.Text, g.Text(8, 2));
    Type(view, text);
    ASSERT_EQ(v.messages.size(), 1u) << text;
    EXPECT_EQ(v.messages[0], "適切な数値を入力して下さい");
    v.messages.clear();
    EXPECT_EQ(v.results.slab.SlabAllowablePoints[0], before) << text;
    EXPECT_FALSE(view.Txt_Klist.Visible);
  }
  Open(view, EditFamily::SlabAllow, 0, 8, 2);
  const EditorPlace& place = view.Editor(EditorKind::Txt_Klist, 0).Place;
  EXPECT_EQ(place.Left, 240 + 50 + 1800 + 900);
  EXPECT_EQ(place.Width, 900);
  EXPECT_EQ(place.Height, 300);
  Type(view, "100");
  EXPECT_TRUE(v.messages.empty());
  EXPECT_EQ(g.Text(8, 2), "100");
  EXPECT_EQ(g.Text(9, 2), "1266.8");
  EXPECT_EQ(g.Text(15, 2), "30.11");
  // Worked by hand from the shown d and M, 10 D13 (12.7 mm) per metre:
  // As = 10 × π/4 × 12.7² = 1266.8, np = 8 × 1266.8 / 270000 = 0.037535,
  // k = 0.239013, j = 0.920329, σs = 9.479e6 / (1266.8 × 0.920329 × 270) = 30.113.
  {
    ASSERT_EQ(g.Text(3, 2), "270");
    ASSERT_EQ(g.Text(4, 2), "9.479");
    const double n = 8, b = 1000, d = 270, M = 9.479e6, As = 10 * 3.14159265358979 / 4 * 12.7 * 12.7;
    const double np = n * As / (b * d);
    const double k = std::sqrt(2 * np + np * np) - np;
    EXPECT_NEAR(std::stod(g.Text(9, 2)), As, 0.06);
    EXPECT_NEAR(std::stod(g.Text(15, 2)), M / (As * (1 - k / 3) * d), 0.006);
  }
  // A box opened on (8, 2), then a click on (8, 3) recorded before the box
  // loses the focus: column 2 gets the spacing, column 3 keeps its own.
  const std::string col3 = g.Text(8, 3);
  Open(view, EditFamily::SlabAllow, 0, 8, 2);
  view.Txt_Klist.Text = "150";
  view.GridofKyok[0].SetRow(8);
  view.GridofKyok[0].SetCol(3);
  view.GridClick(EditFamily::SlabAllow, 0);
  view.CommitEditor(EditorKind::Txt_Klist, 0);
  EXPECT_EQ(g.Text(8, 2), "150");
  EXPECT_EQ(g.Text(8, 3), col3);
  EXPECT_EQ(g.Row(), 8);
  EXPECT_EQ(g.Col(), 3);
}

TEST_F(AllowableEdits, CellsThatOpenNothing) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  view.Cmb_Kyok1.Select(0);  // 支点部 1
  for (auto [row, col] : {std::pair{5, 1}, {7, 1}, {10, 1}, {4, 0}}) {
    Open(view, EditFamily::BeamAllow, 0, row, col);
    EXPECT_FALSE(view.Cmb_Klist1.Visible()) << row << "," << col;
  }
  ASSERT_EQ(view.GridofKyk_h[0].Text(6, 1), "");  // no second group
  Open(view, EditFamily::BeamAllow, 0, 6, 1);
  EXPECT_FALSE(view.Cmb_Klist1.Visible());
  Open(view, EditFamily::BeamAllow, 1, 1, 1);
  view.GridKeyPress(EditFamily::BeamAllow, 1, kEnterKey);
  Open(view, EditFamily::SlabAllow, 1, 1, 1);
  view.GridKeyPress(EditFamily::SlabAllow, 1, kEnterKey);
  EXPECT_FALSE(view.Cmb_Klist1.Visible());
  EXPECT_FALSE(view.Cmb_Klist.Visible());
  EXPECT_FALSE(view.Txt_Klist.Visible);
  // Enter on an editable cell opens like a double click.
  view.GridofKyk_h[0].SetRow(4);
  view.GridofKyk_h[0].SetCol(1);
  view.GridClick(EditFamily::BeamAllow, 0);
  view.GridKeyPress(EditFamily::BeamAllow, 0, kEnterKey);
  EXPECT_TRUE(view.Cmb_Klist1.Visible());
}

TEST_F(AllowableEdits, BeamBarAlongTheWholeBeam) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  BeamLineRecord& line = v.results.beam.CurrentBeamLine;
  ASSERT_EQ(line.EditMethod, 0);
  ASSERT_EQ(line.CheckPointCount, 7);
  view.Cmb_Kyok1.Select(1);  // 支点部 2
  Open(view, EditFamily::BeamAllow, 0, 4, 1);
  ASSERT_TRUE(view.Cmb_Klist1.Visible());
  EXPECT_EQ(view.Cmb_Klist1.Text(), "  35");
  const auto start = std::chrono::steady_clock::now();
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
  std::cout << "A beam commit took "
            << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
            << " ms\n";
  for (int n = 0; n < 7; ++n) EXPECT_EQ(line.CheckPoints[static_cast<std::size_t>(n)].BarSize1[0], 41) << n;
  EXPECT_EQ(line.LineValues[0][0], 41);
  const ResultGrid& b = view.GridofKyk_h[0];
  const ResultGrid& s = view.GridofKyk_h[1];
  EXPECT_EQ(Column(b, 1, {4, 10, 11, 12, 15, 16, 17}),
            (std::vector<std::string>{"41", "0.0099", "0.327", "7.03", "115.87", "264.00", "O.K."}));
  // Worked by hand from the shown b, d and M, 12 D41 (41.3 mm) in one layer:
  // As = 12 × π/4 × 41.3² = 16075.7, np = 8 × 16075.7 / (1200 × 1350) =
  // 0.079387, k = 0.326908, j = 0.891031,
  // σc = 2 × 2240.530e6 / (0.326908 × 0.891031 × 1200 × 1350²) = 7.034,
  // σs = 2240.530e6 / (16075.7 × 0.891031 × 1350) = 115.865.
  {
    ASSERT_EQ(Column(b, 1, {1, 2, 3, 5}), (std::vector<std::string>{"1200", "1350", "2240.530", "12"}));
    const double n = 8, w = 1200, d = 1350, M = 2240.530e6, As = 12 * 3.14159265358979 / 4 * 41.3 * 41.3;
    const double np = n * As / (w * d);
    const double k = std::sqrt(2 * np + np * np) - np;
    const double j = 1 - k / 3;
    EXPECT_NEAR(std::stod(s.Text(2, 1)), As, 0.06);
    EXPECT_NEAR(std::stod(b.Text(11, 1)), k, 0.0006);
    EXPECT_NEAR(std::stod(b.Text(12, 1)), 2 * M / (k * j * w * d * d), 0.006);
    EXPECT_NEAR(std::stod(b.Text(15, 1)), M / (As * j * d), 0.006);
  }
  // The upper side of 支点部 2 is governed by a seismic case: its stirrups may
  // carry 1.5 σsa, as the frame analysis allows them.
  EXPECT_EQ(Column(s, 1, {2, 5, 9, 10}), (std::vector<std::string>{"16075.8", "0.80", "3635.9", "O.K."}));
  // Worked from the shown S, d and j: Awsn = S / (1.5 σsa j d) per 1000 mm.
  const double S = std::stod(s.Text(1, 1)) * 1000, d = std::stod(b.Text(2, 1)), j = std::stod(s.Text(4, 1));
  EXPECT_NEAR(std::stod(s.Text(9, 1)), S / (1.5 * 176.0 * j * d) * 1000, 3635.9 * 0.002);
  view.Cmb_Kyok1.Select(0);
  EXPECT_EQ(view.GridofKyk_h[0].Text(15, 1), "82.73");
}

// A working file written by an older release (formats 1 to 9) is shown as
// read; a bar changed on it is checked again with the new bar, as after a
// save, and every point and side the edit does not reach keeps what was
// read. A set whose format no save makes recheckable (negative, 10) refuses
// the edit and shows the cell as held.
TEST_F(AllowableEdits, BeamBarOnAnOlderWorkingFileIsRechecked) {
  ResultsData older = chain_->run.results;
  older.beam.BeamFileFormat = 5;
  older.beam.CurrentBeamLine.EditMethod = 2;  // the edited point alone
  EditView v(older);
  ResultsView& view = v.view;
  const BeamLineRecord& line = v.results.beam.CurrentBeamLine;
  const ResultGrid& b = view.GridofKyk_h[0];
  const ResultGrid& s = view.GridofKyk_h[1];
  std::vector<std::vector<std::string>> shown;
  for (int m = 0; m < line.CheckPointCount; ++m) {
    view.Cmb_Kyok1.Select(m);
    for (int side = 1; side <= 2; ++side) shown.push_back(Column(b, side, kBeamBendingRows));
  }
  view.Cmb_Kyok1.Select(1);  // 支点部 2
  Open(view, EditFamily::BeamAllow, 0, 4, 1);
  ASSERT_TRUE(view.Cmb_Klist1.Visible());
  EXPECT_EQ(view.Cmb_Klist1.Text(), "  35");
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
  EXPECT_TRUE(v.messages.empty());
  EXPECT_EQ(v.results.beam.BeamFileFormat, 15);
  // 12 D41 (41.3 mm) in one layer on b = 1200, d = 1350, M = 2240.530 kN·m,
  // n = 8: As = 16075.7, np = 0.079387, k = 0.326908, j = 0.891031,
  // σc = 2M / (k j b d²) = 7.034, σs = M / (As j d) = 115.865.
  ASSERT_EQ(Column(b, 1, {1, 2, 3, 4, 5}), (std::vector<std::string>{"1200", "1350", "2240.530", "41", "12"}));
  const double n = 8, w = 1200, d = 1350, M = 2240.530e6, As = 12 * 3.14159265358979 / 4 * 41.3 * 41.3;
  const double np = n * As / (w * d), k = std::sqrt(2 * np + np * np) - np, j = 1 - k / 3;
  EXPECT_NEAR(std::stod(s.Text(2, 1)), As, 0.06);
  EXPECT_NEAR(std::stod(b.Text(11, 1)), k, 0.0006);
  EXPECT_NEAR(std::stod(b.Text(12, 1)), 2 * M / (k * j * w * d * d), 0.006);
  EXPECT_NEAR(std::stod(b.Text(15, 1)), M / (As * j * d), 0.006);
  EXPECT_EQ(b.Text(17, 1), "O.K.");
  for (int m = 0; m < line.CheckPointCount; ++m) {
    view.Cmb_Kyok1.Select(m);
    for (int side = 1; side <= 2; ++side) {
      if (m == 1 && side == 1) continue;
      EXPECT_EQ(Column(b, side, kBeamBendingRows), shown[static_cast<std::size_t>(2 * m + side - 1)]) << m << " " << side;
    }
  }

  for (const std::int16_t format : {std::int16_t{-3}, std::int16_t{10}}) {
    ResultsData held = chain_->run.results;
    held.beam.BeamFileFormat = format;
    EditView r(held);
    r.view.Cmb_Kyok1.Select(1);
    const BeamCheckData shownBeam = r.results.beam;
    const std::vector<std::string> before = Column(r.view.GridofKyk_h[0], 1, kBeamBendingRows);
    Open(r.view, EditFamily::BeamAllow, 0, 4, 1);
    Pick(r.view, r.view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
    ASSERT_EQ(r.messages.size(), 1u) << format;
    EXPECT_EQ(r.messages[0], "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません\r形式 " +
                                 std::to_string(format));
    EXPECT_EQ(r.results.beam, shownBeam) << format;
    EXPECT_EQ(Column(r.view.GridofKyk_h[0], 1, kBeamBendingRows), before) << format;
  }
}

TEST_F(AllowableEdits, BeamEditMethodScopes) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  BeamLineRecord& line = v.results.beam.CurrentBeamLine;
  const int supports = line.SupportPointCount;
  const BeamLineRecord before = line;
  auto sizes = [&line] {
    std::vector<double> out;
    for (int n = 0; n < line.CheckPointCount; ++n) out.push_back(line.CheckPoints[static_cast<std::size_t>(n)].BarSize1[1]);
    return out;
  };
  line.EditMethod = 1;
  view.Cmb_Kyok1.Select(supports + 1);  // 支間部 2
  Open(view, EditFamily::BeamAllow, 0, 4, 2);
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  19");
  std::vector<double> expected;
  for (int n = 0; n < line.CheckPointCount; ++n)
    expected.push_back(n >= supports ? 19 : before.CheckPoints[static_cast<std::size_t>(n)].BarSize1[1]);
  EXPECT_EQ(sizes(), expected);
  line.EditMethod = 2;
  view.Cmb_Kyok1.Select(0);
  Open(view, EditFamily::BeamAllow, 0, 4, 2);
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  22");
  expected[0] = 22;
  EXPECT_EQ(sizes(), expected);
}

// An unchanged bar rechecks to what the frame analysis computed; only Awsn of
// a side governed by a seismic case differs (the desktop check leaves out
// the seismic allowance of the analysis).
TEST_F(AllowableEdits, SaveAndReadWithoutEdits) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  const ResultFileContext& files = chain_->files;
  std::vector<std::vector<std::string>> slabShown, beamShown;
  auto collect = [&view](std::vector<std::vector<std::string>>& out) {
    out.clear();
    for (int m = 0; m < view.Cmb_Kyok0.ListCount(); ++m)
      for (int side = 0; side < 2; ++side) {
        view.SideButtonClick(SideButtons::Bt_Pmk, side);
        view.Cmb_Kyok0.Select(m);
        for (int g = 0; g < 2; ++g)
          for (int c = 1; c < view.GridofKyok[g].Cols(); ++c) out.push_back(Column(view.GridofKyok[g], c, {3, 4, 9, 10, 11, 12, 15, 17}));
      }
    view.SideButtonClick(SideButtons::Bt_Pmk, 0);
    for (int m = 0; m < view.Cmb_Kyok1.ListCount(); ++m) {
      view.Cmb_Kyok1.Select(m);
      for (int g = 0; g < 2; ++g)
        for (int c = 1; c <= 2; ++c) {
          std::vector<std::string> col;
          for (int r = 1; r < view.GridofKyk_h[g].Rows(); ++r) col.push_back(view.GridofKyk_h[g].Text(r, c));
          out.push_back(col);
        }
    }
  };
  std::vector<std::vector<std::string>> before, after;
  collect(before);
  ASSERT_TRUE(view.WriteSavedCopies(files));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(view.ReadSavedCopies(files, 7));
  std::cout << "計算結果読込 took "
            << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()
            << " ms\n";
  EXPECT_EQ(view.PressedKey, "Bm");
  collect(after);
  ASSERT_EQ(before.size(), after.size());
  int differences = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    for (std::size_t r = 0; r < before[i].size(); ++r)
      if (before[i][r] != after[i][r]) {
        ++differences;
        std::cout << "differs: " << i << " row " << r + 1 << ": " << before[i][r] << " -> " << after[i][r] << "\n";
      }
  EXPECT_EQ(differences, 0);
  EXPECT_TRUE(v.messages.empty());
}

TEST_F(AllowableEdits, ReadRestoresTheSavedState) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  const ResultFileContext& files = chain_->files;
  view.Cmb_Kyok0.Select(1);
  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  10");
  view.Cmb_Kyok1.Select(1);
  Open(view, EditFamily::BeamAllow, 0, 4, 1);
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
  // The status bar says what was written or read, and where.
  std::vector<std::string> status;
  view.ShowStatus = [&](const std::string& text) { status.push_back(text); };
  ASSERT_TRUE(view.WriteSavedCopies(files));
  const fs::path data = files.ProgramFolder / "DATA";
  EXPECT_TRUE(fs::exists(data / "allowable_stress_parallel.sbkB"));
  EXPECT_TRUE(fs::exists(data / "allowable_stress_parallel.HHkB"));
  const std::string where =
      (data / "allowable_stress_parallel.sbkB").string() + ", " + (data / "allowable_stress_parallel.HHkB").string();
  EXPECT_EQ(status, (std::vector<std::string>{"計算結果を保存しました: " + where}));
  // Stage A's readers read the copies back with the edited bars.
  SlabCheckData slab = chain_->run.results.slab;
  ASSERT_TRUE(ReadSlabCheckFile(files.ProgramFolder, files.CalFlag.DataName, files.CalFlag.DesignMethod, true, slab));
  EXPECT_EQ(slab.SlabAllowablePoints[1].BarSize1[0][0][0], 10);
  BeamCheckData beam = chain_->run.results.beam;
  ASSERT_TRUE(ReadBeamCheckFile(beam, BeamFileContextOf(files, 0, 0), true));
  for (int n = 0; n < 7; ++n) EXPECT_EQ(beam.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(n)].BarSize1[0], 41);

  // Further edits, then 計算結果読込 on the slab page.
  view.Cmb_Kyok0.Select(1);
  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  16");
  EXPECT_EQ(view.GridofKyok[0].Text(15, 1), "72.19");
  view.Cmb_Kyok0.Select(3);
  ASSERT_TRUE(view.ReadSavedCopies(files, 6));
  EXPECT_EQ(status.back(), "計算結果を読み込みました: " + where);
  EXPECT_EQ(view.PressedKey, "FB");
  EXPECT_TRUE(view.Tab_gm[2].Visible);
  EXPECT_EQ(view.Cmb_Kyok0.ListIndex(), 0);
  EXPECT_EQ(view.Cmb_KyP.Items(), (std::vector<std::string>{"上側", "下側"}));
  view.Cmb_Kyok0.Select(1);
  EXPECT_EQ(view.GridofKyok[0].Text(6, 1), "10");
  EXPECT_EQ(view.GridofKyok[0].Text(15, 1), "194.99");
  EXPECT_EQ(view.GridofKyok[0].Text(17, 1), "N.G.");
}

TEST_F(AllowableEdits, OkWritesTheWorkingFiles) {
  // A folder of its own: the working files are replaced.
  ChainRun own = RunExample("kelvane_edit_ok");
  EditView v(own.run.results);
  ResultsView& view = v.view;
  view.Cmb_Kyok0.Select(1);
  Open(view, EditFamily::SlabAllow, 0, 8, 3);
  Type(view, "100");
  view.Cmb_Kyok1.Select(1);
  Open(view, EditFamily::BeamAllow, 0, 4, 1);
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
  const std::string sigmaS = view.GridofKyok[0].Text(15, 3);
  const std::string beamSigmaS = view.GridofKyk_h[0].Text(15, 1);
  ASSERT_TRUE(view.WriteWorkingFiles(own.files));
  // 結果表示 again: the files as the show-results command reads them.
  ResultsData again = own.run.results;
  ASSERT_TRUE(ReadSlabCheckFile(own.files.ProgramFolder, own.files.CalFlag.DataName, own.files.CalFlag.DesignMethod,
                                false, again.slab));
  ASSERT_TRUE(ReadBeamCheckFile(again.beam, BeamFileContextOf(own.files, 0, 0), false));
  EXPECT_EQ(again.slab.SlabAllowablePoints[1].BarSpacing[1][0][0], 100);
  EXPECT_EQ(again.beam.CurrentBeamLine.CheckPoints[1].BarSize1[0], 41);
  EditView shown(again);
  shown.view.Cmb_Kyok0.Select(1);
  EXPECT_EQ(shown.view.GridofKyok[0].Text(8, 3), "100");
  EXPECT_EQ(shown.view.GridofKyok[0].Text(15, 3), sigmaS);
  shown.view.Cmb_Kyok1.Select(1);
  EXPECT_EQ(shown.view.GridofKyk_h[0].Text(4, 1), "41");
  EXPECT_EQ(shown.view.GridofKyk_h[0].Text(15, 1), beamSigmaS);

  // A working file that cannot be replaced: the message, and the edits stay.
  const fs::path slabFile = own.files.ProgramFolder / "DATA" / "allowable_stress_parallel.sbk";
  fs::remove(slabFile);
  fs::create_directories(slabFile / "blocked");
  const ResultsData held = v.results;
  EXPECT_FALSE(view.WriteWorkingFiles(own.files));
  ASSERT_EQ(v.messages.size(), 1u);
  EXPECT_EQ(v.messages[0].substr(0, v.messages[0].find('\r')), "計算結果を書き込めませんでした");
  EXPECT_EQ(v.results.slab, held.slab);
  fs::remove_all(own.folder);
}

TEST_F(AllowableEdits, ReadWithoutSavedCopies) {
  ChainRun own = RunExample("kelvane_edit_nosave");
  EditView v(own.run.results);
  ResultsView& view = v.view;
  view.Cmb_Kyok0.Select(1);
  Open(view, EditFamily::SlabAllow, 0, 6, 1);
  Pick(view, view.Cmb_Klist, EditorKind::Cmb_Klist, "  16");
  const ResultsData held = v.results;
  EXPECT_FALSE(view.ReadSavedCopies(own.files, 7));
  ASSERT_EQ(v.messages.size(), 1u);
  EXPECT_EQ(v.messages[0], "保存された計算結果がありません");
  EXPECT_EQ(v.results.slab, held.slab);
  EXPECT_EQ(v.results.beam, held.beam);
  EXPECT_EQ(view.PressedKey, "FB");
  EXPECT_EQ(view.Cmb_Kyok0.ListIndex(), 1);
  EXPECT_EQ(view.GridofKyok[0].Text(6, 1), "16");
  fs::remove_all(own.folder);
}

// The lines of a text file, without their ends.
std::vector<std::string> TextLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The saved copy of the beam check file as an older release wrote it
// (format 5, or `format`): the head lines of the frame program's working file, with the
// line's own bar counts (12 bars in one layer above, 8 + 4 in two layers
// below) and the stirrup line without its legs; then per beam line its flag
// and, for the upper and the lower side, the bar sizes of groups 1 to 3.
void WriteOlderSavedBeamCopy(const ResultFileContext& files, const BeamCheckData& beam,
                             const std::string& format = "5") {
  const fs::path data = files.ProgramFolder / "DATA";
  const std::vector<std::string> working = TextLines(data / beam.BeamFileName);
  ASSERT_GE(working.size(), 10u);
  ASSERT_EQ(working[0], "12");
  std::string copy = format + "\r\n";
  for (int line = 1; line <= 9; ++line) {
    std::string text = working[static_cast<std::size_t>(line)];
    if (line == 4) text = "1,12,0,0";
    if (line == 5) text = "2,8,4,0";
    if (line == 6)  // the legs of the two stirrup groups are not in a saved copy
      for (int item = 0; item < 2; ++item) text.erase(text.rfind(','));
    copy += text + "\r\n";
  }
  ASSERT_EQ(std::stoi(working[9]), beam.BeamLineCount);
  for (int i = 0; i < beam.BeamLineCount; ++i)
    copy += std::to_string(beam.BeamLines[static_cast<std::size_t>(i)].LineFlag) + "\r\n29,0,0\r\n22,22,0\r\n";
  std::ofstream(data / beam.SavedBeamFileName, std::ios::binary | std::ios::trunc) << copy;
}

// The lines of the report's beam check chapter from the first check point's
// heading to the end of its stresses (the chapter is CP932).
std::vector<std::string> FirstPointOfBeamChapter(const fs::path& programFolder) {
  std::ifstream in(programFolder / "WDX_080HK.PDT", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::optional<std::string> text = platform::Cp932ToUtf8(bytes);
  if (!text) return {};
  std::vector<std::string> lines;
  bool inPoint = false;
  std::istringstream all(*text);
  for (std::string line; std::getline(all, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "00  支点部 1") inPoint = true;
    if (!inPoint) continue;
    if (line == "$0  WDX_HKY99.PFM") break;
    lines.push_back(line);
  }
  return lines;
}

// The same on a file: the example's beam check file written in the older
// layout (first line 5, as the layouts 1 to 9 are written back) and read as
// the show-results command reads it. A bar changed at the second support
// point is checked with the depth and moment the file gives the point.
TEST(OlderWorkingFile, ABarChangedIsCheckedWithItsDepthAndMoment) {
  ChainRun own = RunProject(AllowableExampleProject(), "kelvane_edit_older_working");
  const BeamFileContext context = BeamFileContextOf(own.files, 0, 0);
  BeamCheckData written = own.run.results.beam;
  written.BeamFileFormat = -5;
  // The older layout holds the section values once per line: those of the
  // second support point.
  BeamLineRecord& line = written.CurrentBeamLine;
  const BeamCheckPoint& second = line.CheckPoints.at(1);
  for (std::size_t side = 0; side < 2; ++side) {
    line.LineValues[6][side] = second.EffectiveDepth[side];
    line.LineValues[7][side] = second.SteelArea[side];
    line.LineValues[8][side] = second.SteelRatio[side];
    line.LineValues[9][side] = second.NeutralAxisRatio[side];
    line.LineValues[10][side] = second.LeverArmRatio[side];
  }
  ASSERT_TRUE(WriteBeamCheckFile(written, context, false));
  ASSERT_EQ(TextLines(own.files.ProgramFolder / "DATA" / written.BeamFileName).at(0), "5");
  ResultsData older = own.run.results;
  ASSERT_TRUE(ReadBeamCheckFile(older.beam, context, false));
  ASSERT_EQ(older.beam.BeamFileFormat, 5);
  older.beam.CurrentBeamLine.EditMethod = 2;
  EditView v(older);
  ResultsView& view = v.view;
  const ResultGrid& b = view.GridofKyk_h[0];
  const ResultGrid& s = view.GridofKyk_h[1];
  view.Cmb_Kyok1.Select(1);  // 支点部 2
  const std::vector<std::string> lowerAsRead = Column(b, 2, kBeamBendingRows);
  Open(view, EditFamily::BeamAllow, 0, 4, 1);
  Pick(view, view.Cmb_Klist1, EditorKind::Cmb_Klist1, "  41");
  EXPECT_TRUE(v.messages.empty());
  EXPECT_EQ(v.results.beam.BeamFileFormat, 15);
  // 12 D41 (41.3 mm), n = 8, from the shown b, d and M:
  // As = 12 × π/4 × 41.3², np = n As / (b d), k = √(np² + 2np) − np,
  // j = 1 − k/3, σc = 2M / (k j b d²), σs = M / (As j d).
  const double w = std::stod(b.Text(1, 1)), d = std::stod(b.Text(2, 1)), M = std::stod(b.Text(3, 1)) * 1e6;
  ASSERT_EQ(Column(b, 1, {1, 2, 3, 4, 5}), (std::vector<std::string>{"1200", "1350", "2240.530", "41", "12"}));
  // As 16075.7, k 0.326908, j 0.891031: σc 7.034, σs 115.865 (as above).
  EXPECT_EQ(Column(b, 1, {11, 12, 15, 17}), (std::vector<std::string>{"0.327", "7.03", "115.87", "O.K."}));
  const double As = 12 * 3.14159265358979 / 4 * 41.3 * 41.3;
  const double np = 8 * As / (w * d), k = std::sqrt(np * np + 2 * np) - np, j = 1 - k / 3;
  EXPECT_NEAR(std::stod(s.Text(2, 1)), As, 0.06);
  EXPECT_NEAR(std::stod(b.Text(11, 1)), k, 0.0006);
  EXPECT_NEAR(std::stod(b.Text(12, 1)), 2 * M / (k * j * w * d * d), 0.006);
  EXPECT_NEAR(std::stod(b.Text(15, 1)), M / (As * j * d), 0.006);
  EXPECT_EQ(Column(b, 2, kBeamBendingRows), lowerAsRead);
  fs::remove_all(own.folder);
}

// A saved copy an older release wrote gives the beam its bars alone: after
// 計算結果読込 every check point is rechecked with them, and the report
// printed after O.K. shows the bars beside their own area and stresses, not
// those of the bars held before. The shipped example, whose first support
// point has 12 D35 above and 8 + 4 D25 below.
TEST(OlderSavedCopy, IsRecheckedWithItsBarsAndPrintedSo) {
  ChainRun own = RunProject(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "allowable_stress_parallel.qdm",
                            "kelvane_edit_older_copy");
  EditView v(own.run.results);
  ResultsView& view = v.view;
  const ResultGrid& b = view.GridofKyk_h[0];
  const ResultGrid& s = view.GridofKyk_h[1];
  view.Cmb_Kyok1.Select(0);
  ASSERT_EQ(Column(b, 1, {1, 2, 3, 4, 5, 15}),
            (std::vector<std::string>{"1200", "1330", "1743.899", "35", "12", "126.28"}));
  ASSERT_EQ(Column(b, 2, {1, 2, 3, 4, 5, 6, 7}),
            (std::vector<std::string>{"1200", "1300", "766.403", "25", "8", "25", "4"}));
  // The slab's copy as 計算結果保存 writes it; the beam's replaced by the older one.
  ASSERT_TRUE(view.WriteSavedCopies(own.files));
  // A negative format value is read in the older layout too, but raised it
  // still lets no point be rechecked: the copy is refused, by its name, and
  // nothing held changes.
  ASSERT_NO_FATAL_FAILURE(WriteOlderSavedBeamCopy(own.files, v.results.beam, "-3"));
  const ResultsData held = v.results;
  EXPECT_FALSE(view.ReadSavedCopies(own.files, 7));
  ASSERT_EQ(v.messages.size(), 1u);
  const fs::path copy = own.files.ProgramFolder / "DATA" / "allowable_stress_parallel.HHkB";
  EXPECT_EQ(v.messages[0], "計算結果を読み込めませんでした\r" + copy.string() + ": format -3 cannot be rechecked");
  EXPECT_EQ(v.results.beam, held.beam);
  EXPECT_EQ(v.results.slab, held.slab);
  v.messages.clear();

  ASSERT_NO_FATAL_FAILURE(WriteOlderSavedBeamCopy(own.files, v.results.beam));
  ASSERT_TRUE(view.ReadSavedCopies(own.files, 7));
  EXPECT_TRUE(v.messages.empty()) << v.messages[0];
  // Raised as a save raises it: the set is handled as written since.
  EXPECT_EQ(v.results.beam.BeamFileFormat, 15);

  // Worked by hand for the first support point, cracked section, n = 8,
  // b = 1200, d = h − effective cover = 1450 − 120 = 1330 above and
  // 1450 − 150 = 1300 below, M = 1743.899 and 766.403 kN·m as analysed:
  // above 12 D29 (28.6 mm): As = 12 × π/4 × 28.6² = 7709.09,
  //   np = 8 × 7709.09 / (1200 × 1330) = 0.038642, k = √(np² + 2np) − np =
  //   0.242031, j = 1 − k/3 = 0.919323, σc = 2M / (k j b d²) = 7.385,
  //   σs = M / (As j d) = 185.011;
  // below 8 + 4 D22 (22.2 mm): As = 12 × π/4 × 22.2² = 4644.91,
  //   np = 0.023820, k = 0.195742, j = 0.934753, σc = 4.131, σs = 135.781.
  view.Cmb_Kyok1.Select(0);
  EXPECT_EQ(Column(b, 1, {2, 3, 4, 5, 11, 12, 15}),
            (std::vector<std::string>{"1330", "1743.899", "29", "12", "0.242", "7.38", "185.01"}));
  EXPECT_EQ(s.Text(2, 1), "7709.1");
  EXPECT_EQ(Column(b, 2, {2, 3, 4, 5, 6, 7, 11, 12, 15}),
            (std::vector<std::string>{"1300", "766.403", "22", "8", "22", "4", "0.196", "4.13", "135.78"}));
  EXPECT_EQ(s.Text(2, 2), "4644.9");
  // Every other point too: its own M and d with the bars read, as above.
  const double n = 8, w = 1200, pi = 3.14159265358979;
  const double area[2] = {12 * pi / 4 * 28.6 * 28.6, 12 * pi / 4 * 22.2 * 22.2};
  for (int m = 0; m < view.Cmb_Kyok1.ListCount(); ++m) {
    view.Cmb_Kyok1.Select(m);
    for (int side = 0; side < 2; ++side) {
      const double d = std::stod(b.Text(2, side + 1)), M = std::stod(b.Text(3, side + 1)) * 1e6;
      const double np = n * area[side] / (w * d), k = std::sqrt(np * np + 2 * np) - np, j = 1 - k / 3;
      EXPECT_NEAR(std::stod(s.Text(2, side + 1)), area[side], 0.06) << m << " " << side;
      EXPECT_NEAR(std::stod(b.Text(12, side + 1)), 2 * M / (k * j * w * d * d), 0.006) << m << " " << side;
      EXPECT_NEAR(std::stod(b.Text(15, side + 1)), M / (area[side] * j * d), 0.006) << m << " " << side;
    }
  }

  // O.K., then the report from the working files.
  ASSERT_TRUE(view.WriteWorkingFiles(own.files));
  std::string errors;
  const fs::path err = own.folder / "mirolet.stderr";
  const int status = std::system(("cd '" + own.files.ProgramFolder.string() + "' && ./mirolet > /dev/null 2> '" +
                                  err.string() + "'").c_str());
  ASSERT_EQ(status, 0) << std::ifstream(err).rdbuf();
  const std::vector<std::string> printed = FirstPointOfBeamChapter(own.files.ProgramFolder);
  const std::vector<std::string> expected = {"10  D29     12 本 ", "30  D22      8 本 ", "30  D22      4 本 ",
                                             "10    7709.1",       "13    7.38",         "16  185.01",
                                             "30    4644.9",       "33    4.13",         "36  135.78"};
  auto at = printed.begin();
  for (const std::string& line : expected) {
    at = std::find(at, printed.end(), line);
    EXPECT_TRUE(at != printed.end()) << "not printed in order: " << line;
  }
  fs::remove_all(own.folder);
}

TEST_F(AllowableEdits, ListWindowLayout) {
  EditView v(chain_->run.results);
  ResultsView& view = v.view;
  view.ShowResultList();
  const ResultListView& list = view.ListWindow;
  EXPECT_EQ(list.GridofRTList[0].Cols(), 3);
  EXPECT_EQ(list.GridofRTList[0].Rows(), 5);
  EXPECT_EQ(list.GridofRTList[1].Cols(), 3);
  EXPECT_EQ(list.GridofRTList[1].Rows(), 8);
  EXPECT_EQ(list.GridofRTList[0].Width(), 3900);
  EXPECT_EQ(list.GridofRTList[1].Width(), 3900);
  EXPECT_EQ(list.TabWidth, 4620);
  EXPECT_EQ(list.FormWidth, 4760);
  EXPECT_EQ(list.FormHeight, 5000);
  EXPECT_EQ(list.TabHeight, 4580);
  EXPECT_EQ(list.Bt_OK[0].Left, 3095);
  EXPECT_EQ(list.Bt_OK[1].Left, 3095);
  EXPECT_EQ(list.Bt_OK[0].Top, 600 + list.GridofRTList[0].Height() + 150);
  EXPECT_EQ(list.GridofRTList[1].Text(0, 1), "曲げ");
  EXPECT_EQ(list.GridofRTList[1].Text(0, 2), "せん断");
  EXPECT_EQ(list.GridofRTList[0].Text(2, 0), "S2 床版");
  EXPECT_EQ(list.GridofRTList[1].Text(5, 0), "支間部 1");
  for (const ListHeaderBox& box : list.Txt_Lbl) EXPECT_FALSE(box.Visible);
  for (const ListHeaderBox& box : list.Txt_Dmy) EXPECT_FALSE(box.Visible);
  for (int t = 0; t < 2; ++t)
    for (int r = 1; r < list.GridofRTList[t].Rows(); ++r)
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(list.GridofRTList[t].Text(r, c), "○") << t << r << c;
}

std::vector<std::string> AllTexts(const std::array<ResultGrid, 9>& grids) {
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < grids.size(); ++k)
    for (int r = 0; r < grids[k].Rows(); ++r)
      for (int c = 0; c < grids[k].Cols(); ++c)
        texts.push_back(std::to_string(k) + "(" + std::to_string(r) + "," + std::to_string(c) + ") " +
                        grids[k].Text(r, c));
  return texts;
}

// On the template run: picking the designation a cell already shows
// rechecks to what the analysis computed, slab and beam, every page. The
// stirrup stress σwd agrees too: where the concrete carries the shear
// (Vs ≤ 0.7 Vcd) the desktop check leaves it 0, as the frame analysis writes
// it. Some shown values differ by one unit of their last digit, and are
// meant to; nothing may differ by more:
// - σse of the slab crack-width grid ("##0.00"): the builder prints it to 3
//   decimals into the slab check file, so the grid rounds a rounded value
//   (a σse whose fourth decimal is 4, held with a third decimal of 5, shows
//   one unit higher), while the desktop check keeps σse whole and shows the
//   value correctly rounded: on the template S2's 74.37 from the file's
//   74.365 against 74.36 rechecked. Rounding the desktop's σse to the file's 3
//   decimals would show the less exact figure.
// - Vrpd of the slab punching fatigue grid, (Vpcd − Vpd) (1 − log10 Np / 14):
//   the builder takes the permanent punching force Vpd as it computes it,
//   the desktop check as the slab check file holds it, to 3 decimals (both
//   take the same Vpcd to 3 decimals and the same Np, the cycles to 3
//   decimals). Half a unit of Vpd's last decimal moves Vrpd by about
//   0.0005 × 0.64 = 0.0003 kN, which may carry the shown third decimal.
// Every slab panel and beam check point of a limit-state run, an unchanged
// bar picked again (four slab columns, both beam sides, EditMethod 2): the
// shown values that change, as "member grid(row,col) before -> after".
std::vector<std::string> UnchangedBarDifferences(ChainRun& chain) {
  ResultsData results = chain.run.results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews pages;
  ResultsView view(results, state, host, pages);
  view.Load();
  std::vector<std::string> differences;
  auto compare = [&differences](const std::string& member, const std::vector<std::string>& before,
                                const std::vector<std::string>& after) {
    EXPECT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
      if (after[i] != before[i]) differences.push_back(member + " " + before[i] + " -> " + after[i].substr(after[i].find(' ') + 1));
  };
  std::vector<SlabQuad> fileSe;
  for (const SlabCheckPointLimit& point : results.slab.SlabLimitPoints) fileSe.push_back(point.SteelStressSe);
  for (int member = 0; member < view.Cmb_Genk0[0].ListCount(); ++member) {
    for (int p = 0; p < 3; ++p) view.Cmb_Genk0[static_cast<std::size_t>(p)].Select(member);
    const auto before = AllTexts(view.GridofGenk);
    for (int col = 1; col <= 4; ++col) {
      Open(view, EditFamily::SlabLimit, 0, 6, col);
      EXPECT_TRUE(view.Cmb_Glist[0].Visible());
      view.CommitEditor(EditorKind::Cmb_Glist, 0);
    }
    compare(view.Cmb_Genk0[0].List(member), before, AllTexts(view.GridofGenk));
  }
  // σse rechecks to the builder's value to the 3 decimals it printed.
  for (std::size_t m = 0; m < fileSe.size(); ++m)
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(results.slab.SlabLimitPoints[m].SteelStressSe[i][j], fileSe[m][i][j], 0.0005)
            << "S" << m + 1 << " " << i << j;
  results.beam.CurrentBeamLine.EditMethod = 2;
  for (int member = 0; member < view.Cmb_Genk1[0].ListCount(); ++member) {
    for (int p = 0; p < 3; ++p) view.Cmb_Genk1[static_cast<std::size_t>(p)].Select(member);
    const auto before = AllTexts(view.GridofGnk_h);
    for (int col = 1; col <= 2; ++col) {
      Open(view, EditFamily::BeamLimit, 0, 5, col);
      EXPECT_TRUE(view.Cmb_Glist1[0].Visible());
      view.CommitEditor(EditorKind::Cmb_Glist1, 0);
    }
    compare(view.Cmb_Genk1[0].List(member), before, AllTexts(view.GridofGnk_h));
  }
  return differences;
}

TEST(TemplateEdits, UnchangedBarsRecheckToTheSameValues) {
  ChainRun chain = RunExample("kelvane_edit_template_same", true);
  ASSERT_NE(chain.run.results.slab.Header.DesignMethod, 0);
  EXPECT_EQ(UnchangedBarDifferences(chain), (std::vector<std::string>{
                                                "S2 床版 1(10,3) 74.37 -> 74.36",
                                            }));
  fs::remove_all(chain.folder);
}

// The shipped limit-state examples: the same agreement, with last digits
// that differ for the same reasons:
// - σse of the slab crack-width grid, as on the template (panel S1 of the
//   two-vehicle example's f'ck 30 deck; the crane example's S2 is held as
//   88.935 and rechecks to 88.93).
struct ExampleDifferences {
  const char* example;
  std::vector<std::string> differences;
};

TEST(ExampleEdits, UnchangedBarsRecheckToTheSameValues) {
  const ExampleDifferences examples[] = {
      {"inclined_piles_crane", {"S2 床版 1(10,2) 88.94 -> 88.93"}},
      {"two_vehicles_influence", {"S1 床版 1(10,1) 21.74 -> 21.73", "S1 床版 1(10,2) 24.68 -> 24.67"}},
  };
  for (const ExampleDifferences& row : examples) {
    SCOPED_TRACE(row.example);
    ChainRun chain = RunProject(fs::path(DRAVIK_SOURCE_DIR) / "examples" / (std::string(row.example) + ".qdm"),
                                std::string("kelvane_edit_same_") + row.example);
    ASSERT_NE(chain.run.results.slab.Header.DesignMethod, 0);
    EXPECT_EQ(UnchangedBarDifferences(chain), row.differences);
    fs::remove_all(chain.folder);
  }
}

// "O.K." unless one of the verdict cells (row, col) of the grid says "N.G.";
// "────" and blank cells carry no verdict.
bool GridPasses(const ResultGrid& g, std::vector<std::pair<int, int>> cells) {
  for (auto [r, c] : cells)
    if (g.Text(r, c) == "N.G.") return false;
  return true;
}

// On the template run (limit-state design): every mark of the list says what
// the result grids say for the same member, both sides and all cells.
TEST(TemplateMarks, FollowTheGrids) {
  ChainRun chain = RunExample("kelvane_edit_template", true);
  ResultsData results = chain.run.results;
  ResultWindowState state;
  FakeHost host;
  LimitStateViews pages;
  ResultsView view(results, state, host, pages);
  view.Load();
  view.ShowResultList();
  const bool chloride = results.slab.Header.ChlorideCheckOn != 0;
  const ResultGrid& slabList = view.ListWindow.GridofRTList[0];
  auto row = [](int r, int n) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 1; c <= n; ++c) cells.push_back({r, c});
    return cells;
  };
  for (int n = 0; n < view.Cmb_Genk0[0].ListCount(); ++n) {
    for (int p = 0; p < 3; ++p) view.Cmb_Genk0[static_cast<std::size_t>(p)].Select(n);
    std::vector<bool> expected;
    bool bending = true;
    for (int side = 0; side < 2; ++side) {
      view.SideButtonClick(SideButtons::Bt_Pmg, side);
      bending = bending && GridPasses(view.GridofGenk[0], row(15, 4));
    }
    expected = {bending, GridPasses(view.GridofGenk[3], row(10, 1)), GridPasses(view.GridofGenk[1], row(13, 4)),
                GridPasses(view.GridofGenk[4], row(12, 2))};
    if (chloride) expected.push_back(GridPasses(view.GridofGenk[7], row(12, 4)));
    expected.push_back(GridPasses(view.GridofGenk[5], row(4, 4)) && GridPasses(view.GridofGenk[5], row(7, 4)));
    expected.push_back(GridPasses(view.GridofGenk[8], row(5, 1)));
    for (std::size_t c = 0; c < expected.size(); ++c)
      EXPECT_EQ(slabList.Text(n + 2, static_cast<int>(c) + 1), expected[c] ? "○" : "×") << "S" << n + 1 << " col " << c + 1;
  }
  const ResultGrid& beamList = view.ListWindow.GridofRTList[1];
  ASSERT_NE(results.beam.BeamFileFormat, 0);
  for (int n = 0; n < view.Cmb_Genk1[0].ListCount(); ++n) {
    for (int p = 0; p < 3; ++p) view.Cmb_Genk1[static_cast<std::size_t>(p)].Select(n);
    std::vector<bool> expected{GridPasses(view.GridofGnk_h[0], row(17, 2)), GridPasses(view.GridofGnk_h[3], row(14, 2)),
                               GridPasses(view.GridofGnk_h[3], row(17, 2)), GridPasses(view.GridofGnk_h[1], row(17, 2)),
                               GridPasses(view.GridofGnk_h[4], row(14, 2))};
    if (chloride) expected.push_back(GridPasses(view.GridofGnk_h[7], {{11, 2}}));
    expected.push_back(GridPasses(view.GridofGnk_h[5], row(3, 2)) && GridPasses(view.GridofGnk_h[5], row(6, 2)));
    expected.push_back(GridPasses(view.GridofGnk_h[8], row(8, 2)));
    for (std::size_t c = 0; c < expected.size(); ++c)
      EXPECT_EQ(beamList.Text(n + 2, static_cast<int>(c) + 1), expected[c] ? "○" : "×")
          << view.Cmb_Genk1[0].List(n) << " col " << c + 1;
  }
  fs::remove_all(chain.folder);
}

}  // namespace
}  // namespace dravik::kelvane::ui
