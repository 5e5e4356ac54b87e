// Lines of the pile-head forces.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WritePileHeadForcesSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$杭頭断面力"); }

Status ReadPileHeadForcesSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$杭頭断面力"); }

}  // namespace dravik::kelvane
