// The input-data check list, in three passes over files of the program
// folder: the text with its page marks (CHKLIST.TMP), the number of text
// lines of each page (CHKCNT.TMP), and the print data: one text template
// CHKLIST<n>.PFM per page and the chapter file WDX_00CHK.PDT that strings the
// pages, the fixed tables and the moving-load list together.

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/batch_helpers.h"
#include "common/print_data.h"
#include "platform/cp932.h"
#include "platform/file_numbers.h"
#include "platform/simple_format.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/checklist/moving_load_list.h"

namespace dravik::sandrix {

void CheckListText::Printf(const char* utf8Format, ...) {
  // The formats are literals of the program, so each is made CP932 once and
  // found again by its address.
  thread_local std::unordered_map<const char*, std::string> formats;
  auto known = formats.find(utf8Format);
  if (known == formats.end()) known = formats.emplace(utf8Format, Sj(utf8Format)).first;
  const char* format = known->second.c_str();
  va_list args;
  va_start(args, utf8Format);
  if (unwritableLine_ == 0) {
    va_list check;
    va_copy(check, args);
    if (platform::FirstUnwritableNumber(format, check)) {
      unwritableLine_ = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
    }
    va_end(check);
  }
  platform::AppendFormat(text_, format, args);
  va_end(args);
}

namespace {

// A line of CHKLIST.TMP that begins with "@" starts a page; its third
// character tells where the fixed tables go.
bool IsPageMark(const std::string& line) { return !line.empty() && line[0] == '@'; }
char MarkKind(const std::string& line) { return line.size() > 2 ? line[2] : '\0'; }

// Pages whose third text line begins with one of these titles, matched in
// this order, start a new printed page. The last never matches a section
// title, so every page after the soil conditions runs on.
constexpr std::array<const char*, 4> kPageBreakTitles = {"【基本条件4】", "【杭寸法】",
                                                         "【土質条件】", "【外力】"};

Result<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  platform::TextInFile in(path);
  if (!in.IsOpen()) return Fail("cannot open " + path.filename().string());
  std::vector<std::string> lines;
  std::string line;
  while (in.ReadLine(line)) lines.push_back(line);
  return lines;
}

}  // namespace

Status CDataBuilderDoc::WriteCheckListText() {
  CheckListText t;
  if (Status s = check_list::WriteBasicConditions1to3(*this, t); !s) return s;
  if (Status s = check_list::WriteBasicConditions4(*this, t); !s) return s;
  if (Control->LimitStateDesign) check_list::WriteBasicConditions5(*this, t);
  check_list::WriteSuperstructureShape(*this, t);
  check_list::WriteSlabAndBeams(*this, t);
  if (Status s = check_list::WritePileDimensions(*this, t); !s) return s;
  if (Status s = check_list::WriteSoilConditions(*this, t); !s) return s;
  if (Control->BeamCalcMethod == 0) check_list::WriteFrameLoads(*this, t);
  check_list::WriteSurchargeAndVehicles(*this, t);
  if (Control->BeamCalcMethod) {
    if (Status s = check_list::WriteBerthingAndPileHead(*this, t); !s) return s;
  }

  if (t.UnwritableLine() != 0) {
    return Fail("the input-data check list would hold a value that is not a finite number of the size the "
                "files hold at its line " + std::to_string(t.UnwritableLine()) + "; it is not written");
  }
  platform::TextOutFile out(FolderFile("CHKLIST.TMP"));
  out.Write(t.Bytes());
  return out.Commit();
}

Status CDataBuilderDoc::CountCheckListPages() {
  Result<std::vector<std::string>> lines = ReadLines(FolderFile("CHKLIST.TMP"));
  if (!lines) return Error{lines.error()};
  InsertPages.clear();
  PileHeadPage = -1;
  platform::TextOutFile out(FolderFile("CHKCNT.TMP"));
  int lineCount = 0;
  int pageCount = 0;
  for (const std::string& line : *lines) {
    if (!IsPageMark(line)) {
      ++lineCount;
      continue;
    }
    if (MarkKind(line) == '3') InsertPages.push_back(pageCount);
    if (MarkKind(line) == '9') PileHeadPage = pageCount;
    if (pageCount > 0) out.Printf("%d\n", lineCount);
    ++pageCount;
    lineCount = 0;
  }
  out.Printf("%d\n", lineCount);
  return out.Commit();
}

Status CDataBuilderDoc::WriteCheckListPrintData() {
  Result<std::vector<std::string>> counts = ReadLines(FolderFile("CHKCNT.TMP"));
  if (!counts) return Error{counts.error()};
  Result<std::vector<std::string>> text = ReadLines(FolderFile("CHKLIST.TMP"));
  if (!text) return Error{text.error()};

  // One text template per page: the lines after the page's mark.
  std::vector<std::vector<std::string>> pages;
  std::size_t next = 0;
  for (const std::string& countLine : *counts) {
    const int count = platform::ReadFileInteger(countLine).value_or(-1);
    if (count < 0 || next + 1 + static_cast<std::size_t>(count) > text->size()) {
      return Fail("CHKCNT.TMP does not fit CHKLIST.TMP");
    }
    ++next;  // the page mark
    std::vector<std::string> page(text->begin() + static_cast<std::ptrdiff_t>(next),
                                  text->begin() + static_cast<std::ptrdiff_t>(next + count));
    next += static_cast<std::size_t>(count);
    const std::string name = printdata::Format("CHKLIST%zu.PFM", pages.size());
    if (Status s = printdata::WriteTextTemplate(Folder(), name, page); !s) return s;
    pages.push_back(std::move(page));
  }

  printdata::ChapterFile pdt(FolderFile("WDX_00CHK.PDT"));
  pdt.Title(Sj("入力データチェックリスト"));
  pdt.Header(CheckListDate, CheckListTitle);
  pdt.Heading("N0", Sj("入力データチェックリスト"));

  const bool limitState = Control->LimitStateDesign != 0;
  std::size_t title = 0;
  std::size_t insert = 0;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const std::string name = printdata::Format("CHKLIST%zu.PFM", n);
    // The third text line of the page that does not begin with "$"; a page
    // of fewer lines has no title to match.
    int seen = 0;
    const std::string* third = nullptr;
    for (const std::string& line : pages[n]) {
      if (!line.empty() && line[0] == '$') continue;
      if (++seen == 3) {
        third = &line;
        break;
      }
    }
    const std::string breakTitle = Sj(kPageBreakTitles[title]);
    if (third && third->compare(0, breakTitle.size(), breakTitle) == 0) {
      pdt.PlaceOnNewPage(name);
      if (title + 1 < kPageBreakTitles.size()) ++title;
      continue;
    }
    pdt.Place(name);
    if (insert < InsertPages.size() && InsertPages[insert] == static_cast<int>(n)) {
      if (insert == 0) {
        pdt.PlaceOnNewPage("KJULIST21.PFM");
        pdt.Place("KJULIST00.PFM");
        pdt.Place("KJULIST99.PFM");
        if (limitState) {
          pdt.Place("KJULIST01.PFM");
          pdt.Place("KJULIST99.PFM");
        }
      } else if (insert == 1) {
        pdt.Place("KJULIST22.PFM");
        pdt.Place("KJULIST02.PFM");
        pdt.Place("KJULIST99.PFM");
        if (limitState) {
          pdt.Place("KJULIST03.PFM");
          pdt.Place("KJULIST99.PFM");
        }
      }
      ++insert;
    }
    if (PileHeadPage > 0 && PileHeadPage == static_cast<int>(n)) {
      pdt.Place("KJULIST10.PFM");
      pdt.Place("KJULIST99.PFM");
      pdt.Place("KJULIST11.PFM");
      pdt.Place("KJULIST99.PFM");
    }
  }

  if (Status s = WriteMovingLoadList(Folder()); !s) return s;
  if (Status s = WriteMovingLoadListData(*this, pdt); !s) return s;
  return pdt.Commit();
}

}  // namespace dravik::sandrix
