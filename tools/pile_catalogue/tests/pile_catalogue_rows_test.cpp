// The catalogue generator: section values against values worked out by hand,
// the limits the input data file writer relies on, and the shipped file being
// exactly what the generator writes.

#include "tools/pile_catalogue/pile_catalogue_rows.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/text_file.h"

namespace dravik::pilecatalogue {
namespace {

// Hand values, D and t in mm: d = D − 2t; A = π/4·(D² − d²), I = π/64·(D⁴ − d⁴)
// in cm units, Z = 2I/D, r = √(I/A).
struct HandCase {
  double D, t;
  double area, inertia, modulus, radius;
};

// 318.5 × 6.9: D = 31.85 cm, d = 30.47 cm; D² − d² = 1014.4225 − 928.4209 =
// 86.0016 → A = 67.5455; D⁴ − d⁴ = 1029053.0085 − 861965.3676 = 167087.6409
// → I = 8201.895; Z = 515.033; r = √121.4280 = 11.0194.
// 1000 × 12: D = 100, d = 97.6; D² − d² = 474.24 → A = 372.467;
// D⁴ − d⁴ = 100000000 − 90740103.58 = 9259896.42 → I = 454544.1; Z = 9090.88;
// r = √1220.36 = 34.9337 (a wall thin against D gives r near D/√8 = 35.4).
const HandCase kHandCases[] = {
    {318.5, 6.9, 67.5455, 8201.895, 515.033, 11.0194},
    {1000.0, 12.0, 372.467, 454544.1, 9090.88, 34.9337},
};

TEST(PileCatalogueRows, SectionValuesMatchTheHandValues) {
  for (const HandCase& c : kHandCases) {
    const SectionRow r = PipeSection(c.D, c.t);
    EXPECT_NEAR(r.area, c.area, 0.001) << c.D;
    EXPECT_NEAR(r.inertia, c.inertia, 0.1) << c.D;
    EXPECT_NEAR(r.modulus, c.modulus, 0.01) << c.D;
    EXPECT_NEAR(r.radius, c.radius, 0.0001) << c.D;
  }
}

// The writer searches the first 30 groups and compares doubles exactly with
// values the page shows with one decimal: every key must survive that.
TEST(PileCatalogueRows, KeysFitTheWritersSearch) {
  const auto& sizes = StandardPipeSizes();
  EXPECT_LE(sizes.size(), 30u);
  EXPECT_EQ(sizes.front().diameter, 318.5);
  EXPECT_EQ(sizes.back().diameter, 2000.0);
  auto oneDecimal = [](double v) { return std::fabs(v * 10.0 - std::round(v * 10.0)) < 1e-9; };
  double previous = 0.0;
  for (const PipeSize& s : sizes) {
    EXPECT_TRUE(oneDecimal(s.diameter)) << s.diameter;
    EXPECT_GT(s.diameter, previous) << "diameters in rising order, each once";
    previous = s.diameter;
    ASSERT_FALSE(s.thicknesses.empty()) << s.diameter;
    double thinner = 0.0;
    for (double t : s.thicknesses) {
      EXPECT_TRUE(oneDecimal(t)) << s.diameter << " × " << t;
      EXPECT_GT(t, thinner) << s.diameter;
      thinner = t;
    }
  }
}

TEST(PileCatalogueRows, LinesHoldTheFieldsInTheirColumns) {
  const auto lines = CatalogueLines({{318.5, {6.0, 6.9}}});
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 11), "          0");
  EXPECT_EQ(lines[1], "      318.5          2");
  EXPECT_EQ(lines[3], "        6.9      67.55       8202      515.0      11.02");
  for (std::size_t n = 4; n < lines.size(); ++n) EXPECT_EQ(lines[n][0], '$');
}

TEST(PileCatalogueRows, ShippedCatalogueIsWhatTheGeneratorWrites) {
  const std::filesystem::path shipped = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui";
  auto lines = platform::ReadTextLinesUtf8(shipped);
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ(*lines, CatalogueLines(StandardPipeSizes()));
}

}  // namespace
}  // namespace dravik::pilecatalogue
