// Lines of the soil layers of every pile.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteSoilSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$土質条件"); }

Status ReadSoilSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$土質条件"); }

}  // namespace dravik::kelvane
