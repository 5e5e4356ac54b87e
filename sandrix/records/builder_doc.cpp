#include "sandrix/records/builder_doc.h"

#include <utility>

#include "platform/file_names.h"

namespace dravik::sandrix {

CDataBuilderDoc::CDataBuilderDoc(std::filesystem::path folder) : folder_(std::move(folder)) {}

void CDataBuilderDoc::InitConstantTables() { Bars = sandrix::InitConstantTables(); }

Status CDataBuilderDoc::RunDataBuilder() {
  InitConstantTables();
  // The control file first: without it nothing of the run can go on, and
  // its absence is what the main program must be told.
  if (Status s = ReadCalcControlFile(); !s) return s;
  if (Status s = ReadSlabCoefficientTables(); !s) return s;

  // The input-data check list is written on every run.
  if (Status s = ReadCheckListHeader(); !s) return s;
  if (Status s = WriteCheckListText(); !s) return s;
  if (Status s = CountCheckListPages(); !s) return s;
  if (Status s = WriteCheckListPrintData(); !s) return s;

  if (Status s = ReadBuilderCalcFlags(); !s) return s;

  // The slab is designed on the calculation pass only.
  if (RunFlag != 1) {
    if (Status s = BuildSlabPanels(); !s) return s;
    if (Status s = CalcSlabForces(); !s) return s;
  }

  const bool withInfluenceLines = Control->BeamCalcMethod != 0;
  if (!withInfluenceLines) {
    if (Status s = SortPositionLists(); !s) return s;
  }
  for (Status (CDataBuilderDoc::*step)() :
       {&CDataBuilderDoc::GenerateNodes, &CDataBuilderDoc::GeneratePiles,
        &CDataBuilderDoc::GenerateLoadItems, &CDataBuilderDoc::CalcMemberSections,
        &CDataBuilderDoc::BuildConcentratedLoadTable, &CDataBuilderDoc::BuildDistributedLoadTable,
        &CDataBuilderDoc::WriteSectionSpecFile}) {
    if (Status s = (this->*step)(); !s) return s;
  }

  const bool parallel = Control->CheckDirection != 0;
  if (withInfluenceLines) {
    if (Status s = parallel ? WriteInfluenceAnalysisInputParallel() : WriteInfluenceAnalysisInput();
        !s) {
      return s;
    }
    if (Status s = WriteVehicleFile(); !s) return s;
    return WriteMovingLoadIndexFiles();
  }
  // Beams checked with the frame alone: no vehicle, index or combination file.
  return parallel ? WriteAnalysisInputParallel() : WriteAnalysisInput();
}

void CDataBuilderDoc::AddLoadLineList(int k, int direction,
                                      std::vector<PileHeadForceRecord> records) {
  LoadLineLists[direction][k].push_back(std::move(records));
}

bool CDataBuilderDoc::SelectLoadLineList(int k, int direction, int column) {
  CurrentLoadLine = nullptr;
  if (direction < 0 || direction > 1 || k < 0 || k > 1) return false;
  const auto& lines = LoadLineLists[direction][k];
  if (column < 0 || column >= static_cast<int>(lines.size())) return false;
  CurrentLoadLine = &lines[column];
  return true;
}

std::filesystem::path CDataBuilderDoc::FolderFile(std::string_view name) const {
  return folder_ / std::filesystem::path(std::string(name));
}

Result<std::filesystem::path> CDataBuilderDoc::DataFilePath(std::string_view extension) const {
  Result<std::string> name = platform::FileNameFromCp932(DataName);
  if (!name) return Fail("the data name of CAL_FLG cannot name a file: " + name.error());
  return platform::DataFilePath(folder_, *name, extension);
}

}  // namespace dravik::sandrix
