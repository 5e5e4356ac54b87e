// Every page of the program, as it builds them, on projects whose numbers
// are finer than the patterns the pages show them with: opening a project,
// visiting every page, sub-tab and the uplift-coefficient dialog without an
// edit, and saving writes the project as it was written before any visit;
// after the save, File New has nothing to ask. Letters typed into any number
// cell of any input grid are refused and reach nothing; so is every text a
// number box of any page or dialog cannot hold, values just outside the range
// its field declares and an emptied box whose field needs a value included,
// while the values just inside the range are what the field takes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <map>
#include <set>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "kelvane/data/number_field.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/dialogs/moving_load_window.h"
#include "kelvane/ui/dialogs/twin_dialogs.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"
#include "kelvane/ui/main/tests/main_window_fixture.h"
#include "platform/basic_numbers.h"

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

// One step of the field's pattern: 0.001 for "#0.000", 1 for "#0" or an
// integer field.
double Step(const NumberField& field) {
  const std::size_t dot = field.pattern.find('.');
  if (field.integer || (dot == std::string::npos && !field.pattern.empty())) return 1.0;
  if (dot == std::string::npos) return 0.001;
  return std::pow(10.0, -static_cast<double>(field.pattern.size() - dot - 1));
}

std::string ValueText(const NumberField& field, double value) {
  return field.pattern.empty() ? platform::GeneralNumberText(value) : platform::FormatNumber(value, field.pattern);
}

// The values just outside the field's range, one step of its pattern beyond
// each end it has (the end itself where it is excluded).
std::vector<std::string> JustOutside(const NumberField& field) {
  std::vector<std::string> texts;
  if (std::isfinite(field.lowest))
    texts.push_back(ValueText(field, field.lowestExcluded ? field.lowest : field.lowest - Step(field)));
  if (std::isfinite(field.highest))
    texts.push_back(ValueText(field, field.highestExcluded ? field.highest : field.highest + Step(field)));
  return texts;
}

// The values just inside: each end, or one step within an excluded end.
std::vector<std::string> JustInside(const NumberField& field) {
  std::vector<std::string> texts;
  if (std::isfinite(field.lowest))
    texts.push_back(ValueText(field, field.lowestExcluded ? field.lowest + Step(field) : field.lowest));
  if (std::isfinite(field.highest))
    texts.push_back(ValueText(field, field.highestExcluded ? field.highest - Step(field) : field.highest));
  return texts;
}

// The texts no number box or cell may take: letters, full-width digits, an
// exponent, a number one digit wider than the field, the values just outside
// its range, and an empty text where the field needs a value.
std::vector<std::string> RefusedTexts(const NumberField& field) {
  std::vector<std::string> texts = {"abc", "１０", "1e308", std::string(static_cast<std::size_t>(field.width) + 1, '9')};
  for (std::string& outside : JustOutside(field)) texts.push_back(std::move(outside));
  if (field.needsValue) texts.emplace_back();
  return texts;
}

// The values just inside the range are what the field takes.
void ExpectTakesJustInside(const NumberField& field, const std::string& where) {
  for (const std::string& inside : JustInside(field))
    EXPECT_FALSE(NumberRefusal(field, inside).has_value()) << where << " [" << inside << "]";
}

// Types each refused text into the first editable data cell of every number
// column of `grid` (the first that holds a value, where one does: emptying it
// is then a change the field may refuse); returns the texts typed per column.
// Each cell must keep its text.
std::map<int, std::size_t> ProbeNumberColumns(EditGrid* grid, std::vector<std::string>* said = nullptr) {
  std::map<int, std::size_t> probed;
  for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
    if (!grid->IsNumberCol(c)) continue;
    int row = -1;
    int firstEditable = -1;
    for (int r = grid->FixedRows(); r < grid->Rows() && row < 0; ++r) {
      if (!grid->IsEditable(r, c)) continue;
      if (firstEditable < 0) firstEditable = r;
      if (!grid->TextMatrix(r, c).empty()) row = r;
    }
    if (row < 0) row = firstEditable;
    if (row < 0) continue;
    const std::string before = grid->TextMatrix(row, c);
    ExpectTakesJustInside(grid->ColField(c), grid->objectName().toStdString() + " column " + std::to_string(c));
    for (const std::string& typed : RefusedTexts(grid->ColField(c))) {
      if (typed.empty() && before.empty()) continue;
      grid->setCurrentCell(row, c);
      if (!grid->BeginEdit()) break;
      // A text box, or the choice list of a column that has one.
      QWidget* open = grid->indexWidget(grid->currentIndex());
      if (auto* list = qobject_cast<QComboBox*>(open)) {
        if (!list->isEditable()) break;
        list->setEditText(QString::fromStdString(typed));
      } else if (auto* editor = qobject_cast<QLineEdit*>(open)) {
        editor->setText(QString::fromStdString(typed));
      } else {
        break;
      }
      grid->EndEdit();
      QApplication::processEvents();
      EXPECT_EQ(grid->TextMatrix(row, c), before)
          << grid->objectName().toStdString() << " column " << c << " [" << typed << "]";
      if (said) said->push_back(grid->CellRefusalText(row, c, QString::fromStdString(typed)));
      ++probed[c];
    }
  }
  return probed;
}

// The boxes that hold no number of their own: the job title and the in-cell
// editors of the grids, which the grids' own rules check.
bool IsTextBoxOfItsOwn(const TextBox* box) {
  const QString name = box->objectName();
  for (const char* own : {"Txt_gm00", "Txt_gm021(", "Txt_gm500", "Txt_gm111(", "Txt_gm110(", "Txt_gm100", "Txt_gm(0)",
                          "Txt_gm(2)"})
    if (name == own || (QString(own).endsWith('(') && name.startsWith(own))) return true;
  return false;
}

struct EveryPage : testing::ProgramWindowFixture {
  // Types each refused text into `box` and leaves it: the box shows again
  // what it showed before, with one message.
  void ProbeBox(TextBox* box) {
    ASSERT_TRUE(box->Field().has_value());
    // What the box shows once its text is left as it was (a page rewrites
    // an empty text as 0 in its pattern): what a refusal leaves.
    emit box->LostFocus();
    QApplication::processEvents();
    const std::string before = box->Text();
    ExpectTakesJustInside(*box->Field(), box->objectName().toStdString());
    for (const std::string& typed : RefusedTexts(*box->Field())) {
      // A box that already shows the text (a size box the catalogue hides
      // shows 0) has nothing typed into it.
      if (typed == before) continue;
      messages.shown.clear();
      box->setText(QString::fromStdString(typed));
      emit box->LostFocus();
      QApplication::processEvents();
      const std::string where = box->objectName().toStdString() + " [" + typed + "]";
      EXPECT_EQ(box->Text(), before) << where;
      ASSERT_EQ(messages.shown.size(), 1u) << where;
      // A text that is no number is told so, with what the field takes.
      const std::string expected =
          IsNotANumber(typed) ? NotANumberText(*box->Field(), typed) : FieldRefusalText(*box->Field());
      EXPECT_EQ(messages.shown[0].text, expected) << where;
      EXPECT_EQ(messages.shown[0].title, "入力値エラー") << where;
    }
    probedBoxes.insert(box->objectName().toStdString());
  }
  // Every number box under `root`; a box that is neither a number box nor
  // one of the text boxes above fails the test.
  void ProbeBoxes(QWidget* root) {
    for (TextBox* box : root->findChildren<TextBox*>()) {
      if (box->isReadOnly() || IsTextBoxOfItsOwn(box)) continue;
      EXPECT_TRUE(box->Field().has_value()) << box->objectName().toStdString() << " takes any text";
      if (box->Field()) ProbeBox(box);
    }
  }
  std::set<std::string> probedBoxes;
  // O.K. on the uplift-coefficient dialog as soon as it is shown (its
  // number column probed first when `probe`).
  void OpenAndAcceptUpliftDialog(bool probe = false, bool empty = false) {
    QTimer::singleShot(0, [this, probe, empty] {
      auto* dialog = qobject_cast<UpliftCoefficientDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      if (probe) probed["GridofPYat"] = ProbeNumberColumns(dialog->GridofPYat, &said);
      if (empty) EmptyEveryCell(dialog->GridofPYat);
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
          if (grid->isVisible() && grid->isEnabled())
            for (const auto& [c, texts] : ProbeNumberColumns(grid, &said))
              probed[grid->objectName().toStdString()][c] += texts;
      }
      if (page == 5) OpenAndAcceptUpliftDialog(true);
    }
  }
  // Empties every cell of `grid` that holds a value and may be edited:
  // each is refused and shows its value again.
  void EmptyEveryCell(EditGrid* grid) {
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
      for (int c = grid->FixedCols(); c < grid->Cols(); ++c) {
        const std::string before = grid->TextMatrix(r, c);
        if (before.empty() || !grid->IsEditable(r, c)) continue;
        grid->setCurrentCell(r, c);
        ASSERT_TRUE(grid->BeginEdit());
        QWidget* open = grid->indexWidget(grid->currentIndex());
        if (auto* list = qobject_cast<QComboBox*>(open)) {
          list->setEditText(QString());
        } else if (auto* editor = qobject_cast<QLineEdit*>(open)) {
          editor->setText(QString());
        } else {
          FAIL() << grid->objectName().toStdString() << " opened no editor";
        }
        grid->EndEdit();
        QApplication::processEvents();
        EXPECT_EQ(grid->TextMatrix(r, c), before) << grid->objectName().toStdString() << " " << r << " " << c;
        ++emptied[grid->objectName().toStdString()];
      }
    }
  }
  // Every cell of every input grid of every page, of the shape grids of the
  // superstructure page and of the grids of every vehicle, emptied.
  void EmptyEveryGrid() {
    for (int page = 1; page <= 5; ++page) {
      window->PageSelector(page);
      QApplication::processEvents();
      TabControl* tabs = window->Container(page);
      for (int t = 0; tabs && t < tabs->Tabs(); ++t) {
        if (!tabs->TabEnabled(t)) continue;
        tabs->SetTab(t);
        QApplication::processEvents();
        for (EditGrid* grid : window->findChildren<EditGrid*>())
          if (grid->isVisible() && grid->isEnabled()) EmptyEveryCell(grid);
      }
      if (tabs) tabs->SetTab(0);
      if (page == 2) {
        SuperstructurePage& shape = *pages->Superstructure();
        for (int i = 0; i < 2; ++i) {
          FlexGrid* grid = shape.GridofJbkSun[static_cast<std::size_t>(i)];
          for (int r = 1; r < grid->Rows(); ++r) {
            for (int c = 1; c <= 2; ++c) {
              const std::string before = grid->TextMatrix(r, c);
              grid->setCurrentCell(r, c);
              shape.ShapeGridOpen(i, 0);
              shape.Txt_gm111[static_cast<std::size_t>(i)]->SetText(std::string());
              shape.ShapeEditorLostFocus(i);
              EXPECT_EQ(grid->TextMatrix(r, c), before) << "shape grid " << i << " " << r << " " << c;
              EXPECT_TRUE(shape.Txt_gm111[static_cast<std::size_t>(i)]->isHidden());
              if (!before.empty()) ++emptied["GridofJbkSun"];
            }
          }
        }
      }
      if (page == 5) OpenAndAcceptUpliftDialog(false, true);
    }
    MovingLoadTable* table = pages->MovingLoads();
    for (int v = 1; v <= Data().MovingLoadCount; ++v) {
      table->GridofTKList->SetRow(v);
      table->runEditor = [this](MovingLoadWindow& w) {
        w.show();
        QApplication::processEvents();
        for (EditGrid* grid : w.GridofTKList) EmptyEveryCell(grid);
        w.C_Exit[0]->click();
      };
      table->DblClick();
    }
    window->PageSelector(1);
    QApplication::processEvents();
  }
  std::map<std::string, std::size_t> emptied;
  // Per grid and column, the refused texts typed; what each refusal said.
  std::map<std::string, std::map<int, std::size_t>> probed;
  std::vector<std::string> said;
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

// No cell of any grid loses its value to an emptied text: on every page,
// the uplift dialog and every vehicle, each cell that holds a value is
// emptied in turn, refused with a message and shows its value again, and a
// Save As then writes the file that was opened (an emptied 層上限 or a
// corrosion rate used to cut the layers or zones below it from the file).
TEST_F(EveryPage, EmptyingAnyCellOfAnyGridKeepsItsValueAndTheSavedFileIsTheOpenedOne) {
  for (const char* name : {"inclined_piles_crane.qdm", "two_vehicles_influence.qdm"}) {
    SCOPED_TRACE(name);
    const fs::path source = CopyExample(name);
    messages.answers.push_back(MessageAnswer::No);
    dialogs.results.push_back(source.string());
    window->FileOpen();
    QApplication::processEvents();
    ASSERT_EQ(State().ProjectFileName, source.filename().string());
    VisitEveryPage();
    messages.shown.clear();
    emptied.clear();
    EmptyEveryGrid();
    std::size_t total = 0;
    for (const auto& [grid, cells] : emptied) total += cells;
    for (const char* grid : {"GridofDoso", "GridofFsk", "GridofJbkSun", "GridofPYat"})
      EXPECT_GT(emptied[grid], 0u) << grid << " was not emptied";
    EXPECT_GT(emptied["GridofTKList(0)"] + emptied["GridofTKList(1)"] + emptied["GridofTKList"], 0u)
        << "no vehicle grid was emptied";
    ASSERT_EQ(messages.shown.size(), total);
    for (const auto& m : messages.shown) EXPECT_EQ(m.title, "入力値エラー") << m.text;

    const fs::path saved = root / (std::string("emptied_") + name);
    dialogs.results.push_back(saved.string());
    window->FileSaveAs();
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(Bytes(saved) == Bytes(source)) << FirstDifferences(Bytes(source), Bytes(saved));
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

// Letters, full-width digits, an exponent, a number wider than the field or
// an empty text where the field needs a value typed into any number cell of
// any input grid are refused with the system's message and the cell keeps
// its text; nothing reaches the project.
TEST_F(EveryPage, EveryNumberColumnOfEveryGridRefusesWhatItsFieldCannotHold) {
  const fs::path source = CopyExample("inclined_piles_crane.qdm");
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  ASSERT_EQ(State().ProjectFileName, source.filename().string());
  // Kh entered (method 1) in the first layer of the pile the soil page
  // shows and E0 (method 5) in the second, so that each of their columns
  // has a cell that takes typing.
  PileSoilGroup& soil = Data().PileGrid[1].Piles[1].soil;
  ASSERT_GE(soil.SoilLayerCount, 2);
  soil.KhMethod[1] = 1;
  soil.SubgradeReactionCoefficient[1] = 30000.0;
  soil.KhMethod[2] = 5;
  soil.DeformationModulus[2] = 2800.0;
  // Showing the pages completes what a page fills in on its first show (a
  // coefficient of 0 shown as 1.0); the probes must change nothing more.
  VisitEveryPage();
  const InputData before = Data();
  messages.shown.clear();
  ProbeEveryGrid();
  std::size_t typed = 0;
  for (const auto& [name, cols] : probed)
    for (const auto& [c, texts] : cols) typed += texts;
  const std::map<std::string, std::set<int>> expected = {
      {"GridofFsk", {2, 3}},
      {"GridofDoso", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"GridofPYat", {1}},
  };
  for (const auto& [name, cols] : expected) {
    for (int c : cols) EXPECT_TRUE(probed[name].count(c)) << name << " column " << c << " was not probed";
  }
  EXPECT_GE(probed["GridofDMN"].size(), 4u);
  // An emptied N value cell too: stored, it could not be told from a typed 0;
  // and a negative N.
  EXPECT_EQ(probed["GridofDoso"][6], 7u) << "the empty, the negative or the N value above 300 was not refused";
  // The Kh method: "1e308" and every other text of no entry, 0 and 7.
  EXPECT_EQ(probed["GridofDoso"][5], 7u) << "the Kh method was not probed";
  ASSERT_EQ(messages.shown.size(), typed);
  ASSERT_EQ(said.size(), typed);
  // Each refusal names its field and range, titled as every input message.
  for (std::size_t i = 0; i < typed; ++i) {
    EXPECT_EQ(messages.shown[i].text, said[i]);
    EXPECT_EQ(messages.shown[i].title, "入力値エラー");
  }
  window->PageSelector(1);
  EXPECT_TRUE(Data() == before) << "a refused cell reached the project";
}

// Every number box of every page and of the moving-load window refuses what
// its field cannot hold where it is typed, keeps the previous value, and
// nothing reaches the project; a box that forgot to declare its field fails.
TEST_F(EveryPage, EveryNumberBoxOfEveryPageAndDialogRefusesWhatItsFieldCannotHold) {
  const fs::path source = CopyExample("two_vehicles_influence.qdm");
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  ASSERT_EQ(State().ProjectFileName, source.filename().string());
  VisitEveryPage();
  const InputData before = Data();
  for (int page = 1; page <= 5; ++page) {
    window->PageSelector(page);
    QApplication::processEvents();
    ProbeBoxes(window->Container(page));
  }
  MovingLoadTable* table = pages->MovingLoads();
  ASSERT_NE(table, nullptr);
  table->GridofTKList->SetRow(1);
  table->runEditor = [this](MovingLoadWindow& w) {
    ProbeBoxes(&w);
    w.reject();
  };
  table->DblClick();
  window->PageSelector(1);
  QApplication::processEvents();
  EXPECT_TRUE(Data() == before) << "a refused text reached the project";
  EXPECT_EQ(State().DataChanged, 0);
  // The boxes the issue named, among all the others.
  for (const char* name : {"Txt_gm01(0)", "Txt_gm02(0)", "Txt_gm02(1)", "Txt_gm03(3)", "Txt_gm11(8)", "Txt_gm2(0)",
                           "Txt_gm5(6)", "Txt_gm5(7)", "Txt_gm5(8)", "Txt_gm(1)", "Txt_gm(6)"})
    EXPECT_TRUE(probedBoxes.count(name)) << name << " was not probed";
  EXPECT_GE(probedBoxes.size(), 150u);
}

// A refused value gives back the one shown before, also where the page's
// own rule refuses: a negative 延長 keeps the previous length (it no longer
// empties the box), and a pile-row count of 0 keeps the rows laid out.
TEST_F(EveryPage, ARefusedValueKeepsThePreviousOneWhereItIsTyped) {
  const fs::path source = CopyExample("two_vehicles_influence.qdm");
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  window->PageSelector(1);
  QApplication::processEvents();
  const InputData before = Data();
  ConditionsPage& page1 = *pages->Conditions();
  struct Case {
    TextBox* box;
    const char* typed;
  };
  for (const Case& c : {Case{page1.Txt_gm01[0], "-5"}, Case{page1.Txt_gm02[0], "0"}, Case{page1.Txt_gm02[1], "0"},
                        Case{page1.Txt_gm03[3], "-0.5"}, Case{page1.Txt_gm02[0], ""}}) {
    const std::string shown = c.box->Text();
    messages.shown.clear();
    c.box->setText(c.typed);
    emit c.box->LostFocus();
    QApplication::processEvents();
    EXPECT_EQ(c.box->Text(), shown) << c.box->objectName().toStdString() << " [" << c.typed << "]";
    ASSERT_EQ(messages.shown.size(), 1u);
    // The field's own refusal, or the page's rule where the field takes the
    // number (a pile-row count of 0).
    const bool fieldRefuses = NumberRefusal(*c.box->Field(), c.typed).has_value();
    EXPECT_EQ(messages.shown[0].text, fieldRefuses ? FieldRefusalText(*c.box->Field()) : "適切な値を入力して下さい")
        << c.box->objectName().toStdString() << " [" << c.typed << "]";
  }
  // Typed and not left: the commit refuses it as the loss of focus would.
  messages.shown.clear();
  page1.Txt_gm02[0]->setText("0");
  window->PageSelector(2);
  QApplication::processEvents();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(Data() == before);
  EXPECT_EQ(State().DataChanged, 0);
  EXPECT_EQ(page1.Layout().PlanRowCounts[0], before.pier.PileRowsPar);
}

// A number typed in another form than its box shows it ("0150", "1.100")
// is shown in the box's pattern once the box is left, on every page and in
// the moving-load window, as every other value beside it is.
TEST_F(EveryPage, ATypedValueIsShownInItsBoxsPatternOnceLeft) {
  const fs::path source = CopyExample("two_vehicles_influence.qdm");
  messages.answers.push_back(MessageAnswer::No);
  dialogs.results.push_back(source.string());
  window->FileOpen();
  QApplication::processEvents();
  VisitEveryPage();
  int retyped = 0;
  auto retype = [this, &retyped](QWidget* root) {
    for (TextBox* box : root->findChildren<TextBox*>()) {
      if (box->isReadOnly() || IsTextBoxOfItsOwn(box) || !box->Field() || !box->isEnabled()) continue;
      emit box->LostFocus();
      QApplication::processEvents();
      const std::string shown = box->Text();
      if (shown.empty()) continue;
      std::string typed = shown;
      if (typed.find('.') != std::string::npos) {
        typed += "0";
      } else if (typed.front() == '-') {
        typed.insert(1, "0");
      } else {
        typed.insert(0, "0");
      }
      messages.shown.clear();
      box->setText(QString::fromStdString(typed));
      emit box->LostFocus();
      QApplication::processEvents();
      EXPECT_EQ(box->Text(), shown) << box->objectName().toStdString() << " [" << typed << "]";
      EXPECT_TRUE(messages.shown.empty()) << box->objectName().toStdString() << " [" << typed << "]";
      ++retyped;
    }
  };
  for (int page = 1; page <= 5; ++page) {
    window->PageSelector(page);
    QApplication::processEvents();
    TabControl* tabs = window->Container(page);
    for (int t = 0; tabs && t < tabs->Tabs(); ++t) {
      if (!tabs->TabEnabled(t)) continue;
      tabs->SetTab(t);
      QApplication::processEvents();
      retype(tabs);
    }
  }
  MovingLoadTable* table = pages->MovingLoads();
  ASSERT_NE(table, nullptr);
  table->GridofTKList->SetRow(1);
  table->runEditor = [&retype](MovingLoadWindow& w) {
    retype(&w);
    w.reject();
  };
  table->DblClick();
  EXPECT_GE(retyped, 100);
}

}  // namespace
}  // namespace dravik::kelvane::ui
