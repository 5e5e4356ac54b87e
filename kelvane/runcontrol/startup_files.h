#pragma once
// The small files in the program folder that configure the desktop program
// when it starts: SYSVER.DAT (the installed version a.b.c) and ZPr_Hoko (two
// orientation flags of the block plan figure). No program writes them.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace dravik::kelvane {

// The items of a text as the forms run time's "Input #" reads them: leading
// blanks are skipped; an item that begins with a double quote runs to the
// closing quote (quotes not kept) and whatever follows up to the next comma
// or line end is passed over; any other item ends at the first comma or line
// end, with trailing blanks dropped. Line ends and commas both separate items.
std::vector<std::string> DelimitedItems(std::string_view text);

// The first item of SYSVER.DAT in `programFolder`. A missing or unreadable
// file, or one whose first item is empty, is a failure: the version of the data files
// the program writes would be unknown.
Result<std::string> ReadSystemVersion(const std::filesystem::path& programFolder);

// 30000 + 1000a + 100b + c from characters 1, 3 and 5 of the version text
// a.b.c, each a digit or else 0 (so 1.10.2 gives 31100 and "" gives 30000).
// A first digit of 3 or more gives a number beyond 16 bits, which the input
// data files cannot carry: that is a failure.
Result<std::int16_t> MakeVersionNumber(std::string_view versionText);

// PlanOrientation from ZPr_Hoko in `programFolder`: two items, each read from
// its first five characters as an integer. [0] 0 puts the sea on the left of
// the plan, [1] 0 labels the upper end of the left edge 左. A missing file,
// a missing item or an item that is not an integer is a failure.
Result<std::array<std::int16_t, 2>> ReadOrientationFlags(const std::filesystem::path& programFolder);

}  // namespace dravik::kelvane
