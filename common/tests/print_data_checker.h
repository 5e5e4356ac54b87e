#pragma once
// A checker of written print data for the tests of every program that writes
// it: reads a chapter file and every template and figure it places, the way
// the viewer would have to, and lists what does not fit together.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dravik::printdata::testing {

// A page template as read back: its kind and the numbers of its fields.
struct TemplateFields {
  bool Table = false;
  std::set<int> Fields;
};

// Reads a template; problems are appended to `problems`.
TemplateFields ReadTemplate(const std::filesystem::path& file, std::vector<std::string>& problems);

// Reads a figure and checks its title line, size line and commands.
void CheckFigure(const std::filesystem::path& file, std::vector<std::string>& problems);

// Checks a chapter file: the title and header lines, every command, every
// placed template and figure present in the chapter's folder and sound, and
// every field line naming a field of the template it fills (the template
// placed or made the running header last). Empty when all is well.
std::vector<std::string> CheckChapterFile(const std::filesystem::path& file);

// Every line of the file ends in CR LF (the last one too), no CR or LF stands
// alone, and the bytes decode as CP932.
std::vector<std::string> CheckTextBytes(const std::filesystem::path& file);

// CheckChapterFile for every .PDT of the folder and CheckTextBytes for every
// .PDT, .PFM and .PZK.
std::vector<std::string> CheckPrintDataFolder(const std::filesystem::path& folder);

}  // namespace dravik::printdata::testing
