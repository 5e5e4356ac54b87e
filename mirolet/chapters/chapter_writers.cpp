// The chapter writers of the report, one entry per chapter family.

#include "mirolet/report_generator.h"
#include "mirolet/chapters/beam_force_chapters.h"

namespace dravik::mirolet {

// Maps each chapter slot of the report to a callable that takes the ReportGenerator, writes that
// chapter and hands the writer's result back to the caller.
const ChapterWriters& StandardChapterWriters() {
  // The lambda runs once, on the first call; later calls return the same const object, so the
  // reference stays valid between calls.
  static const ChapterWriters writers = [] {
    ChapterWriters w;
    w.SlabConditions = [](ReportGenerator& r) { return r.WriteSlabConditionsChapter(); };
    w.SlabLoads = [](ReportGenerator& r) { return r.WriteSlabLoadsChapter(); };
    w.SlabMemberForces = [](ReportGenerator& r) { return r.WriteSlabMemberForcesChapter(); };
    w.SlabAllowable = [](ReportGenerator& r) { return r.WriteSlabAllowableChapter(); };
    w.SlabLimitState = [](ReportGenerator& r) { return r.WriteSlabLimitStateChapters(); };
    w.ResultsSummary = [](ReportGenerator& r) { return r.WriteResultsSummaryLists(); };
    w.BeamChapters = [](ReportGenerator& r) { return r.WriteBeamChapters(); };
    w.BeamAllowable = [](ReportGenerator& r) { return r.WriteBeamAllowableChapter(); };
    w.BeamLimitState = [](ReportGenerator& r) { return r.WriteBeamLimitStateChapters(); };
    w.BeamAllowableExt = [](ReportGenerator& r) { return r.WriteBeamAllowableChapterExt(); };
    w.BeamLimitStateExt = [](ReportGenerator& r) { return r.WriteBeamLimitStateChaptersExt(); };
    w.BeamResultsList = [](ReportGenerator& r) { return r.WriteBeamResultsListChapter(); };
    // From here on the writers are free functions that already take a ReportGenerator&, so they
    // need no lambda to supply the object.
    w.BeamConditions = WriteBeamConditionsChapter;
    w.BeamCheckOff = WriteBeamCheckOffChapter;
    w.Specifications = WriteSpecificationsChapter;
    w.SectionForces = WriteSectionForceChapters;
    w.MovingLoadForces = WriteMovingLoadForceChapters;
    // Writes nothing when MovingLoadResultsCurrent is 0, and hands over to
    // WriteBeamMemberForceSummary when PrintFlag is 0.
    w.BeamMemberForces = WriteBeamMemberForceChapter;
    return w;
  }();
  return writers;
}

}  // namespace dravik::mirolet
