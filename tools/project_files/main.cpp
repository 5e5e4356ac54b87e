// Writes the shipped project files: NEWFILE.QDM into the support folder and
// the example projects into the examples folder, each with the program's own
// writer and the pile catalogue of the support folder.
//
//   project_files <support folder> <examples folder>

#include <cstdio>

#include "tools/project_files/project_files.h"

int main(int argc, char** argv) {
  using namespace dravik;
  if (argc != 3) {
    std::fprintf(stderr, "usage: project_files <support folder> <examples folder>\n");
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
