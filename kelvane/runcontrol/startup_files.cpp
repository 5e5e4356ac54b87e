#include "kelvane/runcontrol/startup_files.h"

#include "platform/file_numbers.h"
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

// The item as one whole number of 16 bits (platform::ReadFileInteger):
// "123456" is no flag cut to its first five characters, "1x" none read as 1.
bool ParseFlag(std::string_view item, std::int16_t& flag) {
  const std::optional<int> value = platform::ReadFileInteger(item);
  if (!value || *value < -32768 || *value > 32767) return false;
  flag = static_cast<std::int16_t>(*value);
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
