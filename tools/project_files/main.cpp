// Writes the shipped project files: NEWFILE.QDM into the support folder and
// the example projects into the examples folder, each with the program's own
// writer and the pile catalogue of the support folder; or, with
// --large-pier, a pier for timing the calculation (by default the largest
// the input allows: 20 × 20 pile rows, 20 vehicles); or, with --small-pier,
// the smallest pier the calculation takes end to end; or, with
// --population, piers first .. first + count − 1 of the population of every
// kind, as pier-NNNN.qdm in the folder given.
//
//   project_files <support folder> <examples folder>
//   project_files --large-pier <support folder> <file.qdm> [pile rows [vehicles]]
//   project_files --small-pier <support folder> <file.qdm> [allowable]
//   project_files --population <support folder> <folder> <first> <count>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/project_files/project_files.h"

int main(int argc, char** argv) {
  using namespace dravik;
  if (argc >= 4 && argc <= 6 && std::string(argv[1]) == "--large-pier") {
    auto catalogue = kelvane::ReadPileCatalogue(std::filesystem::path(argv[2]) / "Kt_s_jpn.kui");
    if (!catalogue) {
      std::fprintf(stderr, "%s\n", catalogue.error().c_str());
      return 1;
    }
    const int rows = argc > 4 ? std::atoi(argv[4]) : tools::kMaxPileRows;
    const int vehicles = argc > 5 ? std::atoi(argv[5]) : tools::kMaxVehicles;
    return tools::WriteProjectFile(tools::LargePier(rows, vehicles), *catalogue, argv[3]) ? 0 : 1;
  }
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--small-pier") {
    auto catalogue = kelvane::ReadPileCatalogue(std::filesystem::path(argv[2]) / "Kt_s_jpn.kui");
    if (!catalogue) {
      std::fprintf(stderr, "%s\n", catalogue.error().c_str());
      return 1;
    }
    const bool allowable = argc == 5 && std::string(argv[4]) == "allowable";
    return tools::WriteProjectFile(tools::SmallPier(allowable), *catalogue, argv[3]) ? 0 : 1;
  }
  if (argc == 6 && std::string(argv[1]) == "--population") {
    auto catalogue = kelvane::ReadPileCatalogue(std::filesystem::path(argv[2]) / "Kt_s_jpn.kui");
    if (!catalogue) {
      std::fprintf(stderr, "%s\n", catalogue.error().c_str());
      return 1;
    }
    const int first = std::atoi(argv[4]);
    const int count = std::atoi(argv[5]);
    if (first < 1 || count < 1) {
      std::fprintf(stderr, "the first pier and the count are whole numbers from 1\n");
      return 1;
    }
    const std::filesystem::path folder = argv[3];
    for (int index = first; index < first + count; ++index) {
      char name[32];
      std::snprintf(name, sizeof name, "pier-%04d.qdm", index);
      if (!tools::WriteProjectFile(tools::PopulationPier(index), *catalogue, folder / name)) return 1;
    }
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: project_files <support folder> <examples folder>\n"
                 "       project_files --large-pier <support folder> <file.qdm> [pile rows [vehicles]]\n"
                 "       project_files --small-pier <support folder> <file.qdm> [allowable]\n"
                 "       project_files --population <support folder> <folder> <first> <count>\n");
    return 1;
  }
  const std::filesystem::path support = argv[1];
  const std::filesystem::path examples = argv[2];
  auto catalogue = kelvane::ReadPileCatalogue(support / "Kt_s_jpn.kui");
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", catalogue.error().c_str());
    return 1;
  }
  if (Status s = tools::WriteProjectFile(tools::NewFileTemplate(), *catalogue, support / "NEWFILE.QDM"); !s) return 1;
  for (const tools::ProjectFile& project : tools::ExampleProjects()) {
    if (Status s = tools::WriteProjectFile(project.data, *catalogue, examples / project.fileName); !s) return 1;
  }
  return 0;
}
