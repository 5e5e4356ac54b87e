#pragma once
// One input of the report readers' fuzz target: the first byte chooses the
// file (ReportFuzzFile), the rest is its content; the moving-load results
// take six files, separated by lines "====".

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
  Count
};

// Runs the chosen reader on the input in a scratch folder of this process.
// Never fails: a refusal is a normal outcome.
void RunReportReaderOnce(const std::uint8_t* data, std::size_t size);

}  // namespace dravik::mirolet
