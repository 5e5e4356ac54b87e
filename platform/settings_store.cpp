#include "platform/settings_store.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/text_file.h"

namespace dravik::platform {
namespace fs = std::filesystem;
namespace {

// section -> key -> value
using Sections = std::map<std::string, std::map<std::string, std::string>>;

// Values may hold any character; a backslash, a line feed and a carriage
// return are escaped so that one value stays on one line.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

Sections Load(const fs::path& file) {
  Sections sections;
  std::ifstream in(file, std::ios::binary);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      current = Unescape(line.substr(1, line.size() - 2));
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    sections[current][Unescape(line.substr(0, eq))] = Unescape(line.substr(eq + 1));
  }
  return sections;
}

Status Store(const fs::path& file, const Sections& sections) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ostringstream out;
  for (const auto& [section, keys] : sections) {
    out << '[' << Escape(section) << "]\n";
    for (const auto& [key, value] : keys) {
      out << Escape(key) << '=' << Escape(value) << '\n';
    }
  }
  return SaveFileAtomically(file, out.str());
}

}  // namespace

SettingsStore::SettingsStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path SettingsStore::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "dravik";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "dravik";
  return fs::current_path() / ".dravik";
}

fs::path SettingsStore::FileOf(const std::string& application) const {
  return folder_ / (application + ".ini");
}

std::string SettingsStore::Get(const std::string& application, const std::string& section, const std::string& key,
                               const std::string& fallback) const {
  Sections s = Load(FileOf(application));
  auto sec = s.find(section);
  if (sec == s.end()) return fallback;
  auto it = sec->second.find(key);
  return it == sec->second.end() ? fallback : it->second;
}

Status SettingsStore::Set(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  // Keys are the program's own names; '=' separates key and value on disk.
  if (key.empty() || key.find('=') != std::string::npos) return Fail("not a settings key: " + key);
  Sections s = Load(FileOf(application));
  s[section][key] = value;
  return Store(FileOf(application), s);
}

Status SettingsStore::Remove(const std::string& application, const std::string& section, const std::string& key) {
  Sections s = Load(FileOf(application));
  auto sec = s.find(section);
  if (sec == s.end() || sec->second.erase(key) == 0) return {};
  return Store(FileOf(application), s);
}

}  // namespace dravik::platform
