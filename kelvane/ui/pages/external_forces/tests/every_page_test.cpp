// Every page of the program, as it builds them, on projects whose numbers
// are finer than the patterns the pages show them with: opening a project,
// visiting every page, sub-tab and the uplift-coefficient dialog without an
// edit, and saving writes the project as it was written before any visit;
// after the save, File New has nothing to ask. Letters typed into any number
// cell of any input grid are refused and reach nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <map>
#include <set>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first lines where two files differ, numbered from 1, for the message.
std::string FirstDifferences(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r, out;
  int differences = 0;
  for (int n = 1; differences < 5; ++n) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) break;
    if (l == r) continue;
    out += "line " + std::to_string(n) + ":\n  opened [" + l + "]\n  saved  [" + r + "]\n";
    ++differences;
  }
  return out;
}

// Types letters into the first editable data cell of every number column of
// `grid`; returns the columns probed. Each must keep its text.
std::set<int> ProbeNumberColumns(EditGrid* grid) {
  std::set<int> probed;
  for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
    if (!grid->IsNumberCol(c)) continue;
    int row = grid->FixedRows();
    while (row < grid->Rows() && !grid->IsEditable(row, c)) ++row;
    if (row >= grid->Rows()) continue;
    const std::string before = grid->TextMatrix(row, c);
    grid->setCurrentCell(row, c);
    if (!grid->BeginEdit()) continue;
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    if (!editor) continue;
    editor->setText("abc");
    grid->EndEdit();
    QApplication::processEvents();
    EXPECT_EQ(grid->TextMatrix(row, c), before) << grid->objectName().toStdString() << " column " << c;
    probed.insert(c);
  }
  return probed;
}

struct EveryPage : testing::ProgramWindowFixture {
  // O.K. on the uplift-coefficient dialog as soon as it is shown (its
  // number column probed first when `probe`).
  void OpenAndAcceptUpliftDialog(bool probe = false) {
    QTimer::singleShot(0, [this, probe] {
      auto* dialog = qobject_cast<UpliftCoefficientDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (probe) probed["GridofPYat"] = ProbeNumberColumns(dialog->GridofPYat);
      emit dialog->CB_Exit->Click();
    });
    pages->OpenUpliftCoefficients();
  }
  void VisitEveryPage() {
    for (int page = 1; page <= 5; ++page) {
      window->PageSelector(page);
      QApplication::processEvents();
      TabControl* tabs = window->Container(page);
      if (!tabs) continue;
      for (int t = 0; t < tabs->Tabs(); ++t) {
        if (!tabs->TabEnabled(t)) continue;
        tabs->SetTab(t);
        QApplication::processEvents();
      }
      tabs->SetTab(0);
      if (page == 5) OpenAndAcceptUpliftDialog();
    }
    window->PageSelector(1);
    QApplication::processEvents();
  }
  // Every input grid of every page, on the page and sub-tab that shows it.
  void ProbeEveryGrid() {
    for (int page = 1; page <= 5; ++page) {
      window->PageSelector(page);
      QApplication::processEvents();
      TabControl* tabs = window->Container(page);
      for (int t = 0; tabs && t < tabs->Tabs(); ++t) {
        if (!tabs->TabEnabled(t)) continue;
        tabs->SetTab(t);
        QApplication::processEvents();
        for (EditGrid* grid : window->findChildren<EditGrid*>())
          if (grid->isVisible() && grid->isEnabled()) probed[grid->objectName().toStdString()].merge(ProbeNumberColumns(grid));
      }
      if (page == 5) OpenAndAcceptUpliftDialog(true);
    }
  }
  std::map<std::string, std::set<int>> probed;
};

TEST_F(EveryPage, VisitingEveryPageChangesNothingAndASaveLeavesNothingToAsk) {
  for (const char* name : {"allowable_stress_parallel.qdm", "inclined_piles_crane.qdm", "two_vehicles_influence.qdm"}) {
    SCOPED_TRACE(name);
    const fs::path source = CopyExample(name);
    messages.answers.push_back(MessageAnswer::No);  // the save question, when asked
    dialogs.results.push_back(source.string());
    window->FileOpen();
    QApplication::processEvents();
    ASSERT_EQ(State().ProjectFileName, source.filename().string());
    messages.shown.clear();

    VisitEveryPage();
    EXPECT_EQ(State().DataChanged, 0) << "a visit alone marked the project changed";

    const fs::path saved = root / (std::string("saved_") + name);
    dialogs.results.push_back(saved.string());
    window->FileSaveAs();
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(Bytes(saved) == Bytes(source)) << FirstDifferences(Bytes(source), Bytes(saved));

    VisitEveryPage();
    window->FileNew();
    QApplication::processEvents();
    EXPECT_TRUE(messages.Questions().empty()) << messages.Questions().front().text;
    messages.shown.clear();
  }
}

// Values finer than the patterns that show them (an imported file carries
// such values) survive a visit of every page, sub-tab and the uplift dialog,
// and so do the crane fields of a load case that does not show them. The
// project carries concentrated and crane loads, as the shipped examples no
// longer do.
TEST_F(EveryPage, ValuesFinerThanTheirPatternsSurviveAVisit) {
  fs::create_directories(root / "jobs");
  const fs::path source = root / "jobs" / "crane_and_fixed_loads.qdm";
  fs::copy_file(fs::path(DRAVIK_FIXTURES) / "crane_and_fixed_loads.qdm", source,
                fs::copy_options::overwrite_existing);
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  ASSERT_EQ(State().ProjectFileName, source.filename().string());

  // As a file read would leave them: set before any page but the first has
  // shown the project, and the first shown again.
  InputData& d = Data();
  ExternalLoadData& loads = d.externalLoads;
  loads.SeaWaterUnitWeight = 10.25;  // shown "10.3"
  loads.WaveHeight = 1.2345;
  for (std::vector<double>* k : {&loads.CoefficientsPar, &loads.CoefficientsPerp})
    for (std::size_t i = 1; i < k->size(); ++i) (*k)[i] = 1.25;  // shown "1.3"
  ConcentratedLoadSet& case0 = loads.ConcentratedLoads[0];
  ASSERT_GE(loads.ConcentratedLoadCount[0], 1);
  case0.X[1] += 0.0004;
  case0.H[1] = 12.5;
  case0.M[1] = -3.25;
  case0.IsCrane[1] = 1;
  case0.CraneOperating[1] = 1;
  PileRecord& pile = d.PileGrid[1].Piles[1];
  pile.dimensions.PileLength += 0.0004;
  pile.soil.NValue[1] = 12.25;  // shown "12.3"
  pile.soil.LayerTopElevation[1] += 0.0004;
  d.conditions.ConcreteStrength = 24.25;
  window->Binding().ShowPage(1);
  const InputData before = Data();
  VisitEveryPage();
  // The first show completes what it fills in (counts and coefficients of
  // 0); every value set above is compared.
  EXPECT_EQ(loads.WaveHeight, before.externalLoads.WaveHeight);
  // (a span the commit adds gets its own coefficient after these)
  for (const auto& [now, then] : {std::pair{&loads.CoefficientsPar, &before.externalLoads.CoefficientsPar},
                                  std::pair{&loads.CoefficientsPerp, &before.externalLoads.CoefficientsPerp}}) {
    ASSERT_GE(now->size(), then->size());
    for (std::size_t i = 0; i < then->size(); ++i) EXPECT_EQ((*now)[i], (*then)[i]) << i;
  }
  EXPECT_EQ(case0.X[1], before.externalLoads.ConcentratedLoads[0].X[1]);
  EXPECT_EQ(case0.CraneOperating[1], 1);
  EXPECT_EQ(pile.dimensions.PileLength, before.PileGrid[1].Piles[1].dimensions.PileLength);
  EXPECT_EQ(pile.soil.LayerTopElevation[1], before.PileGrid[1].Piles[1].soil.LayerTopElevation[1]);
  EXPECT_EQ(loads.SeaWaterUnitWeight, 10.25);
  EXPECT_EQ(case0.H[1], 12.5);
  EXPECT_EQ(case0.M[1], -3.25);
  EXPECT_EQ(case0.IsCrane[1], 1);
  EXPECT_EQ(pile.soil.NValue[1], 12.25);
  EXPECT_EQ(d.conditions.ConcreteStrength, 24.25);
}

// Letters typed into any number cell of any input grid are refused with the
// system's message and the cell keeps its text; nothing reaches the project.
TEST_F(EveryPage, EveryNumberColumnOfEveryGridRefusesLetters) {
  const fs::path source = CopyExample("inclined_piles_crane.qdm");
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  ASSERT_EQ(State().ProjectFileName, source.filename().string());
  // Showing the pages completes what a page fills in on its first show (a
  // coefficient of 0 shown as 1.0); the probes must change nothing more.
  VisitEveryPage();
  const InputData before = Data();
  messages.shown.clear();
  ProbeEveryGrid();
  std::size_t columns = 0;
  for (const auto& [name, cols] : probed) columns += cols.size();
  const std::map<std::string, std::set<int>> expected = {
      {"GridofFsk", {2, 3}},
      {"GridofDoso", {1, 2, 3, 4, 6, 7, 8}},
      {"GridofPYat", {1}},
  };
  for (const auto& [name, cols] : expected) {
    for (int c : cols) EXPECT_TRUE(probed[name].count(c)) << name << " column " << c << " was not probed";
  }
  EXPECT_GE(probed["GridofDMN"].size(), 4u);
  ASSERT_EQ(messages.shown.size(), columns);
  for (const auto& m : messages.shown) EXPECT_EQ(m.text, "適切な値を入力して下さい");
  window->PageSelector(1);
  EXPECT_TRUE(Data() == before) << "a refused cell reached the project";
}

}  // namespace
}  // namespace dravik::kelvane::ui
