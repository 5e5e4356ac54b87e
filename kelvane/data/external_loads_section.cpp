// Lines of the external loads: sea water and waves, then the ten load cases of both directions.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteExternalLoadsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$他外力"); }

Status ReadExternalLoadsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$他外力"); }

}  // namespace dravik::kelvane
