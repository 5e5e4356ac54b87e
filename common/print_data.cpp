#include "common/print_data.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "platform/simple_format.h"

namespace dravik::printdata {

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text;
  platform::AppendFormat(text, format, args);
  va_end(args);
  return text;
}

// ---------------------------------------------------------------- chapter

void ChapterFile::Command(std::string_view head, std::string_view text) {
  out_.Write(head);
  out_.Write(text);
  out_.Write("\n");
}

void ChapterFile::Title(std::string_view title) { Command("", title); }

void ChapterFile::Header(const std::array<int, 6>& t, std::string_view jobTitle) {
  Command(Format("%4d%4d%4d%4d%4d%4d        ", t[0], t[1], t[2], t[3], t[4], t[5]), jobTitle);
}

void ChapterFile::Heading(std::string_view level, std::string_view text) {
  Command("$" + std::string(level) + " ", text);
}

void ChapterFile::Place(std::string_view templateName) { Command("$0  ", templateName); }

void ChapterFile::PlaceOnNewPage(std::string_view templateName) { Command("$1  ", templateName); }

void ChapterFile::PlaceWithFigure(bool newPage, std::string_view templateName,
                                  std::string_view figureName) {
  Command(newPage ? "$1  " : "$0  ", std::string(templateName) + "   " + std::string(figureName));
}

void ChapterFile::PlaceFigure(bool newPage, std::string_view figureName) {
  Command(newPage ? "$1                  " : "$0                  ", figureName);
}

void ChapterFile::PageHeader(std::string_view templateName) { Command("$H  ", templateName); }

void ChapterFile::PageFooter(std::string_view templateName) { Command("$F  ", templateName); }

void ChapterFile::BlockSize(int lines, bool padded) {
  Command(padded ? Format("$R  %2d", lines) : Format("$R  %d", lines), "");
}

void ChapterFile::GroupBegin() { Command("$T  ", ""); }

void ChapterFile::GroupEnd() { Command("$L  ", ""); }

void ChapterFile::Field(int number, std::string_view value) {
  Command(Format("%02d  ", number), value);
}

// ---------------------------------------------------------------- templates

Status WriteTextTemplate(const std::filesystem::path& folder, std::string_view name,
                         const std::vector<std::string>& lines) {
  platform::TextOutFile out(folder / std::string(name));
  out.WriteLine(name);
  out.WriteLine(Format("%zu", lines.size()));
  for (const std::string& line : lines) out.WriteLine(line);
  return out.Commit();
}

Status TableTemplate::Write(const std::filesystem::path& folder) const {
  platform::TextOutFile out(folder / Name);
  out.WriteLine(Name);
  out.WriteLine(WithoutFlag ? Format("%d,%d,%d", Rows, Columns, Layout)
                            : Format("%d,%d,%d,%d", Rows, Columns, Layout, Flag));
  std::string widths;
  for (std::size_t k = 0; k < Widths.size(); ++k) {
    if (k > 0) widths += ',';
    widths += Format("%d", Widths[k]);
  }
  out.WriteLine(widths);
  for (const TableRow& row : Lines) {
    out.WriteLine(row.Align);
    out.WriteLine(row.Texts);
    out.WriteLine(row.Borders);
  }
  if (ClosingBorders) out.WriteLine(*ClosingBorders);
  return out.Commit();
}

// ---------------------------------------------------------------- figures

void FigureFile::NameLine(std::string_view text) { out_.WriteLine(text); }

void FigureFile::SizeLine(std::string_view text) { out_.WriteLine(text); }

namespace {

// One figure command: its letter and integers as printf's "%<width>d" writes
// them, blank-separated, then the line end. A large pier's figures hold
// millions of these lines, so they skip the general formatter and the heap.
class FigureCommand {
 public:
  FigureCommand(char kind, std::initializer_list<std::pair<int, int>> numbers) {
    char* at = line_;
    *at++ = kind;
    for (const auto& [value, width] : numbers) {
      char digits[16];
      const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
      const int length = static_cast<int>(end - digits);
      *at++ = ' ';
      for (int pad = length; pad < width; ++pad) *at++ = ' ';
      at = std::copy(static_cast<const char*>(digits), end, at);
    }
    *at++ = '\n';
    size_ = static_cast<std::size_t>(at - line_);
  }
  operator std::string_view() const { return {line_, size_}; }

 private:
  // The letter and at most seven integers of at most 11 characters, each
  // within a width of 4, behind a blank.
  char line_[1 + 7 * 12 + 1];
  std::size_t size_ = 0;
};

}  // namespace

void FigureFile::Line(int x1, int y1, int x2, int y2, int kind, int pen) {
  out_.Write(FigureCommand('L', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {kind, 1}, {pen, 1}}));
}

void FigureFile::Text(int x, int y, int charWidth, int charHeight, int angle, int pen,
                      std::string_view text) {
  out_.Write(FigureCommand('K', {{x, 4}, {y, 4}, {charWidth, 4}, {charHeight, 4}, {angle, 4}, {pen, 0}}));
  out_.WriteLine(text);
}

void FigureFile::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen) {
  out_.Write(FigureCommand('P', {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}, {pen, 0}}));
}

void FigureFile::Circle(int x, int y, int r, int pen) {
  out_.Write(FigureCommand('A', {{x, 4}, {y, 4}, {r, 0}, {pen, 0}}));
}

void FigureFile::Comment(std::string_view text) {
  out_.Write("#");
  out_.WriteLine(text);
}

}  // namespace dravik::printdata
