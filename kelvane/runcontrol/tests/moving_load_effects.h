#pragma once
// The governing moving-load effects of a run (jtp_data.csv) read back per
// vehicle, and the relation between those of a pier and of its mirror image.
//
// Mirroring the beam line turns the first side of support m into the second
// side of support S − 1 − m and span point j into span point P − 1 − j; the
// moment keeps its sign, the shear changes it, so the positive shear of one
// is the negative shear of the other with its sign changed. The influence
// ordinates behind the effects are printed with 3 decimals and those of
// mirrored points may differ in that digit: effects are compared within
// 0.1 % and one unit of the last printed digit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace dravik::kelvane::testing {

// The governing values of one vehicle in jtp_data.csv, block (k, s) by
// block: per support its four values (shear and moment of its first side,
// shear and moment of its second side), per span point its two (shear,
// moment).
struct VehicleEffects {
  std::vector<std::vector<double>> supports[4];  // index 2k + s
  std::vector<std::vector<double>> spans[4];
};

inline std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) values.push_back(std::stod(field));
  return values;
}

inline std::vector<VehicleEffects> ReadEffects(const std::filesystem::path& file) {
  std::vector<VehicleEffects> vehicles;
  auto lines = platform::ReadTextLinesUtf8(file);
  EXPECT_TRUE(lines) << file;
  if (!lines) return vehicles;
  std::size_t n = 0;
  auto next = [&] { return n < lines->size() ? Numbers((*lines)[n++]) : std::vector<double>{}; };
  const int count = static_cast<int>(next().at(0));
  for (int v = 0; v < count; ++v) {
    VehicleEffects& effects = vehicles.emplace_back();
    next();  // series, condition, extra value, rated load
    for (auto* part : {&effects.supports, &effects.spans})
      for (int b = 0; b < 4; ++b) {
        const int rows = static_cast<int>(next().at(0));
        for (int r = 0; r < rows; ++r) (*part)[b].push_back(next());
      }
  }
  return vehicles;
}

inline bool Near(double a, double b) { return std::fabs(a - b) <= 0.0011 + 1e-3 * std::fabs(a); }

// b is the mirror image of a.
inline void ExpectMirrored(const std::vector<VehicleEffects>& a, const std::vector<VehicleEffects>& b,
                    const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  int compared = 0;
  for (std::size_t v = 0; v < a.size(); ++v)
    for (int k = 0; k < 2; ++k)
      for (int s = 0; s < 2; ++s) {
        const int block = 2 * k + s, other = 2 * k + (1 - s);
        const auto& sa = a[v].supports[block];
        const auto& sb = b[v].supports[block];
        const auto& sbOther = b[v].supports[other];
        ASSERT_EQ(sa.size(), sb.size()) << what;
        const std::size_t S = sa.size();
        for (std::size_t m = 0; m < S; ++m) {
          const std::size_t mm = S - 1 - m;
          std::ostringstream where;
          where << what << " vehicle " << v << " k " << k << " sign " << s << " support " << m;
          // Moments: side 1 of m is side 2 of its mirror and the other way.
          EXPECT_PRED2(Near, sa[m][1], sb[mm][3]) << where.str() << " moment, first side";
          EXPECT_PRED2(Near, sa[m][3], sb[mm][1]) << where.str() << " moment, second side";
          // Shears: the other sign, negated (0.0 stays 0.0 as printed).
          EXPECT_PRED2(Near, sa[m][0], -sbOther[mm][2]) << where.str() << " shear, first side";
          EXPECT_PRED2(Near, sa[m][2], -sbOther[mm][0]) << where.str() << " shear, second side";
          compared += 4;
        }
        const auto& pa = a[v].spans[block];
        const auto& pb = b[v].spans[block];
        const auto& pbOther = b[v].spans[other];
        ASSERT_EQ(pa.size(), pb.size()) << what;
        for (std::size_t j = 0; j < pa.size(); ++j) {
          const std::size_t jj = pa.size() - 1 - j;
          std::ostringstream where;
          where << what << " vehicle " << v << " k " << k << " sign " << s << " span point " << j;
          EXPECT_PRED2(Near, pa[j][1], pb[jj][1]) << where.str() << " moment";
          EXPECT_PRED2(Near, pa[j][0], -pbOther[jj][0]) << where.str() << " shear";
          compared += 2;
        }
      }
  EXPECT_GT(compared, 0) << what;
}

}  // namespace dravik::kelvane::testing
