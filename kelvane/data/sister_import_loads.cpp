// The closing blocks of the sister file: the soil at every pile, the external
// forces with the crane data of both directions and the ten load cases, the
// pile counts of the check direction (files above version 10999) and the
// uplift coefficients per span. They follow the matching sections of the
// input data file line for line, except that each soil layer has one more
// line and the traction line carries no wind load.

#include <cstddef>

#include "kelvane/data/sister_import_lines.h"

namespace dravik::kelvane::qnb {
namespace {

constexpr int kImportMaxSoilLayers = 20;
constexpr int kImportMaxConcentratedLoads = 20;

void ImportLayerLines(Lines& in, PileSoilGroup& s, std::size_t k) {
  s.LayerTopElevation[k] = in.Next().Real(1);
  Line cohesion = in.Next();
  s.Cohesion[k] = cohesion.Real(1);
  s.SoilUnitWeight[k] = cohesion.Real(2);
  Line gradient = in.Next();
  s.CohesionGradient[k] = gradient.Real(1);
  s.InternalFrictionAngle[k] = gradient.Real(2);
  Line base = in.Next();
  s.CohesionBaseElevation[k] = base.Real(1);
  s.WallFrictionAngle[k] = base.Real(2);
  in.Skip();  // one number per layer that the input data has no place for
  in.Next().Whole(1, s.KhMethod[k]);
  s.NValue[k] = in.Next().Real(1);
  s.SubgradeReactionCoefficient[k] = in.Next().WideReal();
  s.DeformationModulus[k] = in.Next().WideReal();
}

// Layers beyond the twentieth are read and dropped; the count says how many
// are held, so nothing later addresses a layer the record does not have.
void SoilGroup(Lines& in, PileSoilGroup& s) {
  in.Skip();
  in.NextCount(s.SoilLayerCount, "土層数");
  in.Next().Whole(1, s.SkinFrictionCheck);
  for (int k = 1; k <= s.SoilLayerCount && in.ok(); ++k) {
    if (k <= kImportMaxSoilLayers) {
      ImportLayerLines(in, s, static_cast<std::size_t>(k));
    } else {
      in.Skip(9);
    }
  }
  if (s.SoilLayerCount > kImportMaxSoilLayers) s.SoilLayerCount = kImportMaxSoilLayers;
}

void CraneGroup(Lines& in, ExternalLoadData& e, std::size_t d) {
  in.Next().Whole(1, e.CraneState[d]);
  Line position = in.Next();
  position.Whole(1, e.CraneLoadPositionMode[d]);
  e.CraneLoadPosition[d] = position.Real(2);
  e.CraneHorizontalLoad[d] = in.Next().Real(1);
  in.Next().Whole(1, e.CraneSeismicState[d]);
  Line seismic = in.Next();
  seismic.Whole(1, e.CraneSeismicLoadPositionMode[d]);
  e.CraneSeismicLoadPosition[d] = seismic.Real(2);
  e.CraneSeismicHorizontalLoad[d] = in.Next().Real(1);
}

// One load case. Loads beyond the twentieth are read and dropped, and the
// count says how many are held; loads beyond the count keep what they held.
void CaseGroup(Lines& in, ExternalLoadData& e, std::size_t c) {
  in.Skip();
  Line surcharge = in.Next();
  e.CaseSurcharge[c] = surcharge.Real(1);
  surcharge.Whole(2, e.SeismicMomentApplied[c]);
  // The sister program ends the line after the flag when the moment has no
  // height: a height beyond the end of the line is 0.
  e.MomentHeight[c] = surcharge.RealOrAbsent(3);
  e.UpliftConsidered[c] = in.Next().Real(1);
  in.Skip();
  std::int16_t& count = e.ConcentratedLoadCount[c];
  in.NextCount(count, "集中荷重の数");
  ConcentratedLoadSet& set = e.ConcentratedLoads[c];
  for (int k = 1; k <= count && in.ok(); ++k) {
    Line load = in.Next();
    if (k > kImportMaxConcentratedLoads) continue;
    auto j = static_cast<std::size_t>(k);
    set.X[j] = load.Real(1);
    set.V[j] = load.Real(2);
    set.H[j] = load.Real(3);
    set.M[j] = load.Real(4);
    load.Whole(5, set.IsCrane[j]);
    load.Whole(6, set.CraneOperating[j]);
  }
  if (count > kImportMaxConcentratedLoads) count = kImportMaxConcentratedLoads;
}

void ExternalForceLines(Lines& in, InputData& data) {
  ExternalLoadData& e = data.externalLoads;
  in.Skip();
  in.Next().Whole(1, data.LoadDirectionFlag);
  e.SeaWaterUnitWeight = in.Next().Real(1);
  Line wave = in.Next();
  e.WaveHeight = wave.Real(1);
  wave.Whole(2, e.ImportedUpliftFormula);
  e.InfluenceUpliftFormula = e.ImportedUpliftFormula;
  in.Skip();
  e.TractionForce = in.Next().Real(1);
  Line berthing = in.Next();
  e.BerthingForce = berthing.Real(1);
  berthing.Whole(2, e.BerthingMethod);
  CraneGroup(in, e, 0);
  for (int c = PerpOrdinary; c <= PerpBerthing && in.ok(); ++c) CaseGroup(in, e, static_cast<std::size_t>(c));
  in.Skip();
  CraneGroup(in, e, 1);
  for (int c = ParOrdinary; c <= ParCraneSeismic && in.ok(); ++c) CaseGroup(in, e, static_cast<std::size_t>(c));
}

// The rows of the check direction; every row counts at least one pile.
void ImportPileCountLines(Lines& in, InputData& data, const Context& context) {
  in.Skip();
  const bool parallel = data.conditions.CheckDirection != 0;
  const int rows = parallel ? context.par : context.perp;
  for (int n = 1; n <= rows && in.ok(); ++n) {
    PileRecord& header = parallel ? Cell(data, n, 0) : Cell(data, 0, n);
    in.Next().Whole(1, header.PileCount);
    if (header.PileCount == 0) header.PileCount = 1;
  }
}

// The array becomes 0..count keeping the elements that remain. A negative
// count cannot size an array and reads no line: it is held as 0, the number
// of coefficients there are, since the input file writer refuses a negative
// count.
void CoefficientList(Lines& in, std::int16_t& count, std::vector<double>& coefficients) {
  in.NextCount(count, "揚圧力の係数の数");
  if (count < 0) count = 0;
  coefficients.resize(static_cast<std::size_t>(count) + 1, 0.0);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count) && in.ok(); ++k) coefficients[k] = in.Next().Real(1);
}

void UpliftCoefficientLines(Lines& in, ExternalLoadData& e) {
  in.Skip();
  CoefficientList(in, e.SpanCount[0], e.CoefficientsPar);
  CoefficientList(in, e.SpanCount[1], e.CoefficientsPerp);
}

}  // namespace

void ReadSoilAndLoadBlocks(Lines& in, InputData& data, const Context& context) {
  for (int i = 1; i <= context.par && in.ok(); ++i)
    for (int k = 1; k <= context.perp && in.ok(); ++k) SoilGroup(in, Cell(data, i, k).soil);
  ExternalForceLines(in, data);
  if (context.version > kQnbNoPileCountsUpTo) ImportPileCountLines(in, data, context);
  UpliftCoefficientLines(in, data.externalLoads);
}

}  // namespace dravik::kelvane::qnb
