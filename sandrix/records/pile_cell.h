#pragma once
// One pile position of the pile grid with its corrosion zones, pile data and
// soil layers, as read from the control file.

#include <array>
#include <memory>
#include <vector>

#include "sandrix/records/frame_records.h"

namespace dravik::sandrix {

// An upper limit that stands for "from the ground surface up": the zone takes
// the top of the cell's first soil layer when corrosion is applied.
inline constexpr double kGroundSurfaceLimit = 99909.0;

// The flag of a zone whose upper limit is the underside of the
// superstructure: the reader gives it that elevation.
inline constexpr int kFromSuperstructureUnderside = 2;

class CCorrosionZone {
 public:
  double UpperLimit = 0.0;  // m
  double Rate = 0.0;        // m per year (read in mm per year)
  int Method = 0;           // 0 unprotected, 1 cathodic protection
  // 0 the upper limit as read, 2 the underside of the superstructure, any
  // other value the ground surface.
  int AtGroundSurface = 0;
  double Loss = 0.0;        // m of wall lost over the service life

  bool FromGroundSurface() const {
    return AtGroundSurface != 0 && AtGroundSurface != kFromSuperstructureUnderside;
  }
};

class CInputSoilLayer {
 public:
  double TopElevation = 0.0;
  double Cohesion = 0.0;
  double CohesionGradient = 0.0;
  double CohesionBaseLevel = 0.0;
  int KhMethod = 0;  // 0-based: 0 direct input ... 5 clay qu → N → Kh
  double NValue = 0.0;
  double SubgradeCoef = 0.0;
  double DeformationModulus = 0.0;
  // Written with the soil records of the analysis input; always 0.
  int SoilFlag = 0;
};

class CInputPile {
 public:
  int TypeAbove = 0;  // steel grade above the joint: 0 SKK400, 1 SKK490
  int TypeBelow = 0;
  double Length = 0.0;
  double Embedment = 0.0;
  double Diameter = 0.0;     // m
  double ThicknessAbove = 0.0;  // m
  double ThicknessBelow = 0.0;  // m
  double PunchingThickness = 0.0;
  double PullOutThickness = 0.0;
  double RebarRatioPush = 0.0;
  double RebarRatioPull = 0.0;
  std::array<double, 2> EdgeDistancePar{};
  std::array<double, 2> EdgeDistancePerp{};
  double SectionChange = 0.0;   // m; 0 when the pile has no joint
  double JointReduction = 0.0;  // ratio
  // 0 the section follows from diameter and thickness; 2 catalogue values.
  int CatalogueFlag = 0;
  // Per part s = 0 above the joint, 1 below: m², m⁴, m³ and the catalogue's
  // fourth value × 0.01.
  std::array<double, 2> Area{};
  std::array<double, 2> Inertia{};
  std::array<double, 2> Modulus{};
  std::array<double, 2> Catalogue4{};

  // The node of the joint (MakeSectionChangeNode).
  std::unique_ptr<CBuilderNode> SectionChangeNode;
  // Length of the pile above the ground (SumFreeLength), m.
  double FreeLength = 0.0;
};

class CPileCell {
 public:
  // 2 when the pile has a joint where its wall thickness changes, else 1.
  int SectionCount = 1;
  // Entry 0 is an empty zone; the zones read follow. The cells of parallel
  // rows i ≥ 1 share the zones of row 0.
  std::vector<std::shared_ptr<CCorrosionZone>> Corrosion;
  // The cells of parallel rows i ≥ 1 use the pile of row 0, all but its
  // rake: each pile leans as given for its own position.
  std::shared_ptr<CInputPile> Pile;
  double Inclination = 0.0;  // degrees, this pile's own
  // Entry 0 is an empty layer; the layers read follow, the highest first.
  std::vector<CInputSoilLayer> SoilLayers;
  int SkinFrictionCheck = 0;
  int FullColumn = 1;
  int PileCount = 0;
  double HeadOffset = 0.0;

  // Frame model of the pile, made by the model steps; the nodes and members
  // are owned by the document.
  CBuilderNode* HeadNode = nullptr;
  std::vector<CBuilderNode*> NodeChain;      // tip first, head last
  std::vector<CBuilderMember*> MemberChain;  // tip segment first

  int CorrosionCount() const { return static_cast<int>(Corrosion.size()); }
  int SoilLayerCount() const { return static_cast<int>(SoilLayers.size()); }

  // Wall loss of every zone over the service life (years). A zone from the
  // ground surface first takes the top of soil layer 1 as its upper limit.
  void ApplyCorrosion(double serviceLife, double protectedYears, double protectionRate);
  // The joint node of the pile on its axis, SectionChange + HeadOffset
  // below the head node along the pile; needs HeadNode. A raked pile leans
  // across the face line (in X), or along it (in Z) when alongLine is set.
  void MakeSectionChangeNode(bool alongLine = false);
  // FreeLength of the pile: the segments of MemberChain above the ground.
  void SumFreeLength();
};

}  // namespace dravik::sandrix
