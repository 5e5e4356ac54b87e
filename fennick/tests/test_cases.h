#pragma once
// Documents built in memory for the tests: influence lines given point by
// point, vehicles given axle by axle, and a temporary program folder.

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fennick/effect_records.h"

namespace dravik::fennick::testing {

using Axles = std::vector<std::pair<double, double>>;  // position from the start (m), load (kN)

// Load points at `xs` carrying `lines` influence lines, every ordinate 0 in
// both table pairs; all lines are support lines.
CEffectDoc MakeDoc(const std::vector<double>& xs, int lines);

// Sets the ordinates of line i in both pairs (fb only when `fbOnly`, cj only
// when `cjOnly`).
void SetMoment(CEffectDoc& doc, int i, const std::vector<double>& values);
void SetShear(CEffectDoc& doc, int i, const std::vector<double>& values);
// Line i jumps at point p to `second`.
void SetJump(CEffectDoc& doc, int i, int p, double second);

CEffectVehicle& AddVehicle(CEffectDoc& doc, double width, double length, const Axles& across, const Axles& along);

// A random case for comparing the searches: a line of a few metres (times
// `spacingScale`) with random load points, ordinates of both signs, jumps,
// flat stretches, and random vehicles; options random.
CEffectDoc RandomDoc(std::mt19937_64& rng, int spacingScale = 1);

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// Copies every file of fixture folder `name` into `folder`.
void CopyFixture(const std::string& name, const std::filesystem::path& folder);

}  // namespace dravik::fennick::testing
