#pragma once
// The beam chapters of conditions, model and forces: how the loads on the
// reported beam line are found (WDX_05JBK), the analysis model with its
// constants and load lists (WDX_05SGN), the section forces of every load
// case (WDX_06JB<n>), the moving-load forces of every vehicle (WDX_06TKM,
// WDX_06TKS) and the design member forces (WDX_07HRD).
//
// Each chapter writer runs on the report object after every reader: it
// writes its templates and static figures, places the generated figures
// through their writers (mirolet/figures) and, when the moving-load results
// are current, its print-data file. They are entries of the chapter table
// (mirolet/chapter_writers.cpp); the beam chapter driver calls them.

#include <string>

#include "common/print_data.h"
#include "mirolet/report_generator.h"
#include "platform/result.h"

namespace dravik::mirolet {

// ---------------------------------------------------------------- WDX_05JBK
Status WriteBeamConditionsChapter(ReportGenerator& r);
// WDX_05JBK.PDT when the beam check is switched off: in place of the beam
// chapters, a short chapter that says why the report has none.
Status WriteBeamCheckOffChapter(ReportGenerator& r);
Status WriteBeamConditionTemplates(const ReportGenerator& r);
void WriteBeamConditionData(const ReportGenerator& r, printdata::ChapterFile& c);
// The uplift pressure of the beam tables: (k · γw) · H rounded to 3
// decimals, k 1 with the per-span coefficient, else 4 or 2 by the formula.
double BeamUpliftPressure(const ReportConditions& k);

// ---------------------------------------------------------------- WDX_05SGN
Status WriteSpecificationsChapter(ReportGenerator& r);
Status WriteSpecificationTemplates(const ReportGenerator& r);
Status WriteLoadListTemplates(const ReportGenerator& r);
void WriteSpecificationConstants(const ReportGenerator& r, printdata::ChapterFile& c);
// The load list of case i; `figure` adds the load-figure line of a loaded
// case (only where the load figure was written).
void WriteLoadList(ReportGenerator& r, printdata::ChapterFile& c, int loadCase, bool figure);
// "%5.3f×10$U%d$Z" of x / 10ⁿ and n (CP932).
std::string MantissaText(const char* mantissaFormat, double x, int n);

// ---------------------------------------------------------------- model lists
void WriteNodeList(const ReportGenerator& r, printdata::ChapterFile& c);
void WriteMemberList(const ReportGenerator& r, printdata::ChapterFile& c);

// ---------------------------------------------------------------- WDX_06JB<n>
Status WriteSectionForceChapters(ReportGenerator& r);
Status WriteSectionForceTemplates(const ReportGenerator& r);
void WriteSectionForceData(ReportGenerator& r, printdata::ChapterFile& c, int loadCase);

// ---------------------------------------------------------------- WDX_06TKM, WDX_06TKS
Status WriteMovingLoadForceChapters(ReportGenerator& r);
Status WriteMovingLoadTemplates(const ReportGenerator& r);
// The tables of the current vehicle (CurrentEffect); shear or moment.
void WriteMovingLoadData(ReportGenerator& r, printdata::ChapterFile& c, bool shear);

// ---------------------------------------------------------------- WDX_07HRD
// Nothing unless the moving-load results are current; the saved-result
// variant after a moving-load pass, the force-summary variant after a
// normal run.
Status WriteBeamMemberForceChapter(ReportGenerator& r);
Status WriteBeamMemberForceSummary(ReportGenerator& r);

}  // namespace dravik::mirolet
