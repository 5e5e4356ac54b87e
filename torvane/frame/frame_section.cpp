/*
 * Completes a member's section values from its type when the section is constructed. A plain pipe
 * or a rectangle is computed from its dimensions, a given pipe keeps its input values unless it is
 * corroded, and a catalogue pipe takes them from a table. WeightPerLength enters as a unit weight
 * and leaves the type's method multiplied by the area, so each method may run only once per
 * section. Corrosion reduces the outside diameter and leaves the bore unchanged.
 */
#include "torvane/frame/frame_section.h"

#include <array>
#include <cmath>

#include "common/batch_helpers.h"

namespace dravik::torvane {

namespace {

const double kPiRadians = std::acos(-1.0);

// Catalogue values in cm², cm⁴, cm³ and m, as the pipe tables give them.
struct CatalogueEntry {
  double D, t, areaCm2, inertiaCm4, modulusCm3, radius;
};

// A row with t = 0 is found only when the wall thickness is passed as 0 too.
constexpr std::array<CatalogueEntry, 18> kPipeCatalogue{{
    {0.3185, 0.0069, 67.5, 8200, 515, 0.110},
    {0.3185, 0.0103, 99.7, 11800, 744, 0.109},
    {0.3556, 0.0064, 70.2, 10700, 602, 0.124},
    {0.3556, 0.0079, 86.3, 13000, 734, 0.123},
    {0.3556, 0.0111, 120.1, 17800, 1003, 0.122},
    {0.4064, 0, 112.4, 22200, 1090, 0.000},
    {0.6096, 0, 169.8, 76600, 2510, 0.212},
    {0.7112, 0, 198.5, 122000, 3450, 0.248},
    {0.8128, 0, 227.3, 184000, 4520, 0.284},
    {0.9144, 0, 340.2, 346000, 7580, 0.319},
    {1.0, 0, 372.5, 454000, 9090, 0.349},
    {1.1176, 0, 416.8, 636000, 11300, 0.391},
    {1.2192, 0, 530.1, 962000, 15700, 0.426},
    {1.3208, 0, 574.8, 1220000, 18500, 0.462},
    {1.4224, 0, 619.4, 1530000, 21500, 0.498},
    {1.524, 0, 758.0, 2150000, 28200, 0.533},
    {1.6256, 0, 809.1, 2620000, 32200, 0.569},
    {2.0, 0, 1182.5, 5800000, 58000, 0.700},
}};

}  // namespace

std::optional<PipeCatalogueRow> FindCataloguePipe(double outerDiameter, double wallThickness) {
  for (const auto& e : kPipeCatalogue) {
    // Exact comparison of the stored numbers: the keys are the values the
    // input writes for catalogue pipes.
    if (e.D == outerDiameter && e.t == wallThickness) {
      // Converts to metre units: 67.5 cm² becomes 0.00675 m², and 8200 cm⁴ becomes 0.000082 m⁴.
      return PipeCatalogueRow{e.D, e.t, e.areaCm2 / (100.0 * 100.0), e.inertiaCm4 / (100.0 * 100.0 * 100.0 * 100.0),
                              e.modulusCm3 / (100.0 * 100.0 * 100.0), e.radius};
    }
  }
  return std::nullopt;
}

CFrameSection::CFrameSection(int type, double D, double t, double A, double I, double Z, double r, double unitWeight,
                             double E, double G, double c, int int11, double IOther, double J, int bundleCount)
    : SectionType(type),
      SectionInt11(int11),
      WeightPerLength(unitWeight),
      YoungsModulus(E),
      OuterDiameter(D),
      WallThickness(t),
      Area(A),
      ShearModulus(G),
      TorsionConstant(J),
      Inertia(I),
      InertiaOther(IOther),
      CorrosionAllowance(c),
      SectionModulus(Z),
      RadiusOfGyration(r),
      BundleCount(bundleCount) {
  // The methods read the members initialised above and overwrite some of them; any other type
  // keeps the values as passed.
  switch (SectionType) {
    case 0: ComputePipe(); break;
    case 1: ComputeRectangle(); break;
    case 2: ComputeGivenPipe(); break;
    case 3: ComputeCataloguePipe(); break;
    default: break;
  }
}

void CFrameSection::RoundSectionValues(double area, double inertia, double inertiaOther, double modulus,
                                       double radius) {
  Area = batch::RoundSignificant(area, 2, 6);
  Inertia = batch::RoundSignificant(inertia, 3, 0);
  InertiaOther = batch::RoundSignificant(inertiaOther, 3, 0);
  SectionModulus = batch::RoundSignificant(modulus, 2, 0);
  RadiusOfGyration = batch::RoundSignificant(radius, 2, 0);
}

void CFrameSection::SetRoundedPipeValues() {
  // d1 is the corroded outside and d2 the bore: D 0.5, t 0.01 and allowance 0.001 give 0.498 and
  // 0.48, hence an area of about 0.01383.
  const double d1 = OuterDiameter - 2.0 * CorrosionAllowance;
  const double d2 = OuterDiameter - 2.0 * WallThickness;
  const double area = kPiRadians * d1 * d1 / 4.0 - kPiRadians * d2 * d2 / 4.0;
  const double inertia = kPiRadians * std::pow(d1, 4) / 64.0 - kPiRadians * std::pow(d2, 4) / 64.0;
  // The extreme fibre lies at the corroded radius, d1 / 2, not at the nominal one.
  const double modulus = inertia / (OuterDiameter / 2.0 - CorrosionAllowance);
  const double radius = std::sqrt(inertia / area);
  // A round pipe bends alike about both axes, so one inertia serves for both. Rounding comes last,
  // so the modulus and radius derive from unrounded values.
  RoundSectionValues(area, inertia, inertia, modulus, radius);
}

void CFrameSection::ComputePipe() {
  const double d1 = OuterDiameter - 2.0 * CorrosionAllowance;
  const double d2 = OuterDiameter - 2.0 * WallThickness;
  const double unitWeight = WeightPerLength;
  Perimeter = kPiRadians * d1;
  const double area = kPiRadians * d1 * d1 / 4.0 - kPiRadians * d2 * d2 / 4.0;
  // Uses the unrounded area: 0.013826 with a unit weight of 77 gives 1.065 per metre.
  WeightPerLength = batch::RoundTo(area * unitWeight, 3);
  // The polar moment of the ring, twice its bending inertia.
  TorsionConstant = batch::RoundSignificant(kPiRadians * std::pow(d1, 4) / 32.0 - kPiRadians * std::pow(d2, 4) / 32.0, 3, 0);
  TorsionalRigidity = ShearModulus * TorsionConstant;
  SetRoundedPipeValues();
}

void CFrameSection::ComputeRectangle() {
  // For a rectangle the two pipe dimensions carry the width b and the height h.
  const double b = OuterDiameter;
  const double h = WallThickness;
  const double area = b * h;
  const double inertia = b * h * h * h / 12.0;
  // The other axis cubes b instead of h: b 1 and h 0.5 give about 0.0104 for Inertia and 0.0417
  // here.
  const double inertiaOther = b * b * b * h / 12.0;
  const double k = batch::RectTorsionCoefficient(b, h);
  TorsionConstant = batch::RoundSignificant(k * b * h * h * h, 3, 0);
  TorsionalRigidity = ShearModulus * TorsionConstant;
  WeightPerLength = WeightPerLength * area;
  // Modulus and radius belong to the axis of Inertia, with h / 2 as the distance to the extreme
  // fibre.
  const double modulus = inertia / (h / 2.0);
  const double radius = std::sqrt(inertia / area);
  RoundSectionValues(area, inertia, inertiaOther, modulus, radius);
}

void CFrameSection::ComputeGivenPipe() {
  const double d1 = OuterDiameter - 2.0 * CorrosionAllowance;
  const double d2 = OuterDiameter - 2.0 * WallThickness;
  const double unitWeight = WeightPerLength;
  Perimeter = kPiRadians * d1;
  // Zero means that no torsion constant was given; a given one is kept even for a corroded pipe.
  if (TorsionConstant == 0) {
    TorsionConstant = batch::RoundSignificant(kPiRadians * std::pow(d1, 4) / 32.0 - kPiRadians * std::pow(d2, 4) / 32.0, 3, 0);
  }
  TorsionalRigidity = ShearModulus * TorsionConstant;
  // Without corrosion the given values stand; a corroded pipe is recomputed
  // from its remaining wall.
  if (CorrosionAllowance != 0) SetRoundedPipeValues();
  // Must follow the recomputation above, so that a corroded pipe is weighed with its reduced area.
  WeightPerLength = unitWeight * Area;
}

void CFrameSection::ComputeCataloguePipe() {
  // Without a matching row the values passed to the constructor stay in force.
  if (auto row = FindCataloguePipe(OuterDiameter, WallThickness)) {
    Area = row->Area;
    Inertia = row->Inertia;
    SectionModulus = row->SectionModulus;
    RadiusOfGyration = row->RadiusOfGyration;
  }
  const double unitWeight = WeightPerLength;
  WeightPerLength = unitWeight * Area;
  TorsionalRigidity = ShearModulus * TorsionConstant;
  if (CorrosionAllowance != 0) {
    const double d1 = OuterDiameter - 2.0 * CorrosionAllowance;
    const double d2 = OuterDiameter - 2.0 * WallThickness;
    Area = kPiRadians * d1 * d1 / 4.0 - kPiRadians * d2 * d2 / 4.0;
    Inertia = kPiRadians * std::pow(d1, 4) / 64.0 - kPiRadians * std::pow(d2, 4) / 64.0;
    // Replaces the weight found above, which was based on the uncorroded area; the saved unit
    // weight is needed because the member already holds a weight per length.
    WeightPerLength = unitWeight * Area;
    SectionModulus = Inertia / (OuterDiameter / 2.0 - CorrosionAllowance);
  }
}

}  // namespace dravik::torvane
