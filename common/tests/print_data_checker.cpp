#include "common/tests/print_data_checker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::printdata::testing {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsInteger(const std::string& token) {
  std::size_t k = (!token.empty() && token[0] == '-') ? 1 : 0;
  if (k >= token.size()) return false;
  for (; k < token.size(); ++k) {
    if (!IsDigit(token[k])) return false;
  }
  return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::vector<std::string> Blanks(const std::string& text) {
  std::vector<std::string> tokens;
  std::istringstream in(text);
  std::string token;
  while (in >> token) tokens.push_back(token);
  return tokens;
}

// Field numbers: "$" and two digits, anywhere in a text line or a cell.
void CollectFields(const std::string& line, std::set<int>& fields) {
  for (std::size_t k = 0; k + 2 < line.size(); ++k) {
    if (line[k] == '$' && IsDigit(line[k + 1]) && IsDigit(line[k + 2])) {
      fields.insert((line[k + 1] - '0') * 10 + (line[k + 2] - '0'));
    }
    // The trail byte of a double-byte character is never a "$".
    if (platform::IsCp932LeadByte(static_cast<unsigned char>(line[k]))) ++k;
  }
}

std::vector<std::string> Lines(const fs::path& file, std::vector<std::string>& problems) {
  auto lines = platform::ReadTextLinesBytes(file);
  if (!lines) {
    problems.push_back(file.filename().string() + ": " + lines.error());
    return {};
  }
  return *lines;
}

}  // namespace

TemplateFields ReadTemplate(const fs::path& file, std::vector<std::string>& problems) {
  TemplateFields result;
  const std::string name = file.filename().string();
  const std::vector<std::string> lines = Lines(file, problems);
  if (lines.empty()) return result;
  auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
  if (lines[0] != name) problem("line 1 is \"" + lines[0] + "\", not its own name");
  if (lines.size() < 2) {
    problem("no line count or table shape");
    return result;
  }
  if (lines[1].find(',') == std::string::npos) {
    if (!IsInteger(lines[1])) {
      problem("line 2 is not a line count: " + lines[1]);
      return result;
    }
    const std::size_t n = static_cast<std::size_t>(std::stoi(lines[1]));
    if (lines.size() != n + 2) {
      problem("holds " + std::to_string(lines.size() - 2) + " text lines, its count says " +
              std::to_string(n));
    }
    for (std::size_t k = 2; k < lines.size(); ++k) CollectFields(lines[k], result.Fields);
    return result;
  }
  result.Table = true;
  const std::vector<std::string> shape = Split(lines[1], ',');
  if (shape.size() < 3 || shape.size() > 4 ||
      !std::all_of(shape.begin(), shape.end(), IsInteger)) {
    problem("line 2 is not a table shape: " + lines[1]);
    return result;
  }
  if (lines.size() < 3) {
    problem("no column widths");
    return result;
  }
  for (const std::string& width : Split(lines[2], ',')) {
    if (!IsInteger(width)) problem("column width \"" + width + "\" is not a number");
  }
  const std::size_t body = lines.size() - 3;
  if (body % 3 == 2) problem("a row is cut short");
  for (std::size_t k = 3; k < lines.size(); ++k) {
    const std::size_t role = (k - 3) % 3;
    const bool closing = (k == lines.size() - 1) && body % 3 == 1;
    if (role == 1 && !closing) CollectFields(lines[k], result.Fields);
    if (role != 1 || closing) {
      // Alignment and border codes: digits or "@" for a joined cell.
      for (const std::string& code : Split(lines[k], ',')) {
        if (code != "@" && !IsInteger(code)) {
          problem("line " + std::to_string(k + 1) + ": \"" + code + "\" is not a code");
          break;
        }
      }
    }
  }
  return result;
}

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
  const std::vector<std::string> size = Blanks(lines[1]);
  if (size.size() != 2 || !IsInteger(size[0]) || !IsInteger(size[1])) problem(1, "not a size line");
  const std::map<std::string, std::size_t> numbers = {{"L", 6}, {"K", 6}, {"P", 7}, {"A", 4}};
  for (std::size_t k = 2; k < lines.size(); ++k) {
    if (!lines[k].empty() && lines[k][0] == '#') continue;
    std::vector<std::string> tokens = Blanks(lines[k]);
    const auto command = tokens.empty() ? numbers.end() : numbers.find(tokens[0]);
    if (command == numbers.end()) {
      problem(k, "not a drawing command: " + lines[k]);
      continue;
    }
    if (tokens.size() != command->second + 1 ||
        !std::all_of(tokens.begin() + 1, tokens.end(), IsInteger)) {
      problem(k, "wrong numbers: " + lines[k]);
    }
    if (tokens[0] == "K") {
      if (k + 1 >= lines.size()) problem(k, "a text command without its text");
      ++k;  // the text line
    }
  }
}

std::vector<std::string> CheckChapterFile(const fs::path& file) {
  std::vector<std::string> problems;
  const fs::path folder = file.parent_path();
  const std::string name = file.filename().string();
  const std::vector<std::string> lines = Lines(file, problems);
  auto problem = [&](std::size_t line, const std::string& what) {
    problems.push_back(name + " line " + std::to_string(line + 1) + ": " + what);
  };
  if (lines.size() < 2) {
    problems.push_back(name + ": no title and header lines");
    return problems;
  }
  // "%4d" six times and eight blanks.
  const std::string& header = lines[1];
  bool headerOk = header.size() >= 32 && header.compare(24, 8, "        ") == 0;
  for (int k = 0; headerOk && k < 6; ++k) {
    const std::string field = header.substr(4 * k, 4);
    const std::size_t first = field.find_first_not_of(' ');
    headerOk = first != std::string::npos && IsInteger(field.substr(first));
  }
  if (!headerOk) problem(1, "not a run header line");

  std::map<std::string, TemplateFields> templates;
  const TemplateFields* current = nullptr;
  std::string currentName;
  auto useTemplate = [&](const std::string& templateName, std::size_t line) {
    current = nullptr;
    currentName = templateName;
    if (!fs::exists(folder / templateName)) {
      problem(line, "template " + templateName + " does not exist");
      return;
    }
    auto it = templates.find(templateName);
    if (it == templates.end()) {
      it = templates.emplace(templateName, ReadTemplate(folder / templateName, problems)).first;
    }
    current = &it->second;
  };
  std::set<std::string> figures;
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (line.size() >= 4 && IsDigit(line[0]) && IsDigit(line[1]) && line.compare(2, 2, "  ") == 0) {
      const int number = (line[0] - '0') * 10 + (line[1] - '0');
      if (!current) {
        problem(k, "a field line with no template to fill" +
                       (currentName.empty() ? std::string() : " (" + currentName + ")"));
      } else if (!current->Fields.count(number)) {
        problem(k, currentName + " has no field " + line.substr(0, 2));
      }
      continue;
    }
    if (line.size() < 2 || line[0] != '$') {
      problem(k, "not a command: " + line);
      continue;
    }
    const std::string head = line.substr(0, 2);
    if (head == "$N" || head == "$M") {
      if (line.size() < 4 || !IsDigit(line[2]) || line[3] != ' ') problem(k, "not a heading");
      continue;
    }
    if (head == "$0" || head == "$1") {
      const std::vector<std::string> names = Blanks(line.substr(2));
      if (names.empty() || names.size() > 2) problem(k, "a placement without a name");
      for (const std::string& placed : names) {
        const std::string upper = Upper(placed);
        if (EndsWith(upper, ".PFM")) {
          useTemplate(placed, k);
        } else if (EndsWith(upper, ".PZK")) {
          if (!fs::exists(folder / placed)) {
            problem(k, "figure " + placed + " does not exist");
          } else if (figures.insert(placed).second) {
            CheckFigure(folder / placed, problems);
          }
        } else {
          problem(k, "neither a template nor a figure: " + placed);
        }
      }
      continue;
    }
    if (head == "$H" || head == "$F") {
      if (line.compare(0, 4, head + "  ") != 0 && line != head) {
        problem(k, "not a running header or footer line");
        continue;
      }
      const std::vector<std::string> names = Blanks(line.substr(2));
      if (names.size() == 1) useTemplate(names[0], k);
      continue;
    }
    if (head == "$R") {
      const std::vector<std::string> n = Blanks(line.substr(2));
      if (n.size() != 1 || !IsInteger(n[0])) problem(k, "not a block size");
      continue;
    }
    if (head == "$T" || head == "$L") continue;
    problem(k, "unknown command: " + line);
  }
  return problems;
}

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
      ++line;
      start = k + 1;
    }
  }
  if (start != bytes.size()) problems.push_back(name + ": the last line has no CR LF");
  return problems;
}

std::vector<std::string> CheckPrintDataFolder(const fs::path& folder) {
  std::vector<std::string> problems;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string extension = Upper(file.extension().string());
    if (extension == ".PDT") {
      for (std::string& p : CheckChapterFile(file)) problems.push_back(std::move(p));
    }
    if (extension == ".PDT" || extension == ".PFM" || extension == ".PZK") {
      for (std::string& p : CheckTextBytes(file)) problems.push_back(std::move(p));
    }
  }
  return problems;
}

}  // namespace dravik::printdata::testing
