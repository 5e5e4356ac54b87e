#pragma once
// The lines of the input data file, described once and walked in either
// direction. A section describes each of its lines by one call on a
// SectionIo; the writer formats the fields into text, the reader takes them
// back from the same columns. So the two directions cannot drift apart.
//
// A data line is a run of right-aligned fields (width 11 as a rule) written
// one after the other, optionally followed by a label ("     $..."), which no
// reader looks at. The reader takes field n from the columns where the writer
// put it and reads its number; a 16-bit integer field is rounded halves to
// even. Every field the reader takes holds one whole number: a field that is
// empty, holds anything beside its number or a number outside −32768..32767
// in an integer field is damage, and so is a section line that is not the one
// the layout puts there. A value missing or a line repeated would otherwise
// move every later value into another field, and the file would read as
// another pier: the walk fails with "ファイルが壊れています", naming the line.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

struct Field {
  std::int16_t* integer = nullptr;
  double* real = nullptr;
  std::string_view pattern;
  int width = 11;
  bool kept = true;  // false: written, but the reader passes over it
  // true: a line of an older layout ends before this field (its data ends,
  // its label may follow), which then reads 0.
  bool mayBeAbsent = false;

  // The field is written but not taken back by the reader.
  Field NotRead() const {
    Field f = *this;
    f.kept = false;
    return f;
  }
  // The field is missing from the lines of an older layout when `older`.
  Field AbsentWhen(bool older) const {
    Field f = *this;
    f.mayBeAbsent = older;
    return f;
  }
};

inline Field Int(std::int16_t& value, std::string_view pattern, int width = 11) {
  return Field{&value, nullptr, pattern, width, true, false};
}
inline Field Real(double& value, std::string_view pattern, int width = 11) {
  return Field{nullptr, &value, pattern, width, true, false};
}

class SectionIo {
 public:
  virtual ~SectionIo() = default;

  virtual bool Writing() const = 0;
  bool Reading() const { return !Writing(); }

  // A data line: the fields side by side, then the label (written only).
  virtual void Fields(std::initializer_list<Field> fields, std::string_view label = {}) = 0;
  // A section line or group header: written as given; the reader checks that
  // the line is this text (blanks after it aside) and passes over it.
  virtual void Keyword(std::string_view text) = 0;
  // Reading: passes over the next line whatever it holds. Writing: nothing.
  virtual void PassOver() = 0;
  // Reading: the file ends here; a line beyond that is not blank is damage
  // (a line repeated). Writing: nothing.
  virtual void End() = 0;
  // A line that is one text: written exactly as held, read whole. The writer
  // refuses a text that begins with "$", which would read as a comment line.
  virtual void Text(std::string& text) = 0;
  // A text that is written but never read back.
  virtual void TextNotRead(const std::string& text) = 0;

  // The first failure ends the walk: later calls do nothing.
  void Fail(std::string message) {
    if (!failed_) {
      failed_ = true;
      message_ = std::move(message);
    }
  }
  bool ok() const { return !failed_; }
  Status status() const { return failed_ ? Status(dravik::Fail(message_)) : Status(); }

  // Reading: field `fieldNumber` (from 1) of the line just read, a count or
  // a code named `what`, must lie within lo..hi; a value outside (a count of
  // -3 or 14 where 12 is the most, a code of 7) would make loads vanish or
  // compute as another code, so the file is refused as damaged. Writing:
  // nothing (the writer refuses such values on its own).
  void Within(int value, int lo, int hi, int fieldNumber, std::string_view what);

  // Number (from 1) of the line the next call writes or reads.
  virtual int NextLineNumber() const = 0;

  // Reading: whether at least n more lines follow. Writing: always true.
  virtual bool HasLinesLeft(std::size_t n) const = 0;

 private:
  bool failed_ = false;
  std::string message_;
};

// Builds the file's lines in memory (UTF-8), or hands them on to a file as
// they are made. Every field is checked against its width before it is
// written; a file takes the place of its target only once every line is.
class LineWriter final : public SectionIo {
 public:
  // `pagesNamed`: the file is the input data file, whose refusals name the
  // page and the field of the window that edits the value.
  explicit LineWriter(bool pagesNamed = false) : pagesNamed_(pagesNamed) {}
  bool Writing() const override { return true; }
  void Fields(std::initializer_list<Field> fields, std::string_view label = {}) override;
  void Keyword(std::string_view text) override;
  void PassOver() override {}
  void End() override {}
  void Text(std::string& text) override;
  void TextNotRead(const std::string& text) override;
  int NextLineNumber() const override { return lineCount_ + 1; }
  bool HasLinesLeft(std::size_t) const override { return true; }

  // From now on the lines go on to `file` as they are made, a block at a
  // time, rather than being held for the whole file.
  void WriteThrough(platform::Utf8LinesOutFile& file) { file_ = &file; }

  // The text written so far and not yet gone to the file: every line
  // followed by '\n'.
  std::string_view text() const { return text_; }
  // The same lines one by one, without their '\n'.
  std::vector<std::string> lines() const;

 private:
  void AddText(std::string_view text);
  void LineDone();
  // "（page：field）" of the value the line being written holds, for a
  // refusal: the page that edits the section, and the line's label or else
  // the section's own caption; empty for a file without pages.
  std::string PlaceOf(std::string_view label) const;
  // The field text of a value in a pattern and width; nothing when it does
  // not fit. The text stays valid until the next call.
  std::optional<std::string_view> FieldText(double value, std::string_view pattern, int width);

  // One text for the whole file rather than a string per line: the file of
  // the largest pier has some 80 thousand lines.
  std::string text_;
  int lineCount_ = 0;
  platform::Utf8LinesOutFile* file_ = nullptr;
  bool pagesNamed_ = false;
  std::string_view section_;  // the last section keyword a page is known for

  // A file of the largest pier holds some 280 thousand numbers, most of them
  // a few hundred values in a few dozen patterns: each value is formatted
  // once per pattern and width, and the text kept for the file's other
  // fields. The entries lie one after the other; an open-addressed index (a
  // power of two of slots, at most half full) holds in each slot the high
  // half of the entry's hash and its number from 1, so that a lookup reads
  // one 8-byte slot and, on a match, one entry. The patterns and texts live
  // side by side in one store: a new entry allocates nothing of its own.
  struct FieldTextEntry {
    std::uint64_t bits = 0;  // of the value
    int width = 0;
    std::uint32_t patternAt = 0;  // in the store, followed by the text
    std::uint32_t patternSize = 0;
    std::uint32_t textSize = 0;
  };
  std::vector<std::uint64_t> fieldTextIndex_;  // 0: a free slot
  std::vector<FieldTextEntry> fieldTextEntries_;
  std::string fieldTextStore_;
};

// Walks the lines of a file that has been read whole. Running out of lines is
// a failure: a file that ends early is not taken.
class LineReader final : public SectionIo {
 public:
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  bool Writing() const override { return false; }
  void Fields(std::initializer_list<Field> fields, std::string_view label = {}) override;
  void Keyword(std::string_view text) override;
  void PassOver() override { NextLine(); }
  void End() override;
  void Text(std::string& text) override;
  void TextNotRead(const std::string& text) override;
  int NextLineNumber() const override { return static_cast<int>(next_) + 1; }
  bool HasLinesLeft(std::size_t n) const override { return lines_.size() - next_ >= n; }
  int LineCount() const { return static_cast<int>(lines_.size()); }

  // The next line, or nothing (and the walk failed) at the end of the file.
  const std::string* NextLine();

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Reading a section whose counts ask for more lines than the file has left:
// passes over the lines that are there, so that the walk fails naming the
// first line the file does not have. Writing: nothing.
void FailAtTheEnd(SectionIo& io);

// Characters [start, start + count) of a UTF-8 text, counted as characters
// (not bytes) like the column rule of the file; fewer at the end of the line.
std::string_view CharSlice(std::string_view utf8, std::size_t start, std::size_t count);

// The number of a field of a file (platform::ReadFileNumber): one number,
// blanks around it left out; nothing for a field of blanks (a value
// missing), "2x.000", "12.5m", "*****" or "1E+400", which the leading-number
// rule would read as its first digits, as 0 or as an overflow.
std::optional<double> FieldNumber(std::string_view field);

// True when the number of a field that ends in `field` runs on into `rest`,
// the columns after it, without a blank between: the writer of the file put
// a number wider than its field there.
bool RunsOver(std::string_view field, std::string_view rest);
// 10^width: a number written out in a field `width` characters wide has
// fewer digits before its point.
double FieldLimit(int width);
// The text that runs on from the end of a field into `rest`, up to a blank
// or a label's "$".
std::string_view RunOn(std::string_view rest);

// The refusal of field `fieldNumber` (from 1) of line `lineNumber` when its
// number runs on into `rest`, the columns after it (TooWideMessage of the
// field and the text run on); none otherwise.
std::optional<std::string> RunOverRefusal(std::string_view field, std::string_view rest, int lineNumber,
                                          std::string_view what, int fieldNumber);

// The number of a field `width` characters wide, `rest` the columns after it
// on its line, or the message that refuses the file, checked in this order:
// a number that runs on into `rest` (RunOverRefusal), a field of blanks or
// cut off by the end of its line (MissingValueMessage), one that is not one
// number (NotANumberMessage), a number its width does not hold written out
// (TooWideMessage). `what` names the field in the message, as there.
Result<double> FieldValue(std::string_view field, std::string_view rest, int width, int lineNumber,
                          std::string_view what, int fieldNumber);

// Message of a file whose line `lineNumber` holds `field`, a number with a
// fraction or outside −32768..32767, where a 16-bit count or code belongs.
std::string NotAnIntegerMessage(int lineNumber, std::string_view field);

// Message of a file whose line `lineNumber` holds `text` after its last
// field, where only blanks or the label may follow.
std::string TextAfterFieldsMessage(int lineNumber, std::string_view what, std::string_view text);

// Message of a file whose line `lineNumber` holds in field `fieldNumber`
// (from 1) the text `field`, which is no number; `what` names the field
// where the line's label does ("ヤング係数"), or is empty.
std::string NotANumberMessage(int lineNumber, std::string_view what, int fieldNumber, std::string_view field);

// Message of a file whose line `lineNumber` holds in field `fieldNumber` the
// text `field`, a number no field of its width holds written out ("1E+308").
std::string TooWideMessage(int lineNumber, std::string_view what, int fieldNumber, std::string_view field);

// Message of a file whose line `lineNumber` holds no value in field
// `fieldNumber` (from 1): the line is shorter than its layout, or the field
// only blanks.
std::string MissingValueMessage(int lineNumber, std::string_view what, int fieldNumber);

// Message of a file whose line `lineNumber` holds `found` where the layout
// puts the section line `keyword`.
std::string MisplacedSectionMessage(int lineNumber, std::string_view keyword, std::string_view found);

// Message of a file whose line `lineNumber` holds in field `fieldNumber` the
// count or code `value` named `what`, outside lo..hi.
std::string OutsideRangeMessage(int lineNumber, std::string_view what, int fieldNumber, int value, int lo, int hi);

// Message of a file that goes on after its last section at line `lineNumber`.
std::string BeyondTheEndMessage(int lineNumber);

// Message of a file that ends before the line it needs.
std::string EndsEarlyMessage(int lineNumber);

// Message of a file whose line `lineNumber` holds bytes that are not CP932
// text (a file of another program or another code page, or a damaged one).
std::string NotTextMessage(const std::string& path, int lineNumber);

// Message of a write refused before anything reached the disk.
std::string CannotWriteMessage(int lineNumber, const std::string& what);

}  // namespace dravik::kelvane
