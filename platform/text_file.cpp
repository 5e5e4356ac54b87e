#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "platform/cp932.h"
#include "platform/deferred_sync.h"
#include "platform/file_numbers.h"
#include "platform/memory_files.h"
#include "platform/simple_format.h"

namespace dravik::platform {
namespace fs = std::filesystem;

// ---------------------------------------------------------------- reading

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// Why the system refused, worded as the program's other messages are; the
// rarer reasons keep the system's own text.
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
  if (MemoryFiles* memory = MemoryFilesInUse(); memory && memory->Get(path, memoryBytes_)) {
    inMemory_ = true;
    memoryTaken_ = false;
    return true;
  }
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBlockBytes);
  block_ = buffer_.get();
  return true;
}

void TextInFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  inMemory_ = false;
  memoryBytes_.clear();
  pos_ = end_ = 0;
}

bool TextInFile::Fill() {
  if (pos_ < end_) return true;
  if (inMemory_) {
    // The whole file is one block.
    if (memoryTaken_) return false;
    memoryTaken_ = true;
    block_ = memoryBytes_.data();
    pos_ = 0;
    end_ = memoryBytes_.size();
    return end_ > 0;
  }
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
  const char* begin = block_ + pos_;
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
  const int c = static_cast<unsigned char>(block_[pos_++]);
  if (c == '\r') {
    if (Fill() && block_[pos_] == '\n') {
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

TextOutFile::~TextOutFile() { Abandon(); }

namespace {

// The descriptor of a file that goes to the memory files; never a real one.
constexpr int kInMemory = std::numeric_limits<int>::max();

}  // namespace

bool TextOutFile::Open(const fs::path& path) {
  Abandon();
  target_ = path;
  if (MemoryFiles* memory = MemoryFilesInUse()) {
    memory_ = memory;
    fd_ = kInMemory;
    pending_ = TakeBuffer();
    memoryBytes_.clear();
    failed_ = false;
    writeError_ = 0;
    lineEnds_ = 0;
    unwritableLine_ = 0;
    unwritableValue_ = 0.0;
    return true;
  }
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // A name no other file has, made here rather than by mkstemp so that the
  // file is created with the ordinary permissions of a new file (the umask
  // applied), as the target would be.
  thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const std::string stem = (folder / ("." + path.filename().string() + ".")).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem;
    std::uint64_t bits = random();
    for (int k = 0; k < 6; ++k, bits /= 62) name.push_back(kLetters[bits % 62]);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temp_ = std::move(name);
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
    if (errno != EEXIST) return false;
  }
  return false;
}

void TextOutFile::DropOld() {
  if (oldFd_ >= 0) ::close(oldFd_);
  oldFd_ = -1;
}

void TextOutFile::Flush() {
  if (memory_) {
    memoryBytes_ += pending_;
    pending_.clear();
    return;
  }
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
  if (fd_ < 0) return Fail(target_.string() + " を作成できません");
  if (unwritableLine_ != 0) {
    Abandon();
    return Fail(target_.filename().string() + " line " + std::to_string(unwritableLine_) + " would hold " +
                UnwritableNumberText(unwritableValue_) +
                ", not a finite number of the size these files hold (the calculation overflows or divides by "
                "zero there); the file is not written");
  }
  if (memory_) {
    Flush();
    GiveBack(pending_);
    const bool ok = !failed_;
    if (ok) memory_->Put(target_, std::move(memoryBytes_));
    memoryBytes_ = std::string();
    memory_ = nullptr;
    fd_ = -1;
    if (!ok) return Fail("cannot write " + target_.string());
    return {};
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
  if (memory_) {
    memory_ = nullptr;
    fd_ = -1;
    GiveBack(pending_);
    memoryBytes_ = std::string();
    return;
  }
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

// The whole file, or nothing when it cannot be opened. A read that fails on
// the way ends the text there, as a line read of TextInFile does.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
  if (MemoryFiles* memory = MemoryFilesInUse()) {
    std::string bytes;
    if (memory->Get(path, bytes)) return bytes;
  }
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
  if (!bytes) return Fail(path.string() + " を開けません");
  std::vector<std::string> lines;
  lines.reserve(LineCountOf(*bytes));
  ForEachLine(*bytes, [&](std::string_view line) {
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

Result<std::vector<std::string>> ReadTextLinesUtf8(const fs::path& path, int* notTextLine) {
  if (notTextLine) *notTextLine = 0;
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail(path.string() + " を開けません");
  std::vector<std::string> lines;
  // The whole file is converted at once and then split: CR and LF are
  // the same single byte in both encodings and never the second byte of a
  // CP932 character, so the lines of the converted text are the converted
  // lines. A line that ends in the first byte of a character fails either way
  // (that byte followed by CR or LF is no character). Only a file that fails
  // is converted again line by line, to name the line. The converted text is
  // kept in a buffer of the thread, whose room serves the next file.
  thread_local std::string text;
  text.clear();
  if (AppendCp932AsUtf8(text, *bytes)) {
    lines.reserve(LineCountOf(text));
    ForEachLine(text, [&](std::string_view line) {
      lines.emplace_back(line);
      return true;
    });
    // The room of a large file is not held for the rest of the run.
    if (text.capacity() > (std::size_t{1} << 20)) std::string().swap(text);
    return lines;
  }
  // The lines are converted one by one up to the line that fails; a string
  // for each line only when every line converts after all.
  if (const int line = FirstNotTextLine(*bytes, text); line > 0) {
    if (notTextLine) *notTextLine = line;
    return Fail(path.string() + ": line " + std::to_string(line) + " is not CP932 text");
  }
  ForEachLine(*bytes, [&](std::string_view each) { return AppendCp932AsUtf8(lines.emplace_back(), each); });
  return lines;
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

void Utf8Text::Unmap::operator()(void* address) const { ::munmap(address, size); }

Result<Utf8Text> ReadTextUtf8(const fs::path& path, int* notTextLine) {
  if (notTextLine) *notTextLine = 0;
  Utf8Text result;
  const MemoryFiles* memory = MemoryFilesInUse();
  if (!memory || !memory->Holds(path)) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(path.string() + " を開けません");
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      const auto size = static_cast<std::size_t>(info.st_size);
      // Populated at once: the pages of a file just written are in the
      // cache, and taking them in one call spares a fault for each.
      void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (address != MAP_FAILED) result.mapped_ = std::unique_ptr<void, Utf8Text::Unmap>(address, {size});
    }
    ::close(fd);
  }
  std::string_view bytes;
  std::optional<std::string> read;
  if (result.mapped_) {
    bytes = {static_cast<const char*>(result.mapped_.get()), result.mapped_.get_deleter().size};
  } else {
    read = ReadWholeFile(path);
    if (!read) return Fail(path.string() + " を開けません");
    bytes = *read;
  }
  if (HoldsAsciiAlone(bytes)) {
    if (read) result.converted_ = std::make_unique<const std::string>(std::move(*read));
  } else {
    auto text = std::make_unique<std::string>();
    if (!AppendCp932AsUtf8(*text, bytes)) {
      if (const int line = FirstNotTextLine(bytes, *text); line > 0) {
        if (notTextLine) *notTextLine = line;
        return Fail(path.string() + ": line " + std::to_string(line) + " is not CP932 text");
      }
      // Every line converts on its own after all: the text is made of them.
      text->clear();
      ForEachLine(bytes, [&](std::string_view each) {
        AppendCp932AsUtf8(*text, each);
        text->push_back('\n');
        return true;
      });
    }
    result.converted_ = std::move(text);
    result.mapped_.reset();
  }
  result.text_ = result.converted_ ? std::string_view(*result.converted_) : bytes;
  const std::string_view text = result.text_;
  result.lineCount_ = LineEndsIn(text) + (!text.empty() && text.back() != '\n' ? 1 : 0);
  return result;
}

Result<Utf8TextLines> ReadTextLinesUtf8Views(const fs::path& path, int* notTextLine) {
  if (notTextLine) *notTextLine = 0;
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail(path.string() + " を開けません");
  auto text = std::make_unique<std::string>();
  // Text of ASCII alone converts to the same bytes, which are then kept as
  // they were read.
  if (HoldsAsciiAlone(*bytes)) {
    *text = std::move(*bytes);
  } else if (!AppendCp932AsUtf8(*text, *bytes)) {
    if (const int line = FirstNotTextLine(*bytes, *text); line > 0) {
      if (notTextLine) *notTextLine = line;
      return Fail(path.string() + ": line " + std::to_string(line) + " is not CP932 text");
    }
    // Every line converts on its own after all: the text is made of them.
    text->clear();
    ForEachLine(*bytes, [&](std::string_view each) {
      AppendCp932AsUtf8(*text, each);
      text->push_back('\n');
      return true;
    });
  }
  Utf8TextLines result;
  result.lines.reserve(LineCountOf(*text));
  ForEachLine(*text, [&](std::string_view line) {
    result.lines.push_back(line);
    return true;
  });
  result.text = std::move(text);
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
