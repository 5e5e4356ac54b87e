// The results summary: WDX_KEK00.PFM always, the slab results list
// WDX_90RLT.PDT when the slab is checked (allowable-stress or limit-state
// form), and the beam results list when the beams are checked and the
// reported frame has results.

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/fatigue_check_rule.h"
#include "common/shear_cracking_rule.h"
#include "mirolet/chapters/slab_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the slab results list's templates and its fills share. Both
// forms list a panel in the slab tables' four direction-and-place columns
// under the panel's name (kSlabTableName); a shear row fills the support
// columns of the two directions.
namespace results_summary {
// The allowable-stress form: side s's rows at kAllowSideStep · s from a
// column's first field, σc and its check against σca, σs and its check
// against σsa, and in the support columns τ and its check against τa.
constexpr int kAllowSideStep = 10;
constexpr int kAllowConcrete = 0;
constexpr int kAllowConcreteCheck = 1;
constexpr int kAllowSteel = 3;
constexpr int kAllowSteelCheck = 4;
constexpr int kAllowShear = 6;
constexpr int kAllowShearCheck = 7;
// The limit-state form: a value and its check (a ratio against 1.00, the
// shear-cracking ratio against 0.70, or a crack width against its limit) in two rows; the bending rows of side s
// kBendSideStep · s further on, the shear rows of the serviceability table
// kLimitShear further on in the support columns.
constexpr int kLimitValue = 0;
constexpr int kLimitCheck = 1;
constexpr int kBendSideStep = 2;
constexpr int kLimitShear = 3;
// WDX_FBR01 of the limit-state form: the punching shear capacity Vpcd and
// its check against the shear force.
constexpr int kPunchCapacity = 1;
constexpr int kPunchCheck = 2;
// WDX_FBR07: the punching shear's fatigue ratio and its check.
constexpr int kFatiguePunch = 10;
// WDX_FBR08: a note below a panel's table, for a check that another
// quantity than the printed ratio decided; WDX_FBR09 the further lines of a
// note longer than the page is wide.
constexpr int kListNote = 0;

// The cells of row `row` in the four direction-and-place columns.
inline std::string PlaceCells(int row) {
  std::string cells;
  for (int d = 0; d < 2; ++d)
    for (int q = 0; q < 2; ++q) {
      if (!cells.empty()) cells += ',';
      cells += FieldMark(SlabColumn(d, q) + row);
    }
  return cells;
}
// The cells of row `row` in the two directions' support columns, each two
// cells wide.
inline std::string SupportCells(int row) {
  return FieldMark(SlabColumn(0, 0) + row) + ",@," + FieldMark(SlabColumn(1, 0) + row) + ",@";
}
}  // namespace results_summary

using batch::Sj;
using printdata::Format;

namespace {

std::string PanelName(int n) { return SlabLabel(n) + Sj(" 床版"); }

// A check ratio against 1.0 in two rows: "%6.3f" of the ratio (with the
// decimals that show it above 1 where it is) in `valueField`, "%s 1.00"
// with its sign in `checkField`.
void RatioRows(printdata::ChapterFile& c, int valueField, int checkField, double ratio) {
  const RelationTexts t = RatioTexts("%6.3f", ratio);
  c.Field(valueField, t.Value);
  c.Field(checkField, ListSign(t) + " " + t.Limit);
}

// A value against its limit in two rows: the value (after `label`) in
// `valueField`, the sign and the limit in `checkField`.
void LimitRows(printdata::ChapterFile& c, int valueField, int checkField, const std::string& label,
               const char* valueFormat, double value, bool holds, const char* limitFormat, double limit) {
  const RelationTexts t = LimitTexts(valueFormat, value, holds, limitFormat, limit);
  c.Field(valueField, label + t.Value);
  c.Field(checkField, ListSign(t) + " " + t.Limit);
}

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
  using namespace results_summary;
  const auto& d = ProgramFolder();
  auto side = [](int s) { return kAllowSideStep * s; };
  if (auto s = WriteTextTemplateUtf8(d, "WDX_FBR00.PFM", {""}); !s) return s;
  return WriteTableTemplateUtf8(
      d, "WDX_FBR01.PFM", "16,6,2,0", "14,4,14,14,14,14",
      {{"2,@,@,@,@,@", FieldMark(kSlabTableName) + ",@,@,@,@,@", "0100,@,@,@,@,@"},
       {"3,@,3,@,3,@", "モーメントに,@,法線平行方向,@,法線直角方向,@", "1011,@,1111,@,1111,@"},
       {"3,@,3,3,3,3", "対する照査,@,支  点  部,支  間  部,支  点  部,支  間  部", "1010,@,1111,1111,1111,1111"},
       {"3,3,3,3,3,3", ",," + PlaceCells(side(0) + kAllowConcrete), "1010,1011,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",上," + PlaceCells(side(0) + kAllowConcreteCheck), "1010,1010,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",側," + PlaceCells(side(0) + kAllowSteel), "1010,1010,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",," + PlaceCells(side(0) + kAllowSteelCheck), "1010,1110,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",," + PlaceCells(side(1) + kAllowConcrete), "1010,1011,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",下," + PlaceCells(side(1) + kAllowConcreteCheck), "1010,1010,1110,1110,1110,1110"},
       {"3,3,3,3,3,3", ",側," + PlaceCells(side(1) + kAllowSteel), "1010,1010,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",," + PlaceCells(side(1) + kAllowSteelCheck), "1110,1110,1110,1110,1110,1110"},
       {"3,@,3,@,3,@", "せん断力に,@,法線平行方向,@,法線直角方向,@", "1011,@,1111,@,1111,@"},
       {"3,3,3,@,3,@", "対する照査,上," + SupportCells(side(0) + kAllowShear), "1010,1011,1011,@,1011,@"},
       {"3,3,3,@,3,@", ",側," + SupportCells(side(0) + kAllowShearCheck), "1010,1110,1110,@,1110,@"},
       {"3,3,3,@,3,@", ",下," + SupportCells(side(1) + kAllowShear), "1010,1011,1011,@,1011,@"},
       {"3,3,3,@,3,@", ",側," + SupportCells(side(1) + kAllowShearCheck), "1110,1110,1110,@,1110,@"}});
}

void ReportGenerator::WriteSlabListAllowableRows(printdata::ChapterFile& c) {
  using namespace results_summary;
  const double sigmaCa = Conditions.AllowableConcreteStress, sigmaSa = Conditions.AllowableSteelStress;
  const double tauA = Conditions.AllowableShearStress;
  // The value in its row, the sign and the limit below it.
  auto check = [&c](int valueField, int checkField, const char* symbol, double value, double limit) {
    const bool holds = WithinLimit(value, limit);
    const RelationTexts t = LimitTexts("%6.2f", value, holds, "%6.2f", limit);
    c.Field(valueField, Sj(symbol) + t.Value);
    c.Field(checkField, ListSign(t) + t.Limit);
  };
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_FBR01.PFM");
    c.Field(kSlabTableName, PanelName(++n));
    for (int s = 0; s < 2; ++s) {
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int N = SlabColumn(d, q) + kAllowSideStep * s;
          check(N + kAllowConcrete, N + kAllowConcreteCheck, "σ$Sc$Z = ", p.ConcreteStress[d][q][s], sigmaCa);
          check(N + kAllowSteel, N + kAllowSteelCheck, "σ$Ss$Z = ", p.SteelStress[d][q][s], sigmaSa);
        }
        const int T = SlabColumn(d, 0) + kAllowSideStep * s;
        check(T + kAllowShear, T + kAllowShearCheck, "τ = ", p.ShearStressTau[d][s], tauA);
      }
    }
    c.Place("WDX_FBR00.PFM");
  }
}

// ---------------------------------------------------------------- limit-state form

Status ReportGenerator::WriteSlabListLimitTemplates() {
  using namespace results_summary;
  const auto& d = ProgramFolder();
  static const char* const kDirections = "曲げに,@,@,法線平行方向,@,法線直角方向,@";
  static const char* const kParts = "対する照査,@,@,支  点  部,支  間  部,支  点  部,支  間  部";
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR01.PFM", "10,7,2,0", kLimitWidths,
          {{"2,@,@,@,@,@,@", FieldMark(kSlabTableName) + ",@,@,@,@,@,@", "0100,@,@,@,@,@,@"},
           {"3,@,@,@,@,@,@", "終 局 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,@,3,3,3,3,3", ",@,上," + PlaceCells(kLimitValue), "1010,@,1011,1011,1011,1011,1011"},
           {"3,@,3,3,3,3,3", ",@,側," + PlaceCells(kLimitCheck), "1010,@,1110,1110,1110,1110,1110"},
           {"3,@,3,3,3,3,3", ",@,下," + PlaceCells(kBendSideStep + kLimitValue), "1010,@,1011,1011,1011,1011,1011"},
           {"3,@,3,3,3,3,3", ",@,側," + PlaceCells(kBendSideStep + kLimitCheck), "1110,@,1110,1110,1110,1110,1110"},
           {"3,@,@,3,@,@,@", "せん断に,@,@," + FieldMark(kPunchCapacity) + ",@,@,@", "1011,@,@,1011,@,@,@"},
           {"3,@,@,3,@,@,@", "対する照査,@,@," + FieldMark(kPunchCheck) + ",@,@,@", "1110,@,@,1110,@,@,@"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR02.PFM", "8,7,2,0", kLimitWidths,
          {{"3,@,@,@,@,@,@", "使 用 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,@,@,3,3,3,3", ",@,@," + PlaceCells(kLimitValue), "1010,@,@,1011,1011,1011,1011"},
           {"3,@,@,3,3,3,3", ",@,@," + PlaceCells(kLimitCheck), "1110,@,@,1110,1110,1110,1110"},
           {"3,@,@,3,@,3,@", "せん断に,@,@,法線平行方向,@,法線直角方向,@", "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,@,3,@", "対する照査,@,@," + SupportCells(kLimitShear + kLimitValue), "1010,@,@,1011,@,1011,@"},
           {"3,@,@,3,@,3,@", ",@,@," + SupportCells(kLimitShear + kLimitCheck), "1110,@,@,1110,@,1110,@"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR03.PFM", "4,7,2,0", kLimitWidths,
          {{"3,@,@,3,@,3,@", ",@,@,法線平行方向,@,法線直角方向,@", "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", "塩化物イオンの,@,@,支  点  部,支  間  部,支  点  部,支  間  部",
            "1010,@,@,1111,1111,1111,1111"},
           {"3,@,@,3,3,3,3", "検討,@,@," + PlaceCells(kLimitValue), "1010,@,@,1011,1011,1011,1011"},
           {"3,@,@,3,3,3,3", ",@,@," + PlaceCells(kLimitCheck), "1110,@,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR05.PFM", "5,7,2,0", kLimitWidths,
          {{"3,@,@,@,@,@,@", "疲 労 限 界 状 態 設 計 法,@,@,@,@,@,@", "1111,@,@,@,@,@,@"},
           {"3,@,@,3,@,3,@", kDirections, "1011,@,@,1111,@,1111,@"},
           {"3,@,@,3,3,3,3", kParts, "1010,@,@,1111,1111,1111,1111"},
           {"3,3,@,3,3,3,3", ",鉄筋,@," + PlaceCells(kLimitValue), "1010,1011,@,1011,1011,1011,1011"},
           {"3,3,@,3,3,3,3", ",,@," + PlaceCells(kLimitCheck), "1010,1110,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR06.PFM", "2,7,2,0", kLimitWidths,
          {{"3,3,@,3,3,3,3", ",コンクリート,@," + PlaceCells(kLimitValue), "1010,1011,@,1011,1011,1011,1011"},
           {"3,3,@,3,3,3,3", ",,@," + PlaceCells(kLimitCheck), "1110,1110,@,1110,1110,1110,1110"}});
      !s)
    return s;
  if (auto s = WriteTableTemplateUtf8(
          d, "WDX_FBR07.PFM", "2,7,2,0", kLimitWidths,
          {{"3,@,@,3,@,@,@", "せん断に,@,@," + FieldMark(kFatiguePunch + kLimitValue) + ",@,@,@", "1011,@,@,1011,@,@,@"},
           {"3,@,@,3,@,@,@", "対する照査,@,@," + FieldMark(kFatiguePunch + kLimitCheck) + ",@,@,@",
            "1110,@,@,1110,@,@,@"}});
      !s)
    return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_FBR08.PFM", {"    ※ " + FieldMark(kListNote, 68)}); !s) return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_FBR09.PFM", {"       " + FieldMark(kListNote, 68)}); !s) return s;
  return WriteTextTemplateUtf8(d, "WDX_FBR99.PFM", {""});
}

void ReportGenerator::WriteSlabListLimitRows(printdata::ChapterFile& c) {
  using namespace results_summary;
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    if (n == 0) {
      c.Place("WDX_FBR01.PFM");
    } else {
      c.PlaceOnNewPage("WDX_FBR01.PFM");
    }
    c.Field(kSlabTableName, PanelName(++n));
    // The notes below the panel's table, each reason once.
    std::vector<std::string> notes;
    auto note = [&notes](const std::string& text) {
      if (!text.empty() && std::find(notes.begin(), notes.end(), text) == notes.end()) notes.push_back(text);
    };
    for (int s = 0; s < 2; ++s) {
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int B = SlabColumn(d, q) + kBendSideStep * s;
          // The range judged on the As and d of the check file, not its
          // four-decimal pw.
          const double pw = section::SlabSteelRatio(p.BendSteel[d][q][s], p.BendDepth[d][q][s]);
          const double mu = p.BendCapacity[d][q][s], ratio = p.BendCheckRatio[d][q][s];
          // The value and its relation in two rows.
          const BendingListText cell = BendingListCell(Conditions, pw, mu, ratio, false);
          c.Field(B + kLimitValue, cell.Value);
          c.Field(B + kLimitCheck, cell.Relation);
          note(BendingRangeNote(Conditions, pw, mu));
        }
      }
    }
    const RelationTexts punch = CapacityTexts("%8.1f", p.PunchCapacity, "%8.1f", p.PunchShear);
    c.Field(kPunchCapacity, "V$Spcd$Z = " + punch.Value);
    c.Field(kPunchCheck,
            "        " + ListSign(punch) + " " + punch.Limit);

    // The panel's last table and the notes below it on one page.
    const bool chloride = Conditions.ChlorideCheck != 0, fatigue = Conditions.FatigueCheckOff == 0;
    if (!chloride && !fatigue) c.GroupBegin();
    c.Place("WDX_FBR02.PFM");
    for (int d = 0; d < 2; ++d) {
      for (int q = 0; q < 2; ++q) {
        const int W = SlabColumn(d, q);
        LimitRows(c, W + kLimitValue, W + kLimitCheck, "", "%6.3f", p.CrackWidth[d][q],
                  WithinLimit(p.CrackWidth[d][q], p.CrackWidthLimit[d][q]), "%6.3f", p.CrackWidthLimit[d][q]);
      }
      // The shear-cracking ratio stands against 0.70, the share of Vcd the
      // concrete carries alone; above it with shear reinforcement the
      // increase of the stirrups' stress σwd decides, against its limit, and
      // the cell shows that comparison, the note the ratio.
      const int V = SlabColumn(d, 0) + kLimitShear;
      const section::ShearCracking state = SlabShearCrackingState(Conditions, p, d);
      const bool holds = section::ShearCrackingHolds(state);
      if (state == section::ShearCracking::StirrupsCarry || state == section::ShearCracking::StirrupsOverstressed) {
        LimitRows(c, V + kLimitValue, V + kLimitCheck, Sj("σ$Swd$Z "), "%7.3f", p.ShearExtra[d], holds, "%5.1f",
                  Conditions.ShearCrackParams[4]);
      } else {
        LimitRows(c, V + kLimitValue, V + kLimitCheck, "", "%6.3f", p.ShearRatio[d], holds, "%.2f",
                  section::kShearCrackingConcreteShare);
      }
      const std::string decision = SlabShearCrackingDecision(Conditions, p, d, state);
      if (!decision.empty()) note((d == 0 ? "法線平行方向：" : "法線直角方向：") + decision);
    }

    if (chloride) {
      if (!fatigue) c.GroupBegin();
      c.Place("WDX_FBR03.PFM");
      for (int d = 0; d < 2; ++d) {
        // The list shows the span's ratio; the support's cell is ruled through.
        c.Field(SlabColumn(d, 0) + kLimitValue, "__________");
        RatioRows(c, SlabColumn(d, 1) + kLimitValue, SlabColumn(d, 1) + kLimitCheck, p.ChlorideRatio[d][1]);
      }
    }

    if (fatigue) {
      for (const auto* table : {&p.FatigueSteelRatio, &p.FatigueConcreteRatio}) {
        c.Place(table == &p.FatigueSteelRatio ? "WDX_FBR05.PFM" : "WDX_FBR06.PFM");
        for (int d = 0; d < 2; ++d) {
          for (int q = 0; q < 2; ++q) {
            const int F = SlabColumn(d, q);
            const bool steel = table == &p.FatigueSteelRatio;
            // A column without cycles had no check: no ratio, and no O.K.
            if (!section::SlabFatigueChecked(steel ? p.FatigueLifeSteel[d][q] : p.FatigueLifeConcrete[d][q],
                                             steel ? p.FatigueSteelStrength[d][q] : p.FatigueConcreteStrength[d][q],
                                             (*table)[d][q])) {
              c.Field(F + kLimitValue, Sj("───"));
              continue;
            }
            RatioRows(c, F + kLimitValue, F + kLimitCheck, (*table)[d][q]);
          }
        }
      }
      c.GroupBegin();
      c.Place("WDX_FBR07.PFM");
      RatioRows(c, kFatiguePunch + kLimitValue, kFatiguePunch + kLimitCheck, p.FatiguePunchRatio[0][0]);
    }
    for (const std::string& text : notes) PlaceNote(c, "WDX_FBR08.PFM", "WDX_FBR09.PFM", kListNote, text);
    c.GroupEnd();
    c.Place("WDX_FBR99.PFM");
  }
}

}  // namespace dravik::mirolet
