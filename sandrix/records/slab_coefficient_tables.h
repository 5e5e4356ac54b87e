#pragma once
// The two coefficient tables shipped in the program folder and the
// nearest-key look-ups that give a slab panel its uniform-load coefficients:
//   CofData.lst — bending-moment coefficients by span ratio SpanX/SpanY, one
//                 family per panel type (0 interior, 1 edge panel);
//   QxyData.lst — support shear coefficients by the ratio of the longer to
//                 the shorter span, one group per panel type (0, 1, 2).
// The design cannot go on without them: a missing file or one that ends
// before its counts are read is a failure that names the file.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/result.h"

namespace dravik::sandrix {

// One moment entry: the span ratio it applies at and 12 rows of 7 values.
struct MomentCoefficientEntry {
  double Key = 0.0;
  std::array<std::array<double, 7>, 12> Values{};
};

// One shear record: X the span ratio (longer over shorter, at least 1); Y
// the coefficient of the short-span direction, Value that of the long-span
// direction.
struct ShearCoefficientRecord {
  double X = 0.0;
  double Y = 0.0;
  double Value = 0.0;
};

struct SlabCoefficientTables {
  std::array<std::vector<MomentCoefficientEntry>, 2> MomentTables;  // by FreeEdges 0, 1
  std::array<std::vector<ShearCoefficientRecord>, 3> ShearTables;   // by FreeEdges 0, 1, 2
};

// The span-ratio range each moment family covers, by FreeEdges.
inline constexpr std::array<double, 2> kMomentRatioUpper = {3.0, 5.0};
inline constexpr std::array<double, 2> kMomentRatioLower = {0.3, 0.3};
inline constexpr std::array<double, 3> kShearRatioUpper = {3.0, 4.0, 2.0};
inline constexpr std::array<double, 3> kShearRatioLower = {1.0, 1.0, 1.0};

inline constexpr const char* kMomentTableFile = "CofData.lst";
inline constexpr const char* kShearTableFile = "QxyData.lst";

// Reads CofData.lst, then QxyData.lst, from `folder`. Lines beginning with
// '$' are skipped; a count that is not a number counts as 0 and a value that
// is not a number reads as 0. Fails, naming the file, when a file cannot be
// opened or ends before the lines its counts announce.
Result<SlabCoefficientTables> ReadSlabCoefficientFiles(const std::filesystem::path& folder);

// The entry of `family` whose Key is nearest to `ratio` within the first
// interval of neighbouring keys that holds it (the upper entry at equal
// distance); beyond the family's range (`lower`, `upper`) its last or first
// entry. Null when none of these applies (an empty family, or a ratio inside
// the range that the keys do not reach): the panel then has no coefficients.
const MomentCoefficientEntry* FindMomentEntry(const std::vector<MomentCoefficientEntry>& family, double ratio,
                                              double lower, double upper);

// The six values of an entry that the slab forces use, for the X and Y
// directions: [0] first support, [1] span, [2] second support.
struct MomentCoefficients {
  std::array<double, 3> X{};
  std::array<double, 3> Y{};
};
MomentCoefficients MomentCoefficientsOf(const MomentCoefficientEntry& entry);

struct ShearCoefficients {
  double X = 0.0;
  double Y = 0.0;
};

// The shear coefficients of a panel from `group`: s = SpanY/SpanX, or
// SpanX/SpanY (exchanged) when that is below 1; the record nearest to s
// within the first interval that holds it (the upper one at equal distance);
// not exchanged, X takes the record's Y and Y its Value, exchanged the other
// way round. A ratio beyond the group's last record takes the last one, below
// its first the first one, with the same exchange. Empty when the group is
// empty.
std::optional<ShearCoefficients> LookupShearCoefficients(const std::vector<ShearCoefficientRecord>& group,
                                                         double spanX, double spanY);

}  // namespace dravik::sandrix
