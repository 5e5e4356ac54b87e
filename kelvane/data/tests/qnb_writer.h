#pragma once
// A writer of sister-program data files for the import tests, written apart
// from the reader: the input data laid out as a table of lines in the
// sister program's order, numbers right-aligned in 11-character fields (15
// for the two subgrade values), each written with the fewest digits that give
// the value back exactly. Every line carries a label so that a test can find
// it and change it, or put lines after it, to make the edge cases.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kelvane/data/input_data.h"
#include "kelvane/data/sister_import.h"
#include "platform/text_file.h"

namespace dravik::kelvane::testing {

struct QnbLine {
  std::string label;
  std::string text;
};

// The shortest text that reads back as exactly `value`, right-aligned in
// `width` characters.
inline std::string QnbField(double value, int width = 11) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  EXPECT_LE(text.size(), static_cast<std::size_t>(width)) << text;
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

inline std::string QnbFields(std::initializer_list<double> values, int width = 11) {
  std::string line;
  for (double v : values) line += QnbField(v, width);
  return line;
}

class QnbFile {
 public:
  std::vector<QnbLine> lines;

  void Add(std::string label, std::string text) { lines.push_back({std::move(label), std::move(text)}); }
  void Numbers(std::string label, std::initializer_list<double> values, int width = 11) {
    Add(std::move(label), QnbFields(values, width));
  }
  // A line the import reads and does not use; its text says so.
  void Unused(std::string label) { Add(label, "(not used: " + label + ")"); }

  std::size_t IndexOf(const std::string& label) const {
    for (std::size_t n = 0; n < lines.size(); ++n)
      if (lines[n].label == label) return n;
    ADD_FAILURE() << "no line labelled " << label;
    return lines.size();
  }
  std::string& Text(const std::string& label) { return lines[IndexOf(label)].text; }
  void Replace(const std::string& label, std::string text) { Text(label) = std::move(text); }
  void InsertAfter(const std::string& label, const std::vector<std::string>& texts) {
    std::size_t at = IndexOf(label) + 1;
    for (const std::string& t : texts) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at++), {"inserted", t});
  }
  void CutAfter(const std::string& label) { lines.resize(IndexOf(label) + 1); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const QnbLine& l : lines) out.push_back(l.text);
    return out;
  }
  // CP932 with CR LF, as the sister program writes it.
  void Save(const std::filesystem::path& path) const {
    ASSERT_TRUE(platform::WriteTextLinesUtf8(path, Texts()));
  }
};

inline std::string Num(int n) { return std::to_string(n); }

// The pile dimension block of one pile (or, up to 11302, of one row).
inline void QnbDimensionBlock(QnbFile& f, const PileDimensionGroup& p, const std::string& at) {
  f.Unused("pile heading " + at);
  f.Numbers("pile type above " + at, {double(p.PileType[0])});
  f.Numbers("pile type below " + at, {double(p.PileType[1])});
  f.Numbers("pile length " + at, {p.PileLength, double(p.NonlinearModel)});
  f.Numbers("embedment " + at, {p.EmbedmentLength, p.PlasticMomentCorrection});
  f.Numbers("inclination " + at, {p.InclinationAngle, p.YieldStress});
  f.Numbers("diameter " + at, {p.Diameter});
  f.Numbers("wall above " + at, {p.WallThickness[0], p.Moments[0], p.Moments[1], p.Moments[2]});
  f.Numbers("wall below " + at, {p.WallThickness[1], p.Curvatures[0], p.Curvatures[1], p.Curvatures[2]});
  f.Numbers("punching " + at, {p.PunchingThickness});
  f.Numbers("pull-out " + at, {p.PullOutThickness});
  f.Numbers("section change " + at, {p.SectionChangePosition});
  f.Numbers("joint reduction " + at, {p.JointStressReduction});
  f.Numbers("push rebar " + at, {p.PushRebarRatio});
  f.Numbers("pull rebar " + at, {p.PullRebarRatio});
  f.Numbers("edge par " + at, {p.EdgeDistancePar[0], p.EdgeDistancePar[1]});
  f.Numbers("edge perp " + at, {p.EdgeDistancePerp[0], p.EdgeDistancePerp[1]});
  f.Numbers("use catalogue " + at, {double(p.UseCatalogue)});
  if (p.UseCatalogue > 0)
    for (int n = 1; n <= 3; ++n) f.Unused("catalogue " + Num(n) + " " + at);
}

inline int QnbGroupValueLines(int form) { return form == 0 ? 3 : form == 1 ? 5 : form == 2 ? 2 : 0; }

// The whole file for `data` and `values` in the layout of `version`.
inline QnbFile QnbFileOf(const InputData& data, const QnbImportValues& values, int version) {
  QnbFile f;
  const DesignConditions& d = data.conditions;
  const PierDimensions& p = data.pier;
  const int par = std::max<int>(0, p.PileRowsPar);
  const int perp = std::max<int>(0, p.PileRowsPerp);
  auto cell = [&](int i, int k) -> const PileRecord& {
    return data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
  };

  // Head block.
  f.Add("version", " " + Num(version));
  f.Add("title", d.JobTitle);
  f.Numbers("pier type", {double(d.PierType)});
  f.Numbers("inclined piles", {double(d.HasInclinedPiles)});
  f.Unused("line 5");
  f.Numbers("limit state", {double(d.LimitStateDesign)});
  f.Numbers("check direction", {double(d.CheckDirection)});
  // Materials and factors.
  f.Numbers("concrete strength", {d.ConcreteStrength});
  f.Numbers("concrete modulus", {d.ConcreteModulus});
  f.Numbers("material factor", {d.MaterialFactors[0][0]});
  for (int n = 0; n < 8; ++n) f.Numbers("load factor " + Num(n + 1), {d.LoadFactors[n][0], d.LoadFactors[n][1]});
  f.Numbers("structure factors", {d.StructureFactors[0], d.StructureFactors[1], d.StructureFactors[2],
                                  d.StructureFactors[3]});
  f.Numbers("member factor 1", {9.25, d.MemberFactors[0][0]});
  f.Numbers("member factor 2", {9.5, d.MemberFactors[1][0]});
  f.Numbers("line 22", {9.75, 8.25});
  f.Numbers("line 23", {9.875, 8.5});
  f.Unused("line 24");
  // Load situations.
  for (int n = 0; n < 6; ++n) f.Numbers("situation " + Num(n), {double(d.SituationChecked[n])});
  f.Unused("line 31");
  // Pier dimensions.
  f.Numbers("plan length", {p.PlanLength});
  f.Numbers("plan width", {p.PlanWidth});
  f.Numbers("top elevation", {p.TopElevation});
  f.Numbers("bottom elevation", {p.BottomElevation});
  f.Numbers("connecting slab width", {p.ConnectingSlabWidth});
  f.Numbers("connecting slab method", {double(p.ConnectingSlabMethod)});
  f.Numbers("joint sea", {double(p.JointCondition[0])});
  f.Numbers("joint land", {double(p.JointCondition[1])});
  f.Numbers("depth front", {p.DesignDepthFront});
  f.Numbers("depth back", {p.DesignDepthBack});
  f.Numbers("slope start", {p.SlopePosition[0]});
  f.Numbers("slope end", {p.SlopePosition[1]});
  f.Numbers("slab division", {p.SeaLevel});
  f.Numbers("par rows", {double(p.PileRowsPar)});
  f.Numbers("perp rows", {double(p.PileRowsPerp)});
  // Pile row positions.
  f.Unused("par spacing heading");
  for (int n = 1; par > 0 && n <= par + 1; ++n) f.Numbers("par spacing " + Num(n), {p.PileSpacingPar[n]});
  f.Unused("perp spacing heading");
  for (int n = 1; perp > 0 && n <= perp + 1; ++n) f.Numbers("perp spacing " + Num(n), {p.PileSpacingPerp[n]});
  // Rounding and study positions.
  f.Numbers("row flag", {double(values.ImportedRowFlag)});
  f.Numbers("rounding", {double(d.RoundingMethod), double(p.UseInputWidth), p.LoadingWidth});
  f.Numbers("study position par", {double(p.SelectedCheckPositionPar), 7});
  f.Unused("study line 4");
  f.Numbers("study position perp", {double(p.SelectedCheckPositionPerp), 7});
  f.Unused("study line 6");
  f.Numbers("protection rate", {p.ProtectionRate});
  f.Numbers("service life", {p.ServiceLife});
  f.Numbers("protection years", {p.ProtectionYears});
  f.Unused("study line 10");
  // Corrosion per perpendicular row.
  for (int k = 1; k <= perp; ++k) {
    const PileCorrosionGroup& c = cell(0, k).corrosion;
    f.Unused("corrosion heading " + Num(k));
    f.Numbers("corrosion count " + Num(k), {double(c.CorrosionSegmentCount)});
    for (int m = 1; m <= c.CorrosionSegmentCount; ++m) {
      // The virtual ground surface travels as the limit 99909.
      const bool virtualGround = c.CorrosionUpperLimitMethod[m] == 1 && c.CorrosionUpperLimit[m] == 0.0;
      f.Numbers("corrosion " + Num(k) + "." + Num(m),
                {virtualGround ? 99909.0 : c.CorrosionUpperLimit[m], c.CorrosionRate[m],
                 double(c.CorrosionProtection[m]), double(c.CorrosionUpperLimitMethod[m])});
    }
  }
  // Seismic.
  f.Numbers("clay divisor", {d.ClayQuDivisor});
  f.Numbers("seismic method", {double(d.SeismicCoefficientMethod)});
  if (d.SeismicCoefficientMethod == 0) {
    f.Numbers("design seismic", {d.SeismicCoefficients[0]});
  } else {
    f.Numbers("regional", {d.SeismicCoefficients[1]});
    f.Numbers("ground type", {d.SeismicCoefficients[2]});
    f.Numbers("importance", {d.SeismicCoefficients[3]});
  }
  // Slab self weight, perpendicular then parallel.
  for (int e = 1; e <= 2; ++e) {
    const SlabWeightProfile& w = data.SlabSelfWeight[static_cast<std::size_t>(e)];
    f.Unused("slab weight heading " + Num(e));
    f.Numbers("change points " + Num(e), {double(w.PointCount)});
    for (int j = 1; j <= w.PointCount; ++j) f.Numbers("point " + Num(e) + "." + Num(j), {w.Position[j], w.Load[j]});
  }
  // Superstructure.
  const SuperstructureData& s = data.superstructure;
  f.Numbers("section percent", {values.SectionPointPercent});
  f.Unused("superstructure line 2");
  f.Numbers("pavement", {s.PavementThickness});
  f.Numbers("connecting thickness", {s.ConnectingSlabThickness});
  f.Numbers("connecting weight", {s.ConnectingSlabUnitWeight});
  f.Numbers("connecting pavement", {s.ConnectingSlabPavementThickness});
  f.Numbers("connecting pavement weight", {s.ConnectingSlabPavementUnitWeight});
  f.Numbers("apron", {s.ConnectingSlabGradient});
  f.Unused("superstructure line 9");
  // Pile options.
  const PileOptions& o = data.pileOptions;
  f.Numbers("tip", {double(o.TipCondition), 1});
  f.Numbers("head cut", {double(o.HeadCut), double(o.ReservedOption)});
  f.Numbers("buckling", {double(o.BucklingLengthMethod), double(o.StressCheckMethod)});
  f.Numbers("incline direction", {double(o.InclinationDirection), d.PileValue200});
  f.Numbers("self weight", {double(o.PileSelfWeight), double(o.RigidZone)});
  // Pile dimensions.
  if (version > kQnbRowBlocksUpTo) {
    for (int i = 1; i <= par; ++i)
      for (int k = 1; k <= perp; ++k) QnbDimensionBlock(f, cell(i, k).dimensions, Num(i) + "." + Num(k));
  } else {
    for (int k = 1; k <= perp; ++k) QnbDimensionBlock(f, cell(0, k).dimensions, "0." + Num(k));
  }
  // The six-line group and the per-pile form groups.
  f.Unused("group line 1");
  f.Unused("group line 2");
  f.Unused("group line 3");
  f.Numbers("group form", {double(values.QnbPileGroupForm)});
  f.Unused("group line 5");
  f.Unused("group line 6");
  const int groups = version > kQnbRowBlocksUpTo ? par * perp : perp;
  for (int g = 1; g <= groups; ++g) {
    f.Unused("form group " + Num(g));
    for (int n = 1; n <= QnbGroupValueLines(values.QnbPileGroupForm); ++n)
      f.Numbers("form group " + Num(g) + " value " + Num(n), {1234.5});
  }
  f.Unused("closing 1");
  f.Numbers("closing 2", {3, 2.5, 4, 5});
  f.Numbers("closing 3", {1.5, 2.5});
  f.Numbers("closing 4", {3.5, 4.5});
  // Soil per pile.
  for (int i = 1; i <= par; ++i) {
    for (int k = 1; k <= perp; ++k) {
      const PileSoilGroup& g = cell(i, k).soil;
      const std::string at = Num(i) + "." + Num(k);
      f.Unused("soil heading " + at);
      f.Numbers("soil layers " + at, {double(g.SoilLayerCount)});
      f.Numbers("skin friction " + at, {double(g.SkinFrictionCheck)});
      for (int L = 1; L <= g.SoilLayerCount; ++L) {
        const std::string l = at + "." + Num(L);
        f.Numbers("layer top " + l, {g.LayerTopElevation[L]});
        f.Numbers("cohesion " + l, {g.Cohesion[L], g.SoilUnitWeight[L]});
        f.Numbers("gradient " + l, {g.CohesionGradient[L], g.InternalFrictionAngle[L]});
        f.Numbers("base " + l, {g.CohesionBaseElevation[L], g.WallFrictionAngle[L]});
        f.Numbers("L5 " + l, {77.5});
        f.Numbers("kh method " + l, {double(g.KhMethod[L])});
        f.Numbers("n value " + l, {g.NValue[L]});
        f.Numbers("subgrade " + l, {g.SubgradeReactionCoefficient[L]}, 15);
        f.Numbers("deformation " + l, {g.DeformationModulus[L]}, 15);
      }
    }
  }
  // External forces.
  const ExternalLoadData& e = data.externalLoads;
  f.Unused("external heading");
  f.Numbers("load direction", {double(data.LoadDirectionFlag)});
  f.Numbers("sea water", {e.SeaWaterUnitWeight});
  f.Numbers("wave", {e.WaveHeight, double(e.ImportedUpliftFormula)});
  f.Unused("perpendicular heading");
  f.Numbers("traction", {e.TractionForce});
  f.Numbers("berthing", {e.BerthingForce, double(e.BerthingMethod)});
  auto crane = [&](int dir) {
    const std::string at = Num(dir);
    f.Numbers("crane state " + at, {double(e.CraneState[dir])});
    f.Numbers("crane position " + at, {double(e.CraneLoadPositionMode[dir]), e.CraneLoadPosition[dir]});
    f.Numbers("crane load " + at, {e.CraneHorizontalLoad[dir]});
    f.Numbers("crane seismic state " + at, {double(e.CraneSeismicState[dir])});
    f.Numbers("crane seismic position " + at,
              {double(e.CraneSeismicLoadPositionMode[dir]), e.CraneSeismicLoadPosition[dir]});
    f.Numbers("crane seismic load " + at, {e.CraneSeismicHorizontalLoad[dir]});
  };
  auto loadCase = [&](int c) {
    const std::string at = Num(c);
    f.Unused("case heading " + at);
    f.Numbers("surcharge " + at, {e.CaseSurcharge[c], double(e.SeismicMomentApplied[c]), e.MomentHeight[c]});
    f.Numbers("uplift " + at, {e.UpliftConsidered[c]});
    f.Unused("loads heading " + at);
    f.Numbers("load count " + at, {double(e.ConcentratedLoadCount[c])});
    const ConcentratedLoadSet& set = e.ConcentratedLoads[c];
    for (int k = 1; k <= e.ConcentratedLoadCount[c]; ++k)
      f.Numbers("load " + at + "." + Num(k),
                {set.X[k], set.V[k], set.H[k], set.M[k], double(set.IsCrane[k]), double(set.CraneOperating[k])});
  };
  crane(0);
  for (int c = 0; c <= 5; ++c) loadCase(c);
  f.Unused("parallel heading");
  crane(1);
  for (int c = 6; c <= 9; ++c) loadCase(c);
  // Pile counts of the check direction.
  if (version > kQnbNoPileCountsUpTo) {
    f.Unused("pile count heading");
    const bool parallel = d.CheckDirection != 0;
    for (int n = 1; n <= (parallel ? par : perp); ++n)
      f.Numbers("pile count " + Num(n), {double((parallel ? cell(n, 0) : cell(0, n)).PileCount)});
  }
  // Uplift coefficients.
  f.Unused("coefficient heading");
  f.Numbers("coefficient count 1", {double(e.SpanCount[0])});
  for (int k = 1; k <= e.SpanCount[0]; ++k) f.Numbers("coefficient 1." + Num(k), {e.CoefficientsPar[k]});
  f.Numbers("coefficient count 2", {double(e.SpanCount[1])});
  for (int k = 1; k <= e.SpanCount[1]; ++k) f.Numbers("coefficient 2." + Num(k), {e.CoefficientsPerp[k]});
  return f;
}

}  // namespace dravik::kelvane::testing
