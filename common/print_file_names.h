#pragma once
// The names of the report's print-data files, for the report program that
// writes them and for the desktop program's print run that removes the
// chapters of an earlier print before it starts the report.
//
// Chapter files are "WDX_" + chapter code + ".PDT"; the section-force
// chapters carry the load case in their name, one digit after a normal run
// and two digits (a leading 0 below 10) when the results are the saved ones
// of the moving-load pass. Generated figures are named after what they show.

#include <string>
#include <string_view>
#include <vector>

namespace dravik::printdata {

// The codes of the chapters with a fixed name, in the order of the report.
inline constexpr std::string_view kChapterCodes[] = {
    "01FBK", "02FBP", "03FBD", "04KYK", "041GK", "042GK", "043GK", "05JBK", "05SGN",
    "06TKM", "06TKS", "07HRD", "080HK", "081GK", "082GK", "083GK", "90RLT", "91RLT"};

// The input check list of the analysis-data builder: print data of the same
// form, but no chapter of the report, so a print run keeps it.
inline constexpr std::string_view kCheckListChapter = "WDX_00CHK.PDT";

// Load cases of the section-force chapters: 0-8 after a normal run, 0-11
// with the saved results.
inline constexpr int kNormalRunCases = 9;
inline constexpr int kSavedResultCases = 12;

// "WDX_" + code + ".PDT".
std::string ChapterFileName(std::string_view code);

// "WDX_06JB%d.PDT" after a normal run; "WDX_06JB0%d.PDT" below 10 and
// "WDX_06JB%d.PDT" from 10 with the saved results (savedResults true).
std::string SectionForceChapterName(int loadCase, bool savedResults);

// Every chapter file a print can leave: the fixed chapters and the
// section-force chapters of both kinds. The check list is not among them.
const std::vector<std::string>& AllChapterFileNames();

// Generated figures.
inline constexpr std::string_view kSlabPlanFigure = "ZK_FSGN.PZK";
inline constexpr std::string_view kSlabLoadFigure = "ZK_FBP00.PZK";
inline constexpr std::string_view kFrameModelFigure = "ZM_FRM.PZK";
inline constexpr std::string_view kLoadSharingFigure = "ZM_HKB.PZK";
// "ZM_JB%d.PZK": the section-force figure of a load case.
std::string SectionForceFigureName(int loadCase);
// "ZM_FLD%d.PZK": the load figure of load case c, numbered c + 1.
std::string LoadFigureName(int loadCase);
// "ZM_EK%d0%d%d.PZK" / "ZM_EK%d%d%d.PZK" (moment) and "ZS_EK..." (shear):
// direction, section group (a leading 0 below 10) and moving-load record.
std::string MovingLoadFigureName(bool shear, int direction, int group, int record);

}  // namespace dravik::printdata
