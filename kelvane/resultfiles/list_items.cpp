#include "kelvane/resultfiles/list_items.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/basic_numbers.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// ---------------------------------------------------------------- items

std::optional<std::string> ListRealText(double value) {
  // What the reader would refuse is not written either.
  if (!platform::IsFileNumber(value)) return std::nullopt;
  std::string text = platform::GeneralNumberText(value);
  // The list form drops the zero in front of the point: ".5", "-.25".
  if (text.rfind("0.", 0) == 0) {
    text.erase(0, 1);
  } else if (text.rfind("-0.", 0) == 0) {
    text.erase(1, 1);
  }
  return text;
}

std::string ListIntText(std::int16_t value) { return std::to_string(value); }

std::optional<std::string> ListQuotedText(std::string_view text) {
  if (text.find_first_of("\"\r\n") != std::string_view::npos) return std::nullopt;
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

bool SplitListItems(std::string_view line, std::vector<ListItemView>& items) {
  items.clear();
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    ListItemView item;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) return false;
      item.text = line.substr(pos + 1, close - pos - 1);
      item.quoted = true;
      pos = close + 1;
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      if (pos < line.size() && line[pos] != ',') return false;
    } else {
      const std::size_t comma = std::min(line.find(',', pos), line.size());
      item.text = TrimBlanks(line.substr(pos, comma - pos));
      pos = comma;
    }
    items.push_back(item);
    if (pos >= line.size()) break;
    ++pos;  // the comma
  }
  return true;
}

std::optional<std::vector<ListItem>> SplitListItems(std::string_view line) {
  std::vector<ListItemView> views;
  if (!SplitListItems(line, views)) return std::nullopt;
  std::vector<ListItem> items;
  items.reserve(views.size());
  for (const ListItemView& view : views) items.push_back({std::string(view.text), view.quoted});
  return items;
}

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A plain decimal ("-12.375", ".5", "7.") of at most 15 digits from `at`,
// as the batch programs print nearly every number of a check file, up to
// the first byte that is neither a digit nor the point; `at` then stands
// there. Its digits make an integer below 2^53 and its decimals a power of
// ten up to 10^15, both exact as doubles, so their quotient is the
// correctly rounded value of the text, which is what from_chars gives. False
// for any other text, which from_chars then takes. (The value goes out
// through a reference: an optional here, taken apart again by the caller,
// cost more than the reading.)
bool ReadPlainDecimal(std::string_view text, std::size_t& at, double& value) {
  constexpr int kMostDigits = 15;
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  std::int64_t digits = 0;
  int count = 0;
  int decimals = -1;  // -1 until the point
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return false;
      digits = digits * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  if (count == 0) return false;
  const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

std::optional<double> ParseListReal(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Digits, a point or a minus sign only: no "nan", "inf" or hexadecimal.
  const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
  if (!((first >= '0' && first <= '9') || first == '.')) return std::nullopt;
  double value = 0.0;
  if (std::size_t at = 0; ReadPlainDecimal(text, at, value) && at == text.size()) return value;
  // "1E+308" is a number, but none that a program writes into a check file:
  // the values the run files may hold are below 1E+15.
  return platform::ReadFileNumber(text);
}

bool ReadPlainItems(std::string_view line, double* values, std::size_t count) {
  // Each item as SplitListItems cuts it (blanks around it dropped) and as
  // ParseListReal reads it; a sign other than a leading minus, a quote, an
  // exponent or anything else leaves the line to them.
  std::size_t at = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (k > 0) {
      if (at >= line.size() || line[at] != ',') return false;
      ++at;
    }
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (!ReadPlainDecimal(line, at, values[k])) return false;
    while (at < line.size() && IsBlank(line[at])) ++at;
  }
  return at == line.size();
}

std::optional<std::int16_t> ParseListInt16(std::string_view text) {
  const auto value = ParseListReal(text);
  // A count or code is a whole number ("3", "3.000"): "2.5" is none.
  if (!value || *value != std::trunc(*value)) return std::nullopt;
  const auto integer = platform::CInt(*value);
  if (!integer) return std::nullopt;
  return *integer;
}

double ListRealAsPrinted(double value) {
  const auto text = ListRealText(value);
  if (!text) return value;
  const auto back = ParseListReal(*text);
  return back ? *back : value;
}

std::string SummariseListErrors(const std::vector<std::string>& errors) {
  if (errors.empty()) return {};
  std::string summary = errors.front();
  if (errors.size() > 1) summary += " (and " + std::to_string(errors.size() - 1) + " more errors)";
  return summary;
}

// ---------------------------------------------------------------- reader

const std::string_view* ListLineReader::Next() {
  if (next_ >= lineCount_ || (fromText_ && !platform::TakeTextLine(rest_, line_))) {
    if (!endNoted_) {
      NoteError(lineCount_ + 1, "the file ends here, further lines are missing");
      endNoted_ = true;
    }
    return nullptr;
  }
  number_ = ++next_;
  return fromText_ ? &line_ : &views_[next_ - 1];
}

void ListLineReader::LineBeyondRecord(std::string_view what) {
  if (Next()) NoteError(number_, std::string(what));
}

void ListLineReader::NoteError(std::size_t lineNumber, std::string message) {
  errors_.push_back("line " + std::to_string(lineNumber) + ": " + std::move(message));
}


bool ListLineReader::TakePlain(double number, std::int16_t& value) {
  if (number != std::trunc(number)) return false;
  const auto integer = platform::CInt(number);
  if (!integer) return false;
  value = *integer;
  return true;
}

bool ListLineReader::Take(const ListItemView& item, double& value) {
  if (item.quoted) return false;
  const auto number = ParseListReal(item.text);
  if (!number) return false;
  value = *number;
  return true;
}

bool ListLineReader::Take(const ListItemView& item, std::int16_t& value) {
  if (item.quoted) return false;
  const auto number = ParseListInt16(item.text);
  if (!number) return false;
  value = *number;
  return true;
}

bool ListLineReader::Take(const ListItemView& item, std::string& value) {
  value = std::string(item.text);
  return true;
}

bool ListLineReader::Take(const ListItemView& item, RequiredAreaItem& value) {
  if (!item.quoted && platform::IsNoRootItem(item.text)) {
    value.value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return Take(item, value.value);
}

// ---------------------------------------------------------------- writer

void ListLineWriter::LineBeyondRecord(std::string_view what) { NoteError(std::string(what)); }

void ListLineWriter::NoteError(std::string message) {
  errors_.push_back("line " + std::to_string(lines_.size() + 1) + ": " + std::move(message));
}

void ListLineWriter::Append(std::string& line, double value, bool first) {
  if (!first) line += ',';
  const auto text = ListRealText(value);
  if (!text) {
    NoteError("a value that is not a number the check files hold (finite, below 1E+15) cannot be written");
    line += '0';
    return;
  }
  line += *text;
}

void ListLineWriter::Append(std::string& line, RequiredAreaItem value, bool first) {
  if (!std::isnan(value.value)) {
    Append(line, value.value, first);
    return;
  }
  if (!first) line += ',';
  line += platform::kNoRootItem;
}

void ListLineWriter::Append(std::string& line, std::int16_t value, bool first) {
  if (!first) line += ',';
  line += ListIntText(value);
}

void ListLineWriter::Append(std::string& line, const std::string& value, bool first) {
  if (!first) line += ',';
  const auto text = ListQuotedText(value);
  if (!text) {
    NoteError("the text \"" + value + "\" holds a double quote or a line end");
    line += "\"\"";
    return;
  }
  line += *text;
}

}  // namespace dravik::kelvane
