#include "kelvane/ui/views/influence_items.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/basic_numbers.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::kelvane::ui {

InfluenceItemReader::InfluenceItemReader(const std::filesystem::path& path) {
  platform::TextInFile file;
  if (!file.Open(path)) return;
  opened_ = true;
  std::string line;
  while (file.ReadLine(line)) {
    const std::size_t start = text_.size();
    // A line that is no CP932 keeps its bytes: its numbers still read.
    if (!platform::AppendCp932AsUtf8(text_, line)) text_.append(line);
    SplitLine(start);
  }
  file.Close();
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
    const std::size_t lineStart = r.text_.size();
    r.text_.append(line);
    r.SplitLine(lineStart);
    start = end + 1;
  }
  return r;
}

void InfluenceItemReader::SplitLine(std::size_t start) {
  // A comma is no part of a multi-byte character in UTF-8, nor a trail byte
  // in CP932, so the split is the same in either.
  for (;;) {
    const std::size_t comma = text_.find(',', start);
    if (comma == std::string::npos) {
      items_.push_back({start, text_.size() - start});
      text_.push_back('\0');
      return;
    }
    items_.push_back({start, comma - start});
    text_[comma] = '\0';
    start = comma + 1;
  }
}

const InfluenceItemReader::Item* InfluenceItemReader::Next() {
  if (next_ >= items_.size()) return nullptr;
  return &items_[next_++];
}

std::optional<double> InfluenceItemReader::Real() {
  const Item* item = Next();
  if (!item) return std::nullopt;
  std::string_view t = View(*item);
  const std::size_t first = t.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
  // Digits, sign, point and exponent only: strtod would also take hexadecimal
  // forms, infinities and NaN, none of which a table holds.
  if (t.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  // What follows the item's text (blanks, then its NUL) cannot continue a
  // number, so the conversion stops where it would in the item alone.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.data(), &end);
  if (end != t.data() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int16_t> InfluenceItemReader::Int() {
  const std::optional<double> v = Real();
  if (!v) return std::nullopt;
  auto i = platform::CInt(*v);
  if (!i) return std::nullopt;
  return *i;
}

std::optional<std::int16_t> InfluenceItemReader::Count() {
  const std::optional<double> v = Real();
  if (!v || *v < 0.0 || *v > 32766.0 || std::floor(*v) != *v) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

std::optional<std::string> InfluenceItemReader::Text() {
  const Item* item = Next();
  if (!item) return std::nullopt;
  return std::string(View(*item));
}

}  // namespace dravik::kelvane::ui
