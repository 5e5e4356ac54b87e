#pragma once
// Reading the three kinds of print-data file side by side in one folder:
// chapter files (.PDT) as a list of commands, page templates (.PFM) of text
// or table kind, and figures (.PZK). Whatever does not read as the grammar
// says becomes a warning naming the file and line; nothing here fails. The
// viewer reads its pages with it; the pieces of the grammar below serve the
// checker of written print data (print_data_checker.h) as well.

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/print_data_text.h"

namespace dravik::printdata {

// ---------------------------------------------------------------- grammar

// File names in print data match without regard to letter case.
std::string UpperCase(std::string text);
bool EndsWith(const std::string& text, const std::string& tail);

// A whole number: an optional sign and at most nine characters in all.
std::optional<int> ReadInteger(const std::string& token);

// The parts of a line between the separators; a separator at the end gives
// an empty last part.
std::vector<std::string> SplitAt(const std::string& text, char separator);
// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& text);
// The text without the blanks (' ') at either end.
std::string TrimBlanks(const std::string& text);

// How many numbers follow the letter of a figure's drawing command: L (line)
// and K (text, its text on the next line) 6, P (polygon) 7, A (arc) 4; 0 for
// anything else.
std::size_t FigureCommandNumbers(const std::string& letter);

// Line 2 of a chapter file: six numbers (year, month, day, hour, minute,
// second) in four columns each, eight blanks and the job title.
struct RunHeader {
  std::array<int, 6> numbers{};
  std::string jobTitle;
};
std::optional<RunHeader> ReadRunHeader(const std::string& line);

// A field line of a chapter file: two digits (the field number), two blanks
// and the value.
bool IsFieldLine(const std::string& line);

// ---------------------------------------------------------------- reader

// "file:line: text" on standard error.
struct Warning {
  std::string file;
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string text;
};

std::string FormatWarning(const Warning& warning);

// One row of a table template: alignment codes, cell texts and border
// codes, one entry per column ("@" for a cell joined to its left).
struct TemplateRow {
  std::vector<std::string> align;
  std::vector<std::string> texts;
  std::vector<std::string> borders;
};

struct PageTemplate {
  std::string name;
  bool missing = false;  // drawn as an empty frame with its name
  bool table = false;
  // Text kind: its lines, as many as the count line declares where the
  // file holds them.
  std::vector<std::string> lines;
  // Table kind: the declared shape, the widths of the declared columns, the
  // rows and the closing border codes.
  int columns = 0;
  int indent = 0;  // the layout number k: the table starts 2k columns in
  std::vector<int> widths;
  std::vector<TemplateRow> rows;
  std::optional<std::vector<std::string>> closing;
  // The field numbers the template holds.
  std::vector<int> fields;

  // Lines the template takes on the page: one per text line or table row.
  int Lines() const { return missing ? 3 : table ? static_cast<int>(rows.size()) : static_cast<int>(lines.size()); }
  bool HasField(int number) const;
};

struct FigureCommand {
  char kind = 'L';          // L, K, P or A
  std::vector<int> numbers;
  std::string text;          // K: the text line (CP932)
  int line = 0;              // 1-based, for warnings
};

// A figure's name and size line. Its commands, by far the largest part of a
// report's print data, are read only when the figure is drawn
// (PrintFolder::FigureCommands), so that they never pile up in memory.
struct Figure {
  std::string name;
  bool missing = false;
  int columns = 0;  // half-width columns (the size line gives double-byte ones)
  int lines = 0;
  int Lines() const { return missing ? 3 : lines; }
};

// Where a line of a chapter file starts: its byte offset and its 1-based
// number.
struct ChapterPlace {
  std::uint64_t offset = 0;
  int line = 0;
};

// One body line of a chapter file.
struct ChapterCommand {
  enum class Kind { Heading, Place, Header, Footer, Keep, GroupBegin, GroupEnd };
  Kind kind = Kind::Place;
  int line = 0;  // 1-based
  std::uint64_t offset = 0;  // of its line in the file
  // Heading: "M0".."M2", "N0", "N1" and the text.
  std::string level;
  std::string text;
  // Place: "$1" starts a new page; the template and the figure (either may be
  // absent); Header/Footer: the template, none to end it.
  bool newPage = false;
  const PageTemplate* page = nullptr;
  const Figure* figure = nullptr;
  FieldValues fields;
  // Keep: the line count of "$R".
  int keep = 0;
};

// The head of a chapter file: its name, title and run header. Its commands
// are read one by one (ChapterReader): a report's chapter files run to
// hundreds of megabytes and are never held whole.
struct Chapter {
  std::string fileName;
  std::string title;    // line 1, CP932
  std::string date;     // "yy/mm/dd hh:mm" of the header line
  std::string jobTitle; // CP932
};

class PrintFolder;

// The commands of one chapter file in the order written, each with the
// field lines that fill it. A field line fills the template placed, or
// made the running header or footer, last, so a placement is handed out
// once the next one is read (or the file ends); what lies between them
// waits with it.
class ChapterReader {
 public:
  enum class Fields { All, RunningOnly };

  // From the file's start: its head is read first and every fault warned
  // about through the folder. With Fields::RunningOnly the field values of
  // placements are checked but not kept (those of running headers and
  // footers are).
  ChapterReader(PrintFolder& folder, const std::string& fileName, Fields fields = Fields::All);
  // From a command's line on, read again: the file was read (and warned
  // about) from its start before, so nothing is warned; field lines ahead
  // of the first template are left alone.
  ChapterReader(PrintFolder& folder, const std::string& fileName, ChapterPlace from);

  const Chapter& head() const { return head_; }
  // Where the next line starts: after the head, the first command's line.
  ChapterPlace Here() const { return {offset_, lineNumber_ + 1}; }
  // The next command, or nothing at the file's end.
  std::optional<ChapterCommand> Next();
  // Bytes the reader holds in commands waiting for their fields.
  std::size_t HeldBytes() const;
  // The lines whose bytes are not CP932, warned about apart: they head the
  // chapter's warnings, each file's bytes being checked before its grammar.
  std::vector<Warning>& byteWarnings() { return byteWarnings_; }

 private:
  bool ReadLine(std::string& line);
  void ReadHead();
  // Reads one line of the body into the queue; false at the file's end.
  bool ReadBodyLine();
  void Warn(int line, std::string text);
  std::optional<std::string> FileFrom(const std::string& cp932, int line);
  void Queue(ChapterCommand command, bool fills);

  PrintFolder& folder_;
  Chapter head_;
  std::ifstream in_;
  bool quiet_ = false;
  bool keepPlacementFields_ = true;
  bool atEnd_ = false;
  std::uint64_t offset_ = 0;  // of the next line
  int lineNumber_ = 0;        // of the last line read
  std::string text_;
  std::deque<ChapterCommand> queue_;
  // The command that field lines fill, in the queue; none before the first.
  ChapterCommand* target_ = nullptr;
  bool fillingMissing_ = false;
  std::vector<Warning> byteWarnings_;
};

// The templates and figures of one folder, each read once.
class PrintFolder {
 public:
  explicit PrintFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The chapter files "WDX_*.PDT" of the folder in ASCII order of their names.
  std::vector<std::string> ChapterFileNames() const;

  const PageTemplate& Template(const std::string& name);
  // The figure's size line, read once.
  const Figure& FigureFile(const std::string& name);
  // The figure's commands, read from its file each time.
  std::vector<FigureCommand> FigureCommands(const Figure& figure);

  std::vector<Warning>& warnings() { return warnings_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  friend class ChapterReader;
  // The file's lines, or nothing when it cannot be read; bytes that are not
  // CP932 are warned about here, once per line.
  // With `most` only the first lines of the file are read.
  std::optional<std::vector<std::string>> ReadLines(const std::string& name, std::size_t most = SIZE_MAX);
  // The file of that name in the folder, matched without regard to letter
  // case when no file has the exact name.
  std::optional<std::filesystem::path> Find(const std::string& name) const;
  void Warn(const std::string& file, int line, std::string text);

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<PageTemplate>> templates_;
  std::map<std::string, std::unique_ptr<Figure>> figures_;
  std::vector<Warning> warnings_;
};

}  // namespace dravik::printdata
