#pragma once
// The one report object of mirolet. A run builds it on the program folder,
// reads every input into its members (ReadReportInputs) and then writes the
// chapters from them (WriteReport). Every reader and chapter writer is an
// operation on this object and exchanges data only through its members.
//
// Texts are CP932 bytes as the files hold them. Nothing is written before
// every input has been read, so an input that cannot be read leaves the
// previous print data of the folder as it was.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/print_data.h"
#include "mirolet/report_readers.h"
#include "mirolet/report_records.h"
#include "platform/result.h"

namespace dravik::mirolet {

class FigureTextRoom;

class ReportGenerator;

// The chapter writers, reached through one table so that the report can be
// driven with writers that record what they were asked to do. An empty entry
// writes nothing. Each writer follows the writing order of print data:
// templates and static figures, then generated figures, then the chapter.
struct ChapterWriters {
  using Writer = std::function<Status(ReportGenerator&)>;

  // Slab chapters, in the order WriteSlabChapters calls them.
  Writer SlabConditions;    // WDX_01FBK
  Writer SlabLoads;         // WDX_02FBP
  Writer SlabMemberForces;  // WDX_03FBD
  Writer SlabAllowable;     // WDX_04KYK (allowable-stress design)
  Writer SlabLimitState;    // WDX_041GK, WDX_042GK, WDX_043GK (limit-state design)

  // The beam chapter driver (WriteBeamChapters) and the beam chapters it
  // calls.
  Writer BeamChapters;
  // In place of the beam chapters when the beam check is off (WDX_05JBK).
  Writer BeamCheckOff;
  Writer BeamConditions;        // ZM_HKB figure, WDX_05JBK
  Writer Specifications;        // ZM_FRM figure, WDX_05SGN
  Writer SectionForces;         // WDX_06JB<n>
  Writer MovingLoadForces;      // WDX_06TKM, WDX_06TKS
  Writer BeamMemberForces;      // WDX_07HRD
  Writer BeamAllowable;         // WDX_080HK, base result layout
  Writer BeamLimitState;        // WDX_081GK-083GK, base result layout
  Writer BeamAllowableExt;      // WDX_080HK, extended result layout
  Writer BeamLimitStateExt;     // WDX_081GK-083GK, extended result layout

  // The results lists of slab and beams (WDX_90RLT, WDX_91RLT), always.
  Writer ResultsSummary;
  // The beam results list (WDX_91RLT), which the results summary calls.
  Writer BeamResultsList;
};

// The writers of the program (mirolet/chapters/chapter_writers.cpp).
const ChapterWriters& StandardChapterWriters();

inline constexpr int kLabelSlots = 27;
inline constexpr int kFigureFileNameSlot = 26;
inline constexpr int kBeamCaseLabelSlot = 14;  // slots 14-25: beam load cases L0-L11
inline constexpr int kLoadCases = 12;          // beam load cases of a report

// Longest texts kept, in bytes; a cut never splits a double-byte character.
inline constexpr std::size_t kJobTitleBytes = 63;
inline constexpr std::size_t kDataNameBytes = 143;
inline constexpr std::size_t kLabelBytes = 31;

// The records the readers fill (ReportRecords) are members of the report
// object, as every chapter writer reads them.
class ReportGenerator : public ReportRecords {
 public:
  explicit ReportGenerator(std::filesystem::path programFolder,
                           ChapterWriters chapters = StandardChapterWriters());
  ~ReportGenerator();
  ReportGenerator(const ReportGenerator&) = delete;
  ReportGenerator& operator=(const ReportGenerator&) = delete;

  // ---------------------------------------------------------------- the run

  // The whole report: ReadReportInputs, then WriteReport. The first failure
  // ends the run and is returned ("CAL_FLG: cannot be opened").
  Status RunReport();

  // Steps 1 to 10: labels, run identity, run control, design data and
  // results, combinations, plan orientation, active load-case lists.
  Status ReadReportInputs();

  // Steps 11 to 13: the slab chapters when the slab is checked (by the design
  // method), the beam chapters when the beams are checked, and the results
  // summary always.
  Status WriteReport();

  // Called with the name of each step of RunReport as it begins.
  std::function<void(std::string_view step)> StepTrace;

  // ---------------------------------------------------------------- steps 1-5, 9

  // Slots 0-13 of Labels, PositionLabels, DirectionLabels, RowLabels.
  void FillLabels();
  // CAL_DATA and TIMEDATE into JobTitle and the six run-time integers.
  Status ReadTitleAndDate();
  // CAL_FLG into DataName, CalDirection, CalDesignMethod, CalFrame.
  Status ReadRunFlags();
  // CEK_FLG into EffectDataName, EffectDirection, EffectDesignMethod,
  // EffectFrame. A missing CEK_FLG is no failure: there are no moving-load
  // results of any job, and EffectPresent stays 0.
  Status ReadEffectRunFlags();
  // MovingLoadResultsCurrent: 1 when CEK_FLG names the data, direction and
  // frame of CAL_FLG (the design method is not compared).
  void CheckEffectResultsCurrent();
  // PNT_FLG into PrintFlag; the first thing ReadBeamData does.
  Status ReadPrintFlag();
  // ZPr_Hoko into SeaSideFlag and LeftRightFlag; both 0 when it is missing.
  Status ReadDirectionFlags();

  // ---------------------------------------------------------------- steps 6-8, 10, 12
  // Readers of the design and result files (report_inputs.cpp, through the
  // readers of report_readers.h) and the beam chapter driver
  // (beam_chapter_driver.cpp).

  // Creates Conditions; DATA/<name>.sgp and the slab check file.
  Status ReadSlabData();
  // PNT_FLG, rc_shgn.csv, bzhdata.csv, the beam check results.
  Status ReadBeamData();
  // DATA/<name>.cmb.
  Status ReadCombinations();
  Status BuildActiveLoadCaseLists();
  // The beam chapters of the reported frame, through Chapters.
  Status WriteBeamChapters();

  // ---------------------------------------------------------------- writing

  // Steps 11 and 13 (the summary through Chapters.ResultsSummary).
  Status WriteSlabChapters();
  Status WriteResultsSummary();

  // ---------------------------------------------------------------- slab chapters
  // (mirolet/chapters, one file per chapter; figures in mirolet/figures)

  // WDX_01FBK: templates FBK00-02, the slab plan, the summary table.
  Status WriteSlabConditionsChapter();
  Status WriteSlabConditionsTemplates();
  void WriteSlabConditionsData(printdata::ChapterFile& chapter);
  // ZK_FSGN.PZK.
  Status WriteSlabPlanFigure();
  void WriteSlabPlanFrame(printdata::FigureFile& figure) const;
  // Steps 1 to 8 of the plan (outline, grid, dimensions); the cell labels
  // of step 9 only with `cellLabels`, which the load-sharing figure leaves
  // out.
  void DrawSlabPlan(printdata::FigureFile& figure, bool cellLabels = true) const;
  // The one scale-to-fit rule of every generated plan or model figure: sets
  // the two text sizes and FigScale from the model window the caller set, and
  // centres the model in the box height unless `keepBottom`.
  void FitFigureScale(bool keepBottom);

  // WDX_02FBP: templates, ZK_FBP00.PZK, the loads of every panel.
  Status WriteSlabLoadsChapter();
  Status WriteSlabLoadsTemplates();
  Status WriteSlabConcentratedLoadFigure();
  void WriteSlabLoadsData(printdata::ChapterFile& chapter);

  // WDX_03FBD: the load cases and combinations of every panel.
  Status WriteSlabMemberForcesChapter();
  Status WriteSlabMemberForcesTemplates();
  void WriteSlabMemberForcesData(printdata::ChapterFile& chapter);
  // WDX_04KYK (allowable-stress design).
  Status WriteSlabAllowableChapter();
  Status WriteSlabAllowableTemplates();
  void WriteSlabAllowableData(printdata::ChapterFile& chapter);

  // The limit-state chapters: WDX_041GK, WDX_042GK and, unless the fatigue
  // check is off, WDX_043GK.
  Status WriteSlabLimitStateChapters();
  Status WriteSlabUltimateChapter();
  Status WriteSlabUltimateTemplates();
  void WriteSlabUltimateData(printdata::ChapterFile& chapter);
  Status WriteSlabServiceabilityChapter();
  Status WriteSlabServiceabilityTemplates();
  void WriteSlabServiceabilityData(printdata::ChapterFile& chapter);
  Status WriteSlabFatigueChapter();
  Status WriteSlabFatigueTemplates();
  void WriteSlabFatigueData(printdata::ChapterFile& chapter);

  // ---------------------------------------------------------------- beam check chapters
  // (mirolet/chapters/beam_*.cpp). Three result layouts: by load case (a
  // normal run), by check point (the moving-load pass) and by check point
  // with each check point's own section (the extended layout, "Ext").

  // WDX_081GK, WDX_082GK and, unless the fatigue check is off, WDX_083GK.
  Status WriteBeamLimitStateChapters();
  Status WriteBeamLimitStateChaptersExt();
  Status WriteBeamLimitStateChaptersByCase();
  Status WriteBeamLimitStateChaptersByCheckPoint();
  // WDX_081GK.PDT, the ultimate limit state.
  Status WriteBeamUltimateChapterByCase();
  Status WriteBeamUltimateChapter();
  Status WriteBeamUltimateChapterExt();
  Status WriteBeamUltimateTemplatesByCase();
  Status WriteBeamUltimateTemplates();
  void WriteBeamUltimateDataByCase(printdata::ChapterFile& chapter);
  void WriteBeamUltimateData(printdata::ChapterFile& chapter);
  void WriteBeamUltimateDataExt(printdata::ChapterFile& chapter);
  // WDX_082GK.PDT, the serviceability limit state.
  Status WriteBeamServiceabilityChapterByCase();
  Status WriteBeamServiceabilityChapter();
  Status WriteBeamServiceabilityChapterExt();
  Status WriteBeamServiceabilityTemplatesByCase();
  Status WriteBeamServiceabilityTemplates();
  void WriteBeamServiceabilityDataByCase(printdata::ChapterFile& chapter);
  void WriteBeamServiceabilityData(printdata::ChapterFile& chapter);
  void WriteBeamServiceabilityDataExt(printdata::ChapterFile& chapter);
  // WDX_083GK.PDT, the fatigue limit state.
  Status WriteBeamFatigueChapterByCase();
  Status WriteBeamFatigueChapter();
  Status WriteBeamFatigueChapterExt();
  Status WriteBeamFatigueTemplatesByCase();
  Status WriteBeamFatigueTemplates();
  void WriteBeamFatigueDataByCase(printdata::ChapterFile& chapter);
  void WriteBeamFatigueData(printdata::ChapterFile& chapter);
  void WriteBeamFatigueDataExt(printdata::ChapterFile& chapter);
  // WDX_080HK.PDT, allowable-stress design.
  Status WriteBeamAllowableChapter();
  Status WriteBeamAllowableChapterExt();
  Status WriteBeamAllowableByCase();
  Status WriteBeamAllowableByCheckPoint();
  Status WriteBeamAllowableTemplatesByCase();
  Status WriteBeamAllowableTemplates();
  void WriteBeamAllowableDataByCase(printdata::ChapterFile& chapter);
  void WriteBeamAllowableData(printdata::ChapterFile& chapter);
  void WriteBeamAllowableDataExt(printdata::ChapterFile& chapter);

  // The results summary: WDX_KEK00.PFM, the slab list, the beam list.
  Status WriteResultsSummaryLists();
  // WDX_90RLT.PDT in the form of the design method.
  Status WriteSlabResultsList();
  Status WriteSlabListAllowableTemplates();
  void WriteSlabListAllowableRows(printdata::ChapterFile& chapter);
  Status WriteSlabListLimitTemplates();
  void WriteSlabListLimitRows(printdata::ChapterFile& chapter);
  // WDX_91RLT.PDT through Chapters.BeamResultsList.
  Status WriteBeamResultsList();

  // ---------------------------------------------------------------- beam results list
  // (mirolet/chapters/beam_results_list.cpp)

  // The standard entry of Chapters.BeamResultsList: WDX_91RLT.PDT in the
  // form of the design method.
  Status WriteBeamResultsListChapter();
  Status WriteBeamListAllowableTemplates();
  Status WriteBeamListLimitTemplates();
  // Choose the row writer: by case after a normal run, else by check point
  // in the base or the extended layout.
  void WriteBeamListAllowableRows(printdata::ChapterFile& chapter);
  void WriteBeamListLimitRows(printdata::ChapterFile& chapter);
  void WriteBeamListAllowableByCase(printdata::ChapterFile& chapter);
  void WriteBeamListAllowableByCheckPoint(printdata::ChapterFile& chapter);
  void WriteBeamListAllowableByCheckPointExt(printdata::ChapterFile& chapter);
  void WriteBeamListLimitByCase(printdata::ChapterFile& chapter);
  void WriteBeamListLimitByCheckPoint(printdata::ChapterFile& chapter);
  void WriteBeamListLimitByCheckPointExt(printdata::ChapterFile& chapter);

  // ---------------------------------------------------------------- beam figures
  // (mirolet/figures, one file per figure kind)

  // The value axis of kind k (0 shear, 1 moment) of the section-force and
  // moving-load figures: step, divisions and scale so that the axis is
  // symmetric about 0 and holds every finite value of `values`.
  void SetValueAxisScale(int kind, const std::vector<double>& values);
  // The lowest and highest finite value of a list as the value axis takes
  // them: the low end starts at 999.9 and the high end at -999.9.
  struct ValueSpan {
    double Low = 999.9, High = -999.9;
    void Take(double v);
  };
  void SetValueAxisSpan(int kind, const ValueSpan& span);
  // The ticks and their value labels along the value axis of kind k at
  // FigOriginX, FigOriginY.
  void WriteValueAxisTicks(printdata::FigureFile& figure, int kind) const;
  // ZM_JB<n>.PZK: the shear and moment diagrams of load case n.
  Status WriteSectionForceFigure(int loadCase);
  // ZM_EK / ZS_EK: the influence line of section g in direction d and the
  // governing placements of moving load p (CurrentEffect) on both sides.
  Status WriteMovingLoadMomentFigure(int direction, int section, int effect);
  Status WriteMovingLoadShearFigure(int direction, int section, int effect);
  Status WriteMovingLoadFigure(bool shear, int direction, int section, int effect);
  // ZM_FRM.PZK; fills the drawing tables and, once a run, the load scale.
  Status WriteFrameModelFigure();
  // ZM_FLD<n + 1>.PZK: the loads of case n on the frame of the drawing tables.
  Status WriteLoadFigure(int loadCase);
  // ZM_HKB.PZK: the deck plan with the load-sharing areas of the beam line.
  Status WriteLoadSharingFigure();
  // The drawing-table member m: its line and its support symbols.
  void DrawModelMember(printdata::FigureFile& figure, int member) const;
  // The size of the free nodes' circles of the frame-model and load
  // figures (FigNodeRadius) and the nodes marked by a bar instead
  // (ModelNodeBarred), from the distances between the drawn free nodes.
  void SizeModelNodeMarks();
  // Node i of the drawing tables is free (support code 3): it carries a
  // free-node mark, a circle or a bar, rather than a support symbol.
  bool ModelNodeFree(int node) const;
  // Free node i is marked by a bar across its member rather than a circle.
  bool ModelNodeMarkedByBar(int node) const;
  // The mark of free node i at the end of a member whose other end is at
  // (towardX, towardY), and the same as ink no number may cover.
  void DrawFreeNode(printdata::FigureFile& figure, int node, int towardX, int towardY) const;
  void BlockFreeNode(FigureTextRoom& room, int node) const;
  // The line and support symbols of member m as ink no number may cover.
  void BlockModelMember(FigureTextRoom& room, int member) const;
  // The node and member numbers of the drawing tables, after everything
  // else of the figure is drawn and blocked in `room`: each beside its own
  // node or member, on no ink and no other text, thinned where they crowd.
  void WriteModelNumbers(printdata::FigureFile& figure, FigureTextRoom& room) const;
  // Under the title band of a model drawing stretched upwards, how much.
  void WriteModelStretchNote(printdata::FigureFile& figure, FigureTextRoom& room) const;
  FigureTextRoom ModelTextRoom() const;
  // Model to figure for the frame-model and load figures (the model centred
  // on x = 1900, the bottom at y = 6000).
  int ModelFigureX(double x) const;
  int ModelFigureY(double y) const;
  // The frame-model figure's vertical scale, after the common fit over the
  // model window whose lowest point was `bottom`.
  void FitModelHeight(double bottom);

  // The name of an active combination row (count 1 to 5 of case numbers
  // 0 D, 1 S, 2 M1, 3 M2, 4 Wu); `factors` null in allowable-stress design.
  std::string CombinationName(const int* cases, int count, const double* factors) const;

  // Line 2 of every chapter file: the run time and JobTitle.
  void WritePrintHeader(printdata::ChapterFile& chapter) const;
  // Lines 1 and 2 of a chapter file: its title (CP932 bytes) and the header.
  void BeginChapter(printdata::ChapterFile& chapter, std::string_view title) const;
  // The last step of a chapter writer, after its templates and static
  // figures (always written) and the generated figures it places: the
  // chapter file `fileName` of the program folder with its title, the header
  // and the body, replaced only when the body and every write succeeded.
  Status WriteChapterFile(std::string_view fileName, std::string_view title,
                          const std::function<Status(printdata::ChapterFile&)>& body);

  // A file of the program folder, and DATA/<DataName>.<extension> (a data
  // name that cannot be a file name is refused).
  std::filesystem::path ProgramFile(std::string_view name) const;
  Result<std::filesystem::path> DataFile(std::string_view extension) const;

  const std::filesystem::path& ProgramFolder() const { return folder_; }

  // Runs one writer of the table; an empty entry writes nothing.
  Status RunChapter(const ChapterWriters::Writer& writer);

  ChapterWriters Chapters;

  // ---------------------------------------------------------------- run identity and texts

  int FigureIndex = 0;
  std::string JobTitle;
  int RunHour = 0, RunMinute = 0, RunSecond = 0;
  int RunYear = 0, RunMonth = 0, RunDay = 0;  // the year as its two digits
  std::array<std::string, kLabelSlots> Labels;
  std::string& FigureFileName() { return Labels[kFigureFileNameSlot]; }
  std::string DataName;
  std::array<std::string, 2> PositionLabels;   // support section, span section
  std::array<std::string, 2> DirectionLabels;  // full width, full length
  std::array<std::string, 3> RowLabels;        // one row, front row, rear row

  // ---------------------------------------------------------------- run control

  int PrintFlag = 0;  // 0 results of a normal run in the csv files; else the saved files
  int MovingLoadResultsCurrent = 0;
  int CalDirection = 0, CalDesignMethod = 0, CalFrame = 0;
  int EffectPresent = 0;  // 1 when CEK_FLG was read
  std::string EffectDataName;
  int EffectDirection = 0, EffectDesignMethod = 0, EffectFrame = 0;
  int SeaSideFlag = 0, LeftRightFlag = 0;

  // ---------------------------------------------------------------- records, cursors, lists
  // Cursors point into the lists; the lists are complete before the first
  // cursor is set, since every reader runs before the first writer.

  SlabPanelRecord* CurrentSlab = nullptr;
  BeamMemberResult* CurrentMember = nullptr;
  JbkForceRecord* CurrentCaseForce = nullptr;
  InfluenceTable* CurrentInfluence = nullptr;
  // The span of the influence values of every table of both families, [0]
  // shear, [1] moment: every moving-load figure scales its value axis over
  // it. Taken by the first of them, as the tables are read once before any
  // figure is written.
  std::optional<std::array<ValueSpan, 2>> InfluenceSpans;
  MovingLoadEffectRecord* CurrentEffect = nullptr;
  SgpExtraRecord* CurrentSgpExtra = nullptr;
  LoadPositionRecord* CurrentLoadPosition = nullptr;
  ShgnMember* CurrentShgnMember = nullptr;

  // Drawing tables of the frame-model and load figures, one entry per node
  // and per member of the model.
  int ModelNodeCount = 0;
  std::vector<double> ModelNodeX, ModelNodeY;
  std::vector<std::array<int, 2>> ModelNodeSupport;  // support code, roller direction
  std::vector<std::array<double, kLoadCases>> ModelNodeLoadV, ModelNodeLoadH;
  int ModelMemberCount = 0;
  std::vector<int> ModelMemberStart, ModelMemberEnd;
  std::vector<std::array<double, kLoadCases>> ModelMemberLoadHStart, ModelMemberLoadHEnd, ModelMemberLoadVStart,
      ModelMemberLoadVEnd;
  std::vector<double> ModelMemberAxialFlag;
  // Free nodes that stand too close to another for even the smallest
  // circle: each is marked by a bar across its members.
  std::vector<bool> ModelNodeBarred;
  // Empties the drawing tables and gives them room for the model.
  void SizeModelTables(int nodes, int members);


  // Figure state: the model window and scale, the two text sizes (set by the
  // first figure of either half of the report), the value axes (index 0
  // shear, 1 moment) and the load scaling.
  double FigXMin = 0, FigXMax = 0, FigYMin = 0, FigYMax = 0, FigScale = 0;
  // The vertical scale of the frame-model and load figures (FigScale across
  // them): larger where a long, shallow frame would otherwise be a strip.
  double FigModelScaleY = 0;
  // How far up the frame-model figure draws the model (figure units, added
  // to every y): that figure shows no loads, so its model stands in the
  // middle of the frame, where the load figures keep room above it for
  // their arrows. FigModelShiftY is the shift ModelFigureY applies now,
  // FigFrameModelShiftY the frame-model figure's, kept once it is written.
  int FigModelShiftY = 0, FigFrameModelShiftY = 0;
  // The radius of the free nodes' circles: 15, drawn with pen 2, unless the
  // nodes stand too close for it; then smaller, with the fine pen 1.
  int FigNodeRadius = 15;
  int FigTextSize = 0, FigSmallTextSize = 0;
  std::array<double, 2> FigValueMax{}, FigValueMin{}, FigValueStep{}, FigValueScale{};
  std::array<int, 2> FigValueDivisions{};
  double FigLengthScale = 0;
  int FigOriginX = 0, FigOriginY = 0;
  double FigMaxLoad = 0, FigLoadRoom = -1, FigLoadScale = 0;

  // The axles of the moving-load figure written last when their values did
  // not fit beside their arrows: the figure then numbers its vehicles and
  // the chapter lists each vehicle's axles by their places in its
  // arrangement (counted along the beam), the ordinate of each under the
  // axle loads the list heads, with the vehicle's share of the governing
  // value. Only the axles that add to the governing value are listed: an
  // axle whose value prints as zero (an ordinate of zero, or one too small
  // for the third decimal) is not listed. Empty when every value stands
  // beside its arrow.
  struct FigureAxle {
    std::string Vehicle;  // the vehicle's number on the figure; "－" for one with no arrow drawn
    int Placement = 0;    // the placement it belongs to, in the order the figure read them
    int Axle = 0;         // its place in the arrangement as driven, from 0
    bool Turned = false;  // driven the other way: the arrangement of Axles[d + 2]
    int Side = 0;         // 0 the placement of the positive effect, 1 of the negative
    double Position = 0, Ordinate = 0, Load = 0, Value = 0;
    std::string Label;  // ordinate x load = value, as the figure would print it
  };
  std::vector<FigureAxle> FigureAxleList;
  // By side, the sum of ordinate × load of the axles the list leaves out:
  // each prints as 0.000 alone, yet together they add to the side's total.
  std::array<double, 2> FigureUnlistedShare{};
  // The figure's title in two lines for the list: force and section, then
  // the load and its direction (CP932).
  std::array<std::string, 2> FigureAxleCaption;

  BeamMemberResult* CurrentMemberResult = nullptr;
  BeamFrameResult* ReadFrame = nullptr;


 private:
  void Trace(std::string_view step);
  std::filesystem::path folder_;
};

}  // namespace dravik::mirolet
