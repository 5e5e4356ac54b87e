#pragma once
// Right-aligned fixed-width number fields: every fixed-column text file of the
// desktop program is built from them, and its readers take the numbers back by
// column, so the width is a limit of each file format.

#include <string>
#include <string_view>

#include "platform/result.h"

namespace dravik::kelvane {

// The value formatted with the display pattern (see platform::FormatNumber),
// with blanks on the left to exactly `width` characters. A formatted text
// longer than the width is an error: the field is never cut.
Result<std::string> FormatRight(double value, std::string_view pattern, int width);

}  // namespace dravik::kelvane
