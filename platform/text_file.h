#pragma once
// The one layer through which every program reads and writes the system's
// text files: code page 932, CR LF on every line including the last.
//
// The batch programs work on the CP932 bytes as they stand (column widths and
// line limits count bytes); the desktop program works on UTF-8 text and
// converts at this boundary. Every file is written to a temporary file in the
// target's folder and renamed over the target only when complete.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace dravik::platform {

// Why the system refused a file (an errno value), in the words the
// programs' messages give after a path: "ディスクの空き容量が足りません" for a full
// disk. A reader of a program's report can tell the cause by them.
std::string SystemReason(int error);

// Reads a text file as CP932 bytes. A CR before LF is dropped, so the program
// sees one '\n' per line whether the file has CR LF or LF ends.
class TextInFile {
 public:
  TextInFile() = default;
  explicit TextInFile(const std::filesystem::path& path) { Open(path); }
  ~TextInFile();
  TextInFile(const TextInFile&) = delete;
  TextInFile& operator=(const TextInFile&) = delete;

  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return fd_ >= 0; }
  void Close();

  // The C library's line read: at most maxBytes bytes, the '\n' kept when it
  // fits. Returns false at the end of the file, leaving `line` untouched.
  bool GetLine(std::string& line, std::size_t maxBytes);

  // A whole line without its '\n'. Returns false at the end of the file.
  bool ReadLine(std::string& line);

  bool AtEnd();

  // The line (from 1) on which the text the last GetLine or ReadLine gave
  // begins; a line longer than GetLine's limit comes in pieces of one line.
  int LineNumber() const { return lineNumber_; }

 private:
  // The file is read in large blocks, not a character at a time through the
  // C library: the control file of the largest pier is millions of bytes.
  bool Fill();
  // Appends the bytes up to the next CR or LF, at most `limit` of them, and
  // returns how many it took.
  std::size_t TakeRun(std::string& to, std::size_t limit);
  // The next character with CR LF read as one '\n'; EOF at the end.
  int GetChar();
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  int lineEnds_ = 0;
  int lineNumber_ = 0;
};

// Writes a text file. Everything goes to a temporary file beside the target;
// Commit() flushes it (at once, or at the end of a DeferredFileSync scope)
// and renames it over the target. A file that is never
// committed is removed, so a failed run leaves the previous file or none.
// Each '\n' written becomes CR LF.
//
// A target that already holds exactly the bytes written is left as it
// stands and the temporary file removed: a rerun rewrites most of its files
// with the bytes they hold, and replacing a file costs the disk work of
// freeing the old copy, the dearest part of a small file's writing. Commit()
// still flushes the target as it would a new one.
class TextOutFile {
 public:
  TextOutFile() = default;
  explicit TextOutFile(const std::filesystem::path& path) { Open(path); }
  ~TextOutFile();
  TextOutFile(const TextOutFile&) = delete;
  TextOutFile& operator=(const TextOutFile&) = delete;

  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return fd_ >= 0; }
  // Why the last Open failed, in the words of SystemReason ("ディスクの空き
  // 容量が足りません"): a program's report of the failure carries its cause.
  std::string OpenFailureReason() const { return SystemReason(openError_); }

  void Write(std::string_view bytes);
  // Bytes exactly as given, without line-end translation.
  void WriteRaw(std::string_view bytes);
  void WriteLine(std::string_view bytes) {
    Write(bytes);
    Write("\n");
  }
  // A floating-point argument that is not a number of the run files
  // (platform/file_numbers.h) is written, but Commit() then refuses the file
  // naming the first line that holds one.
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // True when every write so far succeeded.
  bool Good() const { return fd_ >= 0 && !failed_ && unwritableLine_ == 0; }

  Status Commit();
  void Abandon();

  const std::filesystem::path& path() const { return target_; }

 private:
  // The bytes go to the file in blocks of 64 KiB, through a buffer that is
  // kept for the next file of the thread once this one is done.
  void Append(std::string_view bytes);
  void Flush();
  // Follows the target being replaced while its bytes are those written so
  // far; -1 once they differ (or when there is none).
  void DropOld();
  int fd_ = -1;
  int oldFd_ = -1;
  std::string pending_;
  bool failed_ = false;
  int writeError_ = 0;  // errno of the first write that failed
  int openError_ = 0;   // errno of the last Open that failed
  int lineEnds_ = 0;
  int unwritableLine_ = 0;  // from 1; 0 while every number written is one
  double unwritableValue_ = 0.0;
  std::filesystem::path target_;
  std::filesystem::path temp_;
};

// Whole-file helpers for the desktop program, which holds UTF-8 text.
// Lines come back without line ends. A file that opens but holds bytes that
// are not CP932 text fails too; `notTextLine`, when given, then receives the
// number (from 1) of the first such line, and 0 for a file that cannot be
// opened.
Result<std::vector<std::string>> ReadTextLinesUtf8(const std::filesystem::path& path, int* notTextLine = nullptr);
Status WriteTextLinesUtf8(const std::filesystem::path& path, const std::vector<std::string>& lines);
// The same file from one UTF-8 text in which every line, the last included,
// ends with '\n': converted and written a block at a time, with no copy of
// the whole file in between.
Status WriteTextUtf8(const std::filesystem::path& path, std::string_view text);

// A file of WriteTextLinesUtf8 written in pieces as its text is made, so
// that a file of tens of thousands of lines is never held whole: each piece
// is whole lines of UTF-8 text, every line ending with '\n'. The first
// failure (the file cannot be made, a line holds a character outside CP932)
// ends the writing; Commit() then reports it, as WriteTextLinesUtf8 would,
// and leaves the target as it was.
class Utf8LinesOutFile {
 public:
  explicit Utf8LinesOutFile(const std::filesystem::path& path);

  void Write(std::string_view lines);
  bool Good() const { return failure_.empty(); }
  Status Commit();

 private:
  TextOutFile out_;
  std::filesystem::path path_;
  std::size_t linesWritten_ = 0;
  std::string failure_;
};

// The lines of ReadTextLinesUtf8 as views of one converted text rather than
// a string each, for the files of tens of thousands of lines. The views stay
// valid while the object lives, moved or not.
struct Utf8TextLines {
  std::unique_ptr<const std::string> text;
  std::vector<std::string_view> lines;
};
Result<Utf8TextLines> ReadTextLinesUtf8Views(const std::filesystem::path& path, int* notTextLine = nullptr);

// The UTF-8 text of a whole file and the number of its lines, for a reader
// that takes the lines one at a time (TakeTextLine) and needs no list of
// them. The text is read into memory and converted as ReadTextLinesUtf8
// converts it; it stays valid while the object lives, moved or not.
class Utf8Text {
 public:
  std::string_view text() const { return *text_; }
  // The lines TakeTextLine gives of text().
  std::size_t LineCount() const { return lineCount_; }

 private:
  friend Result<Utf8Text> ReadTextUtf8(const std::filesystem::path& path, int* notTextLine);
  std::unique_ptr<const std::string> text_;
  std::size_t lineCount_ = 0;
};
Result<Utf8Text> ReadTextUtf8(const std::filesystem::path& path, int* notTextLine = nullptr);

// Takes the first line of `rest` off it into `line`, without its line end,
// by the line rule of every whole-file reader here: a line ends at LF, a CR
// right before the LF is dropped, and the text after the last LF is a line
// when there is any. False when `rest` is empty.
bool TakeTextLine(std::string_view& rest, std::string_view& line);

// Byte-level whole-file helpers (CP932 bytes, lines without line ends).
Result<std::vector<std::string>> ReadTextLinesBytes(const std::filesystem::path& path);
Status WriteTextLinesBytes(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Replaces `path` with `bytes` through a temporary file in the same folder.
Status SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace dravik::platform
