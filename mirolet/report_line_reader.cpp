/*
 * Splits data lines into items and gathers the first fault into one message, which the caller gets
 * from Finish or FinishAtEnd. Next hands out a ReportLine that points back to its reader; the item
 * methods move an offset through its text, and its destructor reports leftovers. A reader must
 * therefore outlive its lines, and a line must be gone before the finishing call, or its leftovers
 * miss the returned status.
 */
#include "mirolet/report_line_reader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"

namespace dravik::mirolet {

// token_ is not carried over: it is a view into the other line's text, which the move may
// relocate.
ReportLine::ReportLine(ReportLine&& other) noexcept
    : reader_(other.reader_),
      text_(std::move(other.text_)),
      taken_(other.taken_),
      restTaken_(other.restTaken_),
      number_(other.number_),
      item_(other.item_),
      emptyBefore_(other.emptyBefore_) {
  // Without this the emptied line would still run the destructor's check, with an offset that may
  // lie beyond its text.
  other.reader_ = nullptr;
}

ReportLine::~ReportLine() {
  // A line of which the reader takes nothing is passed over whole.
  if (reader_ == nullptr || restTaken_ || item_ == 0 || !reader_->ok()) return;
  const std::string_view rest = std::string_view(text_).substr(taken_);
  if (auto fault = batch::TextAfterLastField(rest, item_)) {
    reader_->FailAtLine(number_, "item " + std::to_string(fault->Field) + ": \"" + fault->Token +
                                     "\" follows the last item of the line");
  }
}

std::string_view ReportLine::NextItem() {
  // Counted before the split, so that an item missing at the line's end still has its number in
  // the message.
  ++item_;
  std::string_view rest = std::string_view(text_).substr(taken_), token;
  // Two commas with only blanks between them (or one at the start of the
  // line) close an empty field, which the splitter passes over: the items
  // after it would move one place on.
  std::size_t commas = 0;
  for (const char c : rest) {
    if (c == ',') ++commas;
    else if (c != ' ') break;
  }
  // With ",,2" unread the two commas mean an empty field; with ",2" the comma is a plain
  // separator, except at the start of the line.
  emptyBefore_ = commas > 1 || (taken_ == 0 && commas > 0);
  batch::NextCsvToken(rest, token);
  // An offset, unlike a pointer, stays valid when the line is moved.
  taken_ = text_.size() - rest.size();
  return token;
}

std::optional<double> ReportLine::Number(bool integer) {
  token_ = NextItem();
  std::optional<double> value;
  // A token after an empty field belongs to a later place, so it is refused even if it is a good
  // number.
  if (!emptyBefore_) {
    if (!integer) {
      value = platform::ReadFileNumber(token_);
    } else if (const std::optional<int> count = platform::ReadFileInteger(token_)) {
      value = *count;
    }
  }
  if (!value) {
    reader_->FailAtLine(number_, "item " + std::to_string(item_) + ": " +
                                     platform::WhyNotFileNumber(emptyBefore_ ? std::string_view() : token_, integer));
  }
  return value;
}

double ReportLine::Real() { return Number(false).value_or(0.0); }

double ReportLine::RequiredArea() {
  const std::size_t taken = taken_;
  const int item = item_;
  // NextItem must run first, since it sets emptyBefore_.
  if (platform::IsNoRootItem(NextItem()) && !emptyBefore_) return std::numeric_limits<double>::quiet_NaN();
  // Any other item is read again as a number, and refused as Real refuses it.
  taken_ = taken;
  // The item number goes back too, or a refusal of item 3 would be reported as item 4.
  item_ = item;
  return Real();
}

int ReportLine::Int() { return static_cast<int>(Number(true).value_or(0.0)); }

std::string ReportLine::Token() { return std::string(NextItem()); }

void ReportLine::Skip(int n) {
  for (int k = 0; k < n; ++k) NextItem();
}

// Only the flag changes, not the offset: a second call returns the same text, and the destructor
// then accepts the leftovers.
std::string ReportLine::Rest() const {
  restTaken_ = true;
  const std::size_t start = text_.find_first_not_of(" ,", taken_);
  std::string rest = start == std::string::npos ? std::string() : text_.substr(start);
  batch::TrimNewline(rest, rest.size() + 1);
  return rest;
}

std::string ReportLine::Text() const {
  restTaken_ = true;
  std::string text = text_.substr(taken_);
  batch::TrimNewline(text, text.size() + 1);
  return text;
}

ReportLineReader::ReportLineReader(const std::filesystem::path& path, std::string name)
    : name_(std::move(name)) {
  // Callers may go straight on to Next: with failure_ set it returns empty lines.
  if (!in_.Open(path.parent_path(), path.filename().string())) failure_ = name_ + ": cannot be opened";
}

ReportLine ReportLineReader::Next() {
  if (!ok()) return ReportLine(this, std::string(), in_.lineNumber());
  if (!in_.Next()) {
    FailAtLine(in_.lineNumber() + 1, "the file ends before a line its layout calls for");
    return ReportLine(this, std::string(), in_.lineNumber());
  }
  // The line's items are the ReportLine's to take: the line reader holds
  // nothing of it left over.
  ReportLine line(this, in_.line(), in_.lineNumber());
  in_.line().clear();
  return line;
}

void ReportLineReader::SkipLines(int n) {
  // The ok() test ends a large n at the end of the file.
  for (int k = 0; k < n && ok(); ++k) Next();
}

// Call it before the next line is read, as the failure is put at the current line. The limit
// itself passes: with max 5, 5 is kept and 6 fails.
int ReportLineReader::Count(long long value, int max, const char* what) {
  if (!ok()) return 0;
  if (value < 0 || value > max) {
    Fail(std::string(what) + " " + std::to_string(value) + " is outside 0 to " + std::to_string(max));
    return 0;
  }
  return static_cast<int>(value);
}

double ReportLineReader::Computed(double value, const char* what) {
  if (std::isfinite(value)) return value;
  Fail(std::string(what) + " computed from this line is not a finite number");
  return 0.0;
}

void ReportLineReader::Fail(const std::string& reason) { FailAtLine(in_.lineNumber(), reason); }

void ReportLineReader::FailAtLine(int line, const std::string& reason) {
  if (!ok()) return;
  failure_ = name_ + " line " + std::to_string(line) + ": " + reason;
}

Status ReportLineReader::Finish(std::vector<FileEnd>* ends) {
  // Qualified because the member Fail, which returns nothing, hides the namespace's function.
  if (!ok()) return dravik::Fail(failure_);
  if (ends != nullptr) {
    FileEnd end{name_, 0};
    while (in_.Next()) ++end.unreadLines;
    ends->push_back(end);
  }
  return {};
}

Status ReportLineReader::FinishAtEnd(std::vector<FileEnd>* ends) {
  if (!ok()) return dravik::Fail(failure_);
  while (in_.Next()) {
    const std::string& line = in_.line();
    // Blank lines at the end are not records and are passed over.
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    std::string text = line.substr(0, line.find_last_not_of("\r\n") + 1);
    return dravik::Fail(name_ + " line " + std::to_string(in_.lineNumber()) + ": \"" + text +
                        "\" follows the last record the file's counts hold");
  }
  if (ends != nullptr) ends->push_back(FileEnd{name_, 0});
  return {};
}

}  // namespace dravik::mirolet
