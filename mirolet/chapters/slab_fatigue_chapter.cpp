// WDX_043GK.PDT "床版－疲労限界状態設計法": the model handling loads and the
// fatigue formulas, the stresses of every panel with its handling counts,
// and per panel four check pages (direction x part) with the damage table,
// the steel and concrete checks and, on one span page, the punching-shear
// fatigue check.

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/fatigue_check_rule.h"
#include "mirolet/chapters/slab_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

// Printed as bw in the stress table only; the stresses beside it are read from the panel record
// and do not follow a change made here.
constexpr double kFatigueMemberWidth = 1000.0;  // mm

// The handling-load kinds: their names and count templates with the number
// of count fields each template holds. The gantry-crane kinds show one
// count; a kind the data do not name shows no name and no count template.
struct HandlingKind {
  // Passed to Sj without a test, so an unnamed kind carries an empty string here and not a null
  // pointer.
  const char* name;
  // Null means that no count table is placed; the stress pages test for this before use.
  const char* countTemplate;
  // Must equal the number of count rows in the template. WDX_GKHP1 has a head row and five count
  // rows, hence 5; a larger value would address fields the table does not have.
  int fields;
};

// Maps the kind stored in the panel record to its texts. Values outside 0 to 4, negative ones
// included, take the default branch, so callers need no range check of their own.
HandlingKind HandlingKindOf(int kind) {
  switch (kind) {
    case 0: return {"トラック・トレーラー", "WDX_GKHP0.PFM", 2};
    case 1: return {"フォークリフト", "WDX_GKHP1.PFM", 5};
    case 2: return {"トラッククレーン(アウトリガー)", "WDX_GKHP2.PFM", 2};
    case 3: return {"ガントリークレーン(横行)", "WDX_GKHP3.PFM", 1};
    case 4: return {"ガントリークレーン(走行)", "WDX_GKHP4.PFM", 1};
    default: return {"", nullptr, 0};
  }
}

// Meant for ratios of checks that ran. A skipped check leaves a ratio of 0, which would pass here,
// so checkLine prints the mark instead of calling this.
std::string_view FatigueRatioVerdict(double ratio) { return Verdict(RatioPasses(ratio), "O.K.", "N.G."); }

// The mark of a value of a check that did not run.
std::string NotChecked() { return Sj("───"); }

}  // namespace

// The fields the chapter's templates and its fills share; the stress
// table's rows are offsets in a column (slab_tables.h).
namespace slab_fatigue {
// WDX_GKH05, the head of a panel's stress page: the panel, the handling load.
constexpr int kPanelName = 0;
constexpr int kHandlingLoad = 1;
// WDX_GKHP0 to WDX_GKHP5: the counts of the load states from field 0 on.
constexpr int kFirstCount = 0;
// WDX_GKH11, the stresses by direction and place.
constexpr int kWidth = 0;
constexpr int kDepth = 1;
constexpr int kBars = 2;
// The bars take one text with diameters and pitch at offset 2, and the steel area follows at 4;
// this chapter fills no offset 3.
constexpr int kSteelUsed = 4;
// Offsets 5 to 7 belong to the permanent load and 8 to 10 to the variable load. They match the
// last index, 0 and 1, of the moment and stress arrays in the panel record.
constexpr int kPermanentMoment = 5;
constexpr int kPermanentSteelStress = 6;
constexpr int kPermanentConcreteStress = 7;
constexpr int kVariableMoment = 8;
constexpr int kVariableSteelStress = 9;
constexpr int kVariableConcreteStress = 10;
// WDX_GKH12, the head of a check page: the panel, the direction, the place.
constexpr int kCheckPanel = 0;
constexpr int kCheckDirection = 1;
constexpr int kCheckPlace = 2;
// WDX_GKH13: σsrd, σcrd and B.
constexpr int kSigmaSrd = 0;
constexpr int kSigmaCrd = 1;
constexpr int kB = 2;
// WDX_GKH15, a load state's row: ni, σsri, ni(σsri/σsrd)^(1/κ), σcri, ni·10^α.
constexpr int kRowCycles = 0;
// The row alternates between range and weighted count, steel first and concrete second, in the
// order of the columns of the WDX_GKH14 head.
constexpr int kRowSigmaSr = 1;
constexpr int kRowSteelCycles = 2;
constexpr int kRowSigmaCr = 3;
constexpr int kRowConcreteCycles = 4;
// WDX_GKH17: Ns and Nc.
constexpr int kNs = 0;
constexpr int kNc = 1;
// WDX_GKH18: fsrd and fcrd.
constexpr int kFsrd = 0;
constexpr int kFcrd = 1;
// WDX_GKH19, the steel's and the concrete's check lines: γi, σ, f, γb, the
// ratio, its sign and the verdict from each line's first field.
constexpr int kSteelCheckLine = 0;
constexpr int kConcreteCheckLine = 10;
constexpr int kCheckGi = 0;
constexpr int kCheckStress = 1;
constexpr int kCheckStrength = 2;
constexpr int kCheckGb = 3;
constexpr int kCheckRatio = 4;
constexpr int kCheckSign = 5;
constexpr int kCheckVerdict = 6;
// WDX_GKH22, the punching shear: the load's two sides and w, Vpd, Vpcd, Vrd
// and Vrpd.
constexpr int kLoadWidth = 0;
constexpr int kLoadLength = 1;
constexpr int kUniformLoad = 2;
constexpr int kVpd = 3;
constexpr int kVpcd = 4;
constexpr int kVrd = 5;
constexpr int kVrpd = 6;
// WDX_GKH23, its check line: γi, Vrd, Vrpd, the ratio, its sign, the verdict.
constexpr int kPunchGi = 0;
// Field numbers start again at 0 because they count within the template placed last. Vrd and Vrpd
// thus have one number here and another in WDX_GKH22, and mixing the two sets fills the wrong
// places.
constexpr int kPunchVrd = 1;
constexpr int kPunchVrpd = 2;
constexpr int kPunchRatio = 3;
constexpr int kPunchSign = 4;
constexpr int kPunchVerdict = 5;
}  // namespace slab_fatigue

// Writes the templates, then builds the chapter from the panel records in WriteSlabFatigueData. A
// template failure ends the call before the chapter file is started.
Status ReportGenerator::WriteSlabFatigueChapter() {
  if (auto s = WriteSlabFatigueTemplates(); !s) return s;
  return WriteChapterFile("WDX_043GK.PDT", Sj("床版－疲労限界状態設計法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M1", Sj("床版－疲労限界状態設計法"));
    c.PlaceOnNewPage("WDX_GKH99.PFM");
    WriteSlabFatigueData(c);
    return {};
  });
}

// Collects the status of every write and reports through FirstFailure at the end, so one failed
// template does not keep the others from being written. Field marks and fills share the
// slab_fatigue constants, which keeps the two sides in step when a field moves.
Status ReportGenerator::WriteSlabFatigueTemplates() {
  using namespace slab_fatigue;
  const auto& d = ProgramFolder();
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH00.PFM", {"", "　桟橋上部工疲労限界状態モデル荷重", ""}));
  static const char* const kRow9 = "0010,@,@,1111,1101";
  // A fixed explanatory table without field marks. The gantry-crane rows use the second and third
  // columns for movement and rail side; the other rows mark both with @. The row count of 18
  // includes the head row.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_GKH50.PFM", "18,5,1,0", "12,3,5,35,30",
      {{"3,@,@,3,3", "種　　　　類,@,@,変　　動　　荷　　重,作用反復回数　(回/年)", "0212,@,@,1212,1202"},
       {"3,@,@,3,3", ",@,@,,(取扱総貨物量 x 0.5)", "0011,@,@,1011,1001"},
       {"3,@,@,3,3", ",@,@,P1 - P2,──────────", "0010,@,@,1010,1000"},
       {"3,@,@,3,3", "トラッククレーン,@,@,,(定格荷重 x 0.2)", "0010,@,@,1110,1100"},
       {"3,@,@,3,3", ",@,@,,(取扱総貨物量 x 0.5)", "0010,@,@,1011,1001"},
       {"3,@,@,3,3", ",@,@,P3 - P4,──────────", "0010,@,@,1010,1000"},
       {"3,@,@,3,3", ",@,@,,(定格荷重 x 0.2)", "0110,@,@,1110,1100"},
       {"3,@,@,3,3", ",@,@,最 大 輪 荷 重,(取扱総貨物量/定格荷重) x 0.4", "0011,@,@,1111,1101"},
       {"3,@,@,3,3", ",@,@,最大輪荷重 x 0.9,(取扱総貨物量/定格荷重) x 0.4", kRow9},
       {"3,@,@,3,3", "フォークリフト,@,@,最大輪荷重 x 0.8,(取扱総貨物量/定格荷重) x 0.4", kRow9},
       {"3,@,@,3,3", ",@,@,最大輪荷重 x 0.7,(取扱総貨物量/定格荷重) x 0.4", kRow9},
       {"3,@,@,3,3", ",@,@,空荷時輪荷重,(取扱総貨物量/定格荷重) x 1.6", "0110,@,@,1111,1101"},
       {"3,@,@,3,3", "トラック・,@,@,最 大 輪 荷 重,取扱総貨物量/定格荷重", "0011,@,@,1111,1101"},
       {"3,@,@,3,3", "トレーラー,@,@,空荷時輪荷重,取扱総貨物量/定格荷重", "0110,@,@,1111,1101"},
       {"3,3,3,3,3", ",横,海側,作業時最大輪荷重－作業時最小輪荷重,総取扱コンテナ数", "0011,1011,1111,1111,1101"},
       {"3,3,3,3,3", "ガントリー,行,陸側,作業時最大輪荷重－作業時最小輪荷重,総取扱コンテナ数", "0010,1010,1111,1111,1101"},
       {"3,3,3,3,3", "クレーン,走,海側,作業時最大輪荷重,600", "0010,1011,1111,1111,1101"},
       {"3,3,3,3,3", ",行,陸側,作業時最大輪荷重,600", "0110,1011,1111,1111,1101"}},
      "0310,1310,1310,1310,1300"));
  // Explains how the load states become one equivalent count N. With κ = 0.12 the steel exponent
  // 1/κ is about 8.33, so 1000 cycles at half the reference stress weigh 1000 × 0.5^8.33, about 3
  // cycles. A state at the full reference stress has ratio 1 for steel and α = 0 for concrete, and
  // counts in full.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH01.PFM",
      {"", "　マイナー則による等価繰返し回数", "", "　鉄筋の場合", "             $Sm$Z",
       "        N = Σ n$Si$Z(σ$Sri$Z/σ$Srd$Z)$U1/κ$Z", "            $Ui=1$Z", "", "  コンクリートの場合",
       "             $Sm$Z", "        N = Σ n$Si$Z・10$Uα$Z", "            $Ui=1$Z", "                                         K",
       "       α = B(σ$Sri$Z-σ$Srd$Z)  ,  B = ─────────", "                                  k$S1$Zf$Sd$Z(1 - σ$Sp$Z/f$Sd$Z)",
       "", "       N : 等価繰返し回数(疲労寿命)", "      k$S1$Z : 圧縮及び曲げ圧縮の場合 0.85      引張及び曲げ引張の場合 1.00",
       "       K : 17", "     σ$Sp$Z : 永久荷重による応力度", "      f$Sd$Z : コンクリートの設計強度",
       "    σ$Sri$Z : 変動荷重作用時の応力度", "    σ$Srd$Z : 変動荷重による最大応力度", ""}));
  // The gaps around the fractions are left for the shapes drawn by WDX_GKH02.PZK, which is laid
  // over this text. Adding or removing a line above a formula shifts the text but not the drawing.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH02.PFM",
      {"", "　曲げモーメントに対する検討", "", "　各設計疲労強度(f$Srd$Z)が各設計変動応力度(σ$Srd$Z)以上であることを確かめる", "",
       "    γ$Si$Zσ$Srd$Z/(f$Srd$Z/γ$Sb$Z) ≦ 1.0", "", "     γ$Si$Z : 構造物係数", "     γ$Sb$Z : 部材係数", "", "", "",
       "　異形鉄筋の設計疲労強度", "", "                 10$Uα$Z     σ$Ssp$Z", "     f$Ssrd$Z = 190 ──  1 - ──  / γ$Ss$Z",
       "                 N$Uκ$Z       f$Sud$Z", "", "    f$Ssrd$Z : 異形鉄筋の設計疲労強度", "      α : k$S0$Z(0.81 - 0.003φ)",
       "      κ : 0.12", "      φ : 鉄筋直径", "      k$S0$Z : 異形鉄筋のふしの形状係数", "     f$Sud$Z : 鉄筋の設計引張強度",
       "    σ$Ssp$Z : 永久荷重による応力度", "       N : 疲労寿命 (N ≦ 2×10$U6$Z)", "", "", "　コンクリートの設計疲労強度", "",
       "                     σ'$Sp$Z       logN", "     f$Scrd$Z = k$S1$Zf$Sd$Z 1 - ──   1 - ──",
       "                      f$Sd$Z         K", "", "    f$Scrd$Z : コンクリートの設計疲労強度",
       "      k$S1$Z : 圧縮及び曲げ圧縮の場合 0.85      引張及び曲げ引張の場合 1.00", "      f$Sd$Z : コンクリートの設計強度",
       "    σ'$Sp$Z : 3 / 4・σ$Sp$Z", "     σ$Sp$Z : 永久荷重による応力度", "       N : 疲労寿命 (N ≦ 2×10$U6$Z)",
       "       K : 17", ""}));
  {
    // The block ends the figure object's life once its commit status has joined the others.
    printdata::FigureFile f(ProgramFile("WDX_GKH02.PZK"));
    f.NameLine("WDX_GKH02.PZK");
    // The first number equals the 42 lines of WDX_GKH02.PFM, so it has to follow a change in that
    // line count.
    f.SizeLine("42 36");
    f.Triangle(1075, 1400, 1375, 1550, 1075, 1700, 3);
    f.Triangle(1525, 1700, 1225, 1550, 1525, 1400, 3);
    f.Triangle(825, 3000, 1125, 3150, 825, 3300, 3);
    f.Triangle(1275, 3300, 975, 3150, 1275, 3000, 3);
    f.Triangle(1375, 3000, 1675, 3150, 1375, 3300, 3);
    f.Triangle(1825, 3300, 1525, 3150, 1825, 3000, 3);
    done.push_back(f.Commit());
  }
  // The last factor of the formula makes the strength fall as N grows: log N = 5 gives 1 - 5/14 =
  // 0.64, log N = 6 gives 0.57.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH03.PFM",
      {"", "　せん断力に対する検討", "", "   設計押し抜きせん断疲労耐力(V$Srpd$Z)が",
       "   押し抜きせん断力の設計用値(V$Srd$Z)以上であることを確かめる", "", "    γ$Si$ZV$Srd$Z/V$Srpd$Z ≦ 1.0", "",
       "     γ$Si$Z : 構造物係数", "", "", "     V$Srpd$Z = V$Spcd$Z( 1 - V$Spd$Z / V$Spcd$Z )( 1 - logN/14 )", "",
       "    V$Spcd$Z : 設計押抜きせん断耐力             (kN)", "     V$Spd$Z : 永久荷重作用時の設計せん断力     (kN)",
       "       N : 疲労寿命(回)", "", ""}));
  // The second argument of FieldMark is the width kept for the value. The numeric formats in the
  // fill follow these widths, such as 7 here in the chapter for a \"%7.3f\" value.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH05.PFM",
      {"    " + FieldMark(kPanelName, 8) + "床版", "", "　    荷役荷重　" + FieldMark(kHandlingLoad, 41), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH06.PFM", {"   床版に作用する応力度", ""}));
  static const char* const kHead = "荷 役 荷 重 の 状 態,荷役回数(回)";
  // A count row: the state's name and its count, field kFirstCount + i.
  auto count = [](const char* state, int i) -> TableRowText {
    // State names may not contain a comma, since it separates the two cells. The index i counts
    // from 0 and has to follow the order of FatigueCycles, because the fill writes count i to
    // field kFirstCount + i.
    return {"3,3", std::string(state) + "," + FieldMark(kFirstCount + i), "0111,1101"};
  };
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP0.PFM", "3,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         count("最 大 輪 荷 重", 0), count("空荷時輪荷重", 1)},
                                        "0311,1301"));
  // The five states stand in the same order as the forklift rows of WDX_GKH50, from the full wheel
  // load down to the unloaded one.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP1.PFM", "6,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         count("最 大 輪 荷 重", 0), count("最大輪荷重 x 0.9", 1),
                                         count("最大輪荷重 x 0.8", 2), count("最大輪荷重 x 0.7", 3),
                                         count("空荷時輪荷重", 4)},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP2.PFM", "3,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         count("P1 - P2", 0), count("P3 - P4", 1)},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_GKHP3.PFM", "2,2,4,0", "34,18",
      {{"3,3", kHead, "0212,1202"}, count("作業時最大輪荷重－作業時最小輪荷重", 0)}, "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP4.PFM", "2,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"}, count("作業時最大輪荷重", 0)},
                                        "0311,1301"));
  // Used instead of the templates 0 to 4 when Conditions.GantryCraneTable is set; HandlingKindOf
  // does not name it.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP5.PFM", "2,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"}, count("総取扱コンテナ数", 0)},
                                        "0311,1301"));
  static const char* const kRow = "3,3,3,3,3";
  // The row count of 12 is two head rows plus ten SlabPlaceRow lines, each with four cells for two
  // directions and two places.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH11.PFM", "12,5,1,0", "22,15,15,15,15",
                                        {{"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         SlabPlaceRow("部 材 幅　　  bw(mm)", kWidth),
                                         SlabPlaceRow("有効高さ　   　d(mm)", kDepth),
                                         SlabPlaceRow("配筋 (鉄筋径と間隔)", kBars),
                                         SlabPlaceRow("使用鉄筋量　 A$Ss$Z(mm$U2$Z)", kSteelUsed),
                                         SlabPlaceRow("(永久荷重) M$Sd$Z (kN・m)", kPermanentMoment),
                                         SlabPlaceRow("(永久荷重)σ$Sps$Z(N/mm$U2$Z)", kPermanentSteelStress),
                                         SlabPlaceRow("(永久荷重)σ$Spc$Z(N/mm$U2$Z)", kPermanentConcreteStress),
                                         SlabPlaceRow("(変動荷重) M$Sd$Z (kN・m)", kVariableMoment),
                                         SlabPlaceRow("(変動荷重)σ$Sps$Z(N/mm$U2$Z)", kVariableSteelStress),
                                         SlabPlaceRow("(変動荷重)σ$Spc$Z(N/mm$U2$Z)", kVariableConcreteStress)},
                                        "0310,1311,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH12.PFM", {"    " + FieldMark(kCheckPanel, 8) + "床版      " + FieldMark(kCheckDirection, 12) + " - " +
                                                                    FieldMark(kCheckPlace, 6),
                                                                ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH13.PFM", {"    σ$Ssrd$Z = " + FieldMark(kSigmaSrd, 7) + " (N/mm$U2$Z) , σ$Scrd$Z = " + FieldMark(kSigmaCrd, 7) +
                               " (N/mm$U2$Z) , B = " + FieldMark(kB, 7)}));
  // Head, rows and totals are three templates with the same column widths, so they line up as one
  // table. The head is separate because it also serves as page header, and the row because it is
  // placed once per load state.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_GKH14.PFM", "1,5,4,0", "10,10,20,10,20",
      {{kRow, "n$Si$Z,σ$Ssri$Z,n$Si$Z(σ$Ssri$Z/σ$Ssrd$Z)$U1/κ$Z,σ$Scri$Z,n$Si$Z・10$Uα$Z", "0222,2212,1222,2212,1202"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH15.PFM", "1,5,4,0", "10,10,20,10,20",
                                        {{kRow,
                                          FieldMark(kRowCycles) + "," + FieldMark(kRowSigmaSr) + "," +
                                              FieldMark(kRowSteelCycles) + "," + FieldMark(kRowSigmaCr) + "," +
                                              FieldMark(kRowConcreteCycles),
                                          "0020,2010,1020,2010,1000"}}));
  // Ns and Nc stand in the third and fifth columns, under the weighted cycles they belong to.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH17.PFM", "1,5,4,0", "10,10,20,10,20",
                                        {{kRow, ",Ns," + FieldMark(kNs) + ",Nc," + FieldMark(kNc), "0022,2212,1222,2212,1202"}}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH18.PFM",
      {"                 f$Ssrd$Z = " + FieldMark(kFsrd, 7) + " (N/mm$U2$Z)  ,  f$Scrd$Z = " + FieldMark(kFcrd, 7) +
           " (N/mm$U2$Z)",
       ""}));
  // Both lines are built from the same offsets and differ in their first field. The concrete line
  // prints the factor 3 / 4 as fixed text, so its stress field takes the stress before that
  // reduction.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH19.PFM",
      {"      安全性の照査", "", "        鉄筋", "",
       "        " + FieldMark(kSteelCheckLine + kCheckGi, 4) + "・" + FieldMark(kSteelCheckLine + kCheckStress, 7) +
           " / (" + FieldMark(kSteelCheckLine + kCheckStrength, 7) + "・" + FieldMark(kSteelCheckLine + kCheckGb, 4) +
           ") = " + FieldMark(kSteelCheckLine + kCheckRatio, 6) + FieldMark(kSteelCheckLine + kCheckSign) +
           " 1.0  ・・・" + FieldMark(kSteelCheckLine + kCheckVerdict),
       "", "        コンクリート", "",
       "        " + FieldMark(kConcreteCheckLine + kCheckGi, 4) + "・(" +
           FieldMark(kConcreteCheckLine + kCheckStress, 7) + " x 3 / 4) / (" +
           FieldMark(kConcreteCheckLine + kCheckStrength, 7) + " / " + FieldMark(kConcreteCheckLine + kCheckGb, 4) +
           ") = " + FieldMark(kConcreteCheckLine + kCheckRatio, 6) + FieldMark(kConcreteCheckLine + kCheckSign) +
           " 1.0  ・・・" + FieldMark(kConcreteCheckLine + kCheckVerdict),
       "", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH20.PFM", {"", "    曲げに対する検討", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH21.PFM", {"", "    せん断力に対する検討", ""}));
  // The first line shows Vpd as a product of two load sides and a uniform load, and the second its
  // result.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH22.PFM",
      {"                 V$Spd$Z = " + FieldMark(kLoadWidth, 6) + " x " + FieldMark(kLoadLength, 6) + " x " +
           FieldMark(kUniformLoad, 6),
       "                     = " + FieldMark(kVpd, 7) + "  (kN)", "",
       "                V$Spcd$Z = " + FieldMark(kVpcd, 8) + " (kN) , V$Srd$Z = " + FieldMark(kVrd, 8) + " (kN)", "",
       "                V$Srpd$Z = " + FieldMark(kVrpd, 8) + " (kN)", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH23.PFM",
      {"      安全性の照査", "",
       "        " + FieldMark(kPunchGi, 5) + "・" + FieldMark(kPunchVrd, 8) + " / " + FieldMark(kPunchVrpd, 8) +
           "        = " + FieldMark(kPunchRatio, 6) + FieldMark(kPunchSign) + " 1.0  ・・・" + FieldMark(kPunchVerdict),
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH99.PFM", {""}));
  return FirstFailure(done);
}

// Places the fixed explanations first, then goes through the panels twice: once for the stress
// pages and once for the check pages. The values come from the panel records; apart from Vrd,
// which is multiplied out here, this method only formats, selects and judges them. Fields go to
// the template placed last, so each Place must come before its Field calls.
void ReportGenerator::WriteSlabFatigueData(printdata::ChapterFile& c) {
  using namespace slab_fatigue;
  const ReportConditions& k = Conditions;
  const std::string directionNames[2] = {Sj("法線平行方向"), Sj("法線直角方向")};
  const std::string partNames[2] = {Sj("支点部"), Sj("支間部")};

  c.Place("WDX_GKH00.PFM");
  c.Place("WDX_GKH50.PFM");
  c.Place("WDX_GKH01.PFM");
  // Text and drawing are placed in one call, because the shapes fit only over this text.
  c.PlaceWithFigure(false, "WDX_GKH02.PFM", "WDX_GKH02.PZK");
  c.Place("WDX_GKH03.PFM");
  c.Heading("M2", Sj("《疲労限界状態》"));
  // Opens the page on which the first panel's stresses follow.
  c.PlaceOnNewPage("WDX_GKH99.PFM");
  c.Place("WDX_GKH06.PFM");

  // Stress pages.
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    const HandlingKind kind = HandlingKindOf(p.FatigueLoadKind);
    // The first panel stays on the page opened above; a page break here as well would leave that
    // page with little more than its title.
    if (n == 0) {
      c.Place("WDX_GKH05.PFM");
    } else {
      c.PlaceOnNewPage("WDX_GKH05.PFM");
    }
    // The label number starts at 1, so the counter is raised before use; the second pass resets it
    // and numbers the panels alike.
    c.Field(kPanelName, SlabLabel(++n));
    c.Field(kHandlingLoad, Sj(kind.name));
    // This setting overrides the panel's kind for the count table, though the kind's name still
    // stands in the head. Only the first count is shown then.
    if (k.GantryCraneTable != 0) {
      c.Place("WDX_GKHP5.PFM");
      // The counts are taken from direction 0 and place 0 as representative of the panel; the
      // check pages print those of their own direction and place.
      c.Field(kFirstCount, Real("%8.0f", p.FatigueCycles[0][0][0]));
    } else if (kind.countTemplate != nullptr) {
      c.Place(kind.countTemplate);
      // Only the fields the count template holds: a kind of two states
      // shows its first two counts, a crane kind its one count.
      const int states = p.FatigueLoadKind >= 2 ? kind.fields : std::clamp(p.FatigueStateCount[0][0], 0, kind.fields);
      // For a truck, kind 0, a stored state count of 5 is cut to the template's 2 fields. A
      // forklift with 3 states fills 3 of its 5 fields and leaves the rest unfilled. Kinds 2 to 4
      // ignore the stored count and use their fixed number.
      for (int i = 0; i < states; ++i) c.Field(kFirstCount + i, Real("%8.0f", p.FatigueCycles[0][0][i]));
    }
    c.Place("WDX_GKH99.PFM");
    c.Place("WDX_GKH11.PFM");
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        // b is the first field of the column for this direction and place; the row offsets are
        // added to it.
        const int b = SlabColumn(d, q);
        c.Field(b + kWidth, Real("%4.0f", kFatigueMemberWidth));
        c.Field(b + kDepth, Real("%4.0f", p.SvcDepth[d][q]));
        c.Field(b + kBars, BarText(p.FatigueBarDia1[d][q], p.FatigueBarDia2[d][q]) + " " +
                               Real("%3.0f mm", p.FatigueBarPitch[d][q]));
        c.Field(b + kSteelUsed, Real("%6.1f", p.FatigueSteel[d][q]));
        c.Field(b + kPermanentMoment, Real("%7.2f", p.FatigueMoment[d][q][0]));
        c.Field(b + kPermanentSteelStress, Real("%7.3f", p.FatigueSteelStress[d][q][0]));
        c.Field(b + kPermanentConcreteStress, Real("%7.3f", p.FatigueConcreteStress[d][q][0]));
        c.Field(b + kVariableMoment, Real("%7.2f", p.FatigueMoment[d][q][1]));
        c.Field(b + kVariableSteelStress, Real("%7.3f", p.FatigueSteelStress[d][q][1]));
        c.Field(b + kVariableConcreteStress, Real("%7.3f", p.FatigueConcreteStress[d][q][1]));
      }
    }
    c.Place("WDX_GKH99.PFM");
  }

  // Check pages.
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    ++n;
    // The punching check appears once per panel, on the span page of the direction with the larger
    // equivalent count for concrete, because a larger N lowers the strength. With 120000 and
    // 150000 cycles it goes to direction 1; equal counts keep direction 0.
    const int punchDirection = p.FatigueLifeConcrete[0][1] < p.FatigueLifeConcrete[1][1] ? 1 : 0;
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        // Each combination of direction and place gets its own page, the first included, so a
        // panel takes at least four.
        c.PlaceOnNewPage("WDX_GKH12.PFM");
        c.Field(kCheckPanel, SlabLabel(n));
        c.Field(kCheckDirection, directionNames[d]);
        c.Field(kCheckPlace, partNames[q]);
        c.Place("WDX_GKH13.PFM");
        // The reference stresses are those of the variable load, index 1; index 0 holds the
        // permanent load.
        c.Field(kSigmaSrd, Real("%7.3f", p.FatigueSteelStress[d][q][1]));
        c.Field(kSigmaCrd, Real("%7.3f", p.FatigueConcreteStress[d][q][1]));
        c.Field(kB, Real("%7.3f", p.FatigueB[d][q]));
        c.Place("WDX_GKH14.PFM");
        // Keeps the column head in force while the rows are placed, so that it can be repeated if
        // they run onto another page.
        c.PageHeader("WDX_GKH14.PFM");
        // A negative count gives no rows and one above kMaxLoadStates is cut to it, which bounds
        // the index into the per-state arrays below.
        const int states = std::clamp(p.FatigueStateCount[d][q], 0, kMaxLoadStates);
        for (int i = 0; i < states; ++i) {
          c.Place("WDX_GKH15.PFM");
          c.Field(kRowCycles, Real("%8.0f", p.FatigueCycles[d][q][i]));
          c.Field(kRowSigmaSr, Real("%7.3f", p.FatigueSteelStressRange[d][q][i]));
          c.Field(kRowSteelCycles, Real("%8.0f", p.FatigueSteelCycles[d][q][i]));
          c.Field(kRowSigmaCr, Real("%7.3f", p.FatigueConcreteStressRange[d][q][i]));
          c.Field(kRowConcreteCycles, Real("%8.0f", p.FatigueConcreteCycles[d][q][i]));
        }
        // The totals are read from the record, not summed from the printed rows, so rounding in
        // the rows does not reach them.
        c.Place("WDX_GKH17.PFM");
        c.Field(kNs, Real("%8.0f", p.FatigueLifeSteel[d][q]));
        c.Field(kNc, Real("%8.0f", p.FatigueLifeConcrete[d][q]));
        // Released only after the totals, which still belong to the table. Left in force, the head
        // would also apply to the text and pages that follow.
        c.PageHeader("");
        c.Place("WDX_GKH99.PFM");
        c.Place("WDX_GKH20.PFM");
        // A column without cycles had no check (common/fatigue_check_rule.h):
        // its strength of 0 and its ratio of 0 are no result, and no O.K.
        const bool steelRan = section::SlabFatigueChecked(p.FatigueLifeSteel[d][q], p.FatigueSteelStrength[d][q],
                                                          p.FatigueSteelRatio[d][q]);
        // Steel and concrete are decided separately, so one line can show numbers while the other
        // shows the marks.
        const bool concreteRan = section::SlabFatigueChecked(
            p.FatigueLifeConcrete[d][q], p.FatigueConcreteStrength[d][q], p.FatigueConcreteRatio[d][q]);
        c.Place("WDX_GKH18.PFM");
        c.Field(kFsrd, steelRan ? Real("%7.3f", p.FatigueSteelStrength[d][q]) : NotChecked());
        c.Field(kFcrd, concreteRan ? Real("%7.3f", p.FatigueConcreteStrength[d][q]) : NotChecked());
        c.Place("WDX_GKH19.PFM");
        // γi・σ / (f / γb) = ratio ≦ 1.0 ・・・verdict from field `first` on;
        // a check that did not run keeps its form with its values marked.
        auto checkLine = [&](int first, bool ran, double stress, double strength, double ratio) {
          // Replaces numbers that only a completed check produces. The factors γi and γb bypass
          // it, because they are inputs and hold either way.
          const auto value = [&](const char* format, double v) { return ran ? Real(format, v) : NotChecked(); };
          c.Field(first + kCheckGi, Real("%4.2f", k.StructureFactor[5]));
          c.Field(first + kCheckStress, value("%7.3f", stress));
          c.Field(first + kCheckStrength, value("%7.3f", strength));
          c.Field(first + kCheckGb, Real("%4.2f", k.MemberFactor[3]));
          // The ratio text and its sign come from the same RelationTexts, so the two printed parts
          // agree. It is built for a skipped check too, but not used then.
          const RelationTexts t = RatioTexts("%6.3f", ratio);
          c.Field(first + kCheckRatio, ran ? t.Value : NotChecked());
          // A skipped check prints the plain sign of the formula, as there is no ratio to compare
          // with 1.0.
          c.Field(first + kCheckSign, ran ? ListSign(t, true) : Sj(" ≦"));
          c.Field(first + kCheckVerdict, ran ? std::string(FatigueRatioVerdict(ratio)) : NotChecked());
        };
        checkLine(kSteelCheckLine, steelRan, p.FatigueSteelStress[d][q][1], p.FatigueSteelStrength[d][q],
                  p.FatigueSteelRatio[d][q]);
        // Passes the unreduced variable stress, since the template adds the 3 / 4 itself. The
        // ratio is taken ready from the record and not recomputed from the printed numbers.
        checkLine(kConcreteCheckLine, concreteRan, p.FatigueConcreteStress[d][q][1], p.FatigueConcreteStrength[d][q],
                  p.FatigueConcreteRatio[d][q]);
        // q == 1 is the span, so of the four pages of a panel exactly one passes this test.
        if (q == 1 && d == punchDirection) {
          // Calculated once and printed in both the value block and the check line. The ratio
          // below comes from the record, so changing this product alone would make the printed
          // line disagree with its result.
          const double vrd = p.PunchWheelLoad * k.CheckHeadB[1][3];
          c.Place("WDX_GKH21.PFM");
          c.Place("WDX_GKH22.PFM");
          c.Field(kLoadWidth, Real("%6.3f", p.GoverningLoad[1]));
          c.Field(kLoadLength, Real("%6.3f", p.GoverningLoad[2]));
          c.Field(kUniformLoad, Real("%6.3f", p.UniformLoads[0]));
          // Read from the record; the product printed on the line above it is not evaluated here.
          c.Field(kVpd, Real("%7.3f", p.FatiguePermanentShear[d][q]));
          c.Field(kVpcd, Real("%8.3f", p.FatiguePunchCapacity[d][q]));
          c.Field(kVrd, Real("%8.3f", vrd));
          c.Field(kVrpd, Real("%8.3f", p.FatiguePunchStrength[d][q]));
          c.Place("WDX_GKH23.PFM");
          // The same γi as in the bending lines, but with three decimals, because this template
          // keeps a width of 5 instead of 4.
          c.Field(kPunchGi, Real("%5.3f", k.StructureFactor[5]));
          c.Field(kPunchVrd, Real("%8.3f", vrd));
          c.Field(kPunchVrpd, Real("%8.3f", p.FatiguePunchStrength[d][q]));
          const RelationTexts punch = RatioTexts("%6.3f", p.FatiguePunchRatio[d][q]);
          c.Field(kPunchRatio, punch.Value);
          c.Field(kPunchSign, ListSign(punch, true));
          // The verdict is formed from the stored ratio, the same value from which the printed
          // text and sign are made.
          c.Field(kPunchVerdict, FatigueRatioVerdict(p.FatiguePunchRatio[d][q]));
        }
      }
    }
  }
}

}  // namespace dravik::mirolet
