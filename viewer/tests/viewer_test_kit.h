#pragma once
// Small print-data folders written by the tests, and a painter that records
// what a page draws in figure units.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "viewer/page.h"
#include "viewer/report_layout.h"

namespace dravik::viewer::testing {

inline std::string Sj(const std::string& utf8) { return platform::Utf8ToCp932(utf8).value_or("?"); }

// A fresh folder per test, removed afterwards. Files are given as UTF-8
// lines and written as CP932 with CR LF.
class PrintDataFolder {
 public:
  PrintDataFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "dravik_viewer_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~PrintDataFolder() { std::filesystem::remove_all(path_); }
  PrintDataFolder(const PrintDataFolder&) = delete;
  PrintDataFolder& operator=(const PrintDataFolder&) = delete;

  void Write(const std::string& name, const std::vector<std::string>& utf8Lines) const {
    std::vector<std::string> lines;
    for (const std::string& line : utf8Lines) lines.push_back(Sj(line));
    ASSERT_TRUE(platform::WriteTextLinesBytes(path_ / name, lines));
  }
  // A chapter file: its title, a run header line and the body lines.
  void Chapter(const std::string& name, const std::vector<std::string>& body,
               const std::string& title = "章") const {
    std::vector<std::string> lines = {title, "  26  12  13  20  25  29        TESTJOB"};
    lines.insert(lines.end(), body.begin(), body.end());
    Write(name, lines);
  }
  // A text template of `n` lines, line k reading "line k".
  void Lines(const std::string& name, int n) const {
    std::vector<std::string> lines = {name, std::to_string(n)};
    for (int k = 1; k <= n; ++k) lines.push_back("line " + std::to_string(k));
    Write(name, lines);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Everything a page draws, as the painter receives it.
class RecordingPainter : public PagePainter {
 public:
  void Text(const PageText& t) override { texts.push_back(t); }
  void Border(const PageBorder& b) override { borders.push_back(b); }
  void Line(const PageLine& l) override { lines.push_back(l); }
  void Arc(const PageArc& a) override { arcs.push_back(a); }
  void Circle(const PageCircle& c) override { circles.push_back(c); }

  // Whether a run is body text of line `line`: a text line's run stands a
  // full line high on the line's foot, a table cell's is kCellTextHeight
  // high and centred in the line. Figure texts are neither.
  static bool OnLine(const PageText& t, int line) {
    if (t.angle != 0) return false;
    if (t.charHeight == kLineHeight) return t.y == (line + 1) * kLineHeight;
    // Centred, or against the top or the foot of its line away from a rule.
    if (t.charHeight == kCellTextHeight) {
      return t.y == line * kLineHeight + (kLineHeight + kCellTextHeight) / 2 ||
             t.y == line * kLineHeight + kCellTextHeight || t.y == (line + 1) * kLineHeight;
    }
    return false;
  }
  // Body line `line` as it reads, each character at its column (the nearest
  // to where its run starts: a cell text keeps a margin from its rules) and
  // blanks between; trailing blanks dropped.
  std::string LineText(int line) const {
    std::map<int, Glyph> columns;
    for (const PageText& t : texts) {
      if (!OnLine(t, line)) continue;
      double x = t.x;
      for (const Glyph& g : t.glyphs) {
        columns[static_cast<int>(std::lround(x / kColumnWidth))] = g;
        x += g.columns * kColumnWidth;
      }
    }
    std::string text;
    int next = 0;
    for (const auto& [column, glyph] : columns) {
      if (column < next) continue;
      text.append(static_cast<std::size_t>(column - next), ' ');
      text += glyph.utf8;
      next = column + glyph.columns;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // The script of the character at a column of a line.
  std::optional<Script> ScriptAt(int line, int column) const {
    for (const PageText& t : texts) {
      if (!OnLine(t, line)) continue;
      double x = t.x;
      for (const Glyph& g : t.glyphs) {
        if (static_cast<int>(std::lround(x / kColumnWidth)) == column) return g.script;
        x += g.columns * kColumnWidth;
      }
    }
    return std::nullopt;
  }
  // The border on a segment, 0 when none.
  int BorderCode(double x1, double y1, double x2, double y2) const {
    for (const PageBorder& b : borders) {
      if (b.x1 == x1 && b.y1 == y1 && b.x2 == x2 && b.y2 == y2) return b.code;
    }
    return 0;
  }

  std::vector<PageText> texts;
  std::vector<PageBorder> borders;
  std::vector<PageLine> lines;
  std::vector<PageArc> arcs;
  std::vector<PageCircle> circles;
};

// The body and table cell texts of a recorded page whose box reaches into
// a horizontal rule that runs over it, drawn as wide as it prints: 0.15,
// 0.35 and 0.6 mm for codes 1 to 3, at 0.04 mm a unit. Each as "text at y".
// Runs of box-drawing characters are left out: they draw rules themselves.
inline std::vector<std::string> TextsOnRules(const RecordingPainter& p) {
  static const double kHalfWidth[] = {0, 0.15 / 0.04 / 2, 0.35 / 0.04 / 2, 0.6 / 0.04 / 2};
  std::vector<std::string> touching;
  for (const PageText& t : p.texts) {
    if (t.angle != 0 || (t.charHeight != kCellTextHeight && t.charHeight != kLineHeight)) continue;
    if (t.Utf8().find("\xE2\x94") != std::string::npos || t.Utf8().find("\xE2\x95") != std::string::npos) continue;
    const Rect box = t.Bounds();
    for (const PageBorder& b : p.borders) {
      if (b.y1 != b.y2 || std::min(b.x1, b.x2) >= box.right || std::max(b.x1, b.x2) <= box.left) continue;
      const double half = kHalfWidth[std::clamp(b.code, 1, 3)];
      if (b.y1 + half > box.top && b.y1 - half < box.bottom) {
        touching.push_back(t.Utf8() + " at " + std::to_string(t.y));
        break;
      }
    }
  }
  return touching;
}

// The outline of a PDF as a reader (pdftohtml) lists it: one "depth page
// title" line per entry, depth 0 at the top, pages counted from 1.
inline std::vector<std::string> PdfOutline(const std::filesystem::path& pdf) {
  const std::filesystem::path xml = pdf.string() + ".xml";
  if (std::system(("pdftohtml -xml -i -q -stdout '" + pdf.string() + "' > '" + xml.string() + "'").c_str()) != 0)
    return {"unread"};
  std::ifstream in(xml, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> entries;
  int depth = -1;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    if (text.compare(at, 8, "<outline") == 0) {
      ++depth;
    } else if (text.compare(at, 10, "</outline>") == 0) {
      --depth;
    } else if (text.compare(at, 5, "<item") == 0) {
      const std::size_t page = text.find("page=\"", at) + 6;
      const std::size_t open = text.find('>', at) + 1;
      entries.push_back(std::to_string(depth) + " " + text.substr(page, text.find('"', page) - page) + " " +
                        text.substr(open, text.find("</item>", open) - open));
    }
  }
  return entries;
}

// The same of a laid-out report's table of contents.
inline std::vector<std::string> ContentsLines(const Report& report) {
  std::vector<std::string> lines;
  for (const HeadingInfo& h : Contents(report))
    lines.push_back(std::to_string(h.level) + " " + std::to_string(h.page + 1) + " " + h.title);
  return lines;
}

// The outline walked against the headings of the print data in `folder`:
// every "$M0" to "$M2" heading of the chapter files, numbered by counting
// them here, and every "$N1" heading of a figure page has its entry, named
// as its heading, in the order the files give them (a chapter file without
// a numbered heading first by its title); the entries' pages never go back;
// and on the page an entry opens its heading is printed with what it heads
// below it, so that the entry opens the page where its item starts.
inline void ExpectOutlineFollowsHeadings(const std::filesystem::path& folder, Report& report) {
  auto squeezed = [](std::string text) {
    for (const std::string blank : {" ", "\u3000"})
      for (std::size_t at; (at = text.find(blank)) != std::string::npos;) text.erase(at, blank.size());
    return text;
  };
  std::vector<std::string> chapterFiles;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WDX_", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".PDT")
      chapterFiles.push_back(name);
  }
  std::sort(chapterFiles.begin(), chapterFiles.end());
  std::vector<std::string> expected;
  int numbers[3] = {0, 0, 0};
  for (const std::string& name : chapterFiles) {
    auto lines = platform::ReadTextLinesUtf8(folder / name);
    ASSERT_TRUE(lines) << name;
    std::vector<std::string> own;
    bool numbered = false;
    for (const std::string& line : *lines) {
      if (line.size() < 4 || line[0] != '$' || line[3] != ' ') continue;
      const std::string text = line.substr(4);
      if (line[1] == 'N' && line[2] == '1') {
        own.push_back(text);
      } else if (line[1] == 'M' && line[2] >= '0' && line[2] <= '2') {
        const int level = line[2] - '0';
        ++numbers[level];
        for (int deeper = level + 1; deeper < 3; ++deeper) numbers[deeper] = 0;
        std::string number = std::to_string(numbers[0]);
        for (int l = 1; l <= level; ++l) number += "-" + std::to_string(numbers[l]);
        own.push_back(number + ". " + text);
        numbered = true;
      }
    }
    if (!numbered) own.insert(own.begin(), lines->empty() ? std::string() : (*lines)[0]);
    for (const std::string& title : own) expected.push_back(squeezed(title));
  }
  const std::vector<HeadingInfo> contents = Contents(report);
  std::vector<std::string> listed;
  for (const HeadingInfo& h : contents) listed.push_back(squeezed(h.title));
  EXPECT_EQ(listed, expected);

  int previous = 0;
  for (const HeadingInfo& h : contents) {
    EXPECT_GE(h.page, previous) << h.title;
    previous = h.page;
    // A chapter listed by its title heads its first page.
    const bool chapterTitle = std::any_of(report.chapters.begin(), report.chapters.end(), [&](const ChapterInfo& c) {
      return c.firstPage == h.page && squeezed(c.title) == squeezed(h.title);
    });
    if (chapterTitle) continue;
    const Page page = report.DrawPage(h.page);
    // The texts of the page by baseline, in the order they run along it.
    std::map<double, std::vector<const PageText*>> rows;
    for (const PageText& t : page.texts)
      if (t.angle == 0) rows[t.y].push_back(&t);
    std::optional<double> at;
    for (auto& [y, texts] : rows) {
      std::sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* b) { return a->x < b->x; });
      std::string joined;
      for (const PageText* t : texts) joined += t->Utf8();
      if (squeezed(joined) == squeezed(h.title)) {
        at = y;
        break;
      }
    }
    EXPECT_TRUE(at.has_value()) << "\"" << h.title << "\" not printed on page " << h.page + 1;
    if (!at) continue;
    const double y = *at;
    auto below = [y](double v) { return v > y && v <= kBodyHeight; };
    const bool heads =
        std::any_of(page.texts.begin(), page.texts.end(), [&](const PageText& t) { return below(t.y); }) ||
        std::any_of(page.lines.begin(), page.lines.end(),
                    [&](const PageLine& l) { return below(l.y1) || below(l.y2); }) ||
        std::any_of(page.borders.begin(), page.borders.end(),
                    [&](const PageBorder& b) { return below(b.y1) || below(b.y2); });
    EXPECT_TRUE(heads) << "\"" << h.title << "\" ends page " << h.page + 1 << ", its item on the next";
  }
}

inline RecordingPainter Record(Report& report, int page) {
  RecordingPainter painter;
  PaintPage(report.DrawPage(page), painter);
  return painter;
}

// The warnings of the report with every page drawn.
inline std::string WarningsText(Report& report) {
  for (int k = 0; k < report.PageCount(); ++k) report.DrawPage(k);
  std::string text;
  for (const Warning& w : report.warnings) text += FormatWarning(w) + "\n";
  return text;
}

}  // namespace dravik::viewer::testing
