#pragma once
// The readers of the design data and results a calculation leaves for the
// report: the slab design and check files, the beam design data and check
// results, the combinations, the moving-load results, the analysis model and
// the section forces. Each fills the records of ReportRecords and returns
// the first failure, naming the file and the line; the report object reads
// them all before it writes anything.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mirolet/beam_records.h"
#include "mirolet/report_line_reader.h"
#include "mirolet/result_records.h"
#include "mirolet/slab_records.h"
#include "platform/result.h"

namespace dravik::mirolet {

// What the readers take of the run-control files.
struct ReportRunKeys {
  std::string DataName;  // CAL_FLG line 2, CP932 bytes
  int CalDirection = 0;
  int CalDesignMethod = 0;
  int CalFrame = 0;
  int PrintFlag = 0;  // PNT_FLG
};

// The records the readers fill; the report object holds them.
struct ReportRecords {
  ReportRecords() = default;
  ReportRecords(const ReportRecords&) = delete;
  ReportRecords& operator=(const ReportRecords&) = delete;

  ReportConditions Conditions;
  std::vector<SlabPanelRecord> SlabPanels;
  std::vector<SgpExtraRecord> SgpExtras;

  ShgnHeader ShgnHead;
  std::vector<ShgnMember> ShgnMembers;  // frame by frame: member j of frame f at f × m + j
  std::unique_ptr<BzhDataRecord> BzhData;  // normal run only

  int BeamResultLayout = 0;
  std::array<int, 3> FrameResultCounts{};
  std::vector<BeamFrameResult> FrameResults;  // moving-load pass: one per frame
  // [p][f]: the members of position p of frame f.
  std::array<std::vector<std::vector<BeamMemberResult>>, 2> FrameMembersByPosition;
  // The frame of a normal run, into which the hbz_data.csv readers put its
  // section data.
  std::unique_ptr<BeamFrameResult> NormalRunFrame;
  BeamFrameResult* ReportedFrame = nullptr;
  // The reported frame's members of positions 0 and 1 (set by the beam
  // chapter driver).
  std::array<std::vector<BeamMemberResult>*, 2> FrameMemberLists{};
  std::array<std::vector<BeamMemberResult*>, 2> PositionMembers;

  Table2<int, 4, 5> UltimateCombinationTable{};
  Table2<int, 3, 4> ServiceCombinationTable{};
  std::array<std::vector<CombinationRecord>, 2> CombinationRecords;
  std::array<int, 2> CombinationSelect{};
  CombinationRecord CurrentCombination;
  std::array<ActiveCases<5>, 4> UltimateCases{};
  std::array<ActiveCases<4>, 3> ServiceCases{};
  std::array<ActiveCases<7>, 7> BeamCombinationCases{};   // UltimateLoadLists
  std::array<ActiveCases<7>, 4> BeamCombinationCases2{};  // ServiceabilityLoadLists

  std::array<std::vector<InfluenceTable>, 2> InfluenceTables;
  std::vector<MovingLoadEffectRecord> EffectRecords;

  std::unique_ptr<DatalistModel> Model;
  std::array<std::vector<JbkForceRecord>, kMaxModelCases> CaseForces;
  LoadedCaseCounts ModelCaseCounts{};

  // How each reader left its file, in reading order.
  std::vector<FileEnd> FileEnds;
};

// DATA/<data name>.<extension> and its name in messages.
Result<std::pair<std::filesystem::path, std::string>> DataFile(const std::filesystem::path& folder,
                                                               const ReportRunKeys& run, std::string_view extension);

// Slab design data and check results.
Status ReadSlabData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
Status ReadSlabDesignFile(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
Status ReadSlabCheckResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
// The arrangement holding the governing vehicle position; the last one with
// a match wins, none gives 0.
int GoverningArrangement(const SlabPanelRecord& panel, int vehicleCount);

// Beam design data: rc_shgn.csv, bzhdata.csv (normal run) and the beam check
// results.
Status ReadBeamData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
Status ReadShgnFile(const std::filesystem::path& folder, ReportRecords& r);
Status ReadBzhData(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
Status ReadBeamCheckResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
// The frame and member records of a moving-load pass, from the frame counts
// of rc_shgn.csv.
void CreateBeamResultRecords(const ReportRunKeys& run, ReportRecords& r);
// The power of ten for printing a positive x as a mantissa in [1, 10).
int DecimalExponent(double x);
// The area of the shear reinforcement per metre: floor(1000 / spacing) bars;
// a spacing of 0 or less gives 0.
double AreaPerMetre(double spacing, double area);

// DATA/<name>.cmb, or the defaults when it is missing, then the active lists.
Status ReadCombinations(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
void BuildActiveLoadCaseLists(ReportRecords& r);

// The six moving-load files.
Status ReadMovingLoadResults(const std::filesystem::path& folder, ReportRecords& r);

// datalist.csv and jbkdata.csv.
Status ReadAnalysisModel(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);
Status ReadSectionForces(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);

// Every reader of this header in the order of the report run: the slab data
// (always), the beam data, the combinations with the active lists, and with
// the beam check on the analysis model, the section forces and, after a
// moving-load pass, the moving-load results.
Status ReadDesignAndResults(const std::filesystem::path& folder, const ReportRunKeys& run, ReportRecords& r);

}  // namespace dravik::mirolet
