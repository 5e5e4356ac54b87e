#include "kelvane/ui/views/section_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <memory>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/views/tests/section_fixtures.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui {
namespace {

using testing::LoadProject;

// Page 6 in a frame of the page's size, on a project.
struct Page {
  testing::LoadedProject p;
  std::int16_t sw = -1;
  std::int16_t mode = -1;
  std::unique_ptr<QFrame> frame = std::make_unique<QFrame>();
  SectionView* view = nullptr;

  explicit Page(const std::string& project) : Page(LoadProject(project)) {}
  explicit Page(testing::LoadedProject project) : p(std::move(project)) {
    frame->resize(ToPixels(11715), ToPixels(6795));
    SectionView::Host host;
    host.frame = frame.get();
    host.input = [this] { return p.Input(); };
    host.bandState = &sw;
    host.zoomMode = &mode;
    view = new SectionView(host);
    view->Op_gm61[0]->SetValue(true);  // the start-up selection
    // Page 1 lays its rows out: the row list is filled and its first entry
    // shown; then the page is shown.
    view->RefillRowList(p.rowCounts, p.rows.Perp, p.rows.Par);
    view->BeforeShow();
    view->AfterShow();
  }
  QStringList Entries() const {
    QStringList e;
    for (int i = 0; i < view->Cmb_gm60->count(); ++i) e << view->Cmb_gm60->itemText(i);
    return e;
  }
  QString Shown() const { return view->Cmb_gm60->currentText(); }
  void Figshot(const char* name) {
    frame->show();
    QApplication::processEvents();
    EXPECT_FALSE(testkit::Figshot(frame.get(), name).isEmpty());
  }
};

QString U(const char* s) { return QString::fromUtf8(s); }

TEST(SectionView, TemplateStartsAcrossTheFaceLineOnTheFirstRow) {
  Page page("support/NEWFILE.QDM");
  SectionView& v = *page.view;
  EXPECT_EQ(page.Entries(), (QStringList{U("法線平行方向　杭       1  列目"), U("法線平行方向　杭       2  列目"),
                                         U("法線平行方向　杭       3  列目")}));
  EXPECT_EQ(page.Shown(), U("法線平行方向　杭       1  列目"));
  EXPECT_EQ(v.Geometry().SectionPoints.Count, 34);
  EXPECT_EQ(v.Geometry().SectionLines.Count, 26);
  EXPECT_NEAR(v.Window().Scale, 385.0 / 42.9, 1e-12);
  EXPECT_FALSE(v.Op_gm6[0]->Value());
  EXPECT_FALSE(v.Op_gm6[1]->Value());
  // The third row too: every entry names a row of the input.
  v.StepButtonClick(3);
  EXPECT_EQ(page.Shown(), U("法線平行方向　杭       3  列目"));
  EXPECT_EQ(v.Geometry().SectionPileRow, 3);
  EXPECT_EQ(v.Geometry().SectionPoints.Count, 34);
  v.StepButtonClick(0);
  page.Figshot("page6_template_across");
}

TEST(SectionView, DirectionAlongTheFaceLineListsThePerpendicularRows) {
  Page page("support/NEWFILE.QDM");
  SectionView& v = *page.view;
  v.StepButtonClick(2);
  EXPECT_EQ(v.SectionRowIndex, 1);
  v.Op_gm61[1]->SetValue(true);
  EXPECT_EQ(page.Entries(), (QStringList{U("法線直角方向　杭       1  列目"), U("法線直角方向　杭       2  列目")}));
  // Changing the direction always shows the first entry.
  EXPECT_EQ(page.Shown(), U("法線直角方向　杭       1  列目"));
  EXPECT_EQ(v.SectionRowIndex, 0);
  EXPECT_EQ(v.Geometry().SectionPoints.Count, 49);
  EXPECT_EQ(v.Geometry().SectionLines.Count, 37);
  EXPECT_NEAR(v.Window().Xmin + v.Window().Xmax, 15.0, 1e-9);  // −1.5 … 16.5 about 7.5
  // "<" on the first entry and ">" on the last change nothing.
  v.StepButtonClick(1);
  EXPECT_EQ(page.Shown(), U("法線直角方向　杭       1  列目"));
  v.StepButtonClick(2);
  v.StepButtonClick(2);
  EXPECT_EQ(page.Shown(), U("法線直角方向　杭       2  列目"));
  EXPECT_EQ(v.SectionRowIndex, 1);
  EXPECT_EQ(v.Geometry().SectionPileRow, 2);
  v.StepButtonClick(0);
  page.Figshot("page6_template_along");
  v.Op_gm61[0]->SetValue(true);
  EXPECT_EQ(page.Shown(), U("法線平行方向　杭       1  列目"));
}

TEST(SectionView, StepButtonsDoNothingOnAnEmptyList) {
  Page page("support/NEWFILE.QDM");
  SectionView& v = *page.view;
  FillCombo(v.Cmb_gm60, {});
  for (int i = 0; i < 4; ++i) v.StepButtonClick(i);
  EXPECT_EQ(v.Cmb_gm60->count(), 0);
  // With no entry shown nothing is rebuilt: the section before stays.
  v.RowListClick();
  EXPECT_EQ(v.Geometry().SectionPoints.Count, 34);
}

TEST(SectionView, DirectionWithoutEnteredRowsKeepsTheList) {
  Page page("support/NEWFILE.QDM");
  SectionView& v = *page.view;
  v.EnteredPileRowCounts = {0, 2};
  v.Op_gm61[1]->SetValue(true);
  EXPECT_EQ(page.Entries().size(), 3);
}

TEST(SectionView, RaggedPilesAcrossTheFaceLine) {
  Page page("examples/inclined_piles_crane.qdm");
  EXPECT_EQ(page.view->Geometry().PileTipPoint.size(), 3u);
  page.Figshot("page6_inclined_piles_across");
}

TEST(SectionView, LayeredSoil) {
  Page page("support/NEWFILE.QDM");
  // Three different profiles along row 1: a layer only the middle pile has,
  // and a soft layer at the right pile; the clay shows its N value.
  auto& grid = page.p.state.data.PileGrid;
  auto soil = [](PileRecord& pile, std::vector<std::array<double, 4>> layers) {
    pile.soil = PileSoilGroup{};
    pile.soil.SoilLayerCount = static_cast<std::int16_t>(layers.size());
    for (std::size_t s = 0; s < layers.size(); ++s) {
      pile.soil.LayerTopElevation[s + 1] = layers[s][0];
      pile.soil.NValue[s + 1] = layers[s][1];
      pile.soil.Cohesion[s + 1] = layers[s][2];
      pile.soil.CohesionGradient[s + 1] = layers[s][3];
    }
  };
  page.p.state.data.pier.DesignDepthBack = -6.0;
  page.p.state.data.pier.SlopePosition = {3.0, 7.0};
  page.p.state.QnbPileGroupForm = 2;
  soil(grid[1].Piles[1], {{-10, 8, 0, 0}, {-14, 3, 30, 1.5}, {-22, 30, 0, 0}});
  soil(grid[1].Piles[2], {{-8, 8, 0, 0}, {-13, 3, 30, 1.5}, {-17, 12, 0, 0}, {-24, 30, 0, 0}});
  page.view->DrawSectionView();
  page.view->Repaint();
  RecordingCanvas rec(7095, 5775);
  page.view->Pic_bm6->SetRecorder(&rec);
  page.view->Repaint();
  page.view->Pic_bm6->SetRecorder(nullptr);
  EXPECT_EQ(rec.TextsEqual(U("C=30.00+1.50Z , N=3")).size(), 2u);
  EXPECT_EQ(rec.TextsEqual(U("N=12")).size(), 1u);
  page.Figshot("page6_layered_soil");
}

TEST(SectionView, ZoomScrollAndAnOpenBand) {
  Page page("support/NEWFILE.QDM");
  SectionView& v = *page.view;
  // Clicks without a zoom mode are ignored.
  v.Pic_bm6->MouseDown(1, 180, 120);
  EXPECT_EQ(page.sw, -1);
  v.Op_gm6[0]->SetValue(true);
  EXPECT_EQ(page.mode, 0);
  // A band around the first pile's head zooms in.
  emit v.Pic_bm6->MouseDown(1, 170, 20);
  emit v.Pic_bm6->MouseMove(1, 300, 190);
  emit v.Pic_bm6->MouseDown(1, 300, 190);
  const double zoomed = v.Window().Scale;
  EXPECT_GT(zoomed, 385.0 / 42.9 * 2);
  // One arrow click moves the view 10 pixels.
  const int before = PictureX(v.Window(), 1.5);
  v.ArrowStrips[3]->Click();
  EXPECT_EQ(PictureX(v.Window(), 1.5), before - 10);
  // An open band shown over the picture.
  emit v.Pic_bm6->MouseDown(1, 120, 100);
  emit v.Pic_bm6->MouseMove(1, 330, 260);
  EXPECT_TRUE(v.Pic_bm6->HasRubberBand());
  page.Figshot("page6_zoomed_open_band");
  // 全　体: back to the fit, the band and the mode gone.
  v.Bt_gm6->Click();
  EXPECT_FALSE(v.Pic_bm6->HasRubberBand());
  EXPECT_EQ(page.sw, -1);
  EXPECT_EQ(page.mode, -1);
  EXPECT_FALSE(v.Op_gm6[0]->Value());
  EXPECT_NEAR(v.Window().Scale, 385.0 / 42.9, 1e-12);
}

// The texts of the picture as the view paints it now, recorded.
// The texts of the picture as the view leaves it: those painted since the
// last time it was cleared.
std::vector<DrawRecord> TextsShown(SectionView& v, const std::function<void()>& paint) {
  RecordingCanvas canvas(7095, 5775);
  v.Pic_bm6->SetRecorder(&canvas);
  paint();
  v.Pic_bm6->SetRecorder(nullptr);
  std::vector<DrawRecord> texts;
  for (const DrawRecord& r : canvas.Records()) {
    if (r.kind == DrawRecord::Kind::Clear) texts.clear();
    if (r.kind == DrawRecord::Kind::Text) texts.push_back(r);
  }
  return texts;
}

testing::LoadedProject Generated(kelvane::InputData data) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data = std::move(data);
  p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
  return p;
}

// 全　体 after zooms and scrolls shows the picture the page opened with:
// the same texts at the same places, none more, none less, on the shared
// largest pier (where it lies beside the tree), the generated 20 × 20 pier
// and the template, across and along the face line.
TEST(SectionView, TheFitButtonShowsTheOpeningPicture) {
  std::vector<std::pair<std::string, std::function<testing::LoadedProject()>>> piers{
      {"template", [] { return LoadProject("support/NEWFILE.QDM"); }},
      {"generated 20 x 20", [] { return Generated(tools::LargePier(20, 1)); }}};
  for (const char* up : {"../", "../../"}) {
    const std::string relative = std::string(up) + "shared/cases/performance/largest-pier.qdm";
    if (!std::filesystem::exists(std::filesystem::path(DRAVIK_SOURCE_DIR) / relative)) continue;
    piers.emplace_back("shared largest", [relative] { return LoadProject(relative); });
    break;
  }
  for (const auto& [name, load] : piers) {
    for (bool perpendicular : {true, false}) {
      SCOPED_TRACE(name + (perpendicular ? " across" : " along"));
      Page page(load());
      SectionView& v = *page.view;
      if (!perpendicular) v.Op_gm61[1]->click();
      const std::vector<DrawRecord> opening = TextsShown(v, [&] { v.BeforeShow(); });
      ASSERT_FALSE(opening.empty());
      v.Op_gm6[0]->SetValue(true);
      emit v.Pic_bm6->MouseDown(1, 100, 80);
      emit v.Pic_bm6->MouseMove(1, 300, 250);
      emit v.Pic_bm6->MouseDown(1, 300, 250);
      for (int i = 0; i < 3; ++i) v.ArrowStrips[3]->Click();
      v.ArrowStrips[1]->Click();
      emit v.Pic_bm6->MouseDown(1, 200, 200);
      emit v.Pic_bm6->MouseDown(1, 380, 330);
      v.ArrowStrips[2]->Click();
      const std::vector<DrawRecord> fitted = TextsShown(v, [&] { v.Bt_gm6->Click(); });
      ASSERT_EQ(fitted.size(), opening.size());
      for (std::size_t i = 0; i < opening.size(); ++i) {
        EXPECT_EQ(fitted[i].text, opening[i].text) << i;
        EXPECT_EQ(fitted[i].a, opening[i].a) << opening[i].ToString();
        EXPECT_EQ(fitted[i].color, opening[i].color) << opening[i].ToString();
      }
    }
  }
}

// Page 6 in the main window: the start-up selects 法線直角方向, page 1's row
// layout fills the row list, the page selector builds, fits and clears the
// zoom options.
using SectionPageInWindow = testing::MainWindowFixture;

TEST_F(SectionPageInWindow, ShowsTheTemplateSection) {
  MainWindowOptions options = Options();
  window = std::make_unique<MainWindow>(std::move(options));
  pages = new PageSet(*window, {.conditions = true, .sectionView = true});
  ConditionsPage* conditions = pages->Conditions();
  ASSERT_TRUE(conditions);
  ASSERT_TRUE(window->Load());
  SectionView* view = pages->CrossSection();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->Op_gm61[0]->Value());
  window->Views.Mouse_sw = 1;
  window->Views.Disp_mode = 0;
  view->Op_gm6[1]->SetValue(true);
  window->PageSelector(6);
  EXPECT_EQ(view->Cmb_gm60->currentText(), U("法線平行方向　杭       1  列目"));
  EXPECT_EQ(view->Geometry().SectionPoints.Count, 34);
  EXPECT_FALSE(view->Op_gm6[1]->Value());
  EXPECT_EQ(window->Views.Mouse_sw, -1);
  EXPECT_EQ(window->Views.Disp_mode, -1);
  window->resize(800, 600);
  window->show();
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(window.get(), "page6_main_window").isEmpty());
}

// In the main window, after ファイル-開く of the largest pier (the shared one
// where it lies beside the tree, else the generator's): page 6 opens
// fitted; zoomed, moved by the arrow strips and zoomed again, 全　体 shows
// the picture it opened with, text for text.
TEST_F(SectionPageInWindow, TheFitButtonShowsTheOpeningPictureAfterOpen) {
  std::filesystem::path shared = std::filesystem::path(DRAVIK_SOURCE_DIR) / ".." / "shared" / "cases" /
                                 "performance" / "largest-pier.qdm";
  // A working tree in a folder of trees finds it one level further up.
  if (!std::filesystem::exists(shared))
    shared = std::filesystem::path(DRAVIK_SOURCE_DIR) / ".." / ".." / "shared" / "cases" / "performance" /
             "largest-pier.qdm";
  const std::filesystem::path project = std::filesystem::temp_directory_path() /
                                        ("largest_pier_" + std::to_string(::getpid()) + ".qdm");
  auto writeProject = [&] {
    if (std::filesystem::exists(shared)) {
      std::filesystem::copy_file(shared, project, std::filesystem::copy_options::overwrite_existing);
      return;
    }
    auto catalogue = ReadPileCatalogue(std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(tools::WriteProjectFile(tools::LargestPier(), *catalogue, project));
  };
  writeProject();
  window = std::make_unique<MainWindow>(Options());
  pages = new PageSet(*window, {.conditions = true, .sectionView = true});
  ASSERT_TRUE(window->Load());
  dialogs.results.push_back(project.string());
  window->FileOpen();
  std::filesystem::remove(project);
  SectionView* view = pages->CrossSection();
  ASSERT_TRUE(view);
  window->SetPageButtonEnabled(6, true);
  const std::vector<DrawRecord> opening = TextsShown(*view, [&] { window->PageSelector(6); });
  ASSERT_FALSE(opening.empty());
  view->Op_gm6[0]->click();
  emit view->Pic_bm6->MouseDown(1, 100, 80);
  emit view->Pic_bm6->MouseMove(1, 300, 250);
  emit view->Pic_bm6->MouseDown(1, 300, 250);
  for (int i = 0; i < 4; ++i) view->ArrowStrips[2]->Click();
  view->ArrowStrips[0]->Click();
  emit view->Pic_bm6->MouseDown(1, 50, 50);
  emit view->Pic_bm6->MouseDown(1, 250, 300);
  view->ArrowStrips[3]->Click();
  const std::vector<DrawRecord> fitted = TextsShown(*view, [&] { view->Bt_gm6->Click(); });
  ASSERT_EQ(fitted.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i) {
    EXPECT_EQ(fitted[i].text, opening[i].text) << i;
    EXPECT_EQ(fitted[i].a, opening[i].a) << opening[i].ToString();
  }
  // The same project opened again while page 6 is shown, zoomed: it opens
  // with the same picture.
  writeProject();
  view->Op_gm6[0]->click();
  emit view->Pic_bm6->MouseDown(1, 100, 80);
  emit view->Pic_bm6->MouseDown(1, 300, 250);
  dialogs.results.push_back(project.string());
  const std::vector<DrawRecord> reopened = TextsShown(*view, [&] {
    window->FileOpen();
    window->PageSelector(6);
  });
  std::filesystem::remove(project);
  ASSERT_EQ(reopened.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(reopened[i].a, opening[i].a) << opening[i].ToString();
}


// In the main window, every entry of the row list shows the section of its
// own row: across the face line the template's three rows along it (entries
// "法線平行方向　杭 n 列目", two piles each), along it its two rows across
// (three piles each), stepped with ">" and ">>".
TEST_F(SectionPageInWindow, EachEntryOfTheRowListShowsItsOwnRow) {
  window = std::make_unique<MainWindow>(Options());
  pages = new PageSet(*window, {.conditions = true, .sectionView = true});
  ASSERT_TRUE(window->Load());
  SectionView* view = pages->CrossSection();
  ASSERT_TRUE(view);
  window->SetPageButtonEnabled(6, true);
  window->PageSelector(6);
  struct Direction {
    int option;
    int rows;
    std::size_t piles;
    const char* label;
  };
  for (const Direction& d : {Direction{0, 3, 2, "法線平行方向　杭"}, Direction{1, 2, 3, "法線直角方向　杭"}}) {
    view->Op_gm61[static_cast<std::size_t>(d.option)]->click();
    ASSERT_EQ(view->Cmb_gm60->count(), d.rows);
    for (int row = 1; row <= d.rows; ++row) {
      SCOPED_TRACE(std::string(d.label) + " " + std::to_string(row));
      if (row > 1) view->Bt_gm61[2]->click();
      EXPECT_EQ(view->Cmb_gm60->currentText(), U(d.label) + QString("%1").arg(row, 8) + U("  列目"));
      EXPECT_EQ(view->Geometry().SectionPileRow, row);
      EXPECT_EQ(view->Geometry().PileTipPoint.size(), d.piles);
      EXPECT_EQ(view->Geometry().perpendicular, d.option == 0);
    }
    view->Bt_gm61[0]->click();
    EXPECT_EQ(view->Geometry().SectionPileRow, 1);
    view->Bt_gm61[3]->click();
    EXPECT_EQ(view->Geometry().SectionPileRow, d.rows);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
