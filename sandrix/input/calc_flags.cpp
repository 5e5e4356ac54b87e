// The run files that kelvane writes beside the control file: CAL_FLG (run
// status and data name), CAL_DATA (project name) and TIMEDATE (date and time
// of the calculation request).

#include <string>

#include "common/batch_helpers.h"
#include "common/run_flag_file.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/input/text_fields.h"

namespace dravik::sandrix {
namespace {

// "yy/mm/dd" or "hh:nn:ss". A file or line that is not there gives 0s: the
// header is then printed empty. A line that is there holds its three
// numbers and their separators, and nothing else.
Status ReadTimeDateLine(platform::TextInFile& in, int lineNumber, char separator, int* numbers) {
  std::string line;
  if (!in.IsOpen() || !ReadTextLine(in, line, 39)) {
    numbers[0] = numbers[1] = numbers[2] = 0;
    return {};
  }
  const Result<std::array<int, 3>> read = batch::TimeDateNumbers(line, lineNumber, separator);
  if (!read) return Fail(read.error());
  for (std::size_t k = 0; k < 3; ++k) numbers[k] = (*read)[k];
  return {};
}

}  // namespace

Status CDataBuilderDoc::ReadBuilderCalcFlags() {
  batch::DataLineReader in;
  if (!in.Open(Folder(), batch::kRunFlagFileName)) return Fail("CAL_FLGファイルが見つかりません");
  batch::RunFlagFile flags;
  if (auto s = batch::ReadRunFlagLines(in, flags); !s) return s;
  RunFlag = flags.RunStatus;
  DataName = std::move(flags.DataName);
  CutCp932(DataName, 127);
  return {};
}

Status CDataBuilderDoc::ReadCheckListHeader() {
  // Both files come with a calculation request only: an influence-line pass
  // in a fresh folder finds neither and prints an empty header.
  CheckListTitle.clear();
  {
    platform::TextInFile in(FolderFile("CAL_DATA"));
    if (in.IsOpen()) ReadTextLine(in, CheckListTitle, 63);
  }
  platform::TextInFile in(FolderFile("TIMEDATE"));
  if (Status s = ReadTimeDateLine(in, 1, '/', &CheckListDate[0]); !s) return s;
  return ReadTimeDateLine(in, 2, ':', &CheckListDate[3]);
}

}  // namespace dravik::sandrix
