// Lines of the influence-line load settings and the moving loads.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteMovingLoadsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$他外力（影響線）"); }

Status ReadMovingLoadsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$他外力（影響線）"); }

}  // namespace dravik::kelvane
