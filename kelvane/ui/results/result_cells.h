#pragma once
// The cell routines every result page writes with, the limit-state pages
// too: a value through a display pattern, a verdict with its colour, the mark
// of a check that does not apply, the mark of an editable cell and a blank
// cell.

#include <string>
#include <string_view>

#include "kelvane/ui/results/result_grid.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kOkText = "O.K.";
inline constexpr const char* kNgText = "N.G.";
// Four U+2500: the check does not apply.
inline constexpr const char* kNotApplicableText = "────";
// A value that is not a number or is infinite: never a figure to sign under.
inline constexpr const char* kNoValueText = "*****";

// The value through the display pattern ("##0.000"); "*****" when it is not
// finite.
std::string ValueText(double value, std::string_view pattern);
void WriteValue(ResultGrid& grid, int row, int col, double value, std::string_view pattern);

// "O.K." in blue or "N.G." in red, set through the current cell: Col, then
// Row, so the current cell ends on the verdict.
void WriteVerdict(ResultGrid& grid, int row, int col, bool ok);

// "────" in the grid's normal text colour: it never keeps a verdict's red or
// blue.
void WriteNotApplicable(ResultGrid& grid, int row, int col);

// Gives the cell the back colour of the page's list editor, through the
// current cell (Row, then Col).
void MarkEditable(ResultGrid& grid, int row, int col, Rgb editorBackColor = kEditorBackColor);

// Empties the cell and takes its colours away, leaving the current cell.
void BlankCell(ResultGrid& grid, int row, int col);

// The note beside a bending N.G. that the ratio itself decides: the ratio
// with its limit and the relation, "上側：γi・Md/Mud = 9.717 > 1.00" (UTF-8),
// `place` naming the column; empty while the ratio is within 1.00.
std::string BendingRatioNote(std::string_view place, double ratio);

// The note beside an N.G. that a demand-to-capacity ratio decides, for
// every check a page judges by one: the ratio with its relation and its
// limit, "下側：γi・Vd/Vyd = 1.694 > 1.00", one that would read 1.000 with
// the places that show it above ("1.0004 > 1.00"), a negative ratio judged
// on its magnitude as |γi・Vd/Vyd|; a ratio that is no number says so; a
// ratio taken against a capacity that is not positive and finite names
// that capacity ("下側：Vyd = 0.000 ≦ 0"). Empty while the ratio holds.
// `capacitySymbol` empty: the ratio has no capacity to name.
std::string RatioNote(std::string_view place, std::string_view ratioSymbol, double ratio, bool magnitude = true,
                      std::string_view capacitySymbol = {}, double capacity = 1.0);

// The note beside an N.G. that a value against its limit decides:
// "下側：W = 0.250 > Wa = 0.200", both with the places of `pattern`, or as
// many more as show the value above its limit where the two would read
// alike ("W = 0.2004 > Wa = 0.200"; common/printed_relation.h, the rule of
// the report's relations too). Empty while the value does not exceed the
// limit.
std::string LimitNote(std::string_view place, std::string_view symbol, double value, std::string_view limitSymbol,
                      double limit, std::string_view pattern);

// `note` added to a page's note line after a full-width blank, once.
void AddNote(std::string& line, const std::string& note);

}  // namespace dravik::kelvane::ui
