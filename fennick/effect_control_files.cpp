#include "fennick/effect_control_files.h"

#include <system_error>

#include "common/batch_helpers.h"
#include "common/data_line_reader.h"
#include "platform/text_file.h"

namespace dravik::fennick {

using batch::DataLineReader;

Status ReadEffectCalcFlags(const std::filesystem::path& folder, CEffectDoc& doc) {
  DataLineReader in;
  if (auto s = in.Open(folder, kCalcFlagFile); !s) return s;
  // Line 1, the run status, is not needed here; it is still 0 (the
  // calculation) or 1 (the influence-line pass).
  if (auto s = in.Next(); !s) return s;
  in.IntTokenWithin(0, 1, "the run status");

  // The data name is the whole line: blanks inside it belong to it.
  if (auto s = in.Next(); !s) return s;
  doc.DataName = in.line();
  batch::TrimNewline(doc.DataName, kMaxDataNameBytes + 1);
  in.line().clear();  // the name is text, whatever its words look like

  if (auto s = in.Next(); !s) return s;
  doc.CalFlagDirection = in.IntTokenWithin(0, 1, "the direction flag");
  doc.CalFlagDesignMethod = in.IntTokenWithin(0, 1, "the design-method flag");

  if (auto s = in.Next(); !s) return s;
  doc.SelectedBeamLine = in.IntTokenWithin(0, 0x7FFF, "the selected beam line");
  return in.Finish();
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
