#pragma once
// Line and token reading of the batch programs' input files: lines whose
// first byte is '$' are comments, blanks and commas separate the values,
// every number field holds one number (platform::ReadFileNumber), and after
// the last field of a line comes nothing but blanks or a '$' comment. A file
// that ends before the line a reader needs is damaged input: the reader
// reports it instead of reading the last line again.

#include <filesystem>
#include <string>

#include "platform/result.h"
#include "platform/text_file.h"

namespace dravik::batch {

class DataLineReader {
 public:
  // Opens `folder`/`name`; fails when the file cannot be opened. `name` is
  // how the messages call the file.
  Status Open(const std::filesystem::path& folder, const std::string& name);
  // Opens `file`, which the messages call `name` (its path, or its place
  // in the program folder: "DATA/X.cmb").
  Status OpenFile(const std::filesystem::path& file, const std::string& name);

  // Moves to the next data line; fails at the end of the file.
  Status Next();

  // Drops what is left of a line longer than a line read takes, so that the
  // next line read is the file's next line.
  void DropRestOfLine();

  // The rest of the current line (the line end included while no token has
  // taken it).
  std::string& line() { return line_; }

  // The next token of the current line; an empty token when the line has
  // none left.
  std::string Token();
  // A number token: a count, code or flag (a whole number), or a real. One
  // that is not one number ("", "abc", "12x", "inf", "1e308"; "2.5" for a
  // count) reads as 0 and is kept as the reader's fault: Next() and
  // status() fail with it, naming its line and field. So does a token left
  // on the line after the last one the reader takes.
  int IntToken();
  double RealToken();
  // A code or flag held to lo..hi: a value outside (a status of 7, a
  // direction of -3) is the reader's fault as above, naming `what`.
  int IntTokenWithin(int lo, int hi, const char* what);
  // Records `why` as the reader's fault at the field just taken (or at
  // field `field` of the current line), naming its line and field, as above
  // (the first fault sticks).
  void FieldFault(const std::string& why, int field = 0);
  // The same at field `field` of line `line` of the file (FileLine()), a
  // line read before; returns the reader's status.
  Status FieldFaultAt(int line, int field, const std::string& why);
  // The line of the file (from 1, comment lines counted) that the current
  // data line stands on.
  int FileLine() const { return in_.LineNumber(); }
  Status status() const;
  // The reader's last word on the file: status(), and nothing after the last
  // field it took of its last line.
  Status Finish() const;
  // Finish(), and no data line after the last one read: a file whose
  // records are counted holds as many as its counts say, so a record
  // repeated or left over is damage, not a line to pass over. Lines of
  // nothing but blanks are no data.
  Status FinishAtEnd();

  const std::string& name() const { return name_; }
  int lineNumber() const { return lineNumber_; }

 private:
  platform::TextInFile in_;
  std::string name_;

  std::string line_;
  int lineNumber_ = 0;
  int field_ = 0;
  std::string fault_;
};

}  // namespace dravik::batch
