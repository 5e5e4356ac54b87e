#pragma once
// A checker of written print data for the tests of every program that writes
// it and for pdtlint: reads a chapter file and every template and figure it
// places, with the grammar the viewer reads them by (print_data_reader.h),
// and lists what does not fit together.
//
// Two kinds of finding: problems, which no print data may have, and
// deviations, which some shipped templates have by design (a table row whose
// cell count differs from the declared columns); a test lists the deviations
// it expects.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dravik::printdata::testing {

struct Findings {
  std::vector<std::string> Problems;
  std::vector<std::string> Deviations;
};

// A page template as read back: its kind and the numbers of its fields.
struct TemplateFields {
  bool Table = false;
  std::set<int> Fields;
  std::vector<std::string> TextLines;  // a text template's lines, as written
};

// Reads a template and checks its form: its own name on line 1; a text
// template's line count; a table's shape, one width per declared column,
// alignment codes 1-3, border codes of four digits 0-3, "@" for a joined
// cell; "$S" and "$U" closed by "$Z" within each text line or cell.
TemplateFields ReadTemplate(const std::filesystem::path& file, Findings& findings);
// The same, keeping the problems only.
TemplateFields ReadTemplate(const std::filesystem::path& file, std::vector<std::string>& problems);

// Reads a figure and checks its title line, size line and commands.
void CheckFigure(const std::filesystem::path& file, std::vector<std::string>& problems);

// Checks a chapter file: the title line; the header line exactly as the
// report writes it (six numbers "%4d", eight blanks, a job title of at most
// 63 bytes); every command; a figure-only placement with the figure name at
// column 21 after every "$N1" heading; exactly three blanks between a
// template and its figure; "$T"/"$L" paired and not nested; markup closed in
// headings and field values; every placed template and figure present in
// the chapter's folder and sound; every field line naming a field of the
// template it fills (the template placed or made the running header last);
// every line of a text template, with the fields of its placement filled,
// within the 92 columns of the page body (a double-byte character two, the
// markup none, trailing blanks none, as the viewer counts them).
Findings InspectChapterFile(const std::filesystem::path& file);
// The problems of InspectChapterFile (empty when all is well).
std::vector<std::string> CheckChapterFile(const std::filesystem::path& file);

// Every line of the file ends in CR LF (the last one too), no CR or LF stands
// alone, and the bytes decode as CP932.
std::vector<std::string> CheckTextBytes(const std::filesystem::path& file);

// InspectChapterFile for every .PDT of the folder (with the templates and
// figures it places) and CheckTextBytes for every .PDT, .PFM and .PZK. A
// template no chapter places is not read: some are written that no print
// data refers to.
Findings InspectPrintDataFolder(const std::filesystem::path& folder);
// The problems of InspectPrintDataFolder.
std::vector<std::string> CheckPrintDataFolder(const std::filesystem::path& folder);

}  // namespace dravik::printdata::testing
