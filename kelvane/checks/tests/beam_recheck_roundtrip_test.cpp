// Rechecking a beam check file that the desktop program has rewritten gives
// back the results the file holds: the checks depend on nothing but the
// inputs the file carries. The same comparison serves for the files of the
// frame analysis, with the fields that differ by design left out.

#include <gtest/gtest.h>

#include "beam_check_test_data.h"
#include "beam_recheck_comparison.h"
#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/resultfiles/beam_check_format10.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

BeamLayoutSwitches SwitchesOf(const SlabCheckHeader& header) {
  BeamLayoutSwitches switches;
  switches.DesignMethod = header.DesignMethod;
  switches.ChlorideCheckOn = header.ChlorideCheckOn;
  switches.SelectedBeamLine = 0;
  return switches;
}

// Writes `data` as the desktop program writes the working file (after the
// format line) and reads the lines back into fresh records.
BeamCheckData RoundTrip(BeamCheckData data, const SlabCheckHeader& header) {
  BeamItemWriter out;
  WriteBeamFormat10(out, data, SwitchesOf(header), false);
  EXPECT_FALSE(out.Failed()) << out.Error();
  BeamCheckData read;
  read.BeamFileFormat = data.BeamFileFormat;
  const std::vector<std::string> lines = out.Lines();
  BeamItemReader in(lines);
  ReadBeamFormat10(in, read, SwitchesOf(header), false);
  EXPECT_FALSE(in.Failed()) << in.Error();
  return read;
}

// Two check points whose upper sides differ from the worked lower side: a
// support point with two layers of D22 above and a span point with D19.
BeamCheckData TwoPointLine() {
  BeamCheckData data = LineData();
  BeamCheckPoint& support = data.CurrentBeamLine.CheckPoints[0];
  support.BarLayerCode[0] = 2;
  support.BarSize1[0] = 22.0;
  support.BarCount1[0] = 4;
  support.BarSize3[0] = 16.0;
  support.BarCount3[0] = 2;
  support.ShearStateCount = {2.5, 3.5};
  BeamCheckPoint& span = data.CurrentBeamLine.CheckPoints[1];
  span.BarSize1[0] = 19.0;
  span.FatigueVehicleKind = {0.0, 3.0};
  span.FatigueStateCount = {2, 2};
  return data;
}

TEST(BeamRecheck, LimitStateFileRewrittenAndRecheckedKeepsItsResults) {
  for (bool roundHalfUp : {true, false}) {
    const SlabCheckHeader header = LimitHeader();
    BeamCheckData data = TwoPointLine();
    RecheckAllBeamSections(data, header, Rules(roundHalfUp));
    const BeamCheckData recorded = RoundTrip(data, header);
    ASSERT_EQ(recorded.CurrentBeamLine.CheckPointCount, 2);

    BeamCheckData rechecked = recorded;
    RecheckAllBeamSections(rechecked, header, Rules(roundHalfUp));
    const auto differences = CompareBeamResults(
        LimitStateFields(true), recorded.CurrentBeamLine, rechecked.CurrentBeamLine,
        FilePrecision::AsDesktopWrites, DesignDifferences::Compared);
    EXPECT_TRUE(differences.empty()) << slab_test::Describe(differences);
  }
}

TEST(BeamRecheck, AllowableStressFileRewrittenAndRecheckedKeepsItsResults) {
  const SlabCheckHeader header = AllowableHeader();
  BeamCheckData data = TwoPointLine();
  RecheckAllBeamSections(data, header, Rules());
  const BeamCheckData recorded = RoundTrip(data, header);
  BeamCheckData rechecked = recorded;
  RecheckAllBeamSections(rechecked, header, Rules());
  const auto differences = CompareBeamResults(
      AllowableStressFields(), recorded.CurrentBeamLine, rechecked.CurrentBeamLine,
      FilePrecision::AsDesktopWrites, DesignDifferences::Compared);
  EXPECT_TRUE(differences.empty()) << slab_test::Describe(differences);
}

TEST(BeamRecheck, TheComparisonFindsAChangedResultAndSkipsDesignDifferencesOnRequest) {
  BeamCheckData data = TwoPointLine();
  RecheckAllBeamSections(data, LimitHeader(), Rules());
  BeamCheckData changed = data;
  changed.CurrentBeamLine.CheckPoints[1].ShearRatio[1] += 0.0006;    // beyond half a unit of "%.3f"
  changed.CurrentBeamLine.CheckPoints[0].BendingRatio[0] += 0.0004;  // within it
  changed.CurrentBeamLine.CheckPoints[0].CrackWidth[1] += 0.01;      // φ as a designation
  const auto fields = LimitStateFields(true);
  const auto all = CompareBeamResults(fields, data.CurrentBeamLine, changed.CurrentBeamLine,
                                      FilePrecision::AsBuilderPrints, DesignDifferences::Compared);
  ASSERT_EQ(all.size(), 2u) << slab_test::Describe(all);
  const auto skipped =
      CompareBeamResults(fields, data.CurrentBeamLine, changed.CurrentBeamLine,
                         FilePrecision::AsBuilderPrints, DesignDifferences::Skipped);
  ASSERT_EQ(skipped.size(), 1u) << slab_test::Describe(skipped);
  EXPECT_EQ(skipped[0].Field, "ShearRatio");
  EXPECT_EQ(skipped[0].Position, 1u);
  EXPECT_EQ(skipped[0].Element, 1u);  // side 1
  const std::string note = DesignDifferenceNote(fields);
  EXPECT_NE(note.find("CrackWidth: "), std::string::npos);
  EXPECT_NE(note.find("StirrupFatigueRatio: "), std::string::npos);
  EXPECT_NE(note.find("ChlorideRatio: "), std::string::npos);
}

// Against the frame analysis's file: one unit of the last printed decimal
// is allowed; the stirrup stress is compared on every side, also where the
// concrete carries the shear and both hold 0.
TEST(BeamRecheck, TheFrameAnalysisFileIsComparedWithinItsLastDigitOnEverySide) {
  BeamCheckData data = TwoPointLine();
  RecheckAllBeamSections(data, LimitHeader(), Rules());
  BeamCheckPoint& point = data.CurrentBeamLine.CheckPoints[0];
  point.ServiceConcreteShear = {100.0, 100.0};
  point.ServiceShear = {70.0, 71.0};  // side 0: the concrete carries it; side 1: short
  point.StirrupStress = {0.0, 23.645};
  BeamCheckData changed = data;
  BeamCheckPoint& c = changed.CurrentBeamLine.CheckPoints[0];
  c.StirrupStress = {16.605, 23.6455};  // side 0 a stress where none is checked
  c.BendingRatio[0] += 0.0009;          // within one unit of "%.3f"
  c.ShearRatio[1] += 0.0011;            // beyond it
  const auto differences =
      CompareBeamResults(LimitStateFields(true), data.CurrentBeamLine, changed.CurrentBeamLine,
                         FilePrecision::WithinTheLastPrintedDigit, DesignDifferences::Skipped);
  ASSERT_EQ(differences.size(), 2u) << slab_test::Describe(differences);
  EXPECT_EQ(differences[0].Field, "ShearRatio");
  EXPECT_EQ(differences[1].Field, "StirrupStress");
  EXPECT_EQ(differences[1].Element, 0u);  // side 0
}

}  // namespace
}  // namespace dravik::kelvane
