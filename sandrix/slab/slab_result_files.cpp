/*
 * Turns the slab panels and their check results into comma-separated text, writes it to disk, and
 * runs the design step that produces it. Each table file is first built whole in a Text object,
 * which counts lines and remembers the first one with a non-finite number, so a bad image is
 * refused before the disk is touched. DesignSlabPanels sets the order: member forces, the checks
 * of the chosen method, the check file only at status 0, and the status flag last. The table
 * formats are positional: a value is known only by its line and column, so reordering or dropping
 * a line shifts all that follows.
 */
#include "sandrix/slab/slab_result_files.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/batch_helpers.h"
#include "platform/file_numbers.h"
#include "platform/simple_format.h"
#include "platform/text_file.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/slab/slab_allowable_checks.h"
#include "sandrix/slab/slab_limit_state_checks.h"

namespace dravik::sandrix {

namespace {

// printf-style text appended to a file image. A value that is not a finite
// number is never to reach a file ("inf" and "nan" are not numbers to any
// reader of these files): the first line that would hold one is remembered,
// and the writers refuse the file.
class Text {
 public:
  // The arguments are walked twice, once to look for a non-finite value and once to format, and a
  // va_list that has been walked cannot be reused; hence the va_copy. The attribute counts the
  // hidden `this` as argument 1, so the format is 2 and the values start at 3.
  void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    va_list check;
    va_copy(check, args);
    if (badLine_ == 0 && platform::FirstUnwritableNumber(format, check)) badLine_ = lines_ + 1;
    va_end(check);
    const std::size_t start = text_.size();
    if (platform::AppendFormat(text_, format, args)) CountLines(start);
    va_end(args);
  }
  // Text formatted elsewhere from the values given, which are checked as
  // the operator above checks its own.
  void Raw(const std::string& s, std::initializer_list<double> values) {
    for (double v : values) {
      if (badLine_ == 0 && !platform::IsFileNumber(v)) badLine_ = lines_ + 1;
    }
    // The append comes after the check, because it moves lines_ on and the check needs the line on
    // which the text begins.
    Append(s);
  }
  // The number (from 1) of the first line with a value that is not a finite
  // number, 0 when there is none.
  int BadLine() const { return badLine_; }
  // Moves the text out and so ends the use of this object; BadLine has to be asked first.
  std::string Take() { return std::move(text_); }

 private:
  void Append(std::string_view s) {
    const std::size_t start = text_.size();
    text_ += s;
    CountLines(start);
  }
  void CountLines(std::size_t from) {
    // Counts newlines in the new part only, not calls: one line may be built by many calls, and
    // one call may add no newline at all.
    lines_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(), '\n'));
  }
  std::string text_;
  int lines_ = 0;
  int badLine_ = 0;
};

// The failure of a file image with a value that is not a finite number.
Status RefuseNonFinite(const Text& out, const std::string& what) {
  // An empty Status means success, so the callers go on to take the text.
  if (out.BadLine() == 0) return {};
  return Fail(what + " line " + std::to_string(out.BadLine()) +
              " would hold a value that is not a finite number (the slab design divides by zero or "
              "takes a logarithm or a power outside its range there); the file is not written");
}

// A line of four values with the conversion `f` ("%.3f" unless named).
void Four(Text& out, double a, double b, double c, double d, const char* f = "%.3f") {
  // Repeats the one-value conversion to a full line: "%.4f" becomes "%.4f,%.4f,%.4f,%.4f\n". `f`
  // must take exactly one double, since the compiler cannot check a format put together at run
  // time.
  const std::string format = std::string(f) + "," + f + "," + f + "," + f + "\n";
  out(format.c_str(), a, b, c, d);
}
// The four cells of side s: s, s + 2, s + 4, s + 6.
template <class Cells>
void SideCells(Text& out, const Cells& v, int s, const char* f = "%.3f") {
  // The side is the parity of the cell index: s = 0 prints cells 0, 2, 4, 6 and s = 1 prints cells
  // 1, 3, 5, 7. Any other s would reach past an array of eight.
  Four(out, v[s], v[s + 2], v[s + 4], v[s + 6], f);
}
// The four positions m = j + 2i.
template <class Positions>
void Positions4(Text& out, const Positions& v, const char* f = "%.3f") {
  Four(out, v[0], v[1], v[2], v[3], f);
}
// A value of each check cell at the tension side: upper face at the
// supports, lower face in the spans (cells 0, 3, 4, 7).
template <class Cells>
void TensionCells(Text& out, const Cells& v) {
  // Position m of a four-value row corresponds to cell 2m + m % 2, which gives 0, 3, 4, 7, so
  // these columns line up with those of Positions4.
  Four(out, v[0], v[3], v[4], v[7]);
}

// Resolves the chosen candidate of each of the eight cells to its bar. One index serves both
// lists, so entry k of Bar1 and entry k of Bar2 belong together.
std::array<double, 8> SelectedBars(const SlabPanelChecks& c, bool second) {
  std::array<double, 8> out{};
  for (int n = 0; n < 8; ++n) {
    const auto& list = second ? c.Candidates.Bar2[n] : c.Candidates.Bar1[n];
    const int k = c.SelectedCandidate[n];
    // A negative index, or one past the end of this list, prints as bar 0.0 instead of reading
    // outside it: k = 2 in a list of two gives 0.0.
    out[n] = k >= 0 && k < static_cast<int>(list.size()) ? list[k] : 0.0;
  }
  return out;
}

// Takes a finished image only, so anything refused while the text was being formed has left the
// existing file alone.
Status WriteFile(const std::filesystem::path& path, const std::string& text) {
  platform::TextOutFile out;
  if (!out.Open(path)) return Fail("cannot create " + path.string() + ": " + out.OpenFailureReason());
  out.Write(text);
  // A write that failed is told with its cause by the commit.
  return out.Commit();
}

// ------------------------------------------------------------ member forces

void PanelLoadRecord(Text& out, const CSlabPanel& p) {
  // VehicleWidths decides the number of rows. The two other lists may be shorter and are filled up
  // with 0.0: three widths and two sums give a third row that begins with 0.000.
  const std::size_t widths = p.VehicleWidths.size();
  out("%d\n", static_cast<int>(widths));
  for (std::size_t e = 0; e < widths; ++e) {
    const double sum = e < p.VehicleLoadSums.size() ? p.VehicleLoadSums[e] : 0.0;
    const double uniform = e < p.VehicleUniformLoads.size() ? p.VehicleUniformLoads[e] : 0.0;
    out("%.3f,%.3f,%.3f\n", sum, uniform, p.VehicleWidths[e]);
  }
  // Every value here is followed by a comma, the last one too, unlike the other rows of the
  // record.
  for (double w : p.LoadIntensity) out("%.3f,", w);
  out("\n");
  for (int c = 0; c < 3; ++c) out("%.6f,%.6f\n", p.MomentCoefX[c], p.MomentCoefY[c]);
  // Only entries 0 to 3 of the moments and shears are printed here; entry 4 closes the record,
  // after the wheel group line.
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 3; ++c) out("%.3f,%.3f\n", p.MomentX[k][c], p.MomentY[k][c]);
  }
  out("%.4f,%.4f\n", p.ShearCoefX, p.ShearCoefY);
  for (int k = 0; k < 4; ++k) out("%.3f,%.3f\n", p.ShearX[k], p.ShearY[k]);
  for (int g = 0; g < 3; ++g) {
    // GroupWidthX sets the count and `at` fills the shorter series with 0.0. Each entry gives two
    // lines, so a printed count of 3 is followed by six.
    const std::size_t count = p.GroupWidthX[g].size();
    out("%d\n", static_cast<int>(count));
    auto at = [](const std::vector<double>& v, std::size_t e) { return e < v.size() ? v[e] : 0.0; };
    for (std::size_t e = 0; e < count; ++e) {
      // Group g owns series 2g as placed and 2g + 1 turned: group 1 reads series 2 and 3. The load
      // is the same in both.
      const int a = 2 * g;
      const int b = 2 * g + 1;
      out("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", at(p.SeriesMomentX[a], e), at(p.SeriesMomentY[a], e),
          at(p.SeriesShearX[a], e), at(p.SeriesShearY[a], e), at(p.GroupWidthX[g], e),
          at(p.GroupWidthY[g], e), at(p.GroupLoad[g], e));
      // The turned group: its widths exchanged.
      out("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", at(p.SeriesMomentX[b], e), at(p.SeriesMomentY[b], e),
          at(p.SeriesShearX[b], e), at(p.SeriesShearY[b], e), at(p.GroupWidthY[g], e),
          at(p.GroupWidthX[g], e), at(p.GroupLoad[g], e));
    }
  }
  out("%.3f,%.3f,%.3f\n", p.WheelGroupLoad, p.WheelGroupWidthX, p.WheelGroupWidthY);
  for (int c = 0; c < 3; ++c) out("%.3f,%.3f\n", p.MomentX[4][c], p.MomentY[4][c]);
  out("%.3f,%.3f\n", p.ShearX[4], p.ShearY[4]);
}

void FactorGroup(Text& out, double value, const std::array<double, 20>& factors, int group) {
  // The 20 factors are four groups of five, so group 2 starts at index 10 and `group` must stay
  // within 0 to 3. No separator or newline is added; the caller joins the pieces.
  const double* f = &factors[static_cast<std::size_t>(5 * group)];
  out("%.3f,%.2f,%.2f,%.2f,%.2f,%.2f", value, f[0], f[1], f[2], f[3], f[4]);
}

void DesignForceRecord(Text& out, const CSlabPanel& p) {
  out("%.3f,%.3f,%.3f,%d,%d,%.3f,%.3f\n", p.SpanX, p.SpanY, p.SpanRatio, p.FreeEdges, p.IsCantilever,
      p.Thickness, p.SpreadDepth);
  for (int k = 0; k < 5; ++k) {
    out("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", p.DesignMomentX[k][0], p.DesignMomentX[k][1],
        p.DesignMomentY[k][0], p.DesignMomentY[k][1], p.ShearX[k], p.ShearY[k]);
  }
  // One line of 36 numbers: six times a value with its five factors. The first moment component
  // goes with factor group 0, the second with group 2 and the shear with group 1. Only the last
  // call writes a newline, so a bad value anywhere in the row is reported under the right line
  // number.
  for (int c = 0; c < 4; ++c) {
    FactorGroup(out, p.UltimateMomentX[c][0], p.UltimateFactorsX[c], 0);
    out(",");
    FactorGroup(out, p.UltimateMomentX[c][1], p.UltimateFactorsX[c], 2);
    out(",");
    FactorGroup(out, p.UltimateMomentY[c][0], p.UltimateFactorsY[c], 0);
    out(",");
    FactorGroup(out, p.UltimateMomentY[c][1], p.UltimateFactorsY[c], 2);
    out(",");
    FactorGroup(out, p.UltimateShearX[c], p.UltimateFactorsX[c], 1);
    out(",");
    FactorGroup(out, p.UltimateShearY[c], p.UltimateFactorsY[c], 1);
    out("\n");
  }
  for (int c = 0; c < 3; ++c) {
    // The same order as in the ultimate rows: the X pair, the Y pair, then the shears. The four
    // factors belong to the case c and not to the component, so they are repeated after each of
    // the six values, 30 numbers in all.
    const double values[6] = {p.ServiceMomentX[c][0], p.ServiceMomentX[c][1], p.ServiceMomentY[c][0],
                              p.ServiceMomentY[c][1], p.ServiceShearX[c],    p.ServiceShearY[c]};
    const auto& f = p.ServiceFactors[c];
    for (int v = 0; v < 6; ++v) {
      out("%s%.3f,%.2f,%.2f,%.2f,%.2f", v == 0 ? "" : ",", values[v], f[0], f[1], f[2], f[3]);
    }
    out("\n");
  }
  // As the service rows, but with two factors per value, 18 numbers to a line, and the factors
  // rounded to one decimal.
  for (int c = 0; c < 2; ++c) {
    const double values[6] = {p.FatigueMomentX[c][0], p.FatigueMomentX[c][1], p.FatigueMomentY[c][0],
                              p.FatigueMomentY[c][1], p.FatigueShearX[c],    p.FatigueShearY[c]};
    const auto& f = p.FatigueFactors[c];
    for (int v = 0; v < 6; ++v) out("%s%.3f,%.1f,%.1f", v == 0 ? "" : ",", values[v], f[0], f[1]);
    out("\n");
  }
}

// ------------------------------------------------------------ slab check file

void FourFactors(Text& out, const double* v, int count) {
  // The newline comes with the last value, so `count` must be at least 1; with 0 the line would
  // vanish and the following lines would move up.
  for (int e = 0; e < count; ++e) out(e + 1 < count ? "%.3f," : "%.3f\n", v[e]);
}

// The part of the check file that stands once before the panels, the same for both design methods.
// Control, Superstructure and ExternalLoads must be set. A failure can leave half a header in
// `out`, which the caller then drops.
Status CheckFileHeader(Text& out, const CDataBuilderDoc& doc) {
  const CControlHeader& c = *doc.Control;
  const CSuperstructure& s = *doc.Superstructure;
  const CExternalLoads& e = *doc.ExternalLoads;
  for (int r = 0; r < 2; ++r) FourFactors(out, c.MaterialFactor[r].data(), 3);
  for (int r = 0; r < 10; ++r) FourFactors(out, c.LoadFactor[r].data(), 4);
  FourFactors(out, c.StructureFactor.data(), 6);
  for (int r = 0; r < 2; ++r) FourFactors(out, c.MemberFactor[r].data(), 4);
  out("%d,%d,%d,%d,%d,%.3f\n", c.SlabDivision, c.LimitStateDesign, e.InfluenceUplift, e.UpliftFormula,
      e.UpliftPerSpan, c.ChlorideSafetyFactor);
  // Two more than the rows, for the origin and the far edge: 3 rows need 5 coordinates. Negative
  // counts are tested on their own, because any list would pass as long enough for them. Surplus
  // coordinates are not printed.
  const int par = c.PileRowsPar + 2;
  const int perp = c.PileRowsPerp + 2;
  if (par < 0 || perp < 0 || static_cast<int>(doc.PositionsPar.size()) < par ||
      static_cast<int>(doc.PositionsPerp.size()) < perp) {
    return Fail("the pile grid holds fewer coordinates than its row counts");
  }
  out("%d,%d\n", par, perp);
  for (int k = 0; k < par; ++k) out("%.3f\n", doc.PositionsPar[k]);
  for (int k = 0; k < perp; ++k) out("%.3f\n", doc.PositionsPerp[k]);
  out("%.3f,%d,%d,%d,%d,%d\n", c.PileHeadLevel, c.CoverFromInput, c.ChlorideCheck, s.HaunchThird,
      s.TwoBarTypes, s.BarSizeChoice);
  out("%.4f,%.4f,%.8f,%.8f,%.3f\n", c.CrackWidthCoef[0], c.CrackWidthCoef[1], c.ShrinkageCoef[0],
      c.ShrinkageCoef[1], s.StressIncreaseLimit);
  out("%.3f,%.3f,%.3f,%.3f,%.3f\n", c.ChlorideValues[0], c.ChlorideValues[1], c.ChlorideValues[2],
      c.ChlorideValues[3], c.ServiceLife);
  // Scaled by 1000 for the file: a depth of 0.35 is printed as 350.000.
  out("%.3f\n", s.NetDepth * 1000.0);
  Four(out, s.SlabCover[0][0], s.SlabCover[0][1], s.SlabCover[1][0], s.SlabCover[1][1]);
  // The middle index runs down the lines and the two others across: j = 0 prints [0][0][0],
  // [0][0][1], [1][0][0], [1][0][1].
  for (int j = 0; j < 2; ++j) {
    Four(out, s.SlabPitch[0][j][0], s.SlabPitch[0][j][1], s.SlabPitch[1][j][0], s.SlabPitch[1][j][1]);
  }
  out("%.3f,%.3f,%.3f\n", c.ConcreteModulus, c.RebarModulus, c.ModularRatio);
  out("%.3f,%.3f,%d,%d\n", c.CargoVolume, c.ContainerCount, c.CraneTravel, c.FatigueCheckOff);
  out("%d,%.3f,%.3f\n", c.CheckDirection, c.PlanLength, c.PlanWidth);
  out("%.3f,%.3f,%.3f\n", s.PavementThickness, s.SlabWeight, s.PavementWeight);
  out("%.3f,%.3f,%.3f\n", e.SeaWaterWeight, e.WaveHeight, e.UpliftPressure);
  // This flag also stands in the line with SlabDivision; both places are part of the layout.
  out("%d\n", c.LimitStateDesign);
  out("%.3f,%.3f,%.3f,%.3f,%.3f\n", c.AllowableStressA, c.RebarAllowable, c.AllowableStressB,
      c.AllowableStressC[0], c.AllowableStressC[1]);
  for (int n = 0; n < 3; ++n) {
    out("%.3f,%.3f,%.3f,%.3f,%.3f,%.3f\n", c.ConcreteDesign[n], c.RebarYieldDesign[n],
        c.RebarTensileDesign[n], c.ConcreteTerm1[n], c.ConcreteTerm2[n], c.ConcreteTerm3[n]);
  }
  out("%.3f\n", c.RebarShearYield);
  return {};
}

void AllowableBlock(Text& out, const CSlabPanel& p, const SlabPanelChecks& c) {
  const std::array<double, 8> bar1 = SelectedBars(c, false);
  const std::array<double, 8> bar2 = SelectedBars(c, true);
  // Fourteen lines for side 0, then the same fourteen for side 1, so 28 lines per panel. Moments
  // have four cells per side, the shears only two.
  for (int s = 0; s < 2; ++s) {
    SideCells(out, c.UltimateDepth, s);
    SideCells(out, p.DesignMoment, s);
    SideCells(out, c.RequiredArea, s);
    SideCells(out, bar1, s);
    SideCells(out, bar2, s);
    SideCells(out, c.UltimatePitch, s);
    SideCells(out, c.ProvidedArea, s);
    SideCells(out, c.ReinforcementRatio, s, "%.4f");
    SideCells(out, c.AllowableNeutralAxis, s, "%.4f");
    SideCells(out, c.AllowableLeverArm, s, "%.4f");
    SideCells(out, c.ConcreteStress, s, "%.4f");
    SideCells(out, c.SteelStress, s, "%.4f");
    out("%.3f,%.3f\n", p.DesignShear[0][s], p.DesignShear[1][s]);
    out("%.4f,%.4f\n", c.ShearStress[0][s], c.ShearStress[1][s]);
  }
}

// The record of one panel in limit-state design: bending, punching, service, shear, chloride and
// fatigue, in this order. Its length varies with the stirrup lines, the chloride block, the
// patches and the fatigue levels, each of which is announced by something printed earlier.
Status LimitStateBlock(Text& out, const CDataBuilderDoc& doc, const CSlabPanel& p,
                       const SlabPanelChecks& c) {
  const CControlHeader& ctl = *doc.Control;
  const CSuperstructure& sup = *doc.Superstructure;
  const std::array<double, 8> bar1 = SelectedBars(c, false);
  const std::array<double, 8> bar2 = SelectedBars(c, true);
  for (int s = 0; s < 2; ++s) {
    SideCells(out, c.UltimateDepth, s);
    SideCells(out, p.DesignMoment, s);
    SideCells(out, c.RequiredArea, s);
    SideCells(out, bar1, s);
    SideCells(out, bar2, s);
    SideCells(out, c.UltimatePitch, s);
    SideCells(out, c.ProvidedArea, s);
    SideCells(out, c.ReinforcementRatio, s, "%.4f");
    SideCells(out, c.BendingCapacity, s);
    SideCells(out, c.BendingRatio, s);
  }

  out("%.3f,%.3f,%.3f,%.3f,%.4f\n", c.PunchingBetaD, c.PunchingBetaP, c.PunchingBetaR, c.PunchingDepth,
      c.PunchingReinforcementRatio);
  out("%.3f,%.3f,%.3f,%.3f,%.3f\n", p.WheelGroupWidthX, p.WheelGroupWidthY, p.WheelGroupLoad,
      c.LoadedPerimeter, c.CriticalPerimeter);
  out("%.3f,%.3f\n", c.PunchingCapacity, c.PunchingLoad);

  Positions4(out, c.ServiceDepth);
  Four(out, p.ServiceMoment[0][0], p.ServiceMoment[0][1], p.ServiceMoment[1][0], p.ServiceMoment[1][1]);
  // The service checks have four positions and not eight cells, so the bars are cut down to the
  // tension side to match them.
  TensionCells(out, bar1);
  TensionCells(out, bar2);
  Positions4(out, c.ServicePitch);
  Positions4(out, c.ServiceArea);
  Positions4(out, c.ServiceReinforcementRatio, "%.4f");
  Positions4(out, c.ServiceNeutralAxis);
  Four(out, c.ServiceSteelStress[0] * 1000.0, c.ServiceSteelStress[1] * 1000.0,
       c.ServiceSteelStress[2] * 1000.0, c.ServiceSteelStress[3] * 1000.0);
  Positions4(out, c.CrackWidth);
  Positions4(out, c.AllowableCrackWidth);

  for (int i = 0; i < 2; ++i) {
    out("%.3f,%.3f,%.3f,%.3f,%.4f,%.3f\n", c.ShearBetaD[i], c.ShearBetaP[i], c.ShearBetaN[i],
        c.ShearDepth[i], c.ShearReinforcementRatio[i], c.ShearArea[i]);
    // The line is formatted into a buffer first because the printed digits, not the stored value,
    // decide whether another line follows. A ratio of 0.7004 is printed as 0.700 and brings no
    // stirrup line; testing the stored value would add a line the reader does not expect.
    char line[256];
    std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f\n", p.ServiceShear[i], c.ShearCapacity[i],
                  c.ShearCapacityRatio[i], static_cast<double>(sup.SlabStirrup.Bar));
    // Raw cannot see numbers inside finished text, so the computed values are handed over beside
    // it for the finite check.
    out.Raw(line, {p.ServiceShear[i], c.ShearCapacity[i], c.ShearCapacityRatio[i]});
    if (StirrupStressLineFollows(line)) out("%.3f\n", c.StirrupStress[i]);
  }

  // These five lines are present only with the check switched on; the header carries the same
  // flag, which tells a reader whether to expect them.
  if (ctl.ChlorideCheck != 0) {
    Positions4(out, c.ChlorideCover);
    Positions4(out, c.CrackStrainRatio, "%.6f");
    Positions4(out, c.DiffusionCoefficient, "%.6f");
    Positions4(out, c.ChlorideConcentration);
    Positions4(out, c.ChlorideRatio);
  }

  Positions4(out, c.FatigueCompressionDepth);
  Four(out, p.FatigueMoment[0][0], p.FatigueMoment[0][1], p.FatigueMoment[1][0], p.FatigueMoment[1][1]);
  TensionCells(out, bar1);
  TensionCells(out, bar2);
  Positions4(out, c.FatiguePitch);
  Positions4(out, c.FatigueArea);
  Positions4(out, c.FatigueNeutralAxis);
  // The first index is the position and the second is l, so each field gives two lines, l = 0 and
  // l = 1, with the four positions across. The pointers let one loop serve the three arrays
  // without copying them.
  for (const auto* field : {&c.FatigueCellMoment, &c.FatigueSteelStress, &c.FatigueConcreteStress}) {
    for (int l = 0; l < 2; ++l) Four(out, (*field)[0][l], (*field)[1][l], (*field)[2][l], (*field)[3][l]);
  }

  // The position is tested before it is used as an index. The whole file fails instead of leaving
  // the vehicle lines out, since a shorter record would shift everything after it.
  const int v = c.FatigueVehiclePosition;
  if (v < 0 || v >= static_cast<int>(doc.Vehicles.size())) {
    return Fail("a slab panel has no fatigue vehicle to write");
  }
  const CInputVehicle& vehicle = doc.Vehicles[v];
  out("%d,%s,%.3f,%.3f,%.3f\n", vehicle.Series, vehicle.Name.c_str(), vehicle.TotalLoad,
      vehicle.RatedLoad, c.FatigueVehicleLoad);
  // Announces the load lines that follow, group 0 and then group 1, so it must equal the number of
  // patches in both groups together.
  out("%d\n", vehicle.GroupPatchCount(0) + vehicle.GroupPatchCount(1));
  for (int g = 0; g < 2; ++g) {
    for (const ContactPatch& patch : vehicle.PatchGroups[g]) out("%.3f\n", patch.Load);
  }
  for (int m = 0; m < 4; ++m) {
    const int count = c.FatigueLevelCount[m];
    // Tested before the count is printed or used to index the level tables. A count of 0 is valid
    // and brings no level lines. The limit is written out in the message, so it has to change
    // together with kMaxFatigueLevels.
    if (count < 0 || count > kMaxFatigueLevels) return Fail("more than 12 fatigue stress levels");
    out("%d,%.0f,%.0f,%.3f\n", count, c.SteelEquivalentCycles[m], c.ConcreteEquivalentCycles[m],
        c.ConcreteCycleSlope[m]);
    for (int q = 0; q < count; ++q) {
      out("%.3f,%.3f,%.3f,%.3f,%.3f\n", c.LevelCycles[m][q], c.LevelSteelStress[m][q],
          c.LevelConcreteStress[m][q], c.LevelSteelCycles[m][q], c.LevelConcreteCycles[m][q]);
    }
  }
  // Eight lines of four positions, steel, concrete and then punching; the order of this list is
  // the order in the file.
  for (const auto* field : {&c.SteelFatigueStrength, &c.SteelFatigueRatio, &c.ConcreteFatigueStrength,
                            &c.ConcreteFatigueRatio, &c.FatiguePunchingCapacity,
                            &c.FatiguePunchingPermanent, &c.FatiguePunchingReduced,
                            &c.FatiguePunchingRatio}) {
    Positions4(out, *field);
  }
  return {};
}

}  // namespace

bool StirrupStressLineFollows(const std::string& printedShearLine) {
  std::string rest = printedShearLine;
  std::string items[4];
  // Cuts one item off the front per turn. Without a further comma the item takes all that is left
  // and `rest` becomes empty, so a line with too few items ends in empty ones and not in an error.
  for (std::string& item : items) {
    const std::size_t comma = rest.find(',');
    item = rest.substr(0, comma);
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
  }
  // The items of a line this program printed: a number, or empty for none.
  const double ratio = platform::ReadFileNumber(items[2]).value_or(0.0);
  const double bar = platform::ReadFileNumber(items[3]).value_or(0.0);
  // Both conditions must hold and the limit is exclusive: a printed 0.700 gives false, while 0.701
  // with a bar other than 0 gives true.
  return ratio > 0.7 && bar != 0.0;
}

Result<std::string> SlabMemberForcesText(const CDataBuilderDoc& doc) {
  Text out;
  int slabVehicles = 0;
  // The same SlabUse test picks the vehicles for this count, for the names and for the detail
  // blocks at the end; if one of the three differed, the printed counts would no longer match the
  // lines below them.
  for (const CInputVehicle& v : doc.Vehicles) slabVehicles += v.SlabUse != 0 ? 1 : 0;
  out("%d\n", slabVehicles);
  for (const CInputVehicle& v : doc.Vehicles) {
    if (v.SlabUse != 0) out("%s\n", v.Name.c_str());
  }
  out("%d\n", static_cast<int>(doc.SlabPanels.size()));
  // The panels are gone through twice: first the load records of all of them, then, after a second
  // count, the design force records of all.
  for (const CSlabPanel& p : doc.SlabPanels) PanelLoadRecord(out, p);
  out("%d,%.3f\n", static_cast<int>(doc.SlabPanels.size()), doc.Superstructure->BeamEffect);
  for (const CSlabPanel& p : doc.SlabPanels) DesignForceRecord(out, p);
  out("%d\n", slabVehicles);
  for (const CInputVehicle& v : doc.Vehicles) {
    if (v.SlabUse == 0) continue;
    out("%d,%d,%s\n", v.Series, v.Condition, v.Name.c_str());
    out("%.3f,%.3f\n", v.TotalWidth, v.TotalLength);
    out("%d\n", v.PatchCount());
    for (const ContactPatch& patch : v.Patches) {
      out("%.3f,%.3f,%.3f,%.3f,%.3f\n", patch.X, patch.Y, patch.WidthX, patch.WidthY, patch.Load);
    }
  }
  // Asked once after the last line, because Text only remembers a bad value and goes on; the
  // message can then name the line.
  if (Status s = RefuseNonFinite(out, "the slab member-force file"); !s) return Fail(s.error());
  return out.Take();
}

Result<std::string> SlabCheckFileText(const CDataBuilderDoc& doc, const std::vector<SlabPanelChecks>& checks) {
  // checks[k] belongs to SlabPanels[k], and the loop below indexes both with k, so unequal lengths
  // are refused first.
  if (checks.size() != doc.SlabPanels.size()) return Fail("the slab checks do not cover every panel");
  Text out;
  if (Status s = CheckFileHeader(out, doc); !s) return Fail(s.error());
  out("%d\n", static_cast<int>(doc.SlabPanels.size()));
  for (std::size_t k = 0; k < checks.size(); ++k) {
    // The same flag chooses the file extension in WriteSlabCheckResults; the two tests must agree,
    // or a block would land in a file of the other layout.
    if (doc.Control->LimitStateDesign != 0) {
      if (Status s = LimitStateBlock(out, doc, doc.SlabPanels[k], checks[k]); !s) return Fail(s.error());
    } else {
      AllowableBlock(out, doc.SlabPanels[k], checks[k]);
    }
  }
  if (Status s = RefuseNonFinite(out, "the slab check file"); !s) return Fail(s.error());
  return out.Take();
}

Status WriteSlabMemberForces(const CDataBuilderDoc& doc) {
  Result<std::filesystem::path> path = doc.DataFilePath("sgp");
  if (!path) return Fail(path.error());
  Result<std::string> text = SlabMemberForcesText(doc);
  if (!text) return Fail(text.error());
  return WriteFile(*path, *text);
}

Status WriteSlabResultFlag(const CDataBuilderDoc& doc) {
  return WriteFile(doc.FolderFile("B_RSLT"), std::to_string(doc.SlabStatus) + "\n");
}

Status WriteSlabCheckResults(const CDataBuilderDoc& doc, const std::vector<SlabPanelChecks>& checks) {
  // Any value other than 0 means limit-state design and the extension sbg; 0 means allowable
  // stress and sbk.
  Result<std::filesystem::path> path = doc.DataFilePath(doc.Control->LimitStateDesign != 0 ? "sbg" : "sbk");
  if (!path) return Fail(path.error());
  Result<std::string> text = SlabCheckFileText(doc, checks);
  if (!text) return Fail(text.error());
  return WriteFile(*path, *text);
}

Status DesignSlabPanels(CDataBuilderDoc& doc) {
  // Written ahead of the checks, so the member forces are on disk even when the checks fail or the
  // design does not succeed.
  if (Status s = WriteSlabMemberForces(doc); !s) return s;
  const SlabCheckContext ctx{*doc.Control, *doc.Superstructure, doc.Bars, doc.Vehicles};
  std::vector<SlabPanelChecks> checks;
  if (doc.Control->LimitStateDesign != 0) {
    // Two outcomes are kept apart. An error means the checks could not be carried out and ends the
    // run here, with SlabStatus and the flag file unchanged. A status other than 0 is a result: it
    // is stored and written, and only the check file is left out.
    Result<int> status = CheckSlabLimitStates(ctx, doc.SlabPanels, checks);
    if (!status) return Fail(status.error());
    doc.SlabStatus = *status;
  } else {
    if (Status s = CheckSlabAllowable(ctx, doc.SlabPanels, checks); !s) return s;
    // This method returns no status of its own, so it is set to 0 here; a value left from an
    // earlier run would otherwise suppress the check file.
    doc.SlabStatus = 0;
  }
  if (doc.SlabStatus == 0) {
    if (Status s = WriteSlabCheckResults(doc, checks); !s) return s;
  }
  // Reached only when no step before it failed, so a 0 is written to the flag file only after the
  // matching check file is in place.
  return WriteSlabResultFlag(doc);
}

}  // namespace dravik::sandrix
