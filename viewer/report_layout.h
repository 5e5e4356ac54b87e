#pragma once
// The report as pages: every chapter file of a folder laid out page by page
// by the rules of layout_rules.md beside this file.

#include <filesystem>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "viewer/page.h"

namespace dravik::viewer {

struct ChapterInfo {
  std::string fileName;
  std::string title;     // line 1 of the file, UTF-8
  std::string date;      // "yy/mm/dd hh:mm"
  std::string jobTitle;  // UTF-8
  int firstPage = 0;
};

struct PagePlan;

// The report of a folder, laid out into a page index: what each page holds
// (headings and slices of the placed templates and figures) but not the
// page itself. A page is drawn when it is asked for, its figures read from
// their files then, so that memory stays flat whatever the page count.
class Report {
 public:
  Report();
  Report(Report&&) noexcept;
  Report& operator=(Report&&) noexcept;
  ~Report();

  std::vector<ChapterInfo> chapters;
  // Each place and reason once: those of reading and laying out, then those
  // of the pages drawn so far.
  std::vector<Warning> warnings;

  int PageCount() const;
  // The chapter that page `index` belongs to.
  int PageChapter(int index) const;
  // Page `index` with its margins: the job title and the run date above the
  // body, the page number below it.
  Page DrawPage(int index);

 private:
  friend Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles);
  friend Report LayOutFolder(const std::filesystem::path& folder);
  void AddWarning(Warning warning);

  std::unique_ptr<PrintFolder> ownFolder_;
  PrintFolder* folder_ = nullptr;
  std::vector<Chapter> chapterFiles_;
  std::vector<PagePlan> plans_;
  std::set<std::tuple<std::string, int, std::string>> seen_;
};

// Reads and lays out every chapter file "WDX_*.PDT" of `folder`, in ASCII
// order of their names, each starting a new page.
Report LayOutFolder(const std::filesystem::path& folder);

// Lays out the given chapter files of `folder`, which must outlive the
// report.
Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles);

// Draws a page on a painter.
void PaintPage(const Page& page, PagePainter& painter);

}  // namespace dravik::viewer
