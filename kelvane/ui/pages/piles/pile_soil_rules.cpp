/*
 * Works out what the pile dimension and soil screens show and changes the pile grid on their
 * behalf, without touching a widget. Selector and catalogue entries are built as text and read
 * back from text, while soil layers go out as tab-separated rows and return as cells. Pile access
 * by row numbers goes through one bounds-checked lookup, whose null result makes the copy and
 * ground surface commands skip that pile. Rows, piles and soil layers count from 1, but list
 * items, catalogue groups and grid rows count from 0.
 */
#include "kelvane/ui/pages/piles/pile_soil_rules.h"

#include <algorithm>

#include "kelvane/common/str_tool.h"
#include "kelvane/ui/common/bound_section.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Characters first..last (1-based, inclusive) of a UTF-8 text: the selector
// items and the grade texts are read back by character, not by byte.
std::string Characters(const std::string& text, int first, int last) {
  // The lead byte gives the length of each character, tested from the longest down because a
  // four-byte lead also passes the lower limits. Characters 1 to 1 of "列目" are therefore the three
  // bytes of "列". A range past the end gives an empty text, and a sequence cut short at the end is
  // copied as far as it goes.
  std::string out;
  int index = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) len = 4;
    else if (lead >= 0xE0) len = 3;
    else if (lead >= 0xC0) len = 2;
    ++index;
    if (index >= first && index <= last) out += text.substr(i, len);
    i += len;
  }
  return out;
}

// Strips ASCII spaces only; tabs and full-width spaces stay. A text of nothing but spaces becomes
// empty.
std::string Trimmed(const std::string& text) {
  const std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const std::size_t b = text.find_last_not_of(' ');
  return text.substr(a, b - a + 1);
}

std::string Format(double value, const char* pattern) { return platform::FormatNumber(value, pattern); }

}  // namespace

// The number must land on characters 9 to 12, where RowNumberTextOfItem looks for it, so the
// prefix has to be eight characters long. Row 12 then fills those places as two spaces and "12",
// which trims back to "12". If the formatting fails, the number goes in unpadded.
std::string RowSelectorItem(const char* prefix, int n) {
  Result<std::string> number = FormatRight(n, "#0", 4);
  return std::string(prefix) + (number ? *number : std::to_string(n)) + " 列目";
}

std::string RowNumberTextOfItem(const std::string& item) { return Trimmed(Characters(item, 9, 12)); }

int RowNumberOfItem(const std::string& item) { return IntegerBoxValue(RowNumberTextOfItem(item)); }

// Reads the number in characters 4 to 6: "SKK400" gives 400 and code 0. Whatever does not read as
// 400 there, a shorter text included, gives code 1.
std::int16_t SteelGradeCodeOf(const std::string& gradeText) {
  return NumberBoxValue(Characters(gradeText, 4, 6)) == 400.0 ? 0 : 1;
}

// Checks p and k against both the row counts in force and the real vector sizes, since the two can
// differ. Element 0 of either vector is never returned. The pointer refers into the grid itself,
// so resizing the grid or its row makes it invalid.
PileRecord* ReachablePile(InputData& data, const RowCounts& counts, int p, int k) {
  if (p < 1 || k < 1 || p > counts[0] || k > counts[1]) return nullptr;
  if (static_cast<std::size_t>(p) >= data.PileGrid.size()) return nullptr;
  std::vector<PileRecord>& row = data.PileGrid[static_cast<std::size_t>(p)].Piles;
  if (static_cast<std::size_t>(k) >= row.size()) return nullptr;
  return &row[static_cast<std::size_t>(k)];
}

// Copies field by field, so a field added to the group reaches the other piles only once it is
// listed here too.
void CopyPileDimensions(const PileDimensionGroup& from, PileDimensionGroup& to) {
  to.PileType = from.PileType;
  to.PileLength = from.PileLength;
  to.EmbedmentLength = from.EmbedmentLength;
  to.InclinationAngle = from.InclinationAngle;
  to.UseCatalogue = from.UseCatalogue;
  to.Diameter = from.Diameter;
  to.WallThickness = from.WallThickness;
  to.SectionChangePosition = from.SectionChangePosition;
  to.JointStressReduction = from.JointStressReduction;
  to.PunchingThickness = from.PunchingThickness;
  to.PullOutThickness = from.PullOutThickness;
  to.PushRebarRatio = from.PushRebarRatio;
  to.PullRebarRatio = from.PullRebarRatio;
  to.EdgeDistancePar = from.EdgeDistancePar;
  to.EdgeDistancePerp = from.EdgeDistancePerp;
}

// Spreads pile k of row p over the other piles of the same row p. If the source cannot be reached,
// nothing changes.
void CopyDimensionsAlongPerp(InputData& data, const RowCounts& counts, int p, int k) {
  const PileRecord* source = ReachablePile(data, counts, p, k);
  if (!source) return;
  const PileDimensionGroup from = source->dimensions;
  for (int j = 1; j <= counts[1]; ++j)
    if (j != k)
      if (PileRecord* to = ReachablePile(data, counts, p, j)) CopyPileDimensions(from, to->dimensions);
}

// Copies row p into the other rows, pile by pile at the same j: with p = 1, pile (1,3) goes to
// (2,3), (3,3) and so on. It does nothing unless both directions have at least two rows.
void CopyDimensionsAlongPar(InputData& data, const RowCounts& counts, int p) {
  if (counts[0] < 2 || counts[1] < 2) return;
  for (int j = 1; j <= counts[1]; ++j) {
    const PileRecord* source = ReachablePile(data, counts, p, j);
    if (!source) continue;
    const PileDimensionGroup from = source->dimensions;
    for (int q = 1; q <= counts[0]; ++q)
      if (q != p)
        if (PileRecord* to = ReachablePile(data, counts, q, j)) CopyPileDimensions(from, to->dimensions);
  }
}

std::vector<std::string> CatalogueDiameterTexts(const PileCatalogue& catalogue) {
  std::vector<std::string> items;
  // LastGroup is an inclusive index, so 4 lists five groups and a negative value lists none. The
  // cap keeps the index within the group table.
  for (int g = 0; g <= std::min<int>(catalogue.LastGroup, kPileCatalogueGroups - 1); ++g)
    items.push_back(Format(catalogue.Groups[static_cast<std::size_t>(g)].Diameter, "###0.0"));
  return items;
}

std::vector<std::string> CatalogueThicknessTexts(const PileCatalogue& catalogue, const std::string& diameterText) {
  if (Trimmed(diameterText).empty()) return {};
  // A text without a leading number matches no group, not a diameter of 0.
  const double d = NumberBoxValue(diameterText);
  const std::string digits = Trimmed(diameterText);
  if (d == 0.0 && digits.find_first_of("0123456789") == std::string::npos) return {};
  for (int g = 0; g <= std::min<int>(catalogue.LastGroup, kPileCatalogueGroups - 1); ++g) {
    const PileCatalogueGroup& group = catalogue.Groups[static_cast<std::size_t>(g)];
    // The comparison is exact, so the text has to read back as precisely the stored diameter. The
    // first matching group supplies the whole list.
    if (group.Diameter != d) continue;
    std::vector<std::string> items;
    for (int r = 0; r < group.RowCount && static_cast<std::size_t>(r) < group.Thickness.size(); ++r)
      items.push_back(Format(group.Thickness[static_cast<std::size_t>(r)], "#0.0"));
    return items;
  }
  return {};
}

// Compares as numbers, so 600 finds an item written "600.0", whereas FirstItemOfText needs the
// identical text. Both return the first match, or -1 if there is none.
int FirstItemOfValue(const std::vector<std::string>& items, double value) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (NumberBoxValue(items[i]) == value) return static_cast<int>(i);
  return -1;
}

int FirstItemOfText(const std::vector<std::string>& items, const std::string& text) {
  auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

std::vector<std::string> SoilRowTexts(const PileSoilGroup& soil) {
  // The result has kSoilGridRows rows whatever the layer count; those without a layer hold only
  // tabs, which makes their cells blank.
  std::vector<std::string> rows(kSoilGridRows, std::string(kSoilGridCols - 1, '\t'));
  const int n = std::clamp<int>(soil.SoilLayerCount, 0, kSoilGridRows);
  for (int k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    rows[i - 1] = std::to_string(k) + "\t" + Format(soil.LayerTopElevation[i], "#0.000") + "\t" +
                  Format(soil.Cohesion[i], "#0.000") + "\t" + Format(soil.CohesionGradient[i], "#0.000") + "\t" +
                  Format(soil.CohesionBaseElevation[i], "#0.000") + "\t" + Format(soil.KhMethod[i], "0") + "\t" +
                  Format(soil.NValue[i], "#0.0") + "\t" + Format(soil.SubgradeReactionCoefficient[i], "#0.0") +
                  "\t" + Format(soil.DeformationModulus[i], "#0.0");
  }
  return rows;
}

void StoreSoilRows(const std::vector<SoilCells>& rows, PileSoilGroup& soil) {
  // The layer count is the run of leading rows with a top elevation in column 1. With rows 1, 2
  // and 4 filled and row 3 blank, n is 2 and row 4 is not stored. Array entries beyond n keep
  // their old values.
  int n = 0;
  while (n < kSoilGridRows && static_cast<std::size_t>(n) < rows.size() && !rows[static_cast<std::size_t>(n)][1].empty())
    ++n;
  soil.SoilLayerCount = static_cast<std::int16_t>(n);
  for (int k = 1; k <= n; ++k) {
    const SoilCells& c = rows[static_cast<std::size_t>(k - 1)];
    const auto i = static_cast<std::size_t>(k);
    // A cell still showing what SoilRowTexts wrote keeps the stored value.
    auto kept = [&c](double& stored, int col, const char* pattern) {
      stored = EditedNumberValue(stored, c[static_cast<std::size_t>(col)], pattern);
    };
    // Columns and patterns here must match those of SoilRowTexts. A stored 1.23456 is shown as
    // 1.235, and only the same pattern lets the untouched cell be recognised and the full value
    // kept.
    kept(soil.LayerTopElevation[i], 1, "#0.000");
    kept(soil.Cohesion[i], 2, "#0.000");
    kept(soil.CohesionGradient[i], 3, "#0.000");
    kept(soil.CohesionBaseElevation[i], 4, "#0.000");
    soil.KhMethod[i] = IntegerBoxValue(c[5]);
    kept(soil.NValue[i], 6, "#0.0");
    kept(soil.SubgradeReactionCoefficient[i], 7, "#0.0");
    kept(soil.DeformationModulus[i], 8, "#0.0");
  }
}

namespace {

// The eight shown layer fields of layers `from`..n of one pile into another.
void CopyLayers(const PileSoilGroup& src, PileSoilGroup& to, int from) {
  // Takes over the source's layer count as well; target entries beyond it stay as they were.
  const int n = std::clamp<int>(src.SoilLayerCount, 0, kSoilGridRows);
  to.SoilLayerCount = static_cast<std::int16_t>(std::max(n, 0));
  for (int k = 1; k <= n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // `from` holds back the top elevation alone; the other seven fields are copied from layer 1
    // on. With 2, the target keeps its own top of layer 1.
    if (k >= from) to.LayerTopElevation[i] = src.LayerTopElevation[i];
    to.Cohesion[i] = src.Cohesion[i];
    to.CohesionGradient[i] = src.CohesionGradient[i];
    to.CohesionBaseElevation[i] = src.CohesionBaseElevation[i];
    to.KhMethod[i] = src.KhMethod[i];
    to.NValue[i] = src.NValue[i];
    to.SubgradeReactionCoefficient[i] = src.SubgradeReactionCoefficient[i];
    to.DeformationModulus[i] = src.DeformationModulus[i];
  }
}

}  // namespace

// Each target keeps its own top of layer 1, because ApplyGroundSurface derives that level from the
// pile's position j along this direction. A source without layers copies nothing, so it cannot
// empty the other piles.
void CopySoilAlongPerp(InputData& data, const RowCounts& counts, int p, int k) {
  const PileRecord* source = ReachablePile(data, counts, p, k);
  if (!source || counts[1] <= 1 || source->soil.SoilLayerCount <= 0) return;
  const PileSoilGroup from = source->soil;
  for (int j = 1; j <= counts[1]; ++j)
    if (j != k)
      if (PileRecord* to = ReachablePile(data, counts, p, j)) CopyLayers(from, to->soil, 2);
}

// Source and target share the same j and so the same position in PileSpacingPerp, which is why the
// top of layer 1 is copied too. A source pile without layers sets the count of its targets to 0.
void CopySoilAlongPar(InputData& data, const RowCounts& counts, int p) {
  if (counts[1] < 1 || counts[0] <= 1) return;
  if (p < 1 || p > counts[0]) return;
  for (int j = 1; j <= counts[1]; ++j) {
    const PileRecord* source = ReachablePile(data, counts, p, j);
    if (!source) continue;
    const PileSoilGroup from = source->soil;
    for (int q = 1; q <= counts[0]; ++q)
      if (q != p)
        if (PileRecord* to = ReachablePile(data, counts, q, j)) CopyLayers(from, to->soil, 1);
  }
}

// Sets the top of layer 1 from the ground level at each pile and returns how many piles were set:
// 6 for a 2 by 3 grid where every pile gets a level. Piles without a level keep their old value.
int ApplyGroundSurface(InputData& data, const RowCounts& counts, const GroundSurfaceInputs& in) {
  if (counts[1] <= 1 || counts[0] <= 1) return 0;
  const std::vector<double>& positions = data.pier.PileSpacingPerp;
  int set = 0;
  for (int i = 1; i <= counts[0]; ++i)
    for (int j = 1; j <= counts[1]; ++j) {
      PileRecord* pile = ReachablePile(data, counts, i, j);
      if (!pile) continue;
      // Positions are indexed by j from 1; a pile beyond the end of the list is taken at 0.0.
      const double x = static_cast<std::size_t>(j) < positions.size() ? positions[static_cast<std::size_t>(j)] : 0.0;
      const std::optional<double> level = GroundLevelAt(in, x, pile->dimensions.InclinationAngle);
      if (!level) continue;
      pile->soil.LayerTopElevation[1] = *level;
      // SoilRowTexts shows only counted layers, so without this the new level of a pile with no
      // layers would not appear.
      if (pile->soil.SoilLayerCount <= 0) pile->soil.SoilLayerCount = 1;
      ++set;
    }
  return set;
}

}  // namespace dravik::kelvane::ui
