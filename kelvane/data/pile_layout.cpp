#include "kelvane/data/pile_layout.h"

#include <algorithm>
#include <cmath>

#include "kelvane/data/input_fields.h"
#include "kelvane/data/number_field.h"
#include "kelvane/data/numeric_text.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane {

namespace {

constexpr std::int16_t kEnterCommitted = 10;

// Every refusal of the sub-tab is an input error, as on the other pages.
void Tell(UserInterface& ui, const std::string& text) { ui.ShowMessage(text, kInputErrorTitle, MessageIcon::Critical); }

}  // namespace

NumberField PileCountField(int direction) {
  return (direction == 0 ? fields::PileRowsParCount : fields::PileRowsPerpCount).ShownInteger("#0");
}

namespace {

// What a refused spacing is answered with: up to `room` m, the distance to
// the next row (or the far block edge).
std::string SpacingRefusal(double room) {
  NumberField field = fields::PileRowSpacing.Shown("#0.000");
  field.highest = std::max(room, 0.0);
  return FieldRefusalText(field);
}

double& PlanDimension(PileLayoutPage& page, int direction) {
  return direction == 0 ? page.PlanBlockLength : page.PlanBlockWidth;
}

double EnteredDimension(const EnteredBlock& entered, int direction) {
  return direction == 0 ? entered.length : entered.width;
}

double At(const std::vector<double>& values, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                        : 0.0;
}

std::string SpacingText(double spacing) { return platform::FormatNumber(spacing, "#0.000"); }

// Halves to the even neighbour, as the layout's step has always been rounded.
double RoundThreeDecimalsHalfEven(double x) { return std::nearbyint(x * 1000.0) / 1000.0; }

// Code points of a UTF-8 text: the label width counts characters, not bytes.
int CharacterCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool Coincident(const std::vector<double>& positions, int rowCount) {
  for (int k = 1; k < rowCount; ++k) {
    if (static_cast<std::size_t>(k + 1) >= positions.size()) break;
    if (positions[static_cast<std::size_t>(k)] == positions[static_cast<std::size_t>(k + 1)]) return true;
  }
  return false;
}

// Steps 9.8 and 9.9 of the count procedure: the pile records follow the
// counts, keeping the records that stay in range.
// A pile added by a larger count takes the dimensions and the soil layers of
// the pile before it in that direction (pile rows start at 1; row and pile 0
// hold headers), so that no pile of the plan is left with a diameter and wall
// of 0 or standing in no soil.
void ResizeRecords(int direction, int n, std::vector<PileGridRow>& grid, PileLayoutPage& page) {
  if (direction == 0) {
    const int before = std::max<int>(static_cast<int>(grid.size()) - 1, 0);
    ResizePileGrid(grid, n, page.PlanRowCounts[1], true);
    for (int i = std::max(before + 1, 2); i <= n; ++i) {
      std::vector<PileRecord>& added = grid[static_cast<std::size_t>(i)].Piles;
      const std::vector<PileRecord>& previous = grid[static_cast<std::size_t>(i - 1)].Piles;
      for (std::size_t k = 1; k < added.size() && k < previous.size(); ++k) {
        added[k].dimensions = previous[k].dimensions;
        added[k].soil = previous[k].soil;
      }
    }
    return;
  }
  // Row 0 holds the headers of the perpendicular rows and is always sized,
  // also while no parallel count is in force: the defaults below are written
  // into it.
  const std::size_t rows = static_cast<std::size_t>(std::max<int>(page.PlanRowCounts[0], 0)) + 1;
  if (grid.size() < rows) grid.resize(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<PileRecord>& piles = grid[r].Piles;
    const std::size_t before = piles.size();
    piles.resize(static_cast<std::size_t>(n) + 1);
    if (r == 0) continue;
    for (std::size_t k = std::max<std::size_t>(before, 2); k < piles.size(); ++k) {
      piles[k].dimensions = piles[k - 1].dimensions;
      piles[k].soil = piles[k - 1].soil;
    }
  }
  if (n > page.InitialisedPerpRows) InitNewPileRecords(grid, page.InitialisedPerpRows, n - page.InitialisedPerpRows);
  page.InitialisedPerpRows = static_cast<std::int16_t>(n);
}

// Whether `positions` hold n rows as a new count lays them out in the block
// dimension d: the first 0.5 m from the edge and the rest at one step (one
// row in the middle).
bool IsEvenLayout(const std::vector<double>& positions, int n, double d) {
  if (n < 1 || positions.size() < static_cast<std::size_t>(n) + 1) return true;
  if (n == 1) return positions[1] == d / 2.0;
  const double step = RoundThreeDecimalsHalfEven((d - 1.0) / (n - 1));
  double expected = 0.5;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
    if (k > 1) expected = std::min(expected + step, d);
    if (std::fabs(positions[k] - expected) > 1e-9) return false;
  }
  return true;
}

std::string RelaidMessage(int direction, bool countChanged) {
  const char* cause = countChanged ? "杭の本数" : direction == 0 ? "上部工の延長" : "上部工の幅";
  const char* rows = direction == 0 ? "法線平行方向" : "法線直角方向";
  return std::string(cause) + "が変わったため、" + rows + "の杭の配置位置（列間隔）を等間隔に配置し直しました";
}

// Step 9: the positions of direction i for n rows in the plan dimension D.
void LayOut(int direction, int n, bool regenerate, bool loading, const EnteredBlock& entered, ProgramState& state,
            PileLayoutPage& page, PileCountOutcome& outcome) {
  PierDimensions& pier = state.data.pier;
  if (!loading) StoredPileRows(pier, direction) = 0;
  double& d = PlanDimension(page, direction);
  if (loading) {
    d = direction == 0 ? pier.PlanLength : pier.PlanWidth;
    if (direction == 1) page.InitialisedPerpRows = static_cast<std::int16_t>(n);
  }
  if (EnteredDimension(entered, direction) != d) d = EnteredDimension(entered, direction);

  std::vector<double>& p = PilePositions(pier, direction);
  const std::vector<double>& saved = SavedPilePositions(pier, direction);
  p.resize(static_cast<std::size_t>(n) + 2, 0.0);
  p[0] = 0.0;
  if (n == 1) {
    // A single row stands in the middle of the block, also after an edit.
    p[1] = loading ? At(saved, 1) : d / 2.0;
  } else if (n >= 2) {
    if (regenerate) p[1] = 0.5;
    if (loading) p[1] = At(saved, 1);
    outcome.gridWidthAllowance = PileGridWidthAllowance(n);
    const double step = RoundThreeDecimalsHalfEven((d - 2.0 * p[1]) / (n - 1));
    for (std::size_t k = 2; k <= static_cast<std::size_t>(n); ++k) {
      if (regenerate) p[k] = p[k - 1] + step;
      if (p[k] > d) p[k] = d;
      if (loading) p[k] = At(saved, static_cast<int>(k));
    }
  }
  p[static_cast<std::size_t>(n) + 1] = d;
  outcome.laidOut = true;
  outcome.gridRows = PileGridTexts(p, n);

  if (!loading) ResizeRecords(direction, n, state.data.PileGrid, page);
}

}  // namespace

void ResetPileLayoutPage(PileLayoutPage& page) { page = PileLayoutPage{}; }

std::int16_t& SelectedPileRow(PileLayoutPage& page, int direction) {
  return direction == 0 ? page.SelectedPileRowPar : page.SelectedPileRowPerp;
}

std::vector<double>& PilePositions(PierDimensions& pier, int direction) {
  return direction == 0 ? pier.PileSpacingPar : pier.PileSpacingPerp;
}

const std::vector<double>& PilePositions(const PierDimensions& pier, int direction) {
  return direction == 0 ? pier.PileSpacingPar : pier.PileSpacingPerp;
}

const std::vector<double>& SavedPilePositions(const PierDimensions& pier, int direction) {
  return direction == 0 ? pier.SavedPileSpacingPar : pier.SavedPileSpacingPerp;
}

std::int16_t& StoredPileRows(PierDimensions& pier, int direction) {
  return direction == 0 ? pier.PileRowsPar : pier.PileRowsPerp;
}

std::string StoredCountText(std::int16_t count) { return platform::FormatNumber(count, "#0"); }

PileGridSize PileGridSetupSize(int cellWidth, int cellHeight) {
  return {2 * cellWidth + 120, 7 * cellHeight + 192};
}

int PileGridWidthAllowance(int rowCount) { return rowCount >= 7 ? 390 : 120; }

std::string PileRowCaption(int row) { return std::to_string(row) + "列目"; }

std::vector<PileGridRowText> PileGridTexts(const std::vector<double>& positions, int rowCount) {
  std::vector<PileGridRowText> rows;
  for (int k = 1; k <= rowCount; ++k) {
    rows.push_back({PileRowCaption(k), SpacingText(At(positions, k) - At(positions, k - 1))});
  }
  return rows;
}

PileCountOutcome ApplyPileRowCount(int direction, std::array<std::string, 2>& countBoxes,
                                   const EnteredBlock& entered, ProgramState& state, PileLayoutPage& page,
                                   UserInterface& ui) {
  PileCountOutcome outcome;
  const bool loading = state.PileLayoutLoaded == -1;
  std::string& box = countBoxes[static_cast<std::size_t>(direction)];
  std::int16_t& inForce = page.PlanRowCounts[static_cast<std::size_t>(direction)];

  // A typed count outside 1 to 20, or with a fraction, is refused as every
  // box refuses: the box shows the count in force again and nothing else
  // changes (no rows are laid out anew, no spacing is lost).
  if (std::optional<std::string> refusal = loading ? std::nullopt : NumberRefusal(PileCountField(direction), box)) {
    box = inForce >= 1 ? StoredCountText(inForce) : std::string();
    Tell(ui, *refusal);
    return outcome;
  }
  if (box.empty()) return outcome;
  double value = platform::Val(box);
  if (!IsNumericText(box) || value < 0.0) {
    box = inForce >= 1 ? StoredCountText(inForce) : std::string();
    return outcome;
  }
  if (value > kMaxPileRows) {
    // A file read with more rows is cut, which the engineer is told.
    box = std::to_string(kMaxPileRows);
    ui.ShowMessage(kPileCountTooLargeMessage, "", MessageIcon::None);
    value = kMaxPileRows;
  }
  // A file read with no rows in a direction leaves that direction as it was.
  const std::string rounded = platform::FormatNumber(value, "#0");
  if (value == 0.0 || platform::Val(rounded) == 0.0) {
    if (value != 0.0) box = rounded;
    return outcome;
  }
  box = rounded;
  const int c = static_cast<int>(platform::Val(box));
  outcome.applied = true;
  outcome.closeEditor = true;

  // A direction's rows are laid out anew when its count or its own block
  // dimension changes: the other dimension moves none of them.
  const bool ownDimensionChanged = EnteredDimension(entered, direction) != PlanDimension(page, direction);
  const bool regenerate = c != inForce || ownDimensionChanged;
  // The rows the engineer placed, which a new count or a new dimension lays
  // out evenly again: the engineer is told, so that no spacing is lost
  // unseen. Rows that stood evenly lose nothing typed.
  const bool countChanged = c != inForce;
  std::optional<std::vector<double>> placed;
  if (!loading && inForce >= 1 && regenerate &&
      !IsEvenLayout(PilePositions(state.data.pier, direction), inForce, PlanDimension(page, direction)))
    placed = PilePositions(state.data.pier, direction);
  if (loading) {
    // The box never takes more than 20 rows, and the store writes what the
    // box shows: the layout in force must not hold more.
    inForce = static_cast<std::int16_t>(std::min<int>(StoredPileRows(state.data.pier, direction), kMaxPileRows));
  } else {
    inForce = static_cast<std::int16_t>(c);
  }
  const int n = inForce;
  if (!countBoxes[0].empty() && !countBoxes[1].empty()) outcome.gridsEnabled = true;

  if (StoredPileRows(state.data.pier, direction) != n || loading ||
      EnteredDimension(entered, direction) != PlanDimension(page, direction)) {
    LayOut(direction, n, regenerate, loading, entered, state, page, outcome);
    if (placed && *placed != PilePositions(state.data.pier, direction))
      ui.ShowMessage(RelaidMessage(direction, countChanged), "", MessageIcon::Information);
  }
  std::int16_t& selected = SelectedPileRow(page, direction);
  if (selected > n || selected < 1) selected = 1;

  if (page.PlanRowCounts[0] >= 1 && page.PlanRowCounts[1] >= 1) {
    RecomputeCoincidentRowFlags(state.data.pier, page);
    outcome.listsRefilled = true;
  }
  outcome.drawBlockPlan = true;
  // The loading pass of direction 1 follows at once and draws both.
  outcome.redrawPilePlan = !(loading && direction == 0);

  if (platform::Val(countBoxes[0]) > 0.0 && platform::Val(countBoxes[1]) > 0.0) {
    outcome.enableConditionsTab4 = true;
    outcome.enablePageButtons = IsNumericText(countBoxes[0]) && IsNumericText(countBoxes[1]);
  }
  return outcome;
}

std::array<PileCountOutcome, 2> ApplyLoadedPileLayout(std::array<std::string, 2>& countBoxes,
                                                      const EnteredBlock& entered, ProgramState& state,
                                                      PileLayoutPage& page, UserInterface& ui) {
  std::array<PileCountOutcome, 2> outcomes;
  if (state.PileLayoutLoaded != -1) return outcomes;
  outcomes[0] = ApplyPileRowCount(0, countBoxes, entered, state, page, ui);
  outcomes[1] = ApplyPileRowCount(1, countBoxes, entered, state, page, ui);
  state.PileLayoutLoaded = 0;
  return outcomes;
}

void InitNewPileRecords(std::vector<PileGridRow>& grid, int first, int count) {
  if (grid.empty()) return;
  std::vector<PileRecord>& headers = grid[0].Piles;
  for (int k = first + 1; k <= first + count; ++k) {
    if (k < 1 || static_cast<std::size_t>(k) >= headers.size()) continue;
    headers[static_cast<std::size_t>(k)].PileCount = 1;
  }
}

void RecomputeCoincidentRowFlags(const PierDimensions& pier, PileLayoutPage& page) {
  for (int i = 0; i < 2; ++i) {
    page.CoincidentRowFlags[static_cast<std::size_t>(i)] =
        Coincident(PilePositions(pier, i), page.PlanRowCounts[static_cast<std::size_t>(i)]) ? 1 : 0;
  }
}

bool CanOpenPileEditor(const std::string& countBoxText, const PileLayoutPage& page, int direction, int gridRow) {
  const int n = page.PlanRowCounts[static_cast<std::size_t>(direction)];
  return !countBoxText.empty() && n >= 1 && gridRow >= 1 && gridRow <= n;
}

std::string PileEditorKeyText(int keyCode, const std::string& selectedSpacingText) {
  if ((keyCode >= '0' && keyCode <= '9') || keyCode == '.') return std::string(1, static_cast<char>(keyCode));
  if (keyCode == '\r') return selectedSpacingText;
  return "";
}

PileSpacingCheck CheckPileSpacing(int direction, int row, double value, PierDimensions& pier,
                                  PileLayoutPage& page, UserInterface& ui) {
  PileSpacingCheck check;
  std::vector<double>& p = PilePositions(pier, direction);
  const int n = page.PlanRowCounts[static_cast<std::size_t>(direction)];
  if (row < 1 || row > n || p.size() < static_cast<std::size_t>(n) + 2) return check;
  const std::size_t r = static_cast<std::size_t>(row);
  const double before = p[r - 1];
  const double after = p[r + 1];
  const double q = before + value;
  const double spacing = p[r] - before;
  std::int16_t& flagPar = page.CoincidentRowFlags[0];
  std::int16_t& flagPerp = page.CoincidentRowFlags[1];

  if (!(value >= 0.0 && q <= after)) {
    Tell(ui, SpacingRefusal(after - before));
    if (direction == 0) check.editorText = platform::GeneralNumberText(spacing);
    return check;
  }

  if (direction == 0) {
    // Along the length no two rows may share a position; the last row may
    // reach the far block edge, the first row the near one.
    bool coincident = false;
    if (row == 1) {
      coincident = q == after;
    } else if (row < n) {
      coincident = q == before || q == after;
    } else {
      coincident = q == before;
    }
    if (coincident) {
      Tell(ui, kSamePositionMessage);
      check.editorText = SpacingText(spacing);
      return check;
    }
  } else {
    // Across the width two rows may share a position, three may not, and
    // not while rows along the length already share one.
    const bool neighbour = q == before || q == after;
    if (flagPar == 0 && flagPerp == 0 && neighbour) flagPerp = 1;
    if (flagPerp == 1 && flagPar == 0) {
      const double former = p[r];
      p[r] = q;
      const auto sharing = std::count(p.begin() + 1, p.begin() + n + 1, q);
      if (sharing >= 3) {
        p[r] = former;
        Tell(ui, kThreeRowsMessage);
        check.editorText = platform::GeneralNumberText(spacing);
        return check;
      }
      p[r] = former;
    } else if (flagPar == 1 && flagPerp == 0 && neighbour) {
      Tell(ui, kSamePositionMessage);
      check.editorText = platform::GeneralNumberText(spacing);
      return check;
    }
  }

  check.accepted = true;
  check.cellText = SpacingText(value);
  p[r] = q;
  if (row < n) check.nextCellText = SpacingText(p[r + 1] - p[r]);
  return check;
}

namespace {

// The text of the editor as a value: empty and not numeric texts are refused
// with their message.
std::optional<double> EditorValue(const std::string& text, int direction, PierDimensions& pier,
                                  PileLayoutPage& page, UserInterface& ui) {
  // A spacing becomes a position the file writes "##0.000" in 11 characters.
  if (text.empty() || NumberRefusal(RealField("##0.000"), text)) {
    const std::vector<double>& p = PilePositions(pier, direction);
    const int row = SelectedPileRow(page, direction);
    Tell(ui, SpacingRefusal(At(p, row + 1) - At(p, row - 1)));
    return std::nullopt;
  }
  return platform::Val(text);
}

}  // namespace

PileEditorOutcome PileEditorEnter(int direction, const std::string& text, PierDimensions& pier,
                                  PileLayoutPage& page, std::int16_t& enterCommitted, UserInterface& ui) {
  PileEditorOutcome outcome;
  const std::optional<double> value = EditorValue(text, direction, pier, page, ui);
  if (!value) return outcome;
  std::int16_t& selected = SelectedPileRow(page, direction);
  outcome.check = CheckPileSpacing(direction, selected, *value, pier, page, ui);
  if (!outcome.check.accepted) {
    outcome.selectAll = true;
    return outcome;
  }
  outcome.committed = true;
  const int n = page.PlanRowCounts[static_cast<std::size_t>(direction)];
  selected = static_cast<std::int16_t>(selected < n ? selected + 1 : 1);
  outcome.focusGrid = true;
  outcome.hideLabel = true;
  outcome.redraw = true;
  outcome.closeEditor = true;
  enterCommitted = kEnterCommitted;
  return outcome;
}

PileEditorOutcome PileEditorLeave(int direction, const std::string& text, PierDimensions& pier,
                                  PileLayoutPage& page, std::int16_t& enterCommitted, UserInterface& ui) {
  PileEditorOutcome outcome;
  if (!EditorValue(text, direction, pier, page, ui)) {
    outcome.focusEditor = true;
    return outcome;
  }
  if (enterCommitted != kEnterCommitted) {
    outcome.check = CheckPileSpacing(direction, SelectedPileRow(page, direction), platform::Val(text), pier, page, ui);
    if (!outcome.check.accepted) {
      outcome.selectAll = true;
      outcome.focusEditor = direction == 0;
      return outcome;
    }
    outcome.committed = true;
    outcome.focusGrid = true;
  }
  enterCommitted = 0;
  if (page.PlanRowCounts[0] >= 1 && page.PlanRowCounts[1] >= 1) {
    outcome.refillStudyLists = true;
    outcome.hideLabel = true;
    outcome.redraw = true;
  }
  outcome.closeEditor = true;
  return outcome;
}

LabelPlace PileRowLabelPlace(int direction, int row, const std::string& caption, const PilePlanFrame& frame,
                             const PierDimensions& pier, const PileLayoutPage& page) {
  const double h = 20.0 * kPileRowLabelFontSize;
  const double w = CharacterCount(caption) * h;
  if (direction == 1) {
    return {frame.left + frame.scale * At(pier.PileSpacingPerp, row) - w / 2.0,
            frame.top + frame.scale * At(pier.PileSpacingPar, page.PlanRowCounts[0]) + h + 100.0};
  }
  return {frame.left + frame.scale * At(pier.PileSpacingPerp, 1) - w - 50.0,
          frame.top + frame.scale * At(pier.PileSpacingPar, row) + h / 2.0};
}

}  // namespace dravik::kelvane
