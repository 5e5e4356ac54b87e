// Lines of "$腐食": the corrosion segments of every perpendicular pile row
// (held in the row headers PileGrid[0][k]), then the divisor of the clay
// strength formula and the seismic coefficient, given directly or as three
// factors. The calculation program reads these lines as tokens, so the order
// of the numbers on a line is part of the format.

#include <cstddef>

#include "kelvane/data/input_sections.h"
#include "kelvane/data/pile_section_lines.h"

namespace dravik::kelvane {
namespace {

constexpr int kMaxCorrosionSegments = 8;

// An upper limit written by older programs for "the virtual ground surface".
constexpr double kVirtualGroundSurfaceLimit = 99909.0;

void SegmentLine(SectionIo& io, PileCorrosionGroup& c, std::size_t j) {
  // A zone begun and not finished has no value to write in its place: the
  // file never holds one the engineer did not type.
  if (io.Writing() && c.CorrosionMissing[j] != 0) {
    const char* what = (c.CorrosionMissing[j] & kCorrosionLevelMissing) != 0 ? "範囲上限" : "腐食速度";
    io.Fail(CannotWriteMessage(io.NextLineNumber(), "杭の腐食区間 " + std::to_string(j) + " の" + what +
                                                        "が入力されていません"));
    return;
  }
  io.Fields({Real(c.CorrosionUpperLimit[j], "#0.000"), Real(c.CorrosionRate[j], "#0.000"),
             Int(c.CorrosionProtection[j], "0"), Int(c.CorrosionUpperLimitMethod[j], "0")});
  if (io.Reading()) c.CorrosionMissing[j] = 0;
  if (io.Reading() && io.ok() && c.CorrosionUpperLimit[j] == kVirtualGroundSurfaceLimit) {
    c.CorrosionUpperLimitMethod[j] = 1;
    c.CorrosionUpperLimit[j] = 0.0;
  }
}

void RowLines(SectionIo& io, PileCorrosionGroup& c, int row) {
  PileRowHeader(io, row);
  if (io.Writing() && c.CorrosionSegmentCount > kMaxCorrosionSegments) {
    RefuseWritingCountAbove(io, "杭の腐食設定数", c.CorrosionSegmentCount, kMaxCorrosionSegments);
    return;
  }
  const int countLine = io.NextLineNumber();
  io.Fields({Int(c.CorrosionSegmentCount, "#0")}, "     $杭の腐食設定数");
  if (io.Reading() && io.ok() && (c.CorrosionSegmentCount > kMaxCorrosionSegments || c.CorrosionSegmentCount < 0)) {
    RefuseCountAbove(io, countLine, "杭の腐食設定数", c.CorrosionSegmentCount, kMaxCorrosionSegments);
    return;
  }
  for (int j = 1; j <= c.CorrosionSegmentCount && io.ok(); ++j) SegmentLine(io, c, static_cast<std::size_t>(j));
}

// With method 0 only the design seismic coefficient travels, otherwise only
// the three factors; the reader clears the values the file does not carry.
void SeismicLines(SectionIo& io, DesignConditions& d) {
  io.Fields({Real(d.ClayQuDivisor, "#0.00")}, "     $粘性土C→N値計算時に使用する式の分母の値");
  io.Fields({Int(d.SeismicCoefficientMethod, "0")}, "     $地震における係数の算定方法");
  if (!io.ok()) return;
  auto& k = d.SeismicCoefficients;
  if (d.SeismicCoefficientMethod == 0) {
    io.Fields({Real(k[0], "0.000")}, "     $設計震度");
    if (io.Reading()) k[1] = k[2] = k[3] = 0.0;
  } else {
    io.Fields({Real(k[1], "0.000")}, "     $地域別震度");
    io.Fields({Real(k[2], "0.000")}, "     $地盤種別係数");
    io.Fields({Real(k[3], "0.000")}, "     $重要度係数");
    if (io.Reading()) k[0] = 0.0;
  }
}

Status CorrosionSection(SectionIo& io, InputData& data) {
  if (!PileGridHolds(io, data)) return io.status();
  io.Keyword("$腐食");
  for (int k = 1; k <= data.pier.PileRowsPerp && io.ok(); ++k)
    RowLines(io, data.PileGrid[0].Piles[static_cast<std::size_t>(k)].corrosion, k);
  if (io.ok()) SeismicLines(io, data.conditions);
  return io.status();
}

}  // namespace

Status WriteCorrosionSection(SectionIo& io, InputData& data, FileContext&) { return CorrosionSection(io, data); }

Status ReadCorrosionSection(SectionIo& io, InputData& data, FileContext&) { return CorrosionSection(io, data); }

}  // namespace dravik::kelvane
