#pragma once
// The relations a report prints with their numbers: "0.744 ≦ 0.70",
// "σwd 62.429" over " ≦ 120.0", "pw 0.0250 > 0.0183", read back from its
// print data and judged on the numbers as printed. A printed number stands
// for every value that rounds to it (0.744 for 0.7435 to 0.7445), so a
// relation holds as printed when some values the two numbers stand for
// satisfy it; "0.700 > 0.70" of a stored 0.7004 holds, "0.744 ≦ 0.70" does
// not.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dravik::mirolet::testing {

// The placements of a chapter file (.PDT) in order: the template's name
// without ".PFM" and its fields (number → text, CP932).
struct Placement {
  std::string pfm;
  std::map<int, std::string> fields;
};
std::vector<Placement> PlacementsOf(const std::filesystem::path& pdt);

struct PrintedRelation {
  std::string file;   // the chapter file
  std::string pfm;    // the template placed
  int field = 0;      // the field that holds the sign
  std::string cell;      // the field's text (UTF-8)
  std::string relation;  // the two numbers and the sign as printed
  bool holds = false;
};

// Every relation in the fields of a chapter file (.PDT): a sign ≦, ≧, <, >
// with a number right after it, and right before it either a number in the
// same field or, where the field opens with the sign, the last number of
// the field before it (the list cells' value above its check). A sign
// between words ("pw ≦ 0.75pb") states a rule, not a comparison, and is
// not read.
std::vector<PrintedRelation> PrintedRelations(const std::filesystem::path& pdt);

// True when `a sign b` holds for values that round to a and b as printed.
bool HoldsAsPrinted(const std::string& a, const std::string& sign, const std::string& b);

}  // namespace dravik::mirolet::testing
