// The small control files that say which job the report shows: CAL_FLG of
// the desktop program, CEK_FLG of the moving-load program, PNT_FLG of the
// frame analysis and the plan orientation ZPr_Hoko.

#include <filesystem>
#include <string>

#include "common/cp932_text.h"
#include "common/data_line_reader.h"
#include "common/print_flag_file.h"
#include "common/run_flag_file.h"
#include "mirolet/report_generator.h"
#include "platform/file_names.h"

namespace dravik::mirolet {
namespace {

using batch::DataLineReader;

// CAL_FLG and CEK_FLG have one layout (common/run_flag_file.h); the status
// is not used here. The data name is cut as the report keeps it.
Status ReadRunFlagFile(DataLineReader& in, batch::RunFlagFile& flags) {
  if (auto s = batch::ReadRunFlagLines(in, flags); !s) return s;
  batch::CutCp932(flags.DataName, kDataNameBytes);
  return {};
}

}  // namespace

Status ReportGenerator::ReadRunFlags() {
  DataLineReader in;
  if (auto s = in.Open(ProgramFolder(), "CAL_FLG"); !s) return s;
  batch::RunFlagFile flags;
  if (auto s = ReadRunFlagFile(in, flags); !s) return s;
  // Every file of the job is named after the data name: one that could
  // leave the DATA folder is refused here, before anything is read by it.
  if (auto name = platform::FileNameFromCp932(flags.DataName); !name) {
    return Fail("CAL_FLG: the data name cannot be a file name: " + name.error());
  }
  DataName = flags.DataName;
  CalDirection = flags.Direction;
  CalDesignMethod = flags.DesignMethod;
  CalFrame = flags.BeamLine;
  return {};
}

Status ReportGenerator::ReadEffectRunFlags() {
  EffectPresent = 0;
  // CEK_FLG exists only after a moving-load run, and the moving-load
  // program removes it before a run and writes it last. Without it no
  // moving-load results are known to belong to any job: they are not
  // current, as the desktop program has already told the engineer before
  // the print. One that is there but damaged (cut short, a flag of 7) is
  // refused: read as "no results" it would drop the moving-load chapters
  // from the report without a word.
  if (!std::filesystem::exists(ProgramFile("CEK_FLG"))) return {};
  DataLineReader in;
  if (auto s = in.Open(ProgramFolder(), "CEK_FLG"); !s) return s;
  batch::RunFlagFile flags;
  if (auto s = ReadRunFlagFile(in, flags); !s) return s;
  EffectDataName = flags.DataName;
  EffectDirection = flags.Direction;
  EffectDesignMethod = flags.DesignMethod;
  EffectFrame = flags.BeamLine;
  EffectPresent = 1;
  return {};
}

void ReportGenerator::CheckEffectResultsCurrent() {
  // The names compare exactly, as cut: case and blanks count. The design
  // method is not compared, since the moving-load results do not depend on
  // it.
  MovingLoadResultsCurrent = EffectPresent != 0 && DataName == EffectDataName &&
                                     CalDirection == EffectDirection && CalFrame == EffectFrame
                                 ? 1
                                 : 0;
}

Status ReportGenerator::ReadPrintFlag() {
  DataLineReader in;
  if (auto s = in.Open(ProgramFolder(), batch::kPrintFlagFileName); !s) return s;
  return batch::ReadPrintFlagLine(in, PrintFlag);
}

Status ReportGenerator::ReadDirectionFlags() {
  SeaSideFlag = 0;
  LeftRightFlag = 0;
  if (!std::filesystem::exists(ProgramFile("ZPr_Hoko"))) return {};
  DataLineReader in;
  if (auto s = in.Open(ProgramFolder(), "ZPr_Hoko"); !s) return s;
  if (auto s = in.Next(); !s) return s;
  const int seaSide = in.IntToken();
  if (auto s = in.Next(); !s) return s;
  const int leftRight = in.IntToken();
  if (auto s = in.Finish(); !s) return s;
  SeaSideFlag = seaSide;
  LeftRightFlag = leftRight;
  return {};
}

}  // namespace dravik::mirolet
