// WDX_043GK.PDT "床版－疲労限界状態設計法": the model handling loads and the
// fatigue formulas, the stresses of every panel with its handling counts,
// and per panel four check pages (direction x part) with the damage table,
// the steel and concrete checks and, on one span page, the punching-shear
// fatigue check.

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

constexpr double kMemberWidth = 1000.0;  // mm

// The handling-load kinds: their names and count templates with the number
// of count fields each template holds. The gantry-crane kinds show one
// count; a kind the data do not name shows no name and no count template.
struct HandlingKind {
  const char* name;
  const char* countTemplate;
  int fields;
};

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

std::string RatioSign(double ratio) { return LimitSign(RatioPasses(ratio), true); }
std::string_view RatioVerdict(double ratio) { return Verdict(RatioPasses(ratio), "O.K.", "N.G."); }


}  // namespace

Status ReportGenerator::WriteSlabFatigueChapter() {
  if (auto s = WriteSlabFatigueTemplates(); !s) return s;
  return WriteChapterFile("WDX_043GK.PDT", Sj("床版－疲労限界状態設計法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M1", Sj("床版－疲労限界状態設計法"));
    c.PlaceOnNewPage("WDX_GKH99.PFM");
    WriteSlabFatigueData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabFatigueTemplates() {
  const auto& d = ProgramFolder();
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH00.PFM", {"", "　桟橋上部工疲労限界状態モデル荷重", ""}));
  static const char* const kRow9 = "0010,@,@,1111,1101";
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
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH01.PFM",
      {"", "　マイナー則による等価繰返し回数", "", "　鉄筋の場合", "             $Sm$Z",
       "        N = Σ n$Si$Z(σ$Sri$Z/σ$Srd$Z)$U1/κ$Z", "            $Ui=1$Z", "", "  コンクリートの場合",
       "             $Sm$Z", "        N = Σ n$Si$Z・10$Uα$Z", "            $Ui=1$Z", "                                         K",
       "       α = B(σ$Sri$Z-σ$Srd$Z)  ,  B = ─────────", "                                  k$S1$Zf$Sd$Z(1 - σ$Sp$Z/f$Sd$Z)",
       "", "       N : 等価繰返し回数(疲労寿命)", "      k$S1$Z : 圧縮及び曲げ圧縮の場合 0.85      引張及び曲げ引張の場合 1.00",
       "       K : 17", "     σ$Sp$Z : 永久荷重による応力度", "      f$Sd$Z : コンクリートの設計強度",
       "    σ$Sri$Z : 変動荷重作用時の応力度", "    σ$Srd$Z : 変動荷重による最大応力度", ""}));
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
    printdata::FigureFile f(ProgramFile("WDX_GKH02.PZK"));
    f.NameLine("WDX_GKH02.PZK");
    f.SizeLine("42 36");
    f.Triangle(1075, 1400, 1375, 1550, 1075, 1700, 3);
    f.Triangle(1525, 1700, 1225, 1550, 1525, 1400, 3);
    f.Triangle(825, 3000, 1125, 3150, 825, 3300, 3);
    f.Triangle(1275, 3300, 975, 3150, 1275, 3000, 3);
    f.Triangle(1375, 3000, 1675, 3150, 1375, 3300, 3);
    f.Triangle(1825, 3300, 1525, 3150, 1825, 3000, 3);
    done.push_back(f.Commit());
  }
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH03.PFM",
      {"", "　せん断力に対する検討", "", "   設計押し抜きせん断疲労耐力(V$Srpd$Z)が",
       "   押し抜きせん断力の設計用値(V$Srd$Z)以上であることを確かめる", "", "    γ$Si$ZV$Srd$Z/V$Srpd$Z ≦ 1.0", "",
       "     γ$Si$Z : 構造物係数", "", "", "     V$Srpd$Z = V$Spcd$Z( 1 - V$Spd$Z / V$Spcd$Z )( 1 - logN/14 )", "",
       "    V$Spcd$Z : 設計押抜きせん断耐力             (kN)", "     V$Spd$Z : 永久荷重作用時の設計せん断力     (kN)",
       "       N : 疲労寿命(回)", "", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH05.PFM",
      {"    $00^^^^^床版", "", "　    荷役荷重　$01^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH06.PFM", {"   床版に作用する応力度", ""}));
  static const char* const kHead = "荷 役 荷 重 の 状 態,荷役回数(回)";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP0.PFM", "3,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         {"3,3", "最 大 輪 荷 重,$00", "0111,1101"},
                                         {"3,3", "空荷時輪荷重,$01", "0111,1101"}},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP1.PFM", "6,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         {"3,3", "最 大 輪 荷 重,$00", "0111,1101"},
                                         {"3,3", "最大輪荷重 x 0.9,$01", "0111,1101"},
                                         {"3,3", "最大輪荷重 x 0.8,$02", "0111,1101"},
                                         {"3,3", "最大輪荷重 x 0.7,$03", "0111,1101"},
                                         {"3,3", "空荷時輪荷重,$04", "0111,1101"}},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP2.PFM", "3,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"},
                                         {"3,3", "P1 - P2,$00", "0111,1101"},
                                         {"3,3", "P3 - P4,$01", "0111,1101"}},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_GKHP3.PFM", "2,2,4,0", "34,18",
      {{"3,3", kHead, "0212,1202"}, {"3,3", "作業時最大輪荷重－作業時最小輪荷重,$00", "0111,1101"}}, "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP4.PFM", "2,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"}, {"3,3", "作業時最大輪荷重,$00", "0111,1101"}},
                                        "0311,1301"));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKHP5.PFM", "2,2,4,0", "34,18",
                                        {{"3,3", kHead, "0212,1202"}, {"3,3", "総取扱コンテナ数,$00", "0111,1101"}},
                                        "0311,1301"));
  static const char* const kRow = "3,3,3,3,3";
  static const char* const kBorder = "0110,1111,1111,1111,1101";
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH11.PFM", "12,5,1,0", "22,15,15,15,15",
                                        {{"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                         {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                         {kRow, "部 材 幅　　  bw(mm),$10,$30,$50,$70", kBorder},
                                         {kRow, "有効高さ　   　d(mm),$11,$31,$51,$71", kBorder},
                                         {kRow, "配筋 (鉄筋径と間隔),$12,$32,$52,$72", kBorder},
                                         {kRow, "使用鉄筋量　 A$Ss$Z(mm$U2$Z),$14,$34,$54,$74", kBorder},
                                         {kRow, "(永久荷重) M$Sd$Z (kN・m),$15,$35,$55,$75", kBorder},
                                         {kRow, "(永久荷重)σ$Sps$Z(N/mm$U2$Z),$16,$36,$56,$76", kBorder},
                                         {kRow, "(永久荷重)σ$Spc$Z(N/mm$U2$Z),$17,$37,$57,$77", kBorder},
                                         {kRow, "(変動荷重) M$Sd$Z (kN・m),$18,$38,$58,$78", kBorder},
                                         {kRow, "(変動荷重)σ$Sps$Z(N/mm$U2$Z),$19,$39,$59,$79", kBorder},
                                         {kRow, "(変動荷重)σ$Spc$Z(N/mm$U2$Z),$20,$40,$60,$80", kBorder}},
                                        "0310,1311,1311,1311,1301"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH12.PFM", {"    $00^^^^^床版      $01^^^^^^^^^ - $02^^^", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH13.PFM", {"    σ$Ssrd$Z = $00^^^^ (N/mm$U2$Z) , σ$Scrd$Z = $01^^^^ (N/mm$U2$Z) , B = $02^^^^"}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_GKH14.PFM", "1,5,4,0", "10,10,20,10,20",
      {{kRow, "n$Si$Z,σ$Ssri$Z,n$Si$Z(σ$Ssri$Z/σ$Ssrd$Z)$U1/κ$Z,σ$Scri$Z,n$Si$Z・10$Uα$Z", "0222,2212,1222,2212,1202"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH15.PFM", "1,5,4,0", "10,10,20,10,20",
                                        {{kRow, "$00,$01,$02,$03,$04", "0020,2010,1020,2010,1000"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_GKH17.PFM", "1,5,4,0", "10,10,20,10,20",
                                        {{kRow, ",Ns,$00,Nc,$01", "0022,2212,1222,2212,1202"}}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH18.PFM",
      {"                 f$Ssrd$Z = $00^^^^ (N/mm$U2$Z)  ,  f$Scrd$Z = $01^^^^ (N/mm$U2$Z)", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH19.PFM",
      {"      安全性の照査", "", "        鉄筋", "", "        $00^・$01^^^^ / ($02^^^^・$03^) = $04^^^$05 1.0  ・・・$06", "",
       "        コンクリート", "", "        $10^・($11^^^^ x 3 / 4) / ($12^^^^ / $13^) = $14^^^$15 1.0  ・・・$16", "",
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH20.PFM", {"", "    曲げに対する検討", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH21.PFM", {"", "    せん断力に対する検討", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH22.PFM",
      {"                 V$Spd$Z = $00^^^ x $01^^^ x $02^^^", "                     = $03^^^^  (kN)", "",
       "                V$Spcd$Z = $04^^^^^ (kN) , V$Srd$Z = $05^^^^^ (kN)", "", "                V$Srpd$Z = $06^^^^^ (kN)",
       ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_GKH23.PFM",
      {"      安全性の照査", "", "        $00^^・$01^^^^^ / $02^^^^^        = $03^^^$04 1.0  ・・・$05", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_GKH99.PFM", {""}));
  return FirstFailure(done);
}

void ReportGenerator::WriteSlabFatigueData(printdata::ChapterFile& c) {
  const ReportConditions& k = Conditions;
  const std::string directionNames[2] = {Sj("法線平行方向"), Sj("法線直角方向")};
  const std::string partNames[2] = {Sj("支点部"), Sj("支間部")};

  c.Place("WDX_GKH00.PFM");
  c.Place("WDX_GKH50.PFM");
  c.Place("WDX_GKH01.PFM");
  c.PlaceWithFigure(false, "WDX_GKH02.PFM", "WDX_GKH02.PZK");
  c.Place("WDX_GKH03.PFM");
  c.Heading("M2", Sj("《疲労限界状態》"));
  c.PlaceOnNewPage("WDX_GKH99.PFM");
  c.Place("WDX_GKH06.PFM");

  // Stress pages.
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    const HandlingKind kind = HandlingKindOf(p.FatigueLoadKind);
    if (n == 0) {
      c.Place("WDX_GKH05.PFM");
    } else {
      c.PlaceOnNewPage("WDX_GKH05.PFM");
    }
    c.Field(0, SlabLabel(++n));
    c.Field(1, Sj(kind.name));
    if (k.GantryCraneTable != 0) {
      c.Place("WDX_GKHP5.PFM");
      c.Field(0, Real("%8.0f", p.FatigueCycles[0][0][0]));
    } else if (kind.countTemplate != nullptr) {
      c.Place(kind.countTemplate);
      // Only the fields the count template holds: a kind of two states
      // shows its first two counts, a crane kind its one count.
      const int states = p.FatigueLoadKind >= 2 ? kind.fields : std::clamp(p.FatigueStateCount[0][0], 0, kind.fields);
      for (int i = 0; i < states; ++i) c.Field(i, Real("%8.0f", p.FatigueCycles[0][0][i]));
    }
    c.Place("WDX_GKH99.PFM");
    c.Place("WDX_GKH11.PFM");
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        const int b = 10 + 40 * d + 20 * q;
        c.Field(b, Real("%4.0f", kMemberWidth));
        c.Field(b + 1, Real("%4.0f", p.SvcDepth[d][q]));
        c.Field(b + 2, BarText(p.FatigueBarDia1[d][q], p.FatigueBarDia2[d][q]) + " " +
                           Real("%3.0f mm", p.FatigueBarPitch[d][q]));
        c.Field(b + 4, Real("%6.1f", p.FatigueSteel[d][q]));
        c.Field(b + 5, Real("%7.2f", p.FatigueMoment[d][q][0]));
        c.Field(b + 6, Real("%7.3f", p.FatigueSteelStress[d][q][0]));
        c.Field(b + 7, Real("%7.3f", p.FatigueConcreteStress[d][q][0]));
        c.Field(b + 8, Real("%7.2f", p.FatigueMoment[d][q][1]));
        c.Field(b + 9, Real("%7.3f", p.FatigueSteelStress[d][q][1]));
        c.Field(b + 10, Real("%7.3f", p.FatigueConcreteStress[d][q][1]));
      }
    }
    c.Place("WDX_GKH99.PFM");
  }

  // Check pages.
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    ++n;
    const int punchDirection = p.FatigueLifeConcrete[0][1] < p.FatigueLifeConcrete[1][1] ? 1 : 0;
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        c.PlaceOnNewPage("WDX_GKH12.PFM");
        c.Field(0, SlabLabel(n));
        c.Field(1, directionNames[d]);
        c.Field(2, partNames[q]);
        c.Place("WDX_GKH13.PFM");
        c.Field(0, Real("%7.3f", p.FatigueSteelStress[d][q][1]));
        c.Field(1, Real("%7.3f", p.FatigueConcreteStress[d][q][1]));
        c.Field(2, Real("%7.3f", p.FatigueB[d][q]));
        c.Place("WDX_GKH14.PFM");
        c.PageHeader("WDX_GKH14.PFM");
        const int states = std::clamp(p.FatigueStateCount[d][q], 0, kMaxLoadStates);
        for (int i = 0; i < states; ++i) {
          c.Place("WDX_GKH15.PFM");
          c.Field(0, Real("%8.0f", p.FatigueCycles[d][q][i]));
          c.Field(1, Real("%7.3f", p.FatigueSteelStressRange[d][q][i]));
          c.Field(2, Real("%8.0f", p.FatigueSteelCycles[d][q][i]));
          c.Field(3, Real("%7.3f", p.FatigueConcreteStressRange[d][q][i]));
          c.Field(4, Real("%8.0f", p.FatigueConcreteCycles[d][q][i]));
        }
        c.Place("WDX_GKH17.PFM");
        c.Field(0, Real("%8.0f", p.FatigueLifeSteel[d][q]));
        c.Field(1, Real("%8.0f", p.FatigueLifeConcrete[d][q]));
        c.PageHeader("");
        c.Place("WDX_GKH99.PFM");
        c.Place("WDX_GKH20.PFM");
        c.Place("WDX_GKH18.PFM");
        c.Field(0, Real("%7.3f", p.FatigueSteelStrength[d][q]));
        c.Field(1, Real("%7.3f", p.FatigueConcreteStrength[d][q]));
        c.Place("WDX_GKH19.PFM");
        c.Field(0, Real("%4.2f", k.StructureFactor[5]));
        c.Field(1, Real("%7.3f", p.FatigueSteelStress[d][q][1]));
        c.Field(2, Real("%7.3f", p.FatigueSteelStrength[d][q]));
        c.Field(3, Real("%4.2f", k.MemberFactor[3]));
        c.Field(4, Real("%6.3f", p.FatigueSteelRatio[d][q]));
        c.Field(5, RatioSign(p.FatigueSteelRatio[d][q]));
        c.Field(6, RatioVerdict(p.FatigueSteelRatio[d][q]));
        c.Field(10, Real("%4.2f", k.StructureFactor[5]));
        c.Field(11, Real("%7.3f", p.FatigueConcreteStress[d][q][1]));
        c.Field(12, Real("%7.3f", p.FatigueConcreteStrength[d][q]));
        c.Field(13, Real("%4.2f", k.MemberFactor[3]));
        c.Field(14, Real("%6.3f", p.FatigueConcreteRatio[d][q]));
        c.Field(15, RatioSign(p.FatigueConcreteRatio[d][q]));
        c.Field(16, RatioVerdict(p.FatigueConcreteRatio[d][q]));
        if (q == 1 && d == punchDirection) {
          const double vrd = p.PunchWheelLoad * k.CheckHeadB[1][3];
          c.Place("WDX_GKH21.PFM");
          c.Place("WDX_GKH22.PFM");
          c.Field(0, Real("%6.3f", p.GoverningLoad[1]));
          c.Field(1, Real("%6.3f", p.GoverningLoad[2]));
          c.Field(2, Real("%6.3f", p.UniformLoads[0]));
          c.Field(3, Real("%7.3f", p.FatiguePermanentShear[d][q]));
          c.Field(4, Real("%8.3f", p.FatiguePunchCapacity[d][q]));
          c.Field(5, Real("%8.3f", vrd));
          c.Field(6, Real("%8.3f", p.FatiguePunchStrength[d][q]));
          c.Place("WDX_GKH23.PFM");
          c.Field(0, Real("%5.3f", k.StructureFactor[5]));
          c.Field(1, Real("%8.3f", vrd));
          c.Field(2, Real("%8.3f", p.FatiguePunchStrength[d][q]));
          c.Field(3, Real("%6.3f", p.FatiguePunchRatio[d][q]));
          c.Field(4, RatioSign(p.FatiguePunchRatio[d][q]));
          c.Field(5, RatioVerdict(p.FatiguePunchRatio[d][q]));
        }
      }
    }
  }
}

}  // namespace dravik::mirolet
