// The templates and figures of WDX_083GK.PDT, the beam fatigue chapter: the
// table-kind set of the check-point layouts and the ruled-text set of the
// load-case layout, with the explanation pages both share.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/chapters/beam_fatigue_fields.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// "$NN" marks of the fields of a table-kind template's row, joined by commas.
std::string Marks(std::initializer_list<int> fields) {
  // The commas are the cell separators of a table-kind row, so a list of five fields gives the
  // text of five cells. A list of one field gives a bare mark with no comma, which is why the
  // total rows can splice it between their own commas.
  std::string out;
  for (int f : fields) {
    // The separator goes in ahead of each mark but the first, so the text never begins or ends
    // with an empty cell.
    if (!out.empty()) out += ',';
    out += FieldMark(f, 3);
  }
  return out;
}

// A check line's fields from `first`: γi・σ / (f / γb) = ratio ≦ 1.0 ・・・verdict,
// between `stressOpen` and `stressClose` around the stress (the concrete's
// takes 3/4 of it).
std::string CheckLine(int first, int stressWidth, const char* stressOpen, const char* stressClose) {
  using namespace fatigue;
  // The fields are offsets from `first`, so two check lines can share one page if their ranges
  // stay apart: the steel's uses 0 to 6 and the concrete's 10 to 16. `stressWidth` also sets the
  // width of the strength, which keeps both numbers of the quotient alike.
  return "        " + FieldMark(first + kCheckGi, 4) + stressOpen + FieldMark(first + kCheckStress, stressWidth) +
         stressClose + " / (" + FieldMark(first + kCheckStrength, stressWidth) + " / " +
         FieldMark(first + kCheckGb, 4) + ") = " + FieldMark(first + kCheckRatio, 6) +
         FieldMark(first + kCheckSign, 3) + " 1.0  ・・・" + FieldMark(first + kCheckVerdict, 4);
}

// The head of a row table: the heavy top rule, the column names, the heavy
// middle rule.
std::vector<std::string> GridHead(const std::vector<std::string>& names, const std::vector<int>& widths,
                                  const std::vector<const char*>& bars) {
  // The grid is left open below the middle rule: row templates follow it and GridTotal closes it.
  // Names, widths and bars go by column, so the three lists need the same length and order.
  return {GridRule(widths, "━", "┯"), GridRow(names, widths, bars), GridRule(widths, "━", "┿")};
}

// The total row under a row table between heavy rules, then a blank line.
std::vector<std::string> GridTotal(const std::vector<std::string>& cells, const std::vector<int>& widths,
                                   const std::vector<const char*>& bars) {
  // The first rule crosses the column bars because data rows stand above it; the last one ends
  // them. The widths must be those given to GridHead, or the joints miss the bars.
  return {GridRule(widths, "━", "┿"), GridRow(cells, widths, bars), GridRule(widths, "━", "┷"), ""};
}

// The bending table's columns in the ruled-text set, shared by its head, row and total so that the
// three templates line up when printed one under another. The total row puts Ns and Nc in the two
// stress columns and their sums in the two 20-wide cycle columns.
const std::vector<int> kBendWidths = {10, 10, 20, 10, 20};
// Each bar stands before its column, hence the empty first one. The heavy bar before the fourth
// column parts the steel's columns from the concrete's.
const std::vector<const char*> kBendBars = {"", "│", "│", "┃", "│"};
// The stirrup columns ni, Vrdi, σwri and the steel cycles, the same widths as the table-kind set
// gives them.
const std::vector<int> kStirrupWidths = {10, 12, 10, 20};
const std::vector<const char*> kStirrupBars = {"", "│", "│", "│"};
// The columns Vrdi, α and 10^α for a member without stirrups.
const std::vector<int> kAlphaWidths = {14, 10, 20};
const std::vector<const char*> kAlphaBars = {"", "│", "│"};

// ---------------------------------------------------------------- explanation pages

Status ExplanationPages(const ReportGenerator& r) {
  const auto& d = r.ProgramFolder();
  // In the texts $S opens a subscript, $U a superscript and $Z ends either, so n$Si$Z reads ni and
  // 10$Uα$Z reads 10^α. A failed write returns at once, and the pages after it are not written.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK61.PFM",
                    {"", "　マイナー則による等価繰返し回数", "", "  鉄筋", "              m",
                     "        N = Σ n$Si$Z(σ$Sri$Z/σ$Srd$Z)$U1/κ$Z", "             i=1", "", "  コンクリート",
                     "              m", "        N = Σ n$Si$Z・10$Uα$Z", "             i=1", "",
                     "        α = B(σ$Sri$Z - σ$Srd$Z)", "                     K", "        B = ──────────",
                     "             k$S1$Z・f$Sd$Z(1 - σ$Sp$Z/f$Sd$Z)", "",
                     "       N : 等価繰返し回数(疲労寿命)",
                     "      k$S1$Z : 圧縮及び曲げ圧縮の場合 0.85      引張及び曲げ引張の場合 1.00",
                     "       K : 17", "      σ$Sp$Z : 永久荷重による応力度          f$Sd$Z : コンクリートの設計強度",
                     "     σ$Sri$Z : 変動荷重による応力度        σ$Srd$Z : 変動荷重による最大応力度", ""});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK62.PFM",
                    {"　曲げモーメントに対する検討", "",
                     "　各設計疲労強度(f$Srd$Z)が各設計変動応力度(σ$Srd$Z)以上であることを確かめる", "",
                     "    γ$Si$Zσ$Srd$Z/(f$Srd$Z/γ$Sb$Z) ≦ 1.0", "", "      γ$Si$Z : 構造物係数",
                     "      γ$Sb$Z : 部材係数", "", "", "", "", "　異形鉄筋の設計疲労強度", "",
                     "                 10$Uα$Z      σ$Ssp$Z",
                     "    f$Ssrd$Z = 190 ─── 1 - ──   / γ$Ss$Z",
                     "                  N$Uκ$Z    f$Sud$Z", "",
                     "      α : k$S0$Z(0.81 - 0.003φ)", "      κ : 0.12", "      φ : 鉄筋直径 (mm)",
                     "     k$S0$Z : 鉄筋のふしの形状に関する係数で一般に1.0としてよい",
                     "    f$Sud$Z : 鉄筋の設計引張強度 (N/mm$U2$Z)", "    σ$Ssp$Z : 永久荷重による鉄筋の応力度 (N/mm$U2$Z)",
                     "      γ$Ss$Z : 鉄筋の材料係数", "       N : 疲労寿命 (N ≦ 2×10$U6$Z)", "", "",
                     "　コンクリートの設計疲労強度", "",
                     "                     σ'$Sp$Z       logN", "    f$Scrd$Z = k$S1$Zf$Sd$Z 1 - ──   1 - ───",
                     "                     f$Sd$Z           K", "",
                     "      k$S1$Z : 圧縮及び曲げ圧縮の場合 0.85      引張及び曲げ引張の場合 1.00",
                     "      f$Sd$Z : コンクリートの設計強度 (N/mm$U2$Z)", "    σ'$Sp$Z : 3 / 4・σ$Sp$Z",
                     "      σ$Sp$Z : 永久荷重によるコンクリートの応力度 (N/mm$U2$Z)",
                     "       N : 疲労寿命 (N ≦ 2×10$U6$Z)", "       K : 17", ""});
      !s)
    return s;
  // The resistance has the same form as the Vrcd line of the shear check. With Vpcd = 500, Vpd =
  // 100 and logN = 5.5 it gives 500 x 0.8 x 0.5 = 200 kN.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK63.PFM",
                    {"", "　せん断力に対する検討", "",
                     "　設計押抜きせん断疲労耐力(V$Srpd$Z)が設計押抜きせん断力(V$Srd$Z)以上であることを確かめる", "",
                     "    γ$Si$ZV$Srd$Z/V$Srpd$Z ≦ 1.0", "",
                     "     V$Srpd$Z = V$Spcd$Z( 1 - V$Spd$Z / V$Spcd$Z )( 1 - logN/11 )", "",
                     "     V$Spcd$Z : 設計押抜きせん断耐力 (kN)", "      V$Spd$Z : 永久荷重による設計せん断力 (kN)",
                     "      V$Srd$Z : 変動荷重による設計せん断力 (kN)", "        N : 疲労寿命 (回)", "", "", "", "", ""});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK64.PFM",
                    {"", "  せん断力に対する検討", "",
                     "    せん断補強筋の応力度(σ$Swd$Z)が設計疲労強度(f$Ssrd$Z)より小さいことを確認すればよい", "",
                     "    γ$Si$Zσ$Swd$Z/(f$Ssrd$Z/γ$Sb$Z) ≦ 1.0", "", "      γ$Si$Z : 構造物係数",
                     "      γ$Sb$Z : 部材係数", "", "　せん断補強筋の設計疲労強度", "", "",
                     "                 10$Uα$Z       σ$Swpd$Z",
                     "    f$Ssrd$Z = 190 ─── 1 - ───   / γ$Ss$Z",
                     "                  N$Uκ$Z     f$Sud$Z", "",
                     "      α : k$S0$Z(0.81 - 0.003φ)   κ : 0.12   φ : せん断補強筋の直径 (mm)",
                     "       N : 疲労寿命 (N ≦ 2×10$U6$Z)", "",
                     "            (V$Spd$Z + V$Srd$Z - k$S2$ZV$Scd$Z)s          V$Srd$Z",
                     "    σ$Swrd$Z = ──────────── ・ ─────────",
                     "            A$Sw$Zz(sinα$Ss$Z + cosα$Ss$Z)       V$Spd$Z + V$Srd$Z + V$Scd$Z", "",
                     "            (V$Spd$Z + V$Srd$Z - k$S2$ZV$Scd$Z)s       V$Spd$Z + V$Scd$Z",
                     "    σ$Swpd$Z = ──────────── ・ ─────────",
                     "            A$Sw$Zz(sinα$Ss$Z + cosα$Ss$Z)       V$Spd$Z + V$Srd$Z + V$Scd$Z", "",
                     "     σ$Swrd$Z : 変動荷重によるせん断補強筋の応力度 (N/mm$U2$Z)",
                     "     σ$Swpd$Z : 永久荷重によるせん断補強筋の応力度 (N/mm$U2$Z)",
                     "      V$Srd$Z : 変動荷重による設計せん断力 (kN)", "      V$Spd$Z : 永久荷重による設計せん断力 (kN)",
                     "      V$Scd$Z : せん断補強鉄筋を用いない棒部材の設計せん断耐力 (kN)",
                     "       k$S2$Z : 変動荷重の頻度の影響を考慮するための係数",
                     "       V$Sd$Z : 設計せん断力 (kN)", "       A$Sw$Z : 区間sにおけるせん断補強鉄筋の総断面積 (mm$U2$Z)",
                     "        s : せん断補強鉄筋の配置間隔 (mm)",
                     "        Z : 全圧縮応力の作用点から引張鉄筋断面の図心までの距離 (d/1.15としてよい)",
                     "        d : 有効高さ (mm)", "     α$Ss$Z : せん断補強筋と部材軸のなす角度(=90°)", "", "", "", "", "",
                     "", "", "", "", "", "", "", ""});
      !s)
    return s;
  {
    // The block ends the first figure file's life before the second one is opened under the same
    // variable name.
    printdata::FigureFile f(r.ProgramFile("WDX_HGK62.PZK"));
    f.NameLine("WDX_HGK62.PZK");
    f.SizeLine("42 36");
    f.Triangle(1075, 1400, 1375, 1550, 1075, 1700, 3);
    f.Triangle(1525, 1700, 1225, 1550, 1525, 1400, 3);
    f.Triangle(825, 3000, 1125, 3150, 825, 3300, 3);
    f.Triangle(1275, 3300, 975, 3150, 1275, 3000, 3);
    f.Triangle(1375, 3000, 1675, 3150, 1375, 3300, 3);
    f.Triangle(1825, 3300, 1525, 3150, 1825, 3000, 3);
    // A figure that can't be committed stops the set here, before the second figure is begun.
    if (auto s = f.Commit(); !s) return s;
  }
  printdata::FigureFile f(r.ProgramFile("WDX_HGK64.PZK"));
  f.NameLine("WDX_HGK64.PZK");
  f.SizeLine("42 26");
  f.Triangle(1075, 1300, 1375, 1450, 1075, 1600, 3);
  f.Triangle(1625, 1600, 1325, 1450, 1625, 1300, 3);
  return f.Commit();
}

// The text pages both sets hold alike.
Status CommonTextPages(const std::filesystem::path& d) {
  using namespace fatigue;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK65.PFM", {"    曲げに対する検討", ""}); !s) return s;
  // The head repeats for each side's pages, so the name and the side are fields rather than fixed
  // text.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK72.PFM", {"  " + FieldMark(kPageName, 27), "", "    梁 - " + FieldMark(kPageSide, 6), ""}); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK73.PFM",
                    {"    σ$Ssrd$Z = " + FieldMark(kBendSigmaSrd, 8) + " (N/mm$U2$Z) , σ$Scrd$Z = " +
                     FieldMark(kBendSigmaCrd, 8) + " (N/mm$U2$Z) , B = " + FieldMark(kBendB, 7)});
      !s)
    return s;
  // Ns and Nc carry the same field numbers here as in the total row of WDX_HGK76, so the same pair
  // of values fits either template.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK77.PFM", {"          Ns = " + FieldMark(kNs, 8) + "  ,  Nc = " + FieldMark(kNc, 8), ""}); !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK78.PFM",
                    {"                 f$Ssrd$Z = " + FieldMark(kFsrd, 8) + " (N/mm$U2$Z)  ,  f$Scrd$Z = " +
                         FieldMark(kFcrd, 8) + " (N/mm$U2$Z)",
                     ""});
      !s)
    return s;
  // Both checks are on one page, so their base fields must stay at least seven apart. The 3 / 4 is
  // fixed text: the concrete's stress field is the value before that factor, while the ratio has
  // to include it. With γi = γb = 1.0, a stress of 8 and a strength of 12 the ratio is 6/12 = 0.5.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK79.PFM",
                    {"      安全性の照査", "", "        鉄筋", "",
                     CheckLine(kSteelCheckLine, 7, "・", ""), "", "        コンクリート", "",
                     CheckLine(kConcreteCheckLine, 7, "・(", " x 3 / 4)"),
                     "", ""});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK80.PFM", {"    せん断に対する検討", ""}); !s) return s;
  // The division by 1000 turns N into kN, with b and d in mm and fvcd in N/mm². With all three β
  // at 1.0, fvcd = 0.5, b = 400, d = 600 and γb = 1.3 the line gives 120000 / 1.3 / 1000 = 92.3
  // kN.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK81.PFM",
                    {"      V$Spd$Z = " + FieldMark(kVpd, 8) + " (kN) , V$Srd$Z = " + FieldMark(kVrd, 8) + " (kN)", "",
                     "      V$Scd$Z = " + FieldMark(kBetaD, 5) + " x " + FieldMark(kBetaP, 5) + " x " +
                         FieldMark(kBetaN, 5) + " x " + FieldMark(kFvcd, 5) + " x " + FieldMark(kWidth, 4) + " x " +
                         FieldMark(kDepth, 4) + " / " + FieldMark(kGb, 4) + " / 1000",
                     "          = " + FieldMark(kVcd, 8) + " (kN)", ""});
      !s)
    return s;
  // Input values use fields 0 to 2 and the computed stresses 10 and 11; the numbers between are
  // free in this template.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK82.PFM",
                    {"      A$Sw$Z = " + FieldMark(kStirrupArea, 8) + " (mm$U2$Z) , α$Ss$Z = " +
                         FieldMark(kStirrupAngle, 4) + " (度) , f$Sud$Z = " + FieldMark(kFud, 5) + " (N/mm$U2$Z)",
                     "",
                     "      σ$Swpd$Z = " + FieldMark(kSigmaWpd, 8) + " (N/mm$U2$Z) , σ$Swrd$Z = " + FieldMark(kSigmaWrd, 8) +
                         " (N/mm$U2$Z)",
                     ""});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK86.PFM", {"          Ns = " + FieldMark(kStirrupNs, 8), ""}); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK87.PFM", {"      f$Ssrd$Z = " + FieldMark(kStirrupFsrd, 8) + " (N/mm$U2$Z)", ""}); !s) return s;
  // The only check line on this page, so it starts at field 0. It is one column wider in stress
  // and strength than the bending checks.
  return WriteUtf8Lines(d, "WDX_HGK88.PFM",
              {"      安全性の照査", "", CheckLine(kStirrupCheckLine, 8, "・", ""), ""});
}

std::vector<std::string> VrcdLines() {
  using namespace fatigue;
  // Vcd is marked twice under one field number, so both places stand for the same value. The
  // formula undoes α = 11(1 - Vrdi/(Vcd - Vpd)): with Vcd = 300, Vpd = 100 and Vrdi = 50, α is
  // 8.25, and Nc = 10^8.25 gives back 200 x (1 - 8.25/11) = 50. Nc must be above 0 for the
  // logarithm.
  return {"   Vrcd = " + FieldMark(kVrcdVcd, 8) + " x (1 - " + FieldMark(kVrcdVpd, 8) + "/" + FieldMark(kVrcdVcd, 8) +
              ") x {1 - log(" + FieldMark(kVrcdNc, 8) + ") / 11}",
          "        = " + FieldMark(kVrcd, 8), ""};
}

std::vector<std::string> ShearCheckLines() {
  using namespace fatigue;
  // This line has no γb, so the ratio, sign and verdict sit one field earlier than in CheckLine
  // and the offsets of that function don't apply here.
  return {"      安全性の照査", "",
          "        " + FieldMark(kShearGi, 4) + "・" + FieldMark(kShearVrd, 8) + " / " + FieldMark(kShearVrcd, 8) +
              " = " + FieldMark(kShearRatio, 6) + FieldMark(kShearSign, 3) + " 1.0  ・・・" + FieldMark(kShearVerdict, 4),
          ""};
}

// The formula above the rows of α. The table-kind set writes it as a page of its own, the
// ruled-text set as the first line of its table head.
std::string AlphaLine() { return "                           α = 11 x { 1 - V$Srdi$Z / (V$Scd$Z - V$Spd$Z)}"; }

}  // namespace

// Writes the table-kind set. Several file names are also used by WriteBeamFatigueTemplatesByCase
// with another content: WDX_HGK90 is the Vrcd lines here but a row of α there, and WDX_HGK70 is
// the α table here but a light rule there. Both write to the program folder, so a fill has to
// match the set written last. The first failed write ends the method and leaves the set
// incomplete.
Status ReportGenerator::WriteBeamFatigueTemplates() {
  using namespace fatigue;
  const auto& d = ProgramFolder();
  // The spacer of the ultimate chapter's set, written again so that the
  // chapter never depends on another chapter's files.
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HGK99.PFM", {""}); !s) return s;
  // Only the heading; the load table itself is WDX_HGK95. The other set keeps both in this one
  // file.
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HGK60.PFM", {"　桟橋上部工疲労限界状態モデル荷重", ""}); !s) return s;
  // An "@" joins a column to the one on its left, here the first three into one cell for the
  // vehicle kind. The text and the border string of a row need their "@" in the same columns.
  static const char* const kA = "3,@,@,3,3";
  // The gantry crane's rows use all five columns, as they are split by direction of travel and by
  // side.
  static const char* const kB = "3,3,3,3,3";
  // The head gives 18 rows and 5 columns, so a new row must be counted there too. The truck
  // crane's cycles are a fraction drawn over three rows. For the forklift, the four loaded steps
  // take 0.4 each and the empty run 1.6, their sum: with a cargo to rated load quotient of 10000
  // that is 4000 for each step and 16000 empty.
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_HGK95.PFM", "18,5,1,0", "12,3,5,35,30",
          {{kA, "種　　　　類,@,@,変　　動　　荷　　重,作用反復回数　(回/年)", "0212,@,@,1212,1202"},
           {kA, ",@,@,,(取扱総貨物量 x 0.5)", "0011,@,@,1011,1001"},
           {kA, ",@,@,P1 - P2,──────────", "0010,@,@,1010,1000"},
           {kA, "トラッククレーン,@,@,,(定格荷重 x 0.2)", "0010,@,@,1110,1100"},
           {kA, ",@,@,,(取扱総貨物量 x 0.5)", "0010,@,@,1011,1001"},
           {kA, ",@,@,P3 - P4,──────────", "0010,@,@,1010,1000"},
           {kA, ",@,@,,(定格荷重 x 0.2)", "0110,@,@,1110,1100"},
           {kA, ",@,@,最 大 輪 荷 重,(取扱総貨物量/定格荷重) x 0.4", "0011,@,@,1111,1101"},
           {kA, ",@,@,最大輪荷重 x 0.9,(取扱総貨物量/定格荷重) x 0.4", "0010,@,@,1111,1101"},
           {kA, "フォークリフト,@,@,最大輪荷重 x 0.8,(取扱総貨物量/定格荷重) x 0.4", "0010,@,@,1111,1101"},
           {kA, ",@,@,最大輪荷重 x 0.7,(取扱総貨物量/定格荷重) x 0.4", "0010,@,@,1111,1101"},
           {kA, ",@,@,空荷時輪荷重,(取扱総貨物量/定格荷重) x 1.6", "0110,@,@,1111,1101"},
           {kA, "トラック・,@,@,最 大 輪 荷 重,取扱総貨物量/定格荷重", "0011,@,@,1111,1101"},
           {kA, "トレーラー,@,@,空荷時輪荷重,取扱総貨物量/定格荷重", "0110,@,@,1111,1101"},
           {kB, ",横,海側,作業時最大輪荷重－作業時最小輪荷重,総取扱コンテナ数", "0011,1011,1111,1111,1101"},
           {kB, "ガントリー,行,陸側,作業時最大輪荷重－作業時最小輪荷重,総取扱コンテナ数", "0010,1010,1111,1111,1101"},
           {kB, "クレーン,走,海側,作業時最大輪荷重,600", "0010,1011,1111,1111,1101"},
           {kB, ",行,陸側,作業時最大輪荷重,600", "0110,1011,1111,1111,1101"}},
          "0310,1310,1310,1310,1300");
      !s)
    return s;
  if (auto s = ExplanationPages(*this); !s) return s;
  if (auto s = CommonTextPages(d); !s) return s;
  // WDX_HGK66 to WDX_HGK69 are the parts of one table, cut where the bar rows come in. Only this
  // first part carries a title.
  if (auto s = WriteSideTable(d, "WDX_HGK66.PFM", "応力度",
                              {{"部 材 幅　          b    (mm)", kFieldWidth},
                               {"有効高さ　          d    (mm)", kFieldDepth},
                               {"圧縮側鉄筋かぶり    d'   (mm)", kCompressionCover}});
      !s)
    return s;
  if (auto s = WriteSideBarRowTable(d, "WDX_HGK67.PFM"); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HGK68.PFM", nullptr,
                              {{"使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kSteelUsed},
                               {"鉄 筋 比　         pw        ", kSteelRatio},
                               {"中立軸比           k         ", kNeutralAxis},
                               {"j = 1 - k / 3", kLeverArm},
                               {"C$Sc$Z", kCc},
                               {"設計用値(永久荷重)  M$Sd$Z(kN・m)", kMpd},
                               {"(永久荷重)       σ$Ss$Z  (N/mm$U2$Z)", kSigmaSp},
                               {"(永久荷重)       σ$Sc$Z  (N/mm$U2$Z)", kSigmaCp}});
      !s)
    return s;
  // Field numbers count within one template: Mrd is 10 here, as the steel area is in WDX_HGK68, so
  // a value sent to the wrong part lands in a valid but unrelated row.
  if (auto s = WriteSideTable(d, "WDX_HGK69.PFM", nullptr,
                              {{"設計用値(変動荷重)  M$Sd$Z(kN・m)", kMrd},
                               {"(変動荷重)       σ$Ss$Z  (N/mm$U2$Z)", kSigmaSrd},
                               {"(変動荷重)       σ$Sc$Z  (N/mm$U2$Z)", kSigmaCrd}},
                              true);
      !s)
    return s;
  // The field rows of the table-kind templates, for the cells' texts.
  const std::string bendRow = Marks({kRowCycles, kRowSigmaSr, kRowSteelCycles, kRowSigmaCr, kRowConcreteCycles});
  // The leading comma leaves the first cell empty, which makes five cells: empty, Ns, its sum, Nc,
  // its sum. These strings are locals of the method, so the c_str() pointers passed below stay
  // valid.
  const std::string bendTotal = ",Ns," + Marks({kNs}) + ",Nc," + Marks({kNc});
  const std::string stirrupRow =
      Marks({kStirrupRowCycles, kStirrupRowVrd, kStirrupRowSigma, kStirrupRowSteelCycles});
  // Four cells, with the stress column joined to the Ns cell by the "@"; the column string of
  // WDX_HGK85 has its "@" in the same place.
  const std::string stirrupTotal = ",Ns,@," + Marks({kStirrupNs});
  // The two data rows take fields 11, 12, 13 and 21, 22, 23, clear of the total's field 0 in the
  // same template.
  const std::string alphaRows[2] = {
      Marks({kAlphaRow, kAlphaRow + 1, kAlphaRow + 2}),
      Marks({kAlphaRow + kAlphaRowStep, kAlphaRow + kAlphaRowStep + 1, kAlphaRow + kAlphaRowStep + 2})};
  const std::string alphaTotal = "Nc,@," + Marks({kShearNc});
  // Head, row and total are three templates of one row each, so they need the same widths for
  // their columns to meet in print.
  static const char* const kBend = "10,10,20,10,20";
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK74.PFM", "1,5,4,0", kBend,
                                      {{"3,3,3,3,3",
                                        "n$Si$Z,σ$Ssri$Z,n$Si$Z(σ$Ssri$Z/σ$Ssrd$Z)$U1/κ$Z,σ$Scri$Z,n$Si$Z・10$Uα$Z",
                                        "0222,2212,1222,2212,1202"}});
      !s)
    return s;
  // Holds a single load row, so the number of rows printed is not fixed by the template.
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK75.PFM", "1,5,4,0", kBend,
                                      {{"3,3,3,3,3", bendRow.c_str(), "0020,2010,1020,2010,1000"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK76.PFM", "1,5,4,0", kBend,
                                      {{"3,3,3,3,3", bendTotal.c_str(), "0022,2212,1222,2212,1202"}});
      !s)
    return s;
  static const char* const kStir = "10,12,10,20";
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK83.PFM", "1,4,4,0", kStir,
                                      {{"3,3,3,3", "n$Si$Z,V$Srdi$Z,σ$Swri$Z,n$Si$Z(σ$Swri$Z/σ$Swrd$Z)$U1/κ$Z",
                                        "0222,2212,1212,1202"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK84.PFM", "1,4,4,0", kStir,
                                      {{"3,3,3,3", stirrupRow.c_str(), "0020,2010,1010,1000"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK85.PFM", "1,4,4,0", kStir,
                                      {{"3,3,@,3", stirrupTotal.c_str(), "0000,2212,@,1202"}});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK89.PFM", {AlphaLine()}); !s) return s;
  // Head, two data rows and total are one template here, unlike the bending and stirrup tables. A
  // third row would need another entry in alphaRows, another row here and a row count of 5.
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK70.PFM", "4,3,14,0", "14,10,20",
                                      {{"3,3,3", "V$Srdi$Z,α,10$Uα$Z", "0212,1212,1202"},
                                       {"3,3,3", alphaRows[0].c_str(), "0012,1012,1002"},
                                       {"3,3,3", alphaRows[1].c_str(), "0210,1210,1200"},
                                       {"3,@,3", alphaTotal.c_str(), "0212,@,1202"}});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK90.PFM", VrcdLines()); !s) return s;
  return WriteUtf8Lines(d, "WDX_HGK91.PFM", ShearCheckLines());
}

// Writes the ruled-text set, whose tables are drawn with rule characters line by line. The
// explanation and common pages are the same as in the table-kind set, but the α rows are split
// into head, row and total, which moves the Vrcd and shear check lines to WDX_HGK92 and WDX_HGK93.
Status ReportGenerator::WriteBeamFatigueTemplatesByCase() {
  using namespace fatigue;
  const auto& d = ProgramFolder();
  {
    // The rules know three columns only, so the bar between kind and side in the rows below has no
    // joint in them.
    auto rule = [&](const char* line, const char* joint) { return GridRule({20, 34, 22}, line, joint); };
    // The first column of 20 is split into 14 for kind and direction and 6 for the side. The kind
    // texts are padded to equal print width, so the direction characters stand under one another.
    auto row = [&](const char* kind, const char* motion, const char* side, const char* load, const char* cycles) {
      return GridRow({std::string(kind) + " " + motion, side, load, cycles}, {14, 6, 34, 22}, {"", "│", "│", "│"});
    };
    // Only the gantry crane is listed here. Words run down the rows: 横 and 行 on the first two, 走
    // and 行 on the last two, so the order of the rows matters for reading.
    std::vector<std::string> t = {"c)疲労限界状態", "", "　桟橋上部工疲労限界状態モデル荷重", "", rule("━", "┯"),
                                  GridRow({"種　類", "変　動　荷　重", "作用反復回数　(回/年)"}, {20, 34, 22},
                                          {"", "│", "│"}),
                                  rule("━", "┿"),
                                  row("          ", "横", "海側", "作業時最大輪荷重－作業時最小輪荷重", "総取扱コンテナ数"),
                                  row("ガントリー", "行", "陸側", "作業時最大輪荷重－作業時最小輪荷重", "総取扱コンテナ数"),
                                  row("クレーン  ", "走", "海側", "作業時最大輪荷重", "600"),
                                  row("          ", "行", "陸側", "作業時最大輪荷重", "600"),
                                  rule("━", "┷"), "", "", "", ""};
    if (auto s = WriteUtf8Lines(d, "WDX_HGK60.PFM", t); !s) return s;
  }
  if (auto s = ExplanationPages(*this); !s) return s;
  if (auto s = CommonTextPages(d); !s) return s;
  // The head and the first rows go out as one file. The rows end with a separator because the bar
  // rows of WDX_HGK67 follow.
  std::vector<std::string> t = CaseTableHead("    応力度");
  AddRuledRows(t,
               {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
                FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
                FieldRow("　  圧縮側鉄筋かぶり    d'   (mm)", kCompressionCover, 4)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK66.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK67.PFM", CaseBarRowLines()); !s) return s;
  // The vector is reused; without clearing it, WDX_HGK68 would repeat the head and the rows of
  // WDX_HGK66.
  t.clear();
  AddRuledRows(t,
               {FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kSteelUsed, 8),
                FieldRow("　  鉄 筋 比　          pw", kSteelRatio, 6), FieldRow("　  中立軸比            k", kNeutralAxis, 6),
                FieldRow("　  j = 1 - k / 3", kLeverArm, 6), FieldRow("　  C$Sc$Z", kCc, 6),
                FieldRow("　  設計用値(永久荷重)  M$Sd$Z(kN・m)", kMpd, 9),
                FieldRow("　  (永久荷重)       σ$Ss$Z  (N/mm$U2$Z)", kSigmaSp, 8),
                FieldRow("　  (永久荷重)       σ$Sc$Z  (N/mm$U2$Z)", kSigmaCp, 8)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK68.PFM", t); !s) return s;
  t.clear();
  // These rows end without a rule, since the light and the heavy rule are templates of their own,
  // WDX_HGK70 and WDX_HGK71.
  AddRuledRows(t,
               {FieldRow("　  設計用値(変動荷重)  M$Sd$Z(kN・m)", kMrd, 9),
                FieldRow("　  (変動荷重)       σ$Ss$Z  (N/mm$U2$Z)", kSigmaSrd, 8),
                FieldRow("　  (変動荷重)       σ$Sc$Z  (N/mm$U2$Z)", kSigmaCrd, 8)},
               RowsEnd::kNothing);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK69.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK70.PFM", {LightRule()}); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK71.PFM", {HeavyRule(2), "", ""}); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK74.PFM",
                              GridHead({"n$Si$Z", "σ$Ssri$Z", "n$Si$Z(σ$Ssri$Z/σ$Ssrd$Z)$U1/κ$Z", "σ$Scri$Z",
                                        "n$Si$Z・10$Uα$Z"},
                                       kBendWidths, kBendBars));
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK75.PFM",
                    {GridRow({FieldMark(kRowCycles, 8), FieldMark(kRowSigmaSr, 8), FieldMark(kRowSteelCycles, 8),
                              FieldMark(kRowSigmaCr, 8), FieldMark(kRowConcreteCycles, 8)},
                             kBendWidths, kBendBars)});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK76.PFM",
                              GridTotal({"", "Ns", FieldMark(kNs, 8), "Nc", FieldMark(kNc, 8)}, kBendWidths, kBendBars));
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK83.PFM",
                              GridHead({"n$Si$Z", "V$Srdi$Z", "σ$Swri$Z", "n$Si$Z(σ$Swri$Z/σ$Swrd$Z)$U1/κ$Z"},
                                       kStirrupWidths, kStirrupBars));
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK84.PFM",
                    {GridRow({FieldMark(kStirrupRowCycles, 8), FieldMark(kStirrupRowVrd, 9),
                              FieldMark(kStirrupRowSigma, 8), FieldMark(kStirrupRowSteelCycles, 8)},
                             kStirrupWidths, kStirrupBars)});
      !s)
    return s;
  // The stress cell is left blank but keeps its bars, where the table-kind set joins it to the Ns
  // cell.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK85.PFM",
                              GridTotal({"", "Ns", "", FieldMark(kStirrupNs, 8)}, kStirrupWidths, kStirrupBars));
      !s)
    return s;
  std::vector<std::string> alpha = GridHead({"V$Srdi$Z", "α", "10$Uα$Z"}, kAlphaWidths, kAlphaBars);
  // Put in ahead of the top rule, so the formula prints above the grid and not inside it.
  alpha.insert(alpha.begin(), AlphaLine());
  if (auto s = WriteUtf8Lines(d, "WDX_HGK89.PFM", alpha); !s) return s;
  // One row with the first row's fields 11 to 13, meant to be printed once per load, so
  // kAlphaRowStep plays no part in this set.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK90.PFM",
                    {GridRow({FieldMark(kAlphaRow, 9), FieldMark(kAlphaRow + 1, 8), FieldMark(kAlphaRow + 2, 8)},
                             kAlphaWidths, kAlphaBars)});
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK91.PFM", GridTotal({"Nc", "", FieldMark(kShearNc, 8)}, kAlphaWidths, kAlphaBars));
      !s)
    return s;
  // The same lines as WDX_HGK90 and WDX_HGK91 of the table-kind set, under other numbers because
  // the α row and total hold those here.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK92.PFM", VrcdLines()); !s) return s;
  return WriteUtf8Lines(d, "WDX_HGK93.PFM", ShearCheckLines());
}

}  // namespace dravik::mirolet
