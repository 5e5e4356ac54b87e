#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <optional>

#include "platform/cp932.h"
#include "platform/deferred_sync.h"
#include "platform/file_numbers.h"
#include "platform/simple_format.h"

namespace dravik::platform {
namespace fs = std::filesystem;

// ---------------------------------------------------------------- reading

TextInFile::~TextInFile() { Close(); }

bool TextInFile::Open(const fs::path& path) {
  Close();
  lineEnds_ = 0;
  lineNumber_ = 0;
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

void TextInFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

int TextInFile::GetChar() {
  int c = std::fgetc(file_);
  if (c == '\r') {
    int next = std::fgetc(file_);
    if (next == '\n') {
      ++lineEnds_;
      return '\n';
    }
    if (next != EOF) std::ungetc(next, file_);
  }
  if (c == '\n') ++lineEnds_;
  return c;
}

bool TextInFile::AtEnd() {
  if (!file_) return true;
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

bool TextInFile::GetLine(std::string& line, std::size_t maxBytes) {
  if (!file_ || maxBytes == 0) return false;
  const int startLine = lineEnds_ + 1;
  std::string read;
  while (read.size() < maxBytes) {
    int c = GetChar();
    if (c == EOF) break;
    read.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  if (read.empty()) return false;
  line = std::move(read);
  lineNumber_ = startLine;
  return true;
}

bool TextInFile::ReadLine(std::string& line) {
  if (!file_) return false;
  const int startLine = lineEnds_ + 1;
  std::string read;
  bool any = false;
  for (;;) {
    int c = GetChar();
    if (c == EOF) break;
    any = true;
    if (c == '\n') break;
    read.push_back(static_cast<char>(c));
  }
  if (!any) return false;
  line = std::move(read);
  lineNumber_ = startLine;
  return true;
}

// ---------------------------------------------------------------- writing

TextOutFile::~TextOutFile() { Abandon(); }

bool TextOutFile::Open(const fs::path& path) {
  Abandon();
  target_ = path;
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) return false;
  // mkstemp creates the file readable by the owner only; a text file of the
  // program folder gets the ordinary permissions.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    close(fd);
    unlink(pattern.c_str());
    return false;
  }
  temp_ = pattern;
  failed_ = false;
  lineEnds_ = 0;
  unwritableLine_ = 0;
  unwritableValue_ = 0.0;
  return true;
}

void TextOutFile::Write(std::string_view bytes) {
  if (!file_) {
    failed_ = true;
    return;
  }
  // The line ends turned into CR LF in one piece, handed over in one call.
  thread_local std::string translated;
  translated.clear();
  std::size_t start = 0;
  for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', start)) {
    ++lineEnds_;
    translated.append(bytes.data() + start, i - start);
    translated.append("\r\n", 2);
    start = i + 1;
  }
  translated.append(bytes.data() + start, bytes.size() - start);
  if (!translated.empty() && std::fwrite(translated.data(), 1, translated.size(), file_) != translated.size())
    failed_ = true;
}

void TextOutFile::WriteRaw(std::string_view bytes) {
  if (!file_) {
    failed_ = true;
    return;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void TextOutFile::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  if (unwritableLine_ == 0) {
    va_list check;
    va_copy(check, args);
    if (auto bad = FirstUnwritableNumber(format, check)) {
      unwritableLine_ = lineEnds_ + 1;
      unwritableValue_ = *bad;
    }
    va_end(check);
  }
  // The common conversions without the C library's formatter; the same
  // text either way.
  thread_local std::string text;
  text.clear();
  const bool simple = AppendSimpleFormat(text, format, args);
  va_end(args);
  if (simple) {
    Write(text);
    va_end(copy);
    return;
  }
  va_list again;
  va_copy(again, copy);
  char small[512];
  int n = std::vsnprintf(small, sizeof small, format, copy);
  if (n < 0) {
    failed_ = true;
  } else if (static_cast<std::size_t>(n) < sizeof small) {
    Write(std::string_view(small, static_cast<std::size_t>(n)));
  } else {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    big.resize(static_cast<std::size_t>(n));
    Write(big);
  }
  va_end(again);
  va_end(copy);
}

Status TextOutFile::Commit() {
  if (!file_) return Fail("cannot create " + target_.string());
  if (unwritableLine_ != 0) {
    Abandon();
    return Fail(target_.filename().string() + " line " + std::to_string(unwritableLine_) + " would hold " +
                UnwritableNumberText(unwritableValue_) +
                ", not a finite number of the size these files hold (the calculation overflows or divides by "
                "zero there); the file is not written");
  }
  bool ok = !failed_;
  if (std::fflush(file_) != 0) ok = false;
  if (ok && !DeferSyncOf(target_) && fsync(fileno(file_)) != 0) ok = false;
  if (std::fclose(file_) != 0) ok = false;
  file_ = nullptr;
  if (!ok) {
    unlink(temp_.c_str());
    return Fail("cannot write " + target_.string() + ": " + std::strerror(errno));
  }
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  if (ec) {
    unlink(temp_.c_str());
    return Fail("cannot replace " + target_.string() + ": " + ec.message());
  }
  return {};
}

void TextOutFile::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
    unlink(temp_.c_str());
  }
}

// ---------------------------------------------------------------- whole files
//
// The desktop program reads and writes its files whole, some of them tens of
// thousands of lines: each is read in one piece and split, or built in one
// buffer and written in one piece, by the same line rule as TextInFile and
// TextOutFile.

namespace {

// The whole file, or nothing when it cannot be opened. A read that fails on
// the way ends the text there, as a line read of TextInFile does.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  struct stat info {};
  if (fstat(fileno(file), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

// Calls `take` with each line of `bytes` without its line end: a line ends
// at LF, a CR right before the LF is dropped, and the text after the last LF
// is a line when there is any.
template <class Take>
bool ForEachLine(std::string_view bytes, Take take) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) {
      end = bytes.size();
    } else if (end > start && bytes[end - 1] == '\r') {
      --end;
    }
    if (!take(bytes.substr(start, end - start))) return false;
    start = next;
  }
  return true;
}

std::size_t LineCountOf(std::string_view bytes) {
  return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// Each '\n' within the text appended since `from` becomes CR LF, as
// TextOutFile writes it.
void EndLinesWithCrLf(std::string& bytes, std::size_t from) {
  std::size_t at = bytes.find('\n', from);
  while (at != std::string::npos) {
    bytes.insert(at, 1, '\r');
    at = bytes.find('\n', at + 2);
  }
}

}  // namespace

Result<std::vector<std::string>> ReadTextLinesBytes(const fs::path& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail("cannot open " + path.string());
  std::vector<std::string> lines;
  lines.reserve(LineCountOf(*bytes));
  ForEachLine(*bytes, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

Result<std::vector<std::string>> ReadTextLinesUtf8(const fs::path& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail("cannot open " + path.string());
  std::vector<std::string> lines;
  lines.reserve(LineCountOf(*bytes));
  const bool converted = ForEachLine(*bytes, [&](std::string_view line) {
    return AppendCp932AsUtf8(lines.emplace_back(), line);
  });
  if (!converted) return Fail(path.string() + ": line " + std::to_string(lines.size()) + " is not CP932 text");
  return lines;
}

Status WriteTextLinesBytes(const fs::path& path, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    const std::size_t start = bytes.size();
    bytes += line;
    EndLinesWithCrLf(bytes, start);
    bytes += "\r\n";
  }
  return SaveFileAtomically(path, bytes);
}

Status WriteTextLinesUtf8(const fs::path& path, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t start = bytes.size();
    if (!AppendUtf8AsCp932(bytes, lines[i]))
      return Fail(path.string() + ": line " + std::to_string(i + 1) + " holds a character outside CP932");
    EndLinesWithCrLf(bytes, start);
    bytes += "\r\n";
  }
  return SaveFileAtomically(path, bytes);
}

Status SaveFileAtomically(const fs::path& path, std::string_view bytes) {
  TextOutFile out;
  if (!out.Open(path)) return Fail("cannot create " + path.string());
  out.WriteRaw(bytes);
  return out.Commit();
}

}  // namespace dravik::platform
