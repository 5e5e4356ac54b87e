// The limit-state beam chapters in their order, and WDX_081GK.PDT
// "梁－終局限界状態設計法": the bending and shear checks of the reported frame
// by load case, by check point, and by check point with its own section.

#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "mirolet/chapters/beam_check_support.h"
#include "mirolet/chapters/beam_check_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

namespace {

// Serves the shear and web crushing checks, whose verdict rests on the ratio alone. Bending does
// not come through here, because its verdict also depends on the steel ratio and the capacity.
std::string_view RatioVerdict(double ratio) { return Verdict(RatioPasses(ratio), "O.K.", "N.G."); }

// The bending verdicts of both sides, and below the table (WDX_HGK08) the
// reason of each side beyond the range of the capacity formula.
template <class Side>
void BendingVerdicts(printdata::ChapterFile& c, const ReportConditions& k, const std::array<double, 2>& steelRatio,
                     const Side (&u)[2], int verdictField, int sideStep) {
  // Side 0 is the upper one and side 1 the lower. The verdict goes to `verdictField` for the upper
  // side and to `verdictField + sideStep` for the lower, so `sideStep` has to be the distance the
  // placed table uses between its two sides; the callers pass kLowerSide.
  for (int s = 0; s < 2; ++s) {
    c.Field(verdictField + sideStep * s,
            Verdict(BendingPasses(k, steelRatio[s], u[s].Mud, u[s].BendRatio), "O.K.", "N.G."));
  }
}

// Result values of one side in one layout.
struct UltimateSide {
  // Moments in kN・m and steel in mm2, as the table rows label them. BendRatio is the printed
  // γi・Md/Mud, and a value up to 1.0 is what the explanation text asks for.
  double Md = 0, Asn = 0, Mud = 0, BendRatio = 0;
  // Forces in kN. ShearRatio belongs to Vyd and WebRatio to Vwcd, so the same Vd is judged twice,
  // once against the shear capacity and once against crushing of the web concrete.
  double Vd = 0, Vcd = 0, Vsd = 0, Vyd = 0, ShearRatio = 0, Vwcd = 0, WebRatio = 0;
};

// Copies the stored results of side `s` and recalculates nothing. Both this and UltimateOfCase
// fill the same struct, so the verdict and note helpers work for either layout; a new field has to
// be filled in both.
UltimateSide UltimateOfMember(const BeamMemberResult& m, int s) {
  UltimateSide u;
  u.Md = m.Value(kMemberDesignMoment, s);
  u.Asn = m.Value(kMemberSteelRequired, s);
  u.Mud = m.Value(kMemberBendCapacity, s);
  u.BendRatio = m.Value(kMemberBendCheckRatio, s);
  u.Vd = m.Value(kMemberDesignShear, s);
  u.Vcd = m.Value(kMemberConcreteShearCapacity, s);
  u.Vsd = m.Value(kMemberShearBarCapacity, s);
  u.Vyd = m.Value(kMemberShearCapacity, s);
  u.ShearRatio = m.Value(kMemberShearCheckRatio, s);
  u.Vwcd = m.Value(kMemberWebCrushingCapacity, s);
  u.WebRatio = m.Value(kMemberWebCheckRatio, s);
  return u;
}

// Case c of hbz_data.csv; Vsd is the frame's.
UltimateSide UltimateOfCase(const BzhDataRecord& b, const BeamFrameResult& frame, int c, int s) {
  // The values lie in pairs, upper side then lower, one pair for each case after the start of a
  // quantity's block. Case 3 on the lower side gives 2 * 3 + 1 = 7, so its design moment is at
  // kCaseDesignMoment + 7.
  const int o = 2 * c + s;
  UltimateSide u;
  u.Md = b.CaseValues[kCaseDesignMoment + o];
  u.Asn = b.CaseValues[kCaseSteelRequired + o];
  u.Mud = b.CaseValues[kCaseBendCapacity + o];
  u.BendRatio = b.CaseValues[kCaseBendCheckRatio + o];
  u.Vd = b.CaseValues[kCaseDesignShear + o];
  u.Vcd = b.CaseValues[kCaseConcreteShearCapacity + o];
  u.Vyd = b.CaseValues[kCaseShearCapacity + o];
  u.ShearRatio = b.CaseValues[kCaseShearCheckRatio + o];
  u.Vwcd = b.CaseValues[kCaseWebCrushingCapacity + o];
  u.WebRatio = b.CaseValues[kCaseWebCheckRatio + o];
  // The index does not depend on `c`, so each case of a side shows the same stirrup capacity:
  // element 30 for the upper side and 32 for the lower.
  u.Vsd = frame.FrameValues[30 + 2 * s];
  return u;
}

// ---------------------------------------------------------------- templates

// The bending explanation after its headings; the load-case set puts the
// chapter headings above it, the figure's brackets move with it.
std::vector<std::string> BendingExplanation(const char* sentence) {
  // $S opens a subscript, $U a superscript, and $Z closes either. The gaps in the formula rows are
  // left for the strokes WriteBracketFigure draws. The Asn row stands five rows below the Mud row,
  // matching the figure's centres at 1250 and 1750, so adding or removing a row above or between
  // them means moving the figure too.
  return {"",
          "  曲げモーメントに対する検討",
          "",
          "　　断面耐力の設計用値(M$Sud$Z)が断面力の設計用値(M$Sd$Z)以上であることを確かめる",
          "",
          // The formula line closes its subscript, or it would run to the end.
          "　　　γ$Si$Z・M$Sd$Z",
          "　　　──── ≦ 1.0",
          "　　　　M$Sud$Z                               γ$Si$Z : 構造物係数",
          "",
          sentence,
          "",
          "　　　　　　　　　　　　　　 pw   f$Syd$Z",
          "    　M$Sud$Z = A$Ss$Z・f$Syd$Z・d　1 - ──・──  /γ$Sb$Z",
          "                            1.7 　f'$Scd$Z",
          "",
          "",
          "　　　　　　　　　　 　　　4γ$Sb$Zγ$Si$ZMd",
          "      A$Ssn$Z = A$Sn$Z  d -   d$U2$Z - ─────　 /(2・f$Syd$Z)",
          "　　　　　　　　　　 　　　　　A$Sn$Z",
          "",
          "　　  A$Ss$Z : 使用鉄筋量                                       (mm$U2$Z)",
          "　　 f$Syd$Z : 引張鉄筋の設計引張降伏強度                     (N/mm$U2$Z)",
          "　　f'$Scd$Z : コンクリートの設計圧縮強度                     (N/mm$U2$Z)",
          "　　   d : 有効高さ                                          (mm)",
          "　　  pw : 引張鉄筋比",
          "　　  A$Sn$Z : 1.7b$Sw$Zf'$Scd$Z",
          "　　  b$Sw$Z : 部材の腹部幅                                      (mm)",
          "　　 γ$Sb$Z : 部材係数",
          "　　 γ$Si$Z : 構造物係数",
          "",
          ""};
}

// A member factor as the legend prints it: two decimals without a trailing
// zero (1.3, 1.15), and the seismic situations' own where it differs.
std::string FactorText(double normal, double seismic) {
  // At most one zero is dropped, so 1.30 becomes 1.3 and 1.15 stays, while 1.00 becomes 1.0 and
  // keeps a decimal.
  auto text = [](double v) {
    std::string t = Real("%.2f", v);
    if (t.size() > 1 && t.back() == '0' && t.find('.') != std::string::npos) t.pop_back();
    return t;
  };
  std::string t = text(normal);
  // The printed forms are compared, not the doubles, so two factors that differ only beyond the
  // second decimal do not produce a seismic note repeating the same number. With 1.3 and 1.0 the
  // text reads "1.3、地震時 1.0".
  if (Real("%.2f", seismic) != Real("%.2f", normal)) t += "、地震時 " + text(seismic);
  return t;
}

// `gammaB1`, `gammaB2`: the legend lines of the two member factors, with
// the values the checks use.
std::vector<std::string> ShearExplanation(const std::string& gammaB1, const std::string& gammaB2) {
  // Both layouts share this text, and only the two factor lines come from outside. They are
  // inserted as whole lines, so the caller supplies their indentation and markup as well.
  return {"　せん断に対する検討",
          "",
          "　1.せん断力の検討",
          "　　せん断耐力の設計用値(V$Syd$Z)がせん断力の設計用値(V$Sd$Z)以上であることを確かめる",
          "",
          "       V$Syd$Z = Vcd + Vsd",
          "       V$Scd$Z = β$Sd$Zβ$Sp$Zβ$Sn$Zf$Svcd$Zb$Sw$Zd / γ$Sb1$Z",
          "       V$Ssd$Z = {A$Sw$Zf$Swyd$Z(sinα$Ss$Z + cosα$Ss$Z)/S$Ss$Z}Z/γ$Sb2$Z",
          "",
          "    f$Svcd$Z : 0.20(f'$Scd$Z)$U1/3$Z",
          "    f'$Scd$Z : コンクリートの設計圧縮強度                   (N/mm$U2$Z)",
          "     β$Sd$Z : (1000/d)$U1/4$Z       β$Sd$Z > 1.5の場合  β$Sd$Z = 1.5",
          "     β$Sp$Z : (100・pw)$U1/3$Z      β$Sp$Z > 1.5の場合  β$Sp$Z = 1.5",
          "     β$Sn$Z : 1.00(最小値を考慮して)",
          "      b$Sw$Z : 部材の腹部幅                                    (mm)",
          "       d : 有効高さ                                        (mm)",
          "      pw : 引張鉄筋比",
          gammaB1,
          "      A$Sw$Z : 区間S$Ss$Zにおけるせん断補強鉄筋の総断面積         (mm$U2$Z)",
          "    f$Swyd$Z : せん断補強鉄筋の設計降伏強度                 (N/mm$U2$Z)",
          "      S$Ss$Z : せん断補強鉄筋の配置間隔                       (mm)",
          "       Z : 全圧縮応力の作用点から引張鉄筋断面の図心までの距離(d/1.15としてよい)",
          "     α$Ss$Z : せん断補強筋と部材角のなす角度(=90°)",
          gammaB2,
          "",
          "",
          "  2.腹部コンクリートの斜め圧縮破壊力の検討",
          "　　腹部コンクリートの斜め圧縮破壊耐力の設計用値(V$Swcd$Z)が",
          "　　せん断力の設計用値(V$Sd$Z)以上であることを確かめる",
          "",
          "      V$Swcd$Z = f$Swcd$Zb$Sw$Zd/γ$Sb1$Z",
          "",
          "    f$Swcd$Z : 1.25(f'$Scd$Z)$U1/2$Z",
          "      b$Sw$Z : 部材の腹部幅                                    (mm)",
          "       d : 有効高さ                                        (mm)",
          "    γ$Sb1$Z : 部材係数",
          "",
          "",
          "",
          ""};
}

// The legend lines of the concrete's shear member factor γb1 (`mark` "=" in
// the load-case layout) and of the stirrups' γb2, whose values the tables
// print case by case (the seismic situations take their own).
std::string ShearFactorLine(const ReportConditions& c, const char* mark) {
  // Case code 0 supplies the normal factor and code 5 the seismic one. If both are 1.3 and `mark`
  // is "=", the line ends in 部材係数(=1.3).
  return std::string("    γ$Sb1$Z : 部材係数(") + mark + FactorText(ShearMemberFactor(c, 0), ShearMemberFactor(c, 5)) + ")";
}

// The stirrup factor is taken from BendingMemberFactor, not ShearMemberFactor. The data writers
// fill kStirrupMemberFactor from the same function, so the legend and the tables agree only while
// both keep using it.
std::string StirrupFactorLine(const ReportConditions& c) {
  return "    γ$Sb2$Z : 部材係数(" + FactorText(BendingMemberFactor(c, 0), BendingMemberFactor(c, 5)) + ")";
}

// The brackets of the two formulas of WDX_HGK00.PFM, `dy` below the place
// they have under the check-point set's text.
Status WriteBracketFigure(const std::filesystem::path& path, int dy) {
  // The first pair of triangles frames the Mud formula around y 1250, and the second pair the Asn
  // formula around y 1750. The four lines between them form the root sign: the bar on top, the
  // long stroke down and the short hook. `dy` is added to every y and no x, so the whole drawing
  // moves down as one piece.
  printdata::FigureFile f(path);
  f.NameLine("WDX_HGK00.PZK");
  f.SizeLine("42 26");
  f.Triangle(1175, 1100 + dy, 1475, 1250 + dy, 1175, 1400 + dy, 3);
  f.Triangle(1925, 1400 + dy, 1625, 1250 + dy, 1925, 1100 + dy, 3);
  f.Line(1045, 1580 + dy, 1840, 1580 + dy, 0, 3);
  f.Line(1045, 1580 + dy, 970, 1880 + dy, 0, 3);
  f.Line(970, 1880 + dy, 960, 1870 + dy, 0, 3);
  f.Line(960, 1870 + dy, 955, 1875 + dy, 0, 3);
  f.Triangle(775, 1600 + dy, 1075, 1750 + dy, 775, 1900 + dy, 3);
  f.Triangle(1925, 1900 + dy, 1625, 1750 + dy, 1925, 1600 + dy, 3);
  return f.Commit();
}

}  // namespace

// The fields of this chapter's tables beyond the shared rows (the upper
// side's; the lower side's is kLowerSide further on).
namespace ultimate {
// The two factors under a load case's name (WDX_HGK02, WDX_HGK05).
constexpr int kCaseMemberFactor = 1;
// The by-case shear table reuses these two numbers. Field 1 therefore holds the bending factor in
// WDX_HGK02 and the shear factor in WDX_HGK05.
constexpr int kCaseStructureFactor = 2;
// WDX_HGK02 of a check point, after the head rows.
constexpr int kMemberFactor = 14;
// Field numbers count within one template, so 14 is the member factor here and the bending
// capacity in WDX_HGK04. The data writers must fill a table's fields before they place the next
// one.
constexpr int kStructureFactor = 15;
// WDX_HGK04, the bending capacity.
constexpr int kSteelUsed = 10;
// A new row needs a number that is free on both sides: neither it nor it plus kLowerSide may fall
// on a number another row of the same template uses.
constexpr int kSteelRatio = 11;
constexpr int kFcd = 12;
constexpr int kFyd = 13;
constexpr int kMud = 14;
constexpr int kBendRatio = 15;
constexpr int kBendVerdict = 16;
// WDX_HGK05, after the shear section rows.
constexpr int kFwyd = 19;
// Used by the check-point layouts, which print the factors as table rows for each side. The
// by-case layout has them under the case name instead.
constexpr int kShearMemberFactor = 20;
constexpr int kShearStructureFactor = 21;
// WDX_HGK06, after the stirrup rows.
constexpr int kStirrupMemberFactor = 15;
// Printed in the stirrup table, apart from Vcd and Vyd in WDX_HGK07, so it disappears with that
// table when the section has no stirrups.
constexpr int kVsd = 16;
// WDX_HGK07, the shear capacities.
constexpr int kVcd = 10;
constexpr int kVyd = 11;
constexpr int kShearRatio = 12;
constexpr int kShearVerdict = 13;
constexpr int kVwcd = 14;
constexpr int kWebRatio = 15;
constexpr int kWebVerdict = 16;
// WDX_HGK08, below the bending capacity: why a side is N.G. although its
// ratio may not say so.
constexpr int kRangeNote = 0;
}  // namespace ultimate

namespace {

// The note has a template of its own so that it can be placed once, twice or not at all under the
// bending table, without leaving an empty line when neither side has a reason.
Status WriteBendingRangeNoteTemplate(const std::filesystem::path& folder) {
  return WriteTextTemplateUtf8(folder, "WDX_HGK08.PFM", {"    ※ " + FieldMark(ultimate::kRangeNote, 68)});
}

// One line for each distinct reason of the two sides.
template <class Side>
void PlaceBendingRangeNotes(printdata::ChapterFile& c, const ReportConditions& k,
                            const std::array<double, 2>& steelRatio, const Side (&u)[2]) {
  std::string shown;
  // `shown` keeps the last reason printed, which is enough for two sides. The same reason on both
  // gives one line, two different reasons give two, and a side without a reason is passed over.
  for (int s = 0; s < 2; ++s) {
    // Takes the same steel ratio and capacity that BendingVerdicts hands to BendingPasses, so the
    // note and the verdict judge the same values.
    const std::string note = BendingRangeNote(k, steelRatio[s], u[s].Mud);
    if (note.empty() || note == shown) continue;
    c.Place("WDX_HGK08.PFM");
    c.Field(ultimate::kRangeNote, Sj(note));
    shown = note;
  }
}

// The head of a load-case table with the two factors under the case name.
std::vector<std::string> FactoredCaseTableHead(const char* subject) {
  // The factor line goes in as the second line, directly below the first line of the shared head,
  // so CaseTableHead has to return at least one line. The marks are four wide, which fits "%4.2f"
  // for factors such as 1.15.
  std::vector<std::string> t = CaseTableHead(subject);
  t.insert(t.begin() + 1, "                                    部材係数 γ$Sb$Z = " +
                              FieldMark(ultimate::kCaseMemberFactor, 4) + " , 構造物係数 γ$Si$Z = " +
                              FieldMark(ultimate::kCaseStructureFactor, 4));
  return t;
}

}  // namespace

// ---------------------------------------------------------------- dispatch

Status ReportGenerator::WriteBeamLimitStateChapters() {
  // Flag 0 selects the load-case layout and any other value the check-point layout. The layout
  // with each check point's own section is not chosen here and has to be called directly.
  return PrintFlag == 0 ? WriteBeamLimitStateChaptersByCase() : WriteBeamLimitStateChaptersByCheckPoint();
}

// Every layout writes the fatigue chapter only when the fatigue check is on:
// fatigue verdicts of a check the engineer switched off would be read as
// results.
Status ReportGenerator::WriteBeamLimitStateChaptersByCase() {
  // The chapters run in the order ultimate, serviceability, fatigue. The first failing status is
  // returned at once, so the chapters after it are not written.
  if (auto s = WriteBeamUltimateChapterByCase(); !s) return s;
  if (auto s = WriteBeamServiceabilityChapterByCase(); !s) return s;
  if (Conditions.FatigueCheckOff != 0) return {};
  return WriteBeamFatigueChapterByCase();
}

Status ReportGenerator::WriteBeamLimitStateChaptersByCheckPoint() {
  if (auto s = WriteBeamUltimateChapter(); !s) return s;
  if (auto s = WriteBeamServiceabilityChapter(); !s) return s;
  if (Conditions.FatigueCheckOff != 0) return {};
  return WriteBeamFatigueChapter();
}

// Same order and same stop at the first failure as the other two sequences. A chapter added to one
// of the three has to be added to the others if all layouts are to show it.
Status ReportGenerator::WriteBeamLimitStateChaptersExt() {
  if (auto s = WriteBeamUltimateChapterExt(); !s) return s;
  if (auto s = WriteBeamServiceabilityChapterExt(); !s) return s;
  if (Conditions.FatigueCheckOff != 0) return {};
  return WriteBeamFatigueChapterExt();
}

// ---------------------------------------------------------------- chapters

namespace {
// The three layouts below share this file name and title, which makes them alternatives for one
// report and not chapters to be written side by side.
const char* const kUltimateFile = "WDX_081GK.PDT";
const char* const kUltimateTitle = "梁－終局限界状態設計法";
}  // namespace

// The template writer and the data writer passed here belong together. Both template sets use the
// same WDX_HGK file names but place the factors in different fields, so data of one layout would
// miss its fields in the templates of the other.
Status ReportGenerator::WriteBeamUltimateChapterByCase() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamUltimateTemplatesByCase, kUltimateFile, kUltimateTitle,
                               &ReportGenerator::WriteBeamUltimateDataByCase);
}

Status ReportGenerator::WriteBeamUltimateChapter() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamUltimateTemplates, kUltimateFile, kUltimateTitle,
                               &ReportGenerator::WriteBeamUltimateData);
}

// Uses the templates of the plain check-point layout unchanged. Only the data writer differs, and
// with it the section printed at each point.
Status ReportGenerator::WriteBeamUltimateChapterExt() {
  return WriteBeamCheckChapter(*this, &ReportGenerator::WriteBeamUltimateTemplates, kUltimateFile, kUltimateTitle,
                               &ReportGenerator::WriteBeamUltimateDataExt);
}

// In this layout the chapter headings are part of the explanation template, while the check-point
// layout writes them as headings from its data writer. Those three extra lines are why the figure
// is shifted at the end.
Status ReportGenerator::WriteBeamUltimateTemplatesByCase() {
  const auto& d = ProgramFolder();
  std::vector<std::string> bending = {"梁の検討", "", "a)終局限界状態"};
  for (std::string& l : BendingExplanation(
           "　　断面耐力の設計用値とγ$Si$Z・M$Sd$Z/M$Sud$Z = 1.0となる場合の必要鉄筋量A$Ssn$Zは次式により求める"))
    bending.push_back(std::move(l));
  if (auto s = WriteUtf8Lines(d, "WDX_HGK00.PFM", bending); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK01.PFM", ShearExplanation(ShearFactorLine(Conditions, "="),
                                                                    StirrupFactorLine(Conditions)));
      !s)
    return s;
  if (auto s = WriteBendingRangeNoteTemplate(d); !s) return s;

  // The number closing each row matches the width of the format used in the data writer, for
  // instance 9 for "%9.3f" and 8 for "%8.1f". Change the two together.
  std::vector<std::string> t = FactoredCaseTableHead("    曲げに対する検討");
  AddRuledRows(t,
               {FieldRow("　  部 材 幅　          b    (mm)", kFieldWidth, 4),
                FieldRow("　  有効高さ　          d    (mm)", kFieldDepth, 4),
                FieldRow("　  設計用値            M$Sd$Z(kN・m)", kFieldForce, 9),
                FieldRow("　  必要鉄筋量          A$Ssn$Z (mm$U2$Z)", kFieldSteel, 8)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK02.PFM", t); !s) return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK03.PFM", CaseBarRowLines()); !s) return s;

  t.clear();
  AddRuledRows(t,
               {FieldRow("　  使用鉄筋量          A$Ss$Z  (mm$U2$Z)", ultimate::kSteelUsed, 8),
                FieldRow("　  鉄 筋 比　          pw", ultimate::kSteelRatio, 6),
                FieldRow("　  設計圧縮強度      f'$Scd$Z (N/mm$U2$Z)", ultimate::kFcd, 4),
                FieldRow("　  設計引張降伏強度   f$Syd$Z (N/mm$U2$Z)", ultimate::kFyd, 6),
                FieldRow("　  曲げ耐力           M$Su$Z (kN・m)", ultimate::kMud, 9),
                FieldRow("　  γ$Si$Z・M$Sd$Z/M$Su$Z", ultimate::kBendRatio, 6),
                FieldRow("　  検討結果の照査", ultimate::kBendVerdict, 4)},
               RowsEnd::kHeavyRule);
  // The two blank lines belong to the template, so they also separate the table from a range note
  // placed after it.
  t.push_back("");
  t.push_back("");
  if (auto s = WriteUtf8Lines(d, "WDX_HGK04.PFM", t); !s) return s;

  t = FactoredCaseTableHead("    せん断に対する検討");
  std::vector<RuledRowText> shear = CaseShearSectionRows();
  shear.push_back(FieldRow("　  f$Swyd$Z              (N/mm$U2$Z)", ultimate::kFwyd, 6));
  AddRuledRows(t, shear, RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK05.PFM", t); !s) return s;

  // The stirrup rows are kept in a template of their own because the data writer leaves them out
  // for a section without stirrups. For the same reason the table ends with a separator and not
  // the heavy rule, which WDX_HGK07 brings.
  t.clear();
  AddRuledRows(t,
               {ThreeFieldRow("  せん断補強鉄筋径       配置間隔"),
                FieldRow("  せん断補強鉄筋断面積     A$Sw$Z(mm$U2$Z)", kFieldStirrupArea, 8),
                FieldRow("  部材軸となす角度        α$Ss$Z (度)", kFieldStirrupAngle, 4),
                FieldRow("  せん断補強筋の部材係数       γ$Sb$Z", ultimate::kStirrupMemberFactor, 4),
                FieldRow("  せん断補強筋のせん断耐力 V$Ssd$Z(kN)", ultimate::kVsd, 9)},
               RowsEnd::kSeparator);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK06.PFM", t); !s) return s;

  t.clear();
  AddRuledRows(t,
               {FieldRow("  コンクリートのせん断耐力 V$Scd$Z(kN)", ultimate::kVcd, 9),
                FieldRow("  せん断耐力              V$Syd$Z(kN)", ultimate::kVyd, 9),
                FieldRow("  γ$Si$Z・V$Sd$Z/V$Syd$Z", ultimate::kShearRatio, 6),
                FieldRow("  検討結果の照査", ultimate::kShearVerdict, 4),
                FieldRow("  斜め圧縮破壊力        V$Swcd$Z (kN)", ultimate::kVwcd, 9),
                FieldRow("  γ$Si$Z・V$Sd$Z/V$Swcd$Z", ultimate::kWebRatio, 6),
                FieldRow("  検討結果の照査", ultimate::kWebVerdict, 4)},
               RowsEnd::kHeavyRule);
  if (auto s = WriteUtf8Lines(d, "WDX_HGK07.PFM", t); !s) return s;
  // Three heading lines stand above the explanation, and one text line takes 100 units of the
  // figure, hence 3 * 100 = 300. Adding a heading line would call for 400.
  return WriteBracketFigure(ProgramFile("WDX_HGK00.PZK"), 300);
}

Status ReportGenerator::WriteBeamUltimateTemplates() {
  const auto& d = ProgramFolder();
  if (auto s = WriteUtf8Lines(
          d, "WDX_HGK00.PFM",
          BendingExplanation(
              "　　断面耐力の設計用値とγ$Si$Z・M$Sd$Z/M$Sud$Z=1.0となる場合の必要鉄筋量A$Ssn$Zは次式により求める"));
      !s)
    return s;
  if (auto s = WriteUtf8Lines(d, "WDX_HGK01.PFM", ShearExplanation(ShearFactorLine(Conditions, ""),
                                                                    StirrupFactorLine(Conditions)));
      !s)
    return s;
  // A template of a single empty line. The data writer uses it to open the page under the main
  // heading and as the gap between the bending and shear tables.
  if (auto s = WriteTextTemplateUtf8(d, "WDX_HGK99.PFM", {""}); !s) return s;
  if (auto s = WriteBendingRangeNoteTemplate(d); !s) return s;

  // The factors are rows with a value for each side, since the two sides of a check point carry
  // their own case codes and may need different factors. The by-case tables need only one pair for
  // the whole table.
  if (auto s = WriteSideTable(d, "WDX_HGK02.PFM", "曲げに対する検討",
                              {{"部 材 幅　            b    (mm)", kFieldWidth},
                               {"有効高さ　            d    (mm)", kFieldDepth},
                               {"断面力の設計用値      M$Sd$Z(kN・m)", kFieldForce},
                               {"必要鉄筋量            A$Ssn$Z (mm$U2$Z)", kFieldSteel},
                               {"部材係数　            γ$Sb$Z", ultimate::kMemberFactor},
                               {"構造物係数            γ$Si$Z", ultimate::kStructureFactor}});
      !s)
    return s;
  if (auto s = WriteSideBarRowTable(d, "WDX_HGK03.PFM"); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HGK04.PFM", nullptr,
                              {{"使用鉄筋量            A$Ss$Z  (mm$U2$Z)", ultimate::kSteelUsed},
                               {"鉄 筋 比　         pw        ", ultimate::kSteelRatio},
                               {"設計圧縮強度       f'$Scd$Z (N/mm$U2$Z)", ultimate::kFcd},
                               {"設計引張降伏強度     f$Syd$Z(N/mm$U2$Z)", ultimate::kFyd},
                               {"断面耐力の設計用値  M$Sud$Z (kN・m)", ultimate::kMud},
                               {"γ$Si$Z・M$Sd$Z/M$Sud$Z", ultimate::kBendRatio},
                               {"検討結果の照査", ultimate::kBendVerdict}},
                              true);
      !s)
    return s;
  // The shared section rows come first and the three rows of this chapter follow, in line with the
  // field numbers 19 to 21 that continue after them.
  std::vector<SideRow> shear = SideShearSectionRows();
  shear.insert(shear.end(), {{"f$Swyd$Z       (N/mm$U2$Z)", ultimate::kFwyd},
                             {"部材係数　          γ$Sb$Z", ultimate::kShearMemberFactor},
                             {"構造物係数          γ$Si$Z", ultimate::kShearStructureFactor}});
  if (auto s = WriteSideTable(d, "WDX_HGK05.PFM", "せん断に対する検討", shear); !s) return s;
  if (auto s = WriteSideTable(d, "WDX_HGK06.PFM", nullptr,
                              {{"せん断補強鉄筋径        配置間隔", kFieldStirrup},
                               {"せん断補強鉄筋断面積     A$Sw$Z(mm$U2$Z)", kFieldStirrupArea},
                               {"部材軸となす角度        α$Ss$Z (度)", kFieldStirrupAngle},
                               {"せん断補強筋の部材係数       γ$Sb$Z", ultimate::kStirrupMemberFactor},
                               {"せん断補強筋のせん断耐力 V$Ssd$Z(kN)", ultimate::kVsd}});
      !s)
    return s;
  if (auto s = WriteSideTable(d, "WDX_HGK07.PFM", nullptr,
                              {{"コンクリートのせん断耐力 V$Scd$Z(kN)", ultimate::kVcd},
                               {"せん断耐力の設計用値     V$Syd$Z(kN)", ultimate::kVyd},
                               {"γ$Si$Z・V$Sd$Z/V$Syd$Z", ultimate::kShearRatio},
                               {"検討結果の照査", ultimate::kShearVerdict},
                               {"斜め圧縮破壊力        V$Swcd$Z (kN)", ultimate::kVwcd},
                               {"γ$Si$Z・V$Sd$Z/V$Swcd$Z", ultimate::kWebRatio},
                               {"検討結果の照査", ultimate::kWebVerdict}},
                              true);
      !s)
    return s;
  // No heading lines stand above the explanation here, so the brackets keep their base position.
  return WriteBracketFigure(ProgramFile("WDX_HGK00.PZK"), 0);
}

// ---------------------------------------------------------------- data

namespace {

// The check-point sequence, with the section of each check point taken by
// `sectionOf` (the frame's or its own).
template <class SectionOf>
void UltimateByCheckPoint(ReportGenerator& r, printdata::ChapterFile& c, SectionOf sectionOf) {
  const ReportConditions& k = r.Conditions;
  c.Heading("M0", Sj("梁の検討"));
  c.PlaceOnNewPage("WDX_HGK99.PFM");
  c.Heading("M1", Sj("梁 - 終局限界状態設計法"));
  c.PlaceWithFigure(false, "WDX_HGK00.PFM", "WDX_HGK00.PZK");
  c.Place("WDX_HGK01.PFM");
  // The first index picks the strength: 0 for the concrete's compression, 1 for the yield of the
  // tension steel, 4 for the shear strength of the concrete. They are read once because they are
  // the same at every check point.
  const double fcd = k.DesignStrength[0][0], fyd = k.DesignStrength[1][0], fvcd = k.DesignStrength[4][0];
  const double fwyd = k.StrengthLineValue;
  ForEachCheckPoint(r, [&](const BeamMemberResult& m, int kind, int n) {
    const std::string label = CheckPointLabel(kind, n);
    // The only step in which the two check-point layouts differ. The forces, capacities and ratios
    // come from the member result in both.
    const BeamSectionData sec = sectionOf(m, kind);
    const UltimateSide u[2] = {UltimateOfMember(m, 0), UltimateOfMember(m, 1)};
    double gi = 0;

    c.PlaceOnNewPage("WDX_HGK02.PFM");
    c.Field(kFieldName, label);
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      SectionHeadSide(c, k, s, u[s].Md, u[s].Asn);
      c.Field(ultimate::kMemberFactor + f, Real("%4.2f", BendingMemberFactor(k, m.CaseCode[s])));
      // A structure factor is printed only when one is found for the case code. Otherwise the
      // field is left unfilled, and the value `gi` may still hold from the other side is not
      // shown.
      if (StructureFactorFor(k, m.CaseCode[s], gi)) c.Field(ultimate::kStructureFactor + f, Real("%4.2f", gi));
    }
    PlaceBarRows(c, "WDX_HGK03.PFM", sec, false);
    c.Place("WDX_HGK04.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      c.Field(ultimate::kSteelUsed + f, Real("%8.1f", sec.SteelArea[s]));
      c.Field(ultimate::kSteelRatio + f, Real("%6.4f", sec.SteelRatio[s]));
      c.Field(ultimate::kFcd + f, Real("%4.1f", fcd));
      c.Field(ultimate::kFyd + f, Real("%4.1f", fyd));
      c.Field(ultimate::kMud + f, Real("%9.3f", u[s].Mud));
      c.Field(ultimate::kBendRatio + f, RatioText("%6.3f", u[s].BendRatio));
    }
    // The verdict fields belong to WDX_HGK04, so they have to be filled before the notes place
    // WDX_HGK08 and later fields refer to that.
    BendingVerdicts(c, k, sec.SteelRatio, u, ultimate::kBendVerdict, kLowerSide);
    PlaceBendingRangeNotes(c, k, sec.SteelRatio, u);
    c.Place("WDX_HGK99.PFM");
    c.Place("WDX_HGK05.PFM");
    c.Field(kFieldName, label);
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      ShearSectionSide(c, k, sec, s, u[s].Vd, fvcd);
      c.Field(ultimate::kFwyd + f, Real("%6.1f", fwyd));
      // Shear reads ShearCaseCode where bending reads CaseCode, because the two checks of a side
      // record their cases separately. Mixing them up would print a factor of the wrong case.
      c.Field(ultimate::kShearMemberFactor + f, Real("%4.2f", ShearMemberFactor(k, m.ShearCaseCode[s])));
      if (StructureFactorFor(k, m.ShearCaseCode[s], gi)) {
        c.Field(ultimate::kShearStructureFactor + f, Real("%4.2f", gi));
      }
    }
    // Size 0 means a section without stirrups. The whole table is then left out and the capacities
    // follow directly below the section rows.
    if (sec.StirrupSize != 0.0) {
      c.Place("WDX_HGK06.PFM");
      for (int s = 0; s < 2; ++s) {
        const int f = kLowerSide * s;
        StirrupSide(c, sec, s);
        // The bending factor function with the shear case code: the steel part takes γb2, as in
        // the legend, but for the case that governs shear.
        c.Field(ultimate::kStirrupMemberFactor + f, Real("%4.2f", BendingMemberFactor(k, m.ShearCaseCode[s])));
        c.Field(ultimate::kVsd + f, Real("%9.3f", u[s].Vsd));
      }
    }
    c.Place("WDX_HGK07.PFM");
    for (int s = 0; s < 2; ++s) {
      const int f = kLowerSide * s;
      c.Field(ultimate::kVcd + f, Real("%9.3f", u[s].Vcd));
      c.Field(ultimate::kVyd + f, Real("%9.3f", u[s].Vyd));
      c.Field(ultimate::kShearRatio + f, RatioText("%6.3f", u[s].ShearRatio));
      c.Field(ultimate::kShearVerdict + f, RatioVerdict(u[s].ShearRatio));
      c.Field(ultimate::kVwcd + f, Real("%9.3f", u[s].Vwcd));
      c.Field(ultimate::kWebRatio + f, RatioText("%6.3f", u[s].WebRatio));
      c.Field(ultimate::kWebVerdict + f, RatioVerdict(u[s].WebRatio));
    }
  });
}

}  // namespace

void ReportGenerator::WriteBeamUltimateData(printdata::ChapterFile& c) {
  // The reported frame must be set before this runs, as its section is read for each check point.
  const BeamFrameResult& frame = *ReportedFrame;
  // The member is ignored and only `kind` selects the section, so all check points of one kind
  // show the same dimensions and bars.
  UltimateByCheckPoint(*this, c,
                       [&](const BeamMemberResult&, int kind) { return FrameSection(Conditions, frame, kind, true); });
}

void ReportGenerator::WriteBeamUltimateDataExt(printdata::ChapterFile& c) {
  UltimateByCheckPoint(*this, c, [&](const BeamMemberResult& m, int kind) { return MemberSection(Conditions, m, kind); });
}

void ReportGenerator::WriteBeamUltimateDataByCase(printdata::ChapterFile& c) {
  const ReportConditions& k = Conditions;
  c.PlaceWithFigure(true, "WDX_HGK00.PFM", "WDX_HGK00.PZK");
  c.Place("WDX_HGK01.PFM");
  // The explanation pages are already placed at this point, so without case data or a reported
  // frame the chapter consists of the explanation alone.
  if (!BzhData || ReportedFrame == nullptr) return;
  const BzhDataRecord& b = *BzhData;
  // One section of the frame serves all cases, so it is built once before the loop. The cases
  // differ in forces, factors and results, not in dimensions or bars.
  const BeamSectionData sec = FrameSection(k, *ReportedFrame, 0, true);
  const double fcd = k.DesignStrength[0][0], fyd = k.DesignStrength[1][0], fvcd = k.DesignStrength[4][0];
  const double fwyd = k.StrengthLineValue;
  for (int cs = 0; cs < kBeamCheckCases; ++cs) {
    // A case without results gets no pages, and the numbering of the others is unaffected because
    // `cs` still indexes the stored values.
    if (b.CasePresent[cs] == 0) continue;
    const int code = BeamCheckCaseCode(cs);
    double gi = 0;
    // Both sides and both checks of a page pair belong to one load case, so a single structure
    // factor serves the bending and the shear table.
    StructureFactorFor(k, code, gi);
    UltimateSide u[2] = {UltimateOfCase(b, *ReportedFrame, cs, 0), UltimateOfCase(b, *ReportedFrame, cs, 1)};

    c.PlaceOnNewPage("WDX_HGK02.PFM");
    c.Field(kFieldName, BeamCheckCaseName(cs));
    c.Field(ultimate::kCaseMemberFactor, Real("%4.2f", BendingMemberFactor(k, code)));
    c.Field(ultimate::kCaseStructureFactor, Real("%4.2f", gi));
    SectionHeadByCase(c, k, {u[0].Md, u[1].Md}, {u[0].Asn, u[1].Asn});
    PlaceBarRows(c, "WDX_HGK03.PFM", sec, true);
    c.Place("WDX_HGK04.PFM");
    BothSides(c, ultimate::kSteelUsed, "%8.1f", [&](int s) { return sec.SteelArea[s]; });
    BothSides(c, ultimate::kSteelRatio, "%6.4f", [&](int s) { return sec.SteelRatio[s]; });
    BothSides(c, ultimate::kFcd, "%4.1f", [&](int) { return fcd; });
    BothSides(c, ultimate::kFyd, "%4.1f", [&](int) { return fyd; });
    BothSides(c, ultimate::kMud, "%9.3f", [&](int s) { return u[s].Mud; });
    BothRatios(c, ultimate::kBendRatio, "%6.3f", [&](int s) { return u[s].BendRatio; });
    BendingVerdicts(c, k, sec.SteelRatio, u, ultimate::kBendVerdict, kLowerSide);
    PlaceBendingRangeNotes(c, k, sec.SteelRatio, u);

    // Shear starts a page of its own here, whereas the check-point layout sets it below the
    // bending table. The case name and factors are filled again because they are fields of the
    // newly placed table.
    c.PlaceOnNewPage("WDX_HGK05.PFM");
    c.Field(kFieldName, BeamCheckCaseName(cs));
    c.Field(ultimate::kCaseMemberFactor, Real("%4.2f", ShearMemberFactor(k, code)));
    c.Field(ultimate::kCaseStructureFactor, Real("%4.2f", gi));
    ShearSectionByCase(c, k, sec, {u[0].Vd, u[1].Vd}, fvcd);
    BothSides(c, ultimate::kFwyd, "%6.1f", [&](int) { return fwyd; });
    if (sec.StirrupSize != 0.0) {
      c.Place("WDX_HGK06.PFM");
      StirrupsByCase(c, sec);
      BothSides(c, ultimate::kStirrupMemberFactor, "%4.2f", [&](int) { return BendingMemberFactor(k, code); });
      BothSides(c, ultimate::kVsd, "%9.3f", [&](int s) { return u[s].Vsd; });
    }
    c.Place("WDX_HGK07.PFM");
    BothSides(c, ultimate::kVcd, "%9.3f", [&](int s) { return u[s].Vcd; });
    BothSides(c, ultimate::kVyd, "%9.3f", [&](int s) { return u[s].Vyd; });
    BothRatios(c, ultimate::kShearRatio, "%6.3f", [&](int s) { return u[s].ShearRatio; });
    // BothSides formats numbers, and a verdict is text, so the two sides are written by hand with
    // the same kLowerSide step.
    for (int s = 0; s < 2; ++s) c.Field(ultimate::kShearVerdict + kLowerSide * s, RatioVerdict(u[s].ShearRatio));
    BothSides(c, ultimate::kVwcd, "%9.3f", [&](int s) { return u[s].Vwcd; });
    BothRatios(c, ultimate::kWebRatio, "%6.3f", [&](int s) { return u[s].WebRatio; });
    for (int s = 0; s < 2; ++s) c.Field(ultimate::kWebVerdict + kLowerSide * s, RatioVerdict(u[s].WebRatio));
  }
}

}  // namespace dravik::mirolet
