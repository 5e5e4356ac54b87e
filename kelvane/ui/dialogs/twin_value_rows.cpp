/*
 * Turns the uplift coefficients and pile counts of one direction into row texts and takes edited
 * values back, without touching a grid. Rows run from 1, so element 0 of the stored containers is
 * skipped, and the row counts are held to what those containers have before anything is indexed.
 * The Show functions may alter the data, filling in 1 for 0, while the Store functions report
 * whether a value differed.
 */
#include "kelvane/ui/dialogs/twin_value_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kelvane/common/str_tool.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Any d other than 0 means perpendicular. The const twin below serves the functions that only
// read.
std::vector<double>& Coefficients(InputData& data, int d) {
  return d == 0 ? data.externalLoads.CoefficientsPar : data.externalLoads.CoefficientsPerp;
}
const std::vector<double>& Coefficients(const InputData& data, int d) {
  return d == 0 ? data.externalLoads.CoefficientsPar : data.externalLoads.CoefficientsPerp;
}

// When the formatting fails, the plain digits are used, so a label still carries its number.
std::string RightAligned(int number) {
  Result<std::string> text = FormatRight(number, "#0", 2);
  return text ? *text : std::to_string(number);
}

// The row headers of direction d: PileGrid(i, 0) along the face line,
// PileGrid(0, i) across it.
int HeldPileRows(const InputData& data, int d) {
  if (data.PileGrid.empty()) return 0;
  // Only the first line is tested for piles, so the grid is taken to be rectangular. Index 0 holds
  // no row: 4 entries give 3 rows.
  if (d == 0) return data.PileGrid[0].Piles.empty() ? 0 : static_cast<int>(data.PileGrid.size()) - 1;
  return std::max(static_cast<int>(data.PileGrid[0].Piles.size()) - 1, 0);
}

// Does no range check: row must lie in 1..HeldPileRows for the same d.
std::int16_t& PileCountOf(InputData& data, int d, int row) {
  const auto r = static_cast<std::size_t>(row);
  return d == 0 ? data.PileGrid[r].Piles[0].PileCount : data.PileGrid[0].Piles[r].PileCount;
}

}  // namespace

std::string DirectionCaption(int d) { return d == 0 ? "法線平行方向" : "法線直角方向"; }

int UpliftRowCount(const InputData& data, int d) {
  const int spans = data.externalLoads.SpanCount[d == 0 ? 0 : 1];
  // Five coefficients serve 4 spans. An empty list gives -1, which is raised to 0 below, as
  // std::clamp needs an upper bound not under the lower one.
  const int held = static_cast<int>(Coefficients(data, d).size()) - 1;
  return std::clamp(spans, 0, std::max(held, 0));
}

std::string UpliftRowLabel(int span) { return " スパン" + RightAligned(span); }

std::vector<std::string> ShowUpliftCoefficients(InputData& data, int d) {
  std::vector<double>& k = Coefficients(data, d);
  std::vector<std::string> texts;
  for (int i = 1; i <= UpliftRowCount(data, d); ++i) {
    double& value = k[static_cast<std::size_t>(i)];
    if (value == 0.0) value = 1.0;  // no span is free of uplift
    texts.push_back(platform::FormatNumber(value, "#0.0"));
  }
  return texts;
}

bool StoreUpliftCoefficients(InputData& data, int d, const std::vector<double>& values) {
  std::vector<double>& k = Coefficients(data, d);
  bool changed = false;
  // Surplus values are ignored, and spans without a value keep their coefficient.
  const int rows = std::min<int>(UpliftRowCount(data, d), static_cast<int>(values.size()));
  for (int i = 1; i <= rows; ++i) {
    double& stored = k[static_cast<std::size_t>(i)];
    const double value = values[static_cast<std::size_t>(i - 1)];
    if (stored != value) changed = true;
    stored = value;
  }
  return changed;
}

bool StoreUpliftCoefficientTexts(InputData& data, int d, const std::vector<std::string>& texts) {
  const std::vector<double>& k = Coefficients(data, d);
  std::vector<double> values;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const double stored = i + 1 < k.size() ? k[i + 1] : 0.0;
    const double typed = platform::Val(texts[i]);
    // The shown text has one decimal, so a stored 0.84 appears as "0.8". Left untouched it keeps
    // 0.84, where parsing would store 0.8 and report a change. A number that is not finite becomes
    // 0.
    values.push_back(texts[i] == platform::FormatNumber(stored, "#0.0") ? stored : std::isfinite(typed) ? typed : 0.0);
  }
  return StoreUpliftCoefficients(data, d, values);
}

int PileCountRowCount(const InputData& data, int d, const std::string& boxText) {
  const double value = platform::Val(boxText);
  if (!std::isfinite(value) || value <= 0) return 0;
  // The cap comes before the conversion, since a 16-bit count ends at 32767: "40000" becomes 32767
  // and is then cut to the rows held.
  Result<std::int16_t> rows = platform::CInt(std::min(value, 32767.0));
  return std::min<int>(rows ? *rows : 0, HeldPileRows(data, d));
}

std::string PileCountSetupLabel(int row) { return " 杭" + RightAligned(row) + "列目"; }
std::string PileCountRowLabel(int row) { return std::to_string(row) + "列目"; }

std::vector<std::string> ShowPileCounts(InputData& data, int d, int rows) {
  std::vector<std::string> texts;
  for (int i = 1; i <= std::min(rows, HeldPileRows(data, d)); ++i) {
    std::int16_t& count = PileCountOf(data, d, i);
    if (count == 0) count = 1;  // every row counts at least one pile
    texts.push_back(platform::FormatNumber(count, "#0"));
  }
  return texts;
}

bool StorePileCounts(InputData& data, int d, const std::vector<std::int16_t>& values) {
  bool changed = false;
  // values[0] belongs to row 1; the smaller of both lengths keeps either side from being overrun.
  const int rows = std::min<int>(HeldPileRows(data, d), static_cast<int>(values.size()));
  for (int i = 1; i <= rows; ++i) {
    std::int16_t& stored = PileCountOf(data, d, i);
    if (stored != values[static_cast<std::size_t>(i - 1)]) changed = true;
    stored = values[static_cast<std::size_t>(i - 1)];
  }
  return changed;
}

}  // namespace dravik::kelvane::ui
