// Lines of the slab self-weight of both directions and the uplift coefficients.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteSlabSelfWeightSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$ＲＣ床版自重"); }

Status ReadSlabSelfWeightSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$ＲＣ床版自重"); }

}  // namespace dravik::kelvane
