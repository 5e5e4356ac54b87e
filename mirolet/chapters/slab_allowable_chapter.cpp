// WDX_04KYK.PDT "床版－許容応力度法": bending and support-shear checks of
// every panel and side against the allowable stresses.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

constexpr double kMemberWidth = 1000.0;  // mm, the slab is checked per metre

std::string_view AllowableVerdict(double computed, double allowable) {
  return Verdict(WithinLimit(computed, allowable), " O.K. ", " N.G. ");
}

// The table of a panel side: each later panel starts a page with its upper
// side, the lower side follows on the same page.
void PlaceSideTable(printdata::ChapterFile& c, const char* name, std::size_t i, int r) {
  if (r == 0 && i != 0) {
    c.PlaceOnNewPage(name);
  } else {
    c.Place(name);
  }
}

}  // namespace

Status ReportGenerator::WriteSlabAllowableChapter() {
  if (auto s = WriteSlabAllowableTemplates(); !s) return s;
  return WriteChapterFile("WDX_04KYK.PDT", Sj("床版－許容応力度法"), [this](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("床版の検討－許容応力度法"));
    c.PlaceOnNewPage("WDX_KYF00.PFM");
    WriteSlabAllowableData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabAllowableTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(d, "WDX_KYF00.PFM", {""}); !s) return s;
  static const char* const kRow = "3,3,3,3,3";
  static const char* const kBorder = "0110,1111,1111,1111,1101";
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_KYF02.PFM", "17,5,1,0", "22,15,15,15,15",
          {{"2,@,@,@,@", "$00,@,@,@,@", "0200,@,@,@,@"},
           {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
           {kRow, ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
           {kRow, "部 材 幅　  bw(mm),$10,$30,$50,$70", kBorder},
           {kRow, "有効高さ　   d(mm),$11,$31,$51,$71", kBorder},
           {kRow, "モーメントM$Sd$Z(kN・m),$12,$32,$52,$72", kBorder},
           {kRow, "必要鉄筋量A$Ssn$Z(mm$U2$Z),$13,$33,$53,$73", kBorder},
           {kRow, "配筋 (鉄筋径と間隔),$14,$34,$54,$74", kBorder},
           {kRow, "使用鉄筋量 A$Ss$Z(mm$U2$Z),$16,$36,$56,$76", kBorder},
           {kRow, "鉄 筋 比　pw,$17,$37,$57,$77", kBorder},
           {kRow, "中立軸比　 k,$18,$38,$58,$78", kBorder},
           {kRow, "応  力  度　σ$Sc$Z,$19,$39,$59,$79", kBorder},
           {kRow, "許容応力度  σ$Sca$Z,$20,$40,$60,$80", kBorder},
           {kRow, "検討結果の照査,$21,$41,$61,$81", kBorder},
           {kRow, "応  力  度　σ$Ss$Z,$22,$42,$62,$82", kBorder},
           {kRow, "許容応力度  σ$Ssa$Z,$23,$43,$63,$83", kBorder},
           {kRow, "検討結果の照査,$24,$44,$64,$84", kBorder}},
          "0310,1311,1311,1311,1301");
      !s)
    return s;
  static const char* const kShearRow = "3,3,@,3,@";
  static const char* const kShearBorder = "0110,1111,@,1101,@";
  return WriteTableTemplateUtf8(d, "WDX_KYF04.PFM", "11,5,1,0", "22,15,15,15,15",
                                {{"2,@,@,@,@", "$00,@,@,@,@", "0200,@,@,@,@"},
                                 {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0212,1212,@,1202,@"},
                                 {kShearRow, "部 材 幅　  bw(mm),$10,@,$30,@", kShearBorder},
                                 {kShearRow, "有効高さ　   d(mm),$11,@,$31,@", kShearBorder},
                                 {kShearRow, "せん断力    S$Sd$Z(kN),$12,@,$32,@", kShearBorder},
                                 {kShearRow, "使用鉄筋量 A$Ss$Z(mm$U2$Z),$13,@,$33,@", kShearBorder},
                                 {kShearRow, "鉄 筋 比　pw,$14,@,$34,@", kShearBorder},
                                 {kShearRow, "中立軸比　 j,$15,@,$35,@", kShearBorder},
                                 {kShearRow, "応  力  度　τ,$16,@,$36,@", kShearBorder},
                                 {kShearRow, "許容応力度  τ$Sa$Z,$17,@,$37,@", kShearBorder},
                                 {kShearRow, "検討結果の照査,$18,@,$38,@", kShearBorder}},
                                "0310,1311,@,1301,@");
}

void ReportGenerator::WriteSlabAllowableData(printdata::ChapterFile& c) {
  const std::string sides[2] = {Sj("上側"), Sj("下側")};
  const double sigmaCa = Conditions.AllowableConcreteStress, sigmaSa = Conditions.AllowableSteelStress;
  const double tauA = Conditions.AllowableShearStress;

  c.Heading("M1", Sj("曲げに対する検討"));
  c.Place("WDX_KYF00.PFM");
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    for (int r = 0; r < 2; ++r) {
      PlaceSideTable(c, "WDX_KYF02.PFM", i, r);
      c.Field(0, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[r]);
      for (int s = 0; s < 2; ++s) {
        for (int q = 0; q < 2; ++q) {
          const int f = 40 * s + 20 * q;
          c.Field(10 + f, Real("%4.0f", kMemberWidth));
          c.Field(11 + f, Real("%4.0f", p.BendDepth[s][q][r]));
          c.Field(12 + f, Real("%8.2f", p.BendMoment[s][q][r]));
          c.Field(13 + f, Real("%6.1f", p.BendSteelRequired[s][q][r]));
          c.Field(14 + f, BarText(p.BendBarDia1[s][q][r], p.BendBarDia2[s][q][r]) + " " +
                              Real("%3.0f mm", p.BendBarPitch[s][q][r]));
          c.Field(16 + f, Real("%6.1f", p.BendSteel[s][q][r]));
          c.Field(17 + f, Real("%6.4f", p.BendSteelRatio[s][q][r]));
          c.Field(18 + f, Real("%6.4f", p.NeutralAxisRatio[s][q][r]));
          c.Field(19 + f, Real("%6.1f", p.ConcreteStress[s][q][r]));
          c.Field(20 + f, Real("%6.1f", sigmaCa));
          c.Field(21 + f, AllowableVerdict(p.ConcreteStress[s][q][r], sigmaCa));
          c.Field(22 + f, Real("%6.1f", p.SteelStress[s][q][r]));
          c.Field(23 + f, Real("%6.1f", sigmaSa));
          c.Field(24 + f, AllowableVerdict(p.SteelStress[s][q][r], sigmaSa));
        }
      }
      c.Place("WDX_KYF00.PFM");
    }
  }

  c.Heading("M1", Sj("せん断に対する検討"));
  c.PlaceOnNewPage("WDX_KYF00.PFM");
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    CurrentSlab = &p;
    for (int r = 0; r < 2; ++r) {
      PlaceSideTable(c, "WDX_KYF04.PFM", i, r);
      c.Field(0, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[r]);
      for (int s = 0; s < 2; ++s) {
        const int f = 20 * s;
        c.Field(10 + f, Real("%4.0f", kMemberWidth));
        c.Field(11 + f, Real("%4.0f", p.BendDepth[s][0][r]));
        c.Field(12 + f, Real("%8.2f", p.ShearForceS[s][r]));
        c.Field(13 + f, Real("%6.1f", p.BendSteel[s][0][r]));
        c.Field(14 + f, Real("%6.4f", p.BendSteelRatio[s][0][r]));
        c.Field(15 + f, Real("%6.4f", p.LeverArmRatio[s][0][r]));
        c.Field(16 + f, Real("%6.1f", p.ShearStressTau[s][r]));
        c.Field(17 + f, Real("%6.1f", tauA));
        c.Field(18 + f, AllowableVerdict(p.ShearStressTau[s][r], tauA));
      }
      c.Place("WDX_KYF00.PFM");
    }
  }
}

}  // namespace dravik::mirolet
