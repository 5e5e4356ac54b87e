#pragma once
// The state of the desktop program that lives as long as it runs: the input
// data, its snapshots, the version numbers, the change flags, the folders and
// names of the project, and the pile catalogue read at start-up.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/input_snapshot.h"
#include "kelvane/data/pile_catalogue.h"

namespace dravik::kelvane {

struct ProgramState {
  InputData data;
  InputSnapshot snapshot;
  MovingLoadsSnapshot movingLoadsSnapshot;

  // The installed version a.b.c as SYSVER.DAT gives it, and
  // 30000 + 1000a + 100b + c made of it.
  std::string SystemVersionText;
  std::int16_t ProgramVersion = 0;
  // Version of the input data: line 1 of the file last read, or
  // ProgramVersion after a write.
  std::int16_t FileVersion = 0;
  std::int16_t DataChanged = 0;  // −1: changed since the last save or load
  std::int16_t CalcNeeded = 0;   // −1: changed since the last calculation
  // −1 from the moment a file's pile row positions were read until the
  // pile-layout page has rebuilt its layout.
  std::int16_t PileLayoutLoaded = 0;
  // The rounding rule of the section checks, as the rounding option of the
  // basic-conditions page last set it: 1 rounds halves away from zero
  // (四捨五入), 0 to the even neighbour (五捨五入, JIS Z8401 rule A).
  std::int16_t RoundHalfUp = 0;
  // −1 while the influence view of page 5 shows moving-load results that
  // belong to the current input (page 5's show found them current), 0 after
  // it found them stale; the influence diagram paints only while it is −1.
  std::int16_t InfluenceResultsLoaded = 0;

  // Values that only the import of a sister-program data file sets. No
  // project file carries them, so New, Open and Save leave them alone; each
  // lives until the next import.
  // 1: a PC pier looks for inclined piles along the perpendicular row headers
  // [0][k], as an RC pier always does; 0: along the parallel ones [i][0].
  int ImportedRowFlag = 0;
  // The form of the per-pile groups of the sister file last imported; the
  // cross-section view reads it too.
  std::int16_t QnbPileGroupForm = 0;
  // Percent applied to the pile spacings (and an RC pier's plan width) where
  // the cross-section view places its points; 0 until a file is imported.
  double SectionPointPercent = 0.0;

  std::filesystem::path ProgramFolder;
  std::filesystem::path DataFolder;
  // The initial folder of the moving-load editor's file dialogs: the program
  // folder's TKDATA.
  std::filesystem::path MovingLoadFolder;
  std::string ProjectFileName;  // file name with its extension
  std::string ProjectName;      // file name less its last four characters

  PileCatalogue pileCatalogue;
  // Orientation of the block plan figure from ZPr_Hoko: [0] 0 puts the sea on
  // the left, [1] 0 labels the upper end of the left edge 左.
  std::array<std::int16_t, 2> PlanOrientation{};
};

}  // namespace dravik::kelvane
