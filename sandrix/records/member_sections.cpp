// CalcMemberSections: the numbering of the nodes and members of the study
// line of the check direction in the order the analysis input lists them, a
// section and a soil record for every member (shared by all members with
// equal values), the beam and connecting-slab sections, and the section
// values of every section record.

#include "sandrix/records/member_sections.h"

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"

namespace dravik::sandrix {

using batch::RoundTo;

namespace {

double Pi() { return std::acos(-1.0); }
double Pow4(double x) { return x * x * x * x; }

}  // namespace

// Reads the input fields and writes just the Calc values, in m² and m⁴. Corrosion is taken off the
// outer face while the bore stays as built: a 0.8 m pipe with a 0.012 m wall and a loss of 0.002 m
// has outer 0.796 and inner 0.776, so 0.010 m of wall is left.
void CalcSectionProperties(CBuilderSection& s) {
  const double pi = Pi();
  const double outer = s.Width - 2.0 * s.CorrosionLoss;
  const double inner = s.Width - 2.0 * s.Depth;
  const double pipeArea = pi / 4.0 * (outer * outer - inner * inner);
  const double pipeInertia = pi / 64.0 * (Pow4(outer) - Pow4(inner));
  const double pipeTorsion = pi / 32.0 * (Pow4(outer) - Pow4(inner));
  switch (s.Kind) {
    case 0:
      s.CalcArea = pipeArea;
      s.CalcInertia = pipeInertia;
      s.CalcInertiaOther = pipeInertia;
      s.CalcTorsion = pipeTorsion;
      break;
    // CalcTorsion is not set for a rectangle and keeps its earlier value, 0 in a new record.
    case 1: {
      const double b = s.Width;
      const double h = s.Depth;
      s.CalcArea = b * h;
      s.CalcInertia = h * h * h * b / 12.0;
      s.CalcInertiaOther = b * b * b * h / 12.0;
      break;
    }
    case 2:
      s.CalcArea = s.Area;
      s.CalcInertia = s.Inertia;
      s.CalcInertiaOther = s.InertiaOther;
      s.CalcTorsion = s.TorsionConstant;
      // Catalogue values hold for the full wall: a corroded pipe is
      // recomputed from what is left of it.
      if (s.CorrosionLoss != 0.0) {
        s.CalcArea = pipeArea;
        s.CalcInertia = pipeInertia;
        s.CalcInertiaOther = pipeInertia;
      }
      // Zero means that no torsion constant was given. PileSection never sets one, so a catalogue
      // pile gets its torsion from the pipe formula, with the corrosion loss included.
      if (s.TorsionConstant == 0.0) s.CalcTorsion = pipeTorsion;
      break;
    default:
      break;
  }
}

// Applies the parallel-axis theorem to a part table: the second moments about the reference edge
// plus the parts' own ones, less area times centroid distance squared.
PartTableResult SumSectionParts(const std::vector<SectionPart>& parts) {
  // Each part value in cm, cm², cm³ and cm⁴, rounded to 0.1 before it is
  // summed, as the hand calculation of the report does.
  double sumArea = 0.0;
  double sumFirst = 0.0;
  double sumSecond = 0.0;
  double sumOwn = 0.0;
  for (const SectionPart& p : parts) {
    // A part of 0.5 m² at 0.7 m enters as 5000 cm² and 70.0 cm, and adds 350000 cm³ to the first
    // and 24500000 cm⁴ to the second moment.
    const double a = RoundTo(p.Area * 10000.0, 1);
    const double y = RoundTo(p.Centroid * 100.0, 1);
    sumArea += a;
    sumFirst += RoundTo(a * y, 1);
    sumSecond += RoundTo(a * y * y, 1);
    sumOwn += RoundTo(p.OwnInertia * 100000000.0, 1);
  }
  PartTableResult r;
  r.Area = sumArea * 0.0001;
  // Without area there is no centroid to divide for, so all three results stay 0.
  if (r.Area == 0.0) return r;
  const double first = sumFirst * 0.000001;
  const double second = sumSecond * 0.00000001;
  const double own = sumOwn * 0.00000001;
  r.Centroid = RoundTo(first / r.Area, 3);
  // The shift uses the centroid already rounded to 3 decimals, so the result agrees with the
  // centroid that is returned.
  r.Inertia = RoundTo(
      second + own - RoundTo(r.Centroid * r.Centroid * r.Area * 100000000.0, 1) * 0.00000001, 3);
  return r;
}

std::vector<SectionPart> TBeamPartsHorizontal(double bw, double h, double g, double B, double t) {
  const SectionPart haunch{g * g / 2.0, t + g / 3.0, Pow4(g) / 36.0};
  return {
      {h * bw, t + h / 2.0, h * h * h * bw / 12.0},
      haunch,
      haunch,
      {t * B, t / 2.0, t * t * t * B / 12.0},
  };
}

// Web and flange are both centred at B/2, so apart from rounding the inertia about the centroid is
// the sum of their own moments. The haunches are left out here.
std::vector<SectionPart> TBeamPartsVertical(double bw, double h, double B, double t) {
  return {
      {h * bw, B / 2.0, bw * bw * bw * h / 12.0},
      {t * B, B / 2.0, B * B * B * t / 12.0},
  };
}

double TBeamTorsion(double bw, double h, double B, double t) {
  double sum = 0.0;
  for (const auto& [a, b] : {std::pair{bw, h}, std::pair{B, t}}) {
    // A rectangle without width or depth adds nothing (its coefficient
    // would divide by zero).
    if (a == 0.0 || b == 0.0) continue;
    // Each rectangle is rounded to a whole cm⁴ before it is added, then taken back to m⁴.
    sum += RoundTo(batch::RectTorsionCoefficient(a, b) * a * b * b * b * 100000000.0, 0) *
           0.00000001;
  }
  return sum;
}

namespace {

void SetConcreteConstants(const CControlHeader& c, CBuilderSection& s) {
  s.UnitWeight = 0.0;
  // The factor converts the header's modulus to kN/m²: 25 becomes 25000000. The shear modulus
  // follows from this result, so the order matters.
  s.YoungsModulus = c.ConcreteModulus * 1000000.0;
  s.ShearModulus = batch::RoundSignificant(s.YoungsModulus * 0.4166666666666667, 2, 0);
}

void SetSteelConstants(const CControlHeader& c, CBuilderSection& s) {
  s.UnitWeight = kSteelUnitWeight;
  // Young's modulus alone comes from the control header; unit weight and shear modulus are
  // constants and do not follow a change of it.
  s.YoungsModulus = c.ControlConstant200 * 1000000.0;
  s.ShearModulus = kSteelShearModulus;
}

// The beam of the study line from the superstructure dimensions.
Status CalcBeamSection(const CDataBuilderDoc& doc, CBuilderSection& s) {
  const CControlHeader& c = *doc.Control;
  const CSuperstructure& sup = *doc.Superstructure;
  const int d = c.CheckDirection == 0 ? 0 : 1;
  // The study position of the check direction selects one entry in the web lists of that
  // direction. Any CheckDirection other than 0 counts as parallel.
  const int k = d == 0 ? doc.StudyPerp[0] : doc.StudyPar[0];
  const std::vector<double>& webWidths = d == 0 ? sup.ShapeA : sup.ShapeG;
  const std::vector<double>& webDepths = d == 0 ? sup.ShapeB : sup.ShapeH;
  // The two lists may differ in length, so the position is checked against both before either is
  // read.
  if (k < 0 || k >= static_cast<int>(webWidths.size()) ||
      k >= static_cast<int>(webDepths.size())) {
    return Fail("QDM_WIN.CAL: the selected study position has no beam dimensions");
  }
  const double bw = webWidths[k];
  const double h = webDepths[k];
  const double g = d == 0 ? sup.ShapeF : sup.ShapeL;
  const double t = sup.NetDepth;
  const double lineWidth = d == 0 ? doc.TributaryWidthPerp : doc.TributaryWidthPar;

  if (sup.SectionPattern == 0) {
    s.Kind = 1;
    // A web width of 0 stands for a plain slab strip, which takes the tributary width of the line.
    // The depth includes the slab: a 1.0 m web under 0.3 m gives 1.3 m.
    s.Width = bw == 0.0 ? lineWidth : bw;
    s.Depth = h + t;
    s.Area = s.Depth * s.Width;
    s.Inertia = s.Depth * s.Depth * s.Depth * s.Width / 12.0;
    s.InertiaOther = s.Width * s.Width * s.Width * s.Depth / 12.0;
    s.BeamDims = {s.Width, s.Depth, 0.0, 0.0, 0.0};
  } else {
    // Pattern 1 has a flange just wide enough for the web and both haunches: g = 0.2 and bw = 0.5
    // give B = 0.9.
    double B = 2.0 * g + bw;
    if (sup.SectionPattern != 1) {
      // The flange is as wide as the loading width of the perpendicular
      // line, or the loading width entered.
      B = doc.UseInputLoadingWidth != 0 ? doc.LoadingWidth : doc.TributaryWidthPerp;
    }
    // Kind 2 makes CalcSectionProperties copy the values set below. CorrosionLoss must stay 0, or
    // it would compute a pipe from Width and Depth, which are 0 here.
    s.Kind = 2;
    s.BeamDims = {bw, h, g, B, t};
    const PartTableResult horizontal = SumSectionParts(TBeamPartsHorizontal(bw, h, g, B, t));
    const PartTableResult vertical = SumSectionParts(TBeamPartsVertical(bw, h, B, t));
    s.Area = horizontal.Area;
    s.Inertia = horizontal.Inertia;
    s.InertiaOther = vertical.Inertia;
    // The modulus is for the top of the slab, the edge from which the centroid is measured.
    if (horizontal.Area > 0.0 && horizontal.Centroid > 0.0) {
      s.Modulus = s.Inertia / horizontal.Centroid;
      s.Radius = std::sqrt(s.Inertia / s.Area);
    }
    s.TorsionConstant = TBeamTorsion(bw, h, B, t);
  }
  // The frame analysis divides by the area and the inertia of every member.
  if (!(s.Area > 0.0) || !(s.Inertia > 0.0)) {
    return Fail("QDM_WIN.CAL: the beam of the study line has no section: its area or its second "
                "moment is 0 (web " + std::to_string(bw) + " x " + std::to_string(h) + " m, slab " +
                std::to_string(t) + " m)");
  }
  // CalcMemberSections sets both again in its closing pass, starting from the values in m² and m⁴.
  s.CalcArea = RoundTo(s.Area * 10000.0, 1);
  s.CalcInertia = RoundTo(s.Inertia * 100000000.0, 1);
  return {};
}

// The pile section of part s (0 above the joint, 1 below) with the loss of a
// corrosion zone.
CBuilderSection PileSection(const CControlHeader& c, const CInputPile& p, int s, double loss,
                            int bundle) {
  // The caller must pass s as 0 or 1, as it indexes the two-part arrays directly. A pipe is round,
  // so one inertia serves both axes.
  CBuilderSection r;
  r.Kind = p.CatalogueFlag;
  r.Width = p.Diameter;
  r.Depth = s == 0 ? p.ThicknessAbove : p.ThicknessBelow;
  r.Area = p.Area[s];
  r.Inertia = p.Inertia[s];
  r.InertiaOther = p.Inertia[s];
  r.Modulus = p.Modulus[s];
  r.Radius = p.Catalogue4[s];
  SetSteelConstants(c, r);
  r.CorrosionLoss = loss;
  r.PileTypeCode = s == 0 ? p.TypeAbove : p.TypeBelow;
  r.BundleCount = bundle;
  return r;
}

// Exact comparison of the identifying inputs. Area, inertia and modulus are not compared, so
// members that match share those of the record stored first.
bool SamePileSection(const CBuilderSection& a, const CBuilderSection& b) {
  return a.Width == b.Width && a.Depth == b.Depth && a.CorrosionLoss == b.CorrosionLoss &&
         a.PileTypeCode == b.PileTypeCode && a.Kind == b.Kind && a.BundleCount == b.BundleCount;
}

// TopElevation is left out on purpose of sharing: layers with equal properties at different
// heights use one record.
bool SameSoil(const CInputSoilLayer& a, const CInputSoilLayer& b) {
  return a.NValue == b.NValue && a.DeformationModulus == b.DeformationModulus &&
         a.SubgradeCoef == b.SubgradeCoef && a.KhMethod == b.KhMethod &&
         a.Cohesion == b.Cohesion && a.CohesionGradient == b.CohesionGradient &&
         a.CohesionBaseLevel == b.CohesionBaseLevel && a.SoilFlag == b.SoilFlag;
}

// A node reached again keeps its first number, so Number stays its index in Nodes. Nodes must
// arrive with −1, since clearing the list does not reset them.
void NumberNode(CDataBuilderDoc& doc, CBuilderNode* n) {
  if (n->Number != -1) return;
  n->Number = static_cast<int>(doc.Nodes.size());
  doc.Nodes.push_back(n);
}

// There is no test for a member already numbered: each must be passed once, after its end nodes.
Status NumberMember(CDataBuilderDoc& doc, CBuilderMember* m) {
  if (m->NodeA == nullptr || m->NodeB == nullptr || m->NodeA->Number < 0 ||
      m->NodeB->Number < 0) {
    return Fail("a member of the frame model has an end node that is not numbered");
  }
  m->Number = static_cast<int>(doc.Members.size());
  m->NodeANumber = m->NodeA->Number;
  m->NodeBNumber = m->NodeB->Number;
  doc.Members.push_back(m);
  return {};
}

// Section and soil record of one pile segment.
Status AssignPileRecords(CDataBuilderDoc& doc, const CPileCell& cell, CBuilderMember& m) {
  const CInputPile& p = *cell.Pile;
  const int s = m.ThicknessCursor;
  const int z = m.CorrosionCursor;
  const int layer = m.SoilCursor;
  // The cursors index the zones, parts and layers below, so they are checked before anything is
  // read through them.
  if (s < 0 || s > 1 || z < 0 || z >= cell.CorrosionCount() || layer < 0 ||
      layer >= cell.SoilLayerCount()) {
    return Fail("a pile segment lies outside the zones, parts or layers of its pile");
  }
  const CBuilderSection wanted =
      PileSection(*doc.Control, p, s, cell.Corrosion[z]->Loss, cell.PileCount * doc.MultiPileRow);
  m.SectionIndex = -1;
  // The first match wins. At this stage the list holds pile sections alone, because beam and slab
  // are appended after all piles.
  for (std::size_t k = 0; k < doc.Sections.size(); ++k) {
    if (SamePileSection(*doc.Sections[k], wanted)) {
      m.SectionIndex = static_cast<int>(k);
      break;
    }
  }
  if (m.SectionIndex < 0) {
    m.SectionIndex = static_cast<int>(doc.Sections.size());
    doc.Sections.push_back(std::make_unique<CBuilderSection>(wanted));
  }

  const CInputSoilLayer& soil = cell.SoilLayers[layer];
  m.SoilIndex = -1;
  for (std::size_t k = 0; k < doc.SoilRecords.size(); ++k) {
    if (SameSoil(doc.SoilRecords[k], soil)) {
      m.SoilIndex = static_cast<int>(k);
      break;
    }
  }
  if (m.SoilIndex < 0) {
    // Copies the compared properties and leaves TopElevation at 0, since the record may stand for
    // layers at several heights.
    CInputSoilLayer record;
    record.NValue = soil.NValue;
    record.DeformationModulus = soil.DeformationModulus;
    record.SubgradeCoef = soil.SubgradeCoef;
    record.KhMethod = soil.KhMethod;
    record.Cohesion = soil.Cohesion;
    record.CohesionGradient = soil.CohesionGradient;
    record.CohesionBaseLevel = soil.CohesionBaseLevel;
    record.SoilFlag = soil.SoilFlag;
    m.SoilIndex = static_cast<int>(doc.SoilRecords.size());
    doc.SoilRecords.push_back(record);
  }
  return {};
}

}  // namespace

// Entry 1 of the study array is the first row and entry 2 the number of further rows: 3 and 1
// visit rows 3 and 4, 3 and 0 just row 3. The study row is the first index of Cell in direction 0
// and the second otherwise.
std::vector<CPileCell*> StudyLinePiles(CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  std::vector<CPileCell*> cells;
  if (c.CheckDirection == 0) {
    for (int r = doc.StudyPerp[1]; r <= doc.StudyPerp[1] + doc.StudyPerp[2]; ++r) {
      for (int col = 0; col < c.PileRowsPerp; ++col) cells.push_back(&doc.Cell(r, col));
    }
  } else {
    for (int r = doc.StudyPar[1]; r <= doc.StudyPar[1] + doc.StudyPar[2]; ++r) {
      for (int row = 0; row < c.PileRowsPar; ++row) cells.push_back(&doc.Cell(row, r));
    }
  }
  return cells;
}

Status CDataBuilderDoc::CalcMemberSections() {
  const CControlHeader& c = *Control;
  Sections.clear();
  SoilRecords.clear();
  Nodes.clear();
  Members.clear();
  // Clearing Sections destroyed the beam section this pointed to; resetting it keeps an early
  // failure from leaving a dangling pointer.
  BeamSection = nullptr;

  const std::vector<CPileCell*> piles = StudyLinePiles(*this);
  if (piles.empty()) return Fail("QDM_WIN.CAL: the study line has no pile");
  // The whole line is checked before numbering starts, and the record 0 entries below rely on the
  // pile and on SoilLayers[0].
  for (const CPileCell* cell : piles) {
    if (!cell->Pile || cell->SoilLayers.empty() || cell->Corrosion.empty()) {
      return Fail("a pile of the study line has no pile data");
    }
  }

  // Record 0 of each list: the section of the first pile above its joint
  // without corrosion, and the soil record of no layer.
  const CPileCell& first = *piles.front();
  // Stored ahead of the segments so that the search finds it: uncorroded upper segments of the
  // first pile get index 0.
  Sections.push_back(std::make_unique<CBuilderSection>(
      PileSection(c, *first.Pile, 0, 0.0, first.PileCount * MultiPileRow)));
  SoilRecords.push_back(first.SoilLayers[0]);

  for (CPileCell* cell : piles) {
    // A pile's nodes go before its members, because NumberMember rejects unnumbered ends. With
    // five new nodes, the first pile takes numbers 0 to 4.
    for (CBuilderNode* n : cell->NodeChain) NumberNode(*this, n);
    for (CBuilderMember* m : cell->MemberChain) {
      if (Status s = NumberMember(*this, m); !s) return s;
      if (Status s = AssignPileRecords(*this, *cell, *m); !s) return s;
    }
  }

  // Beam nodes already numbered in a pile chain keep that number; the others continue the count.
  for (CBuilderNode* n : BeamNodes) NumberNode(*this, n);

  auto beam = std::make_unique<CBuilderSection>();
  SetConcreteConstants(c, *beam);
  if (Status s = CalcBeamSection(*this, *beam); !s) return s;
  // The pointer stays valid after the move and when the list grows, since the list holds owning
  // pointers and the section itself does not move.
  BeamSection = beam.get();
  const int beamIndex = static_cast<int>(Sections.size());
  Sections.push_back(std::move(beam));
  for (CBuilderMember* m : BeamMembers) {
    if (Status s = NumberMember(*this, m); !s) return s;
    m->SectionIndex = beamIndex;
  }

  // The connecting slab is the last beam member when present. This must follow the loop above, as
  // it replaces the beam index given there.
  if (c.CheckDirection == 0 && c.JointSlabWidth > 0.0 && !BeamMembers.empty() &&
      BeamMembers.back() == JointSlabMember.get()) {
    auto slab = std::make_unique<CBuilderSection>();
    slab->Kind = 1;
    slab->Width = TributaryWidthPerp;
    slab->Depth = c.JointPavementThickness + c.JointSlabThickness;
    SetConcreteConstants(c, *slab);
    BeamMembers.back()->SectionIndex = static_cast<int>(Sections.size());
    Sections.push_back(std::move(slab));
  }

  for (const std::unique_ptr<CBuilderSection>& s : Sections) {
    // Resets the area and inertia to m² and m⁴ first, so the conversion to cm applies once, also
    // to the beam: 0.5 m² becomes 5000 cm².
    CalcSectionProperties(*s);
    s->CalcArea = RoundTo(s->CalcArea * 10000.0, 1);
    s->CalcInertia = RoundTo(s->CalcInertia * 100000000.0, 1);
  }
  return {};
}

}  // namespace dravik::sandrix
