// The fixed page templates of the input-data check list. Combination tables
// print a flag as "○" when set and two blanks when not; a table keeps the row
// count of its layout in its first line even when rows without any flag are
// left out, and its case numbers count the printed rows only.

#include "sandrix/checklist/check_list_templates.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "common/print_data.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/checklist/check_list_text.h"

namespace dravik::sandrix {
namespace {

using printdata::Format;
using printdata::TableRow;
using printdata::TableTemplate;

// "case-<n>" and the marks of the given flags, comma-separated. A flag other
// than 0 or 1 has no mark: the combination data are damaged.
Result<std::string> CaseLine(int number, std::initializer_list<int> flags, const char* table) {
  // The label is the first cell and each flag adds one more, so five flags give six cells. With
  // number 2 and flags 1, 0 the line reads "case-2,○,  ".
  std::string line = Format("case-%d", number);
  for (int flag : flags) {
    // Refusing here keeps a damaged table off the disk: the callers return the error before they
    // reach t.Write, so the template of that table is not written.
    if (flag != 0 && flag != 1) {
      return Fail(std::string("check list: a load-combination flag of ") + table + " is " +
                  std::to_string(flag) + ", not 0 or 1");
    }
    line += ',';
    // In CP932 the circle takes two bytes, the same as the two blanks, so a set and an unset flag
    // fill their cell alike.
    line += flag == 1 ? Sj("○") : std::string("  ");
  }
  return line;
}

// The three strings run in parallel, cell by cell, with commas between the cells. A cell given as
// "@" carries that mark at the same place in each of the three, so a column added or moved has to
// be changed in all of them.
TableRow Row(const char* align, std::string texts, const char* borders) {
  return {align, std::move(texts), borders};
}

// A template holding one empty line, kept in a file of its own; the slab writer puts it between
// its heading and its first table.
Status WriteSpacer(const CDataBuilderDoc& doc) {
  return printdata::WriteTextTemplate(doc.Folder(), "KJULIST99.PFM", {""});
}

// The slab: ultimate (or allowable-stress) combinations, rows 0..3 of five
// flags.
Status WriteSlabUltimate(const CDataBuilderDoc& doc) {
  // The design method changes the heading text only; the same four rows of flags are read either
  // way.
  const bool limitState = doc.Control->LimitStateDesign != 0;
  // Six rows are two heading lines plus four cases; six columns are the case label plus five
  // flags.
  TableTemplate t{"KJULIST00.PFM", 6, 6, 4, 0, {8, 14, 14, 14, 14, 14}, {}, {}};
  t.Lines.push_back(Row("2,@,@,@,@,@",
                        Sj(limitState ? "   終局限界状態,@,@,@,@,@" : ",@,@,@,@,@"),
                        "0200,@,@,@,@,@"));
  t.Lines.push_back(Row("3,3,3,3,3,3", Sj(",永久荷重,上載荷重,車両分布荷重,車両集中荷重,揚 圧 力"),
                        "0212,1212,1212,1212,1212,1202"));
  // Unlike the beam tables, the slab prints a row even when none of its flags is set, so the case
  // number is the row index plus one.
  for (int k = 1; k <= 4; ++k) {
    const auto& f = doc.SlabCombination[k - 1];
    Result<std::string> line = CaseLine(k, {f[0], f[1], f[2], f[3], f[4]}, "the slab");
    if (!line) return Error{line.error()};
    t.Lines.push_back(Row("3,3,3,3,3,3", *line, "0111,1111,1111,1111,1111,1101"));
  }
  t.ClosingBorders = "0211,1211,1211,1211,1211,1201";
  return t.Write(doc.Folder());
}

// The slab: serviceability combinations, rows 4..6 of four flags.
Status WriteSlabServiceability(const CDataBuilderDoc& doc) {
  // Five rows are two heading lines plus three cases; five columns are the label plus four flags,
  // there being no uplift column here.
  TableTemplate t{"KJULIST01.PFM", 5, 5, 4, 0, {8, 14, 14, 14, 14}, {}, {}};
  t.Lines.push_back(Row("2,@,@,@,@,@", Sj("   使用限界状態,@,@,@,@"), "0200,@,@,@,@"));
  t.Lines.push_back(Row("3,3,3,3,3", Sj(",永久荷重,上載荷重,車両分布荷重,車両集中荷重"),
                        "0212,1212,1212,1212,1202"));
  for (int k = 1; k <= 3; ++k) {
    // k = 1 reads row 4 and k = 3 reads row 6, while the printed case numbers start again at 1.
    const auto& f = doc.SlabCombination[k + 3];
    Result<std::string> line = CaseLine(k, {f[0], f[1], f[2], f[3]}, "the slab");
    if (!line) return Error{line.error()};
    t.Lines.push_back(Row("3,3,3,3,3", *line, "0111,1111,1111,1111,1101"));
  }
  t.ClosingBorders = "0211,1211,1211,1211,1201";
  return t.Write(doc.Folder());
}

// Flag f of row r of the beam combinations (rows 0..6 ultimate, 7..10
// serviceability).
int Flag(const CombinationRecord& record, int row, int f) { return record[15 * row + f]; }

// Anything other than 0 counts as set. A damaged value such as 2 therefore keeps its row in the
// table, and CaseLine then refuses it instead of the row silently dropping out.
bool AnySet(const CombinationRecord& record, int row, std::initializer_list<int> flags) {
  for (int f : flags) {
    if (Flag(record, row, f) != 0) return true;
  }
  return false;
}

// The check direction selects one of two layouts. Each is built the same way: look for pile-head
// flags to settle the column count, lay down the heading, then add the rows that have a flag.
Status WriteBeamUltimate(const CDataBuilderDoc& doc, const CombinationRecord& r) {
  const bool limitState = doc.Control->LimitStateDesign != 0;
  TableTemplate t;
  t.Name = "KJULIST02.PFM";
  t.Layout = 4;
  // Direction 0 is the perpendicular one, as in WritePileHeadTable; it uses all seven ultimate
  // rows and all fifteen flags.
  if (doc.Control->CheckDirection == 0) {
    bool pileHead = false;
    // The scan covers every row before anything is laid out, because one pile-head flag in one
    // case is enough to give the whole table its four extra columns.
    for (int row = 0; row <= 6; ++row) pileHead = pileHead || AnySet(r, row, {10, 11, 12, 13});
    // Six heading lines plus seven possible cases. The figure stays 13 when fewer cases are
    // printed.
    t.Rows = 13;
    // The label and eleven load columns make 12; the four pile-head columns make 16. They stand
    // last, so the smaller count cuts off exactly these, though the texts below still carry them.
    t.Columns = pileHead ? 16 : 12;
    t.Widths = {8, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const char* border =
        "0010,1010,1010,1010,1010,1010,1010,1010,1010,1010,1010,1000,1010,1010,1010,1000";
    // The headings are set upright, one character to a line: the second column reads 永, 久, 荷, 重
    // downwards. A change of wording has to be spread over these rows.
    t.Lines = {
        Row("2,@,@,@,@,@,@,@,@,@,@,@,@,@,@,@",
            Sj(limitState ? "   終局限界状態,@,@,@,@,@,@,@,@,@,@,@,@,@,@,@"
                          : ",@,@,@,@,@,@,@,@,@,@,@,@,@,@,@"),
            "0200,@,@,@,@,@,@,@,@,@,@,@,@,@,@,@"),
        Row("3,3,3,@,3,3,3,3,3,3,@,3,3,@,@,@",
            Sj(",永,上載荷重,@,  ,  ,  ,  ,車,クレーン,@,  ,杭頭断面力,@,@,@"),
            "0012,1012,1112,@,1012,1012,1012,1012,1012,1112,@,1002,1102,@,@,@"),
        Row("3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", Sj(",久,常,地,揚,牽,接,地,両,常,地,風,常,地,牽,接"),
            "0010,1010,1011,1011,1010,1010,1010,1010,1010,1011,1011,1000,1011,1011,1011,1001"),
        Row("3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", Sj(",荷,時,震,圧,引,岸,震,荷,時,震,荷,時,震,引,岸"),
            border),
        Row("3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", Sj(",重,  ,時,力,力,力,力,重,  ,時,重,  ,時,時,時"),
            border),
        Row("3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", ",  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ",
            "0210,1210,1210,1210,1210,1210,1210,1210,1210,1210,1210,1200,1210,1210,1210,1200")};
    int printed = 0;
    for (int row = 0; row <= 6; ++row) {
      // Skipping comes before ++printed, so the numbers have no gaps: with flags in rows 0 and 2
      // only, row 2 prints as case-2.
      if (!AnySet(r, row, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})) continue;
      auto f = [&](int k) { return Flag(r, row, k); };
      // Flag 14, the wind load, is taken out of numerical order and set before flags 10..13. It
      // then falls under its heading 風荷重, and the optional pile-head columns remain at the end.
      Result<std::string> line =
          CaseLine(++printed, {f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(14),
                               f(10), f(11), f(12), f(13)},
                   "the beams");
      if (!line) return Error{line.error()};
      t.Lines.push_back(Row(
          "3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", *line,
          "0111,1111,1111,1111,1111,1111,1111,1111,1111,1111,1111,1101,1111,1111,1111,1101"));
    }
    t.ClosingBorders =
        "0211,1211,1211,1211,1211,1211,1211,1211,1211,1211,1211,1201,1211,1211,1211,1201";
  } else {
    bool pileHead = false;
    // This direction has no columns for traction and berthing, flags 4, 5, 12 and 13, and passes
    // over rows 2 and 3. Flags set there do not appear in this table.
    for (int row : {0, 1, 4, 5, 6}) pileHead = pileHead || AnySet(r, row, {10, 11});
    // Six heading lines plus the five rows used.
    t.Rows = 11;
    // The label and nine load columns make 10; flags 10 and 11 add the two pile-head columns.
    t.Columns = pileHead ? 12 : 10;
    t.Widths = {8, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6};
    const char* border = "0010,1010,1010,1010,1010,1010,1010,1010,1010,1000,1010,1000";
    t.Lines = {
        Row("2,@,@,@,@,@,@,@,@,@,@,@",
            Sj(limitState ? "   終局限界状態,@,@,@,@,@,@,@,@,@,@,@" : ",@,@,@,@,@,@,@,@,@,@,@"),
            "0200,@,@,@,@,@,@,@,@,@,@,@"),
        Row("3,3,3,@,3,3,3,3,@,3,3,@", Sj(",永,上載荷重,@,  ,  ,車,クレーン,@,  ,杭頭断面力,@"),
            "0012,1012,1112,@,1012,1012,1012,1102,@,1002,1102,@"),
        Row("3,3,3,3,3,3,3,3,3,3,3,3", Sj(",久,常,地,揚,地,両,常,地,風,常,地"),
            "0010,1010,1011,1011,1010,1010,1010,1011,1011,1000,1011,1001"),
        Row("3,3,3,3,3,3,3,3,3,3,3,3", Sj(",荷,時,震,圧,震,荷,時,震,荷,時,震"), border),
        Row("3,3,3,3,3,3,3,3,3,3,3,3", Sj(",重,  ,時,力,力,重,  ,時,重,  ,時"), border),
        Row("3,3,3,3,3,3,3,3,3,3,3,3", ",  ,  ,  ,  ,  ,  ,  ,  ,  ,  ,  ",
            "0210,1210,1210,1210,1210,1210,1210,1210,1210,1200,1210,1200")};
    int printed = 0;
    for (int row : {0, 1, 4, 5, 6}) {
      // This list has to name the same flags as the CaseLine call below. A flag missing here could
      // drop a row that has a mark to show; an extra one could print a row of blanks.
      if (!AnySet(r, row, {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 14})) continue;
      auto f = [&](int k) { return Flag(r, row, k); };
      Result<std::string> line = CaseLine(
          ++printed, {f(0), f(1), f(2), f(3), f(6), f(7), f(8), f(9), f(14), f(10), f(11)},
          "the beams");
      if (!line) return Error{line.error()};
      t.Lines.push_back(Row("3,3,3,3,3,3,3,3,3,3,3", *line,
                            "0111,1111,1111,1111,1111,1111,1111,1111,1111,1101,1111,1101"));
    }
    t.ClosingBorders = "0211,1211,1211,1211,1211,1211,1211,1211,1211,1201,1211,1201";
  }
  return t.Write(doc.Folder());
}

Status WriteBeamServiceability(const CDataBuilderDoc& doc, const CombinationRecord& r) {
  // The serviceability rows follow the seven ultimate rows.
  auto s = [&](int row, int f) { return Flag(r, 7 + row, f); };
  auto anySet = [&](int row, std::initializer_list<int> flags) {
    return AnySet(r, 7 + row, flags);
  };
  TableTemplate t;
  t.Name = "KJULIST03.PFM";
  t.Layout = 4;
  if (doc.Control->CheckDirection == 0) {
    bool pileHead = false;
    // Flag 11, the seismic pile-head force, has no column in the serviceability table and so does
    // not widen it.
    for (int row = 0; row <= 3; ++row) pileHead = pileHead || anySet(row, {10, 12, 13});
    // Six heading lines plus four possible cases.
    t.Rows = 10;
    // The label and seven load columns make 8; flags 10, 12 and 13 add three.
    t.Columns = pileHead ? 11 : 8;
    t.Widths = {8, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const char* border = "0010,1010,1010,1010,1010,1010,1010,1000,1010,1010,1000";
    t.Lines = {
        Row("2,@,@,@,@,@,@,@,@,@,@", Sj("   使用限界状態,@,@,@,@,@,@,@,@,@,@"),
            "0200,@,@,@,@,@,@,@,@,@,@"),
        Row("3,3,3,3,3,3,3,3,3,@,@", Sj(",永,上,  ,  ,車,ク,  ,杭頭断面力,@,@"),
            "0012,1012,1012,1012,1012,1012,1012,1002,1102,@,@"),
        Row("3,3,3,3,3,3,3,3,3,3,3", Sj(",久,載,牽,接,両,レ,風,常,牽,接"),
            "0010,1010,1010,1010,1010,1010,1010,1000,1011,1011,1001"),
        Row("3,3,3,3,3,3,3,3,3,3", Sj(",荷,荷,引,岸,荷,│,荷,時,引,岸"), border),
        Row("3,3,3,3,3,3,3,3,3,3", Sj(",重,重,力,力,重,ン,重,  ,時,時"), border),
        Row("3,3,3,3,3,3,3,3,3,3", Sj(",  ,常時,  ,  ,  ,常時,  ,  ,  ,  "),
            "0210,1210,1211,1210,1210,1210,1211,1200,1210,1210,1200")};
    int printed = 0;
    for (int row = 0; row <= 3; ++row) {
      // Flags 2, 3, 6, 9 and 11 have no column here; a row with nothing else set is left out.
      if (!anySet(row, {0, 1, 4, 5, 7, 8, 10, 12, 13, 14})) continue;
      Result<std::string> line = CaseLine(
          ++printed,
          {s(row, 0), s(row, 1), s(row, 4), s(row, 5), s(row, 7), s(row, 8), s(row, 14),
           s(row, 10), s(row, 12), s(row, 13)},
          "the beams");
      if (!line) return Error{line.error()};
      t.Lines.push_back(Row("3,3,3,3,3,3,3,3,3,3", *line,
                            "0111,1111,1111,1111,1111,1111,1111,1101,1111,1111,1101"));
    }
    t.ClosingBorders = "0211,1211,1211,1211,1211,1211,1211,1201,1211,1211,1201";
  } else {
    // Only the first two serviceability rows are used in this direction, and flag 10 is their
    // single pile-head column.
    const bool pileHead = anySet(0, {10}) || anySet(1, {10});
    // Six heading lines plus two possible cases.
    t.Rows = 8;
    t.Columns = pileHead ? 7 : 6;
    t.Widths = {8, 5, 5, 5, 5, 5, 5};
    const char* border = "0010,1010,1010,1010,1010,1000,1000";
    // In the last column 杭頭断面力 is set as two upright columns within one cell, read from the right:
    // 杭頭, then 断面力.
    t.Lines = {Row("2,@,@,@,@,@,@", Sj("   使用限界状態,@,@,@,@,@,@"), "0200,@,@,@,@,@,@"),
               Row("3,3,3,3,3,3,3", Sj(",永,上,車,ク,  ,断杭"), "0012,1012,1012,1012,1012,1002,1002"),
               Row("3,3,3,3,3,3,3", Sj(",久,載,両,レ,風,面頭"), border),
               Row("3,3,3,3,3,3,3", Sj(",荷,荷,荷,│,荷,力  "), border),
               Row("3,3,3,3,3,3,3", Sj(",重,重,重,ン,重,    "), border),
               Row("3,3,3,3,3,3,3", Sj(",  ,常時,  ,常時,  ,常時"),
                   "0210,1210,1211,1210,1211,1200,1201")};
    int printed = 0;
    for (int row = 0; row <= 1; ++row) {
      if (!anySet(row, {0, 1, 7, 8, 10, 14})) continue;
      Result<std::string> line = CaseLine(
          ++printed, {s(row, 0), s(row, 1), s(row, 7), s(row, 8), s(row, 14), s(row, 10)},
          "the beams");
      if (!line) return Error{line.error()};
      t.Lines.push_back(Row("3,3,3,3,3,3,3", *line, "0111,1111,1111,1111,1111,1101,1101"));
    }
    t.ClosingBorders = "0211,1211,1211,1211,1211,1201,1201";
  }
  return t.Write(doc.Folder());
}

// Pile-head forces of the study line of the check direction: one record per
// support (k = 0) or span (k = 1); values 0..7 the moments, 8..15 the shear
// forces, each situation plus then minus.
Status WritePileHeadTable(const CDataBuilderDoc& doc, int k) {
  const CControlHeader& c = *doc.Control;
  const bool perpendicular = c.CheckDirection == 0;
  // Lists by direction: 0 parallel, 1 perpendicular.
  const int direction = perpendicular ? 1 : 0;
  const int column = perpendicular ? doc.StudyPerp[0] : doc.StudyPar[0];
  const auto& lines = doc.LoadLineLists[direction][k];
  // The stored position counts from 0 and is tested before it indexes the lists; the message adds
  // one to show it counted from 1.
  if (column < 0 || column >= static_cast<int>(lines.size())) {
    return Fail("check list: no pile-head forces for the selected study position " +
                std::to_string(column + 1));
  }
  const std::vector<PileHeadForceRecord>& records = lines[column];
  // A line in one direction crosses the study positions of the other, so the perpendicular line
  // takes its number of supports from StudyCountPar.
  const int n = perpendicular ? c.StudyCountPar : c.StudyCountPerp;
  // Four supports enclose three spans.
  const int count = k == 0 ? n : n - 1;
  // Surplus records are ignored, but a shortage is refused, which keeps records[i - 1] in range in
  // the loop below.
  if (count > static_cast<int>(records.size())) {
    return Fail("check list: the pile-head forces hold fewer records than the study positions");
  }

  TableTemplate t;
  t.Name = k == 0 ? "KJULIST10.PFM" : "KJULIST11.PFM";
  // One heading line plus two lines per record: with n = 4 the supports take 9 rows and the three
  // spans 7.
  t.Rows = k == 0 ? 2 * n + 1 : 2 * n - 1;
  t.Layout = 4;
  const std::string part = Sj(k == 0 ? "支点部" : "支間部");
  if (perpendicular) {
    t.Columns = 10;
    t.Widths = {4, 4, 9, 9, 9, 9, 9, 9, 9, 9};
    t.Lines.push_back(
        Row("3,@,3,3,3,3,3,3,3,3",
            part + Sj(",@,常時 M,常時 S,地震時 M,地震時 S,牽引時 M,牽引時 S,接岸時 M,接岸時 S"),
            "0212,@,1212,1212,1212,1212,1212,1212,1212,1202"));
  } else {
    t.Columns = 6;
    t.Widths = {4, 4, 9, 9, 9, 9};
    t.Lines.push_back(Row("3,@,3,3,3,3", part + Sj(",@,常時 M,常時 S,地震時 M,地震時 S"),
                          "0212,@,1212,1212,1212,1202"));
  }
  // With a single support the span table has no records, the loop does not run, and the heading is
  // its one row.
  for (int i = 1; i <= count; ++i) {
    const auto& v = records[i - 1].Values;
    // M+ and S+ of 常時, 地震時, 牽引時, 接岸時 at 0/8, 2/10, 4/12, 6/14;
    // the minus values one place later.
    if (perpendicular) {
      // The position number stands in the plus line only; the minus line below leaves that cell
      // empty, so the two lines belong together and must stay in this order.
      t.Lines.push_back(Row("3,3,3,3,3,3,3,3,3,3",
                            Format("%2d,+,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", i,
                                   v[0], v[8], v[2], v[10], v[4], v[12], v[6], v[14]),
                            "0011,1111,1111,1111,1111,1111,1111,1111,1111,1101"));
      t.Lines.push_back(Row("3,3,3,3,3,3,3,3,3,3",
                            Format(",-,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", v[1],
                                   v[9], v[3], v[11], v[5], v[13], v[7], v[15]),
                            "0110,1111,1111,1111,1111,1111,1111,1111,1111,1101"));
    } else {
      // The parallel direction prints the ordinary and seismic situations and leaves values 4..7
      // and 12..15 unused.
      t.Lines.push_back(Row("3,3,3,3,3,3",
                            Format("%2d,+,%8.3f,%8.3f,%8.3f,%8.3f", i, v[0], v[8], v[2], v[10]),
                            "0011,1111,1111,1111,1111,1101"));
      t.Lines.push_back(Row("3,3,3,3,3,3",
                            Format(",-,%8.3f,%8.3f,%8.3f,%8.3f", v[1], v[9], v[3], v[11]),
                            "0110,1111,1111,1111,1111,1101"));
    }
  }
  t.ClosingBorders = perpendicular ? "0210,1211,1211,1211,1211,1211,1211,1211,1211,1201"
                                   : "0210,1211,1211,1211,1211,1201";
  return t.Write(doc.Folder());
}

}  // namespace

// The steps run in page order and the first failure ends them; templates already written stay in
// the folder. doc.Control has to be set before the call.
Status WriteSlabCombinationTemplates(const CDataBuilderDoc& doc) {
  if (Status s = printdata::WriteTextTemplate(
          doc.Folder(), "KJULIST21.PFM",
          {Sj(" ◎ 荷重の組み合わせ"), "", Sj("    ◇ 床版")});
      !s) {
    return s;
  }
  if (Status s = WriteSpacer(doc); !s) return s;
  if (Status s = WriteSlabUltimate(doc); !s) return s;
  if (doc.Control->LimitStateDesign) return WriteSlabServiceability(doc);
  return {};
}

Status WriteBeamCombinationTemplates(const CDataBuilderDoc& doc) {
  // Tested before the heading is written, since both beam tables dereference the combination.
  if (!doc.CurrentCombination) {
    return Fail("check list: no load combinations for the selected study position");
  }
  if (Status s = printdata::WriteTextTemplate(doc.Folder(), "KJULIST22.PFM", {Sj("    ◇ 梁")});
      !s) {
    return s;
  }
  if (Status s = WriteBeamUltimate(doc, *doc.CurrentCombination); !s) return s;
  if (doc.Control->LimitStateDesign) return WriteBeamServiceability(doc, *doc.CurrentCombination);
  return {};
}

// Supports come first; if their table fails, the spans are not attempted.
Status WritePileHeadTemplates(const CDataBuilderDoc& doc) {
  if (Status s = WritePileHeadTable(doc, 0); !s) return s;
  return WritePileHeadTable(doc, 1);
}

}  // namespace dravik::sandrix
