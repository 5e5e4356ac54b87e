#pragma once
// The sections of the control file in the order in which they are read. Each
// reads its lines through the cursor into the document; a fault stays in the
// cursor and the caller stops after the section.

#include "sandrix/records/builder_doc.h"
#include "sandrix/input/control_file_cursor.h"

namespace dravik::sandrix::control_file {

// Head, basic conditions and the situations checked.
void ReadHead(ControlFileCursor& cur, CDataBuilderDoc& doc);
// Pier dimensions and pile row counts; creates the pile cells.
void ReadPierDimensions(ControlFileCursor& cur, CDataBuilderDoc& doc);
// Pile row coordinates, rounding, study positions and durability; derives
// the material values.
void ReadStudySettings(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadCorrosion(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadSeismic(ControlFileCursor& cur, CDataBuilderDoc& doc);
// The superstructure, slab and beams, bar settings, connecting slab and pile
// options.
void ReadSuperstructure(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadPiles(ControlFileCursor& cur, CDataBuilderDoc& doc);
// Soil layers of every cell; then the cells of parallel rows i ≥ 1 take the
// corrosion zones and pile of row 0.
void ReadSoil(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadExternalLoads(ControlFileCursor& cur, CDataBuilderDoc& doc);
// Influence-line loads and the vehicles.
void ReadInfluenceLoads(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadPileHeadForces(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadSlabSelfWeight(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadUpliftCoefficients(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadLoadCombinations(ControlFileCursor& cur, CDataBuilderDoc& doc);
void ReadPileCounts(ControlFileCursor& cur, CDataBuilderDoc& doc);
// The values set after the file is read.
void FinishControlFile(ControlFileCursor& cur, CDataBuilderDoc& doc);

}  // namespace dravik::sandrix::control_file
