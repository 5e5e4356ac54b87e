#pragma once
// The one document of a frame-analysis run: the run flags, the model read from
// the analysis input, the design-control record, and the steps of the run.
// It owns every record for the whole run.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/result.h"
#include "torvane/design_data.h"
#include "torvane/frame_load.h"
#include "torvane/frame_member.h"
#include "torvane/frame_node.h"
#include "torvane/frame_pile.h"
#include "torvane/frame_section.h"
#include "torvane/soil_layer.h"

namespace dravik::torvane {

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

  // The whole run: flags, input, design values, then the pass of the mode.
  Status RunFrameAnalysis();

  // CAL_FLG: the data name (line 2) and the selected beam line (line 4).
  Status ReadFrameCalcFlags();
  // WIN_QDM2.CAL: the mode, the GAIBU block and, in modes 0 and 1, the model.
  Status ReadAnalysisInput();
  // Divides the members of the beam member groups into pieces of one segment
  // length (normal analysis).
  void BuildNormalRunModel();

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
};

}  // namespace dravik::torvane
