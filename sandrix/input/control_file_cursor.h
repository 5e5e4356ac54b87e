#pragma once
// Sequential reading of the control file: data lines (lines beginning with
// "$" skipped), their tokens, and whole text lines. The first fault found
// (the file ends early, a count or code outside its record, text after the
// last field of a line) is kept; the reader checks it after every section
// and stops there.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/result.h"
#include "platform/text_file.h"

namespace dravik::sandrix {

class ControlFileCursor {
 public:
  explicit ControlFileCursor(platform::TextInFile& in) : in_(in) {}

  // Names the section being read, for the messages.
  void Section(std::string name) { section_ = std::move(name); }

  // The next data line. A missing line is a fault (the file ends early) and
  // reads as an empty line, whose values are 0. After the last field taken
  // of the line before, only blanks, commas or its label ("     $...") may
  // follow: "1.0   abc" or a value too many is a line of another layout, and
  // every later value would be read from the wrong place.
  void NextLine();
  // The next line as it stands, cut to `maxBytes` bytes of CP932.
  void NextTextLine(std::string& text, std::size_t maxBytes);

  // The next token of the current line. A token that is not one number of
  // the size the files hold (missing from the line, "$", "abc", "12x",
  // "inf", "1e308"; for Int, "2.5") is a fault naming its line and field,
  // and reads as 0.
  int Int();
  double Real();
  void Skip();
  // Passes over the next `count` tokens that the line has, each one number
  // of the size the files hold: values the writer puts on the line that the
  // builder does not use (the desktop program reads them), and a value the
  // writer may leave off the end of its line.
  void SkipIfPresent(int count = 1);
  // Checks the last line read, as NextLine checks the line before it.
  void Finish() { LeaveLine(); }

  // A new line and its first value.
  int IntLine() {
    NextLine();
    return Int();
  }
  double RealLine() {
    NextLine();
    return Real();
  }

  // Keeps the first fault.
  void Damaged(const std::string& what);
  // False (and a fault) when value is outside lo..hi.
  bool Within(int value, int lo, int hi, const std::string& what);
  // The same for value `field` (from 1) of the line last read, the message
  // naming the line and the field.
  bool WithinField(int value, int lo, int hi, int field, const std::string& what);

  bool failed() const { return failed_; }
  Status status() const;

 private:
  // The next token read as a number (platform::ReadFileNumber); nothing, and
  // a fault, when it is not one the files may hold.
  std::optional<double> NextNumber();
  // Checks that nothing follows the last field taken of the current line.
  void LeaveLine();
  void NotANumber(int field, const std::string& token, bool integer);
  // Keeps the first fault: a message that names its line and field, then
  // the section.
  void FieldFault(std::string message);

  platform::TextInFile& in_;
  std::string line_;
  int field_ = 0;
  std::string token_;
  std::string section_;
  bool failed_ = false;
  std::string message_;
};

}  // namespace dravik::sandrix
