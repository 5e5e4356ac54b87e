#include "platform/text_file.h"
#include "platform/stale_temporary_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>

#include "platform/cp932.h"
#include "platform/deferred_sync.h"
#include "platform/file_numbers.h"
#include "platform/simple_format.h"

namespace dravik::platform {
namespace fs = std::filesystem;

// ---------------------------------------------------------------- reading

namespace {
constexpr std::size_t kBlockBytes = 64 * 1024;
}  // namespace

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空き容量が足りません";
    case EACCES:
    case EPERM:
      return "アクセスが拒否されました";
    case EROFS:
      return "読み取り専用の場所です";
    case ENOENT:
    case ENOTDIR:
      return "フォルダが見つかりません";
    case EIO:
      return "ディスクの読み書きに失敗しました";
    default:
      return std::strerror(error);
  }
}

namespace {

// True when the next bytes read from `fd` are `bytes`.
bool NextBytesAre(int fd, std::string_view bytes) {
  thread_local const std::unique_ptr<char[]> scratch = std::make_unique_for_overwrite<char[]>(kBlockBytes);
  while (!bytes.empty()) {
    const ssize_t n = ::read(fd, scratch.get(), std::min(bytes.size(), kBlockBytes));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || std::memcmp(scratch.get(), bytes.data(), static_cast<std::size_t>(n)) != 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Write buffers of the files committed before, kept for the next files of
// the thread: a run writes hundreds of files one after another, and a buffer
// made anew for each grows through a string of reallocations.
std::vector<std::string>& SpareBuffers() {
  thread_local std::vector<std::string> spare;
  return spare;
}

std::string TakeBuffer() {
  std::vector<std::string>& spare = SpareBuffers();
  if (spare.empty()) {
    std::string buffer;
    buffer.reserve(kBlockBytes);
    return buffer;
  }
  std::string buffer = std::move(spare.back());
  spare.pop_back();
  return buffer;
}

void GiveBack(std::string& buffer) {
  std::vector<std::string>& spare = SpareBuffers();
  buffer.clear();
  if (buffer.capacity() > 0 && spare.size() < 4) spare.push_back(std::move(buffer));
  buffer = std::string();
}

bool AtEndOf(int fd) {
  char c;
  ssize_t n;
  do {
    n = ::read(fd, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n == 0;
}

}  // namespace

TextInFile::~TextInFile() { Close(); }

bool TextInFile::Open(const fs::path& path) {
  Close();
  lineEnds_ = 0;
  lineNumber_ = 0;
  pos_ = end_ = 0;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBlockBytes);
  return true;
}

void TextInFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = end_ = 0;
}

bool TextInFile::Fill() {
  if (pos_ < end_) return true;
  if (fd_ < 0) return false;
  pos_ = end_ = 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.get(), kBlockBytes);
    if (n > 0) {
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    // A read error ends the text as the end of the file does.
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

std::size_t TextInFile::TakeRun(std::string& to, std::size_t limit) {
  const char* begin = buffer_.get() + pos_;
  const std::size_t available = std::min(end_ - pos_, limit);
  // The line end is looked for with the C library's search, which takes many
  // bytes a step: a CR, where there is one, stands just before the LF.
  const void* lf = std::memchr(begin, '\n', available);
  std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : available;
  if (const void* cr = std::memchr(begin, '\r', n)) n = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
  to.append(begin, n);
  pos_ += n;
  return n;
}

int TextInFile::GetChar() {
  if (!Fill()) return EOF;
  const int c = static_cast<unsigned char>(buffer_[pos_++]);
  if (c == '\r') {
    if (Fill() && buffer_[pos_] == '\n') {
      ++pos_;
      ++lineEnds_;
      return '\n';
    }
    return c;
  }
  if (c == '\n') ++lineEnds_;
  return c;
}

bool TextInFile::AtEnd() { return !Fill(); }

bool TextInFile::GetLine(std::string& line, std::size_t maxBytes) {
  if (!IsOpen() || maxBytes == 0 || !Fill()) return false;
  // Something is left, so the line read is not empty.
  lineNumber_ = lineEnds_ + 1;
  line.clear();
  while (line.size() < maxBytes) {
    if (TakeRun(line, maxBytes - line.size()) > 0) continue;
    const int c = GetChar();
    if (c == EOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return true;
}

bool TextInFile::ReadLine(std::string& line) {
  if (!IsOpen() || !Fill()) return false;
  lineNumber_ = lineEnds_ + 1;
  line.clear();
  for (;;) {
    if (TakeRun(line, std::string::npos) > 0) continue;
    const int c = GetChar();
    if (c == EOF || c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  return true;
}

// ---------------------------------------------------------------- writing

namespace {
// The letters after the mark in a temporary file's name.
constexpr std::size_t kTemporarySuffixLength = 6;
// What follows the target's name: a word no engineer gives a file of his
// own, so that removing the files of this naming removes nothing of his
// (".NEWFILE.QDM.backup" is his).
constexpr std::string_view kTemporaryMark = ".dravik-tmp.";
constexpr char kTemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  // ".", at least one character of the target's name, the mark, the suffix.
  const std::size_t tail = kTemporaryMark.size() + kTemporarySuffixLength;
  if (name.size() < 2 + tail || name.front() != '.') return false;
  if (name.substr(name.size() - tail, kTemporaryMark.size()) != kTemporaryMark) return false;
  for (char c : name.substr(name.size() - kTemporarySuffixLength))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

int CreateTemporaryFileFor(const fs::path& target, fs::path& temp) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A name no other file has, made here rather than by mkstemp so that the
  // file is created with the ordinary permissions of a new file (the umask
  // applied), as the target would be.
  thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  const std::string stem = (folder / ("." + target.filename().string() + std::string(kTemporaryMark))).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem;
    std::uint64_t bits = random();
    for (std::size_t k = 0; k < kTemporarySuffixLength; ++k, bits /= 62) name.push_back(kTemporaryLetters[bits % 62]);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temp = std::move(name);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

Result<int> RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && IsTemporaryFileName(it->path().filename().string())) stale.push_back(it->path());
  }
  if (error) return Fail(folder.string() + ": " + error.message());
  int removed = 0;
  for (const fs::path& path : stale) {
    if (fs::remove(path, error)) ++removed;
    else if (error) return Fail(path.string() + ": " + error.message());
  }
  return removed;
}

TextOutFile::~TextOutFile() { Abandon(); }

bool TextOutFile::Open(const fs::path& path) {
  Abandon();
  target_ = path;
  fs::path temp;
  const int fd = CreateTemporaryFileFor(path, temp);
  if (fd < 0) {
    openError_ = errno;
    return false;
  }
  openError_ = 0;
  fd_ = fd;
  temp_ = std::move(temp);
  pending_ = TakeBuffer();
  // Only a plain file is followed: a link or anything else is replaced.
  oldFd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat st {};
  if (oldFd_ >= 0 && (::fstat(oldFd_, &st) != 0 || !S_ISREG(st.st_mode))) DropOld();
  pending_.clear();
  failed_ = false;
  writeError_ = 0;
  lineEnds_ = 0;
  unwritableLine_ = 0;
  unwritableValue_ = 0.0;
  return true;
}

void TextOutFile::DropOld() {
  if (oldFd_ >= 0) ::close(oldFd_);
  oldFd_ = -1;
}

void TextOutFile::Flush() {
  if (oldFd_ >= 0 && !NextBytesAre(oldFd_, pending_)) DropOld();
  std::size_t done = 0;
  while (done < pending_.size() && !failed_) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      failed_ = true;
      writeError_ = n < 0 ? errno : ENOSPC;
    }
  }
  pending_.clear();
}

void TextOutFile::Append(std::string_view bytes) {
  // Most writes are a line or less, far from filling the block.
  if (pending_.size() + bytes.size() < kBlockBytes) {
    pending_.append(bytes);
    return;
  }
  while (!bytes.empty()) {
    const std::size_t room = kBlockBytes - std::min(pending_.size(), kBlockBytes);
    const std::size_t n = std::min(room, bytes.size());
    pending_.append(bytes.data(), n);
    bytes.remove_prefix(n);
    if (pending_.size() >= kBlockBytes) Flush();
  }
}

void TextOutFile::Write(std::string_view bytes) {
  if (fd_ < 0) {
    failed_ = true;
    return;
  }
  for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n')) {
    ++lineEnds_;
    Append(bytes.substr(0, i));
    Append("\r\n");
    bytes.remove_prefix(i + 1);
  }
  Append(bytes);
}

void TextOutFile::WriteRaw(std::string_view bytes) {
  if (fd_ < 0) {
    failed_ = true;
    return;
  }
  Append(bytes);
}

void TextOutFile::Printf(const char* format, ...) {
  if (fd_ < 0) {
    failed_ = true;
    return;
  }
  va_list args;
  va_start(args, format);
  // The conversions the batch programs write most are formatted, their
  // reals checked and their line ends written as CR LF in one walk over the
  // format, straight into the block; any other format is checked and then
  // formatted by the C library.
  std::optional<double> bad;
  std::size_t lineEnds = 0;
  const std::size_t start = pending_.size();
  va_list simple;
  va_copy(simple, args);
  const bool simplyFormatted =
      AppendSimpleFormat(pending_, format, simple, {unwritableLine_ == 0 ? &bad : nullptr, false}, &lineEnds);
  va_end(simple);
  if (simplyFormatted) {
    va_end(args);
    if (bad && unwritableLine_ == 0) {
      unwritableLine_ = lineEnds_ + 1;
      unwritableValue_ = *bad;
    }
    lineEnds_ += lineEnds;
    if (pending_.size() >= kBlockBytes) Flush();
    return;
  }
  pending_.resize(start);
  bad.reset();
  if (unwritableLine_ == 0) {
    va_list check;
    va_copy(check, args);
    bad = FirstUnwritableNumber(format, check);
    va_end(check);
  }
  thread_local std::string text;
  text.clear();
  const bool formatted = AppendFormat(text, format, args);
  va_end(args);
  if (bad && unwritableLine_ == 0) {
    unwritableLine_ = lineEnds_ + 1;
    unwritableValue_ = *bad;
  }
  if (formatted) {
    Write(text);
  } else {
    failed_ = true;
  }
}

Status TextOutFile::Commit() {
  if (fd_ < 0) {
    if (openError_ != 0) return Fail(target_.string() + " を作成できません（" + SystemReason(openError_) + "）");
    return Fail(target_.string() + " を作成できません");
  }
  if (unwritableLine_ != 0) {
    Abandon();
    return Fail(target_.filename().string() + " line " + std::to_string(unwritableLine_) + " would hold " +
                UnwritableNumberText(unwritableValue_) +
                ", not a finite number of the size these files hold (the calculation overflows or divides by "
                "zero there); the file is not written");
  }
  if (!failed_ && oldFd_ >= 0 && NextBytesAre(oldFd_, pending_) && AtEndOf(oldFd_)) {
    // The target holds these bytes already: it stays, flushed like a new one.
    GiveBack(pending_);
    const bool synced = DeferSyncOf(target_) || ::fsync(oldFd_) == 0;
    const int error = errno;
    DropOld();
    ::close(fd_);
    fd_ = -1;
    unlink(temp_.c_str());
    if (!synced) return Fail(target_.string() + " に書き込めません（" + SystemReason(error) + "）");
    return {};
  }
  DropOld();
  Flush();
  bool ok = !failed_;
  int error = writeError_ != 0 ? writeError_ : EIO;
  if (ok && !DeferSyncOf(target_) && ::fsync(fd_) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd_) != 0 && ok) {
    ok = false;
    error = errno;
  }
  fd_ = -1;
  GiveBack(pending_);
  if (!ok) {
    unlink(temp_.c_str());
    return Fail(target_.string() + " に書き込めません（" + SystemReason(error) + "）");
  }
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  if (ec) {
    unlink(temp_.c_str());
    return Fail(target_.string() + " を置き換えられません（" + SystemReason(ec.value()) + "）");
  }
  return {};
}

void TextOutFile::Abandon() {
  DropOld();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    GiveBack(pending_);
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

// The whole file, or nothing when it cannot be opened: read into memory, so
// that what the caller holds is its own whatever happens to the file later.
// A read that fails on the way ends the text there, as a line read of
// TextInFile does.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat info {};
  // The size known beforehand is read in one call; a file that grows on the
  // way is read on to its end.
  std::size_t room = kBlockBytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    room = static_cast<std::size_t>(info.st_size) + 1;
  for (;;) {
    const std::size_t start = bytes.size();
    bytes.resize(start + room);
    const ssize_t n = ::read(fd, bytes.data() + start, room);
    if (n < 0 && errno == EINTR) {
      bytes.resize(start);
      continue;
    }
    bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n <= 0) break;
    room = kBlockBytes;
  }
  ::close(fd);
  return bytes;
}

// Calls `take` with each line of `bytes` without its line end: a line ends
// at LF, a CR right before the LF is dropped, and the text after the last LF
// is a line when there is any.
template <class Take>
bool ForEachLine(std::string_view bytes, Take take) {
  for (std::string_view line; TakeTextLine(bytes, line);)
    if (!take(line)) return false;
  return true;
}

// The LF bytes of `bytes`, each found by memchr, which takes a line of the
// files at a step where a loop over the bytes takes one byte.
std::size_t LineEndsIn(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) ++count;
  return count;
}

std::size_t LineCountOf(std::string_view bytes) { return LineEndsIn(bytes) + 1; }

// The number (from 1) of the first line of `bytes` that is not CP932 text,
// 0 when every line is. The lines are converted one by one into one text,
// which is all a damaged file needs.
int FirstNotTextLine(std::string_view bytes, std::string& scratch) {
  int line = 0;
  const bool converted = ForEachLine(bytes, [&](std::string_view each) {
    ++line;
    scratch.clear();
    return AppendCp932AsUtf8(scratch, each);
  });
  return converted ? 0 : line;
}

bool HoldsAsciiAlone(std::string_view bytes) {
  // Every byte looked at, eight at a step, with no early way out: the files
  // are megabytes of ASCII text, for which the loop never stops early.
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes.data() + i, 8);
    any |= eight;
  }
  for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
  return (any & 0x8080808080808080ull) == 0;
}

// The UTF-8 text of the whole file `path`, the one reading of every
// whole-file reader of UTF-8 text. A file of ASCII text alone, as the check
// files of a calculation are, is its own UTF-8 text and is kept as read.
// Any other text is converted at once: CR and LF are the same single byte in
// both encodings and never the second byte of a CP932 character, so the
// lines of the converted text are the converted lines. Only a file that
// fails is converted again line by line, to name the line.
Result<std::string> ReadUtf8Text(const fs::path& path, int* notTextLine) {
  if (notTextLine) *notTextLine = 0;
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail(path.string() + " を開けません");
  if (HoldsAsciiAlone(*bytes)) return std::move(*bytes);
  std::string text;
  if (AppendCp932AsUtf8(text, *bytes)) return text;
  if (const int line = FirstNotTextLine(*bytes, text); line > 0) {
    if (notTextLine) *notTextLine = line;
    return Fail(path.string() + ": line " + std::to_string(line) + " is not CP932 text");
  }
  // Every line converts on its own after all (a line that ends in the first
  // byte of a character): the text is made of them.
  text.clear();
  ForEachLine(*bytes, [&](std::string_view each) {
    AppendCp932AsUtf8(text, each);
    text.push_back('\n');
    return true;
  });
  return text;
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

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(LineCountOf(text));
  ForEachLine(text, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

}  // namespace

Result<std::vector<std::string>> ReadTextLinesBytes(const fs::path& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail(path.string() + " を開けません");
  return LinesOf(*bytes);
}

Result<std::vector<std::string>> ReadTextLinesUtf8(const fs::path& path, int* notTextLine) {
  auto text = ReadUtf8Text(path, notTextLine);
  if (!text) return Fail(text.error());
  return LinesOf(*text);
}

bool TakeTextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  std::size_t end = rest.find('\n');
  const std::size_t next = end == std::string_view::npos ? rest.size() : end + 1;
  if (end == std::string_view::npos) {
    end = rest.size();
  } else if (end > 0 && rest[end - 1] == '\r') {
    --end;
  }
  line = rest.substr(0, end);
  rest.remove_prefix(next);
  return true;
}

Result<Utf8Text> ReadTextUtf8(const fs::path& path, int* notTextLine) {
  auto text = ReadUtf8Text(path, notTextLine);
  if (!text) return Fail(text.error());
  Utf8Text result;
  result.text_ = std::make_unique<const std::string>(std::move(*text));
  const std::string_view whole = *result.text_;
  result.lineCount_ = LineEndsIn(whole) + (!whole.empty() && whole.back() != '\n' ? 1 : 0);
  return result;
}

Result<Utf8TextLines> ReadTextLinesUtf8Views(const fs::path& path, int* notTextLine) {
  auto text = ReadUtf8Text(path, notTextLine);
  if (!text) return Fail(text.error());
  Utf8TextLines result;
  result.text = std::make_unique<const std::string>(std::move(*text));
  result.lines.reserve(LineCountOf(*result.text));
  ForEachLine(*result.text, [&](std::string_view line) {
    result.lines.push_back(line);
    return true;
  });
  return result;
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

Utf8LinesOutFile::Utf8LinesOutFile(const fs::path& path) : path_(path) {
  if (!out_.Open(path)) failure_ = path.string() + " を作成できません（" + SystemReason(errno) + "）";
}

void Utf8LinesOutFile::Write(std::string_view text) {
  // About a block of whole lines at a time: CR and LF are single bytes in
  // both encodings, so a block of lines converts as its lines would one by
  // one. The block's room serves every file of the thread.
  thread_local std::string block;
  while (!text.empty() && failure_.empty()) {
    std::size_t end = text.size();
    if (end > kBlockBytes) {
      const std::size_t lineEnd = text.rfind('\n', kBlockBytes - 1);
      end = lineEnd == std::string_view::npos ? text.find('\n', kBlockBytes) : lineEnd;
      end = end == std::string_view::npos ? text.size() : end + 1;
    }
    const std::string_view lines = text.substr(0, end);
    block.clear();
    if (!AppendUtf8AsCp932(block, lines)) {
      // Only a text that fails is converted again line by line, to name
      // the line.
      std::size_t line = linesWritten_;
      ForEachLine(lines, [&](std::string_view each) {
        ++line;
        block.clear();
        return AppendUtf8AsCp932(block, each);
      });
      out_.Abandon();
      failure_ = path_.string() + ": line " + std::to_string(line) + " holds a character outside CP932";
      return;
    }
    out_.Write(block);
    linesWritten_ += LineEndsIn(lines);
    text.remove_prefix(end);
  }
}

Status Utf8LinesOutFile::Commit() {
  if (!failure_.empty()) {
    out_.Abandon();
    return Fail(failure_);
  }
  return out_.Commit();
}

Status WriteTextUtf8(const fs::path& path, std::string_view text) {
  Utf8LinesOutFile out(path);
  out.Write(text);
  return out.Commit();
}

Status SaveFileAtomically(const fs::path& path, std::string_view bytes) {
  TextOutFile out;
  if (!out.Open(path)) return Fail(path.string() + " を作成できません（" + SystemReason(errno) + "）");
  out.WriteRaw(bytes);
  return out.Commit();
}

}  // namespace dravik::platform
