#pragma once
// Compares the results of rechecked slab check records with the results that
// a slab check file recorded, field by field, to the precision that the file
// holds them: as the analysis-data builder prints them (fixed decimals) or as
// the desktop program rewrites them (15 significant digits).
//
// A test reads a slab check file, copies the records, runs
// RecheckAllSlabSections on the copy and expects no difference.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kelvane/resultfiles/slab_check_records.h"
#include "kelvane/resultfiles/slab_check_layout.h"

namespace dravik::kelvane::slab_test {

enum class FilePrecision {
  AsBuilderPrints,  // "%.3f", ratios "%.4f", chloride terms "%.6f", cycles "%.0f"
  AsDesktopWrites,  // general number form, 15 significant digits
  // Printed with fixed decimals by a batch program that rounds by its own
  // rule (a fraction from 0.499 up counts as a half) and from some
  // intermediate values rounded where the desktop check keeps them whole:
  // within one unit of the last printed decimal.
  WithinTheLastPrintedDigit,
};

struct FieldDifference {
  std::string Field;
  std::size_t Position = 0;
  std::size_t Element = 0;  // index into the field's elements, first index outermost
  double Rechecked = 0.0;
  double Recorded = 0.0;
};

inline void Flatten(double value, std::vector<double>& out) { out.push_back(value); }

template <class T, std::size_t N>
void Flatten(const std::array<T, N>& values, std::vector<double>& out) {
  for (const T& v : values) Flatten(v, out);
}

template <class Value>
std::vector<double> Elements(const Value& value) {
  std::vector<double> out;
  Flatten(value, out);
  return out;
}

inline bool SameToPrecision(double rechecked, double recorded, int decimals, FilePrecision precision) {
  if (std::isnan(rechecked) || std::isnan(recorded)) return false;
  const double slack = 1e-12 * std::fmax(std::fabs(rechecked), std::fabs(recorded)) + 1e-12;
  if (precision == FilePrecision::AsDesktopWrites) return std::fabs(rechecked - recorded) <= slack;
  const double units = precision == FilePrecision::WithinTheLastPrintedDigit ? 1.0 : 0.5;
  return std::fabs(rechecked - recorded) <= units * std::pow(10.0, -decimals) + slack;
}

// One result field: its name, the decimals the builder prints it with, and
// its elements taken from a record (the per-state fields only for the load
// states that the file holds).
template <class Point>
struct ResultField {
  const char* Name;
  int Decimals;
  std::function<std::vector<double>(const Point&)> Values;
};

template <class Point>
void CompareFields(const std::vector<ResultField<Point>>& fields, const std::vector<Point>& recorded,
                   const std::vector<Point>& rechecked, FilePrecision precision,
                   std::vector<FieldDifference>& out) {
  for (std::size_t position = 0; position < recorded.size() && position < rechecked.size(); ++position) {
    for (const ResultField<Point>& field : fields) {
      const std::vector<double> a = field.Values(rechecked[position]);
      const std::vector<double> b = field.Values(recorded[position]);
      for (std::size_t e = 0; e < a.size() && e < b.size(); ++e) {
        if (!SameToPrecision(a[e], b[e], field.Decimals, precision))
          out.push_back({field.Name, position, e, a[e], b[e]});
      }
    }
  }
}

#define DRAVIK_RESULT_FIELD(Point, name, decimals) \
  ResultField<Point> { #name, decimals, [](const Point& p) { return Elements(p.name); } }

inline std::vector<FieldDifference> CompareAllowableResults(const SlabCheckData& recorded,
                                                            const SlabCheckData& rechecked,
                                                            FilePrecision precision) {
  using P = SlabCheckPointAllowable;
  const std::vector<ResultField<P>> fields = {
      DRAVIK_RESULT_FIELD(P, RequiredSteelArea, 3), DRAVIK_RESULT_FIELD(P, SteelArea, 3),
      DRAVIK_RESULT_FIELD(P, SteelRatio, 4),        DRAVIK_RESULT_FIELD(P, NeutralAxisRatio, 4),
      DRAVIK_RESULT_FIELD(P, LeverArmRatio, 4),     DRAVIK_RESULT_FIELD(P, ConcreteStress, 4),
      DRAVIK_RESULT_FIELD(P, SteelStress, 4),       DRAVIK_RESULT_FIELD(P, ShearStress, 4),
  };
  std::vector<FieldDifference> out;
  CompareFields(fields, recorded.SlabAllowablePoints, rechecked.SlabAllowablePoints, precision, out);
  return out;
}

// The per-state results of the load states that the file holds.
inline std::vector<double> HeldStates(const SlabCheckPointLimit& p, const SlabByState& field) {
  std::vector<double> out;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      const int states = slab_layout::StateLineCount(p.FatigueStateCount[i][j]);
      for (int t = 0; t < states && t < kFatigueListSize; ++t) out.push_back(field[i][j][t]);
    }
  return out;
}

inline std::vector<FieldDifference> CompareLimitResults(const SlabCheckData& recorded,
                                                        const SlabCheckData& rechecked,
                                                        FilePrecision precision) {
  using P = SlabCheckPointLimit;
  std::vector<ResultField<P>> fields = {
      DRAVIK_RESULT_FIELD(P, RequiredSteelArea, 3),
      DRAVIK_RESULT_FIELD(P, SteelArea, 3),
      DRAVIK_RESULT_FIELD(P, SteelRatio, 4),
      DRAVIK_RESULT_FIELD(P, MomentCapacity, 3),
      DRAVIK_RESULT_FIELD(P, BendingRatio, 3),
      DRAVIK_RESULT_FIELD(P, PunchBetaP, 3),
      DRAVIK_RESULT_FIELD(P, PunchDepth, 3),
      DRAVIK_RESULT_FIELD(P, PunchSteelRatio, 4),
      DRAVIK_RESULT_FIELD(P, PunchCapacity, 3),
      DRAVIK_RESULT_FIELD(P, CrackSteelArea, 3),
      DRAVIK_RESULT_FIELD(P, CrackSteelRatio, 4),
      DRAVIK_RESULT_FIELD(P, NeutralAxisRatio, 3),
      DRAVIK_RESULT_FIELD(P, SteelStressSe, 3),
      DRAVIK_RESULT_FIELD(P, CrackWidth, 3),
      DRAVIK_RESULT_FIELD(P, CrackWidthLimit, 3),
      DRAVIK_RESULT_FIELD(P, ShearBetaP, 3),
      DRAVIK_RESULT_FIELD(P, ShearSteelRatio, 4),
      DRAVIK_RESULT_FIELD(P, ShearSteelArea, 3),
      DRAVIK_RESULT_FIELD(P, ShearCapacity, 3),
      DRAVIK_RESULT_FIELD(P, ShearRatio, 3),
      DRAVIK_RESULT_FIELD(P, FatigueSteelArea, 3),
      DRAVIK_RESULT_FIELD(P, FatigueNeutralAxisRatio, 3),
      DRAVIK_RESULT_FIELD(P, FatigueSteelStress, 3),
      DRAVIK_RESULT_FIELD(P, FatigueConcreteStress, 3),
      DRAVIK_RESULT_FIELD(P, SteelEquivalentCycles, 0),
      DRAVIK_RESULT_FIELD(P, ConcreteEquivalentCycles, 0),
      DRAVIK_RESULT_FIELD(P, ConcreteFatigueCoefficient, 3),
      DRAVIK_RESULT_FIELD(P, SteelFatigueStrength, 3),
      DRAVIK_RESULT_FIELD(P, SteelFatigueRatio, 3),
      DRAVIK_RESULT_FIELD(P, ConcreteFatigueStrength, 3),
      DRAVIK_RESULT_FIELD(P, ConcreteFatigueRatio, 3),
      DRAVIK_RESULT_FIELD(P, FatiguePunchCapacity, 3),
      DRAVIK_RESULT_FIELD(P, PunchFatigueStrength, 3),
      DRAVIK_RESULT_FIELD(P, PunchFatigueRatio, 3),
      {"StateSteelStress", 3, [](const P& p) { return HeldStates(p, p.StateSteelStress); }},
      {"StateConcreteStress", 3, [](const P& p) { return HeldStates(p, p.StateConcreteStress); }},
      {"SteelMinerTerm", 3, [](const P& p) { return HeldStates(p, p.SteelMinerTerm); }},
      {"ConcreteMinerTerm", 3, [](const P& p) { return HeldStates(p, p.ConcreteMinerTerm); }},
  };
  if (recorded.Header.ChlorideCheckOn != 0) {
    fields.push_back(DRAVIK_RESULT_FIELD(P, NetCover, 3));
    fields.push_back(DRAVIK_RESULT_FIELD(P, ChlorideWL, 6));
    fields.push_back(DRAVIK_RESULT_FIELD(P, DiffusionCoefficient, 6));
    fields.push_back(DRAVIK_RESULT_FIELD(P, ChlorideConcentration, 3));
    fields.push_back(DRAVIK_RESULT_FIELD(P, ChlorideRatio, 3));
  }
  std::vector<FieldDifference> out;
  CompareFields(fields, recorded.SlabLimitPoints, rechecked.SlabLimitPoints, precision, out);
  return out;
}

#undef DRAVIK_RESULT_FIELD

inline std::string Describe(const std::vector<FieldDifference>& differences) {
  std::string text;
  for (const FieldDifference& d : differences) {
    char values[80];
    std::snprintf(values, sizeof values, ": rechecked %.12g, file %.12g\n", d.Rechecked, d.Recorded);
    text += d.Field + " position " + std::to_string(d.Position) + " element " +
            std::to_string(d.Element) + values;
  }
  return text;
}

}  // namespace dravik::kelvane::slab_test
