#include "printed_relations.h"

#include <gtest/gtest.h>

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

// Half a unit of the last decimal printed.
double HalfPrintedUnit(const std::string& number) {
  const std::size_t point = number.find('.');
  double h = 0.5;
  if (point != std::string::npos)
    for (std::size_t k = point + 1; k < number.size(); ++k) h /= 10.0;
  return h;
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
  const double hx = HalfPrintedUnit(a), hy = HalfPrintedUnit(b);
  if (sign == "≦") return x - hx <= y + hy;
  if (sign == "≧") return x + hx >= y - hy;
  if (sign == "<") return x - hx < y + hy;
  if (sign == ">") return x + hx > y - hy;
  return false;
}

std::vector<PrintedRelation> PrintedRelations(const fs::path& pdt) {
  std::vector<PrintedRelation> relations;
  const std::map<std::string, std::string> signs = {{platform::Utf8ToCp932("≦").value(), "≦"},
                                                    {platform::Utf8ToCp932("≧").value(), "≧"},
                                                    {"<", "<"},
                                                    {">", ">"}};
  for (const Placement& p : PlacementsOf(pdt)) {
    for (const auto& [field, text] : p.fields) {
      for (std::size_t at = 0; at < text.size(); ++at) {
        // A double-byte character is passed whole: its second byte may
        // look like a sign.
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
        std::optional<PrintedNumber> left = PrintedNumberBefore(text, at);
        std::string leftText;
        if (left) {
          leftText = text.substr(left->begin, left->end - left->begin);
        } else if (text.find_first_not_of(' ') == at) {
          // The check under its value: the field before holds the number.
          const auto value = p.fields.find(field - 1);
          if (value != p.fields.end())
            if (const auto last = LastPrintedNumber(value->second))
              leftText = value->second.substr(last->begin, last->end - last->begin);
        }
        if (right && !leftText.empty()) {
          const std::string rightText = text.substr(right->begin, right->end - right->begin);
          relations.push_back({pdt.filename().string(), p.pfm, field, PrintedUtf8(text),
                               leftText + " " + sign + " " + rightText, HoldsAsPrinted(leftText, sign, rightText)});
        }
        at += width - 1;
      }
    }
  }
  return relations;
}

}  // namespace dravik::mirolet::testing
