#pragma once
// The one document of a frame-analysis run: the run flags, the model read from
// the analysis input, the design-control record, and the steps of the run.
// It owns every record for the whole run.

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"
#include "torvane/checks/beam_check_results.h"
#include "torvane/checks/design_data.h"
#include "torvane/frame/frame_load.h"
#include "torvane/frame/frame_member.h"
#include "torvane/frame/frame_node.h"
#include "torvane/frame/frame_pile.h"
#include "torvane/frame/frame_section.h"
#include "torvane/frame/global_matrix.h"
#include "torvane/frame/influence_records.h"
#include "torvane/frame/member_loads.h"
#include "torvane/frame/soil_layer.h"

namespace dravik::torvane {

struct MovingLoadState;

// Counts of the section headers as read.
struct SectionCounts {
  int ConcentratedLoads = 0;
  int DistributedLoads = 0;
  int SoilLayers = 0;
  int Sections = 0;
  int Nodes = 0;
  int Members = 0;
  int Piles = 0;
};

class CFrameAnalysisDoc {
 public:
  // `programFolder` holds CAL_FLG, WIN_QDM2.CAL and every file the run writes.
  explicit CFrameAnalysisDoc(std::filesystem::path programFolder);
  CFrameAnalysisDoc(const CFrameAnalysisDoc&) = delete;
  CFrameAnalysisDoc& operator=(const CFrameAnalysisDoc&) = delete;

  // The whole run: ReadRunInput, then RunPass.
  Status RunFrameAnalysis();
  // The flags, the analysis input and the design values every pass takes.
  Status ReadRunInput();
  // The pass of the mode on the input read, and the files it writes.
  Status RunPass();

  // CAL_FLG: the data name (line 2) and the selected beam line (line 4).
  Status ReadFrameCalcFlags();
  // WIN_QDM2.CAL: the mode, the GAIBU block and, in modes 0 and 1, the model.
  Status ReadAnalysisInput();
  // Divides the members of the beam member groups into pieces of one segment
  // length (normal analysis).
  void BuildNormalRunModel();

  // How the members of a beam member group are divided into pieces of one
  // step, counted along the whole group.
  struct MemberDivision {
    double Step = 0;           // m
    double EndTolerance = 0;   // m: a point within Step + this of node J is the last
    int MemberLoadCases = 0;   // member load cases each piece takes its part of
    int NodeLoadCases = 0;     // copies of the first concentrated load at a new node
    bool RecordLineNodes = false;     // new nodes and node J go to the group's LineNodes
    bool ListInFrameMembers = false;  // pieces go to FrameMembers too
  };
  // Where the division of a group stands between its members: the distance
  // from node I of the next member to its first point, and whether a point
  // has been placed in the group yet.
  struct DivisionProgress {
    double Offset = 0;  // m
    bool Started = false;
  };
  // Divides member `p` of `group` into pieces that take their parts of its
  // linearly varying member loads; appends them to Members and the group's
  // model segments and moves `progress` on to the next member.
  void DivideGroupMember(CFrameMember& p, CFramePile& group, const MemberDivision& how, DivisionProgress& progress);

  // <program folder>/DATA/<data name>.<extension>.
  Result<std::filesystem::path> DataFilePath(std::string_view extension) const;

  // Steps of the passes.
  Status CalcAllPileCharacteristics();
  Status BuildMemberMatrices();
  Status WriteModelListFile();
  Status WritePointFlag();
  Status SolveNormalRun();
  Status WriteCaseForceTable();
  Status WriteNormalRunResults();
  Status RunInfluenceLinePass();
  Status RunMovingLoadPass();
  Status WriteBeamForceSummary();
  Status WriteBeamResults();

  // --- Solution of the frame ---
  // Gives every free node component its degree-of-freedom number (from 1, in
  // node order and kNodeComponentOrder) and fills DofOwners; DofCount = n.
  Status NumberDegreesOfFreedom();
  // The member's DofNumbers from its end nodes.
  static void CopyNodeDofNumbers(CFrameMember& member);
  // GlobalMatrices[s] = Σ of the members' global stiffness in state s.
  void AssembleGlobalMatrix(int state, const std::vector<CFrameMember*>& members);
  // The global stiffness of every state. A state whose member matrices all
  // equal those of an earlier state (with vertical piles the two senses of
  // the pile angle give one stiffness) takes that state's matrix, assembled
  // and factorised once.
  void AssembleGlobalMatrices(const std::vector<CFrameMember*>& members);
  // Factorises the matrix of state s (once, when states share it); a
  // vanishing pivot stops the run, naming the state and the degree of
  // freedom.
  Status FactorizeMatrix(int state);
  // Solves the matrix of state s for u = b in place (b becomes u) and checks
  // the equilibrium residual with the members' stiffness; `what` names the
  // load for the message.
  Status SolveInState(int state, std::span<double> b, const std::vector<CFrameMember*>& members,
                      const std::string& what) const;
  // Factorises the matrix of every state, solves load cases 0 to cases − 1
  // from CaseRhs, each in the state CaseState(mode, h), and gives every node
  // component its displacement of each case (0 on a held component).
  Status SolveCasesIntoNodes(int cases, int mode);
  // EndForces of every member for the solves 0 to SolvedCaseCount() − 1.
  void CalcMemberEndForces();
  // The solves of the run: the 32 load cases and kOrdinaryPermanentCase in
  // the normal analysis, the load cases of the influence-line model.
  int SolvedCaseCount() const;
  // Case kOrdinaryPermanentCase takes the node and member loads of case 9.
  void CopyOrdinaryPermanentLoad();
  // Section forces of load case h at x m from end I of the member.
  void SectionForcesAt(CFrameMember& member, double x, int h);
  MemberLoadSettings LoadSettings() const;

  // A new member owned by the document (not yet in any list).
  CFrameMember* MakeMember(CFrameNode* nodeI, CFrameNode* nodeJ, CFrameSection* section, CSoilLayer* soil,
                           double seismicCoefficient, int kind, int int6, double inclination, int releaseI,
                           int releaseJ);
  // A new node owned by the document, appended to Nodes with its position.
  CFrameNode* AppendNode(double x, double y, double z, int code, int variant, int code2);

  std::filesystem::path ProgramFolder;
  std::string DataName;  // CP932 bytes as read
  int BeamLineIndex = 0;
  double SegmentLength = 0;  // m

  std::vector<std::unique_ptr<CFrameLoad>> ConcentratedLoads;
  std::vector<std::unique_ptr<CFrameLoad>> DistributedLoads;
  std::vector<std::unique_ptr<CFrameNode>> Nodes;
  // Every member made during the run; the lists below refer into it.
  std::vector<std::unique_ptr<CFrameMember>> OwnedMembers;
  std::vector<CFrameMember*> Members;       // the analysed model
  std::vector<CFrameMember*> InputMembers;  // in file order
  std::vector<CFrameMember*> FrameMembers;  // the members of the divided model
  std::vector<std::unique_ptr<CSoilLayer>> SoilLayers;
  std::vector<std::unique_ptr<CFrameSection>> Sections;
  std::vector<std::unique_ptr<CFramePile>> Piles;
  std::unique_ptr<CDesignData> Design;
  // The beam check results, made by the check step of the design method.
  std::unique_ptr<CLimitCheckResults> LimitResults;
  std::unique_ptr<CAllowableCheckResults> AllowableResults;
  // The check points and combinations of the moving-load pass (mode 2).
  std::shared_ptr<MovingLoadState> MovingLoad;

  SectionCounts Counts;
  int NodeCount = 0;
  int MemberCount = 0;
  int LoadCaseCount = 0;
  int MultiPileRow = 0;
  int MovingLoadVariant = 0;

  // Run-wide values from the GAIBU block.
  int Mode = 0;  // 0 normal analysis, 1 influence-line pass, 2 moving-load pass
  int RoundingRule = 0;
  double CohesiveDivisor = 0;
  int CheckDirection = 0;  // 0 perpendicular to the face line, 1 parallel
  int SelfWeightFactor = 0;
  int ModeCopy = 0;

  // The solution: n free degrees of freedom, the global stiffness of each
  // stiffness state (its LU factors once factorised), the load vector of each
  // load case and, by number − 1, the node and component of each degree of
  // freedom (index into kNodeComponentOrder).
  struct DofOwner {
    int Node;
    int Component;
  };
  int DofCount = 0;
  std::array<GlobalMatrix, kStiffnessStates> GlobalMatrices;
  // The state whose entry of GlobalMatrices holds the matrix of each state.
  std::array<int, kStiffnessStates> MatrixOfState{0, 1, 2, 3, 4};
  std::array<std::vector<double>, kSolvedCases> CaseRhs;
  std::vector<DofOwner> DofOwners;

  // --- Influence-line pass (mode 1) ---
  // Divides every span into ten steps, solves the 12 load cases and the
  // unit-load positions of both support families; writes nothing.
  Status RunInfluenceLines();
  Status BuildInfluenceModel();
  Status CollectInfluencePoints();
  // Numbers the free components as NumberDegreesOfFreedom does, in an
  // order of the nodes that keeps the matrix profile narrow.
  Status NumberInfluenceModel();
  Status SolveInfluenceModel();
  void CollectInfluencePassForces();
  Status CalcInfluenceLines();
  Status CalcSupportedBeamInfluenceLines();
  // Clamps the first support of a beam line that fewer than two nodes hold
  // across it, once the supports' free flags are set.
  void HoldLoneSupportRotation();
  // Every table of the pass, once all its solutions have succeeded.
  Status WriteInfluencePassFiles();
  // The position of a node along the studied beam line (m).
  double PositionAlongLine(const CFrameNode& node) const { return CheckDirection != 0 ? node.Z : node.X; }

  // Applied load totals [row][load case]: even rows the beam line (node loads
  // and members of a kind not 0), odd rows the piles; rows 0, 1 vertical,
  // 2, 3 set B 1, 4, 5 horizontal, 6, 7 in-plane moment.
  std::array<std::array<double, kMaxLoadCases>, 8> LoadTotals{};
  std::vector<CFrameMember*> InfluenceBeamMembers;
  std::vector<CFrameNode*> UnitLoadNodes;
  std::vector<CFrameNode*> SpanPointNodes;
  std::vector<CFrameMember*> PileHeadMembers;
  std::vector<CFrameNode*> SupportNodes;
  std::vector<CCheckPointForces> SupportCheckPoints;
  std::vector<CCheckPointForces> SpanCheckPoints;
  InfluenceFamily FrameInfluence;  // the frame on its piles
  InfluenceFamily BeamInfluence;   // the beam line on rigid supports
};

}  // namespace dravik::torvane
