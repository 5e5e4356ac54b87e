#pragma once
// Section records of the frame model: the pile sections (steel pipes with or
// without catalogue values, less their corrosion loss), the beam of the study
// line (a rectangle or a T-beam with haunches) and the connecting slab, with
// the section values the frame analysis and the report use.

#include <array>
#include <vector>

namespace dravik::sandrix {

class CDataBuilderDoc;
class CPileCell;

// Unit weight and moduli of the steel pipe piles (kN/m³, kN/m²).
inline constexpr double kSteelUnitWeight = 77.0;
inline constexpr double kSteelShearModulus = 77000000.0;

class CBuilderSection {
 public:
  // 0 steel pipe computed from diameter and wall; 1 rectangle; 2 given
  // values (a pipe among them is recomputed when it has a corrosion loss).
  int Kind = 0;
  double Width = 0.0;  // m: pipe outer diameter or rectangle width
  double Depth = 0.0;  // m: pipe wall thickness or rectangle depth
  // Given values: m², m⁴ (about the axis normal to the frame plane), m³, m.
  double Area = 0.0;
  double Inertia = 0.0;
  double Modulus = 0.0;
  double Radius = 0.0;
  double UnitWeight = 0.0;      // kN/m³; 0 for concrete, whose weight is a load
  double YoungsModulus = 0.0;   // kN/m²
  double ShearModulus = 0.0;    // kN/m²
  double InertiaOther = 0.0;    // m⁴, about the other axis
  double TorsionConstant = 0.0; // m⁴
  double CorrosionLoss = 0.0;   // m of wall lost on each face
  // Beam sections: web width, web depth, haunch, flange width, slab
  // thickness (m); 0 for the others.
  std::array<double, 5> BeamDims{};
  // Steel grade of a pile part; −1 for concrete sections.
  int PileTypeCode = -1;
  // Computed values. After CalcMemberSections CalcArea is in cm² and
  // CalcInertia in cm⁴ (rounded to 0.1); the other two stay in m⁴.
  double CalcArea = 0.0;
  double CalcInertia = 0.0;
  double CalcInertiaOther = 0.0;
  double CalcTorsion = 0.0;
  // Piles one pile member stands for; 0 for one.
  int BundleCount = 0;
};

// Area, inertias and torsion constant of the section from its kind (m², m⁴).
void CalcSectionProperties(CBuilderSection& section);

// One part of a composite section: its area, the distance of its centroid
// from the reference edge and its own second moment (m², m, m⁴).
struct SectionPart {
  double Area = 0.0;
  double Centroid = 0.0;
  double OwnInertia = 0.0;
};

// The sums of a part table after each part value was taken to centimetres
// and rounded to 0.1: area (m²), centroid distance (m, 3 decimals) and
// second moment about the centroid (m⁴, 3 decimals).
struct PartTableResult {
  double Area = 0.0;
  double Centroid = 0.0;
  double Inertia = 0.0;
};
PartTableResult SumSectionParts(const std::vector<SectionPart>& parts);

// The parts of a T-beam of web bw × h, haunches g and flange B × t (m):
// about the horizontal axis (web, two haunch triangles, slab; depths from the
// top of the slab) and about the vertical axis (web and slab, from the
// flange edge).
std::vector<SectionPart> TBeamPartsHorizontal(double bw, double h, double g, double B, double t);
std::vector<SectionPart> TBeamPartsVertical(double bw, double h, double B, double t);

// Torsion constant of a T-beam as the sum of its two rectangles (m⁴).
double TBeamTorsion(double bw, double h, double B, double t);

// The piles of the study line of the check direction in the order the
// analysis input lists them: for each pile row of the line (one, or two
// coincident ones) its piles across the line.
std::vector<CPileCell*> StudyLinePiles(CDataBuilderDoc& doc);

}  // namespace dravik::sandrix
