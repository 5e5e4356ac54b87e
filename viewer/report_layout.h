#pragma once
// The report as pages: every chapter file of a folder laid out page by page
// by the rules of layout_rules.md beside this file.

#include <filesystem>
#include <string>
#include <vector>

#include "viewer/page.h"
#include "viewer/print_files.h"

namespace dravik::viewer {

struct ChapterInfo {
  std::string fileName;
  std::string title;     // line 1 of the file, UTF-8
  std::string date;      // "yy/mm/dd hh:mm"
  std::string jobTitle;  // UTF-8
  int firstPage = 0;
};

struct Report {
  std::vector<ChapterInfo> chapters;
  std::vector<Page> pages;
  std::vector<Warning> warnings;
};

// Reads and lays out every chapter file "WDX_*.PDT" of `folder`, in ASCII
// order of their names, each starting a new page.
Report LayOutFolder(const std::filesystem::path& folder);

// Lays out the given chapter files of `folder`.
Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles);

// Draws page `index` of the report with its margins: the job title and the
// run date above the body, the page number below it.
void PaintPage(const Report& report, int index, PagePainter& painter);

}  // namespace dravik::viewer
