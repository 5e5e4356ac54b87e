#pragma once
// The sections of the input data file in their fixed order, each with its
// writer and its reader. The file has no header, no line count and no end
// marker: a reader knows where it is only by counting lines, so this order and
// the number of lines of each section are the format.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_lines.h"
#include "kelvane/data/pile_catalogue.h"
#include "platform/result.h"

namespace dravik::kelvane {

enum class InputFileMode : std::int16_t {
  Project = 0,      // *.qdm, written by Save and Save As
  Calculation = 1,  // QDM_WIN.CAL for the calculation programs
};

// Version thresholds of the layouts (numbers are the version on line 1 of
// the file being read, or of the running writer where said).
inline constexpr std::int16_t kOldestVersion = 30000;
inline constexpr std::int16_t kOlderSuperstructureUpTo = 31000;  // also pile-head forces per row
inline constexpr std::int16_t kDefaultCombinationsUpTo = 31001;
inline constexpr std::int16_t kPileCountsAfter = 31003;  // entry 20 only above this
inline constexpr std::int16_t kPilesPerPileAfter = 31199;  // pile dimensions per pile above this

struct FileContext {
  std::int16_t ProgramVersion = 0;
  std::int16_t FileVersion = 0;  // reading: line 1 of the file
  InputFileMode mode = InputFileMode::Project;
  const PileCatalogue* pileCatalogue = nullptr;
  bool pileLayoutLoaded = false;  // reading: the pile row positions were read
  // Writing: a failure found by a section that still wrote all of its lines,
  // so the file stays in step for its readers. The file is written whole and
  // the write then counts as failed with this one message (the first kept).
  std::string failedAfterWriting;
};

using SectionWriter = Status (*)(SectionIo& io, InputData& data, FileContext& context);
using SectionReader = Status (*)(SectionIo& io, InputData& data, FileContext& context);

struct SectionHandler {
  int entry;                // 1..20
  std::string_view what;    // for the developer; the file carries no such text
  SectionWriter write;
  SectionReader read;
};

// Entries 1 and 2, the frame's own lines.
Status WriteVersionLine(SectionIo& io, InputData& data, FileContext& context);
Status ReadVersionLine(SectionIo& io, InputData& data, FileContext& context);
// Design conditions.
Status WriteTitleLine(SectionIo& io, InputData& data, FileContext& context);
Status ReadTitleLine(SectionIo& io, InputData& data, FileContext& context);
Status WriteDesignConditionsHead(SectionIo& io, InputData& data, FileContext& context);
Status ReadDesignConditionsHead(SectionIo& io, InputData& data, FileContext& context);
Status WriteSituationsChecked(SectionIo& io, InputData& data, FileContext& context);
Status ReadSituationsChecked(SectionIo& io, InputData& data, FileContext& context);
// Pier dimensions, pile rows, check positions and pile counts.
Status WritePierDimensions(SectionIo& io, InputData& data, FileContext& context);
Status ReadPierDimensions(SectionIo& io, InputData& data, FileContext& context);
Status WritePileRowPositionsPar(SectionIo& io, InputData& data, FileContext& context);
Status ReadPileRowPositionsPar(SectionIo& io, InputData& data, FileContext& context);
Status WritePileRowPositionsPerp(SectionIo& io, InputData& data, FileContext& context);
Status ReadPileRowPositionsPerp(SectionIo& io, InputData& data, FileContext& context);
Status WriteRoundingLine(SectionIo& io, InputData& data, FileContext& context);
Status ReadRoundingLine(SectionIo& io, InputData& data, FileContext& context);
Status WriteCheckPositions(SectionIo& io, InputData& data, FileContext& context);
Status ReadCheckPositions(SectionIo& io, InputData& data, FileContext& context);
Status WriteDurability(SectionIo& io, InputData& data, FileContext& context);
Status ReadDurability(SectionIo& io, InputData& data, FileContext& context);
Status WritePileCounts(SectionIo& io, InputData& data, FileContext& context);
Status ReadPileCounts(SectionIo& io, InputData& data, FileContext& context);
// Corrosion and seismic coefficients.
Status WriteCorrosionSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadCorrosionSection(SectionIo& io, InputData& data, FileContext& context);
// Superstructure.
Status WriteSuperstructureSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadSuperstructureSection(SectionIo& io, InputData& data, FileContext& context);
// Pile options, pile dimensions and their catalogue blocks.
Status WritePileDimensionsSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadPileDimensionsSection(SectionIo& io, InputData& data, FileContext& context);
// Soil layers.
Status WriteSoilSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadSoilSection(SectionIo& io, InputData& data, FileContext& context);
// External loads.
Status WriteExternalLoadsSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadExternalLoadsSection(SectionIo& io, InputData& data, FileContext& context);
// Influence-line settings and moving loads.
Status WriteMovingLoadsSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadMovingLoadsSection(SectionIo& io, InputData& data, FileContext& context);
// Pile-head forces.
Status WritePileHeadForcesSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadPileHeadForcesSection(SectionIo& io, InputData& data, FileContext& context);
// Slab self-weight and uplift coefficients.
Status WriteSlabSelfWeightSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadSlabSelfWeightSection(SectionIo& io, InputData& data, FileContext& context);
// Load-combination flags. For files of version 31001 and older the reader
// ends by giving every table its default flags.
Status WriteLoadCombinationsSection(SectionIo& io, InputData& data, FileContext& context);
Status ReadLoadCombinationsSection(SectionIo& io, InputData& data, FileContext& context);

inline constexpr std::array<SectionHandler, 20> kInputFileSections{{
    {1, "version line", WriteVersionLine, ReadVersionLine},
    {2, "title line", WriteTitleLine, ReadTitleLine},
    {3, "design conditions head block", WriteDesignConditionsHead, ReadDesignConditionsHead},
    {4, "$検討条件", WriteSituationsChecked, ReadSituationsChecked},
    {5, "$桟橋諸元", WritePierDimensions, ReadPierDimensions},
    {6, "$法線平行方向の杭間隔", WritePileRowPositionsPar, ReadPileRowPositionsPar},
    {7, "$法線直角方向の杭間隔", WritePileRowPositionsPerp, ReadPileRowPositionsPerp},
    {8, "rounding and loading width", WriteRoundingLine, ReadRoundingLine},
    {9, "check positions", WriteCheckPositions, ReadCheckPositions},
    {10, "cathodic protection and service life", WriteDurability, ReadDurability},
    {11, "$腐食", WriteCorrosionSection, ReadCorrosionSection},
    {12, "$ＲＣ上部工", WriteSuperstructureSection, ReadSuperstructureSection},
    {13, "$杭寸法", WritePileDimensionsSection, ReadPileDimensionsSection},
    {14, "$土質条件", WriteSoilSection, ReadSoilSection},
    {15, "$他外力", WriteExternalLoadsSection, ReadExternalLoadsSection},
    {16, "$他外力（影響線）", WriteMovingLoadsSection, ReadMovingLoadsSection},
    {17, "$杭頭断面力", WritePileHeadForcesSection, ReadPileHeadForcesSection},
    {18, "$ＲＣ床版自重", WriteSlabSelfWeightSection, ReadSlabSelfWeightSection},
    {19, "$荷重の組み合わせ", WriteLoadCombinationsSection, ReadLoadCombinationsSection},
    {20, "$杭本数の設定", WritePileCounts, ReadPileCounts},
}};

// The failure of a section whose lines are not built yet.
Status SectionNotAvailableYet(std::string_view what);

}  // namespace dravik::kelvane
