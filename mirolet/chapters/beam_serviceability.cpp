// WDX_082GK.PDT "梁－使用限界状態設計法": the crack width, the shear crack
// check by the stirrup stress and, when it is on, the chloride-ion check of
// the reported frame by load case, by check point, and by check point with
// its own section.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

// The fields of this chapter's tables beyond the shared rows (the upper
// side's; the lower side's is kLowerSide further on).
namespace serviceability {
// WDX_HGK35, the crack width under the bar rows.
constexpr int kSteelRatio = 10;
// The numbers start at 10 again in each of the three templates. A fill therefore has to follow the
// Place of its own template, since field 12 is the lever arm in WDX_HGK35, σwd in WDX_HGK38 and
// w/L in WDX_HGK39.
constexpr int kNeutralAxis = 11;
constexpr int kLeverArm = 12;
constexpr int kSigmaSe = 13;
constexpr int kCrackWidth = 14;
constexpr int kCrackLimit = 15;
constexpr int kCrackVerdict = 16;
// WDX_HGK38, the shear crack check: Vcd and its 70 %, σwd against its limit
// and the verdict; the check-point layouts add Vpd and k2.
constexpr int kVcd = 10;
constexpr int kVcd70 = 11;
constexpr int kSigmaWd = 12;
constexpr int kSigmaWdLimit = 13;
constexpr int kShearVerdict = 14;
// Vpd and k2 are numbered after the verdict although the check-point table prints them above σwd.
// This keeps 10 to 14 the same in both template sets, so ShearCrackFields can fill either.
constexpr int kVpd = 15;
constexpr int kK2 = 16;
// WDX_HGK39, the chloride-ion check: c, σse, w/L, D0, Dk, Dd, C0, Cd, Clim,
// the ratio and the verdict.
constexpr int kCover = 10;
constexpr int kChlorideSigmaSe = 11;
constexpr int kCrackRatio = 12;
constexpr int kD0 = 13;
constexpr int kDk = 14;
constexpr int kDd = 15;
constexpr int kC0 = 16;
constexpr int kCd = 17;
constexpr int kClim = 18;
constexpr int kChlorideRatio = 19;
// kCover and kChlorideVerdict are the bounds of the loop that fills a side without a chloride
// check with dashes. A new chloride field must be numbered between them, without a gap.
constexpr int kChlorideVerdict = 20;
}  // namespace serviceability

namespace {

// The stored results of one side of one table, in a form that does not depend on where they came
// from: ServiceOfMember fills it from a check point, ServiceOfCase from a load case. Nothing is
// computed from it but the 70 % of Vcd and the verdicts. A Cover of exactly 0 means that the side
// has no chloride check.
struct ServiceSide {
  double Md = 0, SigmaSe = 0, W = 0, Vd = 0, Vcd = 0, SigmaWd = 0;
  double Cover = 0, WL = 0, Dd = 0, Cd = 0, ChlorideRatio = 0;
  double Vpd = 0;
};

// Side s is 0 for the upper and 1 for the lower side. Value takes the side as an argument, while
// the direct reads of MemberValues below add it to the index themselves.
ServiceSide ServiceOfMember(const BeamMemberResult& m, int s) {
  ServiceSide v;
  v.Md = m.Value(kMemberSvcMoment, s);
  v.SigmaSe = m.Value(kMemberSteelStressIncrease, s);
  v.W = m.Value(kMemberCrackWidth, s);
  v.Vd = m.Value(kMemberSvcShearForce, s);
  v.Vcd = m.Value(kMemberSvcShearCapacity, s);
  v.SigmaWd = m.Value(kMemberShearBarStress, s);
  // The chloride values stand at base + side; the files carry the lower
  // side's only, so the upper side's cover stays 0 (no check).
  v.Cover = m.MemberValues[kMemberChlorideApplies - 1 + s];
  // The three plain indexes are pairs, upper side first: w/L at 838 and 839, Dd at 840 and 841, Cd
  // at 842 and 843.
  v.WL = m.MemberValues[838 + s];
  v.Dd = m.MemberValues[840 + s];
  v.Cd = m.MemberValues[842 + s];
  v.ChlorideRatio = m.MemberValues[kMemberChlorideRatio - 1 + s];
  // The permanent-load shears, entry 0 and 1; the upper side shows entry 1.
  v.Vpd = std::fabs(m.MemberValues[s == 0 ? 98 : 97]);
  return v;
}

// Reads side s of load case c. Vpd keeps its 0 here, which does no harm because the load-case form
// of WDX_HGK38 has no row for it.
ServiceSide ServiceOfCase(const BzhDataRecord& b, int c, int s) {
  // The case values lie in blocks with the two sides of a case next to each other. The lower side
  // of case 3 is entry 2·3 + 1 = 7 of its block.
  const int o = 2 * c + s;
  ServiceSide v;
  v.Md = b.CaseValues[kCaseSvcMoment + o];
  v.SigmaSe = b.CaseValues[kCaseSteelStressIncrease + o];
  v.W = b.CaseValues[kCaseCrackWidth + o];
  v.Vd = b.CaseValues[kCaseSvcShearForce + o];
  v.Vcd = b.CaseValues[kCaseSvcShearCapacity + o];
  v.SigmaWd = b.CaseValues[kCaseShearBarStress + o];
  // The cover is indexed by side alone, without the case, so the chloride check applies to a side
  // in all load cases or in none.
  v.Cover = b.CaseValues[kCaseChlorideApplies - 1 + s];
  // The blocks start 12 apart, room for six cases of two sides: the last w/L entry is 1162 + 11 =
  // 1173, just before Dd begins at 1174. A seventh case would read into the next block.
  v.WL = b.CaseValues[1162 + o];
  v.Dd = b.CaseValues[1174 + o];
  v.Cd = b.CaseValues[1186 + o];
  v.ChlorideRatio = b.CaseValues[kCaseChlorideRatio + o];
  return v;
}

// The two arguments must be different vectors, because insert may not take its range from the
// vector it grows.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// A small ruled table of an explanation page (load-case set only): cells of
// `cellColumns` display columns, six blanks in.
std::vector<std::string> SmallTable(std::initializer_list<std::vector<std::string>> rows, int cellColumns) {
  // The first row sets the number of columns for the rules, so there must be at least one row, and
  // the others need as many cells as the first or their bars miss the crossings.
  const std::vector<int> widths(rows.begin()->size(), cellColumns);
  std::vector<std::string> out = {GridRule(widths, "─", "┬", 6)};
  std::size_t r = 0;
  for (const auto& row : rows) {
    out.push_back(GridRow(row, std::vector<int>(row.size(), cellColumns), std::vector<const char*>(row.size(), "│"), 6));
    // The counter is raised before it is compared, so the last row gets the closing rule and the
    // earlier ones a crossing rule. A table of n rows takes 2n + 1 lines, for example 5 lines for
    // 2 rows; the position of the chloride formulas below such a table depends on this.
    out.push_back(GridRule(widths, "─", ++r < rows.size() ? "┼" : "┴", 6));
  }
  return out;
}

// Both template sets use this text. It ends by announcing the permitted crack widths, so the table
// of limits has to come next: SmallTable appends it in the load-case set, and WDX_HGK50 follows as
// a template of its own in the check-point set.
std::vector<std::string> CrackText() {
  return {"",
          "　曲げひび割れに対する検討",
          "　　ひび割れ幅(w)が許容ひび割れ幅(w$Slim$Z)以下であることを確かめる",
          "　　　w ≦ w$Slim$Z",
          "　　ひび割れ幅は次式により求める",
          "                                                        σ$Sse$Z",
          "        w = 1.1・k$S1$Z・k$S2$Z・k$S3$Z{ 4・C + 0.7(C$Sφ$Z - φ)}(── + ε'$Scsd$Z)",
          "                                                        E$Ss$Z",
          "",
          "　　   w : ひび割れ幅                                        (mm)",
          "　　  k$S1$Z : 鋼材の表面形状がひび割れ幅に及ぼす影響を表す係数",
          "                        15",
          "             k$S2$Z = ───── + 0.7",
          "                   f'$Scd$Z + 20",
          "　　  k$S2$Z : コンクリートの品質がひび割れ幅に及ぼす影響を表す係数",
          "                     5(n + 2)",
          "             k$S3$Z = ────",
          "                     7n + 8",
          "　　  k$S3$Z : 引張鋼材の段数の影響を表す係数",
          "　　f'$Scd$Z : コンクリートの設計圧縮強度                     (N/mm$U2$Z)",
          "　　   n : 引張鋼材の段数",
          "　　   C : かぶり                                            (mm)",
          "　　  C$Sφ$Z : 鋼材の中心間隔                                    (mm)",
          "　　   φ : 鋼材径                                            (mm)",
          "　　 σ$Sse$Z : 鋼材位置のコンクリートの応力度が0の状態からの鉄筋応力度の増加量 (N/mm$U2$Z)",
          "　　  E$Ss$Z : 鉄筋のヤング係数                                (N/mm$U2$Z)",
          "　　ε'$Scsd$Z : コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値",
          "",
          "　　許容ひび割れ幅は以下の通りとする",
          ""};
}

// `permanent`: the check-point set's formula with the permanent-load share.
std::vector<std::string> ShearCrackText(bool permanent) {
  // The text explains how σwd comes about, but the chapter does not evaluate the formula: σwd and
  // Vcd are read from the stored results. A change of the formula here changes the printed
  // explanation only.
  std::vector<std::string> t = {"",
                                "",
                                "  せん断ひび割れに対する検討",
                                "　　設計せん断力V$Sd$Zがせん断補強鉄筋を用いない棒部材の設計せん断耐力V$Scd$Zの",
                                "　　70%より小さい場合には、せん断ひび割れの検討を省略してよい",
                                "",
                                "      V$Scd$Z = β$Sd$Zβ$Sp$Zβ$Sn$Zf$Svcd$Zb$Sw$Zd/γ$Sb$Z",
                                "",
                                "    f$Svcd$Z : 0.20(f'$Scd$Z)$U1/3$Z",
                                "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5",
                                "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5",
                                "     β$Sn$Z : 1.0",
                                "       d : 有効高さ                                        (mm)",
                                "      b$Sw$Z : 腹部の幅                                        (mm)",
                                "      γ$Sb$Z : 部材係数",
                                "",
                                "　　V$Sd$ZがV$Scd$Zの70%以上の場合には、せん断補強鉄筋の応力度σ$Swd$Zが",
                                "　　鉄筋応力度増加量の制限値以下であることを確かめれば、",
                                "　　せん断ひび割れの検討を省略してよい",
                                ""};
  // Both forms share the text before and after this point. The permanent form takes k2 times Vcd
  // off the shear force and multiplies by (Vpd + Vcd)/(Vd + Vcd), which is why the check-point
  // table also prints Vpd and k2.
  if (permanent) {
    Append(t, {"                (V$Sd$Z - V$Scd$Zk$S2$Z)S$Ss$Z        V$Spd$Z + V$Scd$Z",
               "     σ$Swd$Z = ─────────── x ─────",
               "             A$Sw$ZZ(sinα$Ss$Z + cosα$Ss$Z)     V$Sd$Z  + V$Scd$Z", "",
               "    σ$Swd$Z : 永久荷重によるせん断補強筋の応力度"});
  } else {
    Append(t, {"                (V$Sd$Z - V$Scd$Z)S$Ss$Z    ", "     σ$Swd$Z = ──────────",
               "            A$Sw$ZZ(sinα$Ss$Z + cosα$Ss$Z)", "", "    σ$Swd$Z : せん断補強筋の応力度"});
  }
  Append(t, {"      V$Sd$Z : 設計せん断力                                   (N)",
             "     V$Scd$Z : せん断補強鉄筋を用いない棒部材の設計せん断耐力 (N)"});
  // The legend explains Vpd and k2 only where the formula above uses them.
  if (permanent)
    Append(t, {"     V$Spd$Z : 永久荷重作用時におけるせん断力", "      k$S2$Z : 変動荷重の頻度を考慮するための係数"});
  // The last lines announce the limit of the stress increase, so the table of the classes A and B
  // must follow directly, appended by SmallTable or placed as WDX_HGK51.
  Append(t, {"      A$Sw$Z : 区間S$Ss$Zにおけるせん断補強鉄筋の総断面積         (mm$U2$Z)",
             "      S$Ss$Z : せん断補強鉄筋の配置間隔                       (mm)",
             "       Z : 全圧縮応力の作用点から引張鉄筋断面の図心までの距離(d/1.15)",
             "       d : 有効高さ                                        (mm)",
             "     α$Ss$Z : せん断補強鉄筋が部材軸となす角度(=90°)", "",
             "　　鉄筋応力度増加量の制限値(N/mm$U2$Z)", ""});
  return t;
}

std::vector<std::string> ChlorideHead() {
  return {"    鋼材位置における塩化物イオン濃度の検討",
          "　　鋼材位置における塩化物イオン濃度の設計値C$Sd$Zの",
          "　　鋼材腐食発生限界濃度C$Slim$Zに対する比に構造物係数γ$Si$Zを乗じた値が",
          "　　1.0以下であることを確かめる",
          "",
          "          C$Sd$Z",
          "    γ$Si$Z ─── ≦ 1.0",
          "         C$Slim$Z",
          "",
          "      γ$Si$Z : 構造物係数",
          "    C$Slim$Z : 鋼材腐食発生限界濃度                         (kg/m$U3$Z)",
          "          一般に1.2kg/m$U3$Zとしてよい",
          "",
          "                               0.1c",
          "      C$Sd$Z = γ$Scl$Z・C$S0$Z 1 - erf  ────  ",
          "                              2 D$Sd$Z・t",
          "",
          "      C$S0$Z : 表面における塩化物イオン濃度                 (kg/m$U3$Z)",
          "           一般に次の表で求めてよい",
          "",
          "",
          "",
          "",
          "",
          "",
          "",
          ""};
}

std::vector<std::string> ChlorideRest() {
  return {"",
          "     γ$Scl$Z : 鋼材位置における塩化物イオン濃度の設計値のばらつきを考慮した安全係数",
          "       c : かぶり                                        (mm)",
          "       t : 塩化物イオンの侵入に対する耐用年数               (年)",
          "      D$Sd$Z : 塩化物イオンに対する設計拡散係数            (cm$U2$Z/年)",
          "",
          "                     w   w $U2$Z",
          "      D$Sd$Z = γ$Sc$Z・D$Sk$Z+         D$S0$Z",
          "                     L   w$Sa$Z",
          "",
          "      γ$Sc$Z : コンクリートの材料係数",
          "      D$Sk$Z : コンクリートの塩化物イオンに対する拡散係数の特性値 (cm$U2$Z/年)",
          "      D$S0$Z : コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数 (cm$U2$Z/年)",
          "       w : ひび割れ幅                                      (mm)",
          "      w$Sa$Z : 許容ひび割れ幅                                  (mm)",
          "       L : ひび割れ間隔                                    (mm)",
          "",
          "       w         σ$Sse$Z",
          "           =  3  ─── + ε$Sφ$Z",
          "       L          E$Ss$Z",
          "",
          "     σ$Sse$Z : 鉄筋応力度の増加量                          (N/mm$U2$Z)",
          "      E$Ss$Z : 鉄筋のヤング係数                              (N/mm$U2$Z)",
          "      ε$Sφ$Z : コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値",
          "",
          ""};
}

// The drawing lines of the chloride formula's brackets and root, and of the
// diffusion and crack-ratio formulas' brackets and bars. Their coordinates
// put each drawing on the middle line of its formula as a template holds
// it at these lines; a template that holds it elsewhere moves the drawing
// by the difference (FormulaShift).
constexpr int kChlorideFormulaLine = 20;
constexpr int kDiffusionFormulaLine = 8;
constexpr int kCrackRatioFormulaLine = 20;

// Only the y coordinates move with dy; the x coordinates are fixed to the columns of the formula
// text, so a change of the blanks in that line needs new x values. The four Line calls from x 1595
// on are the root over Dd·t, and the pieces near x 950 to 990 and 1920 to 1960 are the outer
// brackets.
void ChlorideDrawing(printdata::FigureFile& f, int dy) {
  f.Triangle(1425, 1900 + dy, 1725, 2050 + dy, 1425, 2200 + dy, 3);
  f.Triangle(1875, 2200 + dy, 1575, 2050 + dy, 1875, 1900 + dy, 3);
  f.Line(1595, 2080 + dy, 1790, 2080 + dy, 0, 3);
  f.Line(1595, 2080 + dy, 1570, 2180 + dy, 0, 3);
  f.Line(1570, 2180 + dy, 1560, 2170 + dy, 0, 3);
  f.Line(1560, 2170 + dy, 1555, 2175 + dy, 0, 3);
  f.Triangle(989, 1890 + dy, 989, 1920 + dy, 959, 1920 + dy, 3);
  f.Line(960, 1920 + dy, 960, 2040 + dy, 0, 3);
  f.Triangle(950, 2050 + dy, 950, 2040 + dy, 960, 2040 + dy, 3);
  f.Triangle(960, 2060 + dy, 950, 2060 + dy, 950, 2050 + dy, 3);
  f.Line(960, 2060 + dy, 960, 2180 + dy, 0, 3);
  f.Triangle(960, 2180 + dy, 990, 2180 + dy, 990, 2210 + dy, 3);
  f.Triangle(1950, 1920 + dy, 1920, 1920 + dy, 1920, 1890 + dy, 3);
  f.Line(1950, 1920 + dy, 1950, 2040 + dy, 0, 3);
  f.Triangle(1950, 2040 + dy, 1960, 2040 + dy, 1960, 2050 + dy, 3);
  f.Triangle(1960, 2050 + dy, 1960, 2060 + dy, 1950, 2060 + dy, 3);
  f.Line(1950, 2060 + dy, 1950, 2180 + dy, 0, 3);
  f.Triangle(1921, 2210 + dy, 1921, 2180 + dy, 1951, 2180 + dy, 3);
}

void DiffusionDrawing(printdata::FigureFile& f, int dyDiffusion, int dyCrackRatio) {
  int dy = dyDiffusion;
  f.Line(1040, 840 + dy, 1120, 840 + dy, 0, 2);
  f.Triangle(1040, 690 + dy, 1390, 840 + dy, 1040, 990 + dy, 3);
  f.Triangle(1130, 990 + dy, 780, 840 + dy, 1130, 690 + dy, 3);
  // The second fraction, w/wa, repeats the bar and brackets of w/L 200 units further right.
  f.Line(1240, 840 + dy, 1320, 840 + dy, 0, 2);
  f.Triangle(1240, 690 + dy, 1590, 840 + dy, 1240, 990 + dy, 3);
  f.Triangle(1330, 990 + dy, 980, 840 + dy, 1330, 690 + dy, 3);
  // From here on the coordinates belong to the w/L formula, so dy changes to its shift.
  dy = dyCrackRatio;
  f.Line(300, 2040 + dy, 440, 2040 + dy, 0, 2);
  f.Triangle(820, 1890 + dy, 1120, 2040 + dy, 820, 2190 + dy, 3);
  f.Triangle(1500, 2190 + dy, 1200, 2040 + dy, 1500, 1890 + dy, 3);
}

// The shift (figure units) that puts a drawing made for its formula's middle
// line at `drawnAt` on the line of `lines` that holds `formulaText`.
int FormulaShift(const std::vector<std::string>& lines, std::string_view formulaText, int drawnAt) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].find(formulaText) != std::string::npos) return (static_cast<int>(k) - drawnAt) * 100;
  // Without a match the drawing stays at the coordinates it was made with, and no error is
  // reported.
  return 0;
}

// These texts must occur in ChlorideHead and ChlorideRest exactly as written, markup and blanks
// included. Whoever rewords one of the formula lines has to change the search text with it, or the
// drawing loses its formula.
constexpr std::string_view kChlorideFormula = "erf";
constexpr std::string_view kDiffusionFormula = "D$Sd$Z = γ$Sc$Z";
constexpr std::string_view kCrackRatioFormula = "=  3  ───";

// The eleven chloride fields of one side (10 characters each).
void ChlorideFields(printdata::ChapterFile& c, const ReportConditions& k, const ServiceSide& v, int s) {
  using namespace serviceability;
  const int f = kLowerSide * s;
  // Zero is the mark for "no check", not a measured cover. The side still gets its eleven fields
  // filled, with a rule of five double-width dashes, which takes the same ten columns as a number.
  if (v.Cover == 0.0) {
    for (int n = kCover; n <= kChlorideVerdict; ++n) c.Field(n + f, Sj("─────"));
    return;
  }
  // The blanks in the formats pad the fields to ten characters: 3 + 4 + 3 for the cover, 1 + 8 + 1
  // for σse, 2 + 6 + 2 for the ratio. A changed precision must keep this sum.
  c.Field(kCover + f, Real("   %4.0f   ", v.Cover));
  c.Field(kChlorideSigmaSe + f, Real(" %8.3f ", v.SigmaSe));
  c.Field(kCrackRatio + f, Real(" %8.6f ", v.WL));
  // D0, Dk, C0 and Clim are input conditions and equal on both sides; σse, w/L, Dd, Cd and the
  // ratio belong to the side.
  c.Field(kD0 + f, Real("  %6.1f  ", k.ChlorideValues[3]));
  c.Field(kDk + f, Real("  %6.1f  ", k.ChlorideValues[2]));
  c.Field(kDd + f, Real("  %6.3f  ", v.Dd));
  c.Field(kC0 + f, Real("  %6.3f  ", k.ChlorideValues[1]));
  c.Field(kCd + f, Real("  %6.3f  ", v.Cd));
  c.Field(kClim + f, Real("  %6.3f  ", k.ChlorideValues[0]));
  c.Field(kChlorideRatio + f, RatioText("  %6.3f  ", v.ChlorideRatio));
  // The verdict is taken from the stored ratio and not from the three decimals printed above it.
  c.Field(kChlorideVerdict + f, Verdict(RatioPasses(v.ChlorideRatio), "   O.K.   ", "   N.G.   "));
}

// σwd, its limit and the verdict of a side: omitted below 70 % of Vcd,
// failed without stirrups, else σwd against the limit.
void ShearCrackFields(printdata::ChapterFile& c, const ReportConditions& k, const ServiceSide& v, int s,
                      bool stirrups, std::string_view omittedVerdict) {
  using namespace serviceability;
  const int f = kLowerSide * s;
  const std::string rule = Sj("────");
  // The same limit applies to both sides, and the beam results list compares σwd with this same
  // entry.
  const double limit = k.ShearCrackParams[4];
  // Vd not above 0.7·Vcd; a value that is not a number never omits the check.
  if (std::isfinite(v.Vd) && std::isfinite(v.Vcd) && v.Vd <= 0.7 * v.Vcd) {
    c.Field(kSigmaWd + f, rule);
    c.Field(kSigmaWdLimit + f, rule);
    // The caller chooses the wording for the omitted check: the load-case tables print "O.K.", the
    // check-point tables a dash rule. With Vcd = 200 kN the bound is 140 kN, so Vd = 130 ends here
    // while Vd = 150 goes on to the stirrups.
    c.Field(kShearVerdict + f, omittedVerdict);
  } else if (!stirrups) {
    // Without stirrups there is no σwd to show, so both numbers are dashes, but the side fails
    // because its shear force exceeds what the concrete may carry unchecked.
    c.Field(kSigmaWd + f, rule);
    c.Field(kSigmaWdLimit + f, rule);
    c.Field(kShearVerdict + f, "N.G.");
  } else {
    LimitFields(c, kSigmaWd + f, "%8.3f", v.SigmaWd, kSigmaWdLimit + f, "%8.3f", limit);
    c.Field(kShearVerdict + f, Verdict(WithinLimit(v.SigmaWd, limit), "O.K.", "N.G."));
  }
}

std::string_view CrackVerdict(double w, double limit) { return Verdict(WithinLimit(w, limit), "O.K.", "N.G."); }

// The three chapter writers below use the same file name and title; they are alternative layouts
// of one chapter.
const char* const kServiceabilityFile = "WDX_082GK.PDT";
const char* const kServiceabilityTitle = "梁－使用限界状態設計法";

}  // namespace

// Template writer and data writer must stay paired. The load-case set and the check-point set
// write files of the same names, WDX_HGK30 to WDX_HGK39, with different content, and only the
// check-point set has WDX_HGK50 to WDX_HGK53 and the spacer WDX_HGK99.
Status ReportGenerator::WriteBeamServiceabilityChapterByCase() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamServiceabilityTemplatesByCase, kServiceabilityFile,
                               kServiceabilityTitle, &ReportGenerator::WriteBeamServiceabilityDataByCase);
}

Status ReportGenerator::WriteBeamServiceabilityChapter() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamServiceabilityTemplates, kServiceabilityFile,
                               kServiceabilityTitle, &ReportGenerator::WriteBeamServiceabilityData);
}

// Shares its templates with the base check-point layout; the only difference is the section data,
// taken from the member here and from the frame there.
Status ReportGenerator::WriteBeamServiceabilityChapterExt() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamServiceabilityTemplates, kServiceabilityFile,
                               kServiceabilityTitle, &ReportGenerator::WriteBeamServiceabilityDataExt);
}

// The templates are written in turn, and the first failure ends the method with its status; files
// written before it remain.
Status ReportGenerator::WriteBeamServiceabilityTemplatesByCase() {
  const auto& d = ProgramFolder();
  std::vector<std::string> t = {"b)使用限界状態"};
  Append(t, CrackText());
  Append(t, SmallTable({{"鉄筋位置", "許容ひび割れ幅", "最小かぶり"},
                        {"海水作用部分", "0.0035C (mm)", "70 (mm)"},
                        {"上記以外", "0.0040C (mm)", "50 (mm)"}},
                       16));
  if (auto s = WriteUtf8Lines(d, "WDX_HGK30.PFM", t); !s) return s;
  t = ShearCrackText(false);
  Append(t, SmallTable({{"区　分", "区　分"}, {"A", "B"}, {"80", "100"}}, 8));
  if (auto s = WriteUtf8Lines(d, "WDX_HGK31.PFM", t); !s) return s;
  if (Conditions.ChlorideCheck != 0) {
    t = ChlorideHead();
    t.resize(19);
    Append(t, SmallTable({{"飛沫帯", "汀線付近", "0.1", "0.25", "0.5", "1.0"},
                          {"13.0", "9.0", "4.5", "3.0", "2.0", "1.5"}},
                         10));
    t.push_back("                 (海岸からの距離 km)");
    Append(t, ChlorideRest());
    if (auto s = WriteUtf8Lines(d, "WDX_HGK32.PFM", t); !s) return s;
  }
  {
    // The formulas where the template above holds them, with or without
    // the chloride check.
    std::vector<std::string> page = ChlorideHead();
    // This page must be built exactly like the WDX_HGK32.PFM template above, because the shifts
    // are counted from its lines. A line added to one and not to the other moves the drawings off
    // their formulas.
    page.resize(19);
    Append(page, SmallTable({{"飛沫帯", "汀線付近", "0.1", "0.25", "0.5", "1.0"},
                             {"13.0", "9.0", "4.5", "3.0", "2.0", "1.5"}},
                            10));
    page.push_back("                 (海岸からの距離 km)");
    Append(page, ChlorideRest());
    printdata::FigureFile f(ProgramFile("WDX_HGK32.PZK"));
    f.NameLine("WDX_HGK32.PZK");
    f.SizeLine("45 55");
    ChlorideDrawing(f, FormulaShift(page, kChlorideFormula, kChlorideFormulaLine));
    DiffusionDrawing(f, FormulaShift(page, kDiffusionFormula, kDiffusionFormulaLine),
                     FormulaShift(page, kCrackRatioFormula, kCrackRatioFormulaLine));
    if (auto s = f.Commit(); !s) return s;
  }
  using namespace serviceability;
  // WDX_HGK33, 34 and 35 form one printed table: the head ends with a separator, the bar rows come
  // in between, and only WDX_HGK35 closes it with the heavy rule.
  t = CaseTableHead("    曲げひび割れに対する検討");
  AddRuledRows(t,
               {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
                FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
                FieldRow("　  設計用値            M$Sd$Z(kN・m)", kFieldForce, 9),
                FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteel, 8)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK33.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK34.PFM", CaseBarRowLines()); !s) return s;
  t.clear();
  // The last number of a row is the width of its value and must agree with the format used by the
  // fill: 6 for "%6.4f" and "%6.3f", 8 for "%8.3f", 4 for "O.K.".
  AddRuledRows(t,
               {FieldRow("　  鉄 筋 比　          pw", kSteelRatio, 6),
                FieldRow("　  中立軸比           k", kNeutralAxis, 6), FieldRow("　  j = 1 - k / 3", kLeverArm, 6),
                FieldRow("　  増加引張応力度   σ$Sse$Z (N/mm$U2$Z)", kSigmaSe, 8),
                FieldRow("　  ひび割れ幅         W     (mm)", kCrackWidth, 6),
                FieldRow("　  許容ひび割れ幅   W$Slim$Z    (mm)", kCrackLimit, 6),
                FieldRow("　  検討結果の照査", kCrackVerdict, 4)},
               RowsEnd::kHeavyRule);
  // The blank lines are part of the template because the load-case set has no spacer template to
  // place after a table.
  t.push_back("");
  t.push_back("");
  if (auto s = WriteUtf8Lines(d, "WDX_HGK35.PFM", t); !s) return s;
  t = CaseTableHead("    せん断に対する検討");
  AddRuledRows(t, CaseShearSectionRows(), RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK36.PFM", t); !s) return s;
  // The stirrup rows are a template of their own because they are placed only when there are
  // stirrups. WDX_HGK36 and WDX_HGK37 both end with a separator, so WDX_HGK38 can follow either.
  t.clear();
  AddRuledRows(t,
               {ThreeFieldRow("  せん断補強鉄筋径       配置間隔"),
                FieldRow("  せん断補強鉄筋断面積     A$Sw$Z(mm$U2$Z)", kFieldStirrupArea, 8),
                FieldRow("  部材軸となす角度        α$Ss$Z (度)", kFieldStirrupAngle, 4)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK37.PFM", t); !s) return s;
  t.clear();
  AddRuledRows(t,
               {FieldRow("  コンクリートのせん断耐力 V$Scd$Z(kN)", kVcd, 8),
                FieldRow("  V$Scd$Z x 70%             (kN)", kVcd70, 8),
                FieldRow("  せん断補強筋の応力度 σ$Swd$Z(N/mm$U2$Z)", kSigmaWd, 8),
                FieldRow("  鉄筋応力度増加量の制限値 (N/mm$U2$Z)", kSigmaWdLimit, 8),
                FieldRow("  検討結果の照査", kShearVerdict, 4)},
               RowsEnd::kHeavyRule);
  t.push_back("");
  t.push_back("");
  if (auto s = WriteUtf8Lines(d, "WDX_HGK38.PFM", t); !s) return s;
  t = CaseTableHead("    塩化物イオン濃度に対する検討");
  // The values are ten wide throughout, as ChlorideFields pads numbers, dashes and verdicts alike
  // to ten columns.
  AddRuledRows(t,
               {FieldRow("  純かぶり     c           (mm)", kCover, 10),
                FieldRow("  増加引張応力度  σ$Sse$Z (N/mm$U2$Z)", kChlorideSigmaSe, 10),
                FieldRow("  w/L", kCrackRatio, 10), FieldRow("              D$S0$Z       (cm$U2$Z/年)", kD0, 10),
                FieldRow("              D$Sk$Z       (cm$U2$Z/年)", kDk, 10),
                FieldRow("              D$Sd$Z       (cm$U2$Z/年)", kDd, 10),
                FieldRow("              C$S0$Z        (kg/m$U3$Z)", kC0, 10),
                FieldRow("              C$Sd$Z        (kg/m$U3$Z)", kCd, 10),
                FieldRow("             C$Slim$Z       (kg/m$U3$Z)", kClim, 10),
                FieldRow("  γ$Si$Z・C$Sd$Z/C$Slim$Z", kChlorideRatio, 10),
                FieldRow("  検討結果の照査", kChlorideVerdict, 10)},
               RowsEnd::kHeavyRule);
  return WriteUtf8Lines(d, "WDX_HGK39.PFM", t);
}

Status ReportGenerator::WriteBeamServiceabilityTemplates() {
  using namespace serviceability;
  const auto& d = ProgramFolder();
  // The spacer of the ultimate chapter's set, written again so that the
  // chapter never depends on another chapter's files.
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HGK99.PFM", {""}); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK30.PFM", CrackText()); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK31.PFM", ShearCrackText(true)); !s) return s;
  // The chloride templates are written whether or not the check is on; the data writer decides if
  // they are placed. The text is split in two here so that the ruled table WDX_HGK52 can be placed
  // between the parts.
  if (auto s = WriteUtf8Lines(d, "WDX_HGK32.PFM", ChlorideHead()); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK53.PFM", ChlorideRest()); !s) return s;
  {
    printdata::FigureFile f(ProgramFile("WDX_HGK32.PZK"));
    f.NameLine("WDX_HGK32.PZK");
    f.SizeLine("45 26");
    ChlorideDrawing(f, FormulaShift(ChlorideHead(), kChlorideFormula, kChlorideFormulaLine));
    if (auto s = f.Commit(); !s) return s;
  }
  {
    printdata::FigureFile f(ProgramFile("WDX_HGK53.PZK"));
    f.NameLine("WDX_HGK53.PZK");
    f.SizeLine("45 24");
    const std::vector<std::string> rest = ChlorideRest();
    DiffusionDrawing(f, FormulaShift(rest, kDiffusionFormula, kDiffusionFormulaLine),
                     FormulaShift(rest, kCrackRatioFormula, kCrackRatioFormulaLine));
    if (auto s = f.Commit(); !s) return s;
  }
  // The first two numbers of the head are the rows and the columns, so they change with the row
  // list and the width list. An @ in a row marks a column covered by the cell to its left, as in
  // the two tables below.
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK50.PFM", "3,3,5,0", "14,16,12",
                                      {{"3,3,3", "鉄筋位置,許容ひび割れ幅,最小かぶり", "2212,1212,1222"},
                                       {"3,3,3", "海水作用部分,0.0035C (mm),70 (mm)", "2112,1112,1122"},
                                       {"3,3,3", "上 記 以 外,0.0040C (mm),50 (mm)", "2211,1211,1221"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_HGK51.PFM", "3,2,5,0", "8,8",
                                      {{"3,@", "区　  　分,@", "3133,@"},
                                       {"3,3", "A,B", "3311,1331"},
                                       {"3,3", "80,100", "3313,1333"}},
                                      "3313,1333");
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_HGK52.PFM", "3,6,2,0", "10,10,10,10,10,10",
          {{"3,3,@,@,@,@", "飛沫帯,海岸からの距離　(km),@,@,@,@", "1011,1111,@,@,@,@"},
           {"3,3,3,3,3,3", ",汀線付近,0.1,0.25,0.5,1.0", "1110,1111,1111,1111,1111,1111"},
           {"3,3,3,3,3,3", "13.0,9.0,4.5,3.0,2.0,1.5", "1111,1111,1111,1111,1111,1111"}});
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HGK33.PFM", "曲げひび割れに対する検討",
                              {{"部 材 幅　          b    (mm)", kFieldWidth},
                               {"有効高さ　          d    (mm)", kFieldDepth},
                               {"断面力の設計用値    M$Sd$Z(kN・m)", kFieldForce},
                               {"使用鉄筋量          A$Ss$Z  (mm$U2$Z)", kFieldSteel}});
      !s)
    return s;
  if (auto s = WriteSideBarRowTable(d, "WDX_HGK34.PFM"); !s) return s;
  // A table without a title continues the one placed before it. The closing argument true is given
  // to the tables that end a group: WDX_HGK35, 38 and 39.
  if (auto s = WriteSideTable(d, "WDX_HGK35.PFM", nullptr,
                              {{"鉄 筋 比　        pw         ", kSteelRatio},
                               {"中立軸比           k         ", kNeutralAxis},
                               {"j = 1 - k / 3", kLeverArm},
                               {"増加引張応力度  σ$Sse$Z (kN/mm$U2$Z)", kSigmaSe},
                               {"ひび割れ幅         W     (mm)", kCrackWidth},
                               {"許容ひび割れ幅   W$Slim$Z    (mm)", kCrackLimit},
                               {"検討結果の照査", kCrackVerdict}},
                              true);
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HGK36.PFM", "せん断に対する検討", SideShearSectionRows()); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HGK37.PFM", nullptr,
                              {{"せん断補強鉄筋径       配置間隔", kFieldStirrup},
                               {"せん断補強鉄筋断面積    A$Sw$Z(mm$U2$Z)", kFieldStirrupArea},
                               {"部材軸となす角度       α$Ss$Z (度)", kFieldStirrupAngle}});
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HGK38.PFM", nullptr,
                              {{"コンクリートのせん断耐力 V$Scd$Z(kN)", kVcd},
                               {"           V$Scd$Z x 70%        (kN)", kVcd70},
                               {"永久荷重におけるせん断力 V$Spd$Z(kN)", kVpd},
                               {"変動荷重の頻度を考慮する係数 k$S2$Z ", kK2},
                               {"せん断補強筋の応力度 σ$Swd$Z(N/mm$U2$Z)", kSigmaWd},
                               {"鉄筋応力度増加量の制限値 (N/mm$U2$Z)", kSigmaWdLimit},
                               {"検討結果の照査", kShearVerdict}},
                              true);
      !s)
    return s;
  return WriteSideTable(d, "WDX_HGK39.PFM", "塩化物イオン濃度に対する検討",
                        {{"純かぶり     c           (mm)", kCover},
                         {"増加引張応力度  σ$Sse$Z (kN/mm$U2$Z)", kChlorideSigmaSe},
                         {"w/L", kCrackRatio},
                         {"            D$S0$Z       (cm$U2$Z/年)", kD0},
                         {"            D$Sk$Z       (cm$U2$Z/年)", kDk},
                         {"            D$Sd$Z       (cm$U2$Z/年)", kDd},
                         {"            C$S0$Z        (kg/m$U3$Z)", kC0},
                         {"            C$Sd$Z        (kg/m$U3$Z)", kCd},
                         {"           C$Slim$Z       (kg/m$U3$Z)", kClim},
                         {"γ$Si$Z・C$Sd$Z/C$Slim$Z", kChlorideRatio},
                         {"検討結果の照査", kChlorideVerdict}},
                        true);
}

namespace {

// Common to both check-point layouts. sectionOf is called with the member and its position and
// returns the section to print, so the layouts differ in nothing else; the forces and stresses
// come from the member in both.
template <class SectionOf>
void ServiceabilityByCheckPoint(ReportGenerator& r, printdata::ChapterFile& c, SectionOf sectionOf) {
  using namespace serviceability;
  const ReportConditions& k = r.Conditions;
  const bool chloride = k.ChlorideCheck != 0;
  c.Heading("M1", Sj("梁 - 使用限界状態設計法"));
  // The order matters: WDX_HGK30, 31 and 32 end by announcing a table, and the tables 50, 51 and
  // 52 have to follow them directly. WDX_HGK53 then continues the chloride text.
  c.PlaceOnNewPage("WDX_HGK30.PFM");
  c.Place("WDX_HGK50.PFM");
  c.Place("WDX_HGK31.PFM");
  c.Place("WDX_HGK51.PFM");
  if (chloride) {
    c.PlaceWithFigure(false, "WDX_HGK32.PFM", "WDX_HGK32.PZK");
    c.Place("WDX_HGK52.PFM");
    c.PlaceWithFigure(false, "WDX_HGK53.PFM", "WDX_HGK53.PZK");
  }
  const double fvcd = k.DesignStrength[4][1];
  ForEachCheckPoint(r, [&](const BeamMemberResult& m, int kind, int n) {
    const std::string label = CheckPointLabel(kind, n);
    const BeamSectionData sec = sectionOf(m, kind);
    const ServiceSide v[2] = {ServiceOfMember(m, 0), ServiceOfMember(m, 1)};

    c.PlaceOnNewPage("WDX_HGK33.PFM");
    c.Field(kFieldName, label);
    for (int s = 0; s < 2; ++s) SectionHeadSide(c, k, s, v[s].Md, sec.SteelArea[s]);
    // The bar rows must come between WDX_HGK33 and WDX_HGK35, which are the top and the bottom of
    // the same table.
    PlaceBarRows(c, "WDX_HGK34.PFM", sec, false);
    c.Place("WDX_HGK35.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      c.Field(kSteelRatio + f, Real("%6.4f", sec.SteelRatio[s]));
      c.Field(kNeutralAxis + f, Real("%6.3f", sec.NeutralAxis[s]));
      c.Field(kLeverArm + f, Real("%6.3f", sec.LeverArm[s]));
      c.Field(kSigmaSe + f, Real("%8.3f", v[s].SigmaSe));
      // The permitted crack width comes from the section, so it can differ between the sides and,
      // with the position or member, between check points.
      LimitFields(c, kCrackWidth + f, "%6.3f", v[s].W, kCrackLimit + f, "%6.3f", sec.CrackLimit[s]);
      c.Field(kCrackVerdict + f, CrackVerdict(v[s].W, sec.CrackLimit[s]));
    }
    c.Place("WDX_HGK99.PFM");
    c.Place("WDX_HGK36.PFM");
    // The shear table is a newly placed template, so the label has to be filled in again.
    c.Field(kFieldName, label);
    for (int s = 0; s < 2; ++s) ShearSectionSide(c, k, sec, s, v[s].Vd, fvcd);
    // A stirrup size of 0 stands for "no stirrups". It leaves out the stirrup rows and also makes
    // ShearCrackFields fail a side whose shear force exceeds 70 % of Vcd.
    const bool stirrups = sec.StirrupSize != 0.0;
    if (stirrups) {
      c.Place("WDX_HGK37.PFM");
      for (int s = 0; s < 2; ++s) StirrupSide(c, sec, s);
    }
    c.Place("WDX_HGK38.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      c.Field(kVcd + f, Real("%8.3f", v[s].Vcd));
      // The printed 70 % uses the same factor as the comparison in ShearCrackFields; the two must
      // be changed together, or the table shows a bound other than the one applied.
      c.Field(kVcd70 + f, Real("%8.3f", 0.7 * v[s].Vcd));
      c.Field(kVpd + f, Real("%8.3f", v[s].Vpd));
      c.Field(kK2 + f, Real("%8.3f", k.BeamSection[5]));
      ShearCrackFields(c, k, v[s], s, stirrups, Sj("────"));
    }
    c.Place("WDX_HGK99.PFM");
    if (chloride) {
      c.Place("WDX_HGK39.PFM");
      c.Field(kFieldName, label);
      for (int s = 0; s < 2; ++s) ChlorideFields(c, k, v[s], s);
      c.Place("WDX_HGK99.PFM");
    }
  });
}

}  // namespace

// ReportedFrame must be set before this is called, as it is dereferenced at once. The section
// depends on the position only, so members of the same position show the same section data.
void ReportGenerator::WriteBeamServiceabilityData(printdata::ChapterFile& c) {
  const BeamFrameResult& frame = *ReportedFrame;
  ServiceabilityByCheckPoint(*this, c,
                             [&](const BeamMemberResult&, int kind) { return FrameSection(Conditions, frame, kind, true); });
}

// Takes the section from the member itself, so two members at the same position may show different
// bars, stirrups and crack limits.
void ReportGenerator::WriteBeamServiceabilityDataExt(printdata::ChapterFile& c) {
  ServiceabilityByCheckPoint(*this, c,
                             [&](const BeamMemberResult& m, int kind) { return MemberSection(Conditions, m, kind); });
}

void ReportGenerator::WriteBeamServiceabilityDataByCase(printdata::ChapterFile& c) {
  using namespace serviceability;
  const ReportConditions& k = Conditions;
  c.PlaceOnNewPage("WDX_HGK30.PFM");
  c.Place("WDX_HGK31.PFM");
  // One template is enough here, because the load-case form of WDX_HGK32 already contains the
  // table and the second part of the text.
  if (k.ChlorideCheck != 0) c.PlaceWithFigure(false, "WDX_HGK32.PFM", "WDX_HGK32.PZK");
  // The explanation pages are placed before this test, so without results or a reported frame the
  // chapter still has them and ends there.
  if (!BzhData || ReportedFrame == nullptr) return;
  // Position 0 of the reported frame supplies the section for the load cases, so it is read once
  // before the loop; only the forces and results change from case to case.
  const BeamSectionData sec = FrameSection(k, *ReportedFrame, 0, true);
  const double fvcd = k.DesignStrength[4][1];
  for (int cs = 0; cs < kBeamCheckCases; ++cs) {
    // A case without results gets no page, and the remaining cases keep their own names because
    // the name is taken from the case number.
    if (BzhData->CasePresent[cs] == 0) continue;
    const ServiceSide v[2] = {ServiceOfCase(*BzhData, cs, 0), ServiceOfCase(*BzhData, cs, 1)};
    c.PlaceOnNewPage("WDX_HGK33.PFM");
    c.Field(kFieldName, BeamCheckCaseName(cs));
    SectionHeadByCase(c, k, {v[0].Md, v[1].Md}, sec.SteelArea);
    PlaceBarRows(c, "WDX_HGK34.PFM", sec, true);
    c.Place("WDX_HGK35.PFM");
    BothSides(c, kSteelRatio, "%6.4f", [&](int s) { return sec.SteelRatio[s]; });
    BothSides(c, kNeutralAxis, "%6.3f", [&](int s) { return sec.NeutralAxis[s]; });
    BothSides(c, kLeverArm, "%6.3f", [&](int s) { return sec.LeverArm[s]; });
    BothSides(c, kSigmaSe, "%8.3f", [&](int s) { return v[s].SigmaSe; });
    for (int s = 0; s < 2; ++s)
      LimitFields(c, kCrackWidth + kLowerSide * s, "%6.3f", v[s].W, kCrackLimit + kLowerSide * s, "%6.3f",
                  sec.CrackLimit[s]);
    for (int s = 0; s < 2; ++s) c.Field(kCrackVerdict + kLowerSide * s, CrackVerdict(v[s].W, sec.CrackLimit[s]));

    // The shear table starts a page of its own here, so a load case takes at least two pages,
    // while the check-point layouts put it below the crack table after a spacer.
    c.PlaceOnNewPage("WDX_HGK36.PFM");
    c.Field(kFieldName, BeamCheckCaseName(cs));
    ShearSectionByCase(c, k, sec, {v[0].Vd, v[1].Vd}, fvcd);
    const bool stirrups = sec.StirrupSize != 0.0;
    if (stirrups) {
      c.Place("WDX_HGK37.PFM");
      StirrupsByCase(c, sec);
    }
    c.Place("WDX_HGK38.PFM");
    BothSides(c, kVcd, "%8.3f", [&](int s) { return v[s].Vcd; });
    BothSides(c, kVcd70, "%8.3f", [&](int s) { return 0.7 * v[s].Vcd; });
    // Below 70 % of Vcd the load-case layout prints "O.K." for the omitted check, with dashes for
    // σwd and its limit.
    for (int s = 0; s < 2; ++s) ShearCrackFields(c, k, v[s], s, stirrups, "O.K.");
    if (k.ChlorideCheck != 0) {
      c.Place("WDX_HGK39.PFM");
      c.Field(kFieldName, BeamCheckCaseName(cs));
      for (int s = 0; s < 2; ++s) ChlorideFields(c, k, v[s], s);
    }
  }
}

}  // namespace dravik::mirolet
