#pragma once
// The rows of the steel pipe pile catalogue Kt_s_jpn.kui: the standard outer
// diameters of steel pipe piles from 318.5 mm to 2000 mm with their standard
// wall thicknesses, and the four section values of each pipe worked out from
// its nominal geometry (no corrosion allowance).

#include <string>
#include <vector>

namespace dravik::pilecatalogue {

struct PipeSize {
  double diameter;                   // outer diameter D, mm, at most one decimal
  std::vector<double> thicknesses;   // wall thicknesses t, mm, at most one decimal
};

// The sizes in the order the pile page offers them. At most 30 diameters: the
// input data file writer searches only the first 30 groups.
const std::vector<PipeSize>& StandardPipeSizes();

struct SectionRow {
  double thickness;  // mm
  double area;       // A = π/4·(D² − d²), cm²
  double inertia;    // I = π/64·(D⁴ − d⁴), cm⁴
  double modulus;    // Z = 2I/D, cm³
  double radius;     // radius of gyration r = √(I/A), cm
};

// The section of a pipe of outer diameter D and wall t (both mm); d = D − 2t.
SectionRow PipeSection(double diameter, double thickness);

// The catalogue file's lines (UTF-8; the file is CP932): line 1 the index of
// the last group, then per diameter a head line (D in columns 1-11, the row
// count in 12-22) and one row line per thickness (t, A, I, Z, r in the
// 11-character fields at columns 1, 12, 23, 34, 45), then comment lines that
// the catalogue reader never reaches.
std::vector<std::string> CatalogueLines(const std::vector<PipeSize>& sizes);

}  // namespace dravik::pilecatalogue
