#include "printed_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "platform/cp932.h"

namespace dravik::mirolet::testing {

namespace fs = std::filesystem;

namespace {

bool RelationDigit(char c) { return c >= '0' && c <= '9'; }
bool RelationLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number as printed: an optional minus, digits and an optional decimal
// part.
struct PrintedNumber {
  std::size_t begin = 0, end = 0;
};

// The number that ends where only blanks stand between it and `at`, if
// there is one and no letter or digit glues it to a word before it.
std::optional<PrintedNumber> PrintedNumberBefore(const std::string& t, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && t[end - 1] == ' ') --end;
  std::size_t begin = end;
  while (begin > 0 && (RelationDigit(t[begin - 1]) || t[begin - 1] == '.')) --begin;
  if (begin == end || !RelationDigit(t[end - 1])) return std::nullopt;
  if (begin > 0 && t[begin - 1] == '-') --begin;
  if (begin > 0 && (RelationLetter(t[begin - 1]) || t[begin - 1] == '$')) return std::nullopt;
  return PrintedNumber{begin, end};
}

// The number that opens after the blanks from `at`, not followed by a
// letter ("0.75pb" names a quantity, it is no limit).
std::optional<PrintedNumber> PrintedNumberAfter(const std::string& t, std::size_t at) {
  std::size_t begin = at;
  while (begin < t.size() && t[begin] == ' ') ++begin;
  std::size_t end = begin;
  if (end < t.size() && t[end] == '-') ++end;
  const std::size_t digits = end;
  while (end < t.size() && (RelationDigit(t[end]) || t[end] == '.')) ++end;
  if (end == digits || !RelationDigit(t[digits])) return std::nullopt;
  if (end < t.size() && RelationLetter(t[end])) return std::nullopt;
  return PrintedNumber{begin, end};
}

// The last number of a field, the value its check stands under.
std::optional<PrintedNumber> LastPrintedNumber(const std::string& t) {
  for (std::size_t at = t.size(); at > 0; --at) {
    if (!RelationDigit(t[at - 1])) continue;
    return PrintedNumberBefore(t, at);
  }
  return std::nullopt;
}

std::string PrintedUtf8(const std::string& cp932) {
  auto text = platform::Cp932ToUtf8(cp932);
  return text ? *text : cp932;
}

std::vector<std::string> PrintDataFileLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::vector<Placement> PlacementsOf(const fs::path& pdt) {
  std::vector<Placement> placements;
  EXPECT_TRUE(fs::exists(pdt)) << pdt;
  bool inside = false;
  for (const std::string& line : PrintDataFileLines(pdt)) {
    if (line.rfind("$", 0) == 0) {
      inside = (line.rfind("$0", 0) == 0 || line.rfind("$1", 0) == 0) && line.find(".PFM") != std::string::npos;
      if (inside) {
        const std::size_t end = line.find(".PFM");
        const std::size_t begin = line.find_last_of(' ', end) + 1;
        placements.push_back({line.substr(begin, end - begin), {}});
      }
      continue;
    }
    if (!inside || line.size() < 2 || line[0] < '0' || line[0] > '9' || line[1] < '0' || line[1] > '9') continue;
    placements.back().fields[std::atoi(line.substr(0, 2).c_str())] = line.size() > 2 ? line.substr(2) : "";
  }
  return placements;
}


bool HoldsAsPrinted(const std::string& a, const std::string& sign, const std::string& b) {
  const double x = std::atof(a.c_str()), y = std::atof(b.c_str());
  if (sign == "≦") return x <= y;
  if (sign == "≧") return x >= y;
  if (sign == "<") return x < y;
  if (sign == ">") return x > y;
  return false;
}

namespace {

// A page template as the chapter's placements fill it: a text template's
// lines, or nothing for a table, whose fields are read one by one.
struct TemplateText {
  bool table = false;
  std::vector<std::string> lines;
};

// The templates of one chapter file, each read once.
using TemplatesRead = std::map<fs::path, TemplateText>;

const TemplateText& TemplateOf(TemplatesRead& read, const fs::path& folder, const std::string& name) {
  const fs::path file = folder / (name + ".PFM");
  auto found = read.find(file);
  if (found != read.end()) return found->second;
  TemplateText t;
  const std::vector<std::string> lines = PrintDataFileLines(file);
  if (lines.size() >= 2) {
    t.table = lines[1].find(',') != std::string::npos;
    if (!t.table) t.lines.assign(lines.begin() + 2, lines.end());
  }
  return read.emplace(file, std::move(t)).first->second;
}

// A template line with its fields filled as the viewer fills them: "$NN"
// and the carets after it give way to the field's text, padded with blanks
// to the mark's width (a longer text pushes the rest of the line right).
std::string Filled(const std::string& line, const std::map<int, std::string>& fields) {
  std::string out;
  for (std::size_t k = 0; k < line.size();) {
    const unsigned char lead = static_cast<unsigned char>(line[k]);
    if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
      out.append(line, k, 2);
      k += 2;
      continue;
    }
    if (line[k] == '$' && k + 2 < line.size() && RelationDigit(line[k + 1]) && RelationDigit(line[k + 2])) {
      const int number = (line[k + 1] - '0') * 10 + (line[k + 2] - '0');
      std::size_t end = k + 3;
      while (end < line.size() && line[end] == '^') ++end;
      const auto value = fields.find(number);
      const std::string text = value != fields.end() ? value->second : std::string();
      out += text;
      if (text.size() < end - k) out.append(end - k - text.size(), ' ');
      k = end;
      continue;
    }
    out += line[k++];
  }
  return out;
}

// The relations of one text: each sign with a number right after it and,
// right before it, a number of the same text or, where the text opens with
// the sign, `before` (the last number of the field before it).
template <class Found>
void RelationsIn(const std::string& text, const std::string* before, Found found) {
  static const std::map<std::string, std::string> signs = {{platform::Utf8ToCp932("≦").value(), "≦"},
                                                           {platform::Utf8ToCp932("≧").value(), "≧"},
                                                           {"<", "<"},
                                                           {">", ">"}};
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A double-byte character is passed whole: its second byte may look
    // like a sign.
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    std::string sign;
    std::size_t width = 1;
    for (const auto& [bytes, name] : signs)
      if (text.compare(at, bytes.size(), bytes) == 0) sign = name, width = bytes.size();
    if (sign.empty()) {
      if (doubleByte) ++at;
      continue;
    }
    const std::optional<PrintedNumber> right = PrintedNumberAfter(text, at + width);
    std::string leftText;
    if (const std::optional<PrintedNumber> left = PrintedNumberBefore(text, at)) {
      leftText = text.substr(left->begin, left->end - left->begin);
    } else if (before != nullptr && text.find_first_not_of(' ') == at) {
      if (const auto last = LastPrintedNumber(*before)) leftText = before->substr(last->begin, last->end - last->begin);
    }
    if (right && !leftText.empty()) found(leftText, sign, text.substr(right->begin, right->end - right->begin));
    at += width - 1;
  }
}

}  // namespace

std::vector<PrintedRelation> PrintedRelations(const fs::path& pdt) {
  std::vector<PrintedRelation> relations;
  const std::string file = pdt.filename().string();
  TemplatesRead templates;
  for (const Placement& p : PlacementsOf(pdt)) {
    const TemplateText& t = TemplateOf(templates, pdt.parent_path(), p.pfm);
    if (!t.table) {
      for (const std::string& line : t.lines) {
        if (line.find('$') == std::string::npos) continue;
        const std::string filled = Filled(line, p.fields);
        RelationsIn(filled, nullptr, [&](const std::string& a, const std::string& sign, const std::string& b) {
          relations.push_back({file, p.pfm, -1, PrintedUtf8(filled), a + " " + sign + " " + b, HoldsAsPrinted(a, sign, b)});
        });
      }
      continue;
    }
    for (const auto& entry : p.fields) {
      // Named, not bound: a lambda below refers to them.
      const int field = entry.first;
      const std::string& text = entry.second;
      const auto previous = p.fields.find(field - 1);
      RelationsIn(text, previous != p.fields.end() ? &previous->second : nullptr,
                  [&](const std::string& a, const std::string& sign, const std::string& b) {
                    relations.push_back(
                        {file, p.pfm, field, PrintedUtf8(text), a + " " + sign + " " + b, HoldsAsPrinted(a, sign, b)});
                  });
    }
  }
  return relations;
}

std::vector<PrintedRelation> PrintedRelationsOfFolder(const fs::path& folder) {
  std::vector<fs::path> chapters;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) == 0 && entry.path().extension() == ".PDT") chapters.push_back(entry.path());
  }
  std::sort(chapters.begin(), chapters.end());
  std::vector<PrintedRelation> relations;
  for (const fs::path& pdt : chapters) {
    std::vector<PrintedRelation> more = PrintedRelations(pdt);
    relations.insert(relations.end(), more.begin(), more.end());
  }
  return relations;
}

}  // namespace dravik::mirolet::testing
