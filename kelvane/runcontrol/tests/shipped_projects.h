// The projects every chain test runs: the template as a new project and each
// example project of the source tree, named for the test names; and a clock
// that always reads the same time, so that two runs write the same files.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/headless_run.h"

namespace dravik::kelvane::testing {

struct ShippedProject {
  std::string name;                             // for the test name
  std::optional<std::filesystem::path> path;    // nothing: the template as a new project
};

inline void PrintTo(const ShippedProject& project, std::ostream* out) { *out << project.name; }

inline std::vector<ShippedProject> ShippedProjects() {
  namespace fs = std::filesystem;
  std::vector<ShippedProject> projects{{"NEWFILE", std::nullopt}};
  std::vector<fs::path> examples;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_SOURCE_DIR) / "examples", error))
    if (entry.path().extension() == ".qdm") examples.push_back(entry.path());
  std::sort(examples.begin(), examples.end());
  for (const fs::path& example : examples) {
    std::string name = example.stem().string();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    projects.push_back({name, example});
  }
  return projects;
}

inline RunServices FixedClock() {
  RunServices services;
  services.clock = [] { return CalendarTime{2024, 4, 3, 9, 5, 7}; };
  return services;
}

}  // namespace dravik::kelvane::testing
