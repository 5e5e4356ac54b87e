// Lines of the design conditions: the title line, the 31 lines of the head
// block and the load situations checked.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

void HeadBlockLines(SectionIo& io, DesignConditions& d) {
  io.Fields({Int(d.PierType, "0")}, "     $桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋");
  io.Fields({Int(d.HasInclinedPiles, "0"), Int(d.ImportLoads, "0")});
  io.Fields({Int(d.SlabDesign, "#0"), Int(d.BeamDesign, "#0"), Int(d.InfluenceLinePattern, "#0"),
             Int(d.InfluenceSettlement, "#0"), Int(d.MovingLoadPattern, "#0"),
             Int(d.CraneInfluenceOption, "#0")});
  io.Fields({Int(d.LimitStateDesign, "#0"), Int(d.BeamCalcMethod, "#0"), Int(d.BeamForceMethod, "#0")});
  io.Fields({Int(d.CheckDirection, "0")});
  io.Fields({Real(d.ConcreteStrength, "#0.0")}, "     $上部工コンクリートの設計基準強度（N/mm2）");
  io.Fields({Real(d.ConcreteModulus, "#0.000")}, "     $上部工コンクリートのヤング係数（kN/mm2）");
  io.Fields({Real(d.RebarModulus, "##0.000"), Real(d.RebarAllowable, "##0.0")},
            "     $上部工鉄筋のヤング係数（kN/mm2）");
  io.Fields({Real(d.RebarYieldStrength, "##0.0")}, "     $上部工鉄筋の引張降伏強度（N/mm2）");
  io.Fields({Real(d.RebarTensileStrength, "##0.0")}, "     $上部工鉄筋の引張強度（N/mm2）");
  for (auto& row : d.MaterialFactors)
    io.Fields({Real(row[0], "0.00"), Real(row[1], "0.00"), Real(row[2], "0.00")}, "     $材料係数");
  for (auto& row : d.LoadFactors)
    io.Fields({Real(row[0], "0.00"), Real(row[1], "0.00"), Real(row[2], "0.00"), Real(row[3], "0.00")},
              "     $荷重係数");
  auto& s = d.StructureFactors;
  io.Fields({Real(s[0], "0.00"), Real(s[1], "0.00"), Real(s[2], "0.00")}, "     $構造物係数");
  io.Fields({Real(s[3], "0.00"), Real(s[4], "0.00"), Real(s[5], "0.00")}, "     $構造物係数");
  for (auto& row : d.MemberFactors)
    io.Fields({Real(row[0], "0.00"), Real(row[1], "0.00"), Real(row[2], "0.00"), Real(row[3], "0.00")},
              "     $部材係数");
  io.Fields({Real(d.ChlorideSafetyFactor, "0.00")}, "     $塩化物イオン濃度の安全係数");
  io.Fields({Int(d.CoverOption, "0"), Real(d.CrackWidthFactors[0], "0.0000"),
             Real(d.CrackWidthFactors[1], "0.0000")},
            "     $許容ひび割れ幅");
  io.Fields({Real(d.ShrinkageCreepFactors[0], "0.0000000"), Real(d.ShrinkageCreepFactors[1], "0.0000000")});
  io.Fields({Int(d.ChlorideCheck, "0"), Real(d.CorrosionThresholdChloride, "0.000"),
             Real(d.SurfaceChloride, "0.000"), Real(d.ChlorideDiffusion, "##0.0"),
             Real(d.CrackChlorideEffect, "##0.0")},
            "     $塩化物イオン濃度");
  io.Fields({Int(d.CraneTravel, "0", 11), Real(d.CargoVolume, "####0.0", 20),
             Real(d.ContainerCount, "####0", 20), Int(d.AlwaysUseContainerCount, "0", 11),
             Int(d.SkipFatigueCheck, "0", 11)});
}

void SituationLines(SectionIo& io, DesignConditions& d) {
  io.Keyword("$検討条件");
  for (auto& checked : d.SituationChecked) io.Fields({Int(checked, "0")});
}

}  // namespace

// Line 2 is the job title exactly as held; an empty title is an empty line.
Status WriteTitleLine(SectionIo& io, InputData& data, FileContext&) {
  io.Text(data.conditions.JobTitle);
  return io.status();
}

Status ReadTitleLine(SectionIo& io, InputData& data, FileContext&) {
  io.Text(data.conditions.JobTitle);
  return io.status();
}

Status WriteDesignConditionsHead(SectionIo& io, InputData& data, FileContext&) {
  // An allowable stress never set stands for the usual 176 N/mm²; the record
  // keeps the value written.
  if (data.conditions.RebarAllowable == 0.0) data.conditions.RebarAllowable = 176.0;
  HeadBlockLines(io, data.conditions);
  return io.status();
}

Status ReadDesignConditionsHead(SectionIo& io, InputData& data, FileContext&) {
  HeadBlockLines(io, data.conditions);
  // The beams are always checked on influence lines, whatever the file holds.
  if (io.ok()) data.conditions.BeamCalcMethod = 1;
  return io.status();
}

Status WriteSituationsChecked(SectionIo& io, InputData& data, FileContext&) {
  SituationLines(io, data.conditions);
  return io.status();
}

Status ReadSituationsChecked(SectionIo& io, InputData& data, FileContext&) {
  SituationLines(io, data.conditions);
  // The ordinary and the crane situations are always checked.
  if (io.ok()) {
    data.conditions.SituationChecked[0] = 1;
    data.conditions.SituationChecked[1] = 1;
  }
  return io.status();
}

}  // namespace dravik::kelvane
