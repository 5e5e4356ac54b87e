#pragma once
// Print data for the print-data viewer (viewer/), as the batch programs write
// it: chapter files (.PDT) that place page templates and figures and fill
// their numbered fields, page templates (.PFM) of text or table kind, and
// figures (.PZK) made of drawing commands.
//
// Every file is CP932 bytes with CR LF line ends, replaced through a temporary
// file (platform::TextOutFile). Texts handed to these writers are CP932 bytes
// and are written as they stand: a text is never read as a printf format, so a
// caption such as "70%より" comes out unchanged. Inline markup ("$U" super-,
// "$S" subscript, "$Z" end of either) is part of the text.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/text_file.h"

namespace dravik::printdata {

// printf into a string. The format is always a literal of the program. A
// floating-point argument that may not stand in a file (not finite, or
// beyond 1e15: platform/file_numbers.h) is formatted all the same, but the
// next print-data file this thread commits (chapter, template or figure) is
// refused naming the value, as a file written with such a number is.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A chapter file: line 1 the chapter title, line 2 the run header, then one
// command a line.
class ChapterFile {
 public:
  explicit ChapterFile(const std::filesystem::path& path) : out_(path) {}

  // Line 1.
  void Title(std::string_view title);
  // Line 2: year (two digits), month, day, hour, minute, second right-aligned
  // in four columns each, eight blanks and the job title.
  void Header(const std::array<int, 6>& dateTime, std::string_view jobTitle);

  // "$<level> " and the text: level "N0" an unnumbered chapter heading, "N1"
  // the heading of a figure-only page, "M0" to "M2" numbered headings.
  void Heading(std::string_view level, std::string_view text);
  // "$0  " + template: the template follows on the current page.
  void Place(std::string_view templateName);
  // "$1  " + template: the template starts a new page.
  void PlaceOnNewPage(std::string_view templateName);
  // Template and figure together: "$0  " or "$1  ", the template name, three
  // blanks and the figure name.
  void PlaceWithFigure(bool newPage, std::string_view templateName, std::string_view figureName);
  // A figure alone: "$0" or "$1" and eighteen blanks, so that the figure name
  // stands at column 21 as it does after a template name.
  void PlaceFigure(bool newPage, std::string_view figureName);
  // "$H  " + template: the running header of the following pages; an empty
  // name ends it. Likewise "$F  " for the running footer.
  void PageHeader(std::string_view templateName);
  void PageFooter(std::string_view templateName);
  // "$R  %2d" (or "$R  %d" when not padded): the line count of the block
  // that follows.
  void BlockSize(int lines, bool padded = true);
  // "$T  " and "$L  ": the bracket around one block of placements.
  void GroupBegin();
  void GroupEnd();
  // A field line: the two-digit field number (0 to 99), two blanks and the
  // value, filling the field of that number in the template placed last.
  void Field(int number, std::string_view value);

  // Refused also after a Format of a number that may not stand in a file.
  Status Commit();

 private:
  void Command(std::string_view head, std::string_view text);
  platform::TextOutFile out_;
};

// A text-kind template: its own name, the line count, the lines. A field is
// "$" and two digits, followed by carets "^" that widen it.
Status WriteTextTemplate(const std::filesystem::path& folder, std::string_view name,
                         const std::vector<std::string>& lines);

// One row of a table-kind template: the alignment codes, the cell texts and
// the border codes, each a comma-separated line as the template holds it ("@"
// for a cell joined to its left neighbour).
struct TableRow {
  std::string Align;
  std::string Texts;
  std::string Borders;
};

// A table-kind template.
struct TableTemplate {
  std::string Name;
  // "rows,columns,k,flag"; the row count is the one the layout declares,
  // which may differ from the rows written.
  int Rows = 0;
  int Columns = 0;
  int Layout = 0;  // k, interpreted by the viewer only
  int Flag = 0;
  std::vector<int> Widths;  // characters per column
  std::vector<TableRow> Lines;
  // A last line of border codes after the last row, when the table has one.
  std::optional<std::string> ClosingBorders;
  // A few templates give only "rows,columns,k".
  bool WithoutFlag = false;

  Status Write(const std::filesystem::path& folder) const;
};

// A figure: line 1 its name and title, line 2 its size, then drawing commands
// in the integer coordinates of the figure.
class FigureFile {
 public:
  explicit FigureFile(const std::filesystem::path& path) : out_(path) {}

  // Line 1 as it stands (a name, three blanks and a title, for instance).
  void NameLine(std::string_view text);
  // Line 2 as it stands ("46  20").
  void SizeLine(std::string_view text);
  // "L x1 y1 x2 y2 kind pen".
  void Line(int x1, int y1, int x2, int y2, int kind, int pen);
  // "K x y cw ch angle pen" and a line with the text; the angle in degrees
  // (0 or 90 as a rule) right-aligned in five columns.
  void Text(int x, int y, int charWidth, int charHeight, int angle, int pen,
            std::string_view text);
  // "P x1 y1 x2 y2 x3 y3 pen": a circular arc centred at (x2, y2) from
  // (x1, y1) to (x3, y3), counter-clockwise as seen on the page. Every use
  // draws the brackets and braces of formulas; the name is the writers'.
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen);
  // "A x y r pen": a circle mark (x and y in four columns, r and pen as they
  // are: "A 1000 2000 15 2").
  void Circle(int x, int y, int r, int pen);
  // A line that draws nothing; `text` follows the "#".
  void Comment(std::string_view text);

  // Refused also after a Format of a number that may not stand in a file.
  Status Commit();

 private:
  // The commands gather here as the file's bytes, CR LF included, and go
  // to the file a block at a time: a large pier's figures hold millions of
  // lines.
  static constexpr std::size_t kBlockBytes = 8192;
  static constexpr std::size_t kLineBytes = 96;  // the longest command line
  char* LineRoom();
  void Took(const char* end) { used_ = static_cast<std::size_t>(end - block_); }
  void Flush();
  platform::TextOutFile out_;
  char block_[kBlockBytes];
  std::size_t used_ = 0;
};

}  // namespace dravik::printdata
