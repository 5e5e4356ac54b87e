// The import of sister-program data files: files made by the tests' own
// writer from a pier whose every carried value is distinct, read back into
// an empty input and compared whole, in both pile layouts; the edge cases of
// the layout in one table, each counting the lines consumed so that a block
// misread by one line fails at once.

#include "kelvane/data/sister_import.h"

#include <functional>

#include <gtest/gtest.h>

#include "qnb_sample.h"
#include "qnb_writer.h"

namespace dravik::kelvane {
namespace {

using testing::QnbField;
using testing::QnbFields;
using testing::QnbFile;
using testing::QnbFileOf;
using testing::QnbSampleInput;
using testing::QnbSampleValues;

struct Imported {
  QnbReadResult result;
  InputData data;
  QnbImportValues values;
};

Imported Import(const QnbFile& file, InputData before = {}, QnbImportValues values = {}) {
  Imported out{{}, std::move(before), values};
  const std::vector<std::string> lines = file.Texts();
  out.result = ReadQnbLines(lines, out.data, out.values);
  return out;
}

// The whole file was taken and consumed to its last line.
void ExpectReadToTheEnd(const Imported& in, const QnbFile& file) {
  EXPECT_FALSE(in.result.refused) << in.result.refusal.message;
  EXPECT_EQ(in.result.linesRead, static_cast<int>(file.lines.size()));
}

TEST(SisterImport, TheNewerLayoutGivesBackEveryCarriedValue) {
  const InputData sample = QnbSampleInput();
  const QnbFile file = QnbFileOf(sample, QnbSampleValues(), 11303);
  Imported in = Import(file);
  ExpectReadToTheEnd(in, file);
  EXPECT_TRUE(in.result.pileLayoutLoaded);
  EXPECT_EQ(in.data, sample);
  EXPECT_EQ(in.values, QnbSampleValues());
}

TEST(SisterImport, TheOlderLayoutSpreadsSeventeenRowValuesOverThePiles) {
  const InputData sample = QnbSampleInput(true);
  const QnbFile file = QnbFileOf(sample, QnbSampleValues(), 11302);
  Imported in = Import(file);
  ExpectReadToTheEnd(in, file);
  for (std::size_t k = 1; k <= 3; ++k) {
    const PileDimensionGroup& header = in.data.PileGrid[0].Piles[k].dimensions;
    EXPECT_EQ(header, sample.PileGrid[0].Piles[k].dimensions) << k;  // all 28 values
    PileDimensionGroup spread = header;
    spread.NonlinearModel = 0;
    spread.PlasticMomentCorrection = 0.0;
    spread.YieldStress = 0.0;
    spread.Moments = {};
    spread.Curvatures = {};
    spread.PushRebarRatio = 0.0;
    spread.PullRebarRatio = 0.0;
    for (std::size_t i = 1; i <= 2; ++i) EXPECT_EQ(in.data.PileGrid[i].Piles[k].dimensions, spread) << i << k;
  }
  // Everything but the pile dimensions as in the newer layout.
  InputData others = in.data;
  for (std::size_t i = 1; i <= 2; ++i)
    for (std::size_t k = 1; k <= 3; ++k) others.PileGrid[i].Piles[k].dimensions = {};
  EXPECT_EQ(others, sample);
}

// A project open before the import: what the file does not carry stays.
TEST(SisterImport, WhatTheFileDoesNotCarryKeepsTheOpenProjectsValues) {
  InputData before = QnbSampleInput();
  before.conditions.RebarModulus = 200;
  before.conditions.RebarYieldStrength = 345;
  before.conditions.RebarTensileStrength = 490;
  before.conditions.MaterialFactors[1] = {1.05, 1.1, 1.2};
  before.conditions.LoadFactors[9] = {1.9, 1.8, 1.7, 1.6};
  before.conditions.MemberFactors[0][1] = 1.3;
  before.conditions.CargoVolume = 1000;
  before.pier.CheckPositionCounts = {3, 2};
  before.pier.SlabThickness = {0.4, 0.45};
  before.superstructure.SlabUnitWeight = 24.5;
  before.superstructure.PavementUnitWeight = 22.5;
  before.pileOptions.HeadPosition = 1;
  before.externalLoads.WindLoad = 12.5;
  before.externalLoads.InfluenceSurcharge = {10, 5};
  before.externalLoads.InfluenceUpliftPressure = 3;
  before.externalLoads.ConcentratedLoads[0].X[7] = 4.5;  // beyond the count
  before.MovingLoadCount = 1;
  before.MovingLoads.resize(2);
  before.MovingLoads[1].Name = "トラック";
  before.loadCombinations.BeamCombinationsPar.resize(3);
  before.pileHeadForces.PileHeadForcesPar.resize(2);
  const InputData sample = QnbSampleInput();
  Imported in = Import(QnbFileOf(sample, QnbSampleValues(), 11303), before);
  ASSERT_FALSE(in.result.refused);
  EXPECT_EQ(in.data, before);  // the carried values are those of `before` already
}

// One change to the sample file and what it must give.
struct ImportEdgeCase {
  const char* what;
  int version;
  std::function<void(InputData&, QnbImportValues&)> data;  // before the file is made
  std::function<void(QnbFile&)> file;                      // after
  std::function<void(const Imported&)> expect;
};

TEST(SisterImport, EdgeCasesOfTheLayout) {
  auto none = [](InputData&, QnbImportValues&) {};
  auto asIs = [](QnbFile&) {};
  const ImportEdgeCase cases[] = {
      {"11303 reads one block per pile", 11303, none, asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid[2].Piles[3].dimensions, QnbSampleInput().PileGrid[2].Piles[3].dimensions);
         EXPECT_EQ(in.data.PileGrid[0].Piles[3].dimensions, PileDimensionGroup{});
       }},
      {"columns count characters, not bytes", 11303, none,
       [](QnbFile& f) { f.Replace("member factor 1", "全角の文字ばかり１１字" + QnbField(1.25)); },
       [](const Imported& in) { EXPECT_EQ(in.data.conditions.MemberFactors[0][0], 1.25); }},
      {"corrosion limit 99909 is the virtual ground surface; 99909.5 and 99908 as read", 11303, none,
       [](QnbFile& f) {
         f.Replace("corrosion 3.1", QnbFields({99909, 0.25, 1, 0}));
         f.Replace("corrosion 3.2", QnbFields({99909.5, 0.25, 1, 0}));
         f.Replace("corrosion 3.3", QnbFields({99908, 0.25, 1, 0}));
       },
       [](const Imported& in) {
         const PileCorrosionGroup& c = in.data.PileGrid[0].Piles[3].corrosion;
         EXPECT_EQ(c.CorrosionUpperLimit[1], 0.0);
         EXPECT_EQ(c.CorrosionUpperLimitMethod[1], 1);
         EXPECT_EQ(c.CorrosionUpperLimit[2], 99909.5);
         EXPECT_EQ(c.CorrosionUpperLimitMethod[2], 0);
         EXPECT_EQ(c.CorrosionUpperLimit[3], 99908.0);
         EXPECT_EQ(c.CorrosionUpperLimitMethod[3], 0);
       }},
      {"9 corrosion ranges: 8 stored, count 8", 11303, none,
       [](QnbFile& f) {
         f.Replace("corrosion count 3", QnbField(9));
         std::vector<std::string> more;
         for (int m = 4; m <= 9; ++m) more.push_back(QnbFields({double(m), 0.5, 0, 0}));
         f.InsertAfter("corrosion 3.3", more);
       },
       [](const Imported& in) {
         const PileCorrosionGroup& c = in.data.PileGrid[0].Piles[3].corrosion;
         EXPECT_EQ(c.CorrosionSegmentCount, 8);
         EXPECT_EQ(c.CorrosionUpperLimit[8], 8.0);
       }},
      {"51 change points: 50 stored, count 50", 11303, none,
       [](QnbFile& f) {
         f.Replace("change points 2", QnbField(51));
         std::vector<std::string> more;
         for (int j = 4; j <= 51; ++j) more.push_back(QnbFields({double(j), 10.0 + j}));
         f.InsertAfter("point 2.3", more);
       },
       [](const Imported& in) {
         EXPECT_EQ(in.data.SlabSelfWeight[2].PointCount, 50);
         EXPECT_EQ(in.data.SlabSelfWeight[2].Position[50], 50.0);
         EXPECT_EQ(in.data.SlabSelfWeight[2].Load[50], 60.0);
       }},
      {"seismic method 2: three lines, design coefficient 0", 11303,
       [](InputData& d, QnbImportValues&) {
         d.conditions.SeismicCoefficientMethod = 2;
       },
       asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.conditions.SeismicCoefficientMethod, 2);
         EXPECT_EQ(in.data.conditions.SeismicCoefficients[0], 0.0);
         EXPECT_EQ(in.data.conditions.SeismicCoefficients[3], QnbSampleInput().conditions.SeismicCoefficients[3]);
       }},
      {"seismic method 0: one line, the factors 0", 11303,
       [](InputData& d, QnbImportValues&) {
         d.conditions.SeismicCoefficientMethod = 0;
         d.conditions.SeismicCoefficients[0] = 0.15;
       },
       asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.conditions.SeismicCoefficients, (std::array<double, 4>{0.15, 0, 0, 0}));
       }},
      {"UseCatalogue 2: three more lines", 11303,
       [](InputData& d, QnbImportValues&) { d.PileGrid[1].Piles[2].dimensions.UseCatalogue = 2; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.data.PileGrid[1].Piles[2].dimensions.UseCatalogue, 2); }},
      {"UseCatalogue -1: none", 11303,
       [](InputData& d, QnbImportValues&) { d.PileGrid[1].Piles[2].dimensions.UseCatalogue = -1; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.data.PileGrid[1].Piles[2].dimensions.UseCatalogue, -1); }},
      {"UseCatalogue 1 in a row block of 11302", 11302,
       [](InputData& d, QnbImportValues&) {
         d = QnbSampleInput(true);
         d.PileGrid[0].Piles[2].dimensions.UseCatalogue = 1;
       },
       asIs, [](const Imported& in) { EXPECT_EQ(in.data.PileGrid[2].Piles[2].dimensions.UseCatalogue, 1); }},
      {"PileRowsPar 0: no parallel spacing, no pile blocks", 11303,
       [](InputData& d, QnbImportValues&) {
         d.pier.PileRowsPar = 0;
         d.conditions.CheckDirection = 0;
         d.PileGrid[0].Piles[2].PileCount = 4;
       },
       asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid.size(), 1u);
         EXPECT_EQ(in.data.pier.PileSpacingPar, (std::vector<double>{0, 0}));
         EXPECT_EQ(in.data.pier.PileSpacingPerp, QnbSampleInput().pier.PileSpacingPerp);
         EXPECT_EQ(in.data.PileGrid[0].Piles[1].PileCount, 1);  // 0 becomes 1
         EXPECT_EQ(in.data.PileGrid[0].Piles[2].PileCount, 4);
       }},
      {"form 1 with 2 x 3 piles: 36 group lines (11303)", 11303,
       [](InputData&, QnbImportValues& v) { v.QnbPileGroupForm = 1; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.values.QnbPileGroupForm, 1); }},
      {"form 1 with 2 x 3 piles: 18 group lines (11302)", 11302,
       [](InputData& d, QnbImportValues& v) {
         d = QnbSampleInput(true);
         v.QnbPileGroupForm = 1;
       },
       asIs, [](const Imported& in) { EXPECT_EQ(in.values.QnbPileGroupForm, 1); }},
      {"form 0: four lines a group", 11303, [](InputData&, QnbImportValues& v) { v.QnbPileGroupForm = 0; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.values.QnbPileGroupForm, 0); }},
      {"form 2: three lines a group", 11303, [](InputData&, QnbImportValues& v) { v.QnbPileGroupForm = 2; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.values.QnbPileGroupForm, 2); }},
      {"form 7: one line a group", 11303, [](InputData&, QnbImportValues& v) { v.QnbPileGroupForm = 7; }, asIs,
       [](const Imported& in) { EXPECT_EQ(in.values.QnbPileGroupForm, 7); }},
      {"changing the group lines changes nothing", 11303, none,
       [](QnbFile& f) {
         f.Replace("form group 1 value 1", QnbField(-5));
         f.Replace("closing 2", QnbFields({99, -1, 40000, 7}));
       },
       [](const Imported& in) {
         InputData expected = QnbSampleInput();
         expected.conditions.LimitStateDesign = -7;
         EXPECT_EQ(in.data, expected);
       }},
      {"version 10999: no pile-count block", 10999,
       [](InputData& d, QnbImportValues&) { d = QnbSampleInput(true); }, asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid[1].Piles[0].PileCount, 0);
         EXPECT_EQ(in.data.PileGrid[2].Piles[0].PileCount, 0);
       }},
      {"version 11000: the pile-count block is read", 11000,
       [](InputData& d, QnbImportValues&) { d = QnbSampleInput(true); }, asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid[1].Piles[0].PileCount, QnbSampleInput(true).PileGrid[1].Piles[0].PileCount);
       }},
      {"CheckDirection 1 with three parallel rows: 5, 0 → 1, -2", 11303,
       [](InputData& d, QnbImportValues&) {
         d.pier.PileRowsPar = 3;
         d.pier.PileSpacingPar.push_back(99.0);
         d.PileGrid.push_back(d.PileGrid[2]);
         d.PileGrid[1].Piles[0].PileCount = 5;
         d.PileGrid[2].Piles[0].PileCount = 0;
         d.PileGrid[3].Piles[0].PileCount = -2;
       },
       asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid[1].Piles[0].PileCount, 5);
         EXPECT_EQ(in.data.PileGrid[2].Piles[0].PileCount, 1);
         EXPECT_EQ(in.data.PileGrid[3].Piles[0].PileCount, -2);
         EXPECT_EQ(in.data.PileGrid[0].Piles[1].PileCount, 0);
       }},
      {"22 soil layers: 201 lines, 20 stored, count 20", 11303,
       [](InputData& d, QnbImportValues&) {
         PileSoilGroup& s = d.PileGrid[1].Piles[1].soil;
         s.SoilLayerCount = 20;
         for (std::size_t L = 1; L <= 20; ++L) s.LayerTopElevation[L] = -double(L), s.DeformationModulus[L] = 100.0 * L;
       },
       [](QnbFile& f) {
         f.Replace("soil layers 1.1", QnbField(22));
         std::vector<std::string> more(18, QnbField(-21));
         f.InsertAfter("deformation 1.1.20", more);
         EXPECT_EQ(f.IndexOf("soil heading 1.2") - f.IndexOf("soil heading 1.1"), 201u);
       },
       [](const Imported& in) {
         const PileSoilGroup& s = in.data.PileGrid[1].Piles[1].soil;
         EXPECT_EQ(s.SoilLayerCount, 20);
         EXPECT_EQ(s.LayerTopElevation[20], -20.0);
         EXPECT_EQ(s.DeformationModulus[20], 2000.0);
         EXPECT_EQ(in.data.PileGrid[1].Piles[2].soil, QnbSampleInput().PileGrid[1].Piles[2].soil);
       }},
      {"a pile of 0 soil layers takes three lines", 11303,
       [](InputData& d, QnbImportValues&) { d.PileGrid[1].Piles[2].soil.SoilLayerCount = 0; }, asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.PileGrid[1].Piles[2].soil.SoilLayerCount, 0);
         EXPECT_EQ(in.data.PileGrid[1].Piles[3].soil, QnbSampleInput().PileGrid[1].Piles[3].soil);
       }},
      {"21 concentrated loads: 20 stored, count 20", 11303, none,
       [](QnbFile& f) {
         f.Replace("load count 4", QnbField(21));
         std::vector<std::string> more;
         for (int k = 2; k <= 21; ++k) more.push_back(QnbFields({double(k), 1, 2, 3, 1, 0}));
         f.InsertAfter("load 4.1", more);
       },
       [](const Imported& in) {
         EXPECT_EQ(in.data.externalLoads.ConcentratedLoadCount[4], 20);
         EXPECT_EQ(in.data.externalLoads.ConcentratedLoads[4].X[20], 20.0);
         EXPECT_EQ(in.data.externalLoads.CaseSurcharge[5], QnbSampleInput().externalLoads.CaseSurcharge[5]);
       }},
      // The sister program ends the line after the flag when there is no
      // height; a height field of blanks within the line is refused.
      {"a K2 line of 15 characters", 11303, none, [](QnbFile& f) { f.Replace("surcharge 3", "       12.5   1"); },
       [](const Imported& in) {
         EXPECT_EQ(in.data.externalLoads.CaseSurcharge[3], 12.5);
         EXPECT_EQ(in.data.externalLoads.SeismicMomentApplied[3], 1);
         EXPECT_EQ(in.data.externalLoads.MomentHeight[3], 0.0);
       }},
      {"WaveLineCode 0 sets UpliftFormula 0", 11303,
       [](InputData& d, QnbImportValues&) { d.externalLoads.ImportedUpliftFormula = 0; }, asIs,
       [](const Imported& in) {
         EXPECT_EQ(in.data.externalLoads.ImportedUpliftFormula, 0);
         EXPECT_EQ(in.data.externalLoads.InfluenceUpliftFormula, 0);
       }},
      {"a negative coefficient count reads no line and holds 0", 11303,
       [](InputData& d, QnbImportValues&) {
         d.externalLoads.SpanCount[1] = 0;
         d.externalLoads.CoefficientsPerp = {0.0};
       },
       [](QnbFile& f) { f.Replace("coefficient count 2", QnbField(-3)); },
       [](const Imported& in) {
         EXPECT_EQ(in.data.externalLoads.SpanCount[1], 0);
         EXPECT_EQ(in.data.externalLoads.CoefficientsPerp, (std::vector<double>{0.0}));
       }},
  };
  for (const ImportEdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    InputData data = QnbSampleInput();
    data.conditions.LimitStateDesign = -7;  // stays when a whole field is out of range
    QnbImportValues values = QnbSampleValues();
    c.data(data, values);
    QnbFile file = QnbFileOf(data, values, c.version);
    c.file(file);
    InputData before;
    before.conditions.LimitStateDesign = -7;
    Imported in = Import(file, before);
    ExpectReadToTheEnd(in, file);
    c.expect(in);
  }
}

TEST(SisterImport, GroupLinesByVersionAndForm) {
  struct Case {
    int version;
    std::int16_t form;
    std::size_t groupLines;  // between the six-line group and the closing lines
  };
  const Case cases[] = {{11303, 1, 36}, {11302, 1, 18}, {11303, 7, 6}, {11302, 7, 3},
                        {11303, 0, 24}, {11303, 2, 18}, {11303, -1, 6}};
  for (const Case& c : cases) {
    QnbImportValues values = QnbSampleValues();
    values.QnbPileGroupForm = c.form;
    QnbFile file = QnbFileOf(QnbSampleInput(c.version <= 11302), values, c.version);
    EXPECT_EQ(file.IndexOf("closing 1") - file.IndexOf("group line 6") - 1, c.groupLines);
    Imported in = Import(file);
    ExpectReadToTheEnd(in, file);
    EXPECT_EQ(in.values.QnbPileGroupForm, c.form);
  }
}

// The older layout with 4 × 3 piles and no catalogue lines: 54 lines of row
// blocks, and the four piles of each perpendicular row alike.
TEST(SisterImport, FourParallelRowsOfTheOlderLayout) {
  InputData data = QnbSampleInput(true);
  data.pier.PileRowsPar = 4;
  data.pier.PileSpacingPar = {0, 5, 10, 15, 20, 25};
  const PileGridRow row = data.PileGrid[2];
  data.PileGrid.resize(5, row);
  QnbFile file = QnbFileOf(data, QnbSampleValues(), 11302);
  EXPECT_EQ(file.IndexOf("group line 1") - file.IndexOf("pile heading 0.1"), 54u);
  Imported in = Import(file);
  ExpectReadToTheEnd(in, file);
  for (std::size_t k = 1; k <= 3; ++k)
    for (std::size_t i = 1; i <= 4; ++i)
      EXPECT_EQ(in.data.PileGrid[i].Piles[k].dimensions.PileLength, data.PileGrid[0].Piles[k].dimensions.PileLength);
}

TEST(SisterImport, RefusalsOfTheLines) {
  struct Case {
    const char* what;
    std::function<void(QnbFile&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"line 3 of 0", [](QnbFile& f) { f.Replace("pier type", QnbField(0)); }, "PC桟橋では対応しておりません"},
      {"line 3 empty", [](QnbFile& f) { f.Replace("pier type", ""); }, "PC桟橋では対応しておりません"},
      {"line 3 abc", [](QnbFile& f) { f.Replace("pier type", "abc"); }, "PC桟橋では対応しておりません"},
      // A field that holds anything but one number is read as no number at
      // all: the file is refused at its line, not read as the number's
      // first digits or as 0.
      {"version empty", [](QnbFile& f) { f.Replace("version", ""); },
       "開こうとしているファイルは壊れています（1 行目の「バージョン番号」の 1 番目の値がありません）。"
       "\r読み込みを中止しました"},
      {"version abcde", [](QnbFile& f) { f.Replace("version", "abcde"); },
       "開こうとしているファイルは壊れています（1 行目の「バージョン番号」の 1 番目の値「abcde」が数値ではありません）。"
       "\r読み込みを中止しました"},
      {"a field \"1 2\"", [](QnbFile& f) { f.Replace("top elevation", "        1 2"); },
       "開こうとしているファイルは壊れています（34 行目の 1 番目の値「1 2」が数値ではありません）。\r読み込みを中止しました"},
      {"a field \"2x.5\"", [](QnbFile& f) { f.Replace("top elevation", "       2x.5"); },
       "開こうとしているファイルは壊れています（34 行目の 1 番目の値「2x.5」が数値ではありません）。\r読み込みを中止しました"},
      {"a second field of asterisks", [](QnbFile& f) { f.Replace("member factor 2", QnbField(9.5) + "      *****"); },
       "開こうとしているファイルは壊れています（21 行目の 2 番目の値「*****」が数値ではありません）。\r読み込みを中止しました"},
      // A field left empty or cut off by the end of its line would import
      // as 0, and 1E+308 fits the columns but no field written out.
      {"an empty field", [](QnbFile& f) { f.Replace("top elevation", ""); },
       "開こうとしているファイルは壊れています（34 行目の 1 番目の値がありません）。\r読み込みを中止しました"},
      {"a blank second field", [](QnbFile& f) { f.Replace("member factor 2", QnbField(9.5) + "           "); },
       "開こうとしているファイルは壊れています（21 行目の 2 番目の値がありません）。\r読み込みを中止しました"},
      {"a second field cut off", [](QnbFile& f) { f.Replace("member factor 2", QnbField(9.5)); },
       "開こうとしているファイルは壊れています（21 行目の 2 番目の値がありません）。\r読み込みを中止しました"},
      {"a field of 1E+308", [](QnbFile& f) { f.Replace("top elevation", "     1E+308"); },
       "開こうとしているファイルは壊れています（34 行目の 1 番目の値「1E+308」は欄に収まる数ではありません）。"
       "\r読み込みを中止しました"},
      {"a K2 height of blanks", [](QnbFile& f) { f.Replace("surcharge 3", "       12.5          1           "); },
       "開こうとしているファイルは壊れています（{K2} 行目の 3 番目の値がありません）。\r読み込みを中止しました"},
      {"an empty count", [](QnbFile& f) { f.Replace("par rows", ""); },
       "開こうとしているファイルは壊れています（45 行目の法線平行方向の杭の列数が数値ではありません）。"
       "\r読み込みを中止しました"},
      {"a plan length \"12abc\"", [](QnbFile& f) { f.Replace("plan length", "      12abc"); },
       "開こうとしているファイルは壊れています（32 行目の平面形状の延長が数値ではありません）。\r読み込みを中止しました"},
      // A plan dimension the project file cannot hold, or a negative one.
      {"a plan width of 1.0E+308", [](QnbFile& f) { f.Replace("plan width", "   1.0E+308"); },
       "開こうとしているファイルは壊れています（33 行目の 1 番目の値「1.0E+308」は欄に収まる数ではありません）。"
       "\r読み込みを中止しました"},
      {"a plan length of 99999999", [](QnbFile& f) { f.Replace("plan length", QnbField(99999999)); },
       "開こうとしているファイルは壊れています（32 行目の平面形状の延長 99999999 は大きすぎます）。\r読み込みを中止しました"},
      {"a negative plan length", [](QnbFile& f) { f.Replace("plan length", QnbField(-12.5)); },
       "開こうとしているファイルは壊れています（32 行目の平面形状の延長 -12.5 が負の値です）。\r読み込みを中止しました"},
      {"21 parallel rows", [](QnbFile& f) { f.Replace("par rows", QnbField(21)); }, "杭の最大本数は２０本までです"},
      {"30000 perpendicular rows", [](QnbFile& f) { f.Replace("perp rows", QnbField(30000)); },
       "杭の最大本数は２０本までです"},
      {"-1 parallel rows", [](QnbFile& f) { f.Replace("par rows", QnbField(-1)); },
       "開こうとしているファイルは杭の列数が正しくないため読み込めません"},
      // A code with a fraction or beyond 16 bits would be stored rounded or
      // not at all: a code the sister file never held.
      {"a code of 2.5", [](QnbFile& f) { f.Replace("limit state", QnbField(2.5)); },
       "開こうとしているファイルは壊れています（{LS} 行目の 2.5 は整数の欄に収まりません）。\r読み込みを中止しました"},
      {"a code of -0.5", [](QnbFile& f) { f.Replace("limit state", QnbField(-0.5)); },
       "開こうとしているファイルは壊れています（{LS} 行目の -0.5 は整数の欄に収まりません）。\r読み込みを中止しました"},
      {"a code of 40000", [](QnbFile& f) { f.Replace("limit state", QnbField(40000)); },
       "開こうとしているファイルは壊れています（{LS} 行目の 40000 は整数の欄に収まりません）。\r読み込みを中止しました"},
      // The forms run time's radix numbers and D exponent are no writer's.
      {"a plan length &H1F", [](QnbFile& f) { f.Replace("plan length", "      &H1F"); },
       "開こうとしているファイルは壊れています（32 行目の平面形状の延長が数値ではありません）。\r読み込みを中止しました"},
      {"a top elevation 2.5D2", [](QnbFile& f) { f.Replace("top elevation", "     2.5D2"); },
       "開こうとしているファイルは壊れています（34 行目の 1 番目の値「2.5D2」が数値ではありません）。\r読み込みを中止しました"},
      // A number wider than its field runs on into the next one's columns:
      // a factor of 1 000 written over 13 columns reads as 10 in 11.
      {"a factor of 1 000 over 13 columns", [](QnbFile& f) { f.Replace("member factor 2", QnbField(9.5) + "     1000.00"); },
       "開こうとしているファイルは壊れています（21 行目の 2 番目の値「1000.00」は欄に収まる数ではありません）。"
       "\r読み込みを中止しました"},
      {"cut after the corrosion block", [](QnbFile& f) { f.CutAfter("corrosion 3.3"); },
       "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
      {"cut before the last coefficient", [](QnbFile& f) { f.CutAfter("coefficient 2.1"); },
       "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
      {"cut inside the head block", [](QnbFile& f) { f.CutAfter("title"); },
       "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
      {"no line at all", [](QnbFile& f) { f.lines.clear(); },
       "開こうとしているファイルは途中で終わっています。\r読み込みを中止しました"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QnbFile file = QnbFileOf(QnbSampleInput(), QnbSampleValues(), 11303);
    std::string message = c.message;
    if (const std::size_t k2 = message.find("{K2}"); k2 != std::string::npos)
      message.replace(k2, 4, std::to_string(file.IndexOf("surcharge 3") + 1));
    if (const std::size_t ls = message.find("{LS}"); ls != std::string::npos)
      message.replace(ls, 4, std::to_string(file.IndexOf("limit state") + 1));
    c.change(file);
    Imported in = Import(file);
    EXPECT_TRUE(in.result.refused);
    EXPECT_EQ(in.result.refusal.message, message);
    EXPECT_EQ(in.result.refusal.title, "データエラー");
  }
}

// Pile rows of 20 in both directions are the most the program holds.
TEST(SisterImport, TwentyRowsEachWayAreTaken) {
  InputData data = QnbSampleInput();
  data.pier.PileRowsPar = 20;
  data.pier.PileRowsPerp = 20;
  data.pier.PileSpacingPar.assign(22, 0.0);
  data.pier.PileSpacingPerp.assign(22, 0.0);
  data.pier.SavedPileSpacingPar.assign(22, 0.0);
  data.pier.SavedPileSpacingPerp.assign(22, 0.0);
  ResizePileGrid(data.PileGrid, 20, 20, false);
  QnbFile file = QnbFileOf(data, QnbSampleValues(), 11303);
  Imported in = Import(file);
  ExpectReadToTheEnd(in, file);
  EXPECT_EQ(in.data.PileGrid.size(), 21u);
  EXPECT_EQ(in.data.PileGrid[20].Piles.size(), 21u);
}

}  // namespace
}  // namespace dravik::kelvane
