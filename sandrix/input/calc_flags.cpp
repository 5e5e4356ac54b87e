// The run files that kelvane writes beside the control file: CAL_FLG (run
// status and data name), CAL_DATA (project name) and TIMEDATE (date and time
// of the calculation request).

#include <string>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/input/text_fields.h"

namespace dravik::sandrix {
namespace {

// The number that starts at `column` of `text`, 0 when the text is shorter.
int NumberAt(const std::string& text, std::size_t column) {
  return column < text.size() ? batch::Atoi(text.substr(column)) : 0;
}

// "yy/mm/dd" or "hh:nn:ss": the three numbers at columns 0, 3 and 6.
void ReadTimeDateLine(platform::TextInFile& in, int* numbers) {
  std::string line;
  if (in.IsOpen()) ReadTextLine(in, line, 39);
  numbers[0] = NumberAt(line.substr(0, 3), 0);
  numbers[1] = NumberAt(line.substr(0, 6), 3);
  numbers[2] = NumberAt(line, 6);
}

}  // namespace

Status CDataBuilderDoc::ReadBuilderCalcFlags() {
  platform::TextInFile in(FolderFile("CAL_FLG"));
  if (!in.IsOpen()) return Fail("CAL_FLGファイルが見つかりません");
  std::string line;
  batch::ReadDataLine(line, in);
  std::string token;
  batch::NextCsvToken(line, token);
  if (!batch::FileNumber(token)) return Fail(batch::NotAFileNumber("CAL_FLG", in.LineNumber(), 1, token));
  RunFlag = batch::Atoi(token);
  // The data name is the whole line as written, whatever it begins with.
  ReadTextLine(in, DataName, 127);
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
  ReadTimeDateLine(in, &CheckListDate[0]);
  ReadTimeDateLine(in, &CheckListDate[3]);
  return {};
}

}  // namespace dravik::sandrix
