#pragma once
// The line reader of the report's input files, on the batch programs' data
// line reader (lines beginning with '$' skipped, items separated by blanks
// and commas, each numeric item one number, platform::ReadFileNumber). A file that ends
// before a line its layout calls for, a numeric item that is not one number
// of the size the files hold (empty, missing from the line, "abc", "12x",
// "1e308"), an item left on a line after the last one its reader takes and
// a count beyond the table it fills are failures naming the file and line,
// and the item. The first failure sticks:
// afterwards every line is empty and every count 0, so no loop runs on and
// no table is written past; the reader then returns the failure.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "common/data_line_reader.h"

namespace dravik::mirolet {

// How a reader left its file: the data lines it did not read (0 when the
// reader ended exactly at the file's last line).
struct FileEnd {
  std::string name;
  int unreadLines = 0;
};

class ReportLineReader;

// One data line, its items taken from the front. When the line is let go,
// nothing may be left on it after the last item taken (Rest and Text take
// the whole rest; Skip passes over items the report does not use) but
// blanks, commas or a '$' comment: "1.0   abc" or an item too many is a line
// of another layout, and the reader fails. A line of which nothing is taken
// is passed over whole.
class ReportLine {
 public:
  ReportLine(ReportLineReader* reader, std::string text, int number)
      : reader_(reader), text_(std::move(text)), number_(number) {}
  ReportLine(ReportLine&& other) noexcept;
  ReportLine& operator=(ReportLine&& other) = delete;
  ReportLine(const ReportLine&) = delete;
  ReportLine& operator=(const ReportLine&) = delete;
  ~ReportLine();

  // The next item as a real or as an integer (a count, code or flag: a
  // whole number); an item that is not one number (platform::ReadFileNumber,
  // ReadFileInteger) is a failure, and reads 0.
  double Real();
  int Int();
  // The next item as a required tension area: a number as Real takes it, or
  // platform::kNoRootItem, the area without a root of a section that cannot
  // carry its moment, which reads as a value that is not a number (NaN).
  double RequiredArea();
  // The next item as NextCsvToken returns it (the last item of a line keeps
  // the line end).
  std::string Token();
  // Skips n items.
  void Skip(int n);
  // What is left of the line from its next item on, without its line end.
  std::string Rest() const;
  // What is left of the line as it stands (blanks included), without its
  // line end.
  std::string Text() const;
  int number() const { return number_; }

 private:
  // The next item, as NextCsvToken takes it, within text_; emptyBefore_
  // says whether an empty field stood before it.
  std::string_view NextItem();
  // The next item as one number (with `integer`, a whole one); nothing (and
  // the reader failed) otherwise.
  std::optional<double> Number(bool integer);

  ReportLineReader* reader_;  // null once the line has moved on
  std::string text_;  // the whole line; the items from taken_ on are unread
  std::size_t taken_ = 0;
  mutable bool restTaken_ = false;
  int number_;
  int item_ = 0;
  bool emptyBefore_ = false;
  std::string_view token_;  // the item last read as a number
};

class ReportLineReader {
 public:
  // `name` is the file's name in messages ("rc_shgn.csv", "DATA/X.sgp").
  // Data lines are numbered from 1, comment lines not counted.
  ReportLineReader(const std::filesystem::path& path, std::string name);

  bool ok() const { return failure_.empty(); }
  const std::string& name() const { return name_; }

  // The next data line. A file that has none left is a failure.
  ReportLine Next();
  // Reads and drops n data lines.
  void SkipLines(int n);

  // A count read from the file that decides how many lines or table rows
  // follow: 0 to max, else a failure and 0. Wide enough for a count
  // computed from a value of the file (an index plus one).
  int Count(long long value, int max, const char* what);

  // A value computed from the file's values: one that is not finite (an
  // overflow) is a failure at the current line, and 0.
  double Computed(double value, const char* what);

  // Records a failure at the current line (the first one sticks).
  void Fail(const std::string& reason);
  void FailAtLine(int line, const std::string& reason);

  // The reader's status; on success also how many data lines were left.
  Status Finish(std::vector<FileEnd>* ends);
  // The reader's status, and a failure when a data line follows the last
  // one read: a file whose records its counts name holds no more than
  // those, so a record repeated or left over is damage.
  Status FinishAtEnd(std::vector<FileEnd>* ends);

 private:
  batch::DataLineReader in_;
  std::string name_;
  std::string failure_;
};

}  // namespace dravik::mirolet
