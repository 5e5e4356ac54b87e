// WDX_042GK.PDT "床版－使用限界状態設計法": crack width, shear cracking and,
// when the conditions ask for it, the chloride-ion concentration of every
// panel. The templates and figures are written whatever the chloride switch.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"
#include "platform/text_file.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

constexpr double kMemberWidth = 1000.0;  // mm

// The support columns of the chloride table: no chloride check there, a dash
// text per row with the blanks of that row.
constexpr const char* kChlorideDashes[10] = {"──", "  ──  ", "──", "──", " ── ", " ── ", " ── ", " ── ", "──", "──"};

}  // namespace

Status ReportGenerator::WriteSlabServiceabilityChapter() {
  if (auto s = WriteSlabServiceabilityTemplates(); !s) return s;
  return WriteChapterFile("WDX_042GK.PDT", Sj("床版－使用限界状態設計法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M1", Sj("床版－使用限界状態設計法"));
    c.PlaceOnNewPage("WDX_GKS99.PFM");
    WriteSlabServiceabilityData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabServiceabilityTemplates() {
  const auto& d = ProgramFolder();
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS00.PFM",
      {"", "　曲げひび割れに対する検討", "", "　　ひび割れ幅(w)が許容ひび割れ幅(w$Slim$Z)以下であることを確かめる", "",
       "　　　w ≦ w$Slim$Z", "", "　　ひび割れ幅は次式により求める", "",
       "                                                   σ$Sse$Z",
       "        w = 1.1・k$S1$Z・k$S2$Z・k$S3$Z{ 4・C + 0.7(C$Sφ$Z - φ)} ── + ε$Sφ$Z",
       "                                                    E$Ss$Z", "", "       w : ひび割れ幅",
       "      k$S1$Z : 鉄筋の付着性状を表す係数", "      k$S2$Z : コンクリートの品質がひび割れ幅に及ぼす影響を表す係数",
       "                      15", "             k$S2$Z = ───── + 0.7", "                  f'$Scd$Z + 20", "",
       "      k$S3$Z : 引張鋼材の段数を表す係数", "                  5(n + 2)", "             k$S3$Z = ────",
       "                   7n + 8", "", "    f'$Scd$Z : 設計圧縮強度", "       n : 引張鋼材の段数",
       "       C : 鉄筋のかぶり", "     C$Sφ$Z : 鉄筋の中心間隔", "      φ : 鉄筋径", "    σ$Sse$Z : 鉄筋の増加応力度",
       "      E$Ss$Z : 鉄筋のヤング係数",
       "    ε$Sφ$Z : コンクリートの乾燥吸収及びクリープによるひび割れを考慮するための数値", "", "",
       "　　許容ひび割れ幅は以下の通りとする", ""}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS50.PFM", "3,3,5,0", "14,16,12",
                                        {{"3,3,3", "鉄筋位置,許容ひび割れ幅,最小かぶり", "2212,1212,1222"},
                                         {"3,3,3", "海水作用部分,0.0035C (mm),70 (mm)", "2112,1112,1122"},
                                         {"3,3,3", "上 記 以 外,0.0040C (mm),50 (mm)", "2211,1211,1221"}}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS01.PFM",
      {"", "", "  せん断ひび割れに対する検討", "",
       "　　せん断力を受ける部材で設計せん断力(V$Sd$Z)がコンクリートのせん断耐力(V$Scd$Z)の70%より",
       "　　小さい場合、せん断ひび割れに対する検討を省略できる", "", "　　せん断耐力は次式により求める", "",
       "      V$Scd$Z = β$Sd$Zβ$Sp$Zβ$Sn$Zf$Svcd$Zb$Sw$Zd/γ$Sb$Z", "", "    f$Spcd$Z : 0.20(f'$Scd$Z)$U1/3$Z",
       "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5",
       "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5", "     β$Sn$Z : 1.0",
       "　　   d : 有効高さ                                          (mm)",
       "      b$Sw$Z : 部材のウエブ幅                                    (mm)", "     γ$Sb$Z : 部材係数", ""}));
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
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS51.PFM", "3,6,2,0", "10,10,10,10,10,10",
                                        {{"3,3,@,@,@,@", "飛沫帯,海岸からの距離　(km),@,@,@,@", "1011,1111,@,@,@,@"},
                                         {"3,3,3,3,3,3", ",汀線付近,0.1,0.25,0.5,1.0", "1110,1111,1111,1111,1111,1111"},
                                         {"3,3,3,3,3,3", "13.0,9.0,4.5,3.0,2.0,1.5", "1111,1111,1111,1111,1111,1111"}}));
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
       "     E$Ss$Z：鉄筋のヤング係数", "   ε$Sφ$Z：コンクリートの乾燥吸収及びクリープによるひび割れを考慮するための数値"}));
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
  done.push_back(platform::WriteTextLinesBytes(
      ProgramFile("WDX_GKS52.PZK"),
      {"WDX_GKS52.PZK", "45 24", "L 1040  840 1120  840 0 2", "P 1040  690 1390  840 1040  990 3",
       "P 1130  990  780  840 1130  690 3", "L 1240  840 1320  840 0 2", "P 1240  690 1590  840 1240  990 3",
       "P 1330  990  980  840 1330  690 3", "L  300 2040  440 2040 0 2", "P  820 1890 1120 2040  820 2190 3",
       "P 1500 2190 1200 2040 1500 1890 3"}));
  static const char* const kRow = "3,3,3,3,3";
  static const char* const kBorder = "0110,1111,1111,1111,1101";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS04.PFM", "13,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", "$00,@,@,@,@", "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         {kRow, "有効高さ　   d(mm),$10,$30,$50,$70", kBorder},
                                         {kRow, "設計用値 M$Sd$Z(kN・m),$11,$31,$51,$71", kBorder},
                                         {kRow, "使用鉄筋量 A$Ss$Z(mm$U2$Z),$12,$32,$52,$72", kBorder},
                                         {kRow, "配筋 (鉄筋径と間隔),$13,$33,$53,$73", kBorder},
                                         {kRow, "鉄 筋 比  Pw,$15,$35,$55,$75", kBorder},
                                         {kRow, "中立軸比  k,$16,$36,$56,$76", kBorder},
                                         {kRow, "σ$Sse$Z       (N/mm$U2$Z),$17,$37,$57,$77", kBorder},
                                         {kRow, "ひび割れ幅  W (mm),$18,$38,$58,$78", kBorder},
                                         {kRow, "W$Slim$Z          (mm),$19,$39,$59,$79", kBorder},
                                         {kRow, "検討結果の照査,$20,$40,$60,$80", kBorder}},
                                        "0310,1311,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS05.PFM", {"                                                   部材係数γ$Sb$Z = $00^"}));
  static const char* const kShearRow = "3,3,@,3,@";
  static const char* const kShearBorder = "0110,1111,@,1101,@";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS06.PFM", "14,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", "$00,@,@,@,@", "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0212,1212,@,1202,@"},
                                         {kShearRow, "部 材 幅　  bw(mm),$10,@,$30,@", kShearBorder},
                                         {kShearRow, "有効高さ　   d(mm),$11,@,$31,@", kShearBorder},
                                         {kShearRow, "設計せん断力V$Sd$Z(kN),$12,@,$32,@", kShearBorder},
                                         {kShearRow, "β$Sd$Z,$13,@,$33,@", kShearBorder},
                                         {kShearRow, "β$Sp$Z,$14,@,$34,@", kShearBorder},
                                         {kShearRow, "β$Sr$Z,$15,@,$35,@", kShearBorder},
                                         {kShearRow, "使用鉄筋量 A$Ss$Z(mm$U2$Z),$16,@,$36,@", kShearBorder},
                                         {kShearRow, "鉄 筋 比　Pw,$17,@,$37,@", kShearBorder},
                                         {kShearRow, "f$Svcd$Z       (N/mm$U2$Z),$18,@,$38,@", kShearBorder},
                                         {kShearRow, "せん断耐力 V$Scd$Z(kN),$19,@,$39,@", kShearBorder},
                                         {kShearRow, "V$Sd$Z/V$Scd$Z,$20,@,$40,@", kShearBorder},
                                         {kShearRow, "検討結果の照査,$21,@,$41,@", kShearBorder}},
                                        "0310,1311,@,1301,@"));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKS07.PFM", {"                                                   構造物係数γ$Si$Z = $00^"}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKS08.PFM", "13,5,1,0", "22,15,15,15,15",
                                        {{"2,@,@,@,@", "$00,@,@,@,@", "0200,@,@,@,@"},
                                         {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         {kRow, "かぶり        (mm),$10,$30,$50,$70", kBorder},
                                         {kRow, "w/L,$11,$31,$51,$71", kBorder},
                                         {kRow, "D$S0$Z      (cm$U2$Z/年),$12,$32,$52,$72", kBorder},
                                         {kRow, "D$Sk$Z      (cm$U2$Z/年),$13,$33,$53,$73", kBorder},
                                         {kRow, "D$Sd$Z      (cm$U2$Z/年),$14,$34,$54,$74", kBorder},
                                         {kRow, "C$S0$Z      (kg/m$U3$Z),$15,$35,$55,$75", kBorder},
                                         {kRow, "C$Sd$Z      (kg/m$U3$Z),$16,$36,$56,$76", kBorder},
                                         {kRow, "C$Slim$Z    (kg/m$U3$Z),$17,$37,$57,$77", kBorder},
                                         {kRow, "γ$Si$Z・C$Sd$Z/C$Slim$Z,$18,$38,$58,$78", kBorder},
                                         {kRow, "検討結果の照査,$19,$39,$59,$79", kBorder}},
                                        "0310,1311,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKS99.PFM", {""}));
  return FirstFailure(done);
}

void ReportGenerator::WriteSlabServiceabilityData(printdata::ChapterFile& c) {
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
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_GKS04.PFM");
    c.Field(0, SlabLabel(++n) + Sj("床版"));
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        const int b = 10 + 40 * d + 20 * q;
        c.Field(b, Real("%4.0f", p.SvcDepth[d][q]));
        c.Field(b + 1, Real("%8.2f", p.CrackMoment[d][q]));
        c.Field(b + 2, Real("%6.1f", p.CrackSteel[d][q]));
        c.Field(b + 3, BarText(p.CrackBarDia1[d][q], p.CrackBarDia2[d][q]) + " " +
                           Real("%3.0f mm", p.CrackBarPitch[d][q]));
        c.Field(b + 5, Real("%6.4f", p.CrackSteelRatio[d][q]));
        c.Field(b + 6, Real("%5.3f", p.CrackNeutralAxisRatio[d][q]));
        c.Field(b + 7, Real("%6.2f", p.CrackSteelStress[d][q]));
        c.Field(b + 8, Real("%6.3f", p.CrackWidth[d][q]));
        c.Field(b + 9, Real("%6.3f", p.CrackWidthLimit[d][q]));
        c.Field(b + 10, Verdict(WithinLimit(p.CrackWidth[d][q], p.CrackWidthLimit[d][q]), "O.K.", "N.G."));
      }
    }
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }

  c.Heading("M2", Sj("《使用限界状態》　せん断ひび割れに対する検討"));
  c.PlaceOnNewPage("WDX_GKS05.PFM");
  c.Field(0, Real("%4.2f", k.MemberFactor[6]));
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_GKS06.PFM");
    c.Field(0, SlabLabel(++n) + Sj("床版"));
    for (int d = 0; d < 2; ++d) {
      const int b = 10 + 20 * d;
      c.Field(b, Real("%.0f", kMemberWidth));
      c.Field(b + 1, Real("%.0f", p.ShearDepth[d]));
      c.Field(b + 2, Real("%8.2f", p.ShearForce[d]));
      c.Field(b + 3, Real("%5.3f", p.ShearBetaD[d]));
      c.Field(b + 4, Real("%5.3f", p.ShearBetaP[d]));
      c.Field(b + 5, Real("%5.3f", p.ShearBetaN[d]));
      c.Field(b + 6, Real("%6.1f", p.ShearSteel[d]));
      c.Field(b + 7, Real("%6.4f", p.ShearSteelRatio[d]));
      c.Field(b + 8, Real("%6.3f", k.DesignStrength[4][1]));
      c.Field(b + 9, Real("%8.3f", p.ShearCapacity[d]));
      c.Field(b + 10, Real("%6.3f", p.ShearRatio[d]));
      c.Field(b + 11, Verdict(RatioPasses(p.ShearRatio[d]), "O.K.", "N.G."));
    }
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }

  if (!chloride) return;
  c.Heading("M2", Sj("《使用限界状態》　塩化物イオン濃度に対する検討"));
  c.PlaceOnNewPage("WDX_GKS07.PFM");
  c.Field(0, Real("%4.2f", k.StructureFactor[4]));
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_GKS08.PFM");
    c.Field(0, SlabLabel(++n) + Sj("床版"));
    for (int d = 0; d < 2; ++d) {
      const int support = 10 + 40 * d;
      for (int o = 0; o < 10; ++o) c.Field(support + o, Sj(kChlorideDashes[o]));
      const int b = support + 20;
      c.Field(b, Real("%4.0f", p.ChlorideCover[d][1]));
      c.Field(b + 1, Real("%8.6f", p.ChlorideCrackRatio[d][1]));
      c.Field(b + 2, Real("%5.1f", k.ChlorideValues[3]));
      c.Field(b + 3, Real("%5.1f", k.ChlorideValues[2]));
      c.Field(b + 4, Real("%6.3f", p.ChlorideDiffusion[d][1]));
      c.Field(b + 5, Real("%6.3f", k.ChlorideValues[1]));
      c.Field(b + 6, Real("%6.3f", p.ChlorideConcentration[d][1]));
      c.Field(b + 7, Real("%6.3f", k.ChlorideValues[0]));
      c.Field(b + 8, Real("%5.3f", p.ChlorideRatio[d][1]));
      c.Field(b + 9, Verdict(RatioPasses(p.ChlorideRatio[d][1]), "O.K.", "N.G."));
    }
    c.Place("WDX_GKS99.PFM");
    c.Place("WDX_GKS99.PFM");
  }
}

}  // namespace dravik::mirolet
