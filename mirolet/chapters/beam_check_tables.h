#pragma once
// The templates the beam check chapters build alike: the ruled text grid of
// the load-case layout, the side tables of the check-point layouts, and the
// rows of the tables that more than one chapter holds. Texts are UTF-8.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace dravik::mirolet {

// ---------------------------------------------------------------- fields
// The field numbers the beam check templates and their fills share. A row's
// number is its upper side's field; the lower side's is kLowerSide further.
inline constexpr int kLowerSide = 20;
// The check point's or load case's name above a table; a bar row's label.
inline constexpr int kFieldName = 0;
inline constexpr int kFieldBarRowLabel = 0;
// The head rows of the bending and shear tables: b, d, the design force (M,
// S or Vd) and the steel area (required or used).
inline constexpr int kFieldWidth = 10;
inline constexpr int kFieldDepth = 11;
inline constexpr int kFieldForce = 12;
inline constexpr int kFieldSteel = 13;
// The shear section rows that follow them: pw, βd, βp, βn and f'vcd.
inline constexpr int kFieldShearSteelRatio = 14;
inline constexpr int kFieldBetaD = 15;
inline constexpr int kFieldBetaP = 16;
inline constexpr int kFieldBetaN = 17;
inline constexpr int kFieldFvcd = 18;
// A bar row: the joined bar text of a check-point page, or the size, the
// count and the unit of a load-case page.
inline constexpr int kFieldBars = 10;
inline constexpr int kFieldBarSize = 10;
inline constexpr int kFieldBarCount = 11;
inline constexpr int kFieldBarUnit = 12;
// The stirrup rows: the stirrup (joined, or size, spacing and unit as a bar
// row's pieces), its area and its angle.
inline constexpr int kFieldStirrup = 10;
inline constexpr int kFieldStirrupArea = 13;
inline constexpr int kFieldStirrupAngle = 14;

// ---------------------------------------------------------------- ruled text grid
// The text-kind templates of the load-case layout: a label column of 34
// display columns and the upper and lower columns of 22.

// A row: the label padded to 34 columns, then each cell centred in 22.
std::string RuledRow(std::string_view label, std::string_view upper, std::string_view lower);
// Heavy rules: kind 0 top ("┯"), 1 middle ("┿"), 2 bottom ("┷"); light
// separator "─" with "┼".
std::string HeavyRule(int kind);
std::string LightRule();
// Display columns of a UTF-8 text as the template shows it (markup of sub-
// and superscripts not counted).
int DisplayColumns(std::string_view text);

// A text template of UTF-8 lines (converted to CP932).
Status WriteUtf8Lines(const std::filesystem::path& folder, std::string_view name, const std::vector<std::string>& lines);

// A ruled row of a label and the upper and lower field of `field` (lower =
// field + 20), each `width` characters.
using RuledRowText = std::array<std::string, 3>;
RuledRowText FieldRow(const char* label, int field, int width);
// A ruled row whose cells hold three fields, 10 to 12 and 30 to 32, of 6, 4
// and 4 characters: a bar size, a count and a unit.
RuledRowText ThreeFieldRow(const char* label);
// Rows with a light rule between them; after the last: a light rule, nothing
// or the heavy closing rule.
enum class RowsEnd { kSeparator, kNothing, kHeavyRule };
void AddRuledRows(std::vector<std::string>& lines, const std::vector<RuledRowText>& rows, RowsEnd end);

// A ruled text table of centred cells, `indent` blanks in: a row, where
// bars[k] stands before cell k ("│" or "┃"), and a rule of `line` with
// `joint` between the cells.
std::string GridRow(const std::vector<std::string>& cells, const std::vector<int>& widths,
                    const std::vector<const char*>& bars, int indent = 4);
std::string GridRule(const std::vector<int>& widths, const char* line, const char* joint, int indent = 4);

// The head of a load-case table: the case name field $00 (when `caseName`),
// the heavy top rule, the subject with the side names "上側" and "下側", and
// the heavy middle rule.
std::vector<std::string> CaseTableHead(const char* subject, bool caseName = true);
// The template of one bar row: "配筋" and the row number $00, the three bar
// fields of each side, a light rule.
std::vector<std::string> CaseBarRowLines();

// ---------------------------------------------------------------- side tables
// The table-kind templates of the check-point layouts: a label column of 36
// characters and the upper and lower columns of 22.

// A row: the label and the fields $field (upper side) and $field + kLowerSide.
struct SideRow {
  const char* Label;
  int Field;
};

// How a side table opens and closes: `subject` non-null puts the check-point
// name $00 and the subject row with the side names above the rows; `closed`
// ends it with the heavy closing border.
Status WriteSideTable(const std::filesystem::path& folder, std::string_view name, const char* subject,
                      const std::vector<SideRow>& rows, bool closed = false);

// The template of one bar row: the label $00 and the joined bar pieces of
// each side in $10 and $30.
Status WriteSideBarRowTable(const std::filesystem::path& folder, std::string_view name);

// ---------------------------------------------------------------- shared rows
// The rows of the shear section the ultimate and serviceability chapters
// both show, fields 10 to 18: the width, the depth, Vd, As, pw, βd, βp, βn
// and f'vcd; as ruled rows of the load-case layout and as side rows.
std::vector<RuledRowText> CaseShearSectionRows();
std::vector<SideRow> SideShearSectionRows();

}  // namespace dravik::mirolet
