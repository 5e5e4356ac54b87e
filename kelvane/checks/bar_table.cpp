#include "kelvane/checks/bar_table.h"

#include <cmath>

#include "kelvane/checks/check_constants.h"
#include "kelvane/checks/rounding.h"

namespace dravik::kelvane {

namespace {

constexpr std::array<double, BarTable::kSizeCount> kDesignations = {
    6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
constexpr std::array<double, BarTable::kSizeCount> kNominalDiameters = {
    6.35, 9.53, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9, 38.1, 41.3, 50.8};

// Cross-section of one bar (mm²) rounded to 3 decimals, 0 when the size is not
// in the table.
double OneBarArea(const BarTable& table, double designation, bool roundHalfUp) {
  const int index = FindBar(table, designation);
  if (index < 0) return 0.0;
  const double d = table.NominalDiameter[index];
  double area = d * d * kCheckPi / 4.0;
  return RoundDecimal(area, 3, roundHalfUp);
}

}  // namespace

void InitBarTable(BarTable& table) {
  table.Designation = kDesignations;
  table.NominalDiameter = kNominalDiameters;
}

int FindBar(const BarTable& table, double designation) {
  for (int m = 0; m < BarTable::kSizeCount; ++m) {
    if (table.Designation[m] == designation) return m;
  }
  return -1;
}

double SteelAreaPerMetre(const BarTable& table, double bar1, double bar2, double spacing,
                         bool roundHalfUp) {
  if (!(spacing > 0.0)) return 0.0;
  const double count = std::floor(1000.0 / spacing);
  const double area1 = OneBarArea(table, bar1, roundHalfUp) * count;
  const double area2 = bar2 == 0.0 ? 0.0 : OneBarArea(table, bar2, roundHalfUp) * count;
  return area1 + area2;
}

double StirrupArea(const BarTable& table, std::int16_t designation, std::int16_t count,
                   bool roundHalfUp) {
  const int index = FindBar(table, designation);
  if (index < 0) return 0.0;
  const double d = table.NominalDiameter[index];
  double area = (d * d * kCheckPi / 4.0) * count * 2.0;
  return RoundDecimal(area, 1, roundHalfUp);
}

double BeamBarArea(const BarTable& table, double size1, double size2, double size3,
                   std::int16_t count1, std::int16_t count2, std::int16_t count3,
                   bool roundHalfUp) {
  const double area1 = OneBarArea(table, size1, roundHalfUp) * count1;
  const double area2 = OneBarArea(table, size2, roundHalfUp) * count2;
  const double area3 = OneBarArea(table, size3, roundHalfUp) * count3;
  return (area2 + area1) + area3;
}

}  // namespace dravik::kelvane
