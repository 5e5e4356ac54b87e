// Lines of the corrosion settings per pile row and the seismic coefficients.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteCorrosionSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$腐食"); }

Status ReadCorrosionSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$腐食"); }

}  // namespace dravik::kelvane
