// Lines of the load-combination flags of the slab and of every beam line.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteLoadCombinationsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$荷重の組み合わせ"); }

Status ReadLoadCombinationsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$荷重の組み合わせ"); }

}  // namespace dravik::kelvane
