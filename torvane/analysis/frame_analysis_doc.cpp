/*
 * Forms the paths of the run's data files and creates the frame's nodes and members, handing out
 * plain pointers while the document keeps ownership.
 */
#include "torvane/analysis/frame_analysis_doc.h"

#include <utility>

#include "platform/file_names.h"

namespace dravik::torvane {

CFrameAnalysisDoc::CFrameAnalysisDoc(std::filesystem::path programFolder)
    : ProgramFolder(std::move(programFolder)) {}

Result<std::filesystem::path> CFrameAnalysisDoc::DataFilePath(std::string_view extension) const {
  auto name = platform::FileNameFromCp932(DataName);
  if (!name) return Fail("the data name of CAL_FLG cannot be a file name: " + name.error());
  return platform::DataFilePath(ProgramFolder, *name, extension);
}

CFrameMember* CFrameAnalysisDoc::MakeMember(CFrameNode* nodeI, CFrameNode* nodeJ, CFrameSection* section,
                                            CSoilLayer* soil, double seismicCoefficient, int kind, int int6,
                                            double inclination, int releaseI, int releaseJ) {
  // Mode and CheckDirection go in as they stand now, so the analysis input must be read before any
  // member is made.
  OwnedMembers.push_back(std::make_unique<CFrameMember>(nodeI, nodeJ, section, soil, seismicCoefficient, kind, int6,
                                                        inclination, releaseI, releaseJ, Mode, CheckDirection));
  // The pointer outlives growth of OwnedMembers, since only the unique_ptr moves.
  return OwnedMembers.back().get();
}

CFrameNode* CFrameAnalysisDoc::AppendNode(double x, double y, double z, int code, int variant, int code2) {
  Nodes.push_back(std::make_unique<CFrameNode>(x, y, z, code, variant, code2));
  // The first node gets 0. FactorizeMatrix finds a node in Nodes by this index, so reordering
  // Nodes would name the wrong one.
  Nodes.back()->NodeIndex = static_cast<int>(Nodes.size()) - 1;
  return Nodes.back().get();
}

}  // namespace dravik::torvane
