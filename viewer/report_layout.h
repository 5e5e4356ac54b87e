#pragma once
// The report as pages: every chapter file of a folder laid out page by page
// by the rules of layout_rules.md beside this file.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "platform/result.h"
#include "viewer/page.h"

namespace dravik::viewer {

struct ChapterInfo {
  std::string fileName;
  std::string title;     // line 1 of the file, UTF-8
  std::string date;      // "yy/mm/dd hh:mm"
  std::string jobTitle;  // UTF-8
  int firstPage = 0;
};

// A numbered heading as printed ("4-1. 床版－終局限界状態設計法"), UTF-8, its
// level (0 for "n.", 1 for "n-m.", 2 for "n-m-k.") and the 0-based page it
// is printed on: the report's table of contents. The heading of a
// figure-only page ("$N1 解析モデル図") is listed too, unnumbered, beside the
// numbered headings around it: at the level of the one before it, or of
// the one after it where that one is deeper, so that no numbered heading
// falls under it.
struct HeadingInfo {
  int level = 0;
  std::string title;
  int page = 0;
  bool numbered = true;
};

struct PagePlan;

// The report's table of contents as it is laid out, kept in a temporary
// file rather than in memory: a long report heads every moving-load figure
// and list, and its outline must not grow the viewer's memory page by page.
// Where no temporary file can be made it is kept in memory. An entry the
// file does not take (a full temporary folder) or does not give back whole
// is an error of the table of contents, never an outline cut short.
class ContentsFile {
 public:
  ContentsFile();
  ContentsFile(const ContentsFile&) = delete;
  ContentsFile& operator=(const ContentsFile&) = delete;
  ~ContentsFile();
  void Add(const HeadingInfo& entry);
  // Every entry in the order added; the first entry that could not be
  // written or read back whole, named, instead of those after it.
  Status ForEach(const std::function<void(const HeadingInfo&)>& each) const;

  // Where the file comes from: std::tmpfile, unless a test sets another
  // (one on a full file system); the opener set before. nullptr puts
  // std::tmpfile back.
  using Opener = std::FILE* (*)();
  static Opener SetOpener(Opener opener);

 private:
  std::FILE* file_ = nullptr;
  std::vector<HeadingInfo> kept_;  // without a file
  long long added_ = 0;
  long long bytes_ = 0;           // written for the entries added
  mutable std::string failure_;  // the first write that failed: every later reading fails too
};

// The report of a folder, laid out into a page index: where each page's
// layout starts in its chapter file, but neither the page nor its commands.
// A page is drawn when it is asked for, its commands and figures read from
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
  // The table of contents entry by entry (Contents), without holding it;
  // an error where its file did not keep it whole.
  Status ForEachContentsEntry(const std::function<void(const HeadingInfo&)>& each) const;

 private:
  friend Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles);
  friend Report LayOutFolder(const std::filesystem::path& folder);
  void AddWarning(Warning warning);

  std::unique_ptr<ContentsFile> contents_;

  std::unique_ptr<PrintFolder> ownFolder_;
  PrintFolder* folder_ = nullptr;
  std::vector<Chapter> chapterFiles_;
  std::vector<PagePlan> plans_;
  std::set<std::tuple<std::string, int, std::string>> seen_;
  // The running header and footer read again for the page drawn last, with
  // their chapter: the next page most often begins under the same ones.
  struct Running {
    int chapter = -1;
    std::uint64_t offset = 0;
    std::shared_ptr<const printdata::ChapterCommand> command;
  };
  Running lastRunning_[2];
};

// Reads and lays out every chapter file "WDX_*.PDT" of `folder`, in ASCII
// order of their names, each starting a new page.
Report LayOutFolder(const std::filesystem::path& folder);

// Lays out the given chapter files of `folder`, which must outlive the
// report.
Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles);

// The report's table of contents: its numbered headings and figure-page
// headings at their pages, and for a chapter file that prints no numbered
// heading (the input-data check list) its title, at the first level, at its
// first page, any figure-page heading of it below it. Empty where its
// temporary file did not keep it whole (ForEachContentsEntry says why).
std::vector<HeadingInfo> Contents(const Report& report);

// Draws a page on a painter.
void PaintPage(const Page& page, PagePainter& painter);

}  // namespace dravik::viewer
