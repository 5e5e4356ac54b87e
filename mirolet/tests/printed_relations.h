#pragma once
// The relations a report prints with their numbers: "0.744 ≦ 0.70",
// "σwd 62.429" over " ≦ 120.0", "pw 0.0250 > 0.0183", "0.154 ≦ 1.0" of a
// check line, read back from its print data and judged on the numbers as
// printed, as the reader of the page reads them: "120.0 > 120.0" of a
// stored 120.046 is false, however close the values it stands for.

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

// Every relation a chapter file (.PDT) prints: a sign ≦, ≧, <, > with a
// number right after it and a number right before it. In a text template
// the line as filled is read, the template's own text with its fields
// (a ratio's field, a sign's field, the template's "1.0"); in a table
// template each field, and where a field opens with the sign, the last
// number of the field before it (the list cells' value above its check).
// A sign between words ("pw ≦ 0.75pb") states a rule, not a comparison, and
// is not read. `field` is the field that holds the sign, -1 where the
// template's text does.
std::vector<PrintedRelation> PrintedRelations(const std::filesystem::path& pdt);

// The relations of every chapter file (WDX_*.PDT) of a folder.
std::vector<PrintedRelation> PrintedRelationsOfFolder(const std::filesystem::path& folder);

// True when `a sign b` holds of the numbers a and b as printed.
bool HoldsAsPrinted(const std::string& a, const std::string& sign, const std::string& b);

}  // namespace dravik::mirolet::testing
