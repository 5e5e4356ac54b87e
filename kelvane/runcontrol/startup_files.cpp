#include "kelvane/runcontrol/startup_files.h"

#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

Result<std::string> ReadWholeText(const std::filesystem::path& path) {
  auto lines = platform::ReadTextLinesUtf8(path);
  if (!lines) return Fail(path.filename().string() + " を読み込めません: " + lines.error());
  std::string text;
  for (const std::string& line : *lines) text += line + "\n";
  return text;
}

// The item's first five characters (the whole item when shorter) as an
// integer: blanks around it allowed, nothing else.
bool ParseFlag(std::string_view item, std::int16_t& flag) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < item.size() && chars < 5; ++chars) {
    ++end;
    while (end < item.size() && (static_cast<unsigned char>(item[end]) & 0xC0) == 0x80) ++end;
  }
  std::string_view text = item.substr(0, end);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');  // at most five characters: no overflow
  }
  flag = static_cast<std::int16_t>(negative ? -value : value);
  return true;
}

}  // namespace

std::vector<std::string> DelimitedItems(std::string_view text) {
  std::vector<std::string> items;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos >= text.size()) break;
    std::string item;
    if (text[pos] == '"') {
      std::size_t close = text.find('"', pos + 1);
      if (close == std::string_view::npos) close = text.size();
      item = std::string(text.substr(pos + 1, close - pos - 1));
      pos = close + 1;
      while (pos < text.size() && text[pos] != ',' && text[pos] != '\n') ++pos;
    } else {
      std::size_t end = pos;
      while (end < text.size() && text[end] != ',' && text[end] != '\n') ++end;
      std::size_t last = end;
      while (last > pos && IsBlank(text[last - 1])) --last;
      item = std::string(text.substr(pos, last - pos));
      pos = end;
    }
    items.push_back(std::move(item));
    if (pos < text.size()) ++pos;  // the comma or the line end
  }
  return items;
}

Result<std::string> ReadSystemVersion(const std::filesystem::path& programFolder) {
  auto text = ReadWholeText(programFolder / "SYSVER.DAT");
  if (!text) return Error{text.error()};
  auto items = DelimitedItems(*text);
  if (items.empty() || items.front().empty()) return Fail("SYSVER.DAT にバージョンがありません");
  return items.front();
}

Result<std::int16_t> MakeVersionNumber(std::string_view versionText) {
  auto digit = [&](std::size_t position) {
    if (position > versionText.size()) return 0;
    char c = versionText[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  int version = 30000 + 1000 * digit(1) + 100 * digit(3) + digit(5);
  if (version > 32767)
    return Fail("バージョン " + std::string(versionText) + " は入力データファイルに記録できません");
  return static_cast<std::int16_t>(version);
}

Result<std::array<std::int16_t, 2>> ReadOrientationFlags(const std::filesystem::path& programFolder) {
  auto text = ReadWholeText(programFolder / "ZPr_Hoko");
  if (!text) return Error{text.error()};
  auto items = DelimitedItems(*text);
  std::array<std::int16_t, 2> flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (i >= items.size()) return Fail("ZPr_Hoko の設定が足りません");
    if (!ParseFlag(items[i], flags[i]))
      return Fail("ZPr_Hoko の " + std::to_string(i + 1) + " 番目の設定 \"" + items[i] + "\" が整数ではありません");
  }
  return flags;
}

}  // namespace dravik::kelvane
