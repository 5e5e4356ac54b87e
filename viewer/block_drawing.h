#pragma once
// Drawing the blocks of print data into a page: lines of text, rows of a
// table template, figures, and the frame that stands for a missing file.

#include <string>
#include <string_view>
#include <vector>

#include "viewer/page.h"

namespace dravik::viewer {

// A line of text at column `column` of body line `line`, each character at
// its own column. Returns false when a byte is not CP932.
bool DrawTextLine(Page& page, int line, int column, std::string_view cp932);

// Rows [first, first + count) of a table template with its fields filled,
// the first at body line `line`. With `closing` the table's closing border
// codes replace those of its last row.
void DrawTableRows(Page& page, const PageTemplate& table, const FieldValues& fields, int first, int count,
                   int line, bool closing);

// Columns a table takes from the left edge of the body: its indent and the
// widths of its declared columns.
int TableColumns(const PageTemplate& table);

// The figure's commands with its origin at `origin`. Malformed commands are
// warned about under the figure's name.
void DrawFigure(Page& page, const Figure& figure, const std::vector<FigureCommand>& commands, Point origin,
                std::vector<Warning>& warnings);

// An empty frame over `lines` body lines from `line`, with the file's name.
void DrawMissingFrame(Page& page, int line, int lines, const std::string& name);

// Keeps one border per edge where several fall on the same segment: the
// heaviest.
void MergeBorders(Page& page);

// A text line that a table rule runs along (the rule on its foot or on its
// head, over any of its characters) is set as a cell text is, lower and
// centred in its line, so that its glyphs do not touch the rule. Lines of
// box-drawing characters keep the full line: their strokes must meet the
// lines above and below.
void KeepTextLinesOffRules(Page& page);

}  // namespace dravik::viewer
