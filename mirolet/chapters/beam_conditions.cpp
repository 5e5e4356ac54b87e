// WDX_05JBK.PDT "梁の設計条件": the design loads of the reported beam line,
// the load-sharing widths of the slab panels on both sides with the
// distributed loads they give, and the reactions of the secondary beams at
// the two ends. The chapter computes the sharing widths and loads itself and
// rounds them with RoundTo before printing.

#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace beam_conditions {
// WDX_JGN01, the slab's dead load: its thickness and unit weight, the
// pavement's, and the load.
constexpr int kSlabThickness = 0;
constexpr int kSlabUnitWeight = 1;
constexpr int kPavementThickness = 2;
constexpr int kPavementUnitWeight = 3;
constexpr int kSlabLoad = 4;
// WDX_JGN02, WDX_JGN22 and WDX_JGN03, a beam's or a secondary beam's self
// weight: width, depth, haunch, unit weight and the load; the secondary
// beam's number.
constexpr int kBeamWidth = 0;
constexpr int kBeamDepth = 1;
constexpr int kBeamHaunch = 2;
constexpr int kBeamUnitWeight = 3;
constexpr int kBeamLoad = 4;
constexpr int kSecondaryBeamNumber = 10;
// WDX_JGN04, the surcharges.
constexpr int kSurchargeNormal = 0;
constexpr int kSurchargeSeismic = 1;
// WDX_JGN07, a segment's rows: its number and loads, and each side's shape
// and share p at kSideShape or kSideShare + kSideStep · side.
constexpr int kSegment = 0;
constexpr int kSegmentDeadLoad = 1;
constexpr int kSegmentSurchargeNormal = 2;
constexpr int kSegmentSurchargeSeismic = 3;
constexpr int kSegmentUplift = 4;
constexpr int kSideShape = 10;
constexpr int kSideShare = 11;
constexpr int kSideStep = 10;
// WDX_JGN11 and WDX_JGN12, a side's area: the terms of its formula and S.
constexpr int kAreaFirst = 0;
constexpr int kAreaSecond = 1;
constexpr int kAreaThird = 2;
constexpr int kArea = 3;
// WDX_JGN13 and WDX_JGN15, Σh and ΣS: the two sides' terms and the sum.
constexpr int kSumFirst = 0;
constexpr int kSumSecond = 1;
constexpr int kSum = 3;
// WDX_JGN14, the end's name above its sums.
constexpr int kEndName = 0;
// WDX_JGN18, an end's reaction row: the end, ΣS, Σh and the loads.
constexpr int kReactionEnd = 0;
constexpr int kReactionArea = 1;
constexpr int kReactionLength = 2;
constexpr int kReactionDeadLoad = 3;
constexpr int kReactionSurchargeNormal = 4;
constexpr int kReactionSurchargeSeismic = 5;
constexpr int kReactionUplift = 6;
}  // namespace beam_conditions

using batch::RoundTo;
using batch::Sj;
using printdata::Format;

namespace {

// The side word of end k (0 first, 1 last) by the reported direction.
std::string EndWord(const ReportConditions& k, int end) {
  if (k.LeftRightLabels == 0) return Sj(end == 0 ? "海側" : "陸側");
  return Sj(end == 0 ? "左側" : "右側");
}

Status TextTemplate(const ReportGenerator& r, std::string_view name, const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Sj(line));
  return printdata::WriteTextTemplate(r.ProgramFolder(), name, lines);
}

// The panel of end k: the first and the last. A beam without panels has none
// (length 0) rather than reading before its list.
double EndPanel(const ShgnHeader& h, int end) {
  if (h.SegmentCount <= 0) return 0.0;
  return h.SegmentLength[end == 0 ? 0 : h.SegmentCount - 1];
}

// The secondary-beam area on one side: triangle shape 1, trapezoid shape 0.
struct SideArea {
  double area;
  int shape;
};

SideArea WriteSideArea(printdata::ChapterFile& c, double a, double b) {
  using namespace beam_conditions;
  if (b <= a) {
    const double s = b / 4.0 * (a - b / 2.0);
    // The formula names its area in no field of the template.
    c.Place("WDX_JGN11.PFM");
    c.Field(kAreaFirst, Real("%6.3f", a));
    c.Field(kAreaSecond, Real("%6.3f", b / 2.0));
    c.Field(kAreaThird, Real("%6.3f", b));
    c.Field(kArea, Real("%6.3f", s));
    return {s, 1};
  }
  const double s = a * a / 4.0;
  c.Place("WDX_JGN12.PFM");
  c.Field(kAreaFirst, Real("%6.3f", a));
  c.Field(kAreaSecond, Real("%6.3f", a));
  c.Field(kArea, Real("%6.3f", s));
  return {s, 0};
}

// The panel of a sketch: the beam along the bottom, the span above it and
// the panel's sides dashed.
void SketchPanel(printdata::FigureFile& f, int x0, int x1, int yBeam, int ySpan) {
  f.Line(x0, yBeam, x1, yBeam, 0, 2);
  f.Line(x0, ySpan, x1, ySpan, 1, 2);
  f.Line(x0, ySpan, x0, yBeam, 1, 2);
  f.Line(x1, ySpan, x1, yBeam, 1, 2);
}

// A vertical dimension at x from yTop to yBottom with a tick at each end and
// its letter at textX.
void SketchDimension(printdata::FigureFile& f, int x, int yTop, int yBottom, int textX, const char* letter) {
  f.Line(x, yTop, x, yBottom, 0, 2);
  f.Line(x - 50, yTop, x + 50, yTop, 0, 2);
  f.Line(x - 50, yBottom, x + 50, yBottom, 0, 2);
  f.Text(textX, (yTop + yBottom) / 2, 70, 70, 90, 2, letter);
}

// The static sketch of the secondary-beam page: a trapezoidal and a
// triangular load-sharing area in the blank lines of WDX_JGN95.PFM that
// follow their headings (lines 16-26 and 28-34).
Status WriteReactionSketch(const ReportGenerator& r) {
  printdata::FigureFile f(r.ProgramFile("WDX_JGN95.PZK"));
  f.NameLine("WDX_JGN95.PZK");
  f.SizeLine("46 46");
  constexpr int kText = 70;
  // Trapezoid: beam of length b along the bottom, span a upwards, the
  // sharing area cut by the 45-degree lines from the beam ends at h = a/2.
  {
    const int x0 = 1200, x1 = 3200, yBeam = 2350, ySpan = 1600, yH = 1975;
    SketchPanel(f, x0, x1, yBeam, ySpan);
    f.Line(x0, yBeam, x0 + (yBeam - yH), yH, 0, 2);
    f.Line(x1, yBeam, x1 - (yBeam - yH), yH, 0, 2);
    f.Line(x0 + (yBeam - yH), yH, x1 - (yBeam - yH), yH, 0, 2);
    // b below the beam, a and h beside it.
    f.Line(x0, 2420, x1, 2420, 0, 2);
    f.Line(x0, 2380, x0, 2460, 0, 2);
    f.Line(x1, 2380, x1, 2460, 0, 2);
    f.Text((x0 + x1) / 2, 2560, kText, kText, 90, 2, "b");
    SketchDimension(f, 3400, ySpan, yBeam, 3500 + kText, "a");
    SketchDimension(f, 1000, yH, yBeam, 900, "h");
  }
  // Triangle: a short beam (b ≤ a), the area a triangle of height b/2.
  {
    const int x0 = 1600, x1 = 2400, yBeam = 3250, ySpan = 2800, yH = 2850;
    SketchPanel(f, x0, x1, yBeam, ySpan);
    f.Line(x0, yBeam, (x0 + x1) / 2, yH, 0, 2);
    f.Line(x1, yBeam, (x0 + x1) / 2, yH, 0, 2);
    f.Line(x0, 3310, x1, 3310, 0, 2);
    f.Text((x0 + x1) / 2, 3390, kText, kText, 90, 2, "b");
    SketchDimension(f, 2600, ySpan, yBeam, 2700 + kText, "a");
    f.Line(1400, yH, 1400, yBeam, 0, 2);
    f.Line(1350, yH, 1450, yH, 0, 2);
    f.Text(1300, (yH + yBeam) / 2, kText, kText, 90, 2, "h");
  }
  return f.Commit();
}

}  // namespace

double BeamUpliftPressure(const ReportConditions& k) {
  const double factor = k.UpliftFactorOne != 0 ? 1.0 : (k.UpliftFactorFour != 0 ? 4.0 : 2.0);
  // γw and H are the factors of the slab's uplift formula.
  return RoundTo((factor * k.UpliftValues[0]) * k.UpliftValues[1], 3);
}

Status WriteBeamConditionsChapter(ReportGenerator& r) {
  if (auto s = r.WriteLoadSharingFigure(); !s) return s;
  if (auto s = WriteBeamConditionTemplates(r); !s) return s;
  if (r.MovingLoadResultsCurrent == 0) return {};
  return r.WriteChapterFile("WDX_05JBK.PDT", Sj("梁の設計条件"), [&r](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("梁の設計条件"));
    c.PlaceOnNewPage("WDX_JGN99.PFM");
    WriteBeamConditionData(r, c);
    return {};
  });
}

Status WriteBeamCheckOffChapter(ReportGenerator& r) {
  if (auto s = WriteTextTemplateUtf8(r.ProgramFolder(), "WDX_JGN98.PFM",
                                     {"", "　梁の検討は、計算条件の設定（梁の検討を行わない）により行わない。",
                                      "　このため、梁の設計条件、断面力、設計部材力および照査の各章はない。", ""});
      !s)
    return s;
  return r.WriteChapterFile("WDX_05JBK.PDT", Sj("梁の設計条件"), [](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("梁の設計条件"));
    c.PlaceOnNewPage("WDX_JGN98.PFM");
    return {};
  });
}

Status WriteBeamConditionTemplates(const ReportGenerator& r) {
  using namespace beam_conditions;
  const auto& d = r.ProgramFolder();
  const bool u = r.Conditions.UpliftIncluded != 0;
  const std::string cols7 = u ? "8" : "7", cols6 = u ? "7" : "6";
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN00.PFM", {"    固定荷重", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN01.PFM",
                                       {"      床版",
                                        "      " + FieldMark(kSlabThickness, 5) + " x " + FieldMark(kSlabUnitWeight, 5) +
                                            " + " + FieldMark(kPavementThickness, 5) + " x " +
                                            FieldMark(kPavementUnitWeight, 5) + " = " + FieldMark(kSlabLoad, 5) +
                                            " (kN/m$U2$Z)",
                                        ""}));
  // The self-weight formula of a beam: (b x h + haunch term) x γc = w.
  auto beamLine = [](const char* haunchOpen, const char* haunchClose) {
    return "      (" + FieldMark(kBeamWidth, 5) + " x " + FieldMark(kBeamDepth, 5) + haunchOpen +
           FieldMark(kBeamHaunch, 5) + "$U2$Z" + haunchClose + ") x " + FieldMark(kBeamUnitWeight, 5) + " = " +
           FieldMark(kBeamLoad, 6) + " (kN/m)";
  };
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN02.PFM", {"      梁", beamLine(" + ", ""), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN22.PFM", {"      梁", beamLine(" + ", " x 1/2"), ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_JGN03.PFM", {"      小梁" + FieldMark(kSecondaryBeamNumber), beamLine(" + 1 / 2 x ", ""), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN04.PFM",
                                       {"    上載荷重", "      常時    " + FieldMark(kSurchargeNormal, 5) + " (kN/m$U2$Z)",
                                        "      地震時  " + FieldMark(kSurchargeSeismic, 5) + " (kN/m$U2$Z)", "", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN05.PFM",
                                       {"",
                                        "",
                                        "      分担荷重は次式により算出する",
                                        "",
                                        "        三角形荷重の場合",
                                        "",
                                        "                     wl$Sx$Z",
                                        "        W = p x w = ──",
                                        "                      3 ",
                                        "",
                                        "        台形荷重の場合",
                                        "",
                                        "                     wl$Sx$Z       1   l$Sx$Z$U2$Z",
                                        "        W = p x w = ──  1 - ─・──",
                                        "                      2        3   l$Sy$Z$U2$Z",
                                        "",
                                        "",
                                        "      これらを基に等分布荷重は次のように計算される",
                                        "",
                                        "        固定荷重の場合",
                                        "",
                                        "        W = ( p$S1$Z + p$S2$Z ) x w$St$Z + w$Sh$Z",
                                        "",
                                        "        上載荷重の場合",
                                        "",
                                        "        W = ( p$S1$Z + p$S2$Z ) x w$St$Z",
                                        "",
                                        "        p$S1$Z,p$S2$Z : 梁に隣り合う床版の分担割合",
                                        "           w$St$Z : 分布荷重    (kN/m$U2$Z)",
                                        "           w$Sh$Z : 梁荷重      (kN/m)"}));
  {
    // 51 lines; lines 16-26 and 28-34 stay blank for the sketch.
    std::vector<std::string> l(51, "");
    l[1] = "      小梁反力は次のように計算する";
    l[3] = "      P = P$S1$Z + P$S2$Z";
    l[5] = "      P  : 床版反力";
    l[6] = "      P$S1$Z : 床版による分担面積の和(kN)";
    l[7] = "      P$S2$Z : 小梁の和(kN)";
    l[9] = "      P$S1$Z = ( S$Si$Z + S$Si+1$Z) x w$St$Z  ,  P$S2$Z = ( h$Si$Z + h$Si+1$Z) x w$Ss$Z";
    l[12] = "      S と h は床版の分布形状により次のようにとる";
    l[14] = "      台形分布の場合";
    l[26] = "      三角形分布の場合";
    l[35] = "      S$Si$Z,S$Si+1$Z : 梁に隣り合う各床版の分布面積";
    l[36] = "      h$Si$Z,h$Si+1$Z : 梁に隣り合う各床版の辺長";
    l[38] = "      h$Si$Z + h$Si+1$Z は次による";
    l[40] = "        両側とも台形分布の場合";
    l[41] = "          h$Si$Z,b$Si$Z,h$Si+1$Z,b$Si+1$Zの中で一番長い辺と一番短い辺との和を用いる";
    l[43] = "        両側とも三角形分布の場合";
    l[44] = "          h$Si$Z+h$Si+1$Z";
    l[46] = "        台形分布と三角形分布の場合";
    l[47] = "          h$Si$Z+a$Si+1$Z もしくは a$Si$Z+h$Si+1$Z";
    done.push_back(TextTemplate(r, "WDX_JGN95.PFM", l));
  }
  // The widths and cells always hold the uplift column; the declared column
  // count drops it when there is no uplift.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_JGN06.PFM", "2," + cols7 + ",2,0", "4,3,10,8,12,12,12,12",
      {{"2,@,@,@,@,@,@,@", "床版による等分布荷重 (kN/m),@,@,@,@,@,@,@", "0200,@,@,@,@,@,@,@"},
       {"3,@,3,3,3,3,3,3", "版,@,分担荷重,p,固定荷重,上載 常時,上載 地震時,揚  圧  力",
        "1212,@,1212,1212,1212,1212,1212,1212"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_JGN07.PFM", "2," + cols7 + ",2,0", "4,3,10,8,12,12,12,12",
      {{"3,3,3,1,1,1,1,1",
        FieldMark(kSegment) + ",左," + FieldMark(kSideShape) + "," + FieldMark(kSideShare) + " ," +
            FieldMark(kSegmentDeadLoad) + "  ," + FieldMark(kSegmentSurchargeNormal) + "  ," +
            FieldMark(kSegmentSurchargeSeismic) + "  ," + FieldMark(kSegmentUplift) + "  ",
        "1011,1111,1111,1111,1011,1011,1011,1011"},
       {"3,3,3,1,1,1,1,1",
        ",右," + FieldMark(kSideShape + kSideStep) + "," + FieldMark(kSideShare + kSideStep) + " ,,,,",
        "1110,1111,1111,1111,1110,1110,1110,1110"}},
      "1310,1311,1311,1311,1310,1310,1310,1310"));
  done.push_back(TextTemplate(
      r, "WDX_JGN08.PFM",
      {std::string("  ──┼─┼────┼───┼──────┼──────┼──────") + (u ? "┼──────" : "")}));
  done.push_back(TextTemplate(
      r, "WDX_JGN09.PFM",
      {std::string("  ━━┷━┷━━━━┷━━━┷━━━━━━┷━━━━━━┷━━━━━━") + (u ? "┷━━━━━━" : ""), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN10.PFM", {"    小梁反力の計算", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_JGN11.PFM",
      {"         1 / 4 x (" + FieldMark(kAreaFirst, 6) + " - " + FieldMark(kAreaSecond, 6) + ") x " +
           FieldMark(kAreaThird, 6) + " = " + FieldMark(kArea, 6) + " (m$U2$Z)",
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN12.PFM",
                                       {"         1 / 4 x " + FieldMark(kAreaFirst, 6) + " x " +
                                            FieldMark(kAreaSecond, 6) + " = " + FieldMark(kArea, 6) + " (m$U2$Z)",
                                        ""}));
  // A sum of the two sides' terms.
  auto sumLine = [](const char* name, const char* unit) {
    return "         " + std::string(name) + " :   " + FieldMark(kSumFirst, 6) + " + " + FieldMark(kSumSecond, 6) +
           " = " + FieldMark(kSum, 6) + " (" + unit + ")";
  };
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN13.PFM", {sumLine("Σh", "m"), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN14.PFM", {"      " + FieldMark(kEndName, 16), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN15.PFM", {sumLine("ΣS", "m$U2$Z"), ""}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_JGN16.PFM", "2," + cols6 + ",1,0", "10,10,10,12,12,12,12",
      {{"2,@,@,@,@,@,@", " 小梁反力(kN),@,@,@,@,@,@", "0200,@,@,@,@,@,@"},
       {"3,3,3,3,3,3,3", "作用位置,ΣS (m$U2$Z),Σh  (m),固定荷重,上載 常時,上載 地震時,揚 圧 力",
        "1212,1212,1212,1212,1212,1212,1212"}}));
  done.push_back(TextTemplate(
      r, "WDX_JGN17.PFM", {std::string(" ────┼────┼────┼──────┼──────┼──────") + (u ? "┼──────" : "")}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_JGN18.PFM", "1," + cols6 + ",1,0", "10,10,10,12,12,12,12",
      {{"3,1,1,1,1,1,1",
        FieldMark(kReactionEnd) + "," + FieldMark(kReactionArea) + "  ," + FieldMark(kReactionLength) + "  ," +
            FieldMark(kReactionDeadLoad) + "  ," + FieldMark(kReactionSurchargeNormal) + "  ," +
            FieldMark(kReactionSurchargeSeismic) + "  ," + FieldMark(kReactionUplift) + "  ",
        "1111,1111,1111,1111,1111,1111,1111"}},
      "1212,1212,1212,1212,1212,1212,1212"));
  done.push_back(TextTemplate(
      r, "WDX_JGN19.PFM",
      {std::string(" ━━━━┷━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━━━") + (u ? "┷━━━━━━" : ""), ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_JGN99.PFM", {""}));
  {
    printdata::FigureFile f(r.ProgramFile("WDX_JGN00.PZK"));
    f.NameLine("WDX_JGN00.PZK");
    f.SizeLine("45 26");
    f.Triangle(1275, 1200, 1575, 1350, 1275, 1500, 3);
    f.Triangle(1925, 1500, 1625, 1350, 1925, 1200, 3);
    done.push_back(f.Commit());
  }
  done.push_back(WriteReactionSketch(r));
  return FirstFailure(done);
}

void WriteBeamConditionData(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace beam_conditions;
  const ShgnHeader& h = r.ShgnHead;
  const ReportConditions& k = r.Conditions;
  const bool uplift = k.UpliftIncluded != 0;
  const bool patternB = h.VariantFlag != 0;

  // 1. Design loads.
  c.Heading("M1", Sj("梁に作用する設計荷重"));
  c.Place("WDX_JGN99.PFM");
  c.Place("WDX_JGN00.PFM");
  c.Place("WDX_JGN01.PFM");
  c.Field(kSlabThickness, Real("%5.2f", h.SlabLayerThickness));
  c.Field(kSlabUnitWeight, Real("%5.2f", h.ConcreteUnitWeight));
  c.Field(kPavementThickness, Real("%5.2f", h.PavementThickness));
  c.Field(kPavementUnitWeight, Real("%5.2f", h.PavementUnitWeight));
  c.Field(kSlabLoad, Real("%5.2f", h.SlabDeadLoad));
  // With pattern B the two outer beam lines carry half the haunch.
  const bool outer = h.BeamFormCode[0] == 0 || h.BeamFormCode[0] == h.BeamFormCode[1];
  c.Place(patternB && outer ? "WDX_JGN22.PFM" : "WDX_JGN02.PFM");
  c.Field(kBeamWidth, Real("%5.2f", h.BeamWidth));
  c.Field(kBeamDepth, Real("%5.2f", h.BeamDepth));
  c.Field(kBeamHaunch, Real("%5.2f", h.BeamHaunch));
  c.Field(kBeamUnitWeight, Real("%5.2f", h.ConcreteUnitWeight));
  c.Field(kBeamLoad, Real("%6.2f", h.BeamSelfWeight));
  for (int b = 0; b < 2; ++b) {
    if (h.SmallBeamLoad[b] == 0.0) continue;
    c.Place("WDX_JGN03.PFM");
    c.Field(kSecondaryBeamNumber, Format("%d", b + 1));
    c.Field(kBeamWidth, Real("%5.2f", patternB ? h.AltSmallBeamWidth[b] : h.SmallBeamWidth[b]));
    c.Field(kBeamDepth, Real("%5.2f", patternB ? h.AltSmallBeamDepth[b] : h.SmallBeamDepth));
    c.Field(kBeamHaunch, Real("%5.2f", h.SmallBeamHaunch));
    c.Field(kBeamUnitWeight, Real("%5.2f", h.ConcreteUnitWeight));
    c.Field(kBeamLoad, Real("%6.2f", h.SmallBeamLoad[b]));
  }
  c.Place("WDX_JGN04.PFM");
  c.Field(kSurchargeNormal, Real("%5.2f", h.SurchargeNormal));
  c.Field(kSurchargeSeismic, Real("%5.2f", h.SurchargeSeismic));

  // 2. Load sharing.
  c.Heading("M1", Sj("分担荷重の計算"));
  c.PlaceWithFigure(false, "WDX_JGN05.PFM", "WDX_JGN00.PZK");
  c.PlaceFigure(true, printdata::kLoadSharingFigure);
  c.PlaceOnNewPage("WDX_JGN99.PFM");
  c.Place("WDX_JGN06.PFM");
  c.PageHeader("WDX_JGN06.PFM");
  const double u = BeamUpliftPressure(k);
  for (int p = 0; p < h.SegmentCount; ++p) {
    c.Place("WDX_JGN07.PFM");
    c.Field(kSegment, Format("%3d", p + 1));
    double share = 0.0;
    for (int s = 0; s < 2; ++s) {
      const double a = h.SlabSpan[s], b = h.SegmentLength[p];
      const bool trapezoid = b > a;
      const double ps = RoundTo(trapezoid ? (a / 2.0) * (1.0 - (a / b) * (a / b) * 0.3333333333333333) : b / 3.0, 3);
      c.Field(kSideShape + kSideStep * s, Sj(trapezoid ? " 台  形 " : "三 角 形"));
      c.Field(kSideShare + kSideStep * s, Real("%6.3f", ps));
      share += ps;
    }
    c.Field(kSegmentDeadLoad, Real("%8.3f", RoundTo(share * h.SlabDeadLoad + h.BeamSelfWeight, 3)));
    c.Field(kSegmentSurchargeNormal, Real("%8.3f", RoundTo(share * h.SurchargeNormal, 3)));
    c.Field(kSegmentSurchargeSeismic, Real("%8.3f", RoundTo(share * h.SurchargeSeismic, 3)));
    if (uplift) c.Field(kSegmentUplift, Real("%8.3f", RoundTo(share * u, 3)));
  }
  c.PageHeader("");

  // 3. Secondary-beam reactions.
  c.Heading("M1", Sj("小梁反力の計算"));
  c.PlaceWithFigure(true, "WDX_JGN95.PFM", "WDX_JGN95.PZK");
  c.PlaceOnNewPage("WDX_JGN99.PFM");
  for (int end = 0; end < 2; ++end) {
    c.Place("WDX_JGN14.PFM");
    c.Field(kEndName, EndWord(k, end));
    const double b = EndPanel(h, end);
    const double a0 = h.SlabSpan[0], a1 = h.SlabSpan[1];
    const SideArea s0 = WriteSideArea(c, a0, b);
    const SideArea s1 = WriteSideArea(c, a1, b);
    c.Place("WDX_JGN15.PFM");
    c.Field(kSumFirst, Real("%6.3f", s0.area));
    c.Field(kSumSecond, Real("%6.3f", s1.area));
    c.Field(kSum, Real("%6.3f", h.SideValues[end][0]));
    c.Place("WDX_JGN13.PFM");
    double h0 = 0.0, h1 = 0.0;
    if (s0.shape == 0 && s1.shape == 0) {
      h0 = a0, h1 = a1;
    } else if (s0.shape == 1 && s1.shape == 1) {
      if (a0 / 2.0 >= a1 / 2.0) {
        h0 = a0 / 2.0, h1 = a1 / 2.0 - b / 2.0;
      } else {
        h0 = a0 / 2.0 - b / 2.0, h1 = a1 / 2.0;
      }
    } else if (s0.shape == 0) {
      h0 = a0, h1 = b / 2.0;
    } else {
      h0 = b / 2.0, h1 = a1;
    }
    c.Field(kSumFirst, Real("%6.3f", h0));
    c.Field(kSumSecond, Real("%6.3f", h1));
    c.Field(kSum, Real("%6.3f", h.SideValues[end][1]));
  }
  c.Place("WDX_JGN16.PFM");
  c.PageHeader("WDX_JGN16.PFM");
  for (int end = 0; end < 2; ++end) {
    const double sumS = h.SideValues[end][0], sumH = h.SideValues[end][1];
    c.Place("WDX_JGN18.PFM");
    c.Field(kReactionEnd, EndWord(k, end));
    c.Field(kReactionArea, Real("%6.3f", sumS));
    c.Field(kReactionLength, Real("%6.3f", sumH));
    c.Field(kReactionDeadLoad, Real("%8.3f", RoundTo(sumS * h.SlabDeadLoad + sumH * h.SmallBeamLoad[end], 3)));
    c.Field(kReactionSurchargeNormal, Real("%8.3f", RoundTo(sumS * h.SurchargeNormal, 3)));
    c.Field(kReactionSurchargeSeismic, Real("%8.3f", RoundTo(sumS * h.SurchargeSeismic, 3)));
    if (uplift) c.Field(kReactionUplift, Real("%8.3f", RoundTo(u * sumS, 3)));
  }
  c.PageHeader("");
}

}  // namespace dravik::mirolet
