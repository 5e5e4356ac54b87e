// A project only looked at is saved as it was read: after Open, New or an
// import, every page and sub-tab shown in turn and left again, Save As writes
// the file that was opened byte for byte, and opening it again asks no save
// question. The uplift coefficients are sized by span counts worked out from
// page 1's study-position lists; the projects differ in span counts so that
// counts left over from the project open before would cut them.

#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <iterator>
#include <sstream>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/sanitized_build.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui::testing {
namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first line (1-based) where two files differ, with both texts, for a
// failure message; "" when they are the same.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return "";
    if (x != y || moreA != moreB)
      return "line " + std::to_string(line) + ": opened \"" + x + "\", saved \"" + y + "\"";
  }
}

// The allowable-stress example with an uplift coefficient other than 1.0 in
// the last span of each direction (5 spans across the face line, 4 along
// it), where a cut to fewer spans and a regrowth shows.
InputData UpliftExample() {
  for (tools::ProjectFile& project : tools::ExampleProjects())
    if (project.fileName == "allowable_stress_parallel.qdm") {
      InputData data = project.data;
      data.externalLoads.CoefficientsPar = {0.0, 1.0, 0.8, 1.0, 1.0, 2.0};
      data.externalLoads.CoefficientsPerp = {0.0, 1.0, 1.0, 1.0, 1.5};
      return data;
    }
  return {};
}

// The page orders visited: in turn, backwards, and from page 5 back to 1
// (the order that once left page 3's grids different from the file).
const std::vector<std::vector<int>> kPageOrders = {
    {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {5, 1, 2, 3, 4, 6}, {3, 1, 5, 2, 4, 1}};

struct OpenVisitSave : ProgramWindowFixture {
  fs::path Write(const std::string& name, const InputData& data) {
    Result<PileCatalogue> catalogue = ReadPileCatalogue(program / "Kt_s_jpn.kui");
    EXPECT_TRUE(catalogue);
    fs::create_directories(root / "jobs");
    const fs::path file = root / "jobs" / name;
    EXPECT_TRUE(tools::WriteProjectFile(data, *catalogue, file));
    return file;
  }

  void Open(const fs::path& file) {
    dialogs.results = {file.string()};
    window->FileOpen();
    ASSERT_TRUE(dialogs.results.empty());
    ASSERT_EQ(window->windowTitle().toStdString(), "Dravik - " + file.stem().string());
  }

  void SetUp() override {
    ProgramWindowFixture::SetUp();
    // Active, so that the focus moves as the engineer's clicks move it.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
  }

  // Shows each page of `order` and each of its sub-tabs, last to first on a
  // second pass so that every sub-tab is also left for another; on each
  // sub-tab the focus goes through every control that takes it, as clicks
  // through the page without typing would (a box formats its text when it
  // loses the focus).
  void Visit(const std::vector<int>& order) {
    for (int page : order) {
      window->PageSelector(page);
      QApplication::processEvents();
      TabControl* tabs = window->Container(page);
      const int count = kSubTabCounts[static_cast<std::size_t>(page - 1)];
      for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < count; ++k) {
          const int tab = pass == 0 ? k : count - 1 - k;
          if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab)) continue;
          tabs->SetTab(tab);
          QApplication::processEvents();
          for (QWidget* control : window->SubTabFrame(page, tab)->findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)) continue;
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (QApplication::focusWidget() == control) ++focused;
          }
        }
    }
  }

  // Save As to a new file of the temporary root; returns its bytes.
  std::string SaveAs(const std::string& name) {
    fs::create_directories(root / "saved");
    const fs::path target = root / "saved" / name;
    dialogs.results = {target.string()};
    window->FileSaveAs();
    EXPECT_TRUE(dialogs.results.empty());
    EXPECT_TRUE(fs::exists(target)) << name;
    return Bytes(target);
  }

  // Open `file`, visit the pages in `order`, save as `name`: the saved file
  // must be the opened one.
  void ExpectSavedAsOpened(const fs::path& file, const std::vector<int>& order, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(Open(file));
    Visit(order);
    EXPECT_EQ(State().DataChanged, 0) << name;
    EXPECT_EQ(FirstDifference(Bytes(file), SaveAs(name)), "") << name;
  }

  int focused = 0;  // controls that took the focus
  int saves = 0;
  std::string NextName() { return "saved" + std::to_string(++saves) + ".qdm"; }
};

TEST_F(OpenVisitSave, EachProjectKeepsItsOwnSpanCountsAndCoefficients) {
  const fs::path uplift = Write("uplift.qdm", UpliftExample());
  const fs::path largest = Write("largest.qdm", tools::LargestPier());
  const std::vector<int>& order = kPageOrders[0];

  // After the template (2 × 3 spans).
  ASSERT_NO_FATAL_FAILURE(Open(uplift));
  // 4 beam lines across the face line less one, plus both end spans whose
  // spacing entries differ (0.0 / 2.0 and 23.0 / 25.0): 5; along it 3 lines
  // (1.5, 7.5, 13.5 m) less one plus the two end spans: 4.
  EXPECT_EQ(Data().externalLoads.SpanCount, (std::array<std::int16_t, 2>{5, 4}));
  EXPECT_EQ(Data().externalLoads.CoefficientsPar, (std::vector<double>{0.0, 1.0, 0.8, 1.0, 1.0, 2.0}));
  EXPECT_EQ(Data().externalLoads.CoefficientsPerp, (std::vector<double>{0.0, 1.0, 1.0, 1.0, 1.5}));
  Visit(order);
  EXPECT_EQ(FirstDifference(Bytes(uplift), SaveAs(NextName())), "") << "after the template";

  // 20 beam lines each way less one, plus two end spans each way: 21 and 21,
  // right after Open as after every page.
  ASSERT_NO_FATAL_FAILURE(Open(largest));
  EXPECT_EQ(Data().externalLoads.SpanCount, (std::array<std::int16_t, 2>{21, 21}));
  Visit(order);
  EXPECT_EQ(Data().externalLoads.SpanCount, (std::array<std::int16_t, 2>{21, 21}));
  EXPECT_EQ(FirstDifference(Bytes(largest), SaveAs(NextName())), "") << "the largest pier after the uplift example";

  ASSERT_NO_FATAL_FAILURE(ExpectSavedAsOpened(uplift, order, "after the largest pier"));

  window->FileNew();
  ASSERT_NO_FATAL_FAILURE(ExpectSavedAsOpened(uplift, order, "after New"));

  dialogs.results = {(fs::path(DRAVIK_SOURCE_DIR) / "kelvane/data/tests/fixtures/qnb_v11303_per_pile.qnb").string()};
  window->MenuItem("Menu_Inport")->trigger();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;
  // The sister file selects check positions its one row does not have:
  // page 1 shows the first, so the imported project counts as changed.
  messages.answers = {MessageAnswer::No};
  ASSERT_NO_FATAL_FAILURE(ExpectSavedAsOpened(uplift, order, "after an import"));
  ASSERT_EQ(messages.Questions().size(), 1u);
  messages.shown.clear();
  EXPECT_GT(focused, 0);
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

struct Shipped {
  const char* name;
  const char* example;  // a file of examples/; "" for the template of the program folder
  bool largest = false;  // the largest pier the input allows, from the generator
};

// Under the sanitizers the windows run many times slower, and the largest
// pier's four page orders took three times the other projects' together:
// there it is opened, visited and saved in one order by the test above,
// and its other orders are left to the builds without sanitizers.
using platform::kSanitizedBuild;

class NothingEditedNothingToSave : public OpenVisitSave, public ::testing::WithParamInterface<Shipped> {
 protected:
  void SetUp() override {
    if (kSanitizedBuild && GetParam().largest) GTEST_SKIP() << "left to the builds without sanitizers";
    OpenVisitSave::SetUp();
  }
};

TEST_P(NothingEditedNothingToSave, InEveryPageOrder) {
  const Shipped project = GetParam();
  fs::path file;
  if (project.largest) {
    file = Write("largest.qdm", tools::LargestPier());
  } else if (*project.example) {
    file = CopyExample(project.example);
  } else {
    fs::create_directories(root / "jobs");
    file = root / "jobs" / "template.qdm";
    fs::copy_file(program / "NEWFILE.QDM", file);
  }
  // Another project open before, with other span counts.
  ASSERT_NO_FATAL_FAILURE(Open(Write("before.qdm", UpliftExample())));
  for (const std::vector<int>& order : kPageOrders) {
    std::ostringstream name;
    for (int page : order) name << page;
    SCOPED_TRACE("pages " + name.str());
    ASSERT_NO_FATAL_FAILURE(Open(file));
    Visit(order);
    EXPECT_EQ(State().DataChanged, 0);
    // Opening it again asks nothing (a question would fail the fake).
    ASSERT_NO_FATAL_FAILURE(Open(file));
    EXPECT_TRUE(messages.Questions().empty());
    Visit(order);
    EXPECT_EQ(FirstDifference(Bytes(file), SaveAs(NextName())), "");
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
  EXPECT_GT(focused, 0);
}

INSTANTIATE_TEST_SUITE_P(
    TemplateExamplesAndLargestPier, NothingEditedNothingToSave,
    ::testing::Values(Shipped{"template", ""}, Shipped{"allowable_stress_parallel", "allowable_stress_parallel.qdm"},
                      Shipped{"inclined_piles_crane", "inclined_piles_crane.qdm"},
                      Shipped{"two_vehicles_influence", "two_vehicles_influence.qdm"},
                      Shipped{"largest_pier", "", true}),
    [](const ::testing::TestParamInfo<Shipped>& info) {
      std::string name = info.param.name;
      std::erase(name, '_');
      return name;
    });

}  // namespace
}  // namespace dravik::kelvane::ui::testing
