#include "kelvane/data/input_lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kelvane/common/str_tool.h"
#include "platform/basic_numbers.h"
#include "platform/file_numbers.h"

namespace dravik::kelvane {
namespace {

bool HoldsLineBreak(std::string_view text) {
  return text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name a line's label gives its fields: "     $杭全長,鋼管杭の非線形モデル"
// names them "杭全長,鋼管杭の非線形モデル".
std::string_view LabelName(std::string_view label) {
  const std::size_t dollar = label.find('$');
  if (dollar == std::string_view::npos) return {};
  return Trimmed(label.substr(dollar + 1));
}

// "12 行目の「杭全長」の": where a damaged file goes wrong, the label's
// name left out when the line has none.
std::string DamagedAt(int lineNumber, std::string_view what) {
  std::string place = std::to_string(lineNumber) + " 行目の";
  if (!what.empty()) place += "「" + std::string(what) + "」の";
  return place;
}

}  // namespace

std::string TooWideMessage(int lineNumber, std::string_view what, int fieldNumber, std::string_view field) {
  const std::string place = DamagedAt(lineNumber, what);
  return "開こうとしているファイルは壊れています（" + place + " " + std::to_string(fieldNumber) + " 番目の値「" +
         std::string(Trimmed(field)) + "」は欄に収まる数ではありません）。\r読み込みを中止しました";
}

std::string CannotWriteMessage(int lineNumber, const std::string& what) {
  return "入力データファイルを書き込めません。\r" + std::to_string(lineNumber) + " 行目: " + what;
}

std::string_view CharSlice(std::string_view utf8, std::size_t start, std::size_t count) {
  auto isLead = [](unsigned char c) { return (c & 0xC0) != 0x80; };
  std::size_t pos = 0;
  std::size_t chars = 0;
  while (pos < utf8.size() && chars < start) {
    ++pos;
    while (pos < utf8.size() && !isLead(static_cast<unsigned char>(utf8[pos]))) ++pos;
    ++chars;
  }
  std::size_t begin = pos;
  chars = 0;
  while (pos < utf8.size() && chars < count) {
    ++pos;
    while (pos < utf8.size() && !isLead(static_cast<unsigned char>(utf8[pos]))) ++pos;
    ++chars;
  }
  return utf8.substr(begin, pos - begin);
}

double FieldLimit(int width) {
  double limit = 1.0;
  for (int k = 0; k < width; ++k) limit *= 10.0;
  return limit;
}

std::optional<double> FieldNumber(std::string_view field) {
  if (Trimmed(field).empty()) return std::nullopt;
  const std::optional<double> value = platform::ReadFileNumber(field);
  // The input data keeps no negative zero: "-0.000" is 0, as it always read.
  if (value && *value == 0.0) return 0.0;
  return value;
}

std::string_view RunOn(std::string_view rest) {
  std::size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t' && rest[end] != '$') ++end;
  return rest.substr(0, end);
}

bool RunsOver(std::string_view field, std::string_view rest) {
  const bool fieldEndsInText = !field.empty() && field.back() != ' ' && field.back() != '\t';
  return fieldEndsInText && !RunOn(rest).empty();
}

std::optional<std::string> RunOverRefusal(std::string_view field, std::string_view rest, int lineNumber,
                                          std::string_view what, int fieldNumber) {
  // A number wider than its field runs on into the next field's columns or
  // the label: cut at the column it would read as another number ("-1e308"
  // over 13 columns as -1e3, 1 000 as 1). Every writer of these files leaves
  // a blank before each field after the first and before the label.
  if (!RunsOver(field, rest)) return std::nullopt;
  return TooWideMessage(lineNumber, what, fieldNumber, std::string(field) + std::string(RunOn(rest)));
}

Result<double> FieldValue(std::string_view field, std::string_view rest, int width, int lineNumber,
                          std::string_view what, int fieldNumber) {
  if (auto refusal = RunOverRefusal(field, rest, lineNumber, what, fieldNumber)) return Fail(std::move(*refusal));
  // A field read as 0 because it is blank or cut off by the end of its line
  // would give the row another meaning, and a row that lost a value puts
  // every later value one field off.
  if (Trimmed(field).empty()) return Fail(MissingValueMessage(lineNumber, what, fieldNumber));
  // "2x.000" would read as 2 and "*****" as 0: a value that no writer puts
  // there, taken as another number the engineer never sees.
  if (!platform::HasOneNumberForm(field)) return Fail(NotANumberMessage(lineNumber, what, fieldNumber, field));
  // An exponent lets a field of 11 characters hold 1E+308, which no writer
  // of these files can write back and the calculation would carry as an
  // overflow: the number of a field is one its width holds written out.
  const std::optional<double> value = FieldNumber(field);
  if (!value || std::abs(*value) >= FieldLimit(width))
    return Fail(TooWideMessage(lineNumber, what, fieldNumber, field));
  return *value;
}

std::string NotAnIntegerMessage(int lineNumber, std::string_view field) {
  return "開こうとしているファイルは壊れています（" + std::to_string(lineNumber) + " 行目の " +
         std::string(Trimmed(field)) + " は整数の欄に収まりません）。\r読み込みを中止しました";
}

std::string TextAfterFieldsMessage(int lineNumber, std::string_view what, std::string_view text) {
  const std::string place = DamagedAt(lineNumber, what);
  return "開こうとしているファイルは壊れています（" + place + "最後の値の後ろに「" + std::string(Trimmed(text)) +
         "」があります）。\r読み込みを中止しました";
}

std::string NotANumberMessage(int lineNumber, std::string_view what, int fieldNumber, std::string_view field) {
  const std::string place = DamagedAt(lineNumber, what);
  return "開こうとしているファイルは壊れています（" + place + " " + std::to_string(fieldNumber) + " 番目の値「" +
         std::string(Trimmed(field)) + "」が数値ではありません）。\r読み込みを中止しました";
}

std::string OutsideRangeMessage(int lineNumber, std::string_view what, int fieldNumber, int value, int lo, int hi) {
  const std::string place = DamagedAt(lineNumber, what);
  return "開こうとしているファイルは壊れています（" + place + " " + std::to_string(fieldNumber) + " 番目の値 " +
         std::to_string(value) + " が " + std::to_string(lo) + "～" + std::to_string(hi) +
         " にありません）。\r読み込みを中止しました";
}

void SectionIo::Within(int value, int lo, int hi, int fieldNumber, std::string_view what) {
  if (Writing() || !ok() || (value >= lo && value <= hi)) return;
  Fail(OutsideRangeMessage(NextLineNumber() - 1, what, fieldNumber, value, lo, hi));
}

void FailAtTheEnd(SectionIo& io) {
  if (io.Writing()) return;
  while (io.ok() && io.HasLinesLeft(1)) io.PassOver();
  io.PassOver();
}

std::string MissingValueMessage(int lineNumber, std::string_view what, int fieldNumber) {
  const std::string place = DamagedAt(lineNumber, what);
  return "開こうとしているファイルは壊れています（" + place + " " + std::to_string(fieldNumber) +
         " 番目の値がありません）。\r読み込みを中止しました";
}

std::string MisplacedSectionMessage(int lineNumber, std::string_view keyword, std::string_view found) {
  // A long line is shown by its beginning: enough to find it in the file.
  constexpr std::size_t kShownChars = 40;
  std::string shown(CharSlice(Trimmed(found), 0, kShownChars));
  if (shown.size() < Trimmed(found).size()) shown += "…";
  return "開こうとしているファイルは壊れています（" + std::to_string(lineNumber) + " 行目は「" +
         std::string(keyword) + "」のはずですが「" + shown + "」です）。\r読み込みを中止しました";
}

std::string BeyondTheEndMessage(int lineNumber) {
  return "開こうとしているファイルは壊れています（" + std::to_string(lineNumber) +
         " 行目から後ろに、最後の項目の後の行があります）。\r読み込みを中止しました";
}

std::string EndsEarlyMessage(int lineNumber) {
  return "開こうとしているファイルは途中で終わっています（" + std::to_string(lineNumber) +
         " 行目がありません）。\r読み込みを中止しました";
}

std::string NotTextMessage(const std::string& path, int lineNumber) {
  return path + "\r開こうとしているファイルの " + std::to_string(lineNumber) +
         " 行目は文字として読めません（Shift-JIS のテキストではありません）。\r読み込みを中止しました";
}

// ---------------------------------------------------------------- writing

void LineWriter::AddText(std::string_view text) {
  if (!ok()) return;
  if (HoldsLineBreak(text)) {
    Fail(CannotWriteMessage(NextLineNumber(), "文字列に改行が含まれています"));
    return;
  }
  text_ += text;
  LineDone();
}

void LineWriter::LineDone() {
  text_ += '\n';
  ++lineCount_;
  // A block's worth goes on to the file, and the room is used again.
  constexpr std::size_t kHandedOnBytes = 60 * 1024;
  if (file_ && text_.size() >= kHandedOnBytes) {
    file_->Write(text_);
    text_.clear();
  }
}

std::vector<std::string> LineWriter::lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(lineCount_));
  std::string_view rest = text_;
  for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  return lines;
}

namespace {

std::uint64_t FieldTextHash(std::uint64_t bits, std::string_view pattern, int width) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the pattern
  for (const char c : pattern) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  h ^= bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) * 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;  // the bits of the slot index come from the whole key
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace

std::optional<std::string_view> LineWriter::FieldText(double value, std::string_view pattern, int width) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint64_t hash = FieldTextHash(bits, pattern, width);
  const std::uint64_t tag = hash >> 32 << 32;
  if (fieldTextIndex_.empty()) fieldTextIndex_.resize(4096);
  std::size_t mask = fieldTextIndex_.size() - 1;
  std::size_t at = hash & mask;
  for (; fieldTextIndex_[at] != 0; at = (at + 1) & mask) {
    const std::uint64_t slot = fieldTextIndex_[at];
    if ((slot >> 32 << 32) != tag) continue;
    const FieldTextEntry& entry = fieldTextEntries_[(slot & 0xFFFFFFFFu) - 1];
    if (entry.bits != bits || entry.width != width) continue;
    const std::string_view store = fieldTextStore_;
    if (store.substr(entry.patternAt, entry.patternSize) == pattern)
      return store.substr(entry.patternAt + entry.patternSize, entry.textSize);
  }

  auto text = FormatRight(value, pattern, width);
  if (!text) return std::nullopt;
  if (2 * (fieldTextEntries_.size() + 1) > fieldTextIndex_.size()) {
    std::vector<std::uint64_t> index(2 * fieldTextIndex_.size());
    mask = index.size() - 1;
    for (std::size_t e = 0; e < fieldTextEntries_.size(); ++e) {
      const FieldTextEntry& kept = fieldTextEntries_[e];
      const std::uint64_t keptHash = FieldTextHash(
          kept.bits, std::string_view(fieldTextStore_).substr(kept.patternAt, kept.patternSize), kept.width);
      std::size_t to = keptHash & mask;
      while (index[to] != 0) to = (to + 1) & mask;
      index[to] = (keptHash >> 32 << 32) | (e + 1);
    }
    fieldTextIndex_ = std::move(index);
    at = hash & mask;
    while (fieldTextIndex_[at] != 0) at = (at + 1) & mask;
  }
  FieldTextEntry entry;
  entry.bits = bits;
  entry.width = width;
  entry.patternAt = static_cast<std::uint32_t>(fieldTextStore_.size());
  entry.patternSize = static_cast<std::uint32_t>(pattern.size());
  entry.textSize = static_cast<std::uint32_t>(text->size());
  fieldTextStore_ += pattern;
  fieldTextStore_ += *text;
  fieldTextEntries_.push_back(entry);
  fieldTextIndex_[at] = tag | fieldTextEntries_.size();
  return std::string_view(fieldTextStore_).substr(entry.patternAt + entry.patternSize, entry.textSize);
}

void LineWriter::Fields(std::initializer_list<Field> fields, std::string_view label) {
  if (!ok()) return;
  // The line is built at the end of the text and taken back when a field
  // is refused.
  const std::size_t start = text_.size();
  bool first = true;
  for (const Field& f : fields) {
    double value = f.integer ? static_cast<double>(*f.integer) : *f.real;
    if (!std::isfinite(value)) {
      text_.resize(start);
      Fail(CannotWriteMessage(NextLineNumber(), "値が数ではありません" + PlaceOf(label)));
      return;
    }
    const std::optional<std::string_view> text = FieldText(value, f.pattern, f.width);
    if (!text) {
      text_.resize(start);
      Fail(CannotWriteMessage(NextLineNumber(), "値 " + platform::GeneralNumberText(value) + " が " +
                                             std::to_string(f.width) + " 文字の欄に収まりません" +
                                             PlaceOf(label)));
      return;
    }
    // The calculation program reads these lines as blank-separated tokens: a
    // value that fills its field would run into the one before it.
    if (!first && (text->empty() || (*text)[0] != ' ')) {
      text_.resize(start);
      Fail(CannotWriteMessage(NextLineNumber(), "値 " + platform::GeneralNumberText(value) + " が " +
                                             std::to_string(f.width) +
                                             " 文字の欄を埋め、前の値と区切れません" + PlaceOf(label)));
      return;
    }
    text_ += *text;
    first = false;
  }
  text_ += label;
  LineDone();
}

namespace {

// The page of the window that edits each section of the file; the lines
// before the first section are the basic conditions.
struct SectionPage {
  std::string_view keyword;
  std::string_view page;
};
constexpr SectionPage kSectionPages[] = {
    {"$検討条件", "基本条件"},       {"$桟橋諸元", "基本条件"},          {"$法線平行方向", "基本条件"},
    {"$法線直角方向", "基本条件"},   {"$腐食", "基本条件"},              {"$ＲＣ上部工", "上部工"},
    {"$床版", "上部工"},             {"$梁", "上部工"},                  {"$杭寸法", "杭寸法"},
    {"$杭諸元 - カタログ値", "杭寸法"}, {"$土質条件", "土質条件"},        {"$他外力", "他外力"},
    {"$他外力（影響線）", "他外力"}, {"$集中荷重", "他外力"},            {"$杭頭断面力", "他外力"},
    {"$揚圧力の係数の設定", "他外力"}, {"$荷重の組み合わせ", "荷重の組み合わせ"},
    {"$杭本数の設定", "杭の本数設定"},
};

std::string_view Caption(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '$')) text.remove_prefix(1);
  return text;
}

}  // namespace

void LineWriter::Keyword(std::string_view text) {
  for (const SectionPage& known : kSectionPages)
    if (text == known.keyword) section_ = known.keyword;
  AddText(text);
}

std::string LineWriter::PlaceOf(std::string_view label) const {
  if (!pagesNamed_) return {};
  std::string_view page = "基本条件";
  for (const SectionPage& known : kSectionPages)
    if (section_ == known.keyword) page = known.page;
  std::string_view field = Caption(label);
  if (field.empty()) field = Caption(section_);
  std::string place = "（" + std::string(page);
  if (!field.empty()) place += "：" + std::string(field);
  return place + "）";
}

// The calculation program skips every line that begins with "$": a text it
// should read there would vanish and every later value be read one line off.
void LineWriter::Text(std::string& text) {
  if (!ok()) return;
  if (!text.empty() && text[0] == '$') {
    Fail(CannotWriteMessage(NextLineNumber(), "文字列が「$」で始まっています"));
    return;
  }
  AddText(text);
}

void LineWriter::TextNotRead(const std::string& text) { AddText(text); }

// ---------------------------------------------------------------- reading

const std::string* LineReader::NextLine() {
  if (!ok()) return nullptr;
  if (next_ >= lines_.size()) {
    Fail(EndsEarlyMessage(NextLineNumber()));
    return nullptr;
  }
  return &lines_[next_++];
}

void LineReader::Fields(std::initializer_list<Field> fields, std::string_view label) {
  const std::string* line = NextLine();
  if (!line) return;
  // Each field takes its width in characters from where the one before ended;
  // the label ("     $...") stands after the last field, where no reader
  // looks. A field that is blank, cut short by the end of the line or holds a
  // "$" is a value missing from the line.
  const int lineNumber = NextLineNumber() - 1;
  const std::string_view what = LabelName(label);
  std::string_view rest = *line;
  int fieldNumber = 0;
  for (const Field& f : fields) {
    ++fieldNumber;
    if (f.mayBeAbsent) {
      const std::string_view left = Trimmed(rest);
      if (left.empty() || left.front() == '$') {
        if (f.real) *f.real = 0.0;
        if (f.integer) *f.integer = 0;
        continue;
      }
    }
    std::string_view text = CharSlice(rest, 0, static_cast<std::size_t>(f.width));
    rest.remove_prefix(text.size());
    if (!f.kept) {
      if (auto refusal = RunOverRefusal(text, rest, lineNumber, what, fieldNumber)) {
        Fail(std::move(*refusal));
        return;
      }
      continue;
    }
    const Result<double> number = FieldValue(text, rest, f.width, lineNumber, what, fieldNumber);
    if (!number) {
      Fail(number.error());
      return;
    }
    const double value = *number;
    if (f.real) {
      *f.real = value;
    } else if (auto integer = platform::CInt(value); integer && *integer == value) {
      *f.integer = *integer;
    } else {
      // No writer puts a number outside −32768..32767, or one with a
      // fraction, into a 16-bit field: a count read as anything else would
      // make rows, layers or loads vanish silently, so the file is damaged.
      Fail(NotAnIntegerMessage(lineNumber, text));
      return;
    }
  }
  // After the last field only blanks or the label: "1.0x", "1.0   abc" or a
  // value too many belong to a line of another layout.
  const std::string_view after = Trimmed(rest);
  if (!after.empty() && after.front() != '$') Fail(TextAfterFieldsMessage(lineNumber, what, after));
}

// A section line in its place is what keeps the reader in step with the
// file: a line repeated or lost before it is found here, at the latest.
void LineReader::Keyword(std::string_view text) {
  const std::string* line = NextLine();
  if (!line) return;
  std::string_view found = *line;
  while (!found.empty() && (found.back() == ' ' || found.back() == '\t')) found.remove_suffix(1);
  if (found != text) Fail(MisplacedSectionMessage(NextLineNumber() - 1, text, *line));
}

void LineReader::End() {
  while (ok() && next_ < lines_.size()) {
    if (!Trimmed(lines_[next_]).empty()) {
      Fail(BeyondTheEndMessage(NextLineNumber()));
      return;
    }
    ++next_;
  }
}

void LineReader::Text(std::string& text) {
  if (const std::string* line = NextLine()) text = *line;
}

void LineReader::TextNotRead(const std::string&) { NextLine(); }

}  // namespace dravik::kelvane
