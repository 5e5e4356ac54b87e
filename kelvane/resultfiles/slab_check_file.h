#pragma once
// The slab check file: DATA/<data name>.sbk (allowable-stress design) or
// DATA/<data name>.sbg (limit-state design), written first by the
// analysis-data builder, read when the results are shown, rewritten when the
// engineer confirms the results window; and its saved copy, the same name
// with "B" after the extension, which holds only the reinforcement.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/resultfiles/slab_check_records.h"
#include "platform/result.h"

namespace dravik::kelvane {

// "<name>.sbk" when the run control file's design method is 0, else
// "<name>.sbg".
std::string SlabFileNameFor(std::string_view calFlagDataName, std::int16_t calFlagDesignMethod);

// Reads the working copy (saved false) or the saved copy into `data`. The
// file names are built first, from the data name and design-method flag of
// the run control file. The layout of the records follows the design method
// written inside the file.
//
// A file that is missing or cannot be opened changes nothing but the names
// and is a failure. Otherwise the reader carries on over damaged lines: a line
// that cannot be read keeps every value it would have set, reading goes on
// with the next line, and the result is a failure naming the first bad line.
// A file shorter than its counts keeps the earlier values beyond its end.
// A saved copy changes the header and only the bar sizes and spacings of
// each position.
Status ReadSlabCheckFile(const std::filesystem::path& programFolder,
                         std::string_view calFlagDataName, std::int16_t calFlagDesignMethod,
                         bool saved, SlabCheckData& data);

// The same from lines already in memory (UTF-8, without line ends).
Status ReadSlabCheckLines(const std::vector<std::string>& lines, bool saved, SlabCheckData& data);

// Writes the header and the records of the header's design method to the
// working copy or the saved copy, under the names of the last read. The file
// is written to a temporary file beside it and replaces it only when
// complete; on any failure the previous file stays as it was and the reason
// is returned.
Status WriteSlabCheckFile(const std::filesystem::path& programFolder, bool saved,
                          const SlabCheckData& data);

// The lines that WriteSlabCheckFile writes (UTF-8, without line ends), or why
// the records cannot be written.
Result<std::vector<std::string>> SlabCheckFileLines(const SlabCheckData& data, bool saved);

}  // namespace dravik::kelvane
