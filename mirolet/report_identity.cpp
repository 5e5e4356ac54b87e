// The run identity of the report: the fixed label texts, the job title and
// the time of the calculation run, which every chapter header repeats.

#include <array>
#include <string>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "platform/text_file.h"

namespace dravik::mirolet {
namespace {

using batch::Sj;

}  // namespace

void ReportGenerator::FillLabels() {
  // Stored with their blanks: the chapters print them in fixed columns.
  static const char* const kTexts[] = {
      "  終局限界状態  ",      "  使用限界状態  ",       "  疲労限界状態  ",
      "  許容応力度法  ",      "  固 定 荷 重  (D)",     "  上 載 荷 重  (S)",
      "  車両分布荷重(M$S1$Z)", "  集 中 荷 重 (M$S2$Z)", "  揚   圧   力(W$Su$Z)",
      "(D)",                    "(S)",                    "(M$S1$Z)",
      "(M$S2$Z)",               "(W$Su$Z)"};
  for (std::size_t k = 0; k < std::size(kTexts); ++k) Labels[k] = Sj(kTexts[k]);
  PositionLabels = {Sj("支点部"), Sj("支間部")};
  DirectionLabels = {Sj("全幅方向"), Sj("全長方向")};
  RowLabels = {"    ", Sj("前列"), Sj("後列")};
}

Status ReportGenerator::ReadTitleAndDate() {
  // The title is the first line as it stands, whatever its first character.
  platform::TextInFile title;
  if (!title.Open(ProgramFile("CAL_DATA"))) return Fail("CAL_DATA: cannot be opened");
  std::string line;
  if (!title.ReadLine(line)) return Fail("CAL_DATA: has no line 1 (the job title)");
  batch::CutCp932(line, kJobTitleBytes);
  JobTitle = line;

  platform::TextInFile time;
  if (!time.Open(ProgramFile("TIMEDATE"))) return Fail("TIMEDATE: cannot be opened");
  std::string date, clock;
  if (!time.ReadLine(date)) return Fail("TIMEDATE: has no line 1 (the date)");
  if (!time.ReadLine(clock)) return Fail("TIMEDATE: has no line 2 (the time)");
  // "yy/mm/dd" and "hh:nn:ss": the numbers at columns 0, 3 and 6.
  const Result<std::array<int, 3>> day = batch::TimeDateNumbers(date, 1, '/');
  if (!day) return Fail(day.error());
  const Result<std::array<int, 3>> hour = batch::TimeDateNumbers(clock, 2, ':');
  if (!hour) return Fail(hour.error());
  RunYear = (*day)[0];
  RunMonth = (*day)[1];
  RunDay = (*day)[2];
  RunHour = (*hour)[0];
  RunMinute = (*hour)[1];
  RunSecond = (*hour)[2];
  return {};
}

}  // namespace dravik::mirolet
