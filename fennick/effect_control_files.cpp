#include "fennick/effect_control_files.h"

#include <system_error>

#include "common/batch_helpers.h"
#include "common/data_line_reader.h"
#include "common/run_flag_file.h"
#include "platform/text_file.h"

namespace dravik::fennick {

using batch::DataLineReader;

Status ReadEffectCalcFlags(const std::filesystem::path& folder, CEffectDoc& doc) {
  DataLineReader in;
  if (auto s = in.Open(folder, kCalcFlagFile); !s) return s;
  batch::RunFlagFile flags;
  if (auto s = batch::ReadRunFlagLines(in, flags); !s) return s;
  // Line 1, the run status, is not needed here. The data name is the whole
  // line: blanks inside it belong to it.
  doc.DataName = std::move(flags.DataName);
  batch::TrimNewline(doc.DataName, kMaxDataNameBytes + 1);
  doc.CalFlagDirection = flags.Direction;
  doc.CalFlagDesignMethod = flags.DesignMethod;
  doc.SelectedBeamLine = flags.BeamLine;
  return {};
}

Status RemoveEffectFlag(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove(folder / kEffectFlagFile, ec);
  if (ec) return Fail(std::string(kEffectFlagFile) + " cannot be removed: " + ec.message());
  return {};
}

Status WriteEffectFlag(const std::filesystem::path& folder, const CEffectDoc& doc) {
  platform::TextOutFile out;
  if (!out.Open(folder / kEffectFlagFile))
    return Fail(std::string(kEffectFlagFile) + " cannot be created: " + out.OpenFailureReason());
  out.Printf("%11d\n", 0);
  out.Write(doc.DataName);
  out.Write("\n");
  out.Printf("%11d%11d\n", doc.CalFlagDirection, doc.CalFlagDesignMethod);
  out.Printf("%11d\n", doc.SelectedBeamLine);
  return out.Commit();
}

}  // namespace dravik::fennick
