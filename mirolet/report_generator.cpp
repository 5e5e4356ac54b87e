/*
 * Runs a report in two phases on one object: the inputs are first read into its members, then the
 * writers in the Chapters table print from those members. The read order matters, because later
 * steps use what earlier ones stored. Each step hands back a Status, and the first failure is
 * returned at once, so nothing after it runs. Chapter files share one frame, with title and run
 * header ahead of the body and the commit last.
 */
#include "mirolet/report_generator.h"

#include <utility>

#include "platform/file_names.h"

namespace dravik::mirolet {

ReportGenerator::ReportGenerator(std::filesystem::path programFolder, ChapterWriters chapters)
    : Chapters(std::move(chapters)), folder_(std::move(programFolder)) {}

ReportGenerator::~ReportGenerator() = default;

void ReportGenerator::Trace(std::string_view step) {
  // The hook is optional, and calling an empty std::function would throw.
  if (StepTrace) StepTrace(step);
}

Status ReportGenerator::RunReport() {
  if (auto s = ReadReportInputs(); !s) return s;
  return WriteReport();
}

Status ReportGenerator::ReadReportInputs() {
  Trace("FillLabels");
  FillLabels();
  Trace("ReadTitleAndDate");
  if (auto s = ReadTitleAndDate(); !s) return s;
  Trace("ReadRunFlags");
  if (auto s = ReadRunFlags(); !s) return s;
  Trace("ReadEffectRunFlags");
  if (auto s = ReadEffectRunFlags(); !s) return s;
  Trace("CheckEffectResultsCurrent");
  // Compares members filled by the two flag reads above, so it must stay after both; it has no
  // failure to pass on.
  CheckEffectResultsCurrent();
  Trace("ReadSlabData");
  if (auto s = ReadSlabData(); !s) return s;
  Trace("ReadBeamData");
  if (auto s = ReadBeamData(); !s) return s;
  // The combinations and the plan orientation come after the design data,
  // and the active load-case lists after both.
  Trace("ReadCombinations");
  if (auto s = ReadCombinations(); !s) return s;
  Trace("ReadDirectionFlags");
  if (auto s = ReadDirectionFlags(); !s) return s;
  Trace("BuildActiveLoadCaseLists");
  return BuildActiveLoadCaseLists();
}

Status ReportGenerator::WriteReport() {
  // Conditions is filled by the input phase, so calling WriteReport without ReadReportInputs would
  // leave these switches without their data.
  if (Conditions.SlabCheckOn != 0) {
    Trace("WriteSlabChapters");
    if (auto s = WriteSlabChapters(); !s) return s;
  }
  if (Conditions.BeamCheckOn != 0) {
    Trace("WriteBeamChapters");
    if (auto s = RunChapter(Chapters.BeamChapters); !s) return s;
  } else {
    // The report says where its beam chapters would stand why it has none.
    if (auto s = RunChapter(Chapters.BeamCheckOff); !s) return s;
  }
  Trace("WriteResultsSummary");
  return WriteResultsSummary();
}

// The loop goes over addresses, since a braced list of the writers themselves would copy each
// std::function.
Status ReportGenerator::WriteSlabChapters() {
  for (const ChapterWriters::Writer* writer :
       {&Chapters.SlabConditions, &Chapters.SlabLoads, &Chapters.SlabMemberForces}) {
    if (auto s = RunChapter(*writer); !s) return s;
  }
  return RunChapter(Conditions.LimitStateDesign != 0 ? Chapters.SlabLimitState : Chapters.SlabAllowable);
}

Status ReportGenerator::WriteResultsSummary() { return RunChapter(Chapters.ResultsSummary); }

Status ReportGenerator::RunChapter(const ChapterWriters::Writer& writer) {
  // An empty entry returns a default Status, which counts as success, so the caller carries on
  // with the next chapter.
  if (!writer) return {};
  return writer(*this);
}

void ReportGenerator::WritePrintHeader(printdata::ChapterFile& chapter) const {
  chapter.Header({RunYear, RunMonth, RunDay, RunHour, RunMinute, RunSecond}, JobTitle);
}

void ReportGenerator::BeginChapter(printdata::ChapterFile& chapter, std::string_view title) const {
  chapter.Title(title);
  WritePrintHeader(chapter);
}

Status ReportGenerator::WriteChapterFile(std::string_view fileName, std::string_view title,
                                         const std::function<Status(printdata::ChapterFile&)>& body) {
  printdata::ChapterFile chapter(ProgramFile(fileName));
  BeginChapter(chapter, title);
  // A body that fails leaves the chapter uncommitted: the file is not
  // replaced, and no half chapter is left for the viewer.
  if (auto s = body(chapter); !s) return s;
  // Commit's own Status is returned, so a failure at this last step also ends the run.
  return chapter.Commit();
}

std::filesystem::path ReportGenerator::ProgramFile(std::string_view name) const {
  return folder_ / std::string(name);
}

// Needs DataName from ReadRunFlags. Its CP932 bytes are converted before a path is built;
// extension "cmb" then gives DATA/<DataName>.cmb.
Result<std::filesystem::path> ReportGenerator::DataFile(std::string_view extension) const {
  auto name = platform::FileNameFromCp932(DataName);
  if (!name) return Fail("CAL_FLG: the data name cannot be a file name: " + name.error());
  return platform::DataFilePath(folder_, *name, extension);
}

}  // namespace dravik::mirolet
