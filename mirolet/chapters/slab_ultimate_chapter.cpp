// The limit-state slab chapters in their order, and WDX_041GK.PDT
// "床版－限界状態設計法": the ultimate bending check of every panel side and
// the punching-shear check of every panel.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

constexpr double kMemberWidth = 1000.0;  // mm, the slab is checked per metre

}  // namespace

Status ReportGenerator::WriteSlabLimitStateChapters() {
  if (auto s = WriteSlabUltimateChapter(); !s) return s;
  if (auto s = WriteSlabServiceabilityChapter(); !s) return s;
  if (Conditions.FatigueCheckOff != 0) return {};
  return WriteSlabFatigueChapter();
}

Status ReportGenerator::WriteSlabUltimateChapter() {
  if (auto s = WriteSlabUltimateTemplates(); !s) return s;
  return WriteChapterFile("WDX_041GK.PDT", Sj("床版－限界状態設計法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("床版の検討"));
    c.PlaceOnNewPage("WDX_GKE99.PFM");
    c.Heading("M1", Sj("床版－終局限界状態設計法"));
    WriteSlabUltimateData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabUltimateTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(
          d, "WDX_GKE00.PFM",
          {"", "  曲げモーメントに対する検討", "",
           "　　断面耐力の設計用値(M$Sud$Z)が断面力の設計用値(M$Sd$Z)以上であることを確かめる", "",
           // The formula line closes its subscript; left open it would run on to
           // the end of the line.
           "　　　γ$Si$Z・M$Sd$Z", "　　　──── ≦ 1.0", "　　　　M$Sud$Z                               γ$Si$Z : 構造物係数", "",
           "　　断面耐力の設計用値とγ$Si$Z・M$Sd$Z/M$Sud$Z = 1.0となる場合の必要鉄筋量A$Ssn$Zは次式により求める", "",
           "　　　　　　　　　　　　　　 pw   f$Syd$Z", "    　M$Sud$Z = A$Ss$Z・f$Syd$Z・d　1 - ──・──  /γ$Sb$Z",
           "                            1.7 　f'$Scd$Z", "", "", "　　　　　　　　　　 　　　4γ$Sb$Zγ$Si$ZMd",
           "      A$Ssn$Z = A$Sn$Z  d -   d$U2$Z - ─────　 /(2・f$Syd$Z)", "　　　　　　　　　　 　　　　　A$Sn$Z", "",
           "　　  A$Ss$Z : 使用鉄筋量                                       (mm$U2$Z)",
           "　　 f$Syd$Z : 引張鉄筋の設計引張降伏強度                     (N/mm$U2$Z)",
           "　　f'$Scd$Z : コンクリートの設計圧縮強度                     (N/mm$U2$Z)",
           "　　   d : 有効高さ                                          (mm)", "　　  pw : 引張鉄筋比",
           "　　  A$Sn$Z : 1.7b$Sw$Zf'$Scd$Z", "　　  b$Sw$Z : 部材のウエブ幅                                    (mm)",
           "　　 γ$Sb$Z : 部材係数", "　　 γ$Si$Z : 鉄筋の材料係数", "", "", "　せん断に対する検討", "",
           "　　押し抜きせん断耐力の設計用値(V$Spcd$Z)が", "    押し抜きせん断の設計用値(V$Sd$Z)以上であることを確かめる", "",
           "      V$Spcd$Z = β$Sd$Zβ$Sp$Zβ$Sr$Zf$Spcd$Zu$Sp$Zd / γ$Sb$Z", "", "    f$Spcd$Z : 0.20(f'$Scd$Z)$U1/2$Z",
           "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5",
           "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5",
           "     β$Sr$Z : 1 + 1/(1+0.25u/d)", "　　   d : 法線平行方向、法線直角方向を平均した有効高さ      (mm)",
           "      pw : 法線平行方向、法線直角方向を平均した鉄筋比",
           "       u : 載荷面の周長                                      (mm)",
           "      u$Sp$Z : 設計断面の周長　載荷面からD/2離れた位置で算出     (mm)", "     γ$Sb$Z : 部材係数", ""});
      !s)
    return s;
  {
    printdata::FigureFile f(ProgramFile("WDX_GKE00.PZK"));
    f.NameLine("WDX_GKE00.PZK");
    f.SizeLine("42 26");
    f.Triangle(1175, 1100, 1475, 1250, 1175, 1400, 3);
    f.Triangle(1925, 1400, 1625, 1250, 1925, 1100, 3);
    f.Line(1045, 1580, 1840, 1580, 0, 3);
    f.Line(1045, 1580, 970, 1880, 0, 3);
    f.Line(970, 1880, 960, 1870, 0, 3);
    f.Line(960, 1870, 955, 1875, 0, 3);
    f.Triangle(775, 1600, 1075, 1750, 775, 1900, 3);
    f.Triangle(1925, 1900, 1625, 1750, 1925, 1600, 3);
    if (auto s = f.Commit(); !s) return s;
  }
  if (auto s = WriteTextTemplateUtf8(
          d, "WDX_GKE01.PFM", {"                                                   構造物係数γ$Si$Z = $00^"});
      !s)
    return s;
  static const char* const kRow = "3,3,3,3,3";
  static const char* const kBorder = "0110,1111,1111,1111,1101";
  if (auto s = WriteTableTemplateUtf8(d, "WDX_GKE02.PFM", "15,5,1,0", "22,15,15,15,15",
                                      {{"2,@,@,@,@", "$00,@,@,@,@", "0300,@,@,@,@"},
                                       {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                       {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                       {kRow, "部 材 幅　  bw(mm),$10,$30,$50,$70", kBorder},
                                       {kRow, "有効高さ　   d(mm),$11,$31,$51,$71", kBorder},
                                       {kRow, "設計用値 M$Sd$Z(kN・m),$12,$32,$52,$72", kBorder},
                                       {kRow, "必要鉄筋量A$Ssn$Z(mm$U2$Z),$13,$33,$53,$73", kBorder},
                                       {kRow, "配筋 (鉄筋径と間隔),$14,$34,$54,$74", kBorder},
                                       {kRow, "使用鉄筋量 A$Ss$Z(mm$U2$Z),$16,$36,$56,$76", kBorder},
                                       {kRow, "鉄 筋 比　Pw,$17,$37,$57,$77", kBorder},
                                       {kRow, "f'$Scd$Z       (N/mm$U2$Z),$18,$38,$58,$78", kBorder},
                                       {kRow, "f$Syd$Z        (N/mm$U2$Z),$19,$39,$59,$79", kBorder},
                                       {kRow, "曲げ耐力 M$Su$Z(kN・m),$20,$40,$60,$80", kBorder},
                                       {kRow, "γ$Si$Z・M$Sd$Z/M$Su$Z,$21,$41,$61,$81", kBorder},
                                       {kRow, "検討結果の照査,$22,$42,$62,$82", kBorder}},
                                      "0310,1311,1311,1311,1301");
      !s)
    return s;
  if (auto s = WriteTextTemplateUtf8(
          d, "WDX_GKE04.PFM",
          {"  $00^^^^^床版", "",
           "　　β$Sd$Z = $10^^  , β$Sp$Z = $11^^  , β$Sr$Z = $12^^  , f$Spcd$Z = $13^^(N/mm$U2$Z)", "",
           "      u = ($14^ + $15^) x 2  , u$Sp$Z = ($16^ + $17^) x 2",
           "        = $18^^ (mm)              = $19^^ (mm)", "",
           "      d = $20^^(mm)  , pw = $21^^^  , P = $22^^^(kN)", "", "     V$Sd$Z = $23^ x $24^^^",
           "        = $25^^^ (kN)", "", "   V$Spcd$Z = $10^^ x $11^^ x $12^^ x $13^^ x $19^^ x $20^^ / $30^",
           "        = $26^^^(kN) $27V$Sd$Z = $28^^^(kN)    ・・・ $29^", "", ""});
      !s)
    return s;
  return WriteTextTemplateUtf8(d, "WDX_GKE99.PFM", {""});
}

void ReportGenerator::WriteSlabUltimateData(printdata::ChapterFile& c) {
  const ReportConditions& k = Conditions;
  const std::string sides[2] = {Sj("上側"), Sj("下側")};
  c.PlaceWithFigure(false, "WDX_GKE00.PFM", "WDX_GKE00.PZK");
  c.Heading("M2", Sj("《終局限界状態》　曲げに対する検討"));
  c.PlaceOnNewPage("WDX_GKE01.PFM");
  c.Field(0, Real("%4.2f", k.StructureFactor[0]));
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    for (int s = 0; s < 2; ++s) {
      if (s == 0 && i != 0) {
        c.PlaceOnNewPage("WDX_GKE02.PFM");
      } else {
        c.Place("WDX_GKE02.PFM");
      }
      c.Field(0, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[s]);
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int b = 10 + 40 * d + 20 * q;
          c.Field(b, Real("%4.0f", kMemberWidth));
          c.Field(b + 1, Real("%4.0f", p.BendDepth[d][q][s]));
          c.Field(b + 2, Real("%8.2f", p.BendMoment[d][q][s]));
          c.Field(b + 3, Real("%6.1f", p.BendSteelRequired[d][q][s]));
          c.Field(b + 4, BarText(p.BendBarDia1[d][q][s], p.BendBarDia2[d][q][s]) + " " +
                             Real("%.0f mm", p.BendBarPitch[d][q][s]));
          c.Field(b + 6, Real("%6.1f", p.BendSteel[d][q][s]));
          c.Field(b + 7, Real("%6.4f", p.BendSteelRatio[d][q][s]));
          c.Field(b + 8, Real("%4.1f", k.DesignStrength[0][0]));
          c.Field(b + 9, Real("%6.1f", k.DesignStrength[1][0]));
          c.Field(b + 10, Real("%8.3f", p.BendCapacity[d][q][s]));
          c.Field(b + 11, Real("%6.3f", p.BendCheckRatio[d][q][s]));
          c.Field(b + 12, Verdict(RatioPasses(p.BendCheckRatio[d][q][s]), "O.K.", "N.G."));
        }
      }
      c.Place("WDX_GKE99.PFM");
    }
  }

  c.Heading("M2", Sj("《終局限界状態》　せん断に対する検討"));
  c.PlaceOnNewPage("WDX_GKE99.PFM");
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    const bool holds = CapacityPasses(p.PunchCapacity, p.PunchShear);
    c.Place("WDX_GKE04.PFM");
    c.Field(0, SlabLabel(++n));
    c.Field(10, Real("%5.3f", p.PunchBetaD));
    c.Field(11, Real("%5.3f", p.PunchBetaP));
    c.Field(12, Real("%5.3f", p.PunchBetaR));
    c.Field(13, Real("%5.3f", k.DesignStrength[3][0]));
    c.Field(14, Real("%4.0f", (p.GoverningLoad[1] - 2 * p.PunchingOffset) * 1000));
    c.Field(15, Real("%4.0f", (p.GoverningLoad[2] - 2 * p.PunchingOffset) * 1000));
    c.Field(16, Real("%4.0f", p.GoverningLoad[1] * 1000));
    c.Field(17, Real("%4.0f", p.GoverningLoad[2] * 1000));
    c.Field(18, Real("%.0f", p.PunchLoadPerimeter));
    c.Field(19, Real("%.0f", p.PunchSectionPerimeter));
    c.Field(20, Real("%.1f", p.PunchDepth));
    c.Field(21, Real("%.4f", p.PunchSteelRatio));
    c.Field(22, Real("%.1f", p.PunchWheelLoad));
    c.Field(23, Real("%4.2f", k.CheckHeadB[1][0]));
    c.Field(24, Real("%.1f", p.PunchWheelLoad));
    c.Field(25, Real("%.1f", p.PunchShear));
    c.Field(26, Real("%.1f", p.PunchCapacity));
    c.Field(27, holds ? Sj("≧") : std::string("< "));
    c.Field(28, Real("%.1f", p.PunchShear));
    c.Field(29, Verdict(holds, "O.K.", "N.G."));
    c.Field(30, Real("%4.2f", k.MemberFactor[4]));
  }
}

}  // namespace dravik::mirolet
