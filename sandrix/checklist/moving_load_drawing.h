#pragma once
// The plan drawing of one vehicle (ZM_TKS<i + 10>.PZK): its outline, the
// contact patches with their positions and sizes, and the axles of both load
// lines with their spacings.

#include <filesystem>

#include "common/print_data.h"
#include "platform/result.h"

namespace dravik::sandrix {

class CInputVehicle;

// Writes the figure of vehicle i (from 0) and places it in the chapter file.
Status WriteMovingLoadDrawing(const std::filesystem::path& folder, printdata::ChapterFile& pdt,
                              const CInputVehicle& vehicle, int i);

}  // namespace dravik::sandrix
