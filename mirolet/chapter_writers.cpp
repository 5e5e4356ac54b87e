// The chapter writers of the report, one entry per chapter family.

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

const ChapterWriters& StandardChapterWriters() {
  static const ChapterWriters writers = [] {
    ChapterWriters w;
    w.BeamChapters = [](ReportGenerator& r) { return r.WriteBeamChapters(); };
    return w;
  }();
  return writers;
}

}  // namespace dravik::mirolet
