// Lines of the pile options and the dimensions of every pile, with the catalogue block of a pile that takes its section from the pile catalogue.
//
// Not built yet: the writer and the reader refuse, so no file is written or
// taken without this section.

#include "kelvane/data/input_sections.h"

namespace dravik::kelvane {

Status WritePileDimensionsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$杭寸法"); }

Status ReadPileDimensionsSection(SectionIo&, InputData&, FileContext&) { return SectionNotAvailableYet("$杭寸法"); }

}  // namespace dravik::kelvane
