// Lines of the pier dimensions: "$桟橋諸元", the pile row positions of both
// directions, the rounding line, the check positions, the durability lines
// and, at the end of the file, the pile counts of the check direction.

#include <cstddef>
#include <string>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

void PierLines(SectionIo& io, PierDimensions& p) {
  io.Keyword("$桟橋諸元");
  io.Fields({Real(p.PlanLength, kPlanDimensionPattern, kPlanDimensionWidth)}, "     $平面形状　延長");
  io.Fields({Real(p.PlanWidth, kPlanDimensionPattern, kPlanDimensionWidth)}, "     $平面形状　幅");
  io.Fields({Real(p.TopElevation, "##0.000")}, "     $上部工天端高");
  io.Fields({Real(p.BottomElevation, "##0.000")}, "     $上部工下端高");
  io.Fields({Real(p.ConnectingSlabWidth, "##0.000")}, "     $連接版　幅");
  io.Fields({Int(p.ConnectingSlabMethod, "0")}, "     $連接版の考え方");
  io.Fields({Int(p.JointCondition[0], "#0")}, "     $連接版の結合条件（海側）");
  io.Fields({Int(p.JointCondition[1], "#0")}, "     $連接版の結合条件（陸側）");
  io.Fields({Real(p.DesignDepthFront, "##0.000")}, "     $設計水深　前面");
  io.Fields({Real(p.DesignDepthBack, "##0.000")}, "     $設計水深　背面");
  io.Fields({Real(p.SlopePosition[0], "##0.000")}, "     $法勾配始点位置");
  io.Fields({Real(p.SlopePosition[1], "##0.000")}, "     $法勾配終点位置");
  io.Fields({Real(p.SeaLevel, "##0.000"), Int(p.SlabCheckPattern, "0"), Real(p.SlabThickness[0], "#0.000"),
             Real(p.SlabThickness[1], "#0.000"), Int(p.SuperstructureThicknessMode, "0")},
            "     $床版の分割方法");
  io.Fields({Int(p.PileRowsPar, "0")}, "     $法線平行方向の杭の列数");
  io.Fields({Int(p.PileRowsPerp, "0")}, "     $法線直角方向の杭の列数");
}

// The count + 1 position lines of one direction. The writer refreshes the
// saved copy that the pile-layout page compares with; the reader fills both.
Status PositionLines(SectionIo& io, std::string_view keyword, std::int16_t count,
                     std::vector<double>& positions, std::vector<double>& saved) {
  if (io.Writing()) {
    // The reader takes no position line for a count of 0 while the writer
    // and the calculation program always have count + 1 of them: such a
    // file would be read one line out of step.
    if (count < 1) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(), "杭の列数が入力されていません"));
      return io.status();
    }
    if (positions.size() < static_cast<std::size_t>(count) + 2) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(), "杭の列の位置が列数より少なくなっています"));
      return io.status();
    }
    saved.assign(static_cast<std::size_t>(count) + 2, 0.0);
  }
  io.Keyword(keyword);
  if (io.Reading() && count <= 0) return io.status();
  positions[0] = 0.0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count) + 1; ++i) {
    if (io.Writing()) saved[i] = positions[i];
    io.Fields({Real(positions[i], "##0.000")});
    if (io.Reading()) saved[i] = positions[i];
  }
  return io.status();
}

// One check-position line and its caption. The row of the check position
// (from 0) and the pairing are written for the calculation; the reader keeps
// only the selection and the count, the page rebuilds the rest from the pile
// row positions. The caption is written, never read.
void CheckPositionLines(SectionIo& io, std::int16_t& selected, const std::vector<CheckPositionEntry>& rows,
                        std::int16_t& count, const std::string& caption, std::string_view direction,
                        std::string_view label) {
  double rowFromZero = 0.0;
  double paired = 0.0;
  if (io.Writing()) {
    std::size_t index = static_cast<std::size_t>(selected) + 1;
    if (selected < 0 || index >= rows.size()) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(),
                                 std::string(direction) + "の検討位置が検討位置の一覧にありません"));
      return;
    }
    rowFromZero = rows[index].FirstRow - 1;
    paired = rows[index].Paired;
  }
  io.Fields({Int(selected, "#0"), Real(rowFromZero, "#0").NotRead(), Real(paired, "#0").NotRead(),
             Int(count, "#0")},
            label);
  io.TextNotRead(caption);
}

void PileCountLines(SectionIo& io, InputData& data) {
  const PierDimensions& p = data.pier;
  io.Keyword("$杭本数の設定");
  // Any direction other than 0 is the parallel one, as for the import and
  // the calculation programs.
  const bool parallel = data.conditions.CheckDirection != 0;
  int count = parallel ? p.PileRowsPar : p.PileRowsPerp;
  for (int n = 1; n <= count && io.ok(); ++n) {
    std::size_t i = parallel ? static_cast<std::size_t>(n) : 0;
    std::size_t k = parallel ? 0 : static_cast<std::size_t>(n);
    if (i >= data.PileGrid.size() || k >= data.PileGrid[i].Piles.size()) {
      io.Fail(CannotWriteMessage(io.NextLineNumber(), "杭の配置が杭の列数より小さくなっています"));
      return;
    }
    PileRecord& header = data.PileGrid[i].Piles[k];
    io.Fields({Int(header.PileCount, "#0")});
    // Every row counts at least one pile.
    if (io.Reading() && io.ok() && header.PileCount == 0) header.PileCount = 1;
  }
}

}  // namespace

Status WritePierDimensions(SectionIo& io, InputData& data, FileContext&) {
  PierLines(io, data.pier);
  return io.status();
}

Status ReadPierDimensions(SectionIo& io, InputData& data, FileContext&) {
  PierDimensions& p = data.pier;
  PierLines(io, p);
  if (!io.ok()) return io.status();
  // No writer puts a count below 1 there: the position lines that follow
  // are as many as the count and one more, so such a file would be read out
  // of step, and would fail far from its fault. The counts are the last two
  // lines read.
  const struct {
    std::int16_t count;
    int line;
    const char* what;
  } counts[] = {{p.PileRowsPar, io.NextLineNumber() - 2, "法線平行方向の杭の列数"},
                {p.PileRowsPerp, io.NextLineNumber() - 1, "法線直角方向の杭の列数"}};
  for (const auto& c : counts) {
    if (c.count >= 1) continue;
    io.Fail("開こうとしているファイルは壊れています（" + std::to_string(c.line) + " 行目の" + c.what + "が " +
            std::to_string(c.count) + " です。1 以上でなければなりません）。\r読み込みを中止しました");
    return io.status();
  }
  // Every pile has at least its three soil lines further down: a file too
  // short for the grid it announces ends early, and is refused before the
  // grid is sized.
  std::size_t piles = static_cast<std::size_t>(p.PileRowsPar) * static_cast<std::size_t>(p.PileRowsPerp);
  if (!io.HasLinesLeft(3 * piles)) {
    io.Fail("開こうとしているファイルは途中で終わっています（杭の列数に見合う行がありません）。\r"
            "読み込みを中止しました");
    return io.status();
  }
  // Reading replaces the whole pile grid: every pile, row-header, corrosion
  // and soil value of the previous input is gone from here on.
  p.SavedPileSpacingPar.assign(static_cast<std::size_t>(p.PileRowsPar) + 2, 0.0);
  p.PileSpacingPar.assign(static_cast<std::size_t>(p.PileRowsPar) + 2, 0.0);
  p.SavedPileSpacingPerp.assign(static_cast<std::size_t>(p.PileRowsPerp) + 2, 0.0);
  p.PileSpacingPerp.assign(static_cast<std::size_t>(p.PileRowsPerp) + 2, 0.0);
  ResizePileGrid(data.PileGrid, p.PileRowsPar, p.PileRowsPerp, false);
  return io.status();
}

Status WritePileRowPositionsPar(SectionIo& io, InputData& data, FileContext&) {
  PierDimensions& p = data.pier;
  return PositionLines(io, "$法線平行方向の杭間隔", p.PileRowsPar, p.PileSpacingPar, p.SavedPileSpacingPar);
}

Status ReadPileRowPositionsPar(SectionIo& io, InputData& data, FileContext& context) {
  PierDimensions& p = data.pier;
  context.pileLayoutLoaded = true;
  return PositionLines(io, "$法線平行方向の杭間隔", p.PileRowsPar, p.PileSpacingPar, p.SavedPileSpacingPar);
}

Status WritePileRowPositionsPerp(SectionIo& io, InputData& data, FileContext&) {
  PierDimensions& p = data.pier;
  return PositionLines(io, "$法線直角方向の杭間隔", p.PileRowsPerp, p.PileSpacingPerp, p.SavedPileSpacingPerp);
}

Status ReadPileRowPositionsPerp(SectionIo& io, InputData& data, FileContext&) {
  PierDimensions& p = data.pier;
  return PositionLines(io, "$法線直角方向の杭間隔", p.PileRowsPerp, p.PileSpacingPerp, p.SavedPileSpacingPerp);
}

namespace {
Status RoundingLine(SectionIo& io, InputData& data) {
  io.Fields({Int(data.conditions.RoundingMethod, "#0"), Int(data.pier.UseInputWidth, "0"),
             Real(data.pier.LoadingWidth, "#0.000")},
            "     $桁丸めの方法　　　計算載荷幅の設定");
  return io.status();
}

Status CheckPositions(SectionIo& io, InputData& data) {
  PierDimensions& p = data.pier;
  CheckPositionLines(io, p.SelectedCheckPositionPar, p.CheckPositionRowsPar, p.CheckPositionCounts[1],
                     p.SelectedCheckPositionTextPar, "法線平行方向", "     $法線平行方向の検討位置");
  CheckPositionLines(io, p.SelectedCheckPositionPerp, p.CheckPositionRowsPerp, p.CheckPositionCounts[0],
                     p.SelectedCheckPositionTextPerp, "法線直角方向", "     $法線直角方向の検討位置");
  return io.status();
}

Status Durability(SectionIo& io, InputData& data) {
  PierDimensions& p = data.pier;
  io.Fields({Real(p.ProtectionRate, "0.00")}, "     $電気防食率");
  io.Fields({Real(p.ServiceLife, "###0")}, "     $耐用年数");
  io.Fields({Real(p.ProtectionYears, "###0")}, "     $電気防食有効年数");
  return io.status();
}
}  // namespace

Status WriteRoundingLine(SectionIo& io, InputData& data, FileContext&) { return RoundingLine(io, data); }
Status ReadRoundingLine(SectionIo& io, InputData& data, FileContext&) { return RoundingLine(io, data); }
Status WriteCheckPositions(SectionIo& io, InputData& data, FileContext&) { return CheckPositions(io, data); }
Status ReadCheckPositions(SectionIo& io, InputData& data, FileContext&) { return CheckPositions(io, data); }
Status WriteDurability(SectionIo& io, InputData& data, FileContext&) { return Durability(io, data); }
Status ReadDurability(SectionIo& io, InputData& data, FileContext&) { return Durability(io, data); }

Status WritePileCounts(SectionIo& io, InputData& data, FileContext&) {
  PileCountLines(io, data);
  return io.status();
}

// Files of version 31003 and older end before this section and leave every
// pile count at 0.
// The pile counts end the file (older files end before them): a line after
// them is one repeated or out of place further up.
Status ReadPileCounts(SectionIo& io, InputData& data, FileContext& context) {
  if (context.FileVersion > kPileCountsAfter) PileCountLines(io, data);
  io.End();
  return io.status();
}

}  // namespace dravik::kelvane
