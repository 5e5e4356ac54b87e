// Replays the report readers' fuzz corpus: every input runs its reader to an
// end (read or refused) without a crash or a sanitizer report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mirolet/fuzz/report_reader_fuzz.h"

namespace dravik::mirolet {
namespace {

TEST(ReportReaderCorpusTest, EveryInputRunsToAnEnd) {
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DRAVIK_REPORT_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    RunReportReaderOnce(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++inputs;
  }
  EXPECT_GE(inputs, static_cast<int>(ReportFuzzFile::Count));
}

}  // namespace
}  // namespace dravik::mirolet
