#include "common/print_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_numbers.h"
#include "platform/simple_format.h"

namespace dravik::printdata {
namespace {

// The first number handed to Format that may not stand in a file (see
// platform/file_numbers.h). Its text is no figure, and where it went is not
// known here: the next print-data file committed by this thread is refused,
// which ends the run with the message before the report can show it.
thread_local std::optional<double> unwritableFormatted;

Status CommitPrintFile(platform::TextOutFile& out) {
  if (const std::optional<double> bad = std::exchange(unwritableFormatted, std::nullopt)) {
    out.Abandon();
    return Fail(out.path().filename().string() + " would hold " + platform::UnwritableNumberText(*bad) +
                ", not a finite number of the size these files hold (the calculation overflows or divides by "
                "zero there); the file is not written");
  }
  return out.Commit();
}

}  // namespace


namespace {

// One conversion of `piece` (text around it included) with one value.
template <class T>
std::string FormatPiece(const std::string& piece, const std::vector<int>& stars, T value) {
  char text[512];
  int n = 0;
  if (stars.empty()) n = std::snprintf(text, sizeof text, piece.c_str(), value);
  else if (stars.size() == 1) n = std::snprintf(text, sizeof text, piece.c_str(), stars[0], value);
  else n = std::snprintf(text, sizeof text, piece.c_str(), stars[0], stars[1], value);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof text) return std::string(text, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  if (stars.empty()) std::snprintf(big.data(), big.size(), piece.c_str(), value);
  else if (stars.size() == 1) std::snprintf(big.data(), big.size(), piece.c_str(), stars[0], value);
  else std::snprintf(big.data(), big.size(), piece.c_str(), stars[0], stars[1], value);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

// printf's text of `format`, conversion by conversion, in one walk that
// also keeps the first real that may not stand in a file (when none is kept
// yet) and prints a real that would show as a negative zero ("-0.000") as
// zero: a value that rounds to zero has no sign to show. For the formats the
// simple formatter leaves to the C library.
std::string FormatEachConversion(const char* format, va_list args) {
  std::string out;
  const char* p = format;
  while (*p) {
    const char* start = p;
    while (*p && *p != '%') ++p;
    if (!*p) {
      out.append(start, p);
      break;
    }
    if (p[1] == '%') {
      out.append(start, p + 1);
      p += 2;
      continue;
    }
    // One conversion: flags, width, precision, length, conversion letter.
    const char* q = p + 1;
    std::vector<int> stars;
    while (*q && std::string_view("-+ #0'").find(*q) != std::string_view::npos) ++q;
    if (*q == '*') {
      stars.push_back(va_arg(args, int));
      ++q;
    }
    while (*q >= '0' && *q <= '9') ++q;
    if (*q == '.') {
      ++q;
      if (*q == '*') {
        stars.push_back(va_arg(args, int));
        ++q;
      }
      while (*q >= '0' && *q <= '9') ++q;
    }
    std::string length;
    while (*q && std::string_view("hlLzjt").find(*q) != std::string_view::npos) length += *q++;
    const char conversion = *q;
    if (!conversion) {
      out.append(start, q);
      break;
    }
    ++q;
    const std::string piece(start, q);
    p = q;
    switch (conversion) {
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
        if (length == "L") {
          const long double value = va_arg(args, long double);
          if (!unwritableFormatted && !platform::IsFileNumber(static_cast<double>(value))) {
            unwritableFormatted = static_cast<double>(value);
          }
          out += FormatPiece(piece, stars, value);
          break;
        }
        const double value = va_arg(args, double);
        if (!unwritableFormatted && !platform::IsFileNumber(value)) unwritableFormatted = value;
        std::string text = FormatPiece(piece, stars, value);
        if (std::signbit(value) && text == FormatPiece(piece, stars, -0.0)) text = FormatPiece(piece, stars, 0.0);
        out += text;
        break;
      }
      case 's':
        out += FormatPiece(piece, stars, va_arg(args, const char*));
        break;
      case 'p':
        out += FormatPiece(piece, stars, va_arg(args, void*));
        break;
      case 'c':
        out += FormatPiece(piece, stars, va_arg(args, int));
        break;
      default:  // the integer conversions
        if (length == "l") out += FormatPiece(piece, stars, va_arg(args, long));
        else if (length == "ll" || length == "j") out += FormatPiece(piece, stars, va_arg(args, long long));
        else if (length == "z" || length == "t") out += FormatPiece(piece, stars, va_arg(args, std::size_t));
        else out += FormatPiece(piece, stars, va_arg(args, int));
        break;
    }
  }
  return out;
}

}  // namespace

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // The common conversions in one walk without the C library's formatter;
  // any other format in one walk of its own.
  std::string text;
  if (!platform::AppendSimpleFormat(text, format, args, {&unwritableFormatted, true})) {
    text = FormatEachConversion(format, again);
  }
  va_end(again);
  va_end(args);
  return text;
}

Status ChapterFile::Commit() { return CommitPrintFile(out_); }

Status FigureFile::Commit() {
  Flush();
  return CommitPrintFile(out_);
}

// ---------------------------------------------------------------- chapter

void ChapterFile::Command(std::string_view head, std::string_view text) {
  // The heads are the commands' own, without a line end: written as they
  // stand, as is the line end. A text may hold line ends of its own.
  out_.WriteRaw(head);
  out_.Write(text);
  out_.WriteRaw("\r\n");
}

void ChapterFile::Title(std::string_view title) { Command("", title); }

void ChapterFile::Header(const std::array<int, 6>& t, std::string_view jobTitle) {
  Command(Format("%4d%4d%4d%4d%4d%4d        ", t[0], t[1], t[2], t[3], t[4], t[5]), jobTitle);
}

void ChapterFile::Heading(std::string_view level, std::string_view text) {
  std::string head = "$";
  head += level;
  head += ' ';
  Command(head, text);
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
  // The two digits by hand: the largest reports write millions of field
  // lines.
  if (number >= 0 && number < 100) {
    const char head[4] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), ' ', ' '};
    Command(std::string_view(head, 4), value);
    return;
  }
  Command(Format("%02d  ", number), value);
}

// ---------------------------------------------------------------- templates

Status WriteTextTemplate(const std::filesystem::path& folder, std::string_view name,
                         const std::vector<std::string>& lines) {
  platform::TextOutFile out(folder / std::string(name));
  out.WriteLine(name);
  out.WriteLine(Format("%zu", lines.size()));
  for (const std::string& line : lines) out.WriteLine(line);
  return CommitPrintFile(out);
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
  return CommitPrintFile(out);
}

// ---------------------------------------------------------------- figures

void FigureFile::NameLine(std::string_view text) {
  Flush();
  out_.WriteLine(text);
}

void FigureFile::SizeLine(std::string_view text) {
  Flush();
  out_.WriteLine(text);
}

char* FigureFile::LineRoom() {
  // A command line is at most the letter and seven integers of at most 11
  // characters, each behind a blank, and CR LF.
  static_assert(1 + 7 * 12 + 2 <= kLineBytes);
  if (kBlockBytes - used_ < kLineBytes) Flush();
  return block_ + used_;
}

void FigureFile::Flush() {
  if (used_ == 0) return;
  out_.WriteRaw(std::string_view(block_, used_));
  used_ = 0;
}

namespace {

// " %4d" of 0 to 9999, the numbers figures write most: millions of them in
// the moving-load figures of a large pier.
constexpr int kCoordinates = 10000;
constexpr auto kCoordinateTexts = [] {
  std::array<std::array<char, 5>, kCoordinates> texts{};
  for (int v = 0; v < kCoordinates; ++v) {
    std::array<char, 5>& t = texts[static_cast<std::size_t>(v)];
    t = {' ', ' ', ' ', ' ', ' '};
    int rest = v, at = 4;
    do {
      t[static_cast<std::size_t>(at--)] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
  }
  return texts;
}();

// One figure command written in place: its letter and integers as printf's
// " %<width>d" writes them, then CR LF. A large pier's figures hold millions
// of these lines, so they skip the general formatter, the heap and the
// search for line ends.
class FigureCommand {
 public:
  FigureCommand(char* at, char kind) : at_(at) { *at_++ = kind; }
  // A coordinate of the page: " %4d".
  FigureCommand& Coordinate(int value) {
    if (value >= 0 && value < kCoordinates) {
      at_ = std::copy_n(kCoordinateTexts[static_cast<std::size_t>(value)].data(), 5, at_);
      return *this;
    }
    return Number(value, 4);
  }
  // " %<width>d".
  FigureCommand& Number(int value, int width) {
    if (value >= 0 && value < 10 && width <= 1) {
      *at_++ = ' ';
      *at_++ = static_cast<char>('0' + value);
      return *this;
    }
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int length = static_cast<int>(end - digits);
    *at_++ = ' ';
    for (int pad = length; pad < width; ++pad) *at_++ = ' ';
    at_ = std::copy(static_cast<const char*>(digits), end, at_);
    return *this;
  }
  // The end of the line, after its CR LF.
  char* End() {
    *at_++ = '\r';
    *at_++ = '\n';
    return at_;
  }

 private:
  char* at_;
};

}  // namespace

void FigureFile::Line(int x1, int y1, int x2, int y2, int kind, int pen) {
  Took(FigureCommand(LineRoom(), 'L')
           .Coordinate(x1)
           .Coordinate(y1)
           .Coordinate(x2)
           .Coordinate(y2)
           .Number(kind, 1)
           .Number(pen, 1)
           .End());
}

void FigureFile::Text(int x, int y, int charWidth, int charHeight, int angle, int pen,
                      std::string_view text) {
  Took(FigureCommand(LineRoom(), 'K')
           .Coordinate(x)
           .Coordinate(y)
           .Coordinate(charWidth)
           .Coordinate(charHeight)
           .Coordinate(angle)
           .Number(pen, 0)
           .End());
  // A text with line ends of its own goes through the file's translation.
  if (text.size() + 2 <= kBlockBytes && text.find('\n') == std::string_view::npos) {
    if (kBlockBytes - used_ < text.size() + 2) Flush();
    char* at = std::copy(text.begin(), text.end(), block_ + used_);
    *at++ = '\r';
    *at++ = '\n';
    Took(at);
    return;
  }
  Flush();
  out_.WriteLine(text);
}

void FigureFile::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen) {
  Took(FigureCommand(LineRoom(), 'P')
           .Coordinate(x1)
           .Coordinate(y1)
           .Coordinate(x2)
           .Coordinate(y2)
           .Coordinate(x3)
           .Coordinate(y3)
           .Number(pen, 0)
           .End());
}

void FigureFile::Circle(int x, int y, int r, int pen) {
  Took(FigureCommand(LineRoom(), 'A').Coordinate(x).Coordinate(y).Number(r, 0).Number(pen, 0).End());
}

void FigureFile::Comment(std::string_view text) {
  Flush();
  out_.Write("#");
  out_.WriteLine(text);
}

}  // namespace dravik::printdata
