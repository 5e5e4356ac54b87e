#pragma once
// The project a desktop benchmark times: the one named with `--project
// <file.qdm>`, else the largest pier the input allows (20 × 20 pile rows,
// 20 vehicles), written by the project-file generator into a folder of the
// benchmark's own. The benchmarks are run on the largest pier so that a cost
// that grows faster than the pier shows before it reaches an engineer.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "kelvane/data/pile_catalogue.h"
#include "tools/project_files/project_files.h"

namespace dravik::bench {

// Takes `--project <file>` out of the arguments (the rest keep their order)
// and gives that file; without it writes the largest pier into `folder` and
// gives that. Nothing when the pier cannot be written.
inline std::optional<std::filesystem::path> ProjectArgument(int& argc, char** argv,
                                                            const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::optional<fs::path> named;
  int kept = 1;
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--project") == 0 && a + 1 < argc) {
      named = fs::absolute(argv[++a]);
    } else {
      argv[kept++] = argv[a];
    }
  }
  argc = kept;
  if (named) return named;
  auto catalogue = kelvane::ReadPileCatalogue(fs::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", catalogue.error().c_str());
    return std::nullopt;
  }
  fs::create_directories(folder);
  const fs::path path = folder / "largest-pier.qdm";
  if (Status s = tools::WriteProjectFile(tools::LargestPier(), *catalogue, path); !s) {
    std::fprintf(stderr, "%s\n", s.error().c_str());
    return std::nullopt;
  }
  return path;
}

}  // namespace dravik::bench
