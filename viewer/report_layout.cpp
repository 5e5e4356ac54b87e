#include "viewer/report_layout.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>

#include "viewer/block_drawing.h"

namespace dravik::viewer {

using CommandRef = std::shared_ptr<const ChapterCommand>;

// What a page holds, before it is drawn: headings and slices of placed
// templates and figures at their body lines.
struct Slice {
  enum class What { Heading, Block };
  What what = What::Block;
  std::string heading;   // CP932, numbered
  CommandRef command;    // the placement, running header or footer
  int first = 0, count = 0;  // the template's lines or rows on this page
  bool withFigure = false;
  int line = 0;
};

// A heading waiting for the next placement: its numbered text (CP932) and
// its level (0 for "$M0" to 2 for "$M2", -1 unnumbered); the heading of a
// figure-only page ("$N1") is listed in the contents, unnumbered.
struct PendingHeading {
  std::string text;
  int level = -1;
  bool figurePage = false;
};

// Where the layout stands between two commands of a chapter.
struct LayoutState {
  int page = -1;  // the page being filled
  int cursor = 0;
  bool content = false;  // anything but the running header
  bool carried = false;  // the page began at a break its predecessor's end forced
  // The running header and footer; as laid out, without their fields,
  // which a page drawn reads again from where they stand in the file.
  CommandRef header, footer;
  printdata::ChapterPlace headerAt, footerAt;
  std::vector<PendingHeading> pending;
  int numbers[3] = {0, 0, 0};
};

// What a page is drawn from: the command whose layout opened it and the
// layout's state before that command. Laying the chapter out again from
// there gives the page's slices, so that a page's commands are read from
// their file only when it is drawn and the report holds none of them.
struct PagePlan {
  int chapter = 0;
  bool chapterStart = false;  // opened by the chapter's start, before its first command
  printdata::ChapterPlace from;
  LayoutState state;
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

// The table of contents as the headings are laid out, written to its file
// as soon as each entry's level is known, so that it holds back only the
// few entries still open:
// - a figure-page heading stands at the level of the numbered heading
//   before it, or of the next one where that is deeper, so it waits for the
//   next numbered heading (or the report's end);
// - a chapter without a numbered heading is listed by its title at the first
//   level, its figure-page headings below it, so its entries wait for its
//   first numbered heading or its end.
class ContentsCollector {
 public:
  explicit ContentsCollector(ContentsFile& file) : file_(file) {}

  void BeginChapter(int chapter, const std::string& title, int firstPage) {
    chapter_ = chapter;
    numbered_ = false;
    held_.push_back({{0, title, firstPage, true}, chapter, 0, false, true, false});
  }

  // A numbered heading at its level, or a figure-page heading.
  void Heading(HeadingInfo heading) {
    if (!heading.numbered) {
      held_.push_back({std::move(heading), chapter_, before_, false, false, false});
      return;
    }
    for (Held& h : held_) {
      if (h.resolved || h.title) continue;
      // A figure-page heading of an earlier chapter without a numbered one
      // was settled when that chapter ended.
      h.info.level = std::max(h.before, heading.level);
      h.resolved = true;
    }
    if (!numbered_) {
      numbered_ = true;
      // Listed by its numbered headings, not by its title.
      for (Held& h : held_)
        if (h.title && h.chapter == chapter_) h.resolved = h.dropped = true;
    }
    before_ = heading.level;
    held_.push_back({std::move(heading), chapter_, before_, true, false, false});
    Emit();
  }

  void EndChapter() {
    if (!numbered_) {
      for (Held& h : held_) {
        if (h.chapter != chapter_) continue;
        if (!h.title) h.info.level = 1;
        h.resolved = true;
      }
    }
    Emit();
  }

  // The report's end: a figure-page heading after the last numbered one
  // stands at that one's level.
  void Finish() {
    for (Held& h : held_) {
      if (!h.resolved) h.info.level = h.before;
      h.resolved = true;
    }
    Emit();
  }

 private:
  struct Held {
    HeadingInfo info;
    int chapter = 0;
    int before = 0;  // the level of the numbered heading before it
    bool resolved = false;
    bool title = false;    // a chapter's title, listed if it has no numbered heading
    bool dropped = false;  // a title not listed
  };

  void Emit() {
    while (!held_.empty() && held_.front().resolved) {
      if (!held_.front().dropped) file_.Add(held_.front().info);
      held_.pop_front();
    }
  }

  ContentsFile& file_;
  std::deque<Held> held_;
  int chapter_ = 0;
  bool numbered_ = false;
  int before_ = 0;
};

// Lays the chapters out page by page. Laying out the report (at open)
// keeps a PagePlan per page and the headings; drawing a page lays its
// chapter out again from the page's plan and keeps that page's slices.
class Paginator {
 public:
  // Laying out the report, its table of contents into `contents` where
  // given.
  Paginator(std::vector<PagePlan>& plans, ContentsCollector* contents) : plans_(&plans), contents_(contents) {}
  // Drawing page `target`.
  Paginator(int target, std::vector<Slice>& slices) : target_(target), slices_(&slices) {}

  // Lays out a chapter from its start, reading it with `reader`.
  void LayOut(printdata::ChapterReader& reader, int chapterIndex) {
    chapter_ = chapterIndex;
    s_.header = s_.footer = nullptr;
    s_.pending.clear();
    reader_ = &reader;
    start_ = {reader.Here(), true};
    NewPage();
    Run();
  }

  // Lays out again from a page's plan until that page is complete.
  void Resume(printdata::ChapterReader& reader, const PagePlan& plan) {
    chapter_ = plan.chapter;
    reader_ = &reader;
    s_ = plan.state;
    if (plan.chapterStart) {
      s_.header = s_.footer = nullptr;
      s_.pending.clear();
      NewPage();
    }
    Run();
  }

  // A page a break opened for blank lines alone, at a chapter's end, holds
  // nothing (its running header aside): the next chapter starts a page of
  // its own, and the report ends without it.
  void DropEmptyLastPage() {
    if (plans_ && !plans_->empty() && s_.carried && !s_.content) {
      plans_->pop_back();
      --s_.page;
    }
    s_.carried = false;
  }

  // Pages laid out so far.
  int Pages() const { return s_.page + 1; }

 private:
  using Pending = PendingHeading;

  bool Drawing() const { return slices_ != nullptr; }
  // Drawing: the page asked for is complete.
  bool Done() const { return Drawing() && s_.page > target_; }

  CommandRef NextCommand() {
    if (!ahead_.empty()) {
      CommandRef c = std::move(ahead_.front());
      ahead_.pop_front();
      return c;
    }
    auto c = reader_->Next();
    if (!c) return nullptr;
    return std::make_shared<const ChapterCommand>(std::move(*c));
  }

  void Run() {
    ahead_.clear();
    for (CommandRef c = NextCommand(); c && !Done(); c = NextCommand()) {
      if (!Drawing() && s_.pending.empty()) {
        // The state a page opened by this command is laid out again from;
        // with headings waiting, from the first of them, so that a page's
        // plan holds no heading text: laid out again, they wait again.
        start_.from = {c->offset, c->line};
        start_.chapterStart = false;
        atCommand_ = s_;
      }
      switch (c->kind) {
        case Kind::Heading:
          s_.pending.push_back({Numbered(*c), c->level[0] == 'M' ? c->level[1] - '0' : -1, c->level == "N1"});
          break;
        case Kind::Place:
          Place(c);
          break;
        case Kind::Header:
          s_.header = Running(c);
          s_.headerAt = {c->offset, c->line};
          break;
        case Kind::Footer:
          s_.footer = Running(c);
          s_.footerAt = {c->offset, c->line};
          break;
        case Kind::Keep:
          KeepTogether(c->keep + static_cast<int>(s_.pending.size()));
          break;
        case Kind::GroupBegin:
          KeepTogether(GroupLines() + static_cast<int>(s_.pending.size()));
          break;
        case Kind::GroupEnd:
          break;
      }
    }
    if (!Done()) PlaceHeadings();
  }

  // A running header or footer as the layout keeps it: laying out, its
  // template alone, so that the pages' plans hold none of its field values
  // (a moving-load list's head holds sixty); drawing, whole.
  CommandRef Running(const CommandRef& c) const {
    if (!c->page) return nullptr;
    if (Drawing()) return c;
    auto kept = std::make_shared<ChapterCommand>();
    kept->kind = c->kind;
    kept->line = c->line;
    kept->offset = c->offset;
    kept->page = c->page;
    return kept;
  }

  int Bottom() const { return kBodyLines - (s_.footer ? s_.footer->page->Lines() : 0); }
  int EmptyRoom() const { return Bottom() - (s_.header ? s_.header->page->Lines() : 0); }
  int Room() const { return Bottom() - s_.cursor; }

  void Add(Slice slice) {
    if (Drawing() && s_.page == target_) slices_->push_back(std::move(slice));
  }

  // `carried`: the page follows a break the page's end forced, not a chapter
  // start or a "$1".
  void NewPage(bool carried = false) {
    if (s_.page >= 0 && s_.footer && pageChapter_ == chapter_) {
      Add({Slice::What::Block, "", s_.footer, 0, s_.footer->page->Lines(), false, Bottom()});
    }
    ++s_.page;
    pageChapter_ = chapter_;
    if (!Drawing()) {
      PagePlan plan{chapter_, start_.chapterStart, start_.from, start_.chapterStart ? LayoutState{} : atCommand_};
      if (start_.chapterStart) {
        plan.state.page = s_.page - 1;
        std::copy(std::begin(s_.numbers), std::end(s_.numbers), std::begin(plan.state.numbers));
      }
      plans_->push_back(std::move(plan));
    }
    s_.carried = carried;
    s_.cursor = 0;
    s_.content = false;
    if (s_.header) {
      const int lines = s_.header->page->Lines();
      Add({Slice::What::Block, "", s_.header, 0, lines, false, 0});
      s_.cursor = lines;
    }
  }

  // "n.", "n-m." and "n-m-k." numbered across the report.
  std::string Numbered(const ChapterCommand& c) {
    if (c.level[0] == 'N') return c.text;
    int* numbers = s_.numbers;
    std::string number;
    if (c.level == "M0") {
      ++numbers[0];
      numbers[1] = numbers[2] = 0;
      number = std::to_string(numbers[0]);
    } else if (c.level == "M1") {
      ++numbers[1];
      numbers[2] = 0;
      number = std::to_string(numbers[0]) + "-" + std::to_string(numbers[1]);
    } else {
      ++numbers[2];
      number = std::to_string(numbers[0]) + "-" + std::to_string(numbers[1]) + "-" + std::to_string(numbers[2]);
    }
    return number + ". " + c.text;
  }

  // The lines of the next `lines` stay on one page when they fit one.
  void KeepTogether(int lines) {
    if (lines > Room() && lines <= EmptyRoom() && s_.content) NewPage(true);
  }

  // The lines of the placements and headings up to the group's end, read
  // ahead (a group is kept on one page, so it is short).
  int GroupLines() {
    int lines = 0;
    for (std::size_t k = 0;; ++k) {
      if (k == ahead_.size()) {
        auto c = reader_->Next();
        if (!c) break;
        ahead_.push_back(std::make_shared<const ChapterCommand>(std::move(*c)));
      }
      const ChapterCommand& c = *ahead_[k];
      if (c.kind == Kind::GroupEnd) break;
      if (c.kind == Kind::Heading) lines += 1;
      if (c.kind == Kind::Place) lines += BlockLines(c);
    }
    return lines;
  }

  void PlaceHeadings() {
    for (const Pending& heading : s_.pending) {
      if (Room() < 1) NewPage(true);
      AddHeading(heading, s_.cursor++);
    }
    s_.pending.clear();
  }

  // A heading on the current page; the numbered ones are the report's
  // table of contents.
  void AddHeading(const Pending& heading, int line) {
    Add({Slice::What::Heading, heading.text, nullptr, 0, 1, false, line});
    s_.content = true;
    if (contents_ && (heading.level >= 0 || heading.figurePage)) {
      contents_->Heading(
          {std::max(heading.level, 0), WithoutBlanksAround(ToUtf8(heading.text)), s_.page, heading.level >= 0});
    }
  }

  void Place(const CommandRef& command) {
    const ChapterCommand& c = *command;
    if (c.newPage && s_.content) NewPage();
    if (!c.page && c.newPage) {
      // A figure-only page: the headings stand in its first line, above the
      // frame the figure draws from y 300.
      const int line = s_.cursor;
      for (const Pending& heading : s_.pending) AddHeading(heading, line);
      s_.pending.clear();
      Add({Slice::What::Block, "", command, 0, 0, true, line});
      s_.cursor = std::min(Bottom(), line + c.figure->Lines());
      s_.content = true;
      return;
    }
    const int lines = BlockLines(c);
    KeepTogether(lines + static_cast<int>(s_.pending.size()));
    PlaceHeadings();
    const int templateLines = c.page ? c.page->Lines() : 0;
    if (lines > templateLines || templateLines == 0) {
      // A figure taller than its template, or a figure alone: not split.
      if (Room() < 1) NewPage(true);
      Add({Slice::What::Block, "", command, 0, templateLines, c.figure != nullptr, s_.cursor});
      s_.cursor = std::min(Bottom(), s_.cursor + lines);
      s_.content = true;
      return;
    }
    // Longer than the rest of the page: split at line or row ends.
    bool figure = c.figure != nullptr;
    for (int first = 0; first < templateLines && !Done();) {
      if (Room() < 1) NewPage(true);
      // Blank lines a break carries over to the top of a page are dropped,
      // as the space between placements is: the page would otherwise hold
      // nothing but them, and a "$1" after them would leave it blank.
      if (!s_.content && s_.carried && !figure) {
        while (first < templateLines && BlankLine(c, first)) ++first;
        if (first == templateLines) break;
      }
      const int n = std::min(Room(), templateLines - first);
      Add({Slice::What::Block, "", command, first, n, figure, s_.cursor});
      figure = false;
      s_.cursor += n;
      first += n;
      s_.content = true;
    }
  }

  // Laying out the report: the plan of every page and the headings.
  std::vector<PagePlan>* plans_ = nullptr;
  ContentsCollector* contents_ = nullptr;
  // Drawing: the page asked for and its slices.
  int target_ = -1;
  std::vector<Slice>* slices_ = nullptr;

  printdata::ChapterReader* reader_ = nullptr;
  std::deque<CommandRef> ahead_;  // commands read ahead for a group's lines
  int chapter_ = 0;
  int pageChapter_ = -1;  // the chapter of the page being filled
  LayoutState s_;
  // Laying out: the state before the command being laid out, where a page
  // it opens is laid out again from.
  LayoutState atCommand_;
  struct {
    printdata::ChapterPlace from;
    bool chapterStart = false;
  } start_;
};

class PageDrawer {
 public:
  PageDrawer(PrintFolder& folder, const std::vector<Chapter>& chapters, std::vector<Warning>& warnings)
      : folder_(folder), chapters_(chapters), warnings_(warnings) {}

  Page Draw(int chapter, const std::vector<Slice>& slices) {
    Page page;
    page.chapter = chapter;
    const std::string& file = chapters_[static_cast<std::size_t>(chapter)].fileName;
    for (std::size_t k = 0; k < slices.size(); ++k) {
      const Slice& s = slices[k];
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
        const Slice* next = k + 1 < slices.size() ? &slices[k + 1] : nullptr;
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
  PagePlan plan = plans_.at(static_cast<std::size_t>(index));
  std::vector<Slice> slices;
  {
    const std::string& file = chapterFiles_[static_cast<std::size_t>(plan.chapter)].fileName;
    // The running header and footer the page begins under, with their
    // fields, read again.
    auto reread = [&](CommandRef& running, printdata::ChapterPlace at, Running& last) {
      if (!running) return;
      if (last.command && last.chapter == plan.chapter && last.offset == at.offset) {
        running = last.command;
        return;
      }
      printdata::ChapterReader reader(*folder_, file, at);
      if (auto c = reader.Next(); c && c->page == running->page) {
        running = std::make_shared<const ChapterCommand>(std::move(*c));
        last = {plan.chapter, at.offset, running};
      }
    };
    reread(plan.state.header, plan.state.headerAt, lastRunning_[0]);
    reread(plan.state.footer, plan.state.footerAt, lastRunning_[1]);
    printdata::ChapterReader reader(*folder_, file, plan.from);
    Paginator paginator(index, slices);
    paginator.Resume(reader, plan);
  }
  PageDrawer drawer(*folder_, chapterFiles_, found);
  Page page = drawer.Draw(plan.chapter, slices);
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

namespace {

std::FILE* TemporaryContentsFile() { return std::tmpfile(); }

ContentsFile::Opener& ContentsOpener() {
  static ContentsFile::Opener opener = TemporaryContentsFile;
  return opener;
}

std::string ErrorText(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

}  // namespace

ContentsFile::Opener ContentsFile::SetOpener(Opener opener) {
  const Opener before = ContentsOpener();
  ContentsOpener() = opener != nullptr ? opener : TemporaryContentsFile;
  return before;
}

ContentsFile::ContentsFile() : file_(ContentsOpener()()) {}

ContentsFile::~ContentsFile() {
  if (file_) std::fclose(file_);
}

void ContentsFile::Add(const HeadingInfo& entry) {
  if (!file_) {
    kept_.push_back(entry);
    return;
  }
  if (!failure_.empty()) return;
  const std::int32_t head[4] = {entry.level, entry.page, entry.numbered ? 1 : 0,
                                static_cast<std::int32_t>(entry.title.size())};
  errno = 0;
  if (std::fwrite(head, sizeof head, 1, file_) != 1 ||
      std::fwrite(entry.title.data(), 1, entry.title.size(), file_) != entry.title.size()) {
    failure_ = "entry " + std::to_string(added_ + 1) + " cannot be written to its temporary file: " + ErrorText(errno);
    return;
  }
  ++added_;
  bytes_ += static_cast<long long>(sizeof head + entry.title.size());
}

Status ContentsFile::ForEach(const std::function<void(const HeadingInfo&)>& each) const {
  if (!file_) {
    for (const HeadingInfo& entry : kept_) each(entry);
    return {};
  }
  const auto fail = [](const std::string& why) { return Fail("the table of contents: " + why); };
  if (!failure_.empty()) return fail(failure_);
  errno = 0;
  if (std::fflush(file_) != 0) {
    // What the buffer held is lost: no later reading may pass.
    failure_ = "its temporary file cannot be written: " + ErrorText(errno);
    return fail(failure_);
  }
  std::rewind(file_);
  HeadingInfo entry;
  long long read = 0, bytes = 0;
  for (; read < added_; ++read) {
    std::int32_t head[4];
    if (std::fread(head, sizeof head, 1, file_) != 1) break;
    entry.level = head[0];
    entry.page = head[1];
    entry.numbered = head[2] != 0;
    entry.title.resize(static_cast<std::size_t>(std::max(head[3], 0)));
    if (!entry.title.empty() && std::fread(entry.title.data(), 1, entry.title.size(), file_) != entry.title.size())
      break;
    bytes += static_cast<long long>(sizeof head + entry.title.size());
    each(entry);
  }
  const bool damaged = std::ferror(file_) != 0;
  // Entries added later follow the last one.
  std::fseek(file_, 0, SEEK_END);
  if (read < added_)
    return fail("its temporary file gave back " + std::to_string(read) + " of its " + std::to_string(added_) +
                " entries" + (damaged ? " (a read failed)" : ""));
  if (bytes != bytes_)
    return fail("its temporary file gave back " + std::to_string(bytes) + " bytes of the " + std::to_string(bytes_) +
                " written");
  return {};
}

Status Report::ForEachContentsEntry(const std::function<void(const HeadingInfo&)>& each) const {
  if (contents_) return contents_->ForEach(each);
  return {};
}

Report LayOutChapters(PrintFolder& folder, const std::vector<std::string>& chapterFiles) {
  Report report;
  report.folder_ = &folder;
  report.contents_ = std::make_unique<ContentsFile>();
  ContentsCollector contents(*report.contents_);
  Paginator paginator(report.plans_, &contents);
  for (std::size_t k = 0; k < chapterFiles.size(); ++k) {
    paginator.DropEmptyLastPage();
    const std::size_t before = folder.warnings().size();
    // Placements' field values are read when their pages are drawn.
    printdata::ChapterReader reader(folder, chapterFiles[k], printdata::ChapterReader::Fields::RunningOnly);
    const Chapter& chapter = reader.head();
    report.chapters.push_back({chapter.fileName, ToUtf8(chapter.title), chapter.date, ToUtf8(chapter.jobTitle),
                               static_cast<int>(report.plans_.size())});
    contents.BeginChapter(static_cast<int>(k), WithoutBlanksAround(report.chapters.back().title),
                          report.chapters.back().firstPage);
    paginator.LayOut(reader, static_cast<int>(k));
    contents.EndChapter();
    // A file's bytes are warned about ahead of its grammar.
    std::vector<Warning>& bytes = reader.byteWarnings();
    folder.warnings().insert(folder.warnings().begin() + static_cast<std::ptrdiff_t>(before), bytes.begin(),
                             bytes.end());
    report.chapterFiles_.push_back(chapter);
  }
  paginator.DropEmptyLastPage();
  contents.Finish();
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
  if (!report.ForEachContentsEntry([&contents](const HeadingInfo& entry) { contents.push_back(entry); }))
    contents.clear();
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
