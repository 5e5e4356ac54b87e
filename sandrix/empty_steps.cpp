// Steps of the run that do nothing yet. Each moves to the file of its subject
// when it is built.

#include "sandrix/builder_doc.h"

namespace dravik::sandrix {

// Frame model.
Status CDataBuilderDoc::GenerateInfluenceLoads() { return {}; }
Status CDataBuilderDoc::GenerateInfluenceLoadsParallel() { return {}; }
Status CDataBuilderDoc::CalcMemberSections() { return {}; }
Status CDataBuilderDoc::BuildConcentratedLoadTable() { return {}; }
Status CDataBuilderDoc::BuildDistributedLoadTable() { return {}; }
Status CDataBuilderDoc::WriteSectionSpecFile() { return {}; }

// Analysis input, vehicle and moving-load index files.
Status CDataBuilderDoc::WriteInfluenceAnalysisInput() { return {}; }
Status CDataBuilderDoc::WriteInfluenceAnalysisInputParallel() { return {}; }
Status CDataBuilderDoc::WriteVehicleFile() { return {}; }
Status CDataBuilderDoc::WriteMovingLoadIndexFiles() { return {}; }
Status CDataBuilderDoc::WriteAnalysisInput() { return {}; }
Status CDataBuilderDoc::WriteAnalysisInputParallel() { return {}; }

}  // namespace dravik::sandrix
