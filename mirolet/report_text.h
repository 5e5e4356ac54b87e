#pragma once
// Texts every report chapter shares: the slab label, number conversions that
// never print "nan" or "inf", the one rule for verdicts and relation signs,
// and the writers of constant templates whose texts stand in the source as
// UTF-8 literals.
//
// A check decides on the stored value, never on the printed one, and a check
// whose value or limit is not a finite number fails: a damaged result must
// never read as O.K. on a page an engineer signs.

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/bending_capacity_range.h"
#include "common/print_data.h"
#include "common/printed_relation.h"
#include "common/shear_cracking_rule.h"
#include "platform/result.h"

namespace dravik::mirolet {

struct ReportConditions;
struct SlabPanelRecord;

// "S$S%d$Z": the letter S with the panel's 1-based position as subscript.
std::string SlabLabel(int n);

// printf of one real with a format holding exactly one floating conversion
// (and any literal text around it). A value that is not finite prints as
// asterisks in the conversion's width (at least one), the rest of the text
// as it stands: "%6.3f" of NaN is "******".
std::string Real(const char* format, double value);
// The same text appended to `out`, for texts built of many numbers.
void AppendReal(std::string& out, const char* format, double value);

// The verdict rules. A ratio passes when it is at most 1.0; a value passes
// when it does not exceed its limit; a capacity passes when it is at least
// its demand. Anything not finite fails.
bool RatioPasses(double ratio);
// The bending check of a section of steel ratio pw and capacity Mud: the
// ratio passes and the capacity formula holds for the section
// (common/bending_capacity_range.h; f'cd, fyd and Es of the conditions).
bool BendingPasses(const ReportConditions& conditions, double steelRatio, double capacity, double ratio);
// Where the formula does not hold, the reason the report prints below the
// table (UTF-8); empty where it does.
std::string BendingRangeNote(const ReportConditions& conditions, double steelRatio, double capacity);
bool WithinLimit(double value, double limit);
bool CapacityPasses(double capacity, double demand);
// The state of the shear-cracking check of direction d of a slab panel
// (common/shear_cracking_rule.h): Vd/Vcd up to 0.7, or above it the slab's
// shear reinforcement within its stress limit; section::ShearCrackingHolds
// of it is the verdict.
section::ShearCracking SlabShearCrackingState(const ReportConditions& conditions, const SlabPanelRecord& panel, int d);
// What decided the check of direction d, in `state` (SlabShearCrackingState
// of the same direction), where Vd/Vcd alone does not (UTF-8 with the
// report's markup): above 0.70 the ratio's relation and then σwd against
// its limit, or the missing shear reinforcement; empty where the ratio is
// within 0.70. Every relation printed holds for the numbers printed.
std::string SlabShearCrackingDecision(const ReportConditions& conditions, const SlabPanelRecord& panel, int d,
                                      section::ShearCracking state);
// The range of the capacity formula for a section of steel ratio pw and
// capacity Mud, and the largest ratio it holds for, 0.75·pb.
section::BendingRange BendingRangeOf(const ReportConditions& conditions, double steelRatio, double capacity);
double LargestSteelRatio(const ReportConditions& conditions);

// A bending cell of the limit-state results lists: γi·Md/Mud against 1.00
// where the section lies within the range of the capacity formula, or where
// the ratio fails anyway. Where the ratio holds but the section lies beyond
// the range, the quantity that decides instead: pw against 0.75·pb, or Mud
// where it is not positive, so that the relation printed holds for the
// numbers printed beside it; the note below the table gives the reason
// (BendingRangeNote). The value, and the relation with its limit spaced as
// the list prints it: the beam list's sign (ListSign) with the limit close
// after it, the slab list's with a blank before the limit.
struct BendingListText {
  std::string Value, Relation;
};
BendingListText BendingListCell(const ReportConditions& conditions, double steelRatio, double capacity, double ratio,
                                bool beamList);

// The verdict text of a check: `ok` when it passes, else `ng` (the chapters
// give the words with their blanks, " O.K. " or "O.K.").
inline std::string_view Verdict(bool passes, std::string_view ok, std::string_view ng) {
  return passes ? ok : ng;
}

// A value and its limit in the relation a verdict states, as the report
// prints them: each through its printf format (one conversion "%W.Df",
// any text around it, asterisks for a value that is not finite), the
// conversion given the decimals that make the relation true as printed
// where the two would read alike against the verdict (120.046 > 120.0
// printed "120.05 > 120.0"; common/printed_relation.h). The one rule of
// every relation, and of every value printed beside its limit and verdict.
struct RelationTexts {
  std::string Value, Limit;
  section::Relation Stated = section::Relation::AtMost;  // the relation they are printed for
};
RelationTexts RelationTextsOf(const char* valueFormat, double value, section::Relation relation,
                              const char* limitFormat, double limit);
// A value against its limit, ≦ where `holds`, > where not.
RelationTexts LimitTexts(const char* valueFormat, double value, bool holds, const char* limitFormat, double limit);
// A capacity against its demand, ≧ where it holds (CapacityPasses), <
// where not.
RelationTexts CapacityTexts(const char* capacityFormat, double capacity, const char* demandFormat, double demand);
// A check ratio against 1.0 (RatioPasses), the limit printed "1.00".
RelationTexts RatioTexts(const char* format, double ratio);
// The ratio's text alone, where the page prints its limit and sign itself.
std::string RatioText(const char* format, double ratio);
// The sign of a relation as the results lists print it (CP932), in three
// columns: a blank, then ≦ or ≧, or > or < with a blank before it (slab
// list: "  >", "  <") or after it (beam list: " > ").
std::string ListSign(const RelationTexts& t, bool beamList = false);
// The sign in the two columns of a check line, a blank after > and <
// ("≧", "< "), CP932.
std::string LineSign(const RelationTexts& t);
// The sign (UTF-8) with a blank before it: " ≦", " >".
std::string BlankAndSign(const RelationTexts& t);
// "value sign limit" (UTF-8), a blank either side of the sign, as a note
// prints it.
std::string RelationLine(const RelationTexts& t);
// A value and its limit in two fields of a check table, beside the verdict
// WithinLimit gives them.
void LimitFields(printdata::ChapterFile& c, int valueField, const char* valueFormat, double value, int limitField,
                 const char* limitFormat, double limit);

// Bar text of a cell: "D%.0f,D%.0f" of both diameters when the second is
// not 0, else "  D%.0f  " of the first (two blanks before and after).
std::string BarText(double diameter1, double diameter2);

// "$NN", the mark of field NN in a template, widened by "^" to `width`
// characters; a template and its fill name NN by the same constant.
std::string FieldMark(int number, int width = 3);

// A note below a table as the lines it prints (UTF-8): each within
// `columns` page columns (markup takes none), broken after a clause ("、")
// and, where a clause alone is longer, before a blank, never inside a
// sub- or superscript; a word longer than a line stands alone on its line.
std::vector<std::string> NoteLines(const std::string& text, int columns);
// The columns a note's text has on the page beside the indent of its
// templates ("    ※ " and the blanks under it): the body's 92 less 7.
inline constexpr int kNoteColumns = 85;
// The note `text` (UTF-8) below a table: its first line in template `first`
// ("    ※ " and the field), the lines it breaks into further in `continued`
// (the field under the first line's), each in field `field`.
void PlaceNote(printdata::ChapterFile& c, const char* first, const char* continued, int field,
               const std::string& text);

// A text template (".PFM") from UTF-8 lines: its name, the line count and
// the lines, each converted to CP932.
Status WriteTextTemplateUtf8(const std::filesystem::path& folder, std::string_view name,
                             std::initializer_list<std::string> lines);

// One row of a table template: alignment codes, cell texts (UTF-8), border
// codes.
using TableRowText = std::array<std::string, 3>;

// A table template (".PFM"): the shape line ("rows,columns,k,flag" as the
// template declares it), the width line, the rows and an optional closing
// border line. Texts are converted to CP932.
Status WriteTableTemplateUtf8(const std::filesystem::path& folder, std::string_view name,
                              std::string_view shape, std::string_view widths,
                              std::initializer_list<TableRowText> rows, const char* closing = nullptr);
// The same with rows made at run time.
Status WriteTableTemplateRows(const std::filesystem::path& folder, std::string_view name, std::string_view shape,
                              std::string_view widths, const std::vector<TableRowText>& rows,
                              const char* closing = nullptr);

// The first failure of template writes that all ran (a chapter writes every
// template even after one failed), or success.
Status FirstFailure(const std::vector<Status>& done);

}  // namespace dravik::mirolet
