/*
 * Builds the print templates of the beam check tables in two styles: text lines ruled with
 * box-drawing characters, and three-column side tables described cell by cell for printdata. The
 * grid functions return UTF-8 lines that a caller collects, for instance a head from CaseTableHead
 * and then rows through AddRuledRows, and hands to WriteUtf8Lines, which converts them to CP932.
 * Rows and rules line up because they share the same column widths and measure text with
 * DisplayColumns. In both styles a lower-side field is numbered kLowerSide above its upper one.
 */
#include "mirolet/chapters/beam_check_tables.h"

#include <algorithm>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

// ---------------------------------------------------------------- ruled text grid

namespace {

// Both widths must stay even: the rules fill them with characters two columns wide, 17 for the
// label and 11 for a value.
constexpr int kLabelColumns = 34;
constexpr int kValueColumns = 22;

std::string Repeat(std::string_view piece, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += piece;
  return out;
}

// Text wider than the column is not cut, so it pushes the bars after it to the right.
std::string Pad(std::string_view text, int columns) {
  return std::string(text) + std::string(static_cast<std::size_t>(std::max(0, columns - DisplayColumns(text))), ' ');
}

// An odd remainder goes to the right: 9 columns centred in 22 get 6 blanks before and 7 after.
std::string Centre(std::string_view text, int columns) {
  const int room = std::max(0, columns - DisplayColumns(text));
  return std::string(static_cast<std::size_t>(room / 2), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>(room - room / 2), ' ');
}

}  // namespace

// Only the markup $S, $U and $Z is dropped; a field mark such as $10 counts as written. "V$Sd$Z
// (kN)" is 11 characters but 7 columns.
int DisplayColumns(std::string_view text) {
  std::string plain;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '$' && k + 1 < text.size() && (text[k + 1] == 'S' || text[k + 1] == 'U' || text[k + 1] == 'Z')) {
      ++k;
      continue;
    }
    plain += text[k];
  }
  // A CP932 byte is one display column.
  return static_cast<int>(Sj(plain).size());
}

// A row is 34 + 2 + 22 + 2 + 22 = 82 columns, each bar taking two, which is also the length of the
// heavy and light rules.
std::string RuledRow(std::string_view label, std::string_view upper, std::string_view lower) {
  return Pad(label, kLabelColumns) + "│" + Centre(upper, kValueColumns) + "│" + Centre(lower, kValueColumns);
}

std::string HeavyRule(int kind) {
  const char* joint = kind == 0 ? "┯" : kind == 1 ? "┿" : "┷";
  return Repeat("━", kLabelColumns / 2) + joint + Repeat("━", kValueColumns / 2) + joint +
         Repeat("━", kValueColumns / 2);
}

Status WriteUtf8Lines(const std::filesystem::path& folder, std::string_view name, const std::vector<std::string>& lines) {
  std::vector<std::string> bytes;
  bytes.reserve(lines.size());
  for (const std::string& l : lines) bytes.push_back(Sj(l));
  return printdata::WriteTextTemplate(folder, name, bytes);
}

RuledRowText FieldRow(const char* label, int field, int width) {
  return {label, FieldMark(field, width), FieldMark(field + kLowerSide, width)};
}

// Three rows give six lines with kSeparator or kHeavyRule and five with kNothing. An empty list
// still gets the closing rule with kHeavyRule.
void AddRuledRows(std::vector<std::string>& lines, const std::vector<RuledRowText>& rows, RowsEnd end) {
  std::size_t k = 0;
  for (const RuledRowText& row : rows) {
    lines.push_back(RuledRow(row[0], row[1], row[2]));
    if (++k < rows.size() || end == RowsEnd::kSeparator) lines.push_back(LightRule());
  }
  if (end == RowsEnd::kHeavyRule) lines.push_back(HeavyRule(2));
}

std::string LightRule() {
  return Repeat("─", kLabelColumns / 2) + "┼" + Repeat("─", kValueColumns / 2) + "┼" + Repeat("─", kValueColumns / 2);
}

// The widths and bars need an entry for every cell, as no length is checked; bars[0] is a
// placeholder that is never read.
std::string GridRow(const std::vector<std::string>& cells, const std::vector<int>& widths,
                    const std::vector<const char*>& bars, int indent) {
  std::string t(static_cast<std::size_t>(indent), ' ');
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k != 0) t += bars[k];
    t += Centre(cells[k], widths[k]);
  }
  return t;
}

// Here too an odd width loses a column: 9 gives four pieces, 8 columns, and the joints no longer
// meet the bars of GridRow.
std::string GridRule(const std::vector<int>& widths, const char* line, const char* joint, int indent) {
  std::string t(static_cast<std::size_t>(indent), ' ');
  for (std::size_t k = 0; k < widths.size(); ++k) {
    if (k != 0) t += joint;
    t += Repeat(line, widths[k] / 2);
  }
  return t;
}

RuledRowText ThreeFieldRow(const char* label) {
  return {label, FieldMark(kFieldBarSize, 6) + FieldMark(kFieldBarCount, 4) + FieldMark(kFieldBarUnit, 4),
          FieldMark(kFieldBarSize + kLowerSide, 6) + FieldMark(kFieldBarCount + kLowerSide, 4) +
              FieldMark(kFieldBarUnit + kLowerSide, 4)};
}

std::vector<std::string> CaseTableHead(const char* subject, bool caseName) {
  std::vector<std::string> lines;
  if (caseName) lines.push_back("  " + FieldMark(kFieldName, 27));
  lines.push_back(HeavyRule(0));
  lines.push_back(RuledRow(subject, "上側", "下側"));
  lines.push_back(HeavyRule(1));
  return lines;
}

// The light rule at the end lets the template be placed repeatedly, one row under another. The $00
// in the label is kFieldBarRowLabel written out.
std::vector<std::string> CaseBarRowLines() {
  const RuledRowText row = ThreeFieldRow("    配筋$00        (鉄筋径と本数)");
  return {RuledRow(row[0], row[1], row[2]), LightRule()};
}

// ---------------------------------------------------------------- side tables

Status WriteSideTable(const std::filesystem::path& folder, std::string_view name, const char* subject,
                      const std::vector<SideRow>& rows, bool closed) {
  printdata::TableTemplate t;
  t.Name = std::string(name);
  t.Columns = 3;
  t.Layout = 1;
  t.Widths = {36, 22, 22};
  if (subject != nullptr) {
    t.Lines.push_back({"2,@,@", printdata::Format("$%02d,@,@", kFieldName), "0300,@,@"});
    t.Lines.push_back({"3,3,3", Sj(std::string(subject) + ",上    側,下    側"), "0313,1313,1303"});
  }
  // Commas separate the cells, so a label must not contain one. Field 14 yields the cells label,
  // $14 and $34.
  for (const SideRow& row : rows) {
    t.Lines.push_back(
        {"3,3,3", Sj(printdata::Format("%s,$%02d,$%02d", row.Label, row.Field, row.Field + kLowerSide)),
         "0111,1111,1101"});
  }
  // Counted after the rows are added, since the two head lines exist only with a subject.
  t.Rows = static_cast<int>(t.Lines.size());
  if (closed) t.ClosingBorders = "0311,1311,1301";
  return t.Write(folder);
}

Status WriteSideBarRowTable(const std::filesystem::path& folder, std::string_view name) {
  // SideRow keeps just a pointer, so this string has to outlive the call below.
  const std::string label = printdata::Format("$%02d", kFieldBarRowLabel);
  return WriteSideTable(folder, name, nullptr, {{label.c_str(), kFieldBars}});
}

// ---------------------------------------------------------------- shared rows

std::vector<RuledRowText> CaseShearSectionRows() {
  // The same nine fields in the same order as SideShearSectionRows; a row added to one belongs in
  // the other.
  return {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
          FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
          FieldRow("　  設計用値              V$Sd$Z (kN)", kFieldForce, 9),
          FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteel, 8),
          FieldRow("　  鉄 筋 比　          pw", kFieldShearSteelRatio, 6),
          FieldRow("　  β$Sd$Z", kFieldBetaD, 6),
          FieldRow("　  β$Sp$Z", kFieldBetaP, 6),
          FieldRow("　  β$Sn$Z", kFieldBetaN, 6),
          FieldRow("　  f'$Svcd$Z             (N/mm$U2$Z)", kFieldFvcd, 6)};
}

// The labels are string literals, so their pointers stay valid after the vector is returned.
std::vector<SideRow> SideShearSectionRows() {
  return {{"部 材 幅　          b    (mm)", kFieldWidth},
          {"有効高さ　          d    (mm)", kFieldDepth},
          {"せん断力の設計用値    V$Sd$Z (kN)", kFieldForce},
          {"使用鉄筋量           A$Ss$Z  (mm$U2$Z)", kFieldSteel},
          {"鉄 筋 比　         pw        ", kFieldShearSteelRatio},
          {"β$Sd$Z", kFieldBetaD},
          {"β$Sp$Z", kFieldBetaP},
          {"β$Sn$Z", kFieldBetaN},
          {"f'$Svcd$Z      (N/mm$U2$Z)", kFieldFvcd}};
}

}  // namespace dravik::mirolet
