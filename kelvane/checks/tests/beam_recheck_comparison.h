#pragma once
// Compares the results of a rechecked beam line with the results that a beam
// check file recorded, field by field and side by side, to the precision the
// file holds them: as the frame analysis prints them (fixed decimals, given
// per field below) or as the desktop program rewrites them (15 significant
// digits).
//
// A test reads a beam check file of format 10 and above, copies the current
// line, rechecks every side of every check point and expects no difference.
// For a file of the frame analysis the desktop checks differ from the frame
// analysis by design in a few results; those fields name the reason and are
// left out when the comparison is asked to skip them.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/checks/beam_fatigue_check.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "slab_recheck_comparison.h"

namespace dravik::kelvane::beam_test {

using slab_test::FieldDifference;
using slab_test::FilePrecision;

struct BeamResultField {
  const char* Name;
  int Decimals;  // as the frame analysis holds the field
  // Why the desktop check gives another value than the frame analysis, or
  // nullptr when both compute it alike.
  const char* DiffersByDesign;
  // The values of side s that the file holds.
  std::function<std::vector<double>(const BeamCheckPoint&, int)> Values;
  // Where the two differ by design only in some cases: why (the field is
  // still compared; the note is printed beside the verdict).
  const char* PartlyByDesign = nullptr;
  // A share of the value itself allowed beside the last printed digit, for
  // fields in proportion to a strength that the two read at another
  // precision (kStirrupStrengthShare).
  double RelativeSlack = 0.0;
};

// Why the values of the frame analysis may lie one unit of their last
// printed decimal from the desktop's (FilePrecision::WithinTheLastPrintedDigit).
inline constexpr const char* kLastDigit =
    "the frame analysis rounds with the batch programs' rule, which counts a fraction from 0.499 "
    "as a half, and uses d'/d rounded to 6 decimals and the stirrup yield strength fy/sqrt(3) "
    "unrounded, where the desktop check keeps d'/d whole and reads fwyd to 3 decimals from the "
    "slab check file";
// The stirrup capacities are in proportion to fwyd = fy / sqrt(3), which
// the desktop check reads to 3 decimals: half a unit of that decimal over a
// fwyd of at least 170 N/mm² (SD295) moves a capacity by at most 3e-6 of
// itself, more than one unit of its third decimal once it passes about
// 330 kN.
inline constexpr double kStirrupStrengthShare = 3e-6;
inline constexpr const char* kWholeMillimetres =
    "the frame analysis rounds the bar spacing of a layer to whole mm, the desktop check keeps "
    "w / (n - 1)";

inline constexpr const char* kWlTerm =
    "the w/L term of the chloride check and everything computed from it";
inline constexpr const char* kPhiAsDesignation =
    "phi of the crack width and of the bar fatigue strength is the designation number";
inline constexpr const char* kStirrupFactors =
    "the stirrup stress factors of the desktop fatigue check";

// Rows of a load-state list that the file holds for side s.
inline std::vector<double> HeldRows(const ByStateSide& field, int rows, int s) {
  std::vector<double> out;
  for (int t = 0; t < rows && t < kBeamLoadStates; ++t) out.push_back(field[t][s]);
  return out;
}

inline int BendingRows(const BeamCheckPoint& p, int s) { return p.FatigueStateCount[s]; }
inline int ShearRows(const BeamCheckPoint& p, int s) {
  const double last = LastShearState(p.ShearStateCount[s]);
  return last < 0.0 ? 0 : static_cast<int>(std::fmin(last, kBeamLoadStates - 1.0)) + 1;
}

#define DRAVIK_BEAM_FIELD(name, decimals, reason)                                     \
  BeamResultField {                                                                   \
#name, decimals, reason,                                                          \
        [](const BeamCheckPoint& p, int s) { return std::vector<double>{p.name[s]}; } \
  }
#define DRAVIK_BEAM_LOAD_FIELD(name, decimals, reason)                        \
  BeamResultField {                                                           \
#name, decimals, reason,                                                  \
        [](const BeamCheckPoint& p,                                           \
           int s) { return std::vector<double>{p.name[0][s], p.name[1][s]}; } \
  }

// The limit-state results of one side that the rechecks rewrite.
inline std::vector<BeamResultField> LimitStateFields(bool chlorideCheckOn) {
  std::vector<BeamResultField> fields = {
      DRAVIK_BEAM_FIELD(LargestBarSize, 1, nullptr),
      DRAVIK_BEAM_FIELD(SmallestBarSize, 1, nullptr),
      {"SmallestBarSpacing", 0, nullptr,
       [](const BeamCheckPoint& p, int s) { return std::vector<double>{p.SmallestBarSpacing[s]}; },
       kWholeMillimetres},
      DRAVIK_BEAM_FIELD(SteelArea, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelRatio, 8, nullptr),
      DRAVIK_BEAM_FIELD(ShearBetaP, 6, nullptr),
      DRAVIK_BEAM_FIELD(RequiredSteelArea, 3, nullptr),
      DRAVIK_BEAM_FIELD(MomentCapacity, 3, nullptr),
      DRAVIK_BEAM_FIELD(BendingRatio, 3, nullptr),
      DRAVIK_BEAM_FIELD(ConcreteShearCapacity, 3, nullptr),
      {"StirrupShearCapacity", 3, nullptr,
       [](const BeamCheckPoint& p, int s) { return std::vector<double>{p.StirrupShearCapacity[s]}; }, nullptr,
       kStirrupStrengthShare},
      {"TotalShearCapacity", 3, nullptr,
       [](const BeamCheckPoint& p, int s) { return std::vector<double>{p.TotalShearCapacity[s]}; }, nullptr,
       kStirrupStrengthShare},
      DRAVIK_BEAM_FIELD(ShearRatio, 3, nullptr),
      DRAVIK_BEAM_FIELD(WebCrushingRatio, 3, nullptr),
      DRAVIK_BEAM_FIELD(ServiceNeutralAxisRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(ServiceLeverArmRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(NetCover, 3, nullptr),
      DRAVIK_BEAM_FIELD(CrackWidthLimit, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelStressSe, 3, nullptr),
      DRAVIK_BEAM_FIELD(CrackWidth, 3, kPhiAsDesignation),
      DRAVIK_BEAM_FIELD(ServiceConcreteShear, 3, nullptr),
      DRAVIK_BEAM_FIELD(StirrupStress, 3, nullptr),
      DRAVIK_BEAM_FIELD(FatigueUpperSteelRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(FatigueLowerSteelRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(FatigueNeutralAxisRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(FatigueLeverArmRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(FatigueSectionFactor, 6, nullptr),
      DRAVIK_BEAM_LOAD_FIELD(FatigueConcreteStress, 3, nullptr),
      DRAVIK_BEAM_LOAD_FIELD(FatigueTensionSteelStress, 3, nullptr),
      DRAVIK_BEAM_LOAD_FIELD(FatigueCompressionSteelStress, 3, nullptr),
      DRAVIK_BEAM_LOAD_FIELD(FatigueSteelStress, 3, nullptr),
      DRAVIK_BEAM_FIELD(ConcreteFatigueCoefficient, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelEquivalentCycles, 3, nullptr),
      DRAVIK_BEAM_FIELD(ConcreteEquivalentCycles, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelFatigueStrength, 3, kPhiAsDesignation),
      DRAVIK_BEAM_FIELD(ConcreteFatigueStrength, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelFatigueRatio, 3, kPhiAsDesignation),
      DRAVIK_BEAM_FIELD(ConcreteFatigueRatio, 3, nullptr),
      DRAVIK_BEAM_FIELD(FatigueShearCapacity, 3, nullptr),
      DRAVIK_BEAM_FIELD(ShearLifeSum, 3, nullptr),
      DRAVIK_BEAM_FIELD(ShearFatigueStrength, 3, nullptr),
      DRAVIK_BEAM_FIELD(ShearFatigueRatio, 3, nullptr),
      DRAVIK_BEAM_FIELD(StirrupEquivalentCycles, 3, kStirrupFactors),
      DRAVIK_BEAM_FIELD(StirrupPermanentStress, 3, kStirrupFactors),
      DRAVIK_BEAM_FIELD(StirrupVariableStress, 3, kStirrupFactors),
      DRAVIK_BEAM_FIELD(StirrupFatigueStrength, 3, kStirrupFactors),
      DRAVIK_BEAM_FIELD(StirrupFatigueRatio, 3, kStirrupFactors),
      {"SteelMinerTerm", 3, nullptr,
       [](const BeamCheckPoint& p, int s) {
         return HeldRows(p.SteelMinerTerm, BendingRows(p, s), s);
       }},
      {"ConcreteMinerTerm", 3, nullptr,
       [](const BeamCheckPoint& p, int s) {
         return HeldRows(p.ConcreteMinerTerm, BendingRows(p, s), s);
       }},
      {"ShearStateLife", 3, nullptr,
       [](const BeamCheckPoint& p, int s) {
         return HeldRows(p.ShearStateLife, ShearRows(p, s), s);
       }},
      {"StirrupMinerTerm", 3, kStirrupFactors,
       [](const BeamCheckPoint& p, int s) {
         return HeldRows(p.StirrupMinerTerm, ShearRows(p, s), s);
       }},
  };
  if (chlorideCheckOn) {
    // The lower side only; the upper side's values are not in the file.
    auto lower = [](auto member) {
      return [member](const BeamCheckPoint& p, int s) {
        return s == 1 ? std::vector<double>{(p.*member)[1]} : std::vector<double>{};
      };
    };
    fields.push_back({"CrackWidthRatio", 6, kWlTerm, lower(&BeamCheckPoint::CrackWidthRatio)});
    fields.push_back(
        {"DiffusionCoefficient", 6, kWlTerm, lower(&BeamCheckPoint::DiffusionCoefficient)});
    fields.push_back(
        {"ChlorideConcentration", 6, kWlTerm, lower(&BeamCheckPoint::ChlorideConcentration)});
    fields.push_back({"ChlorideRatio", 3, kWlTerm, lower(&BeamCheckPoint::ChlorideRatio)});
  }
  return fields;
}

// The allowable-stress results of one side that the recheck rewrites.
inline std::vector<BeamResultField> AllowableStressFields() {
  return {
      DRAVIK_BEAM_FIELD(SteelArea, 3, nullptr),
      DRAVIK_BEAM_FIELD(SteelRatio, 8, nullptr),
      DRAVIK_BEAM_FIELD(NeutralAxisRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(LeverArmRatio, 6, nullptr),
      DRAVIK_BEAM_FIELD(RequiredSteelArea, 3, nullptr),
      DRAVIK_BEAM_FIELD(ConcreteStress, 2, nullptr),
      DRAVIK_BEAM_FIELD(SteelStress, 2, nullptr),
      DRAVIK_BEAM_FIELD(ShearStress, 2, nullptr),
      DRAVIK_BEAM_FIELD(RequiredStirrupArea, 1, nullptr),
  };
}

#undef DRAVIK_BEAM_FIELD
#undef DRAVIK_BEAM_LOAD_FIELD

enum class DesignDifferences {
  Compared,  // every field is compared
  Skipped,   // fields that differ by design are left out
};

// Differences between the recorded and the rechecked check points of a
// line; Position is the check point, Element counts the values of the field
// over side 0 and then side 1.
inline std::vector<FieldDifference> CompareBeamResults(const std::vector<BeamResultField>& fields,
                                                       const BeamLineRecord& recorded,
                                                       const BeamLineRecord& rechecked,
                                                       FilePrecision precision,
                                                       DesignDifferences designDifferences) {
  std::vector<FieldDifference> out;
  const std::size_t count =
      static_cast<std::size_t>(recorded.CheckPointCount > 0 ? recorded.CheckPointCount : 0);
  for (std::size_t j = 0;
       j < count && j < recorded.CheckPoints.size() && j < rechecked.CheckPoints.size(); ++j) {
    for (const BeamResultField& field : fields) {
      const bool skipped = designDifferences == DesignDifferences::Skipped;
      if (field.DiffersByDesign && skipped) continue;
      std::size_t element = 0;
      for (int s = 0; s < 2; ++s) {
        const std::vector<double> a = field.Values(rechecked.CheckPoints[j], s);
        const std::vector<double> b = field.Values(recorded.CheckPoints[j], s);
        for (std::size_t e = 0; e < a.size() && e < b.size(); ++e, ++element) {
          const bool proportional = precision == FilePrecision::WithinTheLastPrintedDigit &&
                                    std::fabs(a[e] - b[e]) <= field.RelativeSlack * std::fabs(b[e]) +
                                                                  std::pow(10.0, -field.Decimals);
          if (!proportional && !slab_test::SameToPrecision(a[e], b[e], field.Decimals, precision))
            out.push_back({field.Name, j, element, a[e], b[e]});
        }
      }
    }
  }
  return out;
}

// The fields left out as differing by design, with their reasons, for a test
// to print beside its verdict.
inline std::string DesignDifferenceNote(const std::vector<BeamResultField>& fields) {
  std::string text;
  for (const BeamResultField& field : fields) {
    if (field.DiffersByDesign)
      text += std::string(field.Name) + ": " + field.DiffersByDesign + "\n";
    if (field.PartlyByDesign)
      text += std::string(field.Name) + " (in part): " + field.PartlyByDesign + "\n";
  }
  return text;
}

}  // namespace dravik::kelvane::beam_test
