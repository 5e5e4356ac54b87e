#pragma once
// The list of all moving loads (移動荷重一覧) at the end of the input-data
// check list: per vehicle its name, series, size and rated load, the contact
// patches that load the slab, the axle lines that load the beams, and a plan
// drawing of every vehicle used on the slab or the beams.

#include <filesystem>

#include "common/print_data.h"
#include "platform/result.h"

namespace dravik::sandrix {

class CDataBuilderDoc;
class CInputVehicle;

// The fourteen templates WDX_TKL00.PFM to WDX_TKL12.PFM and WDX_TKL99.PFM.
Status WriteMovingLoadList(const std::filesystem::path& folder);

// Appends the list of every vehicle, used or not, to the chapter file and
// writes the drawings.
Status WriteMovingLoadListData(const CDataBuilderDoc& doc, printdata::ChapterFile& pdt);

// The list lines of vehicle i (from 0) and, when the vehicle is used, its
// drawing. A vehicle on the beams also shows 移動荷重の設置方法
// (`movingLoadPattern` 0 パターン１: each load line as entered; otherwise
// パターン２: also turned end for end).
Status WriteVehicleListEntry(const std::filesystem::path& folder, printdata::ChapterFile& pdt,
                             const CInputVehicle& vehicle, int i, int movingLoadPattern);

}  // namespace dravik::sandrix
