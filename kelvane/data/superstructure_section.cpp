// Lines of the superstructure: "$ＲＣ上部工", "$床版", the two beam sections, the settings line and the connecting slab.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WriteSuperstructureSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$ＲＣ上部工"); }

Status ReadSuperstructureSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$ＲＣ上部工"); }

}  // namespace dravik::kelvane
