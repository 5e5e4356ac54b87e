#pragma once
// The item syntax of the check files that the desktop program rewrites: one
// line is one group of items separated by commas without blanks; integers as
// plain decimals; reals in general number form with no zero before the point
// of a magnitude below 1 (".5", "-.25"), exponent form for very small and very
// large magnitudes ("1E-05"); texts between double quotes.
//
// The reader takes what the batch programs write as well ("13.000", "0.500",
// a bare text up to the next comma). A line is read as a whole: either every
// item of the line is taken, or none is and the line counts as an error, so
// one damaged line never leaves half of its values changed.
//
// Check file layouts are described once, as functions that call Line(...)
// with the record fields of each line in order; the same description runs
// with a ListLineReader to read and with a ListLineWriter to write.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace dravik::kelvane {

// ---------------------------------------------------------------- items

// General number form of a real as the check files carry it (".5", "2",
// "-14", "1E-05"). Nothing for a value that may not stand in a run file (not
// finite, or 1E+15 and beyond: platform::IsFileNumber).
std::optional<std::string> ListRealText(double value);
std::string ListIntText(std::int16_t value);
// "text" between double quotes; nothing when the text holds a double quote
// or a line end, which the reader could not take back.
std::optional<std::string> ListQuotedText(std::string_view text);

// One item of a line: the text between commas with the blanks around it
// removed, or the text between double quotes.
struct ListItem {
  std::string text;
  bool quoted = false;
};

// The item of a required tension area (mm²): a real, or platform::kNoRootItem
// where the design moment is beyond what any bars can give the section and
// the area has no root; it then holds a value that is not a number (NaN).
// The one item of the check files that may hold no number: the field is
// declared with this type, every other real refuses "nan".
struct RequiredAreaItem {
  double value = 0.0;
};

// Splits a line into its items. Nothing when a quoted item has no closing
// quote or is followed by more than blanks before the next comma.
std::optional<std::vector<ListItem>> SplitListItems(std::string_view line);

// An item as a piece of the line it was split from.
struct ListItemView {
  std::string_view text;
  bool quoted = false;
};

// The same split into `items` (emptied first), pieces of `line`: the readers
// of the check files split hundreds of thousands of lines into one vector.
// False where the above gives nothing.
bool SplitListItems(std::string_view line, std::vector<ListItemView>& items);

// A number in plain or exponent form, with or without a zero before the point
// and with an optional sign; the whole item must be the number, and one the
// run files may hold ("1E+308" is not).
std::optional<double> ParseListReal(std::string_view text);
// An integer item: a whole number ("3", "3.000") within the 16-bit range.
std::optional<std::int16_t> ParseListInt16(std::string_view text);

// A line of `count` items that are all plain decimals of at most 15 digits
// ("12.5,-3, .25"), read into `values` as ParseListReal reads each item;
// false (`values` in any state) for any other line, which is then read item
// by item. Nearly every line of a beam check file is such a line.
bool ReadPlainItems(std::string_view line, double* values, std::size_t count);

// The value that a reader of the written text gets back: decisions that the
// reader takes on values it has just read (whether an optional line follows,
// how many lines a count announces) are taken by the writer on this value.
double ListRealAsPrinted(double value);

// "line 37: …" for the first error, with the number of further ones; empty
// when there is none.
std::string SummariseListErrors(const std::vector<std::string>& errors);

// ---------------------------------------------------------------- lines

// Reads lines one statement at a time. Errors are collected with their line
// numbers; reading goes on with the next line.
class ListLineReader {
 public:
  // The lines must outlive the reader.
  explicit ListLineReader(const std::vector<std::string>& lines)
      : views_(lines.begin(), lines.end()), lineCount_(views_.size()) {}
  ListLineReader(std::vector<std::string>&&) = delete;
  explicit ListLineReader(std::vector<std::string_view> lines)
      : views_(std::move(lines)), lineCount_(views_.size()) {}
  // The lines of a whole text (platform::TakeTextLine), `lineCount` of them,
  // taken as they are read: a check file of megabytes needs no list of its
  // lines. The text must outlive the reader.
  ListLineReader(std::string_view text, std::size_t lineCount)
      : rest_(text), lineCount_(lineCount), fromText_(true) {}

  // Reads the next line into the items, all or nothing. False (an error
  // noted) when the file has ended, the line does not hold exactly these
  // items, or an item cannot be taken.
  template <class... Items>
  bool Line(Items&... items) {
    const std::string_view* line = Next();
    if (!line) return false;
    if (TakePlainLine(*line, items...)) return true;
    if (!SplitListItems(*line, items_)) {
      NoteError(number_, "unbalanced double quote");
      return false;
    }
    if (items_.size() != sizeof...(Items)) {
      NoteError(number_, std::to_string(items_.size()) + " items where " +
                             std::to_string(sizeof...(Items)) + " are expected");
      return false;
    }
    std::tuple<std::remove_cvref_t<Items>...> values;
    const std::size_t failed = TakeAll(items_, values, std::index_sequence_for<Items...>{});
    if (failed != 0) {
      NoteError(number_, "item " + std::to_string(failed) + " \"" + std::string(items_[failed - 1].text) +
                             "\" cannot be read as " + KindNames<Items...>()[failed - 1]);
      return false;
    }
    std::tie(items...) = values;
    return true;
  }

  // Passes over a line the record has no room for, as an error.
  void LineBeyondRecord(std::string_view what);

  // An error at the line last read: a value it holds is outside its list.
  void RefuseLastLine(std::string_view what) { NoteError(number_, std::string(what)); }

  // The value a decision is taken on: what was read.
  double AsPrinted(double value) const { return value; }

  bool AtEnd() const { return next_ >= lineCount_; }
  // True once a read has gone past the last line (and said so).
  bool EndNoted() const { return endNoted_; }
  std::size_t LinesRead() const { return next_; }
  void NoteError(std::size_t lineNumber, std::string message);
  const std::vector<std::string>& Errors() const { return errors_; }
  std::string ErrorSummary() const { return SummariseListErrors(errors_); }

 private:
  const std::string_view* Next();
  // The numbers of a line of plain decimals (ReadPlainItems), all or none.
  template <class... Items>
  static bool TakePlainLine(std::string_view line, Items&... items) {
    if constexpr (sizeof...(Items) > 0 &&
                  (... && (std::is_same_v<Items, double> || std::is_same_v<Items, std::int16_t>))) {
      double values[sizeof...(Items)];
      if (!ReadPlainItems(line, values, sizeof...(Items))) return false;
      std::tuple<Items...> taken;
      bool all = true;
      std::size_t k = 0;
      std::apply([&](auto&... each) { ((all = all && TakePlain(values[k++], each)), ...); }, taken);
      if (!all) return false;
      std::tie(items...) = taken;
      return true;
    } else {
      return false;
    }
  }
  static bool TakePlain(double number, double& value) {
    value = number;
    return true;
  }
  static bool TakePlain(double number, std::int16_t& value);
  static bool Take(const ListItemView& item, double& value);
  static bool Take(const ListItemView& item, std::int16_t& value);
  static bool Take(const ListItemView& item, std::string& value);
  static bool Take(const ListItemView& item, RequiredAreaItem& value);
  // 1-based index of the first item that cannot be taken, 0 when all can.
  template <class Tuple, std::size_t... I>
  static std::size_t TakeAll(const std::vector<ListItemView>& items, Tuple& values,
                             std::index_sequence<I...>) {
    std::size_t failed = 0;
    ((failed == 0 && !Take(items[I], std::get<I>(values)) ? (failed = I + 1) : 0), ...);
    return failed;
  }
  template <class... Items>
  static std::array<const char*, sizeof...(Items)> KindNames() {
    return {KindName(std::remove_cvref_t<Items>{})...};
  }
  static const char* KindName(double) { return "a number"; }
  static const char* KindName(std::int16_t) { return "a 16-bit integer"; }
  static const char* KindName(const std::string&) { return "a text"; }
  static const char* KindName(RequiredAreaItem) { return "a number or nan"; }

  std::vector<std::string_view> views_;  // the lines, unless taken from a text
  std::string_view rest_;                 // of the text, after the lines taken
  std::string_view line_;                 // the line last taken from the text
  std::size_t lineCount_ = 0;
  bool fromText_ = false;
  std::size_t next_ = 0;
  std::size_t number_ = 0;  // 1-based number of the line last taken
  bool endNoted_ = false;
  std::vector<std::string> errors_;
  std::vector<ListItemView> items_;  // of the line last taken
};

// Writes lines one statement at a time. A value that cannot be written is an
// error; a caller writes nothing when there is any.
class ListLineWriter {
 public:
  template <class... Items>
  void Line(const Items&... items) {
    std::string line;
    bool first = true;
    ((Append(line, items, first), first = false), ...);
    lines_.push_back(std::move(line));
  }

  // The record has no room for a line the layout asks for.
  void LineBeyondRecord(std::string_view what);

  // A value of the line last written outside its list: the writer writes
  // what it holds; the reader refuses it.
  void RefuseLastLine(std::string_view) {}

  double AsPrinted(double value) const { return ListRealAsPrinted(value); }

  void NoteError(std::string message);
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  std::string ErrorSummary() const { return SummariseListErrors(errors_); }

 private:
  void Append(std::string& line, double value, bool first);
  void Append(std::string& line, std::int16_t value, bool first);
  void Append(std::string& line, const std::string& value, bool first);
  void Append(std::string& line, RequiredAreaItem value, bool first);

  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace dravik::kelvane
