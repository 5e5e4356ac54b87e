// Lines of "$他外力（影響線）": the surcharge and uplift settings of the
// influence-line calculation, then the moving loads with every field of
// their records. The frame takes the moving-load snapshot once the whole
// file is written or read, so this section takes none itself.

#include <cstddef>
#include <string>

#include "kelvane/data/input_sections.h"
#include "kelvane/data/moving_load_record.h"

namespace dravik::kelvane {
namespace {

std::string DamagedMovingLoadsMessage(const std::string& what) {
  return "開こうとしているファイルは" + what + "ため読み込めません。\rファイルが壊れています";
}

// A count line of the record. The arrays hold `limit` entries after the
// unused entry 0: a count outside 0..limit is no record this program can
// hold, so the writer refuses it and the reader refuses the file.
bool CountLine(SectionIo& io, std::int16_t& count, int limit, const std::string& what) {
  if (io.Writing() && (count < 0 || count > limit)) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), what + "が 0～" + std::to_string(limit) + " にありません"));
    return false;
  }
  io.Fields({Int(count, "#0")});
  if (!io.ok()) return false;
  if (io.Reading() && (count < 0 || count > limit)) {
    io.Fail(DamagedMovingLoadsMessage(what + "が 0～" + std::to_string(limit) + " にない"));
    return false;
  }
  return true;
}

// The lines of one vehicle. Line 2 puts the slab-use flag first, although
// the record holds the beam-use flag first.
void RecordLines(SectionIo& io, MovingLoad& m) {
  io.Text(m.Name);
  io.Fields({Int(m.SlabUse, "0"), Int(m.BeamUse, "0")});
  io.Fields({Int(m.Series, "0"), Real(m.RatedLoad, "##0.000"), Int(m.Condition, "0")});
  io.Fields({Int(m.ListSelected[0], "0"), Int(m.ListSelected[1], "0")});
  io.Fields({Real(m.TotalWidth, "##0.000"), Real(m.TotalLength, "##0.000")});
  if (!CountLine(io, m.PatchCount, kMaxPatches, "移動荷重の接地面の数")) return;
  for (int j = 1; j <= m.PatchCount && io.ok(); ++j) {
    auto i = static_cast<std::size_t>(j);
    io.Fields({Real(m.PatchX[i], "##0.000"), Real(m.PatchY[i], "##0.000"), Real(m.PatchWidthX[i], "##0.000"),
               Real(m.PatchWidthY[i], "##0.000"), Real(m.PatchLoad[i], "##0.000")});
  }
  for (LoadLine& line : m.Lines) {
    if (!CountLine(io, line.Count, kMaxLoadLinePoints, "移動荷重の荷重列の荷重の数")) return;
    for (int p = 1; p <= line.Count && io.ok(); ++p) {
      auto i = static_cast<std::size_t>(p);
      io.Fields({Real(line.Position[i], "##0.000"), Real(line.Load[i], "##0.000")});
    }
  }
}

Status MovingLoadLines(SectionIo& io, InputData& data) {
  ExternalLoadData& e = data.externalLoads;
  io.Keyword("$他外力（影響線）");
  io.Fields({Real(e.InfluenceSurcharge[0], "##0.000"), Real(e.InfluenceSurcharge[1], "##0.000")});
  // The uplift pressure is a double that the file holds as a whole number.
  io.Fields({Int(e.InfluenceUpliftConsidered, "0"), Int(e.InfluenceUpliftFormula, "0"),
             Real(e.InfluenceUpliftPressure, "0"), Int(e.InfluenceUpliftCoefficientsSet, "0")});
  // The moving-load table has 20 rows: more vehicles than that are no input
  // of this program.
  if (!CountLine(io, data.MovingLoadCount, kMaxMovingLoads, "移動荷重の数")) return io.status();
  const auto count = static_cast<std::size_t>(data.MovingLoadCount);
  if (io.Writing() && data.MovingLoads.size() < count + 1) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), "移動荷重の数だけの移動荷重がありません"));
    return io.status();
  }
  // Records that remain keep what they held beyond their counts; new ones
  // start empty.
  if (io.Reading()) data.MovingLoads.resize(count + 1);
  for (std::size_t i = 1; i <= count && io.ok(); ++i) RecordLines(io, data.MovingLoads[i]);
  return io.status();
}

}  // namespace

Status WriteMovingLoadsSection(SectionIo& io, InputData& data, FileContext&) { return MovingLoadLines(io, data); }

Status ReadMovingLoadsSection(SectionIo& io, InputData& data, FileContext&) { return MovingLoadLines(io, data); }

}  // namespace dravik::kelvane
