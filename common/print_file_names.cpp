/*
 * Builds print-data and figure file names from codes and load-case numbers, and lists the chapter
 * names through the same functions that name single chapters, so both agree.
 */
#include "common/print_file_names.h"

#include "common/print_data.h"

namespace dravik::printdata {

std::string ChapterFileName(std::string_view code) { return "WDX_" + std::string(code) + ".PDT"; }

std::string SectionForceChapterName(int loadCase, bool savedResults) {
  // Case 3 gives WDX_06JB3.PDT after a normal run and WDX_06JB03.PDT with saved results, so
  // neither replaces the other.
  return savedResults && loadCase < 10 ? Format("WDX_06JB0%d.PDT", loadCase) : Format("WDX_06JB%d.PDT", loadCase);
}

const std::vector<std::string>& AllChapterFileNames() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (std::string_view code : kChapterCodes) all.push_back(ChapterFileName(code));
    for (int c = 0; c < kNormalRunCases; ++c) all.push_back(SectionForceChapterName(c, false));
    for (int c = 0; c < kSavedResultCases; ++c) all.push_back(SectionForceChapterName(c, true));
    return all;
  }();
  return names;
}

std::string SectionForceFigureName(int loadCase) { return Format("ZM_JB%d.PZK", loadCase); }

std::string LoadFigureName(int loadCase) { return Format("ZM_FLD%d.PZK", loadCase + 1); }

std::string MovingLoadFigureName(bool shear, int direction, int group, int record) {
  const char* kind = shear ? "ZS" : "ZM";
  // For moment, direction 1 and record 2, group 3 gives ZM_EK1032.PZK and group 12 ZM_EK1122.PZK.
  return group < 10 ? Format("%s_EK%d0%d%d.PZK", kind, direction, group, record)
                    : Format("%s_EK%d%d%d.PZK", kind, direction, group, record);
}

}  // namespace dravik::printdata
