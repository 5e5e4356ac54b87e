// The results summary: WDX_KEK00.PFM always, the slab results list
// WDX_90RLT.PDT when the slab is checked (allowable-stress or limit-state
// form), and the beam results list when the beams are checked and the
// reported frame has results.

#include <string>

#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

namespace {

std::string PanelName(int n) { return SlabLabel(n) + Sj(" 床版"); }

// "%s 1.00": the sign of a check ratio against 1.0.
std::string RatioSign(double ratio) { return LimitSign(RatioPasses(ratio)) + " 1.00"; }

constexpr const char* kLimitWidths = "4,10,4,14,14,14,14";

}  // namespace

Status ReportGenerator::WriteResultsSummaryLists() {
  if (auto s = WriteTextTemplateUtf8(ProgramFolder(), "WDX_KEK00.PFM", {""}); !s) return s;
  if (Conditions.SlabCheckOn != 0) {
    if (auto s = WriteSlabResultsList(); !s) return s;
  }
  if (Conditions.BeamCheckOn != 0 && ReportedFrame != nullptr && ReportedFrame->FrameHasResults != 0) {
    return WriteBeamResultsList();
  }
  return {};
}

Status ReportGenerator::WriteBeamResultsList() { return RunChapter(Chapters.BeamResultsList); }

Status ReportGenerator::WriteSlabResultsList() {
  const bool limitState = Conditions.LimitStateDesign != 0;
  if (auto s = limitState ? WriteSlabListLimitTemplates() : WriteSlabListAllowableTemplates(); !s) return s;
  return WriteChapterFile("WDX_90RLT.PDT", Sj("床版 - 検討結果一覧"), [&](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("計算結果一覧"));
    c.PlaceOnNewPage("WDX_KEK00.PFM");
    c.Heading("M1", Sj("床版 - 検討結果一覧"));
    c.Place("WDX_KEK00.PFM");
    if (limitState) {
      WriteSlabListLimitRows(c);
    } else {
      WriteSlabListAllowableRows(c);
    }
    return {};
  });
}

// ---------------------------------------------------------------- allowable-stress form

Status ReportGenerator::WriteSlabListAllowableTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteTextTemplateUtf8(d, "WDX_FBR00.PFM", {""}); !s) return s;
  return WriteTableTemplateUtf8(
      d, "WDX_FBR01.PFM", "16,6,2,0", "14,4,14,14,14,14",
      {{"2,@,@,@,@,@", "$00,@,@,@,@,@", "0100,@,@,@,@,@"},
       {"3,@,3,@,3,@", "モーメントに,@,法線平行方向,@,法線直角方向,@", "1011,@,1111,@,1111,@"},
       {"3,@,3,3,3,3", "対する照査,@,支  点  部,支  間  部,支  点  部,支  間  部", "1010,@,1111,1111,1111,1111"},
       {"3,3,3,3,3,3", ",,$10,$30,$50,$70", "1010,1011,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",上,$11,$31,$51,$71", "1010,1010,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",側,$13,$33,$53,$73", "1010,1010,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",,$14,$34,$54,$74", "1010,1110,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",,$20,$40,$60,$80", "1010,1011,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",下,$21,$41,$61,$81", "1010,1010,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",側,$23,$43,$63,$83", "1010,1010,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",,$24,$44,$64,$84", "1110,1110,1110,1110,1110,1110"},
       {"3,@,3,@,3,@", "せん断力に,@,法線平行方向,@,法線直角方向,@", "1011,@,1111,@,1111,@"},
       {"3,3,3,@,3,@", "対する照査,上,$16,@,$56,@", "1010,1011,1011,@,1011,@"},
       {"3,3,3,@,3,@", ",側,$17,@,$57,@", "1010,1110,1110,@,1110,@"},
       {"3,3,3,@,3,@", ",下,$26,@,$66,@", "1010,1011,1011,@,1011,@"},
       {"3,3,3,@,3,@", ",側,$27,@,$67,@", "1110,1110,1110,@,1110,@"}});
}

void ReportGenerator::WriteSlabListAllowableRows(printdata::ChapterFile& c) {
  const double sigmaCa = Conditions.AllowableConcreteStress, sigmaSa = Conditions.AllowableSteelStress;
  const double tauA = Conditions.AllowableShearStress;
  auto against = [](double value, double limit) {
    return LimitSign(WithinLimit(value, limit)) + Real("%6.2f", limit);
  };
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_FBR01.PFM");
    c.Field(0, PanelName(++n));
    for (int s = 0; s < 2; ++s) {
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int N = 10 + 40 * d + 20 * q + 10 * s;
          c.Field(N, Real(Sj("σ$Sc$Z = %6.2f").c_str(), p.ConcreteStress[d][q][s]));
          c.Field(N + 1, against(p.ConcreteStress[d][q][s], sigmaCa));
          c.Field(N + 3, Real(Sj("σ$Ss$Z = %6.2f").c_str(), p.SteelStress[d][q][s]));
          c.Field(N + 4, against(p.SteelStress[d][q][s], sigmaSa));
        }
        const int T = 16 + 40 * d + 10 * s;
        c.Field(T, Real(Sj("τ = %6.2f").c_str(), p.ShearStressTau[d][s]));
        c.Field(T + 1, against(p.ShearStressTau[d][s], tauA));
      }
    }
    c.Place("WDX_FBR00.PFM");
  }
}

// ---------------------------------------------------------------- limit-state form

Status ReportGenerator::WriteSlabListLimitTemplates() {
  const auto& d = ProgramFolder();
  static const char* const kDirections = "曲げに,@,@,法線平行方向,@,法線直角方向,@";
  static const char* const kParts = "対する照査,@,@,支  点  部,支  間  部,支  点  部,支  間  部";
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR01.PFM", "10,7,2,0", kLimitWidths,
          {{"2,@,@,@,@,@,@", "$00,@,@,@,@,@,@", "0100,@,@,@,@,@,@"},
           {"3,@,@,@,@,@,@", "終 局 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,@,3,3,3,3,3", ",@,上,$10,$30,$50,$70", "1010,@,1011,1011,1011,1011,1011"},
           {"3,@,3,3,3,3,3", ",@,側,$11,$31,$51,$71", "1010,@,1110,1110,1110,1110,1110"},
           {"3,@,3,3,3,3,3", ",@,下,$12,$32,$52,$72", "1010,@,1011,1011,1011,1011,1011"},
           {"3,@,3,3,3,3,3", ",@,側,$13,$33,$53,$73", "1110,@,1110,1110,1110,1110,1110"},
           {"3,@,@,3,@,@,@", "せん断に,@,@,$01,@,@,@", "1011,@,@,1011,@,@,@"},
           {"3,@,@,3,@,@,@", "対する照査,@,@,$02,@,@,@", "1110,@,@,1110,@,@,@"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR02.PFM", "8,7,2,0", kLimitWidths,
          {{"3,@,@,@,@,@,@", "使 用 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,@,@,3,3,3,3", ",@,@,$10,$30,$50,$70", "1010,@,@,1011,1011,1011,1011"},
           {"3,@,@,3,3,3,3", ",@,@,$11,$31,$51,$71", "1110,@,@,1110,1110,1110,1110"},
           {"3,@,@,3,@,3,@", "せん断に,@,@,法線平行方向,@,法線直角方向,@", "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,@,3,@", "対する照査,@,@,$13,@,$53,@", "1010,@,@,1011,@,1011,@"},
           {"3,@,@,3,@,3,@", ",@,@,$14,@,$54,@", "1110,@,@,1110,@,1110,@"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR03.PFM", "4,7,2,0", kLimitWidths,
          {{"3,@,@,3,@,3,@", ",@,@,法線平行方向,@,法線直角方向,@", "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", "塩化物イオンの,@,@,支  点  部,支  間  部,支  点  部,支  間  部",
            "1010,@,@,1111,1111,1111,1111"},
           {"3,@,@,3,3,3,3", "検討,@,@,$10,$30,$50,$70", "1010,@,@,1011,1011,1011,1011"},
           {"3,@,@,3,3,3,3", ",@,@,$11,$31,$51,$71", "1110,@,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR05.PFM", "5,7,2,0", kLimitWidths,
          {{"3,@,@,@,@,@,@", "疲 労 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,3,@,3,3,3,3", ",鉄筋,@,$10,$30,$50,$70", "1010,1011,@,1011,1011,1011,1011"},
           {"3,3,@,3,3,3,3", ",,@,$11,$31,$51,$71", "1010,1110,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR06.PFM", "2,7,2,0", kLimitWidths,
          {{"3,3,@,3,3,3,3", ",コンクリート,@,$10,$30,$50,$70", "1010,1011,@,1011,1011,1011,1011"},
           {"3,3,@,3,3,3,3", ",,@,$11,$31,$51,$71", "1110,1110,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(d, "WDX_FBR07.PFM", "2,7,2,0", kLimitWidths,
                                      {{"3,@,@,3,@,@,@", "せん断に,@,@,$10,@,@,@", "1011,@,@,1011,@,@,@"},
                                       {"3,@,@,3,@,@,@", "対する照査,@,@,$11,@,@,@", "1110,@,@,1110,@,@,@"}});
      !s)
    return s;
  return WriteTextTemplateUtf8(d, "WDX_FBR99.PFM", {""});
}

void ReportGenerator::WriteSlabListLimitRows(printdata::ChapterFile& c) {
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    if (n == 0) {
      c.Place("WDX_FBR01.PFM");
    } else {
      c.PlaceOnNewPage("WDX_FBR01.PFM");
    }
    c.Field(0, PanelName(++n));
    for (int s = 0; s < 2; ++s) {
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int B = 10 + 40 * d + 20 * q + 2 * s;
          c.Field(B, Real("%6.3f", p.BendCheckRatio[d][q][s]));
          c.Field(B + 1, RatioSign(p.BendCheckRatio[d][q][s]));
        }
      }
    }
    c.Field(1, Real("V$Spcd$Z = %8.1f", p.PunchCapacity));
    c.Field(2, "        " + CapacitySign(CapacityPasses(p.PunchCapacity, p.PunchShear)) + " " +
                   Real("%8.1f", p.PunchShear));

    c.Place("WDX_FBR02.PFM");
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        const int W = 10 + 40 * d + 20 * q;
        c.Field(W, Real("%6.3f", p.CrackWidth[d][q]));
        c.Field(W + 1, LimitSign(WithinLimit(p.CrackWidth[d][q], p.CrackWidthLimit[d][q])) + " " +
                           Real("%6.3f", p.CrackWidthLimit[d][q]));
      }
      c.Field(13 + 40 * d, Real("%6.3f", p.ShearRatio[d]));
      c.Field(14 + 40 * d, RatioSign(p.ShearRatio[d]));
    }

    if (Conditions.ChlorideCheck != 0) {
      c.Place("WDX_FBR03.PFM");
      for (int d = 0; d < 2; ++d) {
        c.Field(10 + 40 * d, "__________");
        c.Field(30 + 40 * d, Real("%6.3f", p.ChlorideRatio[d][1]));
        c.Field(31 + 40 * d, RatioSign(p.ChlorideRatio[d][1]));
      }
    }

    if (Conditions.FatigueCheckOff == 0) {
      for (const auto* table : {&p.FatigueSteelRatio, &p.FatigueConcreteRatio}) {
        c.Place(table == &p.FatigueSteelRatio ? "WDX_FBR05.PFM" : "WDX_FBR06.PFM");
        for (int d = 0; d < 2; ++d) {
          for (int q = 0; q < 2; ++q) {
            const int F = 10 + 40 * d + 20 * q;
            c.Field(F, Real("%6.3f", (*table)[d][q]));
            c.Field(F + 1, RatioSign((*table)[d][q]));
          }
        }
      }
      c.Place("WDX_FBR07.PFM");
      c.Field(10, Real("%6.3f", p.FatiguePunchRatio[0][0]));
      c.Field(11, RatioSign(p.FatiguePunchRatio[0][0]));
    }
    c.Place("WDX_FBR99.PFM");
  }
}

}  // namespace dravik::mirolet
