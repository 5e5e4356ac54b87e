// Lines of the external loads: "$他外力" with sea water and waves, then
// "$法線直角方向" with traction, berthing and crane data and the six load
// cases of that direction, then "$法線平行方向" with its crane data and four
// load cases. All ten cases are carried whatever situations are checked.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

constexpr int kMaxConcentratedLoads = 20;

constexpr std::array<std::string_view, kLoadCaseCount> kCaseKeywords{
    "$常時", "$常時＋地震時", "$クレーン設置時", "$クレーン設置時＋地震時", "$牽引時",
    "$接岸時", "$常時", "$常時＋地震時", "$クレーン設置時", "$クレーン設置時＋地震時",
};

std::string TooManyLoadsMessage() {
  return "開こうとしているファイルは集中荷重の数が 20 を超えているため読み込めません。\r"
         "ファイルが壊れています";
}

// The crane lines of direction d (0 perpendicular, 1 parallel).
void CraneLines(SectionIo& io, ExternalLoadData& e, std::size_t d) {
  io.Fields({Int(e.CraneState[d], "0")}, "     $クレーンの状態");
  io.Fields({Int(e.CraneLoadPositionMode[d], "0"), Real(e.CraneLoadPosition[d], "##0.000")},
            "     $クレーン水平荷重作用位置");
  io.Fields({Real(e.CraneHorizontalLoad[d], "##0.000")}, "     $クレーン水平荷重");
  io.Fields({Int(e.CraneSeismicState[d], "0")}, "     $クレーン＋地震時の状態");
  io.Fields({Int(e.CraneSeismicLoadPositionMode[d], "0"), Real(e.CraneSeismicLoadPosition[d], "##0.000")},
            "     $クレーン水平荷重作用位置");
  io.Fields({Real(e.CraneSeismicHorizontalLoad[d], "##0.000")}, "     $クレーン水平荷重");
}

// One case block. The loads are elements 1..count; element 0 is never
// written. Twenty loads fill the record: a larger count can be neither
// written nor read without reaching past it, so the writer refuses it and
// the reader refuses the file as damaged.
void CaseBlock(SectionIo& io, ExternalLoadData& e, int c) {
  auto ci = static_cast<std::size_t>(c);
  io.Keyword(kCaseKeywords[ci]);
  io.Fields({Real(e.CaseSurcharge[ci], "##0.000"), Int(e.SeismicMomentApplied[ci], "0"),
             Real(e.MomentHeight[ci], "##0.000")},
            "     $上載荷重(kN)");
  io.Fields({Real(e.UpliftConsidered[ci], "0")}, "     $揚圧力の考慮    0:しない        1:する");
  io.Keyword("$集中荷重");
  std::int16_t& count = e.ConcentratedLoadCount[ci];
  if (io.Writing() && count > kMaxConcentratedLoads) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), "集中荷重の数が 20 を超えています"));
    return;
  }
  io.Fields({Int(count, "#0")});
  io.Within(count, 0, 0x7FFF, 1, "集中荷重の数");
  if (!io.ok()) return;
  if (io.Reading() && count > kMaxConcentratedLoads) {
    io.Fail(TooManyLoadsMessage());
    return;
  }
  ConcentratedLoadSet& set = e.ConcentratedLoads[ci];
  for (int j = 1; j <= count && io.ok(); ++j) {
    auto i = static_cast<std::size_t>(j);
    io.Fields({Real(set.X[i], "##0.000"), Real(set.V[i], "##0.000"), Real(set.H[i], "##0.000"),
               Real(set.M[i], "##0.000"), Int(set.IsCrane[i], "0"), Int(set.CraneOperating[i], "0")});
    // A code the page never stores would compute as another crane state.
    io.Within(set.IsCrane[i], 0, 1, 5, "クレーン");
    io.Within(set.CraneOperating[i], 0, 1, 6, "クレーンの状態");
  }
}

Status ExternalLoadLines(SectionIo& io, InputData& data) {
  ExternalLoadData& e = data.externalLoads;
  io.Keyword("$他外力");
  io.Fields({Int(data.LoadDirectionFlag, "0")});
  io.Fields({Real(e.SeaWaterUnitWeight, "#0.00")}, "     $海水の単位体積重量");
  io.Fields({Real(e.WaveHeight, "#0.00"), Int(e.ImportedUpliftFormula, "0")}, "     $入射波高");

  io.Keyword("$法線直角方向");
  io.Fields({Real(e.TractionForce, "##0.000"), Real(e.WindLoad, "##0.000")}, "     $牽引力");
  io.Fields({Real(e.BerthingForce, "##0.000"), Int(e.BerthingMethod, "0")}, "     $接岸力及び接岸時の考え方");
  CraneLines(io, e, 0);
  for (int c = PerpOrdinary; c <= PerpBerthing && io.ok(); ++c) CaseBlock(io, e, c);

  // The parallel direction has no traction, wind and berthing lines.
  io.Keyword("$法線平行方向");
  CraneLines(io, e, 1);
  for (int c = ParOrdinary; c <= ParCraneSeismic && io.ok(); ++c) CaseBlock(io, e, c);
  return io.status();
}

}  // namespace

Status WriteExternalLoadsSection(SectionIo& io, InputData& data, FileContext&) {
  return ExternalLoadLines(io, data);
}

Status ReadExternalLoadsSection(SectionIo& io, InputData& data, FileContext&) {
  return ExternalLoadLines(io, data);
}

}  // namespace dravik::kelvane
