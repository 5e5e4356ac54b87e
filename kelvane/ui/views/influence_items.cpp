#include "kelvane/ui/views/influence_items.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/basic_numbers.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace dravik::kelvane::ui {
namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

InfluenceItemReader::InfluenceItemReader(const std::filesystem::path& path) {
  platform::TextInFile file;
  if (!file.Open(path)) return;
  opened_ = true;
  std::string line;
  while (file.ReadLine(line)) {
    // A line that is no CP932 keeps its bytes: its numbers still read.
    AddLine(platform::Cp932ToUtf8(line).value_or(line));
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
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    r.AddLine(line);
    start = end + 1;
  }
  return r;
}

void InfluenceItemReader::AddLine(const std::string& line) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string::npos) {
      items_.push_back(line.substr(start));
      return;
    }
    items_.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

const std::string* InfluenceItemReader::Next() {
  if (next_ >= items_.size()) return nullptr;
  return &items_[next_++];
}

std::optional<double> InfluenceItemReader::Real() {
  const std::string* item = Next();
  if (!item) return std::nullopt;
  const std::string t = Trimmed(*item);
  if (t.empty()) return std::nullopt;
  // Digits, sign, point and exponent only: strtod would also take hexadecimal
  // forms, infinities and NaN, none of which a table holds.
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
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
  const std::string* item = Next();
  if (!item) return std::nullopt;
  return *item;
}

}  // namespace dravik::kelvane::ui
