// The limit-state slab chapters in their order, and WDX_041GK.PDT
// "床版－限界状態設計法": the ultimate bending check of every panel side and
// the punching-shear check of every panel.

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "mirolet/chapters/slab_tables.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;

// Prints the ultimate limit-state check of the slabs and runs the limit-state chapters in turn,
// stopping at the first that fails. The page layouts go to the program folder first; the chapter
// file then places them by name and fills their numbered fields, so both halves share the
// constants of slab_ultimate. A field number counts within the layout placed last, which is why 0
// can serve in several of them. Forces and capacities come ready from SlabPanels and Conditions
// and are judged and formatted here: bending by panel side, with notes beneath the table, then
// punching shear by panel.
Status ReportGenerator::WriteSlabLimitStateChapters() {
  if (auto s = WriteSlabUltimateChapter(); !s) return s;
  if (auto s = WriteSlabServiceabilityChapter(); !s) return s;
  // A fatigue check that is switched off is no failure: the empty Status returned here counts as
  // success, as the tests of s above show.
  if (Conditions.FatigueCheckOff != 0) return {};
  return WriteSlabFatigueChapter();
}

// The fields the chapter's templates and its fills share.
namespace slab_ultimate {
// WDX_GKE01: γi above the bending tables.
constexpr int kStructureFactor = 0;
// WDX_GKE02, the bending table of a panel side by direction and place: the
// rows' offsets in a column after the head rows (slab_tables.h).
constexpr int kFcd = 8;
// These offsets go on from the head rows, whose last is 7, and must stay below the column step of
// 20, or a row would land in the next column. For d = 1 and q = 0 the column starts at 10 + 20 x 2
// = 50, so its Mu is field 60.
constexpr int kFyd = 9;
constexpr int kMu = 10;
constexpr int kRatio = 11;
constexpr int kVerdict = 12;
// WDX_GKE05, below a bending table: why a place of it is N.G. although its
// ratio may not say so.
constexpr int kRangeNote = 0;
// WDX_GKE04, the punching shear of a panel.
constexpr int kPanelName = 0;
// Fields of a text layout, with no column arithmetic behind them; they may repeat numbers of the
// bending table because the two layouts are filled separately.
constexpr int kBetaD = 10;
constexpr int kBetaP = 11;
constexpr int kBetaR = 12;
constexpr int kFpcd = 13;
constexpr int kLoadWidth = 14;
constexpr int kLoadLength = 15;
constexpr int kSectionWidth = 16;
constexpr int kSectionLength = 17;
constexpr int kLoadPerimeter = 18;
constexpr int kSectionPerimeter = 19;
constexpr int kDepthMean = 20;
constexpr int kSteelRatioMean = 21;
constexpr int kWheelLoad = 22;
constexpr int kLoadFactor = 23;
constexpr int kFactoredWheelLoad = 24;
constexpr int kVd = 25;
constexpr int kVpcd = 26;
constexpr int kSign = 27;
constexpr int kVdAgain = 28;
constexpr int kPunchVerdict = 29;
constexpr int kGb = 30;
}  // namespace slab_ultimate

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

// In the template texts $S opens a subscript, $U a superscript, and $Z closes either, so M$Sud$Z
// prints an M with a lowered ud. A failed write ends the method at once and its Status goes back
// to the caller.
Status ReportGenerator::WriteSlabUltimateTemplates() {
  using namespace slab_ultimate;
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
           "　　 γ$Sb$Z : 部材係数", "　　 γ$Si$Z : 構造物係数", "", "", "　せん断に対する検討", "",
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
    // Strokes laid over the formulas of WDX_GKE00.PFM, which the text alone cannot draw. The four
    // lines join up as a root sign: the bar and the long stroke both start at (1045,1580), and the
    // hook follows from (970,1880). The coordinates are fixed, so adding or removing a text line
    // above the formulas means moving these as well.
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
          d, "WDX_GKE01.PFM",
          {"                                                   構造物係数γ$Si$Z = " + FieldMark(kStructureFactor, 4)});
      !s)
    return s;
  // The leading 15,5 gives the rows and columns: three head rows and twelve value rows, over the
  // five widths that follow. A row added or dropped has to change that 15 too. An @ carries the
  // cell on its left further, so a direction's name spans its support and span columns.
  if (auto s = WriteTableTemplateUtf8(d, "WDX_GKE02.PFM", "15,5,1,0", "22,15,15,15,15",
                                      {{"2,@,@,@,@", FieldMark(kSlabTableName) + ",@,@,@,@", "0300,@,@,@,@"},
                                       {"3,3,@,3,@", ",法線平行方向,@,法線直角方向,@", "0013,1013,@,1003,@"},
                                       {"3,3,3,3,3", ",支　点　部,支　間　部,支　点　部,支　間　部", "0310,1311,1311,1311,1301"},
                                       SlabPlaceRow("部 材 幅　  bw(mm)", kSlabBendWidth),
                                       SlabPlaceRow("有効高さ　   d(mm)", kSlabBendDepth),
                                       SlabPlaceRow("設計用値 M$Sd$Z(kN・m)", kSlabBendMoment),
                                       SlabPlaceRow("必要鉄筋量A$Ssn$Z(mm$U2$Z)", kSlabBendSteelRequired),
                                       SlabPlaceRow("配筋 (鉄筋径と間隔)", kSlabBendBars),
                                       SlabPlaceRow("使用鉄筋量 A$Ss$Z(mm$U2$Z)", kSlabBendSteelUsed),
                                       SlabPlaceRow("鉄 筋 比　Pw", kSlabBendSteelRatio),
                                       SlabPlaceRow("f'$Scd$Z       (N/mm$U2$Z)", kFcd),
                                       SlabPlaceRow("f$Syd$Z        (N/mm$U2$Z)", kFyd),
                                       SlabPlaceRow("曲げ耐力 M$Su$Z(kN・m)", kMu),
                                       SlabPlaceRow("γ$Si$Z・M$Sd$Z/M$Su$Z", kRatio),
                                       SlabPlaceRow("検討結果の照査", kVerdict)},
                                      "0310,1311,1311,1311,1301");
      !s)
    return s;
  // Six values, the three β, f'pcd, up and d, are marked twice, once where they are introduced and
  // once in the Vpcd product; a single Field call for each fills both marks. Vd instead has two
  // numbers, because its second printing may need more decimals than the first.
  if (auto s = WriteTextTemplateUtf8(
          d, "WDX_GKE04.PFM",
          {"  " + FieldMark(kPanelName, 8) + "床版", "",
           "　　β$Sd$Z = " + FieldMark(kBetaD, 5) + "  , β$Sp$Z = " + FieldMark(kBetaP, 5) + "  , β$Sr$Z = " +
               FieldMark(kBetaR, 5) + "  , f$Spcd$Z = " + FieldMark(kFpcd, 5) + "(N/mm$U2$Z)",
           "",
           "      u = (" + FieldMark(kLoadWidth, 4) + " + " + FieldMark(kLoadLength, 4) + ") x 2  , u$Sp$Z = (" +
               FieldMark(kSectionWidth, 4) + " + " + FieldMark(kSectionLength, 4) + ") x 2",
           "        = " + FieldMark(kLoadPerimeter, 5) + " (mm)              = " + FieldMark(kSectionPerimeter, 5) +
               " (mm)",
           "",
           "      d = " + FieldMark(kDepthMean, 5) + "(mm)  , pw = " + FieldMark(kSteelRatioMean, 6) +
               "  , P = " + FieldMark(kWheelLoad, 6) + "(kN)",
           "", "     V$Sd$Z = " + FieldMark(kLoadFactor, 4) + " x " + FieldMark(kFactoredWheelLoad, 6),
           "        = " + FieldMark(kVd, 6) + " (kN)", "",
           "   V$Spcd$Z = " + FieldMark(kBetaD, 5) + " x " + FieldMark(kBetaP, 5) + " x " + FieldMark(kBetaR, 5) +
               " x " + FieldMark(kFpcd, 5) + " x " + FieldMark(kSectionPerimeter, 5) + " x " +
               FieldMark(kDepthMean, 5) + " / " + FieldMark(kGb, 4),
           "        = " + FieldMark(kVpcd, 6) + "(kN) " + FieldMark(kSign) + "V$Sd$Z = " + FieldMark(kVdAgain, 6) +
               "(kN)    ・・・ " + FieldMark(kPunchVerdict, 4),
           "", ""});
      !s)
    return s;
  if (auto s = WriteTextTemplateUtf8(d, "WDX_GKE05.PFM", {"    ※ " + FieldMark(kRangeNote, 68)}); !s) return s;
  return WriteTextTemplateUtf8(d, "WDX_GKE99.PFM", {""});
}

// The order of calls is the order on paper. A layout has to be placed before its fields are
// filled, and another Place moves the filling on to the new layout.
void ReportGenerator::WriteSlabUltimateData(printdata::ChapterFile& c) {
  using namespace slab_ultimate;
  const ReportConditions& k = Conditions;
  const std::string sides[2] = {Sj("上側"), Sj("下側")};
  c.PlaceWithFigure(false, "WDX_GKE00.PFM", "WDX_GKE00.PZK");
  c.Heading("M2", Sj("《終局限界状態》　曲げに対する検討"));
  c.PlaceOnNewPage("WDX_GKE01.PFM");
  c.Field(kStructureFactor, Real("%4.2f", k.StructureFactor[0]));
  for (std::size_t i = 0; i < SlabPanels.size(); ++i) {
    SlabPanelRecord& p = SlabPanels[i];
    // Points into SlabPanels without owning the record, and still points at the last panel when
    // the method ends.
    CurrentSlab = &p;
    for (int s = 0; s < 2; ++s) {
      // The first panel's upper side stays on the page opened for the structure factor. A later
      // panel starts a new page with its upper side, and the lower side follows on beneath, so a
      // page break falls between panels.
      if (s == 0 && i != 0) {
        c.PlaceOnNewPage("WDX_GKE02.PFM");
      } else {
        c.Place("WDX_GKE02.PFM");
      }
      c.Field(kSlabTableName, SlabLabel(static_cast<int>(i) + 1) + Sj("床版 - ") + sides[s]);
      // Notes are gathered for one side of one panel. If the support columns of both directions
      // give the same text, it is kept once and printed once.
      std::vector<std::string> notes;
      for (int d = 0; d < 2; ++d) {
        for (int q = 0; q < 2; ++q) {
          const int b = SlabColumn(d, q);
          // The range judged on the As and d of the check file, not its
          // four-decimal pw.
          const double pw = section::SlabSteelRatio(p.BendSteel[d][q][s], p.BendDepth[d][q][s]);
          const double mu = p.BendCapacity[d][q][s];
          SlabBendingHeadFields(c, p, d, q, s, "%.0f mm");
          // The strengths are those of the materials, not of the panel, so the four columns of a
          // table show the same two values.
          c.Field(b + kFcd, Real("%4.1f", k.DesignStrength[0][0]));
          c.Field(b + kFyd, Real("%6.1f", k.DesignStrength[1][0]));
          c.Field(b + kMu, Real("%8.3f", mu));
          c.Field(b + kRatio, RatioText("%6.3f", p.BendCheckRatio[d][q][s]));
          // The verdict is judged on the stored numbers, not on the rounded texts in the rows
          // above it.
          c.Field(b + kVerdict, Verdict(BendingPasses(k, pw, mu, p.BendCheckRatio[d][q][s]), "O.K.", "N.G."));
          const std::string note = BendingRangeNote(k, pw, mu);
          if (!note.empty() && std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
        }
      }
      // The notes wait until the four columns are filled: placing WDX_GKE05.PFM earlier would turn
      // the remaining Field calls away from the table.
      for (const std::string& note : notes) {
        c.Place("WDX_GKE05.PFM");
        c.Field(kRangeNote, Sj(note));
      }
      c.Place("WDX_GKE99.PFM");
    }
  }

  c.Heading("M2", Sj("《終局限界状態》　せん断に対する検討"));
  c.PlaceOnNewPage("WDX_GKE99.PFM");
  // Raised before it is used, so the labels start at 1 and match the i + 1 of the bending tables.
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    const bool holds = CapacityPasses(p.PunchCapacity, p.PunchShear);
    c.Place("WDX_GKE04.PFM");
    c.Field(kPanelName, SlabLabel(++n));
    c.Field(kBetaD, Real("%5.3f", p.PunchBetaD));
    c.Field(kBetaP, Real("%5.3f", p.PunchBetaP));
    c.Field(kBetaR, Real("%5.3f", p.PunchBetaR));
    c.Field(kFpcd, Real("%5.3f", k.DesignStrength[3][0]));
    // GoverningLoad holds the section's sides in metres, already widened by the offset at both
    // ends; taking it off twice gives the loaded face. With 0.70 and an offset of 0.10, the face
    // prints as (0.70 - 0.20) x 1000 = 500 and the section as 700.
    c.Field(kLoadWidth, Real("%4.0f", (p.GoverningLoad[1] - 2 * p.PunchingOffset) * 1000));
    c.Field(kLoadLength, Real("%4.0f", (p.GoverningLoad[2] - 2 * p.PunchingOffset) * 1000));
    c.Field(kSectionWidth, Real("%4.0f", p.GoverningLoad[1] * 1000));
    c.Field(kSectionLength, Real("%4.0f", p.GoverningLoad[2] * 1000));
    // The perimeters are taken from the record and not summed from the sides printed above, so
    // both have to rest on the same GoverningLoad for the (a + b) x 2 line to add up.
    c.Field(kLoadPerimeter, Real("%.0f", p.PunchLoadPerimeter));
    c.Field(kSectionPerimeter, Real("%.0f", p.PunchSectionPerimeter));
    c.Field(kDepthMean, Real("%.1f", p.PunchDepth));
    c.Field(kSteelRatioMean, Real("%.4f", p.PunchSteelRatio));
    c.Field(kWheelLoad, Real("%.1f", p.PunchWheelLoad));
    // Printed as the first factor of Vd = factor x P; the product below is PunchShear as stored,
    // not multiplied out here.
    c.Field(kLoadFactor, Real("%4.2f", k.CheckHeadB[1][0]));
    c.Field(kFactoredWheelLoad, Real("%.1f", p.PunchWheelLoad));
    c.Field(kVd, Real("%.1f", p.PunchShear));
    // Vpcd against Vd with the decimals that tell them apart where both
    // would read alike.
    const RelationTexts punch = CapacityTexts("%.1f", p.PunchCapacity, "%.1f", p.PunchShear);
    // Value, sign and limit must come from the same RelationTexts, so that the sign belongs to the
    // digits beside it. With 250.04 against 250.01, one decimal would show 250.0 twice; the
    // earlier Vd field keeps its one decimal.
    c.Field(kVpcd, punch.Value);
    c.Field(kSign, LineSign(punch));
    c.Field(kVdAgain, punch.Limit);
    c.Field(kPunchVerdict, Verdict(holds, "O.K.", "N.G."));
    c.Field(kGb, Real("%4.2f", k.MemberFactor[4]));
  }
}

}  // namespace dravik::mirolet
