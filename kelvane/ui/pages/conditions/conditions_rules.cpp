/*
 * Holds the decisions behind the conditions page as plain functions on texts, selections and
 * records, with no widget involved. One part checks and reformats a field's text when it is left,
 * and another derives the state of tabs and controls from the chosen design options. The rest
 * moves corrosion zones between the pile record and grid rows: CorrosionGridRows writes the cells
 * and StoreCorrosionRows reads them back, so both must use the same number format and list texts.
 * Zones are numbered from 1 in the record, while the grid rows handed over start at 0.
 */
#include "kelvane/ui/pages/conditions/conditions_rules.h"

#include <algorithm>
#include <type_traits>
#include <cmath>

#include "kelvane/common/str_tool.h"
#include "kelvane/data/numeric_text.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Infinity and NaN become 0, so a number too large for a double cannot spread into the formatted
// text or the record.
double ValueOf(const std::string& text) {
  double value = platform::Val(text);
  return std::isfinite(value) ? value : 0.0;
}

std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Group B is the one that admits negative values; group C differs from A only in showing one
// decimal instead of three.
FieldGroup Txt01Group(int index) {
  switch (index) {
    case 2: case 3: case 5: case 6: case 7: case 9:
      return FieldGroup::B;
    case 10: case 18: case 19: case 20:
      return FieldGroup::C;
    default:
      return FieldGroup::A;
  }
}

std::string Txt01Pattern(int index) { return Txt01Group(index) == FieldGroup::C ? "#0.0" : "#0.000"; }

// There are three results: empty input sets only `empty`, refused input sets nothing, and accepted
// input also carries the reformatted text. For "-1.5", index 2 gives "-1.500" while index 0 is
// refused; "2" at index 18 gives "2.0".
Txt01Outcome LeaveTxt01(int index, const std::string& text) {
  Txt01Outcome out;
  if (text.empty()) {
    out.empty = true;
    return out;
  }
  // The test for a number comes first: letters are refused like a negative
  // number, never read as 0.
  if (!IsNumericText(text)) return out;
  double value = ValueOf(text);
  if (Txt01Group(index) != FieldGroup::B && value < 0.0) return out;
  out.accepted = true;
  out.text = platform::FormatNumber(value, Txt01Pattern(index));
  return out;
}

std::string Txt03Pattern(int index) {
  if (index == 1 || index == 2) return "#0";
  if (index == 60 || index == 80) return "#0.0";
  if (index == 61 || index == 62) return "0.0000";
  if (index == 63 || index == 64) return "0.0000000";
  if (index == 65 || index == 66) return "0.000";
  if (index == 67 || index == 68) return "##0.0";
  if (index == 69) return "####0.0";
  if (index == 70) return "####0";
  return "#0.00";
}

// Unlike LeaveTxt01, an empty box counts as 0 and is accepted, so index 61 turns "" into "0.0000".
// Negative values are refused for every index, and a refusal hands the text back unchanged.
Txt03Outcome LeaveTxt03(int index, const std::string& text) {
  Txt03Outcome out;
  out.text = text;
  if (!text.empty() && !IsNumericText(text)) return out;
  double value = text.empty() ? 0.0 : ValueOf(text);
  if (value < 0.0) return out;
  out.accepted = true;
  out.text = platform::FormatNumber(value, Txt03Pattern(index));
  return out;
}

// Everything except `currentTab` follows from the selection alone; `clicked` matters only for
// options 0 and 1, and any other click leaves `currentTab` at its initial value.
DesignChoiceState DesignChoiceStateOf(const DesignChoiceSelection& on, int clicked) {
  DesignChoiceState s;
  s.slabWeightFrame = on[11];
  s.SlabWeightDirection = on[3] ? 1 : 2;
  s.frameSituations = on[0];
  s.berthingSituations = on[3];
  s.parallelStudyList = on[2];
  s.perpendicularStudyList = on[3];
  s.loadDirectionPerp = on[3];
  s.loadDirectionPar = on[2];
  s.berthingControls = on[3];
  s.LoadDirectionFlag = on[2] ? -1 : 0;
  s.tab0Visible = on[0];
  s.influenceControls = on[1];
  // The shown tabs are numbered from 1; 影響線 keeps its caption.
  if (on[1]) {
    s.tabCaptions = {"", "他外力１", "他外力２"};
  } else {
    s.tabCaptions = {"他外力１", "他外力２", "他外力３"};
  }
  if (clicked == 0) s.currentTab = 0;
  if (clicked == 1) s.currentTab = 1;
  s.RoundHalfUp = on[4] ? 0 : 1;
  s.limitStateTab = on[7];
  return s;
}

// Returns at least kCorrosionGridZones rows, the ones past the stored zones blank. A value flagged
// as missing is shown as an empty cell rather than as a number, which lets StoreCorrosionRows set
// the flag again.
std::vector<CorrosionRowCells> CorrosionGridRows(const PileCorrosionGroup& group) {
  const int stored = std::clamp<int>(group.CorrosionSegmentCount, 0, 8);
  std::vector<CorrosionRowCells> rows(static_cast<std::size_t>(std::max(stored, kCorrosionGridZones)));
  for (int z = 1; z <= stored; ++z) {
    const auto k = static_cast<std::size_t>(z);
    const std::int16_t method = group.CorrosionUpperLimitMethod[k];
    const std::uint8_t missing = group.CorrosionMissing[k];
    rows[k - 1] = {std::to_string(z),
                   method == 1   ? kCorrosionVirtualGround
                   : method == 2 ? kCorrosionUnderside
                                 : kCorrosionDirect,
                   (missing & kCorrosionLevelMissing) != 0 ? std::string()
                                                           : platform::FormatNumber(group.CorrosionUpperLimit[k], "#0.000"),
                   (missing & kCorrosionRateMissing) != 0 ? std::string()
                                                          : platform::FormatNumber(group.CorrosionRate[k], "#0.000"),
                   group.CorrosionProtection[k] != 0 ? kCorrosionCathodic : kCorrosionNone};
  }
  return rows;
}

// Updates the group in place, because the values already stored decide whether a cell was edited.
void StoreCorrosionRows(const std::vector<CorrosionRowCells>& rows, PileCorrosionGroup& group) {
  // The record holds zones 1..8; element 0 is never used.
  const int limit = std::min<int>(static_cast<int>(rows.size()), 8);
  int count = 0;
  // The first row whose cells 1 to 4 are all empty ends the list; the zone number in cell 0 does
  // not count. With rows 1, 2 and 4 filled, the count is 2 and row 4 is not stored.
  while (count < limit) {
    const CorrosionRowCells& cells = rows[static_cast<std::size_t>(count)];
    if (cells[1].empty() && cells[2].empty() && cells[3].empty() && cells[4].empty()) break;
    ++count;
  }
  group.CorrosionSegmentCount = static_cast<std::int16_t>(count);
  // Clears the flags beyond the new count, so a zone added there later does not start with an old
  // missing mark.
  for (std::size_t k = static_cast<std::size_t>(count) + 1; k < group.CorrosionMissing.size(); ++k)
    group.CorrosionMissing[k] = 0;
  // A cell that still shows what CorrosionGridRows wrote keeps the stored value.
  auto kept = [](double& stored, const std::string& text) {
    // Comparing the formatted texts protects digits the grid cannot show: a stored 1.23456 appears
    // as "1.235" and survives an unedited store, whereas typing "1.24" replaces it.
    if (text != platform::FormatNumber(stored, "#0.000")) stored = ValueOf(text);
  };
  for (int z = 1; z <= count; ++z) {
    const CorrosionRowCells& cells = rows[static_cast<std::size_t>(z - 1)];
    const auto k = static_cast<std::size_t>(z);
    const std::string& method = cells[1];
    // A value the zone has not been given stays missing: neither 0 nor the
    // value it held before stands for it.
    std::uint8_t missing = 0;
    if (method == kCorrosionUnderside) {
      group.CorrosionUpperLimitMethod[k] = 2;
    } else if (method == kCorrosionVirtualGround) {
      group.CorrosionUpperLimitMethod[k] = 1;
    } else {
      // Only this method reads the level cell. With the other two, the stored level stays as it
      // was and is not marked missing.
      group.CorrosionUpperLimitMethod[k] = 0;
      if (cells[2].empty())
        missing |= kCorrosionLevelMissing;
      else
        kept(group.CorrosionUpperLimit[k], cells[2]);
    }
    // The method says what the list texts say; only a text of its own is kept.
    if (!method.empty() && method != kCorrosionUnderside && method != kCorrosionVirtualGround &&
        method != kCorrosionDirect)
      group.CorrosionMethodText[k] = method;
    if (cells[3].empty())
      missing |= kCorrosionRateMissing;
    else
      kept(group.CorrosionRate[k], cells[3]);
    group.CorrosionMissing[k] = missing;
    // Any other text, including an empty cell, leaves the stored protection unchanged.
    if (cells[4] == kCorrosionNone) group.CorrosionProtection[k] = 0;
    if (cells[4] == kCorrosionCathodic) group.CorrosionProtection[k] = 1;
  }
}

// The number is padded to four characters so that CorrosionPileRowOf can cut it out at a fixed
// place; row 12 gives " 杭  12 列目".
std::string CorrosionPileItem(int row) {
  Result<std::string> number = FormatRight(row, "#0", 4);
  return " 杭" + (number ? *number : std::to_string(row)) + " 列目";
}

// Returns 0 when the item holds no number there, the same value the page uses for no row.
int CorrosionPileRowOf(const std::string& item) {
  // " 杭" is a blank and a three-byte character: characters 3 to 6 of the
  // item start at byte 4.
  if (item.size() < 4) return 0;
  std::string digits = Trimmed(item.substr(4, 4));
  if (!IsNumericText(digits)) return 0;
  return static_cast<int>(ValueOf(digits));
}

// Every per-zone field must be shifted here, or the zones below would mix values of two zones.
// Removing zone 2 of 3 moves zone 3 to place 2, resets the last element and leaves a count of 2.
void RemoveCorrosionZone(PileCorrosionGroup& group, int zone) {
  const int count = group.CorrosionSegmentCount;
  if (zone < 1 || zone > count) return;
  auto shift = [zone](auto& values) {
    using Value = typename std::decay_t<decltype(values)>::value_type;
    // Moving towards the front is valid for overlapping ranges, and element 0 is never touched.
    std::move(values.begin() + zone + 1, values.end(), values.begin() + zone);
    values.back() = Value{};
  };
  shift(group.CorrosionMethodText);
  shift(group.CorrosionUpperLimit);
  shift(group.CorrosionUpperLimitMethod);
  shift(group.CorrosionRate);
  shift(group.CorrosionProtection);
  shift(group.CorrosionMissing);
  group.CorrosionSegmentCount = static_cast<std::int16_t>(count - 1);
}

// The corrosion data sits in the header row, `grid[0]`, with one entry per pile row from 1. Only
// the zones in use are copied, so a target's elements beyond the new count keep their former
// contents.
void CopyCorrosionToAll(std::vector<PileGridRow>& grid, int source, int rowCount) {
  if (grid.empty() || rowCount < 2) return;
  auto& headers = grid[0].Piles;
  if (source < 1 || static_cast<std::size_t>(source) >= headers.size()) return;
  const PileCorrosionGroup from = headers[static_cast<std::size_t>(source)].corrosion;
  if (from.CorrosionSegmentCount < 0) return;
  const int zones = std::min<int>(from.CorrosionSegmentCount, 8);
  for (int i = 1; i <= rowCount && static_cast<std::size_t>(i) < headers.size(); ++i) {
    if (i == source) continue;
    PileCorrosionGroup& to = headers[static_cast<std::size_t>(i)].corrosion;
    to.CorrosionSegmentCount = from.CorrosionSegmentCount;
    for (int j = 1; j <= zones; ++j) {
      const auto k = static_cast<std::size_t>(j);
      to.CorrosionMethodText[k] = from.CorrosionMethodText[k];
      to.CorrosionUpperLimit[k] = from.CorrosionUpperLimit[k];
      to.CorrosionRate[k] = from.CorrosionRate[k];
      to.CorrosionUpperLimitMethod[k] = from.CorrosionUpperLimitMethod[k];
      to.CorrosionProtection[k] = from.CorrosionProtection[k];
      to.CorrosionMissing[k] = from.CorrosionMissing[k];
    }
  }
}

}  // namespace dravik::kelvane::ui
