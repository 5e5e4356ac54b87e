#include "kelvane/ui/views/influence_items.h"

#include <algorithm>
#include <array>

#include "platform/basic_numbers.h"
#include "platform/cp932.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane::ui {

InfluenceItemReader::InfluenceItemReader(const std::filesystem::path& path) {
  platform::TextInFile file;
  if (!file.Open(path)) return;
  opened_ = true;
  std::string bytes;
  std::string line;
  while (file.ReadLine(line)) bytes.append(line).push_back('\n');
  file.Close();
  // A line end is never the trail byte of a double-byte character, so a
  // table that is CP932 throughout converts as a whole just as it would line
  // by line. Otherwise each line is converted on its own: a line that is no
  // CP932 keeps its bytes, and its numbers still read.
  if (!platform::AppendCp932AsUtf8(text_, bytes)) {
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find('\n', start);
      const std::string_view lineBytes = std::string_view(bytes).substr(start, end - start);
      if (!platform::AppendCp932AsUtf8(text_, lineBytes)) text_.append(lineBytes);
      text_.push_back('\n');
      start = end + 1;
    }
  }
  SplitItems();
}

InfluenceItemReader InfluenceItemReader::FromText(const std::string& text) {
  InfluenceItemReader r;
  r.opened_ = true;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    r.text_.append(line).push_back('\n');
    start = end + 1;
  }
  r.SplitItems();
  return r;
}

void InfluenceItemReader::SplitItems() {
  // A line end is no part of a line, and a comma no part of a multi-byte
  // character in UTF-8 nor a trail byte in CP932: each of them ends an item,
  // whatever the encoding of the line.
  items_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), ',') +
                                          std::count(text_.begin(), text_.end(), '\n')));
  for (std::size_t lineStart = 0; lineStart < text_.size();) {
    const std::size_t lineEnd = text_.find('\n', lineStart);
    const std::string_view line = std::string_view(text_).substr(lineStart, lineEnd - lineStart);
    for (std::size_t start = 0;;) {
      const std::size_t comma = line.find(',', start);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      items_.push_back({lineStart + start, end - start});
      text_[lineStart + end] = '\0';
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    lineStart = lineEnd + 1;
  }
}

const InfluenceItemReader::Item* InfluenceItemReader::Next() {
  if (next_ >= items_.size()) return nullptr;
  return &items_[next_++];
}

std::optional<double> InfluenceItemReader::Real() {
  const Item* item = Next();
  if (!item) return std::nullopt;
  return platform::ReadFileNumber(View(*item));
}

std::optional<int> InfluenceItemReader::WholeNumber() {
  const Item* item = Next();
  if (!item) return std::nullopt;
  return platform::ReadFileInteger(View(*item));
}

std::optional<std::int16_t> InfluenceItemReader::Int() {
  // A code is a whole number: 2.5 is no code rounded to 2.
  const std::optional<int> v = WholeNumber();
  if (!v) return std::nullopt;
  auto i = platform::CInt(*v);
  if (!i) return std::nullopt;
  return *i;
}

std::optional<std::int16_t> InfluenceItemReader::Count() {
  const std::optional<int> v = WholeNumber();
  if (!v || *v < 0 || *v > 32766) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

std::optional<std::string> InfluenceItemReader::Text() {
  const Item* item = Next();
  if (!item) return std::nullopt;
  return std::string(View(*item));
}

}  // namespace dravik::kelvane::ui
