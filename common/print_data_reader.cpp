/*
 * Turns the lines of chapter files, templates and figures into structures, and turns lines that do
 * not fit the grammar into warnings. Small parsing helpers come first. PrintFolder finds files in
 * one folder and caches parsed templates and figure sizes, while figure commands are read again at
 * each call. ChapterReader streams a chapter: ReadBodyLine parses one line into a queue, and Next
 * hands out commands once no further field line can fill them. Commands point into the folder's
 * caches, so the PrintFolder must outlive both the reader and its commands.
 */
#include "common/print_data_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace dravik::printdata {
namespace {

namespace fs = std::filesystem;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Sizes beyond these are not print data but damage: a column width, the
// columns and lines of a figure's size line.
constexpr int kMostColumns = 1000;
constexpr int kMostLines = 1000;

// A comma-separated table line cut to the declared columns.
std::vector<std::string> Cells(const std::string& line, int columns) {
  // Splitting at the byte ',' cannot cut a CP932 character, whose second byte is 0x40 or higher.
  std::vector<std::string> cells = SplitAt(line, ',');
  // Only surplus cells are cut; a short line stays short, so callers cannot count on one entry per
  // column.
  if (static_cast<int>(cells.size()) > columns) cells.resize(static_cast<std::size_t>(columns));
  return cells;
}

// "yy/mm/dd hh:mm" of a run header line, or nothing when the line is not one.
std::optional<std::string> HeaderDate(const std::string& line, std::string& jobTitle) {
  const std::optional<RunHeader> header = ReadRunHeader(line);
  if (!header) return std::nullopt;
  jobTitle = header->jobTitle;
  const std::array<int, 6>& n = header->numbers;
  char text[32];
  // Each number comes from a four-character column, so the result fits the buffer. The numbers
  // 2024, 3, 5, 9, 7 give "24/03/05 09:07"; the sixth number is not used.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", n[0] % 100, n[1], n[2], n[3], n[4]);
  return std::string(text);
}

// The first `most` lines of a file, as ReadTextLinesBytes reads them: lines
// end at LF, a CR before it dropped.
Result<std::vector<std::string>> FirstLines(const fs::path& path, std::size_t most) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path.string());
  std::vector<std::string> lines;
  std::string line;
  // The count is tested before getline, so no line past the limit is read.
  while (lines.size() < most && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string UpperCase(std::string text) {
  // toupper takes an int that must be in the range of unsigned char; without the inner cast, a
  // byte above 0x7F could arrive as a negative number.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<int> ReadInteger(const std::string& token) {
  std::size_t k = (!token.empty() && (token[0] == '-' || token[0] == '+')) ? 1 : 0;
  // A sign alone or an empty token is refused here. Nine characters reach at most 999999999, which
  // fits an int, so the conversion below cannot overflow.
  if (k >= token.size() || token.size() > 9) return std::nullopt;
  for (std::size_t j = k; j < token.size(); ++j) {
    if (!IsDecimalDigit(token[j])) return std::nullopt;
  }
  int value = 0;
  // from_chars accepts a minus but not a plus, so a leading plus is stepped over.
  std::from_chars(token.data() + (token[0] == '+' ? 1 : 0), token.data() + token.size(), value);
  return value;
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields nothing after a final separator, so the empty last part is added by hand:
  // "a,b," gives three parts, "," gives two, and an empty text gives none.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// Read for every line of every figure, so without a stream.
std::vector<std::string> Words(const std::string& text) {
  // Space and the control characters from tab to carriage return count as blanks, whatever the
  // locale. None of them can be the second byte of a CP932 character.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::vector<std::string> tokens;
  std::size_t k = 0;
  while (k < text.size()) {
    while (k < text.size() && blank(text[k])) ++k;
    const std::size_t start = k;
    while (k < text.size() && !blank(text[k])) ++k;
    if (k > start) tokens.emplace_back(text, start, k - start);
  }
  return tokens;
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole token is compared, so "LL" yields 0 and is treated as no command.
std::size_t FigureCommandNumbers(const std::string& letter) {
  if (letter == "L" || letter == "K") return 6;
  if (letter == "P") return 7;
  if (letter == "A") return 4;
  return 0;
}

std::optional<RunHeader> ReadRunHeader(const std::string& line) {
  // Six columns of four characters end at 24, and eight blanks end at 32, where the job title
  // starts; the title may be empty.
  if (line.size() < 32 || line.compare(24, 8, "        ") != 0) return std::nullopt;
  RunHeader header;
  for (std::size_t k = 0; k < 6; ++k) {
    // A column of blanks trims to an empty token, which ReadInteger refuses, so one empty column
    // rejects the whole line.
    const auto n = ReadInteger(TrimBlanks(line.substr(4 * k, 4)));
    if (!n) return std::nullopt;
    header.numbers[k] = *n;
  }
  header.jobTitle = line.substr(32);
  return header;
}

// "07  abc" is field 7 with the value "abc". Four characters are enough, which gives an empty
// value.
bool IsFieldLine(const std::string& line) {
  return line.size() >= 4 && IsDecimalDigit(line[0]) && IsDecimalDigit(line[1]) && line.compare(2, 2, "  ") == 0;
}

std::string FormatWarning(const Warning& w) {
  return w.file + ":" + std::to_string(w.line) + ": " + w.text;
}

bool PageTemplate::HasField(int number) const {
  return std::find(fields.begin(), fields.end(), number) != fields.end();
}

void PrintFolder::Warn(const std::string& file, int line, std::string text) {
  warnings_.push_back({file, line, std::move(text)});
}

std::vector<std::string> PrintFolder::ChapterFileNames() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    // The prefix and the ending take four characters each, so a name longer than eight has at
    // least one character between them. Letter case matters here, unlike in Find.
    if (name.size() > 8 && name.compare(0, 4, "WDX_") == 0 && EndsWith(name, ".PDT") &&
        entry.is_regular_file(error)) {
      names.push_back(name);
    }
  }
  // Directory iteration has no defined order, so sorting is what makes the list repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

// The exact name is tried first, which avoids scanning the folder in the usual case; the scan
// compares upper-cased names.
std::optional<fs::path> PrintFolder::Find(const std::string& name) const {
  std::error_code error;
  if (fs::is_regular_file(folder_ / name, error)) return folder_ / name;
  const std::string upper = UpperCase(name);
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (UpperCase(entry.path().filename().string()) == upper && entry.is_regular_file(error)) return entry.path();
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> PrintFolder::ReadLines(const std::string& name, std::size_t most) {
  const auto path = Find(name);
  if (!path) return std::nullopt;
  auto lines = most == SIZE_MAX ? platform::ReadTextLinesBytes(*path) : FirstLines(*path, most);
  // No warning is given for a file that cannot be read; callers report it themselves, or mark the
  // template or figure as missing.
  if (!lines) return std::nullopt;
  for (std::size_t k = 0; k < lines->size(); ++k) {
    if (!IsCp932Text((*lines)[k])) Warn(name, static_cast<int>(k + 1), "bytes that are not CP932");
  }
  return std::move(*lines);
}

const PageTemplate& PrintFolder::Template(const std::string& name) {
  auto& slot = templates_[name];
  if (slot) return *slot;
  // The slot is filled before parsing, so a missing or malformed file is cached too and its faults
  // are warned about once per name. The unique_ptr keeps the object in place while the map grows,
  // so references handed out stay valid.
  slot = std::make_unique<PageTemplate>();
  PageTemplate& t = *slot;
  t.name = name;
  const auto read = ReadLines(name);
  if (!read) {
    t.missing = true;
    return t;
  }
  const std::vector<std::string>& lines = *read;
  auto malformed = [&](int line, const std::string& what) { Warn(name, line, what); };
  if (lines.size() < 2) {
    malformed(1, "not a page template: no line count or table shape");
    return t;
  }
  if (lines[1].find(',') == std::string::npos) {
    const auto count = ReadInteger(TrimBlanks(lines[1]));
    if (!count || *count < 0) {
      malformed(2, "not a line count: " + ToUtf8(lines[1]));
      return t;
    }
    const std::size_t n = static_cast<std::size_t>(*count);
    if (lines.size() - 2 != n) {
      malformed(2, "the count says " + std::to_string(n) + " lines, the template holds " +
                       std::to_string(lines.size() - 2));
    }
    // The lines present, however many the count promises.
    t.lines.assign(lines.begin() + 2, lines.begin() + 2 + static_cast<std::ptrdiff_t>(std::min(n, lines.size() - 2)));
    for (const std::string& line : t.lines) {
      for (int f : FieldNumbers(line)) t.fields.push_back(f);
    }
    return t;
  }

  t.table = true;
  const std::vector<std::string> shape = SplitAt(lines[1], ',');
  std::vector<int> numbers;
  for (const std::string& s : shape) {
    // Parts that are not numbers are left out, so the size comparison below detects them.
    if (const auto n = ReadInteger(TrimBlanks(s))) numbers.push_back(*n);
  }
  if ((shape.size() != 3 && shape.size() != 4) || numbers.size() != shape.size() || numbers[0] < 0 ||
      numbers[1] < 0 || numbers[2] < 0) {
    malformed(2, "not a table shape: " + ToUtf8(lines[1]));
    // With the kind set back to text and no lines stored, the template takes no space on the page.
    t.table = false;
    return t;
  }
  const int declaredRows = numbers[0];
  t.columns = numbers[1];
  t.indent = numbers[2];
  if (lines.size() < 3) {
    malformed(2, "no column widths");
    return t;
  }
  for (const std::string& w : Cells(lines[2], t.columns)) {
    const auto n = ReadInteger(TrimBlanks(w));
    if (!n || *n < 0 || *n > kMostColumns) {
      malformed(3, "not a column width: \"" + ToUtf8(w) + "\"");
      // A width of 0 holds the place of the bad one, so later widths stay with their columns.
      t.widths.push_back(0);
    } else {
      t.widths.push_back(*n);
    }
  }
  if (static_cast<int>(t.widths.size()) < t.columns) {
    malformed(3, "the table declares " + std::to_string(t.columns) + " columns and gives " +
                     std::to_string(t.widths.size()) + " widths");
    // Columns without a width are dropped, so columns and widths agree before the rows are cut to
    // that number.
    t.columns = static_cast<int>(t.widths.size());
  }
  // Rows of three lines; a single line after the last row closes the table.
  const std::size_t body = lines.size() - 3;
  // Three lines of name, shape and widths come before the body. A file of 10 lines has a body of
  // 7: two complete rows and one closing line.
  const std::size_t complete = body / 3;
  const std::size_t used = std::min(complete, static_cast<std::size_t>(declaredRows));
  for (std::size_t r = 0; r < used; ++r) {
    // Row 0 starts at index 3 and row 1 at index 6; the three lines hold alignment, texts and
    // borders in that order.
    const std::size_t k = 3 + 3 * r;
    t.rows.push_back({Cells(lines[k], t.columns), Cells(lines[k + 1], t.columns), Cells(lines[k + 2], t.columns)});
  }
  // A field the file holds may be filled even where its column is not drawn.
  for (std::size_t r = 0; r < complete; ++r) {
    // The uncut text line is searched, in every complete row, including rows beyond the declared
    // number.
    for (int f : FieldNumbers(lines[3 + 3 * r + 1])) t.fields.push_back(f);
  }
  if (body % 3 == 1) t.closing = Cells(lines.back(), t.columns);
  if (body % 3 == 2) malformed(static_cast<int>(lines.size()), "a table row is cut short");
  return t;
}

const Figure& PrintFolder::FigureFile(const std::string& name) {
  auto& slot = figures_[name];
  if (slot) return *slot;
  slot = std::make_unique<Figure>();
  Figure& f = *slot;
  f.name = name;
  // Two lines are enough for the name and size; the commands are left to FigureCommands.
  const auto read = ReadLines(name, 2);
  if (!read) {
    f.missing = true;
    return f;
  }
  const std::vector<std::string>& lines = *read;
  if (lines.size() < 2) {
    Warn(name, 1, "malformed figure: no size line");
    return f;
  }
  const std::vector<std::string> size = Words(lines[1]);
  const auto columns = size.size() == 2 ? ReadInteger(size[0]) : std::nullopt;
  const auto height = size.size() == 2 ? ReadInteger(size[1]) : std::nullopt;
  if (!columns || !height || *columns < 0 || *height < 0 || *columns > kMostColumns || *height > kMostLines) {
    Warn(name, 2, "malformed figure size line: " + ToUtf8(lines[1]));
  } else {
    // The size line counts double-byte columns, each two half-width columns wide: "30 20" gives 60
    // columns and 20 lines. A malformed size line leaves both at 0.
    f.columns = 2 * *columns;
    f.lines = *height;
  }
  return f;
}

std::vector<FigureCommand> PrintFolder::FigureCommands(const Figure& figure) {
  std::vector<FigureCommand> commands;
  if (figure.missing) return commands;
  const std::string& name = figure.name;
  const auto read = ReadLines(name);
  if (!read) {
    Warn(name, 0, "cannot be read");
    return commands;
  }
  const std::vector<std::string>& lines = *read;
  commands.reserve(lines.size());
  // Commands start at the third line, after the title and size lines.
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const int lineNumber = static_cast<int>(k + 1);
    if (!lines[k].empty() && lines[k][0] == '#') continue;
    const std::vector<std::string> tokens = Words(lines[k]);
    const std::size_t count = tokens.empty() ? 0 : FigureCommandNumbers(tokens[0]);
    if (count == 0) {
      Warn(name, lineNumber, "malformed figure command: " + ToUtf8(lines[k]));
      continue;
    }
    FigureCommand command;
    command.kind = tokens[0][0];
    command.line = lineNumber;
    // The letter counts as a token as well, so an "L" command needs seven tokens.
    bool ok = tokens.size() == count + 1;
    for (std::size_t j = 1; ok && j < tokens.size(); ++j) {
      const auto n = ReadInteger(tokens[j]);
      ok = n.has_value();
      if (ok) command.numbers.push_back(*n);
    }
    if (command.kind == 'K') {
      if (k + 1 >= lines.size()) {
        Warn(name, lineNumber, "malformed figure command: a text command without its text");
        continue;
      }
      // The text line is consumed even when the numbers were bad; otherwise it would be parsed as
      // a command of its own. The text is kept as written, and a leading '#' does not make it a
      // comment.
      command.text = lines[++k];
    }
    if (!ok) {
      Warn(name, lineNumber, "malformed figure command: " + ToUtf8(lines[static_cast<std::size_t>(lineNumber - 1)]));
      continue;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

ChapterReader::ChapterReader(PrintFolder& folder, const std::string& fileName, Fields fields)
    : folder_(folder), keepPlacementFields_(fields == Fields::All) {
  head_.fileName = fileName;
  const auto path = folder_.Find(fileName);
  if (path) in_.open(*path, std::ios::binary);
  if (!path || !in_) {
    Warn(0, "cannot be read");
    atEnd_ = true;
    return;
  }
  ReadHead();
}

ChapterReader::ChapterReader(PrintFolder& folder, const std::string& fileName, ChapterPlace from)
    : folder_(folder), quiet_(true) {
  head_.fileName = fileName;
  const auto path = folder_.Find(fileName);
  if (path) in_.open(*path, std::ios::binary);
  // The offset must be the start of a line, such as the offset stored in a ChapterCommand or the
  // one Here returns. The head is not read, so only the file name is set in it.
  if (!path || !in_ || !in_.seekg(static_cast<std::streamoff>(from.offset))) {
    atEnd_ = true;
    return;
  }
  offset_ = from.offset;
  // ReadLine counts up before the number is used, so the first line read gets exactly from.line.
  lineNumber_ = from.line - 1;
}

void ChapterReader::Warn(int line, std::string text) {
  if (!quiet_) folder_.Warn(head_.fileName, line, std::move(text));
}

bool ChapterReader::ReadLine(std::string& line) {
  if (!std::getline(in_, line)) return false;
  ++lineNumber_;
  // Lines end at LF, a CR right before it dropped, as the other print-data
  // files are read.
  const bool ended = !in_.eof();
  // The offset is advanced while the CR is still in the line: "abc", CR, LF counts 4 + 1 = 5
  // bytes. A last line without LF adds only its own length.
  offset_ += line.size() + (ended ? 1 : 0);
  if (ended && !line.empty() && line.back() == '\r') line.pop_back();
  if (!quiet_ && !IsCp932Text(line)) byteWarnings_.push_back({head_.fileName, lineNumber_, "bytes that are not CP932"});
  return true;
}

void ChapterReader::ReadHead() {
  std::string line;
  if (!ReadLine(line)) {
    Warn(1, "no title and run header lines");
    atEnd_ = true;
    return;
  }
  head_.title = line;
  if (!ReadLine(line)) {
    Warn(1, "no title and run header lines");
    atEnd_ = true;
    return;
  }
  if (const auto date = HeaderDate(line, head_.jobTitle)) {
    head_.date = *date;
  } else {
    // A bad header line leaves the date empty, but the body is still read.
    Warn(2, "not a run header line");
  }
}

std::optional<std::string> ChapterReader::FileFrom(const std::string& cp932, int line) {
  auto name = platform::FileNameFromCp932(cp932);
  if (!name) {
    Warn(line, "not a file name: " + ToUtf8(cp932));
    return std::nullopt;
  }
  return *name;
}

void ChapterReader::Queue(ChapterCommand command, bool fills) {
  queue_.push_back(std::move(command));
  if (fills) {
    // A deque keeps references to its other elements valid when one is added at the back or
    // removed at the front, so this pointer lasts until its own command is handed out. Moving it
    // to a new command releases the earlier one.
    target_ = &queue_.back();
    fillingMissing_ = target_->page->missing;
  }
}

// Takes the front of the queue unless field lines may still fill it. With "$0 A.PFM", "$R 3", "$1
// B.PFM", the first two wait until the third is queued, then come out in order; B.PFM waits for
// the next filling command or the file's end.
std::optional<ChapterCommand> ChapterReader::Next() {
  for (;;) {
    if (!queue_.empty() && (&queue_.front() != target_ || atEnd_)) {
      // The pointer is cleared before its command leaves the queue, as it would otherwise dangle.
      if (&queue_.front() == target_) target_ = nullptr;
      ChapterCommand command = std::move(queue_.front());
      queue_.pop_front();
      return command;
    }
    if (atEnd_) return std::nullopt;
    if (!ReadBodyLine()) atEnd_ = true;
  }
}

// An estimate from string capacities, including the line buffer; the containers' own bookkeeping
// is not counted.
std::size_t ChapterReader::HeldBytes() const {
  std::size_t bytes = text_.capacity();
  for (const ChapterCommand& c : queue_) {
    bytes += sizeof c + c.level.capacity() + c.text.capacity();
    for (const auto& [number, value] : c.fields) bytes += sizeof number + sizeof value + value.capacity();
  }
  return bytes;
}

// Lines that only cause a warning or fill a field queue nothing yet still return true, so Next
// keeps reading.
bool ChapterReader::ReadBodyLine() {
  // Taken before ReadLine moves offset_ on, so that a second reader can start at this very line.
  const std::uint64_t lineOffset = offset_;
  if (!ReadLine(text_)) return false;
  const std::string& text = text_;
  const int lineNumber = lineNumber_;
  ChapterCommand c;
  c.line = lineNumber;
  c.offset = lineOffset;
  if (IsFieldLine(text)) {
    const int number = (text[0] - '0') * 10 + (text[1] - '0');
    if (!target_) {
      // A reader started in the middle of a file also gets here for field lines ahead of its first
      // template, but it is quiet, so nothing is reported.
      Warn(lineNumber, "a field line with no template to fill");
    } else if (fillingMissing_) {
      // The missing template was warned about where it was placed.
    } else if (!target_->page->HasField(number)) {
      Warn(lineNumber, target_->page->name + " has no field " + text.substr(0, 2));
    } else if (keepPlacementFields_ || target_->kind != ChapterCommand::Kind::Place) {
      // The value starts after the two digits and two blanks. A later line with the same number
      // replaces the earlier value.
      target_->fields[number] = text.substr(4);
    }
    return true;
  }
  // "$M1 Title" gives level "M1" and text "Title". A level outside M0 to M2 and N0 to N1, or no
  // blank after it, falls through to the unknown command warning.
  if (text.size() >= 2 && text[0] == '$' && (text[1] == 'M' || text[1] == 'N') && text.size() >= 4 &&
      IsDecimalDigit(text[2]) && text[3] == ' ' &&
      ((text[1] == 'M' && text[2] <= '2') || (text[1] == 'N' && text[2] <= '1'))) {
    c.kind = ChapterCommand::Kind::Heading;
    c.level = text.substr(1, 2);
    c.text = text.substr(4);
    Queue(std::move(c), false);
    return true;
  }
  if (text.size() >= 2 && text[0] == '$' && (text[1] == '0' || text[1] == '1')) {
    c.kind = ChapterCommand::Kind::Place;
    c.newPage = text[1] == '1';
    const std::vector<std::string> names = Words(text.substr(2));
    if (names.empty() || names.size() > 2) {
      Warn(lineNumber, "not a placement: " + ToUtf8(text));
      return true;
    }
    bool named = false;
    for (const std::string& placed : names) {
      const auto file = FileFrom(placed, lineNumber);
      if (!file) continue;
      const std::string upper = UpperCase(*file);
      // The template has to come before the figure; one named after a figure gets the warning
      // below.
      if (EndsWith(upper, ".PFM") && !c.page && !c.figure) {
        c.page = &folder_.Template(*file);
        named = true;
        if (c.page->missing) Warn(lineNumber, "missing template " + *file);
      } else if (EndsWith(upper, ".PZK") && !c.figure) {
        c.figure = &folder_.FigureFile(*file);
        named = true;
        if (c.figure->missing) Warn(lineNumber, "missing figure " + *file);
      } else {
        Warn(lineNumber, "neither a template nor a figure: " + ToUtf8(placed));
      }
    }
    // The placement is dropped when no name could be used; one usable name is enough to keep it.
    if (!named) return true;
    // Read before the command is moved away. A placement with a figure alone does not become the
    // target, so field lines after it still fill the earlier template.
    const bool fills = c.page != nullptr;
    Queue(std::move(c), fills);
    return true;
  }
  if (text.size() >= 2 && text[0] == '$' && (text[1] == 'H' || text[1] == 'F')) {
    c.kind = text[1] == 'H' ? ChapterCommand::Kind::Header : ChapterCommand::Kind::Footer;
    const std::vector<std::string> names = Words(text.substr(2));
    if (names.size() > 1 || (text.size() > 2 && text[2] != ' ')) {
      Warn(lineNumber, "unknown command: " + ToUtf8(text));
      return true;
    }
    // Without a name the page stays null, which ends the running header or footer and leaves the
    // current target as it is.
    if (names.size() == 1) {
      const auto file = FileFrom(names[0], lineNumber);
      if (!file) return true;
      c.page = &folder_.Template(*file);
      if (c.page->missing) Warn(lineNumber, "missing template " + *file);
    }
    const bool fills = c.page != nullptr;
    Queue(std::move(c), fills);
    return true;
  }
  if (text.size() >= 2 && text[0] == '$' && text[1] == 'R') {
    const std::vector<std::string> n = Words(text.substr(2));
    // The number may follow the letter directly, so "$R5" and "$R 5" both give 5.
    const auto lines = n.size() == 1 ? ReadInteger(n[0]) : std::nullopt;
    if (!lines || *lines < 0) {
      Warn(lineNumber, "not a block size: " + ToUtf8(text));
      return true;
    }
    c.kind = ChapterCommand::Kind::Keep;
    c.keep = *lines;
    Queue(std::move(c), false);
    return true;
  }
  if (TrimBlanks(text) == "$T" || TrimBlanks(text) == "$L") {
    c.kind = text[1] == 'T' ? ChapterCommand::Kind::GroupBegin : ChapterCommand::Kind::GroupEnd;
    Queue(std::move(c), false);
    return true;
  }
  Warn(lineNumber, "unknown command: " + ToUtf8(text));
  return true;
}

}  // namespace dravik::printdata
