// The effect tables and CEK_FLG, byte for byte: CP932 labels, printf
// conversions, CR LF on every line.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

#include "fennick/effect_control_files.h"
#include "fennick/effect_result_files.h"
#include "platform/cp932.h"
#include "test_cases.h"

namespace dravik::fennick {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;
using testing::TempFolder;

TEST(ResultLabels, AreTheCp932BytesOfTheJapaneseLabels) {
  EXPECT_EQ(platform::Cp932ToUtf8(kActingCountLabel), "荷重作用数");
  EXPECT_EQ(platform::Cp932ToUtf8(kDirectionLabels[0]), "全幅");
  EXPECT_EQ(platform::Cp932ToUtf8(kDirectionLabels[1]), "全長");
  EXPECT_EQ(platform::Cp932ToUtf8(kSignLabels[0]), "正");
  EXPECT_EQ(platform::Cp932ToUtf8(kSignLabels[1]), "負");
}

TEST(EffectFlag, LayoutOfCalFlag) {
  TempFolder dir;
  CEffectDoc doc;
  doc.DataName = "\x83\x66\x81\x5b\x83\x5e 1";  // データ 1 (0x5C trail byte kept)
  doc.CalFlagDirection = 0;
  doc.CalFlagDesignMethod = 1;
  doc.SelectedBeamLine = 7;
  ASSERT_TRUE(WriteEffectFlag(dir.path(), doc));
  EXPECT_EQ(ReadBytes(dir.path() / "CEK_FLG"),
            "          0\r\n\x83\x66\x81\x5b\x83\x5e 1\r\n          0          1\r\n          7\r\n");
  doc.SelectedBeamLine = 12;
  ASSERT_TRUE(WriteEffectFlag(dir.path(), doc));
  EXPECT_EQ(ReadBytes(dir.path() / "CEK_FLG"),
            "          0\r\n\x83\x66\x81\x5b\x83\x5e 1\r\n          0          1\r\n         12\r\n");
}

// One vehicle, two checking points (one support line, one span line), with
// hand-made results.
CEffectDoc ResultDoc() {
  CEffectDoc doc;
  doc.InfluenceSettlement = 1;
  doc.CraneInfluenceOption = 0;
  doc.SupportLineCount = 3;  // odd: the last support value is not in jtp_data.csv
  doc.SpanLineCount = 1;
  doc.CheckingPointCount = 4;
  CEffectVehicle v;
  v.Series = 1;
  v.Condition = 1;
  v.Name = "\x83\x74\x83\x48\x81\x5b\x83\x4e";  // フォーク
  v.WidthExtent = 2.5;
  v.LengthExtent = 4.0;
  v.ExtraValue = 12.0;
  v.RatedLoad = 30.0;
  v.LoadLines[0].AxleCount = 0;
  v.LoadLines[1].AxleCount = 1;
  v.LoadLines[1].Ordinates[0] = 1.5;
  v.LoadLines[1].Products[0] = 20.0;
  // Turned end for end, its axle stands 2.5 from the start.
  BuildReversedLoadLines(v);
  for (int k = 0; k < 2; ++k) {
    for (int s = 0; s < 2; ++s) {
      for (int i = 0; i < 4; ++i) {
        for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
          PlacementList list;
          double value = 0.0;
          if (k == 1 && s == 0 && i == 0 && kind == ForceKind::Moment) {
            CLoadPlacement p;
            p.AxleCount = 1;
            p.StartPosition = 1.0;
            p.Reversed = 1;
            p.Positions[0] = 3.5;
            p.Ordinates[0] = 0.1234567;
            p.Products[0] = 2.469134;
            list.push_back(p);
            value = 2.469134;
          }
          if (kind == ForceKind::Shear) value = 100.0 * k + 10.0 * s + i;
          if (kind == ForceKind::Moment && list.empty()) value = -(100.0 * k + 10.0 * s + i);
          v.AddPlacementList(k, s, kind, list, value);
        }
      }
    }
  }
  doc.Vehicles.push_back(v);
  return doc;
}

TEST(EffectFiles, MomentTable) {
  TempFolder dir;
  ASSERT_TRUE(WriteEffectFiles(dir.path(), ResultDoc()));
  const std::string name = "\x83\x74\x83\x48\x81\x5b\x83\x4e";
  const std::string count = kActingCountLabel;
  const std::string d0 = kDirectionLabels[0], d1 = kDirectionLabels[1], s0 = kSignLabels[0], s1 = kSignLabels[1];
  std::string expected = "1,1,0\r\n2.500,4.000,1," + name + "\r\n0\r\n";
  expected += "4," + name + " - " + d0 + " - " + s0 + "\r\n";
  for (int i = 0; i < 4; ++i) expected += "0," + count + ",-" + std::to_string(i) + ".000\r\n";
  expected += "4," + name + " - " + d0 + " - " + s1 + "\r\n";
  for (int i = 0; i < 4; ++i) expected += "0," + count + ",-" + std::to_string(10 + i) + ".000\r\n";
  expected += "1\r\n1.500,20.000\r\n";
  expected += "4," + name + " - " + d1 + " - " + s0 + "\r\n";
  expected += "1," + count + ",2.469\r\n1,1.000,1\r\n3.500,0.123457,2.469\r\n";
  for (int i = 1; i < 4; ++i) expected += "0," + count + ",-" + std::to_string(100 + i) + ".000\r\n";
  expected += "4," + name + " - " + d1 + " - " + s1 + "\r\n";
  for (int i = 0; i < 4; ++i) expected += "0," + count + ",-" + std::to_string(110 + i) + ".000\r\n";
  EXPECT_EQ(ReadBytes(dir.path() / "cj_m_ek.csv"), expected);
}

TEST(EffectFiles, ShearTableHasNoVehicleLines) {
  TempFolder dir;
  ASSERT_TRUE(WriteEffectFiles(dir.path(), ResultDoc()));
  const std::string bytes = ReadBytes(dir.path() / "cj_s_ek.csv");
  const std::string name = "\x83\x74\x83\x48\x81\x5b\x83\x4e";
  const std::string head = "1\r\n4," + name + " - " + kDirectionLabels[0] + " - " + kSignLabels[0] + "\r\n0," +
                           kActingCountLabel + ",0.000\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  const std::string tail = "0," + std::string(kActingCountLabel) + ",113.000\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

// Many checking points, the two large tables written side by side: both
// are written whole, and whichever is refused, at its first checking point,
// half way or at its last block, no table of the run is left (the tables of
// a run are one result).
TEST(EffectFiles, ManyCheckingPointsAreWrittenWhicheverTableEndsFirst) {
  constexpr int kPoints = 1500;
  struct Case {
    const char* name;
    ForceKind refused;
    int block;  // 2k + s; −1: nothing refused
    int point;
  };
  const Case cases[] = {{"both written", ForceKind::Moment, -1, 0},
                        {"moment refused at its first point", ForceKind::Moment, 0, 0},
                        {"moment refused half way", ForceKind::Moment, 0, kPoints / 2},
                        {"shear refused in its last block", ForceKind::Shear, 3, kPoints - 1}};
  // The moment table also holds the vehicle and its load lines (one axle of
  // nothing each), and the moments are the shears negated.
  auto table = [&](bool shear) {
    std::string expected = shear ? "1\r\n" : "1,0,0\r\n0.000,0.000,0,V\r\n";
    for (int k = 0; k < 2; ++k) {
      if (!shear) expected += "1\r\n0.000,0.000\r\n";
      for (int s = 0; s < 2; ++s) {
        expected += std::to_string(kPoints) + ",V - " + kDirectionLabels[k] + " - " + kSignLabels[s] + "\r\n";
        for (int i = 0; i < kPoints; ++i) {
          expected += "0," + std::string(kActingCountLabel) + "," + (shear || i == 0 ? "" : "-") +
                      std::to_string(i) + ".000\r\n";
        }
      }
    }
    return expected;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEffectDoc doc;
    doc.SpanLineCount = kPoints;
    doc.CheckingPointCount = kPoints;
    CEffectVehicle v;
    v.Name = "V";
    v.LoadLines[0].AxleCount = 1;
    v.LoadLines[1].AxleCount = 1;
    for (int k = 0; k < 2; ++k) {
      for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < kPoints; ++i) {
          v.AddPlacementList(k, s, ForceKind::Moment, {}, -i);
          v.AddPlacementList(k, s, ForceKind::Shear, {}, i);
        }
      }
    }
    const bool refused = c.block >= 0;
    if (refused) {
      auto& values = c.refused == ForceKind::Moment ? v.MomentValues : v.ShearValues;
      values[static_cast<std::size_t>(c.block)][static_cast<std::size_t>(c.point)] =
          std::numeric_limits<double>::infinity();
    }
    doc.Vehicles.push_back(v);
    TempFolder dir;
    const Status status = WriteEffectFiles(dir.path(), doc);
    EXPECT_EQ(static_cast<bool>(status), !refused);
    if (!refused) {
      EXPECT_EQ(ReadBytes(dir.path() / "cj_s_ek.csv"), table(true));
      EXPECT_EQ(ReadBytes(dir.path() / "cj_m_ek.csv"), table(false));
    } else {
      EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
  }
}

// A run whose tables cannot all be written leaves no table of its own
// beside those of the run before it: whether the moment table, the shear
// table or jtp_data.csv fails, by a number the files may not hold or a file
// that cannot be replaced, each table is the old one or none.
TEST(EffectFiles, ATableThatCannotBeWrittenLeavesTheOldTablesAsTheyWere) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<void(CEffectDoc&, const std::filesystem::path&)> spoil;
  } const cases[] = {
      {"moment value", [&](CEffectDoc& d, const auto&) { d.Vehicles[0].MomentValues[3][2] = inf; }},
      {"shear value", [&](CEffectDoc& d, const auto&) { d.Vehicles[0].ShearValues[0][0] = inf; }},
      {"vehicle line", [&](CEffectDoc& d, const auto&) { d.Vehicles[0].ExtraValue = inf; }},
      {"moment table not made",
       [](CEffectDoc&, const std::filesystem::path& dir) {
         std::filesystem::remove(dir / "cj_m_ek.csv");
         std::filesystem::create_directory(dir / "cj_m_ek.csv");
       }},
      {"load positions not made",
       [](CEffectDoc&, const std::filesystem::path& dir) {
         std::filesystem::remove(dir / "jtp_data.csv");
         std::filesystem::create_directory(dir / "jtp_data.csv");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    for (const char* name : {"cj_m_ek.csv", "cj_s_ek.csv", "jtp_data.csv"}) {
      WriteBytes(dir.path() / name, std::string("old ") + name + "\r\n");
    }
    CEffectDoc doc = ResultDoc();
    c.spoil(doc, dir.path());
    ASSERT_FALSE(WriteEffectFiles(dir.path(), doc));
    int left = 0;
    for (const char* name : {"cj_m_ek.csv", "cj_s_ek.csv", "jtp_data.csv"}) {
      const std::filesystem::path file = dir.path() / name;
      if (!std::filesystem::exists(file)) continue;
      ++left;
      if (std::filesystem::is_directory(file)) continue;
      EXPECT_EQ(ReadBytes(file), std::string("old ") + name + "\r\n") << name;
    }
    // Nothing else is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              left);
  }
}

TEST(EffectFiles, LoadPositionTable) {
  TempFolder dir;
  ASSERT_TRUE(WriteEffectFiles(dir.path(), ResultDoc()));
  // Support part: 3 / 2 = 1 support (points 0 and 1), shear then moment;
  // span part: point 3.
  std::string expected = "1\r\n1,1,12.000,30.000\r\n";
  expected += "1\r\n0.000,-0.000,1.000,-1.000\r\n";
  expected += "1\r\n10.000,-10.000,11.000,-11.000\r\n";
  expected += "1\r\n100.000,2.469,101.000,-101.000\r\n";
  expected += "1\r\n110.000,-110.000,111.000,-111.000\r\n";
  expected += "1\r\n3.000,-3.000\r\n1\r\n13.000,-13.000\r\n1\r\n103.000,-103.000\r\n1\r\n113.000,-113.000\r\n";
  EXPECT_EQ(ReadBytes(dir.path() / "jtp_data.csv"), expected);
}

// A governing value or axle figure the run files may not hold refuses its
// table naming the line (counted by hand from the layout of MomentTable),
// whichever checking point of whichever block it stands in; no table is
// left half written.
TEST(EffectFiles, NumberTheFilesMayNotHoldRefusesItsTableNamingTheLine) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    ForceKind kind;
    int k, s, i;
    bool axleOrdinate;  // else the governing value
    double value;
    const char* message;
  } const cases[] = {
      {ForceKind::Moment, 1, 1, 2, false, inf, "cj_m_ek.csv line 26 would hold inf"},
      {ForceKind::Moment, 0, 0, 0, false, -inf, "cj_m_ek.csv line 5 would hold -inf"},
      {ForceKind::Moment, 1, 0, 0, true, std::nan(""), "cj_m_ek.csv line 19 would hold nan"},
      {ForceKind::Moment, 0, 1, 3, false, 2e15, "cj_m_ek.csv line 13 would hold 2e+15"},
      {ForceKind::Shear, 0, 0, 0, false, inf, "cj_s_ek.csv line 3 would hold inf"},
      {ForceKind::Shear, 1, 1, 3, false, inf, "cj_s_ek.csv line 21 would hold inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder dir;
    CEffectDoc doc = ResultDoc();
    CEffectVehicle& v = doc.Vehicles[0];
    const int slot = 2 * c.k + c.s;
    if (c.axleOrdinate) {
      v.MomentLists[slot][c.i].Ordinates[0] = c.value;
    } else if (c.kind == ForceKind::Moment) {
      v.MomentValues[slot][c.i] = c.value;
    } else {
      v.ShearValues[slot][c.i] = c.value;
    }
    const Status status = WriteEffectFiles(dir.path(), doc);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(c.message), std::string::npos) << status.error();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (c.kind == ForceKind::Moment ? "cj_m_ek.csv" : "cj_s_ek.csv")));
  }
}

// A figure of a later vehicle's lines, written after the formatted lines of
// the checking points, is refused naming its own line too (counted from the
// layout of MomentTable: 27 lines for the first vehicle).
TEST(EffectFiles, NumberOfALaterVehicleRefusesItsTableNamingTheLine) {
  TempFolder dir;
  CEffectDoc doc = ResultDoc();
  doc.Vehicles.push_back(doc.Vehicles[0]);
  doc.Vehicles[1].LengthExtent = std::numeric_limits<double>::infinity();
  const Status status = WriteEffectFiles(dir.path(), doc);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().find("cj_m_ek.csv line 28 would hold inf"), std::string::npos) << status.error();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "cj_m_ek.csv"));
}

TEST(EffectFiles, NoVehicles) {
  TempFolder dir;
  CEffectDoc doc;
  doc.InfluenceSettlement = 0;
  doc.CraneInfluenceOption = 1;
  ASSERT_TRUE(WriteEffectFiles(dir.path(), doc));
  EXPECT_EQ(ReadBytes(dir.path() / "cj_m_ek.csv"), "0,0,1\r\n");
  EXPECT_EQ(ReadBytes(dir.path() / "cj_s_ek.csv"), "0\r\n");
  EXPECT_EQ(ReadBytes(dir.path() / "jtp_data.csv"), "0\r\n");
}

}  // namespace
}  // namespace dravik::fennick
