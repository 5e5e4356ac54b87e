// Lines of "$杭寸法": the five pile option lines, then for every pile
// (parallel row outer, perpendicular row inner) its header and its seventeen
// dimension lines, followed, for a pile that takes its section from the pile
// catalogue, by the catalogue block. Files of version 31199 and older hold one
// block per perpendicular row instead, which the reader spreads over the piles
// of that row.
//
// The catalogue block is derived: the writer looks the four section values up
// in the catalogue when it writes, and the reader only steps over the three
// lines. The calculation program takes them in place of the section computed
// from diameter and wall thickness.

#include <array>
#include <cstddef>
#include <string>

#include "kelvane/data/input_sections.h"
#include "kelvane/data/pile_section_lines.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane {
namespace {

// The catalogue is searched over its first 30 groups only.
constexpr int kSearchedCatalogueGroups = 30;

void OptionLines(SectionIo& io, PileOptions& o, DesignConditions& d) {
  io.Fields({Int(o.TipCondition, "0"), Int(o.HeadPosition, "0")},
            "     $杭先端条件　　0:自由　1:ヒンジ　　　　　杭長の設定　　0:埋込長を考慮する　1:埋込長を考慮しない");
  io.Fields({Int(o.HeadCut, "0"), Int(o.ReservedOption, "0")}, "     $杭頭部水平カット　　0:カットしない　1:カットする");
  io.Fields({Int(o.BucklingLengthMethod, "0"), Int(o.StressCheckMethod, "0")},
            "     $座屈長計算方法　　0:座屈長　1:座屈長＋1/β     応力照査方法");
  io.Fields({Int(o.InclinationDirection, "0"), Real(d.PileValue200, "##0")},
            "     $傾斜方向　　0:法線直角方向　1:法線方向");
  io.Fields({Int(o.PileSelfWeight, "0"), Int(o.RigidZone, "0")},
            "     $杭自重の考慮　　0:考慮しない  1:考慮する     剛域の考慮　　0:考慮しない  1:考慮する");
}

// The seventeen lines of one pile (or, in older files, of one row). Lines 11
// and 12 come before the rebar ratios; the second and later fields of lines
// 3 to 5, 7 and 8 are values carried for other programs.
void DimensionLines(SectionIo& io, PileDimensionGroup& p) {
  io.Fields({Int(p.PileType[0], "0")}, "     $杭種類（接合より上）");
  io.Fields({Int(p.PileType[1], "0")}, "     $杭種類（接合より下）");
  io.Fields({Real(p.PileLength, "##0.000"), Int(p.NonlinearModel, "0")}, "     $杭全長,鋼管杭の非線形モデル");
  io.Fields({Real(p.EmbedmentLength, "##0.000"), Real(p.PlasticMomentCorrection, "#0.00")},
            "     $埋め込み長,全塑性モーメントの補正値");
  io.Fields({Real(p.InclinationAngle, "#0.0"), Real(p.YieldStress, "#0.00")}, "     $傾斜角,降伏応力度");
  io.Fields({Real(p.Diameter, "###0.000")}, "     $杭径");
  io.Fields({Real(p.WallThickness[0], "##0.000"), Real(p.Moments[0], "#0.00"), Real(p.Moments[1], "#0.00"),
             Real(p.Moments[2], "#0.00")},
            "     $肉厚（接合より上）,各モーメント");
  io.Fields({Real(p.WallThickness[1], "##0.000"), Real(p.Curvatures[0], "#0.00"), Real(p.Curvatures[1], "#0.00"),
             Real(p.Curvatures[2], "#0.00")},
            "     $肉厚（接合より下）,各曲率");
  io.Fields({Real(p.PunchingThickness, "##0.000")}, "     $押し抜き有効厚");
  io.Fields({Real(p.PullOutThickness, "##0.000")}, "     $引き抜き有効厚");
  io.Fields({Real(p.SectionChangePosition, "##0.000")}, "     $断面変化位置");
  io.Fields({Real(p.JointStressReduction, "##0.000")}, "     $継手位置許容応力度低減率");
  io.Fields({Real(p.PushRebarRatio, "#0.0000000")}, "     $押込み鉄筋比");
  io.Fields({Real(p.PullRebarRatio, "#0.0000000")}, "     $引抜き鉄筋比");
  io.Fields({Real(p.EdgeDistancePar[0], "#0.000"), Real(p.EdgeDistancePar[1], "#0.000")},
            "     $法線平行方向有効縁端距離");
  io.Fields({Real(p.EdgeDistancePerp[0], "#0.000"), Real(p.EdgeDistancePerp[1], "#0.000")},
            "     $法線直角方向有効縁端距離");
  io.Fields({Int(p.UseCatalogue, "0")});
}

// The four section values of a catalogue row: area (cm²), second moment of
// area (cm⁴), section modulus (cm³) and radius of gyration (cm).
using SectionValues = std::array<double, 4>;

// Exact comparison of diameters and thicknesses: the pile page offers the
// catalogue's own numbers, so a pile that took them matches them exactly.
const PileCatalogueGroup* FindGroup(const PileCatalogue* catalogue, double diameter) {
  if (!catalogue) return nullptr;
  for (int g = 0; g < kSearchedCatalogueGroups && g < kPileCatalogueGroups; ++g) {
    const PileCatalogueGroup& group = catalogue->Groups[static_cast<std::size_t>(g)];
    if (group.Diameter == diameter) return &group;
  }
  return nullptr;
}

// The values of the first row of the thickness, or nothing.
bool FindRow(const PileCatalogueGroup& group, double thickness, SectionValues& values) {
  std::size_t rows = group.RowCount < 0 ? 0 : static_cast<std::size_t>(group.RowCount);
  for (const auto* column : {&group.Thickness, &group.Prop1, &group.Prop2, &group.Prop3, &group.Prop4})
    if (column->size() < rows) rows = column->size();
  for (std::size_t r = 0; r < rows; ++r) {
    if (group.Thickness[r] == thickness) {
      values = {group.Prop1[r], group.Prop2[r], group.Prop3[r], group.Prop4[r]};
      return true;
    }
  }
  return false;
}

std::string Number(double value) { return platform::GeneralNumberText(value); }

// Writing: looks the two rows up. A diameter or a thickness that the
// catalogue lacks gives a line of zeros, so the block keeps its three lines
// for every reader, and the write is reported as failed once the file is
// complete: a section of zeros must not reach the calculation unnoticed.
std::array<SectionValues, 2> LookUpSections(const PileDimensionGroup& p, int i, int k, FileContext& context) {
  std::array<SectionValues, 2> values{};
  std::string missing;
  const PileCatalogueGroup* group = FindGroup(context.pileCatalogue, p.Diameter);
  if (!group) {
    missing = "杭径 " + Number(p.Diameter) + " mm";
  } else {
    for (std::size_t s = 0; s < 2; ++s) {
      if (!FindRow(*group, p.WallThickness[s], values[s]) && missing.empty())
        missing = "杭径 " + Number(p.Diameter) + " mm の肉厚 " + Number(p.WallThickness[s]) + " mm";
    }
  }
  if (!missing.empty() && context.failedAfterWriting.empty()) {
    context.failedAfterWriting = "カタログ値を用いる杭（法線平行方向 " + std::to_string(i) + " 列目、法線直角方向 " +
                                 std::to_string(k) + " 列目）の" + missing +
                                 " が鋼管杭のカタログにありません。\r"
                                 "カタログにない断面の値は 0.0 として書き込みました。杭寸法を確かめて下さい";
  }
  return values;
}

// The catalogue block of one pile: the section line and the values above and
// below the joint. The reader passes over the three lines without reading them.
void CatalogueBlock(SectionIo& io, const PileDimensionGroup& p, int i, int k, FileContext& context) {
  std::array<SectionValues, 2> values{};
  if (io.Writing()) values = LookUpSections(p, i, k, context);
  io.Keyword("$杭諸元 - カタログ値");
  for (SectionValues& v : values)
    io.Fields({Real(v[0], "#0.0").NotRead(), Real(v[1], "#0.0").NotRead(), Real(v[2], "#0.0").NotRead(),
               Real(v[3], "#0.0").NotRead()});
}

void PileBlock(SectionIo& io, PileDimensionGroup& p, int headerRow, int i, int k, FileContext& context) {
  PileRowHeader(io, headerRow);
  DimensionLines(io, p);
  if (io.ok() && p.UseCatalogue > 0) CatalogueBlock(io, p, i, k, context);
}

// Older files: one block per perpendicular row, read into the row header and
// then given to every pile of the row. Every field of the block goes to the
// piles, the carried values and the two rebar ratios included: the writer
// writes them per pile and the calculation takes the rebar ratios from there.
void ReadRowBlocks(SectionIo& io, InputData& data, FileContext& context) {
  auto& grid = data.PileGrid;
  for (int k = 1; k <= data.pier.PileRowsPerp && io.ok(); ++k)
    PileBlock(io, grid[0].Piles[static_cast<std::size_t>(k)].dimensions, k, 0, k, context);
  if (!io.ok()) return;
  for (int i = 1; i <= data.pier.PileRowsPar; ++i)
    for (int k = 1; k <= data.pier.PileRowsPerp; ++k)
      grid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)].dimensions =
          grid[0].Piles[static_cast<std::size_t>(k)].dimensions;
}

Status PileDimensionsSection(SectionIo& io, InputData& data, FileContext& context) {
  if (!PileGridHolds(io, data)) return io.status();
  io.Keyword("$杭寸法");
  OptionLines(io, data.pileOptions, data.conditions);
  if (io.Reading() && context.FileVersion <= kPilesPerPileAfter) {
    ReadRowBlocks(io, data, context);
    return io.status();
  }
  // Every pile of parallel row i carries the header of row i.
  for (int i = 1; i <= data.pier.PileRowsPar && io.ok(); ++i)
    for (int k = 1; k <= data.pier.PileRowsPerp && io.ok(); ++k)
      PileBlock(io, data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)].dimensions, i,
                i, k, context);
  return io.status();
}

}  // namespace

Status WritePileDimensionsSection(SectionIo& io, InputData& data, FileContext& context) {
  return PileDimensionsSection(io, data, context);
}

Status ReadPileDimensionsSection(SectionIo& io, InputData& data, FileContext& context) {
  return PileDimensionsSection(io, data, context);
}

}  // namespace dravik::kelvane
