#include "viewer/report_layout.h"

#include <algorithm>

#include "viewer/block_drawing.h"

namespace dravik::viewer {

// What a page holds, before it is drawn: headings and slices of placed
// templates and figures at their body lines.
struct Slice {
  enum class What { Heading, Block };
  What what = What::Block;
  std::string heading;                    // CP932, numbered
  const ChapterCommand* command = nullptr;  // the placement, running header or footer
  int first = 0, count = 0;               // the template's lines or rows on this page
  bool withFigure = false;
  int line = 0;
};

struct PagePlan {
  int chapter = 0;
  std::vector<Slice> slices;
};

namespace {

using Kind = ChapterCommand::Kind;

// A UTF-8 title without the blanks, single- or double-byte, at either end.
std::string WithoutBlanksAround(std::string text) {
  static const std::string kBlanks[] = {" ", "\u3000"};
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string& blank : kBlanks) {
      if (text.size() >= blank.size() && text.compare(text.size() - blank.size(), blank.size(), blank) == 0) {
        text.resize(text.size() - blank.size());
        trimmed = true;
      }
      if (text.compare(0, blank.size(), blank) == 0) {
        text.erase(0, blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// Lines a placement takes: its template's, or its figure's where that is
// taller (the figure is drawn from the template's top-left corner).
int BlockLines(const ChapterCommand& c) {
  int lines = c.page ? c.page->Lines() : 0;
  if (c.figure) lines = std::max(lines, c.figure->Lines());
  return lines;
}

// Line `k` of a text template with nothing to print (no field either).
bool BlankLine(const ChapterCommand& c, int k) {
  if (!c.page || c.page->missing || c.page->table || k >= static_cast<int>(c.page->lines.size())) return false;
  const std::string& line = c.page->lines[static_cast<std::size_t>(k)];
  return line.find_first_not_of(' ') == std::string::npos;
}

class Paginator {
  // A heading waiting for the next placement: its numbered text (CP932) and
  // its level (0 for "$M0" to 2 for "$M2", -1 unnumbered).
  struct Pending {
    std::string text;
    int level = -1;
  };

 public:
  Paginator(std::vector<PagePlan>& pages, std::vector<HeadingInfo>& headings) : pages_(pages), headings_(headings) {}

  void LayOut(const Chapter& chapter, int chapterIndex) {
    chapter_ = chapterIndex;
    header_ = footer_ = nullptr;
    pending_.clear();
    NewPage();
    const std::vector<ChapterCommand>& commands = chapter.commands;
    for (std::size_t k = 0; k < commands.size(); ++k) {
      const ChapterCommand& c = commands[k];
      switch (c.kind) {
        case Kind::Heading:
          pending_.push_back({Numbered(c), c.level[0] == 'M' ? c.level[1] - '0' : -1});
          break;
        case Kind::Place:
          Place(c);
          break;
        case Kind::Header:
          header_ = c.page ? &c : nullptr;
          break;
        case Kind::Footer:
          footer_ = c.page ? &c : nullptr;
          break;
        case Kind::Keep:
          KeepTogether(c.keep + static_cast<int>(pending_.size()));
          break;
        case Kind::GroupBegin:
          KeepTogether(GroupLines(commands, k) + static_cast<int>(pending_.size()));
          break;
        case Kind::GroupEnd:
          break;
      }
    }
    PlaceHeadings();
  }

  // A page a break opened for blank lines alone, at a chapter's end, holds
  // nothing (its running header aside): the next chapter starts a page of
  // its own, and the report ends without it.
  void DropEmptyLastPage() {
    if (!pages_.empty() && carried_ && !content_) pages_.pop_back();
    carried_ = false;
  }

 private:
  PagePlan& page() { return pages_.back(); }
  int Bottom() const { return kBodyLines - (footer_ ? footer_->page->Lines() : 0); }
  int EmptyRoom() const { return Bottom() - (header_ ? header_->page->Lines() : 0); }
  int Room() const { return Bottom() - cursor_; }

  void Add(Slice slice) { page().slices.push_back(std::move(slice)); }

  // `carried`: the page follows a break the page's end forced, not a chapter
  // start or a "$1".
  void NewPage(bool carried = false) {
    carried_ = carried;
    if (!pages_.empty() && footer_ && page().chapter == chapter_) {
      Add({Slice::What::Block, "", footer_, 0, footer_->page->Lines(), false, Bottom()});
    }
    pages_.push_back({chapter_, {}});
    cursor_ = 0;
    content_ = false;
    if (header_) {
      const int lines = header_->page->Lines();
      Add({Slice::What::Block, "", header_, 0, lines, false, 0});
      cursor_ = lines;
    }
  }

  // "n.", "n-m." and "n-m-k." numbered across the report.
  std::string Numbered(const ChapterCommand& c) {
    if (c.level[0] == 'N') return c.text;
    std::string number;
    if (c.level == "M0") {
      ++numbers_[0];
      numbers_[1] = numbers_[2] = 0;
      number = std::to_string(numbers_[0]);
    } else if (c.level == "M1") {
      ++numbers_[1];
      numbers_[2] = 0;
      number = std::to_string(numbers_[0]) + "-" + std::to_string(numbers_[1]);
    } else {
      ++numbers_[2];
      number = std::to_string(numbers_[0]) + "-" + std::to_string(numbers_[1]) + "-" + std::to_string(numbers_[2]);
    }
    return number + ". " + c.text;
  }

  // The lines of the next `lines` stay on one page when they fit one.
  void KeepTogether(int lines) {
    if (lines > Room() && lines <= EmptyRoom() && content_) NewPage(true);
  }

  // The lines of the placements and headings up to the group's end.
  static int GroupLines(const std::vector<ChapterCommand>& commands, std::size_t begin) {
    int lines = 0;
    for (std::size_t k = begin + 1; k < commands.size() && commands[k].kind != Kind::GroupEnd; ++k) {
      if (commands[k].kind == Kind::Heading) lines += 1;
      if (commands[k].kind == Kind::Place) lines += BlockLines(commands[k]);
    }
    return lines;
  }

  void PlaceHeadings() {
    for (const Pending& heading : pending_) {
      if (Room() < 1) NewPage(true);
      AddHeading(heading, cursor_++);
    }
    pending_.clear();
  }

  // A heading on the current page; the numbered ones are the report's
  // table of contents.
  void AddHeading(const Pending& heading, int line) {
    Add({Slice::What::Heading, heading.text, nullptr, 0, 1, false, line});
    content_ = true;
    if (heading.level >= 0) {
      headings_.push_back({heading.level, WithoutBlanksAround(ToUtf8(heading.text)), static_cast<int>(pages_.size()) - 1});
    }
  }

  void Place(const ChapterCommand& c) {
    if (c.newPage && content_) NewPage();
    if (!c.page && c.newPage) {
      // A figure-only page: the headings stand in its first line, above the
      // frame the figure draws from y 300.
      const int line = cursor_;
      for (const Pending& heading : pending_) AddHeading(heading, line);
      pending_.clear();
      Add({Slice::What::Block, "", &c, 0, 0, true, line});
      cursor_ = std::min(Bottom(), line + c.figure->Lines());
      content_ = true;
      return;
    }
    const int lines = BlockLines(c);
    KeepTogether(lines + static_cast<int>(pending_.size()));
    PlaceHeadings();
    const int templateLines = c.page ? c.page->Lines() : 0;
    if (lines > templateLines || templateLines == 0) {
      // A figure taller than its template, or a figure alone: not split.
      if (Room() < 1) NewPage(true);
      Add({Slice::What::Block, "", &c, 0, templateLines, c.figure != nullptr, cursor_});
      cursor_ = std::min(Bottom(), cursor_ + lines);
      content_ = true;
      return;
    }
    // Longer than the rest of the page: split at line or row ends.
    bool figure = c.figure != nullptr;
    for (int first = 0; first < templateLines;) {
      if (Room() < 1) NewPage(true);
      // Blank lines a break carries over to the top of a page are dropped,
      // as the space between placements is: the page would otherwise hold
      // nothing but them, and a "$1" after them would leave it blank.
      if (!content_ && carried_ && !figure) {
        while (first < templateLines && BlankLine(c, first)) ++first;
        if (first == templateLines) break;
      }
      const int n = std::min(Room(), templateLines - first);
      Add({Slice::What::Block, "", &c, first, n, figure, cursor_});
      figure = false;
      cursor_ += n;
      first += n;
      content_ = true;
    }
  }

  std::vector<PagePlan>& pages_;
  std::vector<HeadingInfo>& headings_;
  int chapter_ = 0;
  int cursor_ = 0;
  bool content_ = false;  // anything but the running header
  bool carried_ = false;  // the page began at a break its predecessor's end forced
  const ChapterCommand* header_ = nullptr;
  const ChapterCommand* footer_ = nullptr;
  std::vector<Pending> pending_;
  int numbers_[3] = {0, 0, 0};
};

class PageDrawer {
 public:
  PageDrawer(PrintFolder& folder, const std::vector<Chapter>& chapters, std::vector<Warning>& warnings)
      : folder_(folder), chapters_(chapters), warnings_(warnings) {}

  Page Draw(const PagePlan& plan) {
    Page page;
    page.chapter = plan.chapter;
    const std::string& file = chapters_[static_cast<std::size_t>(plan.chapter)].fileName;
    for (std::size_t k = 0; k < plan.slices.size(); ++k) {
      const Slice& s = plan.slices[k];
      if (s.what == Slice::What::Heading) {
        Line(page, s.line, s.heading, file, 0, "a heading");
        continue;
      }
      const ChapterCommand& c = *s.command;
      const PageTemplate* t = c.page;
      if (t && t->missing) {
        DrawMissingFrame(page, s.line, 3, t->name);
      } else if (t && t->table) {
        const bool ends = s.first + s.count == static_cast<int>(t->rows.size());
        const Slice* next = k + 1 < plan.slices.size() ? &plan.slices[k + 1] : nullptr;
        const bool runGoesOn = next && next->what == Slice::What::Block && next->command->page == t &&
                               next->first == 0 && next->line == s.line + s.count;
        if (s.count > 0) DrawTableRows(page, *t, c.fields, s.first, s.count, s.line, ends && !runGoesOn);
        if (s.first == 0 && TableColumns(*t) > kBodyColumns) {
          Warn(file, c.line, t->name + " is " + std::to_string(TableColumns(*t)) + " columns wide, wider than " +
                                 std::to_string(kBodyColumns));
        }
      } else if (t) {
        for (int j = s.first; j < s.first + s.count; ++j) {
          Line(page, s.line + j - s.first, FillFields(t->lines[static_cast<std::size_t>(j)], c.fields), file,
               c.line, t->name + " line " + std::to_string(j + 3));
        }
      }
      if (s.withFigure && c.figure) {
        if (c.figure->missing) {
          DrawMissingFrame(page, s.line, 3, c.figure->name);
        } else {
          DrawFigure(page, *c.figure, folder_.FigureCommands(*c.figure), {0, static_cast<double>(s.line * kLineHeight)},
                     warnings_);
        }
      }
    }
    MergeBorders(page);
    KeepTextLinesOffRules(page);
    return page;
  }

 private:
  void Warn(const std::string& file, int line, std::string text) { warnings_.push_back({file, line, std::move(text)}); }

  void Line(Page& page, int line, const std::string& text, const std::string& file, int fileLine,
            const std::string& what) {
    // Bytes that are not CP932 were warned about where the files were read.
    DrawTextLine(page, line, 0, text);
    const int width = InkColumns(text);
    if (width > kBodyColumns) {
      Warn(file, fileLine, what + " is " + std::to_string(width) + " columns wide, wider than " +
                               std::to_string(kBodyColumns));
    }
  }

  PrintFolder& folder_;
  const std::vector<Chapter>& chapters_;
  std::vector<Warning>& warnings_;
};

PageText MarginText(const std::string& cp932, double column, double baseline) {
  PageText text;
  text.x = column * kColumnWidth;
  text.y = baseline;
  text.charWidth = text.charHeight = kLineHeight;
  text.glyphs = Glyphs(cp932);
  return text;
}

}  // namespace

Report::Report() = default;
Report::Report(Report&&) noexcept = default;
Report& Report::operator=(Report&&) noexcept = default;
Report::~Report() = default;

void Report::AddWarning(Warning w) {
  if (seen_.insert({w.file, w.line, w.text}).second) warnings.push_back(std::move(w));
}

int Report::PageCount() const { return static_cast<int>(plans_.size()); }

int Report::PageChapter(int index) const { return plans_.at(static_cast<std::size_t>(index)).chapter; }

Page Report::DrawPage(int index) {
  // The folder gathers what it finds while the page's figures are read.
  std::vector<Warning> found;
  const std::size_t before = folder_->warnings().size();
  PageDrawer drawer(*folder_, chapterFiles_, found);
  Page page = drawer.Draw(plans_.at(static_cast<std::size_t>(index)));
  for (std::size_t k = before; k < folder_->warnings().size(); ++k) AddWarning(folder_->warnings()[k]);
  folder_->warnings().resize(before);
  for (Warning& w : found) AddWarning(std::move(w));

  // The margins: job title and run date above the body, page number below.
  const Chapter& chapter = chapterFiles_[static_cast<std::size_t>(page.chapter)];
  if (!chapter.jobTitle.empty()) page.texts.push_back(MarginText(chapter.jobTitle, 0, -150));
  if (!chapter.date.empty()) {
    page.texts.push_back(MarginText(chapter.date, kBodyColumns - static_cast<double>(chapter.date.size()), -150));
  }
  const std::string number = "- " + std::to_string(index + 1) + " -";
  page.texts.push_back(MarginText(number, (kBodyColumns - static_cast<double>(number.size())) / 2,
                                  kBodyHeight + 250));
  return page;
}

Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles) {
  Report report;
  report.folder_ = &folder;
  for (const std::string& name : chapterFiles) report.chapterFiles_.push_back(folder.ReadChapter(name));

  Paginator paginator(report.plans_, report.headings);
  for (std::size_t k = 0; k < report.chapterFiles_.size(); ++k) {
    paginator.DropEmptyLastPage();
    const Chapter& chapter = report.chapterFiles_[k];
    report.chapters.push_back({chapter.fileName, ToUtf8(chapter.title), chapter.date, ToUtf8(chapter.jobTitle),
                               static_cast<int>(report.plans_.size())});
    paginator.LayOut(chapter, static_cast<int>(k));
  }
  paginator.DropEmptyLastPage();
  for (const Warning& w : folder.warnings()) report.AddWarning(w);
  folder.warnings().clear();
  return report;
}

Report LayOutFolder(const std::filesystem::path& folder) {
  auto files = std::make_unique<PrintFolder>(folder);
  Report report = LayOutChapters(*files, files->ChapterFileNames());
  report.ownFolder_ = std::move(files);
  return report;
}

std::vector<HeadingInfo> Contents(const Report& report) {
  std::vector<HeadingInfo> contents;
  std::size_t next = 0;
  for (std::size_t k = 0; k < report.chapters.size(); ++k) {
    const std::size_t first = contents.size();
    while (next < report.headings.size() &&
           report.PageChapter(report.headings[next].page) == static_cast<int>(k)) {
      contents.push_back(report.headings[next++]);
    }
    if (contents.size() == first) {
      contents.push_back({0, WithoutBlanksAround(report.chapters[k].title), report.chapters[k].firstPage});
    }
  }
  return contents;
}

void PaintPage(const Page& page, PagePainter& painter) {
  for (const PageBorder& b : page.borders) painter.Border(b);
  for (const PageLine& l : page.lines) painter.Line(l);
  for (const PageArc& a : page.arcs) painter.Arc(a);
  for (const PageCircle& c : page.circles) painter.Circle(c);
  for (const PageText& t : page.texts) painter.Text(t);
}

}  // namespace dravik::viewer
