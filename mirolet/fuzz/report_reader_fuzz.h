#pragma once
// One input of the report readers' fuzz target: the first byte chooses the
// file (ReportFuzzFile), the rest is its content; the moving-load results
// and the run-control files take six files each, separated by lines "====".

#include <cstddef>
#include <cstdint>

namespace dravik::mirolet {

enum class ReportFuzzFile : std::uint8_t {
  SlabDesign,          // DATA/F.sgp
  SlabCheckLimit,      // DATA/F.sbg, two panels
  SlabCheckAllowable,  // DATA/F.sbk, two panels
  Shgn,                // rc_shgn.csv
  Bzh,                 // bzhdata.csv
  BeamFileLimit,       // DATA/F.HTg, grid 2 x 3
  BeamFileAllowable,   // DATA/F.HTk, grid 2 x 3
  CaseFileLimit,       // hbz_data.csv, chloride check on
  CaseFileAllowable,   // hbz_data.csv
  Combinations,        // DATA/F.cmb
  AnalysisModel,       // datalist.csv
  SectionForces,       // jbkdata.csv, twelve cases
  MovingLoads,         // the six moving-load files
  RunControl,          // CAL_DATA, TIMEDATE, CAL_FLG, CEK_FLG, PNT_FLG, ZPr_Hoko
  Count
};

// Runs the chosen reader on the input in a scratch folder of this process.
// Never fails: a refusal is a normal outcome.
void RunReportReaderOnce(const std::uint8_t* data, std::size_t size);

}  // namespace dravik::mirolet
