#pragma once
// The steel pipe pile catalogue Kt_s_jpn.kui: groups of one outer diameter,
// each with rows of one wall thickness and four tabulated section values that
// the input data file carries for piles taking their section from it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/result.h"

namespace dravik::kelvane {

struct PileCatalogueGroup {
  std::int16_t RowCount = 0;
  double Diameter = 0.0;  // mm, the key of the group
  // Rows 0..RowCount−1 come from the file; element RowCount is a spare that
  // holds 0, the values of a thickness the group does not list.
  std::vector<double> Thickness;  // mm, the key of the row
  std::vector<double> Prop1;
  std::vector<double> Prop2;
  std::vector<double> Prop3;
  std::vector<double> Prop4;

  bool operator==(const PileCatalogueGroup&) const = default;
};

inline constexpr int kPileCatalogueGroups = 51;

struct PileCatalogue {
  std::int16_t LastGroup = -1;  // index of the last filled group
  std::array<PileCatalogueGroup, kPileCatalogueGroups> Groups{};

  bool operator==(const PileCatalogue&) const = default;
};

// Reads the catalogue. Line 1 gives LastGroup; then for each group a head line
// (diameter in columns 1-11, row count in 12-22) and its row lines (fields of
// 11 characters at columns 1, 12, 23, 34, 45). Fields are read by their
// leading number, blank or no number giving 0.
//
// A file that cannot be read, that ends before the announced groups and rows,
// or that announces more than 51 groups or a negative row count is refused:
// the catalogue has no fall-back and a half-read one would offer wrong
// sections.
Result<PileCatalogue> ReadPileCatalogue(const std::filesystem::path& path);

}  // namespace dravik::kelvane
