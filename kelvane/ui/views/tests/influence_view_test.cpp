// The influence view of page 5 on the results of a real influence-line run
// (two_vehicles_influence.qdm through the whole chain): the selectors and
// the placement grid, the diagram recorded in twips against values worked
// by hand from the tables, the load-position window, the stale state and the
// navigation; then the view installed in the main window, with the page
// selector, the closing of the main window and the button 影響線計算 running
// the real batch programs. Figshots of the view and of the window.

#include "kelvane/ui/views/influence_view.h"
#include "kelvane/ui/views/section_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFrame>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/main/tests/run_test_kit.h"
#include "kelvane/ui/views/view_window.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui {
namespace {

// The examples as they were shipped when the ordinates and sums of these
// tests were read (the deck end pinned to the land): the tests follow the
// view, not the shipped data.
const std::filesystem::path kInfluenceFixtures =
    std::filesystem::path(DRAVIK_SOURCE_DIR) / "kelvane" / "ui" / "views" / "tests" / "fixtures";

namespace fs = std::filesystem;

QString QUtf8(const char* s) { return QString::fromUtf8(s); }

// One chain run per project, shared by the tests of this program; the run
// folders go when the program ends.
struct SharedRuns {
  std::map<std::string, fs::path> folders;
  ~SharedRuns() {
    std::error_code ignored;
    for (const auto& [name, folder] : folders) fs::remove_all(folder, ignored);
  }
};

fs::path RunOf(const std::optional<fs::path>& project, const std::string& name) {
  static SharedRuns shared;
  auto& runs = shared.folders;
  auto found = runs.find(name);
  if (found != runs.end()) return found->second;
  fs::path folder = fs::temp_directory_path() / ("influence_view_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress, kelvane::testing::FixedClock());
  EXPECT_TRUE(run && run->resultsRead) << progress.str();
  runs[name] = folder;
  return folder;
}

fs::path TwoVehicles() {
  return RunOf(kInfluenceFixtures / "two_vehicles_influence.qdm", "two_vehicles");
}

// The view in a frame of the sub-tab's size on the results of a run folder.
struct View {
  explicit View(const fs::path& folder) : folder(folder) {
    frame->resize(ToPixels(11715), ToPixels(6435));
    InfluenceView::Host host;
    host.frame = frame.get();
    host.programFolder = [this] { return this->folder; };
    host.conditions = [this]() -> DesignConditions& { return conditions; };
    host.resultsLoaded = &loaded;
    host.bandState = &sw;
    host.zoomMode = &mode;
    host.showHelp = [this](const HelpSentence& s) {
      if (s) help.push_back(*s);
    };
    host.runInfluenceCalc = [this] { ++runs; };
    host.focusMainWindow = [this] { ++focusBack; };
    view = new InfluenceView(host);
    // Page 5 shown with current results.
    view->BeforeShow();
    view->AfterShow();
    view->ShowCurrent();
  }
  ~View() {
    if (view) view->Pic_bm51->SetRecorder(nullptr);
  }
  QStringList Items(int selector) const {
    QStringList items;
    ComboBox* c = view->Cmb_gm52[static_cast<std::size_t>(selector)];
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
  }
  QString Shown(int selector) const { return view->Cmb_gm52[static_cast<std::size_t>(selector)]->currentText(); }
  QString Cell(int row, int col) const { return view->GridofTKPos->CellText(row, col); }
  void ClickRow(int row) {
    view->GridofTKPos->setCurrentCell(row, 1);
    view->PlacementGridClick();
  }
  // The primitives of one repaint.
  const RecordingCanvas& Record() {
    canvas = std::make_unique<RecordingCanvas>(kInfluencePictureWidth, kInfluencePictureHeight);
    view->Pic_bm51->SetRecorder(canvas.get());
    view->Repaint();
    view->Pic_bm51->SetRecorder(nullptr);
    return *canvas;
  }
  void Figshot(const char* name) {
    frame->show();
    QApplication::processEvents();
    EXPECT_FALSE(testkit::Figshot(frame.get(), name).isEmpty());
  }

  fs::path folder;
  DesignConditions conditions;
  std::int16_t loaded = -1;
  std::int16_t sw = -1;
  std::int16_t mode = -1;
  std::vector<std::string> help;
  int runs = 0;
  int focusBack = 0;
  std::unique_ptr<QFrame> frame = std::make_unique<QFrame>();
  InfluenceView* view = nullptr;
  std::unique_ptr<RecordingCanvas> canvas;
};

TEST(InfluenceView, ShownWithCurrentResults) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  EXPECT_EQ(v.Shown(0), QUtf8("モーメント"));
  EXPECT_EQ(v.Shown(1), QUtf8("支点部 1　左"));
  EXPECT_EQ(v.Shown(2), QUtf8("トラック　２４５ｋＮ"));
  EXPECT_EQ(v.Shown(3), QUtf8("正"));
  EXPECT_EQ(v.Shown(4), QUtf8("全幅"));
  EXPECT_EQ(v.Items(1), (QStringList{QUtf8("支点部 1　左"), QUtf8("支点部 1　右"), QUtf8("支間部 1"), QUtf8("支点部 2　左"),
                                     QUtf8("支点部 2　右")}));
  EXPECT_EQ(v.Items(2), (QStringList{QUtf8("トラック　２４５ｋＮ"), QUtf8("フォークリフト　５ｔ")}));
  EXPECT_EQ(v.Items(4), (QStringList{QUtf8("全幅"), QUtf8("全長")}));
  // The run's options went into the input whatever it held.
  EXPECT_EQ(v.conditions.InfluenceSettlement, 1);
  EXPECT_EQ(v.conditions.CraneInfluenceOption, 0);

  // 支点部 1　左 has no placement.
  EXPECT_EQ(iv.GridofTKPos->Rows(), 11);
  EXPECT_EQ(GeometryTwips(iv.GridofTKPos).width, 1995);  // 1990 to the pixel
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(v.Cell(r, 0), "") << r;
  EXPECT_EQ(iv.Txt_gm5_13->text(), "0.000");
  EXPECT_EQ(iv.Lbl_gm51->text(), QUtf8("(kN･m)"));

  // ">" of the point: 支点部 1　右 with one placement.
  iv.Bt_gm53[2]->click();
  EXPECT_EQ(v.Shown(1), QUtf8("支点部 1　右"));
  EXPECT_EQ(iv.Selection.SelectedPointNumber, 1);
  EXPECT_EQ(v.Cell(1, 0) + "|" + v.Cell(1, 1), "1|1.125");
  for (int r = 2; r <= 10; ++r) EXPECT_EQ(v.Cell(r, 1), "") << r;
  EXPECT_EQ(iv.Txt_gm5_13->text(), "9.677");

  // The window: x −1 … 11, y −2.985 … 2.985 fitted; x the tighter axis.
  const ViewWindow fitted = iv.Window();
  EXPECT_NEAR(fitted.Scale, 698.75, 1e-9);
  EXPECT_NEAR(fitted.Xmin, -1.0, 1e-9);
  EXPECT_NEAR(fitted.Xmax, 11.0, 1e-9);
  EXPECT_NEAR(fitted.Ymax, 4845.0 / 2.0 / 698.75, 1e-9);
  // Other choices keep the window.
  iv.Bt_gm53[7]->click();
  iv.Bt_gm54[3]->click();
  iv.Bt_gm54[5]->click();
  EXPECT_EQ(v.Shown(2), QUtf8("フォークリフト　５ｔ"));
  EXPECT_EQ(iv.Selection.SelectedLoadSeries, 1);
  EXPECT_EQ(v.Shown(3), QUtf8("負"));
  EXPECT_EQ(iv.Window().Xmin, fitted.Xmin);
  EXPECT_EQ(iv.Window().Scale, fitted.Scale);
  // "<<" and ">>" at either end stay there.
  iv.Bt_gm53[7]->click();
  EXPECT_EQ(v.Shown(2), QUtf8("フォークリフト　５ｔ"));
  iv.Bt_gm53[4]->click();
  iv.Bt_gm53[5]->click();
  EXPECT_EQ(v.Shown(2), QUtf8("トラック　２４５ｋＮ"));

  // せん断力 refits (y −2 … 2: x stays the tighter axis) and starts at the first point.
  iv.Bt_gm53[3]->click();
  iv.Bt_gm54[1]->click();
  EXPECT_EQ(v.Shown(0), QUtf8("せん断力"));
  EXPECT_EQ(v.Shown(1), QUtf8("支点部 1　左"));
  EXPECT_EQ(iv.Lbl_gm51->text(), QUtf8("(kN)"));
  EXPECT_NEAR(iv.Window().Scale, 698.75, 1e-9);

  // Status help of the selectors and step buttons.
  emit iv.Bt_gm53[5]->MouseMove();
  emit iv.Bt_gm54[2]->MouseMove();
  EXPECT_EQ(v.help, (std::vector<std::string>{"作用荷重の種類を指定します", "符号を指定します"}));
}

TEST(InfluenceView, DiagramInTwips) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  iv.Bt_gm53[2]->click();  // 支点部 1　右, truck, 全幅, 正
  v.ClickRow(1);
  ASSERT_EQ(iv.Selection.SelectedPlacementRow, 1);
  const RecordingCanvas& c = v.Record();
  using K = DrawRecord::Kind;

  // Scale 698.75 twips a metre, x from −1 m; the base line y = 0 at
  // floor(2422.5) = 2422 (half the picture's height).
  auto px = [](double x) { return std::floor((x + 1.0) * 698.75); };
  const double py0 = 2422;

  const std::vector<DrawRecord> texts = c.Of(K::Text);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, QUtf8("モーメント－支点部 1　右"));
  EXPECT_EQ(texts[0].a, QPointF(100, 100));
  EXPECT_EQ(texts[0].color, QColor(255, 255, 255));
  EXPECT_EQ(texts[0].fontSize, 14.0);

  std::vector<DrawRecord> cyan, orange, green, shafts;
  for (const DrawRecord& r : c.Of(K::Line)) {
    if (r.color == QColor(0, 255, 255)) cyan.push_back(r);
    if (r.color == QColor(255, 200, 0)) orange.push_back(r);
    if (r.color == QColor(0, 255, 0)) green.push_back(r);
    if (r.color == QColor(200, 255, 0)) shafts.push_back(r);
  }
  // 12 segments of the cj moment line of 支点部 1　右; its first ordinate
  // −1.383 at 0 m is drawn 1.383 m above the base line.
  ASSERT_EQ(cyan.size(), 12u);
  EXPECT_EQ(cyan[0].a, QPointF(px(0.0), std::floor((4845.0 / 2.0 / 698.75 - 1.383) * 698.75)));

  // Markers: 4 support-side points at 1.5 and 8.5 (radius 30, 200-twip
  // ticks), one span point at 5.0 (radius 20).
  const std::vector<DrawRecord> circles = c.Of(K::Ellipse);
  ASSERT_EQ(circles.size(), 5u);
  const double support[] = {1.5, 1.5, 8.5, 8.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(circles[static_cast<std::size_t>(i)].a, QPointF(px(support[i]), py0)) << i;
    EXPECT_EQ(circles[static_cast<std::size_t>(i)].b, QPointF(30, 30)) << i;
    EXPECT_EQ(circles[static_cast<std::size_t>(i)].fill, QColor(255, 255, 255));
  }
  EXPECT_EQ(circles[4].a, QPointF(px(5.0), py0));
  EXPECT_EQ(circles[4].b, QPointF(20, 20));
  int ticks = 0;
  for (const DrawRecord& r : c.Of(K::Line))
    if (r.color == QColor(255, 255, 255) && r.b.y() - r.a.y() == 200 && r.a.x() == r.b.x()) ++ticks;
  EXPECT_EQ(ticks, 4);

  // One placement of 2.5 m (start 1.125: the moment line is positive from
  // 1.5 m to about 4.2 m only) 300 above the base line, with two arrows of
  // three strokes.
  ASSERT_EQ(orange.size(), 1u + 2u * 3u);
  EXPECT_EQ(orange[0].a, QPointF(px(1.125), py0 - 300));
  EXPECT_EQ(orange[0].b, QPointF(px(3.625), py0 - 300));
  EXPECT_EQ(orange[1].a, QPointF(px(1.5), py0));
  EXPECT_EQ(orange[1].b, QPointF(px(1.5), py0 - 300));
  EXPECT_EQ(orange[2].b, QPointF(px(1.5) + 30, py0 - 80));
  EXPECT_EQ(orange[3].b, QPointF(px(1.5) - 30, py0 - 80));
  // Every extent stays inside the picture.
  int extents = 0;
  for (const DrawRecord& r : orange)
    if (r.a.y() == py0 - 300 && r.b.y() == py0 - 300) {
      ++extents;
      EXPECT_LE(r.b.x(), 8385);
    }
  EXPECT_EQ(extents, 1);

  // Row 1 chosen: extent, "[1]" and heads green, shafts yellow-green, last.
  ASSERT_EQ(green.size(), 1u + 2u * 2u);
  EXPECT_EQ(green[0].a, QPointF(px(1.125), py0 - 300));
  EXPECT_EQ(green[0].b, QPointF(px(3.625), py0 - 300));  // 1484 … 3231
  ASSERT_EQ(shafts.size(), 2u);
  EXPECT_EQ(shafts[0].a, QPointF(px(1.5), py0));
  EXPECT_EQ(shafts[1].a, QPointF(px(3.25), py0));
  const DrawRecord& label = texts.back();
  EXPECT_EQ(label.text, "[1]");
  EXPECT_EQ(label.color, QColor(0, 255, 0));
  // Centred over 1484 … 3231 and wholly above the line at py0 − 300, a
  // pixel (15 twips) clear of it: the line strikes through no digit.
  // The brackets reach 0.29 em below the baseline.
  QFont font = c.CurrentFont();
  font.setPointSizeF(label.fontSize);
  const double ink = TextAscentTwips(font) + 0.29 * label.fontSize * 20.0;
  EXPECT_NEAR(label.a.x() + TextWidthTwips(font, "[1]") / 2.0, (1484 + 3231) / 2.0, 0.5);
  EXPECT_NEAR(label.a.y() + ink, py0 - 300 - 15, 0.5);
  EXPECT_GT(ink, label.fontSize * 20.0);  // the old top, one em above the line, let the brackets cross it
  EXPECT_EQ(c.Records().back().color, QColor(0, 255, 0));  // drawn last

  v.Figshot("page5_influence_two_vehicles");
  ASSERT_TRUE(iv.PlacementWindow());
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(iv.PlacementWindow(), "page5_load_position_window").isEmpty());
}

TEST(InfluenceView, LoadPositionWindow) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  iv.Bt_gm53[2]->click();  // 支点部 1　右
  v.ClickRow(1);
  LoadPositionWindow* w = iv.PlacementWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->windowTitle(), QUtf8("トラック　２４５ｋＮ－全幅"));
  auto row = [w](int r) {
    QStringList cells;
    for (int c = 0; c < 5; ++c) cells << w->GridofETK->CellText(r, c);
    return cells.join('|');
  };
  // Ordinate times load: 0.063 · 122.5 and 0.016 · 122.5.
  EXPECT_EQ(row(1), QUtf8("1|1.500|0.063000|122.500|7.717"));
  EXPECT_EQ(row(2), QUtf8("2|3.250|0.016000|122.500|1.960"));
  for (int r = 3; r <= 20; ++r) EXPECT_EQ(row(r), "||||") << r;
  EXPECT_EQ(row(21), QUtf8("合計|────|────|────|9.677"));
  EXPECT_EQ(v.focusBack, 0);  // just opened: it keeps the focus

  // A selection change leaves it as it was.
  iv.Bt_gm54[5]->click();  // 全長
  EXPECT_EQ(w->windowTitle(), QUtf8("トラック　２４５ｋＮ－全幅"));
  EXPECT_EQ(row(1), QUtf8("1|1.500|0.063000|122.500|7.717"));
  // A second click refills it; the focus goes back to the main window. Row 1
  // of 全長 uses the reversed load line (196 kN first).
  v.ClickRow(1);
  EXPECT_EQ(iv.PlacementWindow(), w);
  EXPECT_EQ(v.focusBack, 1);
  EXPECT_EQ(w->windowTitle(), QUtf8("トラック　２４５ｋＮ－全長"));
  // 0.063 · 196 = 12.348; at 5.5 m the line is negative: −0.010857 · 49.
  EXPECT_EQ(row(1), QUtf8("1|1.500|0.063000|196.000|12.348"));
  EXPECT_EQ(row(2), QUtf8("2|5.500|-0.010857|49.000|-0.532"));
  EXPECT_EQ(row(21).section('|', 4), "11.816");

  // Closed with OK, reopened where it stood.
  w->move(300, 200);
  QApplication::processEvents();
  const QPoint place = w->pos();
  w->C_Exit->click();
  EXPECT_FALSE(iv.LoadPositionWindowOpen());  // at once, before the window is deleted
  QApplication::processEvents();
  v.ClickRow(1);
  ASSERT_TRUE(iv.PlacementWindow());
  EXPECT_EQ(iv.PlacementWindow()->pos(), place);

  // An empty row clears the chosen placement and opens nothing.
  iv.ClosePlacementWindow();
  QApplication::processEvents();
  v.ClickRow(7);
  EXPECT_EQ(iv.Selection.SelectedPlacementRow, -1);
  EXPECT_FALSE(iv.LoadPositionWindowOpen());
  int green = 0;
  for (const DrawRecord& r : v.Record().Records())
    if (r.color == QColor(0, 255, 0)) ++green;
  EXPECT_EQ(green, 0);
}

TEST(InfluenceView, StaleResultsAndNavigation) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  // One arrow moves the diagram by 30 twips.
  const double xmin = iv.Window().Xmin;
  iv.ArrowStrips[3]->click();
  EXPECT_NEAR(iv.Window().Xmin - xmin, 30.0 / 698.75, 1e-12);
  // 全　体 restores the fitted window.
  iv.Bt_gm50->click();
  EXPECT_NEAR(iv.Window().Xmin, xmin, 1e-12);

  // Stale: the listed controls disabled, a repaint draws nothing, clicks on
  // the step buttons, options and arrows do nothing.
  v.loaded = 0;
  iv.ShowStale();
  for (QWidget* w : std::initializer_list<QWidget*>{iv.SelectorLabels[0], iv.SelectorLabels[2], iv.Bt_gm50,
                                                   iv.Bt_gm53[0], iv.Bt_gm54[5], iv.Cmb_gm52[0], iv.Cmb_gm52[2],
                                                   iv.GridofTKPos, iv.Op_gm50[0], iv.ArrowStrips[1]})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The sign and direction lists are emptied and disabled with the others.
  EXPECT_FALSE(iv.Cmb_gm52[3]->isEnabled());
  EXPECT_EQ(iv.Cmb_gm52[3]->count(), 0);
  EXPECT_EQ(iv.Cmb_gm52[4]->count(), 0);
  EXPECT_TRUE(iv.Txt_gm5_13->text().isEmpty());
  EXPECT_TRUE(iv.Bt_gm52->isEnabled());
  EXPECT_TRUE(iv.Pic_bm51->isEnabled());
  const QString point = v.Shown(1);
  iv.Bt_gm53[2]->click();
  iv.ArrowStrips[3]->click();
  iv.Op_gm50[0]->click();
  EXPECT_EQ(v.Shown(1), point);
  EXPECT_NEAR(iv.Window().Xmin, xmin, 1e-12);
  EXPECT_EQ(v.mode, -1);
  const RecordingCanvas& c = v.Record();
  for (const DrawRecord& r : c.Records()) EXPECT_EQ(r.kind, DrawRecord::Kind::Clear);

  // 影響線計算 goes to the runs.
  iv.Bt_gm52->click();
  EXPECT_EQ(v.runs, 1);
}

// The unit beside the governing value is that of the section force shown;
// results found stale (another project opened) take it back to the unit the
// view starts with, as they take back the selectors.
TEST(InfluenceView, StaleResultsTakeBackTheUnitOfTheLastSectionForce) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  const QString atStart = iv.Lbl_gm51->text();
  EXPECT_EQ(atStart, QUtf8("(kN･m)"));
  iv.Bt_gm53[3]->click();
  iv.Bt_gm54[1]->click();
  ASSERT_EQ(v.Shown(0), QUtf8("せん断力"));
  ASSERT_EQ(iv.Lbl_gm51->text(), QUtf8("(kN)"));
  v.loaded = 0;
  iv.ShowStale();
  EXPECT_EQ(iv.Lbl_gm51->text(), atStart);
  EXPECT_TRUE(iv.Txt_gm5_13->text().isEmpty());
}

// Results on disk that belong to the input but cannot be read in full (a
// shear table cut short, a moment table missing) show nothing of
// themselves: the view stays disabled as with stale results and, once page 5
// counts them as not loaded, a repaint draws nothing.
TEST(InfluenceView, UnreadableResultsShowNothing) {
  for (const char* damaged : {"cj_sss.csv", "fb_mmm.csv", "cj_m_ek.csv"}) {
    const fs::path copy = fs::temp_directory_path() / ("influence_view_damaged_" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(TwoVehicles(), copy, fs::copy_options::recursive);
    if (std::string(damaged) == "fb_mmm.csv") {
      fs::remove(copy / damaged);
    } else {
      const auto size = fs::file_size(copy / damaged);
      fs::resize_file(copy / damaged, size / 2);
    }
    {
      View v(copy);
      InfluenceView& iv = *v.view;
      EXPECT_FALSE(iv.ShowCurrent()) << damaged;
      v.loaded = 0;  // as page 5 then counts them
      for (QWidget* w : std::initializer_list<QWidget*>{iv.Bt_gm50, iv.Cmb_gm52[0], iv.GridofTKPos})
        EXPECT_FALSE(w->isEnabled()) << damaged << " " << w->objectName().toStdString();
      const RecordingCanvas& c = v.Record();
      for (const DrawRecord& r : c.Records()) EXPECT_EQ(r.kind, DrawRecord::Kind::Clear) << damaged;
    }
    fs::remove_all(copy);
  }
  // The whole results read.
  View whole(TwoVehicles());
  EXPECT_TRUE(whole.view->ShowCurrent());
  EXPECT_TRUE(whole.view->Bt_gm50->isEnabled());
}

// Page 5 shown again on tables that no run has written since they were read
// shows what was read, without reading them again: the moving-load table
// made the same size and time as it was, its bytes spoiled, still shows;
// and the design conditions get back what the table's reading set in them
// (the settlement and crane options), as a reading would. Any table written
// since (a time of its own) is read again: the spoiled one then shows
// nothing.
TEST(InfluenceView, TablesUnchangedSinceTheyWereReadAreNotReadAgain) {
  const fs::path copy = fs::temp_directory_path() / ("influence_view_unchanged_" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(TwoVehicles(), copy, fs::copy_options::recursive);
  {
    View v(copy);
    InfluenceView& iv = *v.view;
    ASSERT_TRUE(iv.Bt_gm50->isEnabled());
    const QStringList vehicles = v.Items(2);
    const std::int16_t settlement = v.conditions.InfluenceSettlement;
    const std::int16_t crane = v.conditions.CraneInfluenceOption;
    v.conditions.InfluenceSettlement = static_cast<std::int16_t>(settlement + 7);
    v.conditions.CraneInfluenceOption = static_cast<std::int16_t>(crane + 7);
    const fs::path table = copy / "cj_m_ek.csv";
    const auto time = fs::last_write_time(table);
    const auto size = fs::file_size(table);
    {
      std::ofstream spoil(table, std::ios::binary | std::ios::trunc);
      spoil << std::string(static_cast<std::size_t>(size), 'x');
    }
    fs::last_write_time(table, time);
    EXPECT_TRUE(iv.ShowCurrent());
    EXPECT_EQ(v.Items(2), vehicles);
    EXPECT_EQ(v.conditions.InfluenceSettlement, settlement);
    EXPECT_EQ(v.conditions.CraneInfluenceOption, crane);
    fs::last_write_time(table, time + std::chrono::seconds(1));
    EXPECT_FALSE(iv.ShowCurrent());
    EXPECT_FALSE(iv.Bt_gm50->isEnabled());
    EXPECT_TRUE(v.Items(2).isEmpty());
  }
  fs::remove_all(copy);
}

TEST(InfluenceView, TemplateRun) {
  View v(RunOf(std::nullopt, "template"));
  // The template's run is without settlement: its truck is drawn on the fb
  // tables.
  EXPECT_EQ(v.conditions.InfluenceSettlement, 0);
  EXPECT_EQ(v.conditions.CraneInfluenceOption, 0);
  EXPECT_EQ(v.Shown(2), QUtf8("トラック　２４５ｋＮ"));
  EXPECT_FALSE(DrawsCJFamily(v.conditions.InfluenceSettlement, v.conditions.CraneInfluenceOption,
                             v.view->Selection.SelectedLoadSeries));
  v.view->Bt_gm53[2]->click();
  const PointList* fb = v.view->Results.tables.LinesFB[0].Line(0, 1);
  ASSERT_TRUE(fb);
  ASSERT_GT(fb->Count, 1);
  const ViewWindow& w = v.view->Window();
  const QPointF first(PictureX(w, fb->XAt(0)), PictureY(w, -fb->YAt(0)));
  bool drawn = false;
  for (const DrawRecord& r : v.Record().Of(DrawRecord::Kind::Line))
    if (r.color == QColor(0, 255, 255)) {
      EXPECT_EQ(r.a, first);
      drawn = true;
      break;
    }
  EXPECT_TRUE(drawn);
  v.Figshot("page5_influence_template");
}

TEST(InfluenceView, FamilyFollowsTheRunsOptionsAndTheSeries) {
  // inclined_piles_crane.qdm ran without settlement (0) and with the crane's
  // influence lines without it (1): fb for the truck and for the gantry crane.
  View v(RunOf(kInfluenceFixtures / "inclined_piles_crane.qdm", "crane"));
  InfluenceView& iv = *v.view;
  ASSERT_EQ(v.conditions.InfluenceSettlement, 0);
  ASSERT_EQ(v.conditions.CraneInfluenceOption, 1);
  iv.Bt_gm53[2]->click();  // 支点部 1　右: its first ordinate is −1.428 in cj, −1.500 in fb
  auto firstOrdinate = [&v] {
    for (const DrawRecord& r : v.Record().Of(DrawRecord::Kind::Line))
      if (r.color == QColor(0, 255, 255)) return r.a;
    return QPointF(-1, -1);
  };
  const ViewWindow& w = iv.Window();
  const QPointF fb(PictureX(w, 0.0), PictureY(w, 1.5));
  const QPointF cj(PictureX(w, 0.0), PictureY(w, 1.428));
  ASSERT_NE(fb, cj);
  EXPECT_EQ(firstOrdinate(), fb);  // the truck
  iv.Bt_gm53[7]->click();
  EXPECT_EQ(v.Shown(2), QUtf8("ガントリークレーン"));
  EXPECT_EQ(iv.Selection.SelectedLoadSeries, 3);
  EXPECT_EQ(firstOrdinate(), fb);
  // A gantry crane run with its influence lines considering settlement: cj.
  v.conditions.CraneInfluenceOption = 0;
  EXPECT_EQ(firstOrdinate(), cj);
  iv.Bt_gm53[4]->click();  // the truck again: fb
  EXPECT_EQ(firstOrdinate(), fb);
  v.conditions.InfluenceSettlement = 1;  // settlement: cj for every load
  EXPECT_EQ(firstOrdinate(), cj);
}

// ---------------------------------------------------------------- in the main window

// Page 5 as the external-force page will call the view: its show runs the
// influence-view step.
struct Page5 : PageSection {
  explicit Page5(PageSet& set) : pages(set) {}
  bool Check(PageBinding&) override { return false; }
  void Store(PageBinding&) override {}
  void Show(PageBinding&) override {
    ++shows;
    pages.ShowInfluenceView();
  }
  PageSet& pages;
  int shows = 0;
};

struct InMainWindow : testing::RunWindowFixture {
  // The program folder of a finished run, the real batch programs included.
  void UseRun(const fs::path& run) {
    for (const auto& entry : fs::directory_iterator(run))
      if (entry.is_regular_file())
        fs::copy_file(entry.path(), program / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
};

TEST_F(InMainWindow, PageFiveShowsTheViewAndTheButtonRunsTheChain) {
  UseRun(TwoVehicles());
  MainWindow& w = StartRecording({.influenceView = true});
  ASSERT_TRUE(loaded);
  InfluenceView* iv = pages->Influence();
  ASSERT_TRUE(iv);
  Page5 page5(*pages);
  w.Binding().Register(5, &page5);
  dialogs.results.push_back(CopyExample("two_vehicles_influence.qdm").string());
  w.FileOpen();
  ASSERT_EQ(w.State().ProjectName, "two_vehicles_influence");
  w.State().data.conditions.InfluenceSettlement = 0;

  w.SetPageButtonEnabled(5, true);
  w.PageSelector(5);
  EXPECT_EQ(w.State().InfluenceResultsLoaded, -1);
  EXPECT_EQ(w.State().data.conditions.InfluenceSettlement, 1);
  EXPECT_EQ(iv->Cmb_gm52[2]->currentText(), QUtf8("トラック　２４５ｋＮ"));
  const double scale = iv->Window().Scale;
  EXPECT_NEAR(scale, 698.75, 1e-9);

  // Zoom, page 6, back to page 5: the fitted window again, no zoom mode.
  w.Container(5)->SetTab(3);  // the sub-tab's frame is enabled while it is current
  iv->Op_gm50[0]->click();
  EXPECT_EQ(w.Views.Dsp_md, 0);
  iv->Navigator().MouseDown(1, 1000, 1000);
  iv->Navigator().MouseDown(1, 3000, 2500);
  EXPECT_GT(iv->Window().Scale, scale);
  w.SetPageButtonEnabled(6, true);
  w.PageSelector(6);
  w.PageSelector(5);
  EXPECT_NEAR(iv->Window().Scale, scale, 1e-9);
  EXPECT_EQ(w.Views.Dsp_md, -1);
  EXPECT_FALSE(iv->Op_gm50[0]->Value());

  // The sub-tab change refills the moving-load list (the first load again).
  iv->Bt_gm53[7]->click();
  EXPECT_EQ(iv->Cmb_gm52[2]->currentText(), QUtf8("フォークリフト　５ｔ"));
  w.Container(5)->SetTab(2);
  EXPECT_EQ(iv->Cmb_gm52[2]->currentText(), QUtf8("トラック　２４５ｋＮ"));
  w.Container(5)->SetTab(3);

  // The load-position window closes with the main window.
  iv->Bt_gm53[2]->click();
  iv->GridofTKPos->setCurrentCell(1, 1);
  iv->PlacementGridClick();
  ASSERT_TRUE(iv->LoadPositionWindowOpen());
  w.Container(5)->SetTab(3);
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(testkit::Figshot(&w, "page5_influence_main_window").isEmpty());

  // 影響線計算: the three real programs with the main window disabled, the
  // view refilled after success.
  const int shows = page5.shows;
  iv->Bt_gm52->click();
  EXPECT_EQ(StartedPrograms(), (std::vector<std::string>{"sandrix", "torvane", "fennick"}));
  for (const testing::StartRecord& s : starts) EXPECT_FALSE(s.mainEnabled);
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(page5.shows, shows + 1);
  EXPECT_EQ(w.State().InfluenceResultsLoaded, -1);
  // The placement window stays until a calculation request closes it.
  EXPECT_TRUE(iv->LoadPositionWindowOpen());
  w.Runs().ClosePlacementWindow();
  QApplication::processEvents();
  EXPECT_FALSE(iv->LoadPositionWindowOpen());

  // Another data name: stale; the view is disabled and paints nothing.
  w.State().ProjectName = "another";
  w.PageSelector(5);
  EXPECT_EQ(w.State().InfluenceResultsLoaded, 0);
  EXPECT_FALSE(iv->Cmb_gm52[0]->isEnabled());

  // Closing the main window closes the placement window.
  w.State().ProjectName = "two_vehicles_influence";
  w.PageSelector(5);
  w.Container(5)->SetTab(3);
  iv->Bt_gm53[2]->click();  // 支点部 1　右
  iv->GridofTKPos->setCurrentCell(1, 1);
  iv->PlacementGridClick();
  QPointer<LoadPositionWindow> placement = iv->PlacementWindow();
  ASSERT_TRUE(placement);
  const bool closed = w.close();
  QApplication::processEvents();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(placement.isNull() || !placement->isVisible()) << messages.shown.size();
}

// Disabled itself, not only by a hidden page or sub-tab.
bool Disabled(const QWidget* widget) { return widget->testAttribute(Qt::WA_ForceDisabled); }

// The primitives of one repaint of the diagram in the main window.
std::vector<DrawRecord> Repainted(InfluenceView& iv) {
  RecordingCanvas canvas(kInfluencePictureWidth, kInfluencePictureHeight);
  iv.Pic_bm51->SetRecorder(&canvas);
  iv.Repaint();
  iv.Pic_bm51->SetRecorder(nullptr);
  return canvas.Records();
}

// Opening another project, making a new one or importing one after a
// computed project shows nothing of the computed one on the influence tab:
// no line, no "[1]" marker, no governing value, no placement row, no list
// item, no open load-position window, every selector disabled; only
// 影響線計算 stays. Page 6's row list is the new project's.
TEST_F(InMainWindow, OpenNewAndImportShowNothingOfTheProjectReplaced) {
  UseRun(TwoVehicles());
  MainWindow& w = StartRecording({.sectionView = true, .influenceView = true});
  ASSERT_TRUE(loaded);
  InfluenceView* iv = pages->Influence();
  SectionView* section = pages->CrossSection();
  ASSERT_TRUE(iv && section);
  Page5 page5(*pages);
  w.Binding().Register(5, &page5);

  // The computed project on the influence tab, a placement chosen.
  auto showComputed = [&] {
    dialogs.results.push_back(CopyExample("two_vehicles_influence.qdm").string());
    w.FileOpen();
    ASSERT_EQ(w.State().ProjectName, "two_vehicles_influence");
    w.SetPageButtonEnabled(5, true);
    w.PageSelector(5);
    w.Container(5)->SetTab(3);
    ASSERT_EQ(w.State().InfluenceResultsLoaded, -1);
    iv->Bt_gm53[2]->click();  // 支点部 1　右
    iv->GridofTKPos->setCurrentCell(1, 1);
    iv->PlacementGridClick();
    ASSERT_TRUE(iv->LoadPositionWindowOpen());
    ASSERT_FALSE(iv->Txt_gm5_13->text().isEmpty());
    bool marker = false;
    for (const DrawRecord& r : Repainted(*iv)) marker = marker || (r.kind == DrawRecord::Kind::Text && r.text == "[1]");
    ASSERT_TRUE(marker);
    // The shear shown, its unit beside the governing value.
    iv->Bt_gm54[1]->click();
    ASSERT_EQ(iv->Lbl_gm51->text(), QString::fromUtf8("(kN)"));
  };
  auto expectNothingShown = [&](const std::string& after) {
    SCOPED_TRACE(after);
    QApplication::processEvents();
    EXPECT_EQ(w.State().InfluenceResultsLoaded, 0);
    EXPECT_FALSE(iv->LoadPositionWindowOpen());
    for (ComboBox* combo : iv->Cmb_gm52) {
      EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
      EXPECT_TRUE(combo->currentText().isEmpty()) << combo->objectName().toStdString();
      EXPECT_TRUE(Disabled(combo)) << combo->objectName().toStdString();
    }
    for (QLabel* label : iv->SelectorLabels) EXPECT_TRUE(Disabled(label)) << label->objectName().toStdString();
    for (CommandButton* b : iv->Bt_gm53) EXPECT_TRUE(Disabled(b));
    for (CommandButton* b : iv->Bt_gm54) EXPECT_TRUE(Disabled(b));
    EXPECT_FALSE(Disabled(iv->Bt_gm52));
    EXPECT_TRUE(iv->Txt_gm5_13->text().isEmpty());
    EXPECT_EQ(iv->Lbl_gm51->text(), QString::fromUtf8("(kN･m)"));  // the unit the view starts with
    for (int r = 1; r < iv->GridofTKPos->Rows(); ++r)
      for (int c = 0; c < 2; ++c) EXPECT_TRUE(iv->GridofTKPos->CellText(r, c).isEmpty()) << r << "," << c;
    // No placement row of the project replaced stays marked as chosen.
    EXPECT_LT(iv->GridofTKPos->Row(), 1);
    EXPECT_TRUE(iv->GridofTKPos->selectedItems().isEmpty());
    // The picture as it stands, and as a repaint would draw it: black.
    const QImage image = iv->Pic_bm51->Image();
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) lit += image.pixelColor(x, y) != QColor(0, 0, 0);
    EXPECT_EQ(lit, 0);
    for (const DrawRecord& r : Repainted(*iv)) EXPECT_EQ(r.kind, DrawRecord::Kind::Clear) << r.ToString();
  };

  {
    showComputed();
    // The crane example, never calculated.
    dialogs.results.push_back(CopyExample("inclined_piles_crane.qdm").string());
    w.FileOpen();
    ASSERT_EQ(w.State().ProjectName, "inclined_piles_crane");
    expectNothingShown("open, before the tab is shown");
    w.SetPageButtonEnabled(5, true);
    w.PageSelector(5);
    w.Container(5)->SetTab(3);
    expectNothingShown("open, the tab shown");
    EXPECT_FALSE(testkit::Figshot(&w, "page5_influence_after_open").isEmpty());
    // Page 6 lists the crane example's rows.
    EXPECT_EQ(section->Cmb_gm60->count(), section->RowListEntries().size());
  }
  {
    // The same computed project opened again: its placements are listed
    // anew, none of them marked as chosen, none drawn.
    showComputed();
    dialogs.results.push_back(CopyExample("two_vehicles_influence.qdm").string());
    w.FileOpen();
    w.PageSelector(5);
    w.Container(5)->SetTab(3);
    ASSERT_EQ(w.State().InfluenceResultsLoaded, -1);
    EXPECT_LT(iv->GridofTKPos->Row(), 1);
    EXPECT_TRUE(iv->GridofTKPos->selectedItems().isEmpty());
    iv->Bt_gm53[2]->click();  // 支点部 1　右, whose placement was chosen before
    EXPECT_FALSE(iv->GridofTKPos->CellText(1, 1).isEmpty());
    EXPECT_LT(iv->GridofTKPos->Row(), 1);
    EXPECT_TRUE(iv->GridofTKPos->selectedItems().isEmpty());
    EXPECT_EQ(iv->Selection.SelectedPlacementRow, -1);
    EXPECT_FALSE(testkit::Figshot(&w, "page5_influence_after_reopen").isEmpty());
  }
  {
    showComputed();
    w.FileNew();
    EXPECT_EQ(w.State().ProjectName, "UNTITLED");
    expectNothingShown("new, before the tab is shown");
    w.PageSelector(5);
    w.Container(5)->SetTab(3);
    expectNothingShown("new, the tab shown");
  }
  {
    showComputed();
    const fs::path qnb = root / "qnb" / "pier.qnb";
    fs::create_directories(qnb.parent_path());
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "kelvane" / "data" / "tests" / "fixtures" / "qnb_v11303_per_pile.qnb",
                  qnb);
    dialogs.results.push_back(qnb.string());
    w.Import();
    EXPECT_NE(w.State().ProjectName, "two_vehicles_influence");
    expectNothingShown("import, before the tab is shown");
    w.SetPageButtonEnabled(5, true);
    w.PageSelector(5);
    w.Container(5)->SetTab(3);
    expectNothingShown("import, the tab shown");
  }
}

// A placement chosen on one line is not drawn on the next: choosing another
// point, sign or direction leaves no "[n]" marker where the grid is empty.
TEST(InfluenceView, AChosenPlacementGoesWithItsLine) {
  View v(TwoVehicles());
  InfluenceView& iv = *v.view;
  iv.Bt_gm53[2]->click();  // 支点部 1　右
  v.ClickRow(1);
  auto markers = [&v] {
    int n = 0;
    for (const DrawRecord& r : v.Record().Of(DrawRecord::Kind::Text)) n += r.text.startsWith("[");
    return n;
  };
  ASSERT_EQ(markers(), 1);
  for (int step : {2, 3}) {  // the next point, the last point
    iv.Bt_gm53[static_cast<std::size_t>(step)]->click();
    EXPECT_EQ(iv.Selection.SelectedPlacementRow, -1);
    EXPECT_EQ(markers(), 0);
    // Nor is the row chosen before marked in the grid of the new line.
    EXPECT_TRUE(iv.GridofTKPos->selectedItems().isEmpty());
  }
  v.ClickRow(1);
  iv.Bt_gm54[3]->click();  // sign 負
  EXPECT_EQ(markers(), 0);
  // A row chosen past the placements draws nothing either.
  iv.Selection.SelectedPlacementRow = 99;
  EXPECT_EQ(markers(), 0);
  if (iv.PlacementWindow()) iv.PlacementWindow()->close();
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

// The generated pier of 10 × 10 pile rows with one truck: nine spans of
// 6.0 m along the face line and 1.5 m beyond the outer rows, a beam of 57 m.
fs::path FiftySevenMetreBeam() {
  const fs::path project = fs::temp_directory_path() / ("influence_57m_" + std::to_string(::getpid()) + ".qdm");
  auto catalogue = ReadPileCatalogue(fs::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  EXPECT_TRUE(catalogue);
  if (catalogue) {
    EXPECT_TRUE(tools::WriteProjectFile(tools::LargePier(10, 1), *catalogue, project));
  }
  const fs::path folder = RunOf(project, "fifty_seven_metres");
  fs::remove(project);
  return folder;
}

// The shared largest pier of the team's benches where it lies beside the
// tree: a beam of 113.6 m under seven vehicles, cranes among them.
std::optional<fs::path> SharedLargestPierRun() {
  const fs::path shared = fs::path(DRAVIK_SOURCE_DIR) / ".." / "shared" / "cases" / "performance" / "largest-pier.qdm";
  if (!fs::exists(shared)) return std::nullopt;
  return RunOf(shared, "shared_largest");
}

// On a long beam fitted in the picture the ordinates are a few pixels high,
// and the arrows of the governing placements (300 twips, 20 pixels) stand
// side by side over the base line. At every point of the first few, in both
// directions, on the 57 m beam and the shared largest pier's: every point of
// the influence line where a segment starts shows the line's colour, the
// placements drawn under it; some of those points lie inside the extent of
// a placement, low enough for its arrows to reach, so that the arrows would
// hide them drawn over the line. The placements are drawn as before: one
// extent line 300 twips up and an arrow of three strokes per axle.
TEST(InfluenceView, TheLineOfALongBeamIsSeenOverTheArrowsOfItsPlacements) {
  std::vector<std::pair<std::string, fs::path>> runs{{"57 m beam", FiftySevenMetreBeam()}};
  if (std::optional<fs::path> shared = SharedLargestPierRun()) runs.emplace_back("shared largest pier", *shared);
  const QColor cyan(0, 255, 255), orange(255, 200, 0);
  for (const auto& [name, folder] : runs) {
    SCOPED_TRACE(name);
    View v(folder);
    InfluenceView& iv = *v.view;
    ASSERT_EQ(iv.Selection.SelectedPlacementRow, -1);
    int underArrows = 0;
    for (int direction = 0; direction < 2; ++direction) {
      for (int point = 0; point < 4; ++point) {
        SCOPED_TRACE(v.Shown(4).toStdString() + " " + v.Shown(1).toStdString());
        const RecordingCanvas& c = v.Record();
        const ViewWindow& w = iv.Window();
        const double py0 = PictureY(w, 0.0);
        std::vector<std::pair<double, double>> extents;
        int arrows = 0;
        for (const DrawRecord& r : c.Of(DrawRecord::Kind::Line)) {
          if (r.color != orange) continue;
          if (r.a.y() == py0 - 300 && r.b.y() == py0 - 300) extents.emplace_back(r.a.x(), r.b.x());
          if (r.a.x() == r.b.x() && r.a.y() == py0 && r.b.y() == py0 - 300) ++arrows;
        }
        // Drawn over every placement's extent and arrows.
        const std::vector<DrawRecord>& records = c.Records();
        std::size_t lastPlacement = 0, firstLine = records.size();
        for (std::size_t k = 0; k < records.size(); ++k) {
          if (records[k].color == orange) lastPlacement = k;
          if (records[k].color == cyan) firstLine = std::min(firstLine, k);
        }
        if (!extents.empty() && firstLine < records.size()) {
          EXPECT_GT(firstLine, lastPlacement);
        }
        for (const DrawRecord& r : c.Of(DrawRecord::Kind::Line)) {
          if (r.color != cyan) continue;
          // The pixel midway along the segment, its twips rounded as the
          // picture box's painter rounds them, or one beside it where the
          // painter steps the line past the middle: the line's colour.
          const QPointF middle = (r.a + r.b) / 2.0;
          const int x = static_cast<int>(std::floor(middle.x() / 15.0 + 0.5));
          const int y = static_cast<int>(std::floor(middle.y() / 15.0 + 0.5));
          bool seen = false;
          for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            seen = seen || iv.Pic_bm51->PixelAt(x + d.x(), y + d.y()) == cyan;
          EXPECT_TRUE(seen) << r.ToString();
          const bool inExtent = std::any_of(extents.begin(), extents.end(), [&](const auto& e) {
            return middle.x() >= std::min(e.first, e.second) && middle.x() <= std::max(e.first, e.second);
          });
          if (inExtent && middle.y() > py0 - 300 && middle.y() < py0) ++underArrows;
        }
        EXPECT_EQ(extents.empty(), arrows == 0);
        iv.Bt_gm53[2]->click();
      }
      iv.Bt_gm54[5]->click();
      iv.Bt_gm53[0]->click();
    }
    EXPECT_GT(underArrows, 0);
    iv.Bt_gm53[2]->click();  // the second point, 支点部 1　右
    v.Figshot(name == "57 m beam" ? "page5_influence_57m_beam" : "page5_influence_shared_largest_pier");
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
