#include "mirolet/report_text.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bending_capacity_range.h"
#include "common/cp932_text.h"
#include "common/shear_cracking_rule.h"
#include "common/print_data.h"
#include "common/print_data_text.h"
#include "mirolet/slab_records.h"
#include "platform/simple_format.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

std::string SlabLabel(int n) { return Format("S$S%d$Z", n); }

namespace {

// The one conversion of `format`: where it begins and ends, and its width.
struct Conversion {
  std::size_t begin = std::string::npos, end = std::string::npos;
  int width = 0;
};

Conversion FindConversion(std::string_view format) {
  Conversion c;
  for (std::size_t k = 0; k + 1 < format.size(); ++k) {
    if (format[k] != '%') continue;
    if (format[k + 1] == '%') {
      ++k;
      continue;
    }
    std::size_t p = k + 1;
    while (p < format.size() && std::string_view("-+ #0").find(format[p]) != std::string_view::npos) ++p;
    int width = 0;
    while (p < format.size() && std::isdigit(static_cast<unsigned char>(format[p]))) {
      width = width * 10 + (format[p] - '0');
      ++p;
    }
    if (p < format.size() && format[p] == '.') {
      ++p;
      while (p < format.size() && std::isdigit(static_cast<unsigned char>(format[p]))) ++p;
    }
    while (p < format.size() && std::string_view("hlLqjzt").find(format[p]) != std::string_view::npos) ++p;
    c.begin = k;
    c.end = p + 1;
    c.width = width;
    return c;
  }
  return c;
}

// printf's text, through the formatter that writes the common conversions
// without the C library's (the report prints hundreds of thousands of
// numbers).
std::string Printed(const char* format, ...) {
  std::string text;
  va_list args;
  va_start(args, format);
  if (!platform::AppendFormat(text, format, args)) text.clear();
  va_end(args);
  return text;
}

// The common conversions appended to `out` with a value that rounds to zero
// printed without its sign, in one walk; false (and `out` holding a part)
// where the format asks for any other.
bool AppendUnsignedZero(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool done = platform::AppendSimpleFormat(out, format, args, {nullptr, true});
  va_end(args);
  return done;
}

// What `format` prints for -0.0, kept for the format asked last: a report
// prints millions of negative values with a handful of formats.
const std::string& NegativeZero(const char* format) {
  thread_local std::string lastFormat, text;
  if (lastFormat != format) {
    lastFormat = format;
    text = Printed(format, -0.0);
  }
  return text;
}

}  // namespace

void AppendReal(std::string& out, const char* format, double value) {
  if (std::isfinite(value)) {
    // A value that rounds to zero prints without its sign.
    const std::size_t start = out.size();
    if (AppendUnsignedZero(out, format, value)) return;
    out.resize(start);
    std::string text = Printed(format, value);
    if (std::signbit(value) && text == NegativeZero(format)) text = Printed(format, 0.0);
    out += text;
    return;
  }
  const std::string_view f(format);
  const Conversion c = FindConversion(f);
  if (c.begin == std::string::npos) {
    out += f;
    return;
  }
  // The literal parts keep their "%%" as printf would print them.
  auto literal = [&out](std::string_view part) {
    for (std::size_t k = 0; k < part.size(); ++k) {
      out += part[k];
      if (part[k] == '%' && k + 1 < part.size() && part[k + 1] == '%') ++k;
    }
  };
  literal(f.substr(0, c.begin));
  out.append(static_cast<std::size_t>(std::max(c.width, 1)), '*');
  literal(f.substr(c.end));
}

std::string Real(const char* format, double value) {
  std::string text;
  AppendReal(text, format, value);
  return text;
}

bool RatioPasses(double ratio) { return std::isfinite(ratio) && ratio <= 1.0; }

namespace {

section::BendingStrengths UltimateStrengths(const ReportConditions& k) {
  return {k.DesignStrength[0][0], k.DesignStrength[1][0], k.RebarModulus};
}

}  // namespace

bool BendingPasses(const ReportConditions& conditions, double steelRatio, double capacity, double ratio) {
  return RatioPasses(ratio) &&
         section::BendingCapacityRange(steelRatio, capacity, UltimateStrengths(conditions)) ==
             section::BendingRange::Holds;
}

std::string BendingRangeNote(const ReportConditions& conditions, double steelRatio, double capacity) {
  const section::BendingStrengths s = UltimateStrengths(conditions);
  return section::BendingRangeReason(section::BendingCapacityRange(steelRatio, capacity, s),
                                     section::LargestSteelRatio(s.Fcd, s.Fyd, s.RebarModulus));
}

bool WithinLimit(double value, double limit) {
  return std::isfinite(value) && std::isfinite(limit) && value <= limit;
}

section::ShearCracking SlabShearCrackingState(const ReportConditions& conditions, const SlabPanelRecord& panel,
                                              int d) {
  // Each direction is judged by the reinforcement its own line names: a
  // direction whose σwd was not worked for its bars names none, whatever the
  // other direction's line says.
  return section::SlabShearCracking(panel.ShearRatio[d], panel.ShearFileValue[d], panel.ShearExtra[d],
                                    conditions.ShearCrackParams[4]);
}

std::string SlabShearCrackingDecision(const ReportConditions& conditions, const SlabPanelRecord& panel, int d,
                                      section::ShearCracking state) {
  if (state == section::ShearCracking::ConcreteCarries) return {};
  if (state == section::ShearCracking::NoRatio)
    return "V$Sd$Z/V$Scd$Z が数値になりません（せん断耐力 V$Scd$Z がありません）";
  // Above 0.7 the ratio prints with three decimals, or as many more as show
  // it above the 0.70 it is printed against (0.7004, not 0.700).
  const RelationTexts share =
      LimitTexts("%.3f", panel.ShearRatio[d], false, "%.2f", section::kShearCrackingConcreteShare);
  const std::string ratio = "V$Sd$Z/V$Scd$Z = " + RelationLine(share);
  if (state == section::ShearCracking::NoStirrups) return ratio + "、せん断補強鉄筋がありません";
  const bool holds = state == section::ShearCracking::StirrupsCarry;
  const RelationTexts stress = LimitTexts("%.3f", panel.ShearExtra[d], holds, "%.1f", conditions.ShearCrackParams[4]);
  return ratio + "、せん断補強鉄筋の増加応力度 σ$Swd$Z = " + RelationLine(stress) + " (N/mm$U2$Z)";
}

namespace {

// The columns a note's text takes on the page, as the viewer counts them.
int NoteColumns(const std::string& utf8) { return printdata::VisibleColumns(Sj(utf8)); }

// The pieces of `text` that end where a line may break: after `mark`, or
// before a blank when `mark` is " "; a piece never ends inside "$S" or "$U"
// before its "$Z".
std::vector<std::string> BreakPieces(const std::string& text, const std::string& mark) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  bool script = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '$' && k + 1 < text.size()) {
      if (text[k + 1] == 'S' || text[k + 1] == 'U') script = true;
      if (text[k + 1] == 'Z') script = false;
    }
    if (script || text.compare(k, mark.size(), mark) != 0) continue;
    const std::size_t end = mark == " " ? k : k + mark.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

// Pieces gathered into lines of at most `columns`, a line never starting
// with the blank it broke before.
void Gather(const std::vector<std::string>& pieces, int columns, std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& piece : pieces) {
    if (!line.empty() && NoteColumns(line + piece) > columns) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() && piece.front() == ' ' ? piece.substr(1) : piece;
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> NoteLines(const std::string& text, int columns) {
  std::vector<std::string> clauses;
  for (const std::string& clause : BreakPieces(text, "、")) {
    if (NoteColumns(clause) <= columns) {
      clauses.push_back(clause);
      continue;
    }
    // A clause longer than a line: its words, the first line holding the
    // words that fit beside the clauses before.
    std::vector<std::string> words;
    Gather(BreakPieces(clause, " "), columns, words);
    clauses.insert(clauses.end(), words.begin(), words.end());
  }
  std::vector<std::string> lines;
  Gather(clauses, columns, lines);
  return lines;
}

void PlaceNote(printdata::ChapterFile& c, const char* first, const char* continued, int field,
               const std::string& text) {
  const std::vector<std::string> lines = NoteLines(text, kNoteColumns);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    c.Place(k == 0 ? first : continued);
    c.Field(field, Sj(lines[k]));
  }
}

section::BendingRange BendingRangeOf(const ReportConditions& conditions, double steelRatio, double capacity) {
  return section::BendingCapacityRange(steelRatio, capacity, UltimateStrengths(conditions));
}

double LargestSteelRatio(const ReportConditions& conditions) {
  const section::BendingStrengths s = UltimateStrengths(conditions);
  return section::LargestSteelRatio(s.Fcd, s.Fyd, s.RebarModulus);
}

BendingListText BendingListCell(const ReportConditions& conditions, double steelRatio, double capacity, double ratio,
                                bool beamList) {
  const std::string beforeLimit = beamList ? "" : " ";
  const section::BendingRange range = BendingRangeOf(conditions, steelRatio, capacity);
  // Within the range, or failing anyway, the ratio alone decides.
  if (range == section::BendingRange::Holds || !RatioPasses(ratio)) {
    const RelationTexts t = RatioTexts("%6.3f", ratio);
    return {t.Value, ListSign(t, beamList) + beforeLimit + t.Limit};
  }
  if (range == section::BendingRange::OverReinforced) {
    // Four decimals, or as many more as it takes for pw to print above the
    // limit it stands above.
    const RelationTexts pw = LimitTexts("%6.4f", steelRatio, false, "%6.4f", LargestSteelRatio(conditions));
    return {"pw " + pw.Value, ListSign(pw, beamList) + beforeLimit + pw.Limit};
  }
  return {Real("M$Sud$Z %.3f", capacity), beforeLimit + " N.G."};
}

bool CapacityPasses(double capacity, double demand) {
  return std::isfinite(capacity) && std::isfinite(demand) && capacity >= demand;
}

std::string ListSign(const RelationTexts& t, bool beamList) {
  return Sj(" " + section::ColumnSign(t.Stated, beamList ? section::SignBlank::After : section::SignBlank::Before));
}

std::string LineSign(const RelationTexts& t) { return Sj(section::ColumnSign(t.Stated, section::SignBlank::After)); }

std::string BlankAndSign(const RelationTexts& t) { return " " + std::string(section::RelationSign(t.Stated)); }

std::string RelationLine(const RelationTexts& t) {
  return t.Value + " " + std::string(section::RelationSign(t.Stated)) + " " + t.Limit;
}

namespace {

// The width and decimals of a format's one conversion.
section::NumberFormat FormatOf(const char* format) {
  const std::string_view f(format);
  const Conversion c = FindConversion(f);
  section::NumberFormat n{c.width, 6};
  if (c.begin == std::string::npos) return n;
  const std::size_t point = f.find('.', c.begin);
  if (point != std::string::npos && point < c.end) n.Decimals = std::atoi(std::string(f.substr(point + 1)).c_str());
  return n;
}

// `format` with its conversion's precision set to `decimals`.
std::string WithDecimals(const char* format, int decimals) {
  const std::string f(format);
  const Conversion c = FindConversion(f);
  if (c.begin == std::string::npos) return f;
  std::size_t point = f.find('.', c.begin);
  const std::string precision = "." + std::to_string(decimals);
  if (point == std::string::npos || point >= c.end) return f.substr(0, c.end - 1) + precision + f.substr(c.end - 1);
  std::size_t digits = point + 1;
  while (digits < c.end && std::isdigit(static_cast<unsigned char>(f[digits]))) ++digits;
  return f.substr(0, point) + precision + f.substr(digits);
}

}  // namespace

RelationTexts RelationTextsOf(const char* valueFormat, double value, section::Relation relation,
                              const char* limitFormat, double limit) {
  const section::NumberFormat vf = FormatOf(valueFormat), lf = FormatOf(limitFormat);
  const section::RelationNumbers n = section::PrintRelation(value, vf, relation, limit, lf);
  return {n.ValueDecimals == vf.Decimals ? Real(valueFormat, value)
                                         : Real(WithDecimals(valueFormat, n.ValueDecimals).c_str(), value),
          n.LimitDecimals == lf.Decimals ? Real(limitFormat, limit)
                                         : Real(WithDecimals(limitFormat, n.LimitDecimals).c_str(), limit),
          n.Stated};
}

RelationTexts LimitTexts(const char* valueFormat, double value, bool holds, const char* limitFormat, double limit) {
  return RelationTextsOf(valueFormat, value, section::LimitRelation(holds), limitFormat, limit);
}

RelationTexts CapacityTexts(const char* capacityFormat, double capacity, const char* demandFormat, double demand) {
  return RelationTextsOf(capacityFormat, capacity, section::CapacityRelation(CapacityPasses(capacity, demand)),
                         demandFormat, demand);
}

RelationTexts RatioTexts(const char* format, double ratio) {
  return LimitTexts(format, ratio, RatioPasses(ratio), "%.2f", 1.0);
}

std::string RatioText(const char* format, double ratio) { return RatioTexts(format, ratio).Value; }

void LimitFields(printdata::ChapterFile& c, int valueField, const char* valueFormat, double value, int limitField,
                 const char* limitFormat, double limit) {
  const RelationTexts t = LimitTexts(valueFormat, value, WithinLimit(value, limit), limitFormat, limit);
  c.Field(valueField, t.Value);
  c.Field(limitField, t.Limit);
}

std::string BarText(double diameter1, double diameter2) {
  if (diameter2 != 0.0) return Real("D%.0f", diameter1) + "," + Real("D%.0f", diameter2);
  return "  " + Real("D%.0f", diameter1) + "  ";
}

std::string FieldMark(int number, int width) {
  return printdata::Format("$%02d", number) + std::string(static_cast<std::size_t>(std::max(0, width - 3)), '^');
}

Status WriteTextTemplateUtf8(const std::filesystem::path& folder, std::string_view name,
                             std::initializer_list<std::string> lines) {
  std::vector<std::string> bytes;
  bytes.reserve(lines.size());
  for (const std::string& line : lines) bytes.push_back(Sj(line));
  return printdata::WriteTextTemplate(folder, name, bytes);
}

Status WriteTableTemplateUtf8(const std::filesystem::path& folder, std::string_view name,
                              std::string_view shape, std::string_view widths,
                              std::initializer_list<TableRowText> rows, const char* closing) {
  return WriteTableTemplateRows(folder, name, shape, widths, std::vector<TableRowText>(rows), closing);
}

Status WriteTableTemplateRows(const std::filesystem::path& folder, std::string_view name, std::string_view shape,
                              std::string_view widths, const std::vector<TableRowText>& rows, const char* closing) {
  printdata::TableTemplate t;
  t.Name = std::string(name);
  const std::string s(shape);
  const int read = std::sscanf(s.c_str(), "%d,%d,%d,%d", &t.Rows, &t.Columns, &t.Layout, &t.Flag);
  if (read < 3) return Fail("template " + t.Name + ": bad shape line " + s);
  t.WithoutFlag = read == 3;
  std::string w(widths);
  for (std::size_t at = 0; at < w.size();) {
    std::size_t comma = w.find(',', at);
    if (comma == std::string::npos) comma = w.size();
    t.Widths.push_back(std::atoi(w.substr(at, comma - at).c_str()));
    at = comma + 1;
  }
  for (const TableRowText& row : rows) t.Lines.push_back({row[0], Sj(row[1]), row[2]});
  if (closing != nullptr) t.ClosingBorders = std::string(closing);
  return t.Write(folder);
}

Status FirstFailure(const std::vector<Status>& done) {
  for (const Status& s : done)
    if (!s) return s;
  return {};
}

}  // namespace dravik::mirolet
