// WDX_042GK.PDT "床版－使用限界状態設計法": crack width, shear cracking and,
// when the conditions ask for it, the chloride-ion concentration of every
// panel. The templates and figures are written whatever the chloride switch.

#include <array>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/chapters/slab_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "platform/text_file.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// Printed as bw in both directions of the shear table and used in no calculation here. The shear
// capacity comes ready from the panel record, so changing this number alone would make the table
// disagree with the capacity beside it.
constexpr double kServiceMemberWidth = 1000.0;  // mm

// The support columns of the chloride table: no chloride check there, a dash
// text per row with the blanks of that row.
constexpr const char* kChlorideDashes[10] = {"──", "  ──  ", "──", "──", " ── ", " ── ", " ── ", " ── ", "──", "──"};

}  // namespace

// The fields the chapter's templates and its fills share; the tables' rows
// are offsets in a column (slab_tables.h).
namespace slab_serviceability {
// WDX_GKS04, the crack width by direction and place.
constexpr int kDepth = 0;
constexpr int kMoment = 1;
constexpr int kSteelUsed = 2;
constexpr int kBars = 3;
constexpr int kSteelRatio = 5;
// No row uses offset 4. The template's mark and the fill both take the offset from the same
// constant, so the gap does no harm. An offset is added to a column's base number, so it must not
// grow into the numbers of another column.
constexpr int kNeutralAxis = 6;
constexpr int kSigmaSe = 7;
constexpr int kCrackWidth = 8;
constexpr int kCrackLimit = 9;
constexpr int kCrackVerdict = 10;
// WDX_GKS05: γb above the shear tables; WDX_GKS07: γi above the chloride
// tables.
constexpr int kMemberFactor = 0;
// Both factors can be field 0 because they stand in different templates, and field numbers start
// afresh with each template.
constexpr int kStructureFactor = 0;
// WDX_GKS06, the shear crack check by direction.
constexpr int kWidth = 0;
constexpr int kShearDepth = 1;
constexpr int kVd = 2;
constexpr int kBetaD = 3;
constexpr int kBetaP = 4;
constexpr int kBetaN = 5;
constexpr int kShearSteel = 6;
constexpr int kShearSteelRatio = 7;
constexpr int kFvcd = 8;
constexpr int kVcd = 9;
constexpr int kShearRatio = 10;
constexpr int kShearVerdict = 11;
// WDX_GKS09: below a shear table, what decided a direction whose ratio
// stands above 0.70 (σwd against its limit, or no shear reinforcement);
// WDX_GKS10 the further lines of a note longer than the page is wide.
constexpr int kShearDecision = 0;
// WDX_GKS08, the chloride-ion check by direction and place (the support
// columns show dashes, kChlorideRows of them).
constexpr int kCover = 0;
constexpr int kCrackRatio = 1;
constexpr int kD0 = 2;
constexpr int kDk = 3;
constexpr int kDd = 4;
constexpr int kC0 = 5;
constexpr int kCd = 6;
constexpr int kClim = 7;
constexpr int kChlorideRatio = 8;
constexpr int kChlorideVerdict = 9;
// This must equal both the number of row offsets above (0 to 9) and the length of kChlorideDashes.
// The fill loop uses one index for both, so a larger value would read past the end of the array.
constexpr int kChlorideRows = 10;
}  // namespace slab_serviceability

// The templates are written before the chapter because the chapter data places them by file name.
// If one fails, its status is returned and the chapter file is not started. The callback itself
// reports success each time, so a later failure can come only from WriteChapterFile.
Status ReportGenerator::WriteSlabServiceabilityChapter() {
  if (auto s = WriteSlabServiceabilityTemplates(); !s) return s;
  return WriteChapterFile("WDX_042GK.PDT", Sj("床版－使用限界状態設計法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M1", Sj("床版－使用限界状態設計法"));
    // The template is a single empty line. It opens the new page, and the explanatory texts then
    // follow on that page with plain Place calls.
    c.PlaceOnNewPage("WDX_GKS99.PFM");
    WriteSlabServiceabilityData(c);
    return {};
  });
}

// Each status is collected instead of returned at once, so one failed write does not keep the
// later templates from being written. FirstFailure then reduces the list to the single status the
// chapter checks.
Status ReportGenerator::WriteSlabServiceabilityTemplates() {
  using namespace slab_serviceability;
  const auto& d = ProgramFolder();
  std::vector<Status> done;
  // This text only explains the method; the crack widths printed later come from the panel
  // records, so editing a formula here changes no result. As worked values, f'cd = 30 gives k2 =
  // 15 / 50 + 0.7 = 1.0, and n = 2 gives k3 = 20 / 22 = 0.909. Fractions are spread over three
  // strings and aligned with spaces, so numerator, bar and denominator must be shifted together.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS00.PFM",
      {"", "　曲げひび割れに対する検討", "", "　　ひび割れ幅(w)が許容ひび割れ幅(w$Slim$Z)以下であることを確かめる", "",
       "　　　w ≦ w$Slim$Z", "", "　　ひび割れ幅は次式により求める", "",
       "                                                   σ$Sse$Z",
       "        w = 1.1・k$S1$Z・k$S2$Z・k$S3$Z{ 4・C + 0.7(C$Sφ$Z - φ)}(── + ε'$Scsd$Z)",
       "                                                    E$Ss$Z", "", "       w : ひび割れ幅",
       "      k$S1$Z : 鉄筋の付着性状を表す係数", "      k$S2$Z : コンクリートの品質がひび割れ幅に及ぼす影響を表す係数",
       "                      15", "             k$S2$Z = ───── + 0.7", "                  f'$Scd$Z + 20", "",
       "      k$S3$Z : 引張鋼材の段数を表す係数", "                  5(n + 2)", "             k$S3$Z = ────",
       "                   7n + 8", "", "    f'$Scd$Z : 設計圧縮強度", "       n : 引張鋼材の段数",
       "       C : 鉄筋のかぶり", "     C$Sφ$Z : 鉄筋の中心間隔", "      φ : 鉄筋径", "    σ$Sse$Z : 鉄筋の増加応力度",
       "      E$Ss$Z : 鉄筋のヤング係数",
       "  ε'$Scsd$Z : コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための数値", "", "",
       "　　許容ひび割れ幅は以下の通りとする", ""}));
  // The limits are printed as factors of the cover C: 70 mm gives 0.0035 x 70 = 0.245 mm and 50 mm
  // gives 0.0040 x 50 = 0.200 mm. The limit each panel is checked against is read from its record,
  // not from this table.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS50.PFM", "3,3,5,0", "14,16,12",
                                        {{"3,3,3", "鉄筋位置,許容ひび割れ幅,最小かぶり", "2212,1212,1222"},
                                         {"3,3,3", "海水作用部分,0.0035C (mm),70 (mm)", "2112,1112,1122"},
                                         {"3,3,3", "上 記 以 外,0.0040C (mm),50 (mm)", "2211,1211,1221"}}));
  // The caps on βd and βp matter for thin or heavily reinforced sections: d = 250 gives (1000 /
  // 250)^(1/4) = 1.414, while d = 150 would give 1.607 and is held at 1.5. The 70% is fixed text
  // here, whereas the shear table's limit comes from section::kShearCrackingConcreteShare, so the
  // two must be kept equal by hand.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS01.PFM",
      {"", "", "  せん断ひび割れに対する検討", "",
       "　　せん断力を受ける部材で設計せん断力(V$Sd$Z)がコンクリートのせん断耐力(V$Scd$Z)の70%より",
       "　　小さい場合、せん断ひび割れに対する検討を省略できる", "", "　　せん断耐力は次式により求める", "",
       "      V$Scd$Z = β$Sd$Zβ$Sp$Zβ$Sn$Zf$Svcd$Zb$Sw$Zd/γ$Sb$Z", "", "    f$Svcd$Z : 0.20(f'$Scd$Z)$U1/3$Z",
       "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5",
       "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5", "     β$Sn$Z : 1.0",
       "　　   d : 有効高さ                                          (mm)",
       "      b$Sw$Z : 部材のウエブ幅                                    (mm)", "     γ$Sb$Z : 部材係数", ""}));
  // The formula for Cd is completed by the strokes of WDX_GKS02.PZK, which is placed together with
  // this text. The strings leave gaps for them, so moving a formula line also means moving the
  // coordinates in the figure.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS02.PFM",
      {"", "", "    鋼材位置における塩化物イオン濃度の検討", "",
       "   塩化物イオンの侵入に伴う鋼材腐食に関する検討は鋼材位置における",
       "   塩化物イオン濃度の設計値(C$Sd$Z)の鋼材腐食発生限界濃度に対する比が", "   1.0以下であることを確かめることにより行う",
       "", "          C$Sd$Z", "    γ$Si$Z ─── ≦ 1.0", "         C$Slim$Z", "", "     γ$Si$Z：構造物係数",
       "    C$Slim$Z：鋼材腐食発生限界濃度", "          一般に1.2kg/m$U3$Zとしてよい", "", "",
       "    鋼材位置における塩化物イオン濃度の設計値(C$Sd$Z)は一般に次式により求める", "",
       "                               0.1c", "      C$Sd$Z = γ$Scl$Z・C$S0$Z 1 - erf  ────  ",
       "                              2 D$Sd$Z・t", "", "", "    C$S0$Z：コンクリート表面における塩化物イオン濃度(kg/m$U3$Z)",
       "           一般に次の表で求めてよい", ""}));
  // "@" marks a cell covered by the one to its left, so the distance heading spans five columns.
  // The table is for the reader: C0 in the results is taken from the conditions and is not looked
  // up here.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS51.PFM", "3,6,2,0", "10,10,10,10,10,10",
                                        {{"3,3,@,@,@,@", "飛沫帯,海岸からの距離　(km),@,@,@,@", "1011,1111,@,@,@,@"},
                                         {"3,3,3,3,3,3", ",汀線付近,0.1,0.25,0.5,1.0", "1110,1111,1111,1111,1111,1111"},
                                         {"3,3,3,3,3,3", "13.0,9.0,4.5,3.0,2.0,1.5", "1111,1111,1111,1111,1111,1111"}}));
  // The second term is what cracking adds to the diffusion. With γc = 1.0, Dk = 0.5, w/L =
  // 0.00195, w/wa = 0.8 and D0 = 200, Dd = 0.5 + 0.00195 x 0.64 x 200 = 0.750. This text also has
  // gaps that its own figure fills.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS52.PFM",
      {"", "    γ$Scl$Z：鋼材位置における塩化物イオン濃度の設計値(C$Sd$Z)のばらつきを考慮した安全係数",
       "       c：かぶり(mm)", "       t：設計耐用年数(年)", "      D$Sd$Z：塩化物イオンに対する設計拡散係数(cm$U2$Z/年)",
       "          一般に次式で求める", "", "                     w   w $U2$Z", "      D$Sd$Z = γ$Sc$Z・D$Sk$Z+         D$S0$Z",
       "                     L   w$Sa$Z", "", "    γ$Sc$Z：コンクリートの材料係数",
       "     D$Sk$Z：コンクリートの塩化物イオンに対する拡散係数の特性値(cm$U2$Z/年)",
       "     D$S0$Z：コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm$U2$Z/年)",
       "     w ：ひび割れ幅(mm)", "     w$Sa$Z：許容ひび割れ幅(mm)", "      L：ひび割れ幅間隔(mm)",
       "    ひび割れ幅とひび割れ幅間隔の比w/Lは次式で求めてよい", "", "       w         σ$Sse$Z",
       "           =  3  ─── + ε$Sφ$Z", "       L          E$Ss$Z", "", "   σ$Sse$Z：鉄筋の増加応力度",
       "     E$Ss$Z：鉄筋のヤング係数", "   ε$Sφ$Z：コンクリートの乾燥収縮及びクリープによるひび割れを考慮するための数値"}));
  // The two static figures, line by line as they are drawn.
  done.push_back(platform::WriteTextLinesBytes(
      ProgramFile("WDX_GKS02.PZK"),
      {"WDX_GKS02.PZK", "45 24", "P 1425 1900 1725 2050 1425 2200 3", "P 1875 2200 1575 2050 1875 1900 3",
       "L 1595 2080 1790 2080 0 3", "L 1595 2080 1570 2180 0 3", "L 1570 2180 1560 2170 0 3",
       "L 1560 2170 1555 2175 0 3", "P 989 1890 989 1920 959 1920 3", "L 960 1920 960 2040 0 3",
       "P 950 2050 950 2040 960 2040 3", "P 960 2060 950 2060 950 2050 3", "L 960 2060 960 2180 0 3",
       "P 960 2180 990 2180 990 2210 3", "P 1950 1920 1920 1920 1920 1890 3", "L 1950 1920 1950 2040 0 3",
       "P 1950 2040 1960 2040 1960 2050 3", "P 1960 2050 1960 2060 1950 2060 3", "L 1950 2060 1950 2180 0 3",
       "P 1921 2210 1921 2180 1951 2180 3"}));
  // The first string repeats the file's name, so a rename has to change both as well as the
  // PlaceWithFigure call. The figures hold plain ASCII, unlike the Japanese templates, which go
  // through the Utf8 writers.
  done.push_back(platform::WriteTextLinesBytes(
      ProgramFile("WDX_GKS52.PZK"),
      {"WDX_GKS52.PZK", "45 24", "L 1040  840 1120  840 0 2", "P 1040  690 1390  840 1040  990 3",
       "P 1130  990  780  840 1130  690 3", "L 1240  840 1320  840 0 2", "P 1240  690 1590  840 1240  990 3",
       "P 1330  990  980  840 1330  690 3", "L  300 2040  440 2040 0 2", "P  820 1890 1120 2040  820 2190 3",
       "P 1500 2190 1200 2040 1500 1890 3"}));
  // One field followed by four covered cells, so the panel's name runs across all five columns.
  // The three result tables share it, which lets them be filled through the same field number.
  const std::string tableName = FieldMark(kSlabTableName) + ",@,@,@,@";
  // The first two numbers are the table's rows and columns: 3 heading rows and 10 value rows make
  // 13. Adding or removing a row means changing this count too.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS04.PFM", "13,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", tableName, "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {"3,3,3,3,3", ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         SlabPlaceRow("有効高さ　   d(mm)", kDepth),
                                         SlabPlaceRow("設計用値 M$Sd$Z(kN・m)", kMoment),
                                         SlabPlaceRow("使用鉄筋量 A$Ss$Z(mm$U2$Z)", kSteelUsed),
                                         SlabPlaceRow("配筋 (鉄筋径と間隔)", kBars),
                                         SlabPlaceRow("鉄 筋 比  Pw", kSteelRatio),
                                         SlabPlaceRow("中立軸比  k", kNeutralAxis),
                                         SlabPlaceRow("σ$Sse$Z       (N/mm$U2$Z)", kSigmaSe),
                                         SlabPlaceRow("ひび割れ幅  W (mm)", kCrackWidth),
                                         SlabPlaceRow("W$Slim$Z          (mm)", kCrackLimit),
                                         SlabPlaceRow("検討結果の照査", kCrackVerdict)},
                                        "0310,1311,1311,1311,1301"));
  // The mark is 4 characters wide to match the "%4.2f" of the fill, as in 1.30; a factor of 10 or
  // more would need a wider mark.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS05.PFM",
      {"                                                   部材係数γ$Sb$Z = " + FieldMark(kMemberFactor, 4)}));
  // Shear has one value per direction, with no split into support and span, so each value cell
  // covers two columns. The count of 14 is 2 heading rows and 12 value rows.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS06.PFM", "14,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", tableName, "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0212,1212,@,1202,@"},
                                         SlabDirectionRow("部 材 幅　  bw(mm)", kWidth),
                                         SlabDirectionRow("有効高さ　   d(mm)", kShearDepth),
                                         SlabDirectionRow("設計せん断力V$Sd$Z(kN)", kVd),
                                         SlabDirectionRow("β$Sd$Z", kBetaD),
                                         SlabDirectionRow("β$Sp$Z", kBetaP),
                                         SlabDirectionRow("β$Sn$Z", kBetaN),
                                         SlabDirectionRow("使用鉄筋量 A$Ss$Z(mm$U2$Z)", kShearSteel),
                                         SlabDirectionRow("鉄 筋 比　Pw", kShearSteelRatio),
                                         SlabDirectionRow("f$Svcd$Z       (N/mm$U2$Z)", kFvcd),
                                         SlabDirectionRow("せん断耐力 V$Scd$Z(kN)", kVcd),
                                         SlabDirectionRow("V$Sd$Z/V$Scd$Z", kShearRatio),
                                         SlabDirectionRow("検討結果の照査", kShearVerdict)},
                                        "0310,1311,@,1301,@"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKS09.PFM", {"    ※ " + FieldMark(kShearDecision, 68)}));
  // The seven blanks are as wide as the lead of WDX_GKS09, where "※" takes two columns (4 + 2 +
  // 1), so further lines start under the note's text and not under its mark.
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKS10.PFM", {"       " + FieldMark(kShearDecision, 68)}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS07.PFM",
      {"                                                   構造物係数γ$Si$Z = " + FieldMark(kStructureFactor, 4)}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS08.PFM", "13,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", tableName, "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {"3,3,3,3,3", ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         SlabPlaceRow("かぶり        (mm)", kCover),
                                         SlabPlaceRow("w/L", kCrackRatio),
                                         SlabPlaceRow("D$S0$Z      (cm$U2$Z/年)", kD0),
                                         SlabPlaceRow("D$Sk$Z      (cm$U2$Z/年)", kDk),
                                         SlabPlaceRow("D$Sd$Z      (cm$U2$Z/年)", kDd),
                                         SlabPlaceRow("C$S0$Z      (kg/m$U3$Z)", kC0),
                                         SlabPlaceRow("C$Sd$Z      (kg/m$U3$Z)", kCd),
                                         SlabPlaceRow("C$Slim$Z    (kg/m$U3$Z)", kClim),
                                         SlabPlaceRow("γ$Si$Z・C$Sd$Z/C$Slim$Z", kChlorideRatio),
                                         SlabPlaceRow("検討結果の照査", kChlorideVerdict)},
                                        "0310,1311,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKS99.PFM", {""}));
  return FirstFailure(done);
}

// Field calls fill the template placed last, so each table's fields must be written before the
// next Place. With no panels the explanations, headings and factor lines still come out, without
// tables. CurrentSlab is moved along in each loop and is left pointing at the last panel.
void ReportGenerator::WriteSlabServiceabilityData(printdata::ChapterFile& c) {
  using namespace slab_serviceability;
  const ReportConditions& k = Conditions;
  const bool chloride = k.ChlorideCheck != 0;
  c.Place("WDX_GKS00.PFM");
  c.Place("WDX_GKS50.PFM");
  c.Place("WDX_GKS99.PFM");
  c.Place("WDX_GKS01.PFM");
  if (chloride) {
    c.PlaceWithFigure(true, "WDX_GKS02.PFM", "WDX_GKS02.PZK");
    c.Place("WDX_GKS51.PFM");
    c.PlaceWithFigure(false, "WDX_GKS52.PFM", "WDX_GKS52.PZK");
  }

  c.Heading("M2", Sj("《使用限界状態》　曲げひび割れに対する検討"));
  c.PlaceOnNewPage("WDX_GKS99.PFM");
  // Raised before use, so the first panel is number 1. It is reset before each check, which gives
  // a panel the same number in all the sections.
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_GKS04.PFM");
    c.Field(kSlabTableName, SlabLabel(++n) + Sj("床版"));
    // d is the direction, 0 parallel and 1 at right angles to the face line normal, and q the
    // place, 0 support and 1 span. This is the order of the table's four value columns.
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        const int b = SlabColumn(d, q);
        c.Field(b + kDepth, Real("%4.0f", p.SvcDepth[d][q]));
        c.Field(b + kMoment, Real("%8.2f", p.CrackMoment[d][q]));
        c.Field(b + kSteelUsed, Real("%6.1f", p.CrackSteel[d][q]));
        c.Field(b + kBars, BarText(p.CrackBarDia1[d][q], p.CrackBarDia2[d][q]) + " " +
                               Real("%3.0f mm", p.CrackBarPitch[d][q]));
        c.Field(b + kSteelRatio, Real("%6.4f", p.CrackSteelRatio[d][q]));
        c.Field(b + kNeutralAxis, Real("%5.3f", p.CrackNeutralAxisRatio[d][q]));
        c.Field(b + kSigmaSe, Real("%6.2f", p.CrackSteelStress[d][q]));
        LimitFields(c, b + kCrackWidth, "%6.3f", p.CrackWidth[d][q], b + kCrackLimit, "%6.3f", p.CrackWidthLimit[d][q]);
        // The verdict takes the stored values, not the printed ones: 0.2004 and 0.2000 both format
        // as 0.200 under "%6.3f" but reach WithinLimit as different numbers.
        c.Field(b + kCrackVerdict, Verdict(WithinLimit(p.CrackWidth[d][q], p.CrackWidthLimit[d][q]), "O.K.", "N.G."));
      }
    }
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }

  c.Heading("M2", Sj("《使用限界状態》　せん断ひび割れに対する検討"));
  c.PlaceOnNewPage("WDX_GKS05.PFM");
  // γb belongs to the conditions and not to a panel, so it is printed once above the tables. It
  // has to be filled here, before the first table is placed.
  c.Field(kMemberFactor, Real("%4.2f", k.MemberFactor[6]));
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    // The table and the notes below it on one page.
    c.GroupBegin();
    c.Place("WDX_GKS06.PFM");
    c.Field(kSlabTableName, SlabLabel(++n) + Sj("床版"));
    // Each direction's check once, for its verdict and for what decided it.
    std::array<section::ShearCracking, 2> state{};
    for (int d = 0; d < 2; ++d) {
      state[d] = SlabShearCrackingState(k, p, d);
      const int b = SlabDirectionColumn(d);
      c.Field(b + kWidth, Real("%.0f", kServiceMemberWidth));
      c.Field(b + kShearDepth, Real("%.0f", p.ShearDepth[d]));
      c.Field(b + kVd, Real("%8.2f", p.ShearForce[d]));
      c.Field(b + kBetaD, Real("%5.3f", p.ShearBetaD[d]));
      c.Field(b + kBetaP, Real("%5.3f", p.ShearBetaP[d]));
      c.Field(b + kBetaN, Real("%5.3f", p.ShearBetaN[d]));
      c.Field(b + kShearSteel, Real("%6.1f", p.ShearSteel[d]));
      c.Field(b + kShearSteelRatio, Real("%6.4f", p.ShearSteelRatio[d]));
      // The concrete's shear strength is also a value of the conditions, so both directions and
      // all panels show the same number.
      c.Field(b + kFvcd, Real("%6.3f", k.DesignStrength[4][1]));
      c.Field(b + kVcd, Real("%8.3f", p.ShearCapacity[d]));
      // Against 0.70 where the ratio alone decides; above it the note says
      // what did, and the ratio shows it above.
      c.Field(b + kShearRatio,
              LimitTexts("%6.3f", p.ShearRatio[d], state[d] == section::ShearCracking::ConcreteCarries, "%.2f",
                         section::kShearCrackingConcreteShare)
                  .Value);
      // The verdict follows the state and not the ratio alone. A ratio of 0.85 is above the
      // concrete's share of 0.70, yet the direction can still be O.K. if ShearCrackingHolds
      // accepts the state found for it.
      c.Field(b + kShearVerdict, Verdict(section::ShearCrackingHolds(state[d]), "O.K.", "N.G."));
    }
    // The notes need a second loop because a note places a template of its own. Done inside the
    // first loop, a note for the first direction would come before the second direction's fields,
    // which would then no longer go to the table.
    for (int d = 0; d < 2; ++d) {
      const std::string decision = SlabShearCrackingDecision(k, p, d, state[d]);
      // An empty text means there is nothing to add below the table for this direction. The skip
      // stays inside the inner loop, so GroupEnd is still reached for every panel.
      if (decision.empty()) continue;
      // A table can have two notes, so each names its direction. That lead is part of the text
      // passed on and takes 14 of the 68 columns of the first line.
      PlaceNote(c, "WDX_GKS09.PFM", "WDX_GKS10.PFM", kShearDecision,
                (d == 0 ? "法線平行方向：" : "法線直角方向：") + decision);
    }
    c.GroupEnd();
    // The blank lines come after the group is closed, so they are not part of what must fit on one
    // page.
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }

  if (!chloride) return;
  c.Heading("M2", Sj("《使用限界状態》　塩化物イオン濃度に対する検討"));
  c.PlaceOnNewPage("WDX_GKS07.PFM");
  c.Field(kStructureFactor, Real("%4.2f", k.StructureFactor[4]));
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_GKS08.PFM");
    c.Field(kSlabTableName, SlabLabel(++n) + Sj("床版"));
    for (int d = 0; d < 2; ++d) {
      const int support = SlabColumn(d, 0);
      // The index is both the row's offset and the position in the dash table, so the dash texts
      // must stay in the order of the row constants from kCover to kChlorideVerdict.
      for (int o = 0; o < kChlorideRows; ++o) c.Field(support + o, Sj(kChlorideDashes[o]));
      const int b = SlabColumn(d, 1);
      c.Field(b + kCover, Real("%4.0f", p.ChlorideCover[d][1]));
      // w/L is a very small number, hence the six decimals: 3 x (100 / 200000 + 0.00015) = 0.00195
      // would show as 0.00 with two.
      c.Field(b + kCrackRatio, Real("%8.6f", p.ChlorideCrackRatio[d][1]));
      // D0, Dk, C0 and Clim are inputs shared by all panels and sit in ChlorideValues in the
      // reverse of the row order, at 3, 2, 1 and 0. The cover, w/L, Dd, Cd and the ratio are the
      // panel's own, read at index 1 for the span.
      c.Field(b + kD0, Real("%5.1f", k.ChlorideValues[3]));
      c.Field(b + kDk, Real("%5.1f", k.ChlorideValues[2]));
      c.Field(b + kDd, Real("%6.3f", p.ChlorideDiffusion[d][1]));
      c.Field(b + kC0, Real("%6.3f", k.ChlorideValues[1]));
      c.Field(b + kCd, Real("%6.3f", p.ChlorideConcentration[d][1]));
      c.Field(b + kClim, Real("%6.3f", k.ChlorideValues[0]));
      c.Field(b + kChlorideRatio, RatioText("%5.3f", p.ChlorideRatio[d][1]));
      // The row's ratio already includes γi and Clim, so it is judged on its own: γi = 1.1, Cd =
      // 1.0 and Clim = 1.2 give 0.917, within the 1.0 stated in the explanation.
      c.Field(b + kChlorideVerdict, Verdict(RatioPasses(p.ChlorideRatio[d][1]), "O.K.", "N.G."));
    }
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }
}

}  // namespace dravik::mirolet
