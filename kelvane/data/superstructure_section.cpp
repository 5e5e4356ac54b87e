// Lines of the superstructure: "$ＲＣ上部工", "$床版", the two beam sections,
// then the settings line and the connecting slab. The calculation program
// reads the same lines as tokens, so the order of the numbers on each line is
// as binding as their columns.

#include <cstddef>
#include <string>

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {
namespace {

constexpr int kShapeRows = 21;  // rows per direction the record holds
constexpr int kLayers = 3;      // layers of main bars per side

// The shape rows of one direction. A row beyond the record's 21 cannot be
// written; the reader consumes its line and keeps nothing of it, so the
// lines after it stay in step.
void ShapeRows(SectionIo& io, std::int16_t count, std::array<double, 21>& first,
               std::array<double, 21>& second, std::string_view direction) {
  if (io.Writing() && count > kShapeRows) {
    io.Fail(CannotWriteMessage(io.NextLineNumber(), std::string(direction) + "の上部工形状が 21 行を超えています"));
    return;
  }
  for (int k = 0; k < count && io.ok(); ++k) {
    if (k < kShapeRows) {
      auto i = static_cast<std::size_t>(k);
      io.Fields({Real(first[i], "#0.000"), Real(second[i], "#0.000")});
    } else {
      double ignored = 0.0;
      io.Fields({Real(ignored, "#0.000"), Real(ignored, "#0.000")});
    }
  }
}

void StructureLines(SectionIo& io, SuperstructureData& s, const PierDimensions& pier) {
  io.Keyword("$ＲＣ上部工");
  io.Fields({Real(s.SlabUnitWeight, "#0.000")}, "     $上部工自重");
  io.Fields({Real(s.PavementThickness, "#0.000"), Real(s.PavementUnitWeight, "#0.000")}, "     $舗装");
  io.Fields({Int(s.SectionPattern, "0"), Int(s.BeamShapePattern, "0")});
  ShapeRows(io, pier.CheckPositionCounts[0], s.DimA, s.DimB, "法線平行方向");
  io.Fields({Real(s.DimC, "#0.000"), Real(s.DimD, "#0.000"), Real(s.DimE, "#0.000"), Real(s.DimF, "#0.000")});
  ShapeRows(io, pier.CheckPositionCounts[1], s.DimG, s.DimH, "法線直角方向");
  io.Fields({Real(s.DimI, "#0.000"), Real(s.DimJ, "#0.000"), Real(s.DimK, "#0.000"), Real(s.DimL, "#0.000")});
}

void SlabLines(SectionIo& io, SuperstructureData& s, bool spanPitchesFromSupports) {
  io.Keyword("$床版");
  for (auto& side : s.SlabCover)
    io.Fields({Real(side[0], "#0.000"), Real(side[1], "#0.000")}, "     $純かぶり");
  auto& pitch = s.SlabBarPitch;  // [zone][side][bar direction]
  // Older files had one pitch for the whole slab, the supports' two values
  // alone on the line: the span takes the pitches of the supports, whatever
  // the lines hold in their place.
  const bool older = spanPitchesFromSupports;
  for (std::size_t side = 0; side < 2; ++side)
    io.Fields({Real(pitch[0][side][0], "#0.000"), Real(pitch[0][side][1], "#0.000"),
               Real(pitch[1][side][0], "#0.000").AbsentWhen(older), Real(pitch[1][side][1], "#0.000").AbsentWhen(older)},
              "     $配筋ピッチ");
  if (spanPitchesFromSupports && io.ok()) pitch[1] = pitch[0];
  io.Fields({Int(s.HaunchThird, "0"), Real(s.SlabBeamFactor, "0.0"), Real(s.SlabCorrectionFactor, "0.0")});
  ShearBarSet& bars = s.ShearBars[0];
  io.Fields({Int(bars.BarSize, "#0"), Real(bars.Spacing, "#0.000"), Real(bars.Angle, "#0.0"), Int(bars.Sets, "0")},
            "     $せん断補強筋");
}

// One beam section. d = 0 the beams perpendicular to the face line, 1 the
// parallel ones; their shear sets are 2d + 1 (supports) and 2d + 2 (spans).
void BeamLines(SectionIo& io, SuperstructureData& s, std::size_t d) {
  BeamSpec& beam = s.Beams[d];
  io.Keyword(d == 0 ? "$梁（法線直角方向）" : "$梁（法線平行方向）");
  if (io.Writing()) {
    for (std::int16_t layers : beam.LayerCount) {
      if (layers > kLayers) {
        io.Fail(CannotWriteMessage(io.NextLineNumber(), "梁の主鉄筋の段数が 3 を超えています"));
        return;
      }
    }
  }
  io.Fields({Int(beam.LayerCount[0], "0"), Int(beam.LayerCount[1], "0"), Real(beam.CoverReduction, "##0")});
  for (std::size_t side = 0; side < 2 && io.ok(); ++side) {
    const int layers = beam.LayerCount[side];
    for (int n = 0; n < layers && io.ok(); ++n) {
      if (n < kLayers) {
        io.Fields({Int(beam.BarsPerLayer[side][static_cast<std::size_t>(n)], "#0")});
      } else {
        std::int16_t ignored = 0;
        io.Fields({Int(ignored, "#0")});
      }
    }
    // A layer count beyond the record keeps no bar count behind the third
    // layer; it is held at the record's limit so that nothing later looks
    // past the bar counts the record has.
    if (io.Reading() && beam.LayerCount[side] > kLayers) beam.LayerCount[side] = kLayers;
  }
  io.Fields({Real(beam.HorizontalCover[0], "#0.000"), Real(beam.HorizontalCover[1], "#0.000")}, "     $純かぶり");
  io.Fields({Real(beam.VerticalCover[0], "#0.000"), Real(beam.VerticalCover[1], "#0.000")}, "     $有効かぶり");
  for (std::size_t set = 2 * d + 1; set <= 2 * d + 2; ++set) {
    ShearBarSet& bars = s.ShearBars[set];
    // The beam sets write the bar size with one decimal; it reads back as the same integer.
    io.Fields({Int(bars.BarSize, "#0.0"), Real(bars.Spacing, "#0.000"), Real(bars.Angle, "#0.0"),
               Int(bars.Sets, "0")},
              "     $せん断補強筋");
  }
}

// Behind the second beam section, without a keyword line of their own. The
// settings line keeps this order, not the order of the record.
void SettingsAndConnectingSlabLines(SectionIo& io, SuperstructureData& s) {
  io.Fields({Real(s.FatigueFrequencyFactor, "0.00"), Real(s.StressIncreaseLimit, "##0.0"),
             Int(s.MultipleBarCheck, "0"), Int(s.MinimumBarSize, "0"), Int(s.BarSizeRule, "0")});
  io.Fields({Real(s.ConnectingSlabThickness, "#0.000")}, "     $連接版　厚さ");
  io.Fields({Real(s.ConnectingSlabUnitWeight, "#0.000")}, "     $連接版　自重");
  io.Fields({Real(s.ConnectingSlabPavementThickness, "#0.000")}, "     $連接版舗装厚");
  io.Fields({Real(s.ConnectingSlabPavementUnitWeight, "#0.000")}, "     $連接版舗装　自重");
  io.Fields({Real(s.ConnectingSlabGradient, "#0.0")}, "     $連接版　エプロン");
}

Status SuperstructureLines(SectionIo& io, InputData& data, bool olderForm) {
  SuperstructureData& s = data.superstructure;
  StructureLines(io, s, data.pier);
  SlabLines(io, s, olderForm);
  BeamLines(io, s, 0);
  BeamLines(io, s, 1);
  SettingsAndConnectingSlabLines(io, s);
  return io.status();
}

}  // namespace

Status WriteSuperstructureSection(SectionIo& io, InputData& data, FileContext&) {
  return SuperstructureLines(io, data, false);
}

// Files of version 31000 and older are read in their older form.
Status ReadSuperstructureSection(SectionIo& io, InputData& data, FileContext& context) {
  return SuperstructureLines(io, data, context.FileVersion <= kOlderSuperstructureUpTo);
}

}  // namespace dravik::kelvane
