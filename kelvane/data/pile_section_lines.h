#pragma once
// Pieces shared by the sections that walk the pile grid: the group header of a
// pile row, the check that the grid is as large as the row counts say, and the
// refusal of a file whose count exceeds what a pile record can hold.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kelvane/common/str_tool.h"
#include "kelvane/data/input_data.h"
#include "kelvane/data/input_lines.h"

namespace dravik::kelvane {

// "$杭" and the row number right-aligned in three characters ("$杭  1"). The
// line opens a group and, like a section line, is never read back.
inline void PileRowHeader(SectionIo& io, int row) {
  if (!io.ok()) return;
  auto number = FormatRight(row, "#0", 3);
  if (!number) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), "杭の列番号 " + std::to_string(row) + " が 3 文字に収まりません"));
    return;
  }
  io.Keyword("$杭" + *number);
}

// The cells (0..par, 0..perp) the section is about to visit exist. Both
// directions check it: the grid is sized by the pile-layout page and by the
// reader of the row counts, and a smaller one is a fault of the program.
inline bool PileGridHolds(SectionIo& io, const InputData& data) {
  const std::size_t par = static_cast<std::size_t>(data.pier.PileRowsPar < 0 ? 0 : data.pier.PileRowsPar);
  const std::size_t perp = static_cast<std::size_t>(data.pier.PileRowsPerp < 0 ? 0 : data.pier.PileRowsPerp);
  bool holds = data.PileGrid.size() > par;
  for (std::size_t i = 0; holds && i <= par; ++i) holds = data.PileGrid[i].Piles.size() > perp;
  if (!holds) {
    const std::string what = "杭の配置が杭の列数より小さくなっています";
    io.Fail(io.Writing() ? CannotWriteMessage(io.NextLineNumber(), what) : what);
  }
  return holds;
}

// A count read from the file that a pile record cannot hold (above its limit
// or negative). Nothing says how
// to read such a file, so it counts as damaged and is not taken at all.
inline void RefuseCountAbove(SectionIo& io, int lineNumber, std::string_view what, std::int16_t count, int limit) {
  io.Fail("開こうとしているファイルは壊れています（" + std::to_string(lineNumber) + " 行目の" + std::string(what) +
          " " + std::to_string(count) + " は " + (count < 0 ? "0 から " : "") + std::to_string(limit) +
          " までです）。\r読み込みを中止しました");
}

// A count of the input that the format cannot carry: refused before anything
// reaches the disk.
inline void RefuseWritingCountAbove(SectionIo& io, std::string_view what, std::int16_t count, int limit) {
  io.Fail(CannotWriteMessage(io.NextLineNumber(), std::string(what) + " " + std::to_string(count) + " は " +
                                                      std::to_string(limit) + " までです"));
}

}  // namespace dravik::kelvane
