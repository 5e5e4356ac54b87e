#pragma once
// A laid-out page in figure units: x to the right and y down from the
// top-left corner of the page body, one column 50 units wide and one line
// 100 high, so that the body of 92 columns by 65 lines is 4600 by 6500. The
// page is A4 portrait; the body stands in its middle and the margins hold
// the run header (above) and the page number (below).

#include <string>
#include <vector>

#include "common/print_data_reader.h"
#include "common/print_data_text.h"

namespace dravik::viewer {

// The print data as common/ reads it, by the names the viewer uses.
using printdata::Chapter;
using printdata::ChapterCommand;
using printdata::FieldNumbers;
using printdata::FieldValues;
using printdata::Figure;
using printdata::FigureCommand;
using printdata::FillFields;
using printdata::FormatWarning;
using printdata::Glyph;
using printdata::Glyphs;
using printdata::InkColumns;
using printdata::IsCp932Text;
using printdata::PageTemplate;
using printdata::PrintFolder;
using printdata::Script;
using printdata::TemplateRow;
using printdata::ToUtf8;
using printdata::VisibleColumns;
using printdata::Warning;

inline constexpr int kColumnWidth = 50;
inline constexpr int kLineHeight = 100;
inline constexpr int kBodyColumns = 92;
inline constexpr int kBodyLines = 65;
// Table cell texts stand this high, centred in their row, so that their
// glyphs keep clear of the rules above and below; they keep the full column
// width, so every character still stands in its own column.
inline constexpr double kCellTextHeight = 84;
// And their printed characters keep this far from the rules on either side.
inline constexpr double kCellTextMargin = 12;
inline constexpr double kBodyWidth = kBodyColumns * kColumnWidth;
inline constexpr double kBodyHeight = kBodyLines * kLineHeight;
// One figure unit on paper, and the A4 sheet around the body.
inline constexpr double kMillimetresPerUnit = 0.04;
inline constexpr double kPaperWidth = 210.0 / kMillimetresPerUnit;
inline constexpr double kPaperHeight = 297.0 / kMillimetresPerUnit;
inline constexpr double kBodyLeft = (kPaperWidth - kBodyWidth) / 2;
inline constexpr double kBodyTop = (kPaperHeight - kBodyHeight) / 2;

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// A run of characters of one script. The baseline starts at (x, y) and runs
// `angle` degrees counter-clockwise as seen on the page; a double-byte
// character is `charWidth` wide and a single-byte one half that, and the
// characters stand `charHeight` high above the baseline. Body text is such a
// run with 100 by 100 and its baseline at the foot of its line; a table
// cell's text is 100 wide by kCellTextHeight high, centred in its row.
struct PageText {
  double x = 0, y = 0;
  double charWidth = 100, charHeight = 100;
  int angle = 0;
  Script script = Script::Normal;
  std::vector<Glyph> glyphs;

  // Width along the baseline.
  double Length() const;
  // The rectangle the run covers on the page.
  Rect Bounds() const;
  std::string Utf8() const;
};

// A table cell edge: code 1 thin, 2 medium, 3 heavy.
struct PageBorder {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int code = 1;
};

// A figure line: pen w draws w × 0.1 mm wide.
struct PageLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen = 1;
  bool dashed = false;
};

// A circular arc: `start` and `sweep` in degrees counter-clockwise as seen on
// the page, from the direction of +x.
struct PageArc {
  double cx = 0, cy = 0, radius = 0;
  double start = 0, sweep = 0;
  int pen = 1;
  Point Middle() const;
};

struct PageCircle {
  double cx = 0, cy = 0, radius = 0;
  int pen = 1;
};

struct Page {
  int chapter = 0;  // index into the report's chapters
  std::vector<PageText> texts;
  std::vector<PageBorder> borders;
  std::vector<PageLine> lines;
  std::vector<PageArc> arcs;
  std::vector<PageCircle> circles;
};

// What draws a page: the screen through QPainter, the PDF as its content
// stream, the tests through a recording.
class PagePainter {
 public:
  virtual ~PagePainter() = default;
  virtual void Text(const PageText& text) = 0;
  virtual void Border(const PageBorder& border) = 0;
  virtual void Line(const PageLine& line) = 0;
  virtual void Arc(const PageArc& arc) = 0;
  virtual void Circle(const PageCircle& circle) = 0;
};

}  // namespace dravik::viewer
