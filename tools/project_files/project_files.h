#pragma once
// The project files shipped with the program, built as input data and written
// with the program's own writer: the new-project template NEWFILE.QDM and the
// example projects of examples/.

#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/program_state.h"
#include "platform/result.h"

namespace dravik::tools {

struct ProjectFile {
  std::string fileName;
  kelvane::InputData data;
};

// The version the files are written with: that of support/SYSVER.DAT (1.2.0).
inline constexpr std::int16_t kShippedVersion = 31200;

// A small RC pier on 3 × 2 steel pipe piles, limit-state design, the six load
// situations checked, one truck; every value in the README's section on the
// template.
kelvane::InputData NewFileTemplate();

// The examples: allowable-stress design in the parallel direction with
// concentrated and crane loads; inclined piles under a gantry crane; two
// vehicles with the influence-line settings switched on.
std::vector<ProjectFile> ExampleProjects();

// The most pile rows the main window takes in each direction, and the most
// vehicles of the moving-load table.
inline constexpr int kMaxPileRows = 20;
inline constexpr int kMaxVehicles = 20;

// A pier for timing the calculation: the template grown to `pileRows` pile
// rows each way (6.0 m apart along the face line, 7.0 m across it, the
// edges 1.5 m beyond the outer rows or as far as makes the deck hold its
// widest truck, forklift or truck crane), every
// pile in 20 soil layers, 20 concentrated loads in every load case, and
// `vehicles` vehicles of the four series in turn, each with 12 contact
// patches and 20 points on each load line, on the slab and on the beams; the
// beams on influence lines. LargePier(20, 20) is the largest the input
// allows.
kelvane::InputData LargePier(int pileRows, int vehicles);
inline kelvane::InputData LargestPier() { return LargePier(kMaxPileRows, kMaxVehicles); }

// The smallest pier the calculation takes end to end, for short inputs that
// still reach every section of every file: the template on 2 × 2 pile rows
// (one block, 9.0 × 10.0 m), one truck, the beams on influence lines;
// limit-state design, or allowable-stress design when asked.
kelvane::InputData SmallPier(bool allowableStress = false);

// Pier number `index` of a population of every kind the input takes, for
// trying the chain and the report on many piers: 1 to 20 pile rows each way,
// short and long cantilevers, raked piles, layered soil, slab stirrups, both
// design methods and directions, trucks, forklifts, truck cranes and gantry
// cranes. The same number gives the same pier; each passes the input check.
kelvane::InputData PopulationPier(int index);

// Rebuilds the check-position lists as the main window does from the pile
// rows: one entry per row ("法線直角方向　杭" and the row number for the
// parallel direction's list, which counts the perpendicular pile rows, and
// the other way round), with the captions of the selected entries. None of
// it is read from a file.
void FillCheckPositionLists(kelvane::InputData& data);

// Writes one project with the shipped version and the given catalogue.
Status WriteProjectFile(const kelvane::InputData& data, const kelvane::PileCatalogue& catalogue,
                        const std::filesystem::path& path);

}  // namespace dravik::tools
