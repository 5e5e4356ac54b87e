#include "torvane/analysis/input_line.h"

#include <optional>
#include <string>

#include "platform/file_numbers.h"

namespace dravik::torvane {

const char* InputLineKindName(InputLineKind kind) {
  switch (kind) {
    case InputLineKind::GAIBU: return "GAIBU";
    case InputLineKind::SYUTYU: return "SYUTYU";
    case InputLineKind::TOBUNP: return "TOBUNP";
    case InputLineKind::ZAISHITSU: return "ZAISHITSU";
    case InputLineKind::DOSO: return "DOSO";
    case InputLineKind::SETSUTEN: return "SETSUTEN";
    case InputLineKind::BUZAI: return "BUZAI";
    case InputLineKind::PILE: return "PILE";
    case InputLineKind::END: return "END";
    case InputLineKind::TH: return "TH";
  }
  return "TH";
}

namespace {

InputLineKind HeaderKind(double code) {
  if (code == 1000) return InputLineKind::ZAISHITSU;
  if (code == 1001) return InputLineKind::DOSO;
  if (code == 1011) return InputLineKind::SETSUTEN;
  if (code == 1111) return InputLineKind::BUZAI;
  if (code == 1101) return InputLineKind::PILE;
  if (code == 1110) return InputLineKind::GAIBU;
  if (code == 100) return InputLineKind::SYUTYU;
  if (code == 101) return InputLineKind::TOBUNP;
  return InputLineKind::END;
}

}  // namespace

Status ClassifyInputLine(std::string_view text, CInputLine& line) {
  line.Values.fill(0.0);
  line.FieldCount = 0;
  line.Kind = InputLineKind::TH;
  // A comment line holds no value.
  if (!text.empty() && text.front() == '$') return {};
  // A field is the text between commas with every CR in it dropped; most
  // hold none and are read where they stand.
  std::string withoutCr;
  auto store = [&](std::string_view field) -> Status {
    if (field.find('\r') != std::string_view::npos) {
      withoutCr.clear();
      for (char ch : field)
        if (ch != '\r') withoutCr += ch;
      field = withoutCr;
    }
    if (line.FieldCount >= kMaxLineValues) {
      return Fail("a line holds more than " + std::to_string(kMaxLineValues) + " values");
    }
    // Every field holds one number: "12x", "abc" or an empty field would
    // read as 12 or 0, a value the analysis-data builder never wrote.
    const std::optional<double> value = platform::ReadFileNumber(field);
    if (!value) {
      return Fail("field " + std::to_string(line.FieldCount + 1) + ": " + platform::WhyNotFileNumber(field));
    }
    line.Values[line.FieldCount++] = *value;
    return {};
  };
  bool ended = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch != ',' && ch != '\n') continue;
    if (auto ok = store(text.substr(start, i - start)); !ok) return ok;
    start = i + 1;
    if (ch == '\n') {
      ended = true;
      break;
    }
  }
  // A last line without its line end keeps its last value.
  if (!ended) {
    const std::string_view last = text.substr(start);
    if (last.find_first_not_of('\r') != std::string_view::npos) {
      if (auto ok = store(last); !ok) return ok;
    }
  }
  line.Kind = line.FieldCount == 2 ? HeaderKind(line.Values[0]) : InputLineKind::TH;
  return {};
}

}  // namespace dravik::torvane
