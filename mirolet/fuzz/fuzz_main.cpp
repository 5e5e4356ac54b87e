// libFuzzer entry of the report readers.

#include <cstddef>
#include <cstdint>

#include "mirolet/fuzz/report_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dravik::mirolet::RunReportReaderOnce(data, size);
  return 0;
}
