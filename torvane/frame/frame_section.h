#pragma once
// The material and section record of one ZAISHITSU line of the analysis
// input, with the section values the frame needs derived from what was given.
//
// Units: m, m², m⁴, kN/m³ as read (unit weight), kN/m after construction
// (weight per metre), kN/m² (moduli).

#include <optional>

namespace dravik::torvane {

// One row of the steel pipe catalogue, converted to m², m⁴, m³ and m.
struct PipeCatalogueRow {
  double OuterDiameter;
  double WallThickness;
  double Area;
  double Inertia;
  double SectionModulus;
  double RadiusOfGyration;
};

// The catalogue row whose keys equal D and t exactly (t = 0 keys the rows of
// the large diameters), or nothing.
std::optional<PipeCatalogueRow> FindCataloguePipe(double outerDiameter, double wallThickness);

class CFrameSection {
 public:
  // Section types: 0 steel pipe with computed values, 1 solid rectangle (b =
  // D, h = t, h in the frame plane), 2 steel pipe with given values, 3 steel
  // pipe from the catalogue; any other type keeps the given values.
  CFrameSection(int type, double D, double t, double A, double I, double Z, double r, double unitWeight,
                double E, double G, double c, int int11, double IOther, double J, int bundleCount);

  int SectionType = 0;
  int SectionInt11 = 0;
  double WeightPerLength = 0;
  double YoungsModulus = 0;
  double OuterDiameter = 0;
  double WallThickness = 0;
  double Perimeter = 0;
  double Area = 0;
  double ShearModulus = 0;
  double TorsionConstant = 0;
  double Inertia = 0;       // about the axis normal to the frame plane
  double InertiaOther = 0;  // about the other axis
  double CorrosionAllowance = 0;  // wall lost at the outer surface
  double TorsionalRigidity = 0;   // G J
  double SectionModulus = 0;
  double RadiusOfGyration = 0;
  // Number of equal members one member of this section stands for (the piles
  // of one row); 0 counts as 1.
  int BundleCount = 0;

 private:
  void ComputePipe();
  void ComputeRectangle();
  void ComputeGivenPipe();
  void ComputeCataloguePipe();
  // Area, both inertias, Z and r of the corroded pipe, rounded to the digits
  // the results are printed with; Z and r come from the unrounded values.
  void SetRoundedPipeValues();
  void RoundSectionValues(double area, double inertia, double inertiaOther, double modulus, double radius);
};

}  // namespace dravik::torvane
