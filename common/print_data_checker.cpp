/*
 * Reads a written print-data folder back and reports what breaks the rules of the format. The
 * folder pass inspects each chapter file, which pulls in the templates and figures its lines
 * place, and then checks the raw bytes of chapters, templates and figures alike. Findings come in
 * two grades, problems and milder deviations, and they are returned as texts; the plain Check
 * functions and the second ReadTemplate keep only the problems. Reading a chapter is stateful: a
 * placement makes a template current, the field lines after it are judged against that template,
 * and the next command closes the placement. Checks mostly carry on after a problem, so one run
 * can report several.
 */
#include "common/print_data_checker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "common/print_data_reader.h"
#include "common/print_data_text.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::printdata::testing {
namespace {

namespace fs = std::filesystem;

// Columns of the page body a printed line must stay within.
constexpr int kBodyColumns = 92;
// Longest job title of a header line, in bytes.
constexpr std::size_t kJobTitleBytes = 63;
// Column (from 0) of the figure name in a figure-only placement: "$1" and
// eighteen blanks, where a template name of 13 characters and three blanks
// would stand.
constexpr std::size_t kFigureColumn = 20;

bool IsTokenDigit(char c) { return c >= '0' && c <= '9'; }

// An optional minus and at least one digit. The empty string, "-" and "+5" are refused, so
// std::stoi finds digits in whatever passes.
bool IsInteger(const std::string& token) {
  std::size_t k = (!token.empty() && token[0] == '-') ? 1 : 0;
  if (k >= token.size()) return false;
  for (; k < token.size(); ++k) {
    if (!IsTokenDigit(token[k])) return false;
  }
  return true;
}

// Field numbers: "$" and two digits, anywhere in a text line or a cell.
void CollectFields(const std::string& line, std::set<int>& fields) {
  for (int number : FieldNumbers(line)) fields.insert(number);
}

// Inline markup: "$S" (subscript) or "$U" (superscript) opens, "$Z" closes,
// within one text; none nests. An empty result when the text is sound.
std::string MarkupProblem(const std::string& text) {
  bool open = false;
  // The loop stops one byte early because a code needs two, so a "$" in last place is plain text.
  // Codes other than S, U and Z, field numbers among them, are passed over. In "x$U2$Z" the mark
  // opens at index 1 and closes at 4, so the result is empty.
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    // Both bytes of a two-byte character are stepped over together, which keeps the scan on
    // character starts: a second byte may itself lie in the lead-byte range.
    if (platform::IsCp932LeadByte(static_cast<unsigned char>(text[k]))) {
      ++k;
      continue;
    }
    if (text[k] != '$') continue;
    const char code = text[k + 1];
    if (code == 'S' || code == 'U') {
      if (open) return std::string("\"$") + code + "\" inside an open \"$S\" or \"$U\"";
      open = true;
      ++k;
    } else if (code == 'Z') {
      if (!open) return "\"$Z\" without \"$S\" or \"$U\"";
      open = false;
      ++k;
    }
  }
  return open ? "\"$S\" or \"$U\" not closed by \"$Z\"" : std::string();
}

// A failed read is recorded here and comes back as an empty vector. ReadTemplate and CheckFigure
// then return without a further message, while InspectChapterFile adds that title and header are
// absent.
std::vector<std::string> Lines(const fs::path& file, std::vector<std::string>& problems) {
  auto lines = platform::ReadTextLinesBytes(file);
  if (!lines) {
    problems.push_back(file.filename().string() + ": " + lines.error());
    return {};
  }
  return *lines;
}

// One line of codes of a table row: alignment codes 1 to 3, or border codes
// of four digits 0 to 3; "@" for a cell joined to its left neighbour.
std::string CodeProblem(const std::string& code, bool borders) {
  // "@" is accepted for both kinds of code. An empty cell fails either way, and the size test
  // before code[0] keeps it from being read.
  if (code == "@") return {};
  if (borders) {
    const bool ok = code.size() == 4 &&
                    std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '3'; });
    return ok ? std::string() : "\"" + code + "\" is not a border code (four digits 0-3)";
  }
  return code.size() == 1 && code[0] >= '1' && code[0] <= '3'
             ? std::string()
             : "\"" + code + "\" is not an alignment code (1-3)";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// Takes the source by value, so callers move their vector in or hand over a temporary, and the
// texts are moved on without copying.
void AppendAll(std::vector<std::string>& to, std::vector<std::string> from) {
  for (std::string& item : from) to.push_back(std::move(item));
}

}  // namespace

TemplateFields ReadTemplate(const fs::path& file, Findings& findings) {
  TemplateFields result;
  const std::string name = file.filename().string();
  const std::vector<std::string> lines = Lines(file, findings.Problems);
  if (lines.empty()) return result;
  auto problem = [&](const std::string& what) { findings.Problems.push_back(name + ": " + what); };
  // k counts from 0 as in the vector; the message counts from 1.
  auto lineProblem = [&](std::size_t k, const std::string& what) {
    problem("line " + std::to_string(k + 1) + ": " + what);
  };
  if (lines[0] != name) problem("line 1 is \"" + lines[0] + "\", not its own name");
  if (lines.size() < 2) {
    problem("no line count or table shape");
    return result;
  }
  // A comma separates the kinds: a text template has a bare line count here, a table has
  // "rows,columns,k" with or without a flag.
  if (lines[1].find(',') == std::string::npos) {
    if (!IsInteger(lines[1])) {
      problem("line 2 is not a line count: " + lines[1]);
      return result;
    }
    const std::size_t n = static_cast<std::size_t>(std::stoi(lines[1]));
    // The name and the count stand before the text, so a count of 3 needs 5 lines in the file.
    if (lines.size() != n + 2) {
      problem("holds " + std::to_string(lines.size() - 2) + " text lines, its count says " +
              std::to_string(n));
    }
    // The lines actually present are kept even when the count disagrees, so field and width checks
    // still cover them.
    result.TextLines.assign(lines.begin() + 2, lines.end());
    for (std::size_t k = 2; k < lines.size(); ++k) {
      CollectFields(lines[k], result.Fields);
      if (const std::string markup = MarkupProblem(lines[k]); !markup.empty()) lineProblem(k, markup);
    }
    return result;
  }
  result.Table = true;
  const std::vector<std::string> shape = SplitAt(lines[1], ',');
  // Three numbers are the form without the flag, four the full one. The declared row count is not
  // compared with the rows present, as the two may differ.
  if (shape.size() < 3 || shape.size() > 4 ||
      !std::all_of(shape.begin(), shape.end(), IsInteger)) {
    problem("line 2 is not a table shape: " + lines[1]);
    return result;
  }
  // A negative column count is raised to 0 before the cast, which would otherwise turn it into a
  // huge unsigned number.
  const std::size_t columns = static_cast<std::size_t>(std::max(0, std::stoi(shape[1])));
  if (lines.size() < 3) {
    problem("no column widths");
    return result;
  }
  const std::vector<std::string> widths = SplitAt(lines[2], ',');
  for (const std::string& width : widths) {
    if (!IsInteger(width)) problem("column width \"" + width + "\" is not a number");
  }
  // Fewer widths than columns leave a column without a width; more are the
  // templates that declare an optional last column away (the viewer uses
  // the first ones).
  const std::string widthText = "line 3 gives " + std::to_string(widths.size()) + " column widths for " +
                                std::to_string(columns) + " declared columns";
  if (widths.size() < columns) problem(widthText);
  if (widths.size() > columns) findings.Deviations.push_back(name + ": " + widthText);
  // Name, shape and widths come first, then three lines a row. A remainder of 1 is a closing
  // border line, 2 a broken row. With 10 lines the body is 7: two rows, and the line at index 9
  // closes the table. Its role works out as 0, alignment, which is why `closing` must override it
  // below.
  const std::size_t body = lines.size() - 3;
  if (body % 3 == 2) problem("a row is cut short");
  std::vector<std::string> otherCounts;
  for (std::size_t k = 3; k < lines.size(); ++k) {
    const std::size_t role = (k - 3) % 3;  // 0 alignment, 1 texts, 2 borders
    const bool closing = (k == lines.size() - 1) && body % 3 == 1;
    const std::vector<std::string> cells = SplitAt(lines[k], ',');
    if (cells.size() != columns) {
      otherCounts.push_back(std::to_string(k + 1) + " (" + std::to_string(cells.size()) + ")");
    }
    if (role == 1 && !closing) {
      CollectFields(lines[k], result.Fields);
      // Markup is checked cell by cell, so a mark opened in one cell cannot be closed in the next.
      for (const std::string& cell : cells) {
        if (const std::string markup = MarkupProblem(cell); !markup.empty()) lineProblem(k, markup);
      }
      continue;
    }
    for (const std::string& code : cells) {
      if (const std::string bad = CodeProblem(code, closing || role == 2); !bad.empty()) {
        lineProblem(k, bad);
        // One bad code is enough for a line; the rest of its cells are not reported.
        break;
      }
    }
  }
  if (!otherCounts.empty()) {
    findings.Deviations.push_back(name + ": the cell count differs from the " + std::to_string(columns) +
                                  " declared columns on lines " + Joined(otherCounts));
  }
  return result;
}

// For callers that want problems only: the deviations are dropped.
TemplateFields ReadTemplate(const fs::path& file, std::vector<std::string>& problems) {
  Findings findings;
  TemplateFields fields = ReadTemplate(file, findings);
  AppendAll(problems, std::move(findings.Problems));
  return fields;
}

// Checks the two head lines and then walks the commands, each of which must have its letter and
// the exact number of integers. A text command takes up two lines, so the loop index also moves
// inside the body.
void CheckFigure(const fs::path& file, std::vector<std::string>& problems) {
  const std::string name = file.filename().string();
  const std::vector<std::string> lines = Lines(file, problems);
  if (lines.empty()) return;
  auto problem = [&](std::size_t line, const std::string& what) {
    problems.push_back(name + " line " + std::to_string(line + 1) + ": " + what);
  };
  // Line 1 names the figure or titles it; the writers differ in which.
  if (lines[0].empty()) problem(0, "no name or title");
  if (lines.size() < 2) return problem(0, "no size line");
  const std::vector<std::string> size = Words(lines[1]);
  if (size.size() != 2 || !IsInteger(size[0]) || !IsInteger(size[1])) problem(1, "not a size line");
  for (std::size_t k = 2; k < lines.size(); ++k) {
    // Only a line in command position counts as a comment; the text of a "K" may begin with "#"
    // because it is skipped below. An empty line is no comment and is reported as not being a
    // command.
    if (!lines[k].empty() && lines[k][0] == '#') continue;
    std::vector<std::string> tokens = Words(lines[k]);
    // 0 stands for an unknown command. Otherwise the letter adds one token: a command of 6 numbers
    // must split into 7 words.
    const std::size_t numbers = tokens.empty() ? 0 : FigureCommandNumbers(tokens[0]);
    if (numbers == 0) {
      problem(k, "not a drawing command: " + lines[k]);
      continue;
    }
    if (tokens.size() != numbers + 1 ||
        !std::all_of(tokens.begin() + 1, tokens.end(), IsInteger)) {
      problem(k, "wrong numbers: " + lines[k]);
    }
    // Reached even when the numbers were wrong, so that the text line is still skipped and not
    // misread as a command.
    if (tokens[0] == "K") {
      if (k + 1 >= lines.size()) problem(k, "a text command without its text");
      ++k;  // the text line
    }
  }
}

// Walks the chapter line by line from the third on, keeping the current template, its collected
// field values and the open group as state. Templates and figures are looked up in the chapter's
// own folder.
Findings InspectChapterFile(const fs::path& file) {
  Findings findings;
  std::vector<std::string>& problems = findings.Problems;
  const fs::path folder = file.parent_path();
  const std::string name = file.filename().string();
  const std::vector<std::string> lines = Lines(file, problems);
  auto problem = [&](std::size_t line, const std::string& what) {
    problems.push_back(name + " line " + std::to_string(line + 1) + ": " + what);
  };
  if (lines.size() < 2) {
    problems.push_back(name + ": no title and header lines");
    return findings;
  }
  // "%4d" six times, eight blanks and the job title: each number must read
  // back to the same four characters.
  const std::optional<RunHeader> header = ReadRunHeader(lines[1]);
  bool headerOk = header.has_value();
  // Formatting each number again and comparing it in place enforces the columns as well as the
  // value: a day of 5 must stand as "   5" at offset 8, and "0005" or "5   " is refused.
  for (std::size_t k = 0; headerOk && k < 6; ++k) {
    char again[16];
    std::snprintf(again, sizeof again, "%4d", header->numbers[k]);
    headerOk = lines[1].compare(4 * k, 4, again) == 0;
  }
  if (!headerOk) {
    problem(1, "not a run header line (six numbers \"%4d\" and eight blanks)");
  } else if (header->jobTitle.size() > kJobTitleBytes) {
    problem(1, "a job title of " + std::to_string(header->jobTitle.size()) + " bytes, more than 63");
  }

  // Each template is read once per chapter, so its findings appear once however often it is
  // placed. `current` points into this map, which is sound because std::map does not move its
  // elements when others are added.
  std::map<std::string, TemplateFields> templates;
  const TemplateFields* current = nullptr;
  std::string currentName;
  // The text lines of the placement whose fields are being read, filled
  // when its field lines end.
  FieldValues values;
  std::size_t placedAt = 0;
  bool placed = false;
  auto checkWidths = [&] {
    if (placed && current && !current->Table) {
      for (std::size_t j = 0; j < current->TextLines.size(); ++j) {
        const int width = InkColumns(FillFields(current->TextLines[j], values));
        if (width > kBodyColumns) {
          problem(placedAt, currentName + " line " + std::to_string(j + 3) + " filled is " + std::to_string(width) +
                                " columns wide, wider than " + std::to_string(kBodyColumns));
        }
      }
    }
    values.clear();
    placed = false;
  };

  auto useTemplate = [&](const std::string& templateName, std::size_t line) {
    // Cleared first, so that after a failed lookup the following field lines are not matched
    // against the previous template. The name is kept for their message.
    current = nullptr;
    currentName = templateName;
    if (!EndsWith(UpperCase(templateName), ".PFM")) {
      problem(line, "not a template: " + templateName);
      return;
    }
    if (!fs::exists(folder / templateName)) {
      problem(line, "template " + templateName + " does not exist");
      return;
    }
    auto it = templates.find(templateName);
    if (it == templates.end()) {
      it = templates.emplace(templateName, ReadTemplate(folder / templateName, findings)).first;
    }
    current = &it->second;
    placed = true;
    placedAt = line;
  };
  std::set<std::string> figures;
  auto useFigure = [&](const std::string& figureName, std::size_t line) {
    if (!EndsWith(UpperCase(figureName), ".PZK")) {
      problem(line, "not a figure: " + figureName);
    } else if (!fs::exists(folder / figureName)) {
      problem(line, "figure " + figureName + " does not exist");
    } else if (figures.insert(figureName).second) {
      CheckFigure(folder / figureName, problems);
    }
  };
  auto markup = [&](std::size_t line, const std::string& text) {
    if (const std::string bad = MarkupProblem(text); !bad.empty()) problem(line, bad);
  };

  bool groupOpen = false;
  bool figureHeading = false;  // the line before was "$N1 "
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    // Must run before the line is handled, because a placement replaces `current` while `values`
    // still belong to the template before it.
    if (!IsFieldLine(line)) checkWidths();
    // Saved and reset at once, so that a "$N1" heading bears on the very next line only.
    const bool afterFigureHeading = figureHeading;
    figureHeading = false;
    bool figureOnly = false;
    if (IsFieldLine(line)) {
      // "05  12.3" gives field 5 and the value "12.3" from index 4.
      const int number = (line[0] - '0') * 10 + (line[1] - '0');
      if (!current) {
        problem(k, "a field line with no template to fill" +
                       (currentName.empty() ? std::string() : " (" + currentName + ")"));
      } else if (!current->Fields.count(number)) {
        problem(k, currentName + " has no field " + line.substr(0, 2));
      }
      // Stored even if the template lacks the field. When a number is repeated, the last value is
      // the one measured.
      values[number] = line.substr(4);
      markup(k, line.substr(4));
    } else if (line.size() < 2 || line[0] != '$') {
      problem(k, "not a command: " + line);
    } else if (const std::string head = line.substr(0, 2); head == "$N" || head == "$M") {
      if (line.size() < 4 || !IsTokenDigit(line[2]) || line[3] != ' ') {
        problem(k, "not a heading");
      } else {
        markup(k, line.substr(4));
        figureHeading = line.compare(0, 4, "$N1 ") == 0;
      }
    } else if (head == "$0" || head == "$1") {
      // "$0  " + template [+ three blanks + figure], or "$1" + eighteen
      // blanks + figure.
      const std::size_t nameAt = line.find_first_not_of(' ', 2);
      if (nameAt == std::string::npos) {
        problem(k, "a placement without a name");
      } else if (nameAt == 4) {
        // With no blank after the name, find gives npos and min turns it into the end of the line.
        const std::size_t nameEnd = std::min(line.find(' ', nameAt), line.size());
        useTemplate(line.substr(nameAt, nameEnd - nameAt), k);
        if (nameEnd < line.size()) {
          const std::size_t figureAt = line.find_first_not_of(' ', nameEnd);
          if (figureAt == std::string::npos) {
            problem(k, "blanks after the template name");
          } else {
            if (figureAt - nameEnd != 3) {
              problem(k, std::to_string(figureAt - nameEnd) + " blanks between template and figure, not 3");
            }
            const std::string figure = line.substr(figureAt);
            if (figure.find(' ') != std::string::npos) problem(k, "more than a template and a figure");
            useFigure(figure.substr(0, figure.find(' ')), k);
          }
        }
      } else {
        // Set even if the column is wrong, so that a preceding "$N1" does not add a second message
        // for the same line.
        figureOnly = true;
        if (nameAt != kFigureColumn) {
          problem(k, "a figure-only placement with the figure name at column " + std::to_string(nameAt + 1) +
                         ", not 21");
        }
        const std::string figure = line.substr(nameAt);
        if (figure.find(' ') != std::string::npos) problem(k, "more than a figure");
        useFigure(figure.substr(0, figure.find(' ')), k);
      }
    } else if (head == "$H" || head == "$F") {
      // Either the bare head or the head with two blanks. With no name the running header or
      // footer ends and `current` is left alone; with one name the template becomes current, so
      // the field lines that follow fill it.
      if (line.compare(0, 4, head + "  ") != 0 && line != head) {
        problem(k, "not a running header or footer line");
      } else {
        const std::vector<std::string> names = Words(line.substr(2));
        if (names.size() == 1) useTemplate(names[0], k);
        if (names.size() > 1) problem(k, "more than one template");
      }
    } else if (head == "$R") {
      // Only the form is checked; the number is not compared with the lines that follow.
      const std::vector<std::string> n = Words(line.substr(2));
      if (n.size() != 1 || !IsInteger(n[0])) problem(k, "not a block size");
    } else if (head == "$T") {
      // Groups do not nest. The state is set whether or not a problem was found, so a doubled "$T"
      // is reported once and a single "$L" then closes the group.
      if (groupOpen) problem(k, "\"$T\" inside an open group");
      groupOpen = true;
    } else if (head == "$L") {
      if (!groupOpen) problem(k, "\"$L\" without \"$T\"");
      groupOpen = false;
    } else {
      problem(k, "unknown command: " + line);
    }
    // Stands after the branches because only they settle whether this line placed a figure alone.
    if (afterFigureHeading && !figureOnly) problem(k, "\"$N1\" not followed by a figure-only placement");
  }
  // The last placement has no command after it to trigger the check; the "$N1" test below is
  // repeated for the same reason.
  checkWidths();
  if (figureHeading) problem(lines.size() - 1, "\"$N1\" not followed by a figure-only placement");
  if (groupOpen) problems.push_back(name + ": \"$T\" not closed by \"$L\"");
  return findings;
}

std::vector<std::string> CheckChapterFile(const fs::path& file) { return InspectChapterFile(file).Problems; }

// Works on raw bytes because line ends are themselves under test. `start` marks the beginning of
// the current line, and each line ended by CR LF must decode as CP932. For "AB\r\nC\r\n" the
// decoded pieces are "AB" and "C", and `start` ends at 7, the file size, so nothing is reported.
std::vector<std::string> CheckTextBytes(const fs::path& file) {
  std::vector<std::string> problems;
  const std::string name = file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) return {name + ": cannot open"};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t line = 1;
  std::size_t start = 0;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\r') {
      if (k + 1 >= bytes.size() || bytes[k + 1] != '\n') {
        problems.push_back(name + " line " + std::to_string(line) + ": a CR without LF");
        // A lone CR does not end the line: neither the line number nor `start` moves.
        continue;
      }
      if (!platform::Cp932ToUtf8(std::string_view(bytes).substr(start, k - start))) {
        problems.push_back(name + " line " + std::to_string(line) + ": not CP932 text");
      }
      ++k;
      ++line;
      start = k + 1;
    } else if (bytes[k] == '\n') {
      problems.push_back(name + " line " + std::to_string(line) + ": an LF without CR");
      // A lone LF does count as a line end, which keeps the numbers in later messages in step.
      ++line;
      start = k + 1;
    }
  }
  // Bytes left after the last line end mean an unfinished line. An empty file has none and passes.
  if (start != bytes.size()) problems.push_back(name + ": the last line has no CR LF");
  return problems;
}

// Contents of templates and figures are examined only through the chapters that place them; one
// that no chapter places gets the byte check alone. Subfolders are not entered.
Findings InspectPrintDataFolder(const fs::path& folder) {
  Findings findings;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // directory_iterator gives no particular order; sorting makes the report the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string extension = UpperCase(file.extension().string());
    if (extension == ".PDT") {
      Findings chapter = InspectChapterFile(file);
      // Problems are not merged: each chapter reads its templates anew, so a faulty template
      // shared by two chapters is listed twice.
      AppendAll(findings.Problems, std::move(chapter.Problems));
      // A template placed by several chapters deviates once.
      for (std::string& deviation : chapter.Deviations) {
        if (std::find(findings.Deviations.begin(), findings.Deviations.end(), deviation) ==
            findings.Deviations.end())
          findings.Deviations.push_back(std::move(deviation));
      }
    }
    if (extension == ".PDT" || extension == ".PFM" || extension == ".PZK") {
      AppendAll(findings.Problems, CheckTextBytes(file));
    }
  }
  return findings;
}

std::vector<std::string> CheckPrintDataFolder(const fs::path& folder) {
  return InspectPrintDataFolder(folder).Problems;
}

}  // namespace dravik::printdata::testing
