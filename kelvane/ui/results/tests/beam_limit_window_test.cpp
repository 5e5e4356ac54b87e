// The limit-state beam pages in the results window, on the crane example's
// results by check point (the whole chain) and by load case (its normal
// analysis): the grids stand where the form puts them, show what the views
// wrote, and each page is written to figshots/ in both variants. And the
// allowable-stress beam page on a normal analysis, whose bars cannot be
// changed in the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <iostream>
#include <vector>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/testkit/fakes.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/results/limit_state_views.h"
#include "kelvane/ui/results/results_window.h"
#include "beam_limit_runs.h"
#include "results_fakes.h"

namespace dravik::kelvane::ui {
namespace {

using namespace results_test;

struct Window {
  explicit Window(ResultsData& results) : window(results, state, host, views, ResultFileContext{}, messages) {}
  ResultWindowState state;
  FakeHost host;
  LimitStateViews views;
  testkit::FakeMessages messages;
  ResultsWindow window;
};

void ExpectPlace(QWidget* widget, TwipsRect expected) {
  const TwipsRect shown = GeometryTwips(widget);
  EXPECT_NEAR(shown.left, expected.left, 15);
  EXPECT_NEAR(shown.top, expected.top, 15);
  EXPECT_NEAR(shown.width, expected.width, 15);
  EXPECT_NEAR(shown.height, expected.height, 15);
}

// Opens the beam tab set and writes each page, and the chloride grid, to
// figshots/ as results-limit-beam-<variant>-<page>.
void ShootBeamPages(Window& w, const std::string& variant) {
  w.window.Load();
  w.window.show();
  w.window.Toolbar1->Press("Bm");
  QApplication::processEvents();
  TabControl* beam = w.window.Tab_gm[1];
  ASSERT_TRUE(beam->isVisible());
  ExpectPlace(w.window.GridofGnk_h[0], TwipsRect{1020, 1020, 4300, 5500});
  ExpectPlace(w.window.GridofGnk_h[3], TwipsRect{6330, 1020, 4300, 5500});
  const ResultsView& view = w.window.view();
  for (int g : {0, 3}) {
    for (int r = 0; r < view.GridofGnk_h[g].Rows(); ++r)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(w.window.GridofGnk_h[g]->TextMatrix(r, c), view.GridofGnk_h[g].Text(r, c));
  }
  EXPECT_EQ(w.window.GridofGnk_h[0]->CellBackColor(5, 1), QColor(128, 255, 255));
  testkit::Figshot(&w.window, QString::fromStdString("results-limit-beam-" + variant + "-ultimate"));
  beam->SetTab(1);
  QApplication::processEvents();
  ExpectPlace(w.window.GridofGnk_h[4], TwipsRect{6330, 1020, 4300, 4600});
  testkit::Figshot(&w.window, QString::fromStdString("results-limit-beam-" + variant + "-serviceability"));
  w.window.Bt_Change[1]->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.window.GridofGnk_h[7]->isVisible());
  ExpectPlace(w.window.GridofGnk_h[7], TwipsRect{1020, 1020, 4300, 3700});
  testkit::Figshot(&w.window, QString::fromStdString("results-limit-beam-" + variant + "-chloride"));
  beam->SetTab(2);
  QApplication::processEvents();
  ExpectPlace(w.window.GridofGnk_h[5], TwipsRect{6330, 1020, 4300, 2200});
  ExpectPlace(w.window.GridofGnk_h[8], TwipsRect{6330, 3510, 4300, 2800});
  testkit::Figshot(&w.window, QString::fromStdString("results-limit-beam-" + variant + "-fatigue"));
}

TEST(BeamLimitWindow, ByCheckPoint) {
  ResultsData results = ChainResults(std::filesystem::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm",
                                     "kelvane_beam_limit_window_point");
  for (const BeamLineRecord& line : results.beam.BeamLines)
    if (line.LineFlag != 0 && line.CheckPointCount > 0) results.beam.CurrentBeamLine = line;
  ASSERT_NE(results.beam.BeamFileFormat, 0);
  Window w(results);
  ShootBeamPages(w, "point");
  // Choosing another check point: the view's fill and the copy into the
  // window, as the engineer sees it.
  ComboBox* points = w.window.Cmb_Genk1[2];
  ASSERT_GT(points->count(), 1);
  QElapsedTimer timer;
  timer.start();
  points->setCurrentIndex(points->count() - 1);
  emit points->activated(points->count() - 1);
  QApplication::processEvents();
  std::cout << "Choosing another check point took " << timer.nsecsElapsed() / 1.0e6 << " ms\n";
  EXPECT_EQ(w.window.view().state().BeamPageMember[2], points->count() - 1);
  testkit::Figshot(&w.window, "results-limit-beam-point-fatigue-last");
  w.window.close();
}

// The N.G. of every check below its grid, with its value, relation and
// limit, as the engineer reads them beside the red verdict.
TEST(BeamLimitWindow, EveryNotOkSaysWhyBelowItsGrid) {
  ResultsData results = ChainResults(std::filesystem::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm",
                                     "kelvane_beam_limit_window_ng");
  for (const BeamLineRecord& line : results.beam.BeamLines)
    if (line.LineFlag != 0 && line.CheckPointCount > 0) results.beam.CurrentBeamLine = line;
  BeamCheckPoint& p = results.beam.CurrentBeamLine.CheckPoints[0];
  p.ShearRatio[1] = 1.694;
  p.WebCrushingRatio[0] = 1.25;
  p.CrackWidth[1] = p.CrackWidthLimit[1] + 0.05;
  Window w(results);
  w.window.Load();
  w.window.show();
  w.window.Toolbar1->Press("Bm");
  QApplication::processEvents();
  // The page's notes below its left grid, clear of the buttons at its foot.
  QLabel* note = w.window.Lbl_BeamNote[0];
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(note->text().toStdString(), "下側：γi・Vd/Vyd = 1.694 > 1.00　上側：γi・Vd/Vwcd = 1.250 > 1.00");
  const QRect grid = w.window.GridofGnk_h[0]->geometry();
  EXPECT_GE(note->geometry().top(), grid.bottom());
  EXPECT_LT(note->geometry().right(), w.window.Bt_Read[3]->geometry().left());
  EXPECT_LE(note->geometry().bottom(), note->parentWidget()->height());
  EXPECT_LE(note->heightForWidth(note->width()), note->height());  // every line shows
  testkit::Figshot(&w.window, "results-limit-beam-point-ng-ultimate");
  w.window.Tab_gm[1]->SetTab(1);
  QApplication::processEvents();
  QLabel* crack = w.window.Lbl_BeamNote[1];
  ASSERT_TRUE(crack->isVisible());
  EXPECT_TRUE(crack->text().startsWith(QString::fromUtf8("下側：W = "))) << crack->text().toStdString();
  testkit::Figshot(&w.window, "results-limit-beam-point-ng-serviceability");
  w.window.close();
}

TEST(BeamLimitWindow, ByLoadCase) {
  ResultsData results = NormalAnalysisResults("kelvane_beam_limit_window_case");
  ASSERT_EQ(results.beam.BeamFileFormat, 0);
  Window w(results);
  ShootBeamPages(w, "case");
  EXPECT_EQ(w.window.Cmb_Genk1[2]->itemText(0), "クレーン時");
  w.window.close();
}

// The allowable-stress example's normal analysis in the window: a bar picked
// for the results by load case is refused with the box the other refusal
// shows (the application's title, no icon), the page keeps what it showed,
// and O.K. writes hbz_data.csv back with the frame program's bars and
// stresses, so that the report prints no bar beside the stresses of another.
TEST(BeamByCaseWindow, BarEditIsRefusedAndOkWritesTheSetAsTheFrameProgramLeftIt) {
  namespace fs = std::filesystem;
  const fs::path folder = RunFolder("kelvane_beam_by_case_refusal");
  const fs::path run = folder / "run";
  fs::create_directories(folder);
  const fs::path project = folder / "allowable.qdm";
  fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "allowable_stress_parallel.qdm", project);
  // The frame without influence lines, in allowable-stress design.
  kelvane::testing::ReplaceProjectLine(project, kelvane::testing::kPierTypeLabel, 3, "          0          0          0");
  kelvane::testing::RunBuilderAndFrame(project, run, {"0", "ALLOW", "1,0", "1"});
  ResultFileContext files;
  files.ProgramFolder = run;
  files.CalFlag.DataName = "ALLOW";
  files.CalFlag.Direction = 1;
  ResultsData results;
  InitBarTable(results.bars);
  results.combinations = {1, 1};
  ASSERT_TRUE(ReadSlabCheckFile(run, "ALLOW", 0, false, results.slab));
  ASSERT_EQ(results.slab.Header.DesignMethod, 0);
  const BeamFileContext context = BeamFileContextOf(files, 0, results.slab.Header.ChlorideCheckOn);
  ASSERT_TRUE(ReadBeamCheckFile(results.beam, context, false));
  ASSERT_EQ(results.beam.BeamFileFormat, 0);
  results.beam.CurrentBeamLine.LineFlag = 1;
  const BeamCaseResults analysed = results.beam.CaseResults;
  {
    ResultWindowState state;
    FakeHost host;
    LimitStateViews views;
    testkit::FakeMessages messages;
    ResultsWindow win(results, state, host, views, files, messages);
    win.Load();
    win.show();
    win.activateWindow();
    QApplication::processEvents();
    win.Toolbar1->Press("Bm");
    QApplication::processEvents();
    FlexGrid* grid = win.GridofKyk_h[0];
    const std::string held = grid->TextMatrix(4, 1);
    ASSERT_EQ(std::stod(held), analysed.CaseBarSize1[0]);
    std::vector<std::string> shown;
    for (int r = 1; r < 18; ++r) shown.push_back(grid->TextMatrix(r, 1));
    grid->setFocus();
    grid->SetRow(4);
    grid->SetCol(1);
    emit grid->Click();
    emit grid->DblClick();
    QApplication::processEvents();
    ComboBox* list = win.Cmb_Klist1[0];
    ASSERT_TRUE(list->isVisible());
    const int pick = list->findText(held == "32" ? "  29" : "  32");
    ASSERT_GE(pick, 0);
    list->setCurrentIndex(pick);
    emit list->activated(pick);
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "この計算結果の形式では照査をやり直せないため、鉄筋を変更できません\r形式 0");
    EXPECT_EQ(messages.shown[0].title, "");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 1);
    for (int r = 1; r < 18; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), shown[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(results.beam.CaseResults, analysed);
    win.Bt_OK[7]->click();
    QApplication::processEvents();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(win.isVisible());
  }
  BeamCheckData written;
  ASSERT_TRUE(ReadBeamCheckFile(written, context, false));
  EXPECT_EQ(written.BeamFileFormat, 0);
  EXPECT_EQ(written.CaseResults, analysed);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace dravik::kelvane::ui
