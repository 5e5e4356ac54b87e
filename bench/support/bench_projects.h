#pragma once
// What the benchmarks share: the projects they time (the largest example,
// or the template and every example), a fresh run folder of their own and
// the milliseconds of a span.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dravik::bench {

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The largest example project of the source tree.
inline std::filesystem::path LargestExample() {
  namespace fs = std::filesystem;
  fs::path largest;
  std::uintmax_t size = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".qdm") continue;
    if (entry.file_size() > size) {
      size = entry.file_size();
      largest = entry.path();
    }
  }
  return largest;
}

// The template as a new project (nothing), then every example project.
inline std::vector<std::optional<std::filesystem::path>> TemplateAndExamples() {
  namespace fs = std::filesystem;
  std::vector<std::optional<fs::path>> projects{std::nullopt};
  for (const auto& entry : fs::directory_iterator(fs::path(DRAVIK_SOURCE_DIR) / "examples"))
    if (entry.path().extension() == ".qdm") projects.push_back(entry.path());
  return projects;
}

// A folder of the temporary folder for benchmark `name` and this process,
// empty; the benchmark removes it.
inline std::filesystem::path BenchRunFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

}  // namespace dravik::bench
