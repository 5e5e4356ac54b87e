#pragma once
// The one document of a builder run: every record read from the control and
// run files and made by the steps of the run, owned here for the whole run.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "sandrix/records/constant_tables.h"
#include "sandrix/records/control_header.h"
#include "sandrix/records/external_loads.h"
#include "sandrix/records/frame_records.h"
#include "sandrix/records/input_vehicle.h"
#include "sandrix/records/load_tables.h"
#include "sandrix/records/member_sections.h"
#include "sandrix/records/pile_cell.h"
#include "sandrix/records/slab_coefficient_tables.h"
#include "sandrix/records/slab_panel.h"
#include "sandrix/records/superstructure.h"

namespace dravik::sandrix {

// The pile-head section forces of one support or span section: two lines of
// eight values (moments, then shear forces, of the situations 常時, 地震時,
// 牽引時, 接岸時, each plus and minus).
struct PileHeadForceRecord {
  std::array<double, 16> Values{};
};

// The beam load-combination flags of one study position: 11 rows (7
// ultimate, 4 serviceability) of 15 load columns, in file order.
using CombinationRecord = std::array<int, 165>;

class CDataBuilderDoc {
 public:
  // `folder` is the program folder: every file of the run is found there.
  explicit CDataBuilderDoc(std::filesystem::path folder);
  CDataBuilderDoc(const CDataBuilderDoc&) = delete;
  CDataBuilderDoc& operator=(const CDataBuilderDoc&) = delete;

  // The run: every step in its fixed order. A failure ends the run there.
  Status RunDataBuilder();

  // Steps of the run.
  void InitConstantTables();
  Status ReadSlabCoefficientTables();
  Status ReadCalcControlFile();
  Status ReadCheckListHeader();
  Status WriteCheckListText();
  Status CountCheckListPages();
  Status WriteCheckListPrintData();
  Status ReadBuilderCalcFlags();
  Status BuildSlabPanels();
  Status CalcSlabForces();
  // Steps of the slab design called by CalcSlabForces.
  void LookupMomentCoefficients();
  void LookupShearCoefficients();
  void CalcPanelForces();
  void CombineSlabLoads();
  Status SortPositionLists();
  Status GenerateNodes();
  Status GeneratePiles();
  Status GenerateLoadItems();
  Status CalcMemberSections();
  Status BuildConcentratedLoadTable();
  Status BuildDistributedLoadTable();
  Status WriteSectionSpecFile();
  Status WriteInfluenceAnalysisInput();
  Status WriteInfluenceAnalysisInputParallel();
  Status WriteVehicleFile();
  Status WriteMovingLoadIndexFiles();
  Status WriteAnalysisInput();
  Status WriteAnalysisInputParallel();

  // Load generators called by GenerateLoadItems, and the spreading of the
  // situation loads of a beam-line node (end 0 the start, 1 the end node of
  // member m of BeamMembers) or member over the 32 basic load cases.
  // Each generator reads the check direction from the document, so the
  // parallel direction's generator runs the same steps.
  Status GenerateFrameLoads();
  Status GenerateFrameLoadsParallel() { return GenerateFrameLoads(); }
  Status GenerateInfluenceLoads();
  Status GenerateInfluenceLoadsParallel() { return GenerateInfluenceLoads(); }
  void AssembleNodeLoadCases(int m, int end);
  void AssembleMemberLoadCases(int m);

  // A new node or member of the frame model, owned by the document.
  CBuilderNode* NewNode();
  CBuilderMember* NewMember();

  // The position in PileCells of the cell of parallel row i and
  // perpendicular row j (both from 0).
  int CellIndex(int i, int j) const { return i * Control->PileRowsPerp + j; }
  CPileCell& Cell(int i, int j) { return PileCells[CellIndex(i, j)]; }
  const CPileCell& Cell(int i, int j) const { return PileCells[CellIndex(i, j)]; }

  // Appends one beam line of pile-head records to LoadLineLists[direction][k]
  // (direction 0 parallel, 1 perpendicular; k 0 supports, 1 spans).
  void AddLoadLineList(int k, int direction, std::vector<PileHeadForceRecord> records);
  // Makes beam line `column` of LoadLineLists[direction][k] the current one;
  // false (and no current line) when there is no such line.
  bool SelectLoadLineList(int k, int direction, int column);

  // A file of the program folder.
  std::filesystem::path FolderFile(std::string_view name) const;
  // DATA/<data name>.<extension>, the data name of CAL_FLG made a UTF-8
  // file name; a failure when the name cannot be a file name.
  Result<std::filesystem::path> DataFilePath(std::string_view extension) const;

  const std::filesystem::path& Folder() const { return folder_; }

  // Check-list header: the project name of CAL_DATA (CP932, at most 63
  // bytes) and year, month, day, hour, minute, second of TIMEDATE.
  std::string CheckListTitle;
  std::array<int, 6> CheckListDate{};
  // Check-list pages (from 0) after which the load-combination tables are
  // inserted, and the page after which the pile-head tables are (−1: none).
  std::vector<int> InsertPages;
  int PileHeadPage = -1;

  int RunFlag = 0;  // 1 influence-line pass, 0 calculation pass
  int SlabStatus = 0;

  // CP932 bytes: job title and data name at most 127, captions at most 63.
  std::string JobTitle;
  std::string DataName;
  std::string StudyNamePerp;
  std::string StudyNamePar;

  std::unique_ptr<CControlHeader> Control;

  // Load case of each situation (LoadCase 0..5), −1 when not checked; the
  // parallel direction has the first four as cases 6..9.
  std::array<int, 6> SituationCase{};
  std::array<int, 4> SituationCasePar{};

  // Pile row coordinates, m: entry 0 is 0.0, entry k (1 ≤ k ≤ rows) the
  // coordinate of row k − 1, the last entry the far edge of the deck.
  std::vector<double> PositionsPar;
  std::vector<double> PositionsPerp;

  // [0] the study line among the distinct rows, [1] its first pile row,
  // [2] the further rows that belong to it.
  std::array<int, 3> StudyPar{};
  std::array<int, 3> StudyPerp{};
  int UseInputLoadingWidth = 0;
  double LoadingWidth = 0.0;
  std::unique_ptr<CSuperstructure> Superstructure;
  int SelfWeightCountPerp = 0;
  int SelfWeightCountPar = 0;

  // Change points of the slab self weight, with a closing point at the far
  // edge.
  std::vector<std::unique_ptr<CBuilderNode>> SelfWeightPointsPerp;
  std::vector<std::unique_ptr<CBuilderNode>> SelfWeightPointsPar;
  std::unique_ptr<CBuilderMember> JointSlabMember;
  std::unique_ptr<CBuilderNode> JointSlabNode;
  std::unique_ptr<CExternalLoads> ExternalLoads;

  // In CellIndex order.
  std::vector<CPileCell> PileCells;
  std::vector<CInputVehicle> Vehicles;

  // [direction][k] (see AddLoadLineList): one entry per study position.
  std::array<std::array<std::vector<std::vector<PileHeadForceRecord>>, 2>, 2> LoadLineLists;
  const std::vector<PileHeadForceRecord>* CurrentLoadLine = nullptr;

  // Slab combinations: rows 0..3 of 5 flags, rows 4..6 of 4 flags.
  std::array<std::array<int, 5>, 7> SlabCombination{};
  std::vector<CombinationRecord> BeamCombinationsPar;
  std::vector<CombinationRecord> BeamCombinationsPerp;
  // The beam combinations of the selected study position of the check
  // direction.
  const CombinationRecord* CurrentCombination = nullptr;
  int MultiPileRow = 0;

  // Frame model. The loading width of the study line of each direction and
  // its distances to the previous and the next line (m).
  double TributaryWidthPar = 0.0;
  std::array<double, 2> NeighbourSpanPar{};
  double TributaryWidthPerp = 0.0;
  std::array<double, 2> NeighbourSpanPerp{};
  // The distinct pile-head nodes of pile row StudyPerp[1] in column order
  // and of pile column StudyPar[1] in row order.
  std::vector<CBuilderNode*> StudyNodesPerp;
  std::vector<CBuilderNode*> StudyNodesPar;
  // The beam line of the check direction in order: member count + 1 nodes.
  std::vector<CBuilderNode*> BeamNodes;
  std::vector<CBuilderMember*> BeamMembers;
  int BeamMemberCount() const { return static_cast<int>(BeamMembers.size()); }
  // Runs of consecutive beam members, each written as one group.
  std::vector<CPileCell> MemberGroups;
  // Concentrated loads that lie before the start of the beam line.
  std::vector<SkippedLoad> SkippedLoads;
  // Every node and member of the frame model, in the order made.
  std::vector<std::unique_ptr<CBuilderNode>> NodeStore;
  std::vector<std::unique_ptr<CBuilderMember>> MemberStore;
  // The frame model of the study line of the check direction as the
  // analysis input lists it: the position in each list is the record's
  // number in the file. BeamSection is the record of the beam.
  std::vector<std::unique_ptr<CBuilderSection>> Sections;
  std::vector<CInputSoilLayer> SoilRecords;
  std::vector<CBuilderNode*> Nodes;
  std::vector<CBuilderMember*> Members;
  CBuilderSection* BeamSection = nullptr;
  // Distinct six-value loads of the beam-line nodes and members; record 0
  // is all zeros.
  std::vector<CConcentratedLoad> ConcentratedLoads;
  std::vector<CDistributedLoad> DistributedLoads;

  BarTables Bars;
  std::array<double, 10> SlabConstants{3.0, 5.0, 0.3, 0.3, 3.0, 4.0, 2.0, 1.0, 1.0, 1.0};

  // Slab design: the coefficient tables and the distinct panels of the pile
  // grid in the order made (parallel bays outer, perpendicular bays inner).
  SlabCoefficientTables SlabTables;
  std::vector<CSlabPanel> SlabPanels;

 private:
  std::filesystem::path folder_;
};

}  // namespace dravik::sandrix
