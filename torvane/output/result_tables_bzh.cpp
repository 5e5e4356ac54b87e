/*
 * Prints the design forces of a beam as unlabelled lines in a fixed order, so a value is known
 * only by the position of its line. The normal run reaches the writer through
 * WriteBeamForceSummary, which supplies the path and the document's Design.
 */
#include "torvane/output/result_tables_bzh.h"

#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

Status WriteBeamForceSummaryFile(const std::filesystem::path& file, int mode, const CDesignData& design) {
  const std::string name = file.filename().string();
  platform::TextOutFile out;
  if (!out.Open(file))
    return Fail(name + " cannot be written in " + file.parent_path().string() + ": " + out.OpenFailureReason());
  const DesignForceBlock& f = design.Forces;
  out.Printf("%d\n", mode);
  for (int c = 0; c < kSituationSlots; ++c) {
    out.Printf("%d\n", design.CombinationChecked[c]);
    for (int k = 0; k < 2; ++k) {
      out.Printf("%.3f,%.3f\n", f.SlotUltimateM[c][k], f.SlotUltimateV[c][k]);
      out.Printf("%.3f,%.3f\n", f.SlotServiceM[c][k], f.SlotServiceV[c][k]);
      out.Printf("%.3f,%.3f\n", f.SlotFatigueM[c][k], f.SlotFatigueV[c][k]);
      // Four lines per part follow the three design lines: with five parts that is 3 + 5 × 4 = 23
      // lines per position, the figure in the header's count.
      for (int m = 0; m < kSlotParts; ++m) {
        out.Printf("%.3f,%.3f\n", f.MomentParts[c][k][m], f.ShearParts[c][k][m]);
        out.Printf("%.3f,%.3f\n", f.UltimateFactorsM[c][k][m], f.UltimateFactorsV[c][k][m]);
        out.Printf("%.3f,%.3f\n", f.ServiceFactorsM[c][k][m], f.ServiceFactorsV[c][k][m]);
        out.Printf("%.3f,%.3f\n", f.FatigueFactorsM[c][k][m], f.FatigueFactorsV[c][k][m]);
      }
    }
  }
  for (int g = 0; g < kLoadSituations; ++g) {
    out.Printf("%d\n", design.SituationChecked[g]);
    for (int k = 0; k < 2; ++k) {
      out.Printf("%.3f,%.3f\n", f.DesignUltimateM[g][k], f.DesignUltimateV[g][k]);
      out.Printf("%.3f,%.3f\n", f.DesignServiceM[g][k], f.DesignServiceV[g][k]);
      out.Printf("%.3f,%.3f\n", f.DesignFatigueM[g][k], f.DesignFatigueV[g][k]);
    }
  }
  if (auto ok = out.Commit(); !ok) return Fail(name + " cannot be written: " + ok.error());
  return {};
}

// Written only by the normal analysis.
Status CFrameAnalysisDoc::WriteBeamForceSummary() {
  // Other modes succeed without opening the file, so one already there stays as it is. Design is
  // dereferenced only in mode 0, where it must be set.
  if (Mode != 0) return {};
  return WriteBeamForceSummaryFile(ProgramFolder / kBeamForceSummaryName, Mode, *Design);
}

}  // namespace dravik::torvane
