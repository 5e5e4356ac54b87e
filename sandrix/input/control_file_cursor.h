#pragma once
// Sequential reading of the control file: data lines (lines beginning with
// "$" skipped), their tokens, and whole text lines. The first fault found
// (the file ends early, a count or code outside its record) is kept; the
// reader checks it after every section and stops there.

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
  // reads as an empty line, whose values are 0. A field of the line before
  // that was not read and has the form of a number must be one the files
  // hold.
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
  // Skips the next token when the line has one: for a value that the
  // writer of the control file leaves off the end of its line.
  void SkipIfPresent();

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

  bool failed() const { return failed_; }
  Status status() const;

 private:
  // The next token read as a number (platform::ReadFileNumber); nothing, and
  // a fault, when it is not one the files may hold.
  std::optional<double> NextNumber();
  // Checks the fields of the current line that were not read.
  void LeaveLine();
  void NotANumber(int field, const std::string& token, bool integer);

  platform::TextInFile& in_;
  std::string line_;
  int field_ = 0;
  std::string token_;
  std::string section_;
  bool failed_ = false;
  std::string message_;
};

}  // namespace dravik::sandrix
