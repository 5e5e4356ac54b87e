#pragma once
// One line of the analysis input split into its comma-separated numbers and
// named: a section header (two values, the first a section code) or a data
// line.

#include <array>
#include <string_view>

#include "platform/result.h"

namespace dravik::torvane {

// A line holds at most this many values.
inline constexpr int kMaxLineValues = 32;

// Section headers by their code; END for any other two-value line, TH for a
// line that is not two values (a data line).
enum class InputLineKind { GAIBU, SYUTYU, TOBUNP, ZAISHITSU, DOSO, SETSUTEN, BUZAI, PILE, END, TH };

const char* InputLineKindName(InputLineKind kind);

class CInputLine {
 public:
  std::array<double, kMaxLineValues> Values{};
  int FieldCount = 0;
  InputLineKind Kind = InputLineKind::TH;
};

// A line whose first character is "$" is a comment: no values, TH.
// Splits `text` (one line, with or without its line end) at commas and the
// line end, reads each field as one number (platform::ReadFileNumber) and
// names the line by its field count and first value. Values the line does not
// have are 0. Fails when the line holds more than 32 values, and on a field
// that is not one number of the size the files hold (empty, "abc", "12x",
// "inf", "1e308"), naming the field.
Status ClassifyInputLine(std::string_view text, CInputLine& line);

}  // namespace dravik::torvane
