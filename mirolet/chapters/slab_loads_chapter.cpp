// WDX_02FBP.PDT "床版に作用する荷重": self weight, superimposed and vehicle
// loads, uplift, the uniform-load list, the uniform-load moments and shears
// of every panel and the concentrated wheel-load forces of every vehicle.
// The only chapter that rounds before printing: the self weights and the
// converted vehicle loads, with RoundTo.

#include <cmath>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

// The fields the chapter's templates and its fill share.
namespace slab_loads {
// WDX_FBP14 and WDX_FBP26, the self weight (h - t) x γc + t x γ = w of one
// thickness, the end slab's kEndSlab further on.
constexpr int kSlabDepth = 0;
constexpr int kSlabUnitWeight = 1;
constexpr int kLayerThickness = 2;
constexpr int kLayerUnitWeight = 3;
constexpr int kSelfWeight = 4;
constexpr int kEndSlab = 5;
// WDX_FBP25: the superimposed load.
constexpr int kSuperimposedLoad = 5;
// WDX_FBP15: the panel's title above its vehicles.
constexpr int kPanelTitle = 0;
// WDX_FBP16 and WDX_FBP24, a vehicle's converted load W1 = P / C(0.25 l1 +
// 0.5 l2): the vehicle's name, P, C, l1, l2 and W1.
constexpr int kVehicleTitle = 10;
constexpr int kWheelLoad = 0;
constexpr int kLaneWidth = 1;
constexpr int kLongSpan = 2;
constexpr int kShortSpan = 3;
constexpr int kEquivalentLoad = 4;
// WDX_FBP18, the uplift k x γw x H = p.
constexpr int kUpliftFactor = 0;
constexpr int kUpliftWaterWeight = 1;
constexpr int kUpliftHeight = 2;
constexpr int kUpliftPressure = 3;
// WDX_FBP02, a panel's uniform loads: its name, and load q (dead,
// superimposed, vehicle, uplift) at kUniformLoad + q.
constexpr int kUniformPanel = 0;
constexpr int kUniformLoad = 1;
// The head of a panel's tables (WDX_FBP06, WDX_FBP08, WDX_FBP10): its name,
// the side ratio λ and the short span.
constexpr int kPanelHeadName = 99;
constexpr int kPanelRatio = 98;
constexpr int kPanelShortSpan = 95;
// WDX_FBP06, the uniform loads' moments at point pt (0 to 2): the
// coefficients X and Y, and load q's Mx and My kMomentLoadStep · q further
// on.
constexpr int kCoefX = 10;
constexpr int kCoefY = 13;
constexpr int kMx = 16;
constexpr int kMy = 19;
constexpr int kMomentLoadStep = 6;
// WDX_FBP08, the uniform loads' shears at point pt (0 for [1], 1 for [3]):
// the coefficient Q, and load q's Sx and Sy kShearLoadStep · q further on.
constexpr int kCoefQ = 10;
constexpr int kUniformSx = 12;
constexpr int kUniformSy = 14;
constexpr int kShearLoadStep = 4;
// WDX_FBP11 to WDX_FBP13, an arrangement of wheel loads: the vehicle's name,
// P, and each of its two rows r's u, v, Mx, My, Sx and Sy at the field + r.
constexpr int kVehicleName = 0;
constexpr int kVehicleLoad = 1;
constexpr int kWheelU = 10;
constexpr int kWheelV = 12;
constexpr int kWheelMx = 14;
constexpr int kWheelMy = 16;
constexpr int kWheelSx = 18;
constexpr int kWheelSy = 20;
}  // namespace slab_loads

using batch::RoundTo;
using batch::Sj;
using printdata::Format;

namespace {

// The self-weight template for an interior and an end slab of different
// thickness; WDX_FBP24.PFM is the cannot-load template.
constexpr const char* kTwoThicknessTemplate = "WDX_FBP26.PFM";

// Entry j of a per-vehicle list; a list shorter than the vehicles gives a
// value that prints as asterisks rather than a number of another vehicle.
double LoadAt(const std::vector<double>& values, std::size_t j) {
  return j < values.size() ? values[j] : std::nan("");
}

struct Spans {
  double longer, shorter;
};

Spans SpansOf(const SlabPanelRecord& p) {
  if (p.SpanX < p.SpanY) return {p.SpanY, p.SpanX};
  return {p.SpanX, p.SpanY};
}

// The heads of a panel's table: label, side ratio and short span.
void PanelHeadFields(printdata::ChapterFile& c, int n, const SlabPanelRecord& p) {
  using namespace slab_loads;
  c.Field(kPanelHeadName, SlabLabel(n) + Sj("床版"));
  c.Field(kPanelRatio, Real(Sj("λ=%6.3f").c_str(), p.SpanRatio));
  c.Field(kPanelShortSpan, Real(Sj("短スパン長=%6.3f (m)").c_str(), SpansOf(p).shorter));
}

// The printed arrangements J .. M-1 of vehicle v: an arrangement equal to
// the next one is printed once, and one without load not at all.
struct Arrangements {
  int J = 0, M = 3;
  int Count() const { return J < M ? M - J : 0; }
};

Arrangements ArrangementsOf(const SlabPanelRecord& p, std::size_t v) {
  auto same = [&](int a, int b) {
    return LoadAt(p.VehicleP[a][0], v) == LoadAt(p.VehicleP[b][0], v) && LoadAt(p.VehicleU[a][0], v) == LoadAt(p.VehicleU[b][0], v) &&
           LoadAt(p.VehicleV[a][0], v) == LoadAt(p.VehicleV[b][0], v);
  };
  Arrangements r;
  if (same(0, 1)) r.J = LoadAt(p.VehicleP[0][0], v) != 0.0 ? 1 : 2;
  r.M = (same(1, 2) || LoadAt(p.VehicleP[2][0], v) == 0.0) ? 2 : 3;
  return r;
}

}  // namespace

Status ReportGenerator::WriteSlabLoadsChapter() {
  if (auto s = WriteSlabLoadsTemplates(); !s) return s;
  if (auto s = WriteSlabConcentratedLoadFigure(); !s) return s;
  return WriteChapterFile("WDX_02FBP.PDT", Sj("床版に作用する荷重"), [this](printdata::ChapterFile& c) -> Status {
    WriteSlabLoadsData(c);
    return {};
  });
}

Status ReportGenerator::WriteSlabLoadsTemplates() {
  using namespace slab_loads;
  const auto& d = ProgramFolder();
  // Cells of fields, each followed by a blank.
  auto cells = [](std::initializer_list<int> fields) {
    std::string text;
    for (int f : fields) {
      if (!text.empty()) text += ',';
      text += FieldMark(f);
      text += ' ';
    }
    return text;
  };
  // A moment row of point pt: X, Y, then Mx and My of the four loads.
  auto momentRow = [&](int pt) {
    std::string text = Format("%d", pt + 1) + "," + FieldMark(kCoefX + pt) + "," + FieldMark(kCoefY + pt);
    for (int q = 0; q < 4; ++q) {
      text += ',';
      text += cells({kMx + kMomentLoadStep * q + pt, kMy + kMomentLoadStep * q + pt});
    }
    return text;
  };
  // A shear row of point pt ([1] or [3]): Q, then Sx and Sy of the four loads.
  auto shearRow = [&](int pt) {
    std::string text = Format("%d", 2 * pt + 1) + "," + FieldMark(kCoefQ + pt) + ",@";
    for (int q = 0; q < 4; ++q) {
      text += ',';
      text += cells({kUniformSx + kShearLoadStep * q + pt, kUniformSy + kShearLoadStep * q + pt});
    }
    return text;
  };
  // Row r of an arrangement's wheel values.
  auto wheelCells = [&](int r) {
    return cells({kWheelU + r, kWheelV + r, kWheelMx + r, kWheelMy + r, kWheelSx + r, kWheelSy + r});
  };
  // A self-weight formula from field `first`.
  auto weightLine = [](int first) {
    return FieldMark(first + kSlabDepth, 6) + " x " + FieldMark(first + kSlabUnitWeight, 4) + " + " +
           FieldMark(first + kLayerThickness, 6) + " x " + FieldMark(first + kLayerUnitWeight, 4) + " = " +
           FieldMark(first + kSelfWeight, 6) + " (kN/m$U2$Z)";
  };
  const std::string vehicleTitle = "    " + FieldMark(kVehicleTitle, 34);
  const std::string panelHead =
      FieldMark(kPanelHeadName) + ",@," + FieldMark(kPanelRatio) + ",@,@," + FieldMark(kPanelShortSpan) + ",@,@,@,,";
  const int u = Conditions.UpliftIncluded != 0 ? 1 : 0;
  const std::string cols45 = Format("%d", 4 + u), cols911 = Format("%d", 9 + 2 * u);
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_FBP00.PFM", {""}));
  // The widths and cells always hold the uplift column; the declared column
  // count drops it when there is no uplift.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_FBP01.PFM", "2," + cols45 + ",1,0", "6,10,10,10,10",
      {{"1,@,@,@,@", "単位: kN/m$U2$Z,@,@,@,@", "0200,@,@,@,@"},
       {"3,3,3,3,3", "床版,固定荷重,上載荷重,車両荷重,揚 圧 力", "1212,1212,1212,1212,1212"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_FBP02.PFM", "1," + cols45 + ",1,0", "6,10,10,10,10",
                                        {{"3,1,1,1,1",
                                          FieldMark(kUniformPanel) + "," + FieldMark(kUniformLoad) + "  ," +
                                              FieldMark(kUniformLoad + 1) + "  ," + FieldMark(kUniformLoad + 2) +
                                              "  ," + FieldMark(kUniformLoad + 3) + "  ",
                                          "1111,1111,1111,1111,1111"}},
                                        "1311,1311,1311,1311,1311"));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_FBP06.PFM", "6," + cols911 + ",1,0", "3,8,8,8,8,8,8,8,8,8,8",
      {{"3,@,3,@,@,3,@,@,@,3,3", panelHead, "0200,@,0200,@,@,0200,@,@,@,0200,0200"},
       {"3,3,@,3,@,3,@,3,@,3,@", "点,係    数,@,固定荷重,@,上載荷重,@,車両荷重,@,揚 圧 力,@",
        "1112,1112,@,1112,@,1112,@,1112,@,1112,@"},
       {"3,3,3,3,3,3,3,3,3,3,3", ",X,Y,Mx,My,Mx,My,Mx,My,Mx,My",
        "1311,1311,1311,1311,1311,1311,1311,1311,1311,1311,1311"},
       {"3,3,3,1,1,1,1,1,1,1,1", momentRow(0),
        "1113,1113,1113,1113,1113,1113,1113,1113,1113,1113,1113"},
       {"3,3,3,1,1,1,1,1,1,1,1", momentRow(1),
        "1111,1111,1111,1111,1111,1111,1111,1111,1111,1111,1111"},
       {"3,3,3,1,1,1,1,1,1,1,1", momentRow(2),
        "1311,1311,1311,1311,1311,1311,1311,1311,1311,1311,1311"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_FBP08.PFM", "5," + cols911 + ",1,0", "3,8,8,8,8,8,8,8,8,8,8",
      {{"3,@,3,@,@,3,@,@,@,3,3", panelHead, "0300,@,0300,@,@,0300,@,@,@,0300,0300"},
       {"3,3,@,3,@,3,@,3,@,3,@", "点,係    数,@,固定荷重,@,上載荷重,@,車両荷重,@,揚 圧 力,@",
        "1113,1113,@,1113,@,1113,@,1113,@,1113,@"},
       {"3,3,@,3,3,3,3,3,3,3,3", ",Q,@,Sx,Sy,Sx,Sy,Sx,Sy,Sx,Sy", "1311,1311,@,1311,1311,1311,1311,1311,1311,1311,1311"},
       {"3,3,@,1,1,1,1,1,1,1,1", shearRow(0),
        "1113,1113,@,1113,1113,1113,1113,1113,1113,1113,1113"},
       {"3,3,@,1,1,1,1,1,1,1,1", shearRow(1),
        "1311,1311,@,1311,1311,1311,1311,1311,1311,1311,1311"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_FBP10.PFM", "3,8,1,1", "22,8,8,8,8,8,8,8",
      {{"3,3,@,3,@,@,@,@",
        FieldMark(kPanelHeadName) + "," + FieldMark(kPanelRatio) + ",@," + FieldMark(kPanelShortSpan) + ",@,@,@,@",
        "0200,0200,@,0200,@,@,@,@"},
       {"3,3,3,3,3,3,3,3", "車      両,P,u,v,Mx,My,Sx,Sy", "0013,1013,1013,1013,1013,1013,1013,1003"},
       {"3,3,3,3,3,3,3,3", ",(kN),(m),(m),(kN・m),(kN・m),(kN),(kN)", "0310,1310,1310,1310,1310,1310,1310,1300"}}));
  // One printed arrangement: first, middle, last or only row.
  static const char* const kArrangementRows[3][3] = {
      {"WDX_FBP11.PFM", "0011,1011,1111,1111,1111,1111,1111,1101", "0010,1110,1111,1111,1111,1111,1111,1101"},
      {"WDX_FBP12.PFM", "0010,1010,1110,1110,1110,1110,1110,1100", "0010,1110,1111,1111,1111,1011,1111,1101"},
      {"WDX_FBP13.PFM", "0010,1010,1110,1110,1110,1110,1110,1100", "0110,1110,1111,1111,1111,1111,1111,1101"}};
  for (const auto& row : kArrangementRows) {
    done.push_back(WriteTableTemplateUtf8(d, row[0], "2,8,1,0", "22,8,8,8,8,8,8,8",
                                          {{"3,1,1,1,1,1,1,1",
                                            FieldMark(kVehicleName) + "," + FieldMark(kVehicleLoad) + " ," +
                                                wheelCells(0),
                                            row[1]},
                                           {"3,1,1,1,1,1,1,1", ",," + wheelCells(1), row[2]}},
                                          "0310,1310,1311,1311,1311,1311,1311,1301"));
  }
  done.push_back(WriteTextTemplateUtf8(d, "WDX_FBP14.PFM", {"  床版自重        " + weightLine(0), ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, kTwoThicknessTemplate,
      {"  床版自重  内部  " + weightLine(0), "", "            端部  " + weightLine(kEndSlab), ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_FBP25.PFM",
      {"  上載荷重        " + FieldMark(kSuperimposedLoad, 6) + " (kN/m$U2$Z)", "", "  車輌分布荷重", "",
       "　　二方向版が車輌荷重を受けるとき、短手スパン(l$S2$Z)方向に車輌を並べるだけ並べ、",
       "　その輪荷重を長手スパン(l$S1$Z)方向に載荷するようにし、最も危険な荷重状態を考慮した",
       "　換算等分布荷重は次式によるものとする", "", "                             P",
       "           W$S1$Z = ────────────", "                 C(0.25 x l$S1$Z + 0.5 x l$S2$Z)", "",
       "   W$S1$Z : 換算等分布荷重 (kN/m$U2$Z)", "    P : 輪荷重 (kN)", "    C : 1車線の幅 (m)"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_FBP15.PFM", {"  " + FieldMark(kPanelTitle, 13), ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_FBP16.PFM",
      {vehicleTitle, "", "                      " + FieldMark(kWheelLoad, 8),
       "    ───────────────────── = " + FieldMark(kEquivalentLoad, 6) + " (kN/m$U2$Z)",
       "    " + FieldMark(kLaneWidth, 6) + " x ( 0.25 x " + FieldMark(kLongSpan, 6) + " + 0.5 x " +
           FieldMark(kShortSpan, 6) + " )",
       ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_FBP17.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_FBP18.PFM",
      {"  揚圧力  " + FieldMark(kUpliftFactor) + " x " + FieldMark(kUpliftWaterWeight, 5) + " x " +
           FieldMark(kUpliftHeight, 5) + " = " + FieldMark(kUpliftPressure, 5) + " (kN/m$U2$Z)",
       ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_FBP19.PFM",
      {"", "      等分布荷重による曲げモーメント", "",
       "      等分布荷重の曲げモーメントは四辺固定版・三辺固定一辺自由版の", "      計算図表により求める", "",
       "        λ≦1の場合", "             M$Sx$Z = Xql$Sx$Z$U2$Z , M$Sy$Z = Yql$Sx$Z$U2$Z", "", "        λ >1の場合",
       "             M$Sx$Z = Xql$Sy$Z$U2$Z , M$Sy$Z = Yql$Sy$Z$U2$Z", "", "      λ : 辺長比(=l$Sx$Z/l$Sy$Z)",
       "      M$Sx$Z : X方向の曲げモーメント(法線平行方向)", "      M$Sy$Z : Y方向の曲げモーメント(法線直角方向)",
       "       X : X方向の曲げモーメント係数", "       Y : Y方向の曲げモーメント係数", "      l$Sx$Z : X方向の長さ(m)",
       "      l$Sy$Z : Y方向の長さ(m)", "       q : 等分布荷重の荷重強度(kN/m2)", "",
       "      曲げモーメントは下図に示す支点[1],[3]と支間[2]の3点について算出する", "", "",
       "          ┌───┬───┬───┬───┐", "          │      │      │      │      │",
       "          ├───┼───┼───┼───┤", "          │      │      │      │      │",
       "          ├───┼── [ 2] ──┼── [ 3]", "          │      │      │      │      │",
       "          ├───┼───┼───┼───┤", "          │      │      │      │      │",
       "          └───┴── [ 1] ──┴───┘", "", "", "      等分布荷重によるせん断力", "", "        S = Qwl$Smin$Z", "",
       "       Q : せん断力係数", "       w : 等分布荷重の荷重強度(kN/m$U2$Z)", "    l$Smin$Z : 短スパン長(m)", ""}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_FBP20.PFM",
      {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "      曲げモーメントの計算式", "",
       "        ピジョウの方法に沿って算定する", "", "", "      せん断力の計算式", "", "        u≧vの場合", "",
       "                         P                   P ", "                S$Sx$Z = ────   ,   S$Sy$Z =   ──",
       "                      2u + v                3u ", "", "        u <vの場合", "",
       "                         P                   P   ", "                S$Sx$Z =   ──     ,   S$Sy$Z = ────",
       "                        3v                2v + u ", "", "        u , v : 等分布荷重の分布幅",
       "            P : 版に作用する荷重の合計", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_FBP24.PFM",
                                       {vehicleTitle, "", "                      載荷できない",
                                        "                        " + FieldMark(kEquivalentLoad, 6) + " (kN/m$U2$Z)",
                                        "", ""}));
  return FirstFailure(done);
}

void ReportGenerator::WriteSlabLoadsData(printdata::ChapterFile& c) {
  using namespace slab_loads;
  const ReportConditions& k = Conditions;
  const bool uplift = k.UpliftIncluded != 0;
  CurrentSlab = SlabPanels.empty() ? nullptr : &SlabPanels.front();

  c.Heading("M0", Sj("床版に作用する荷重"));
  c.PlaceOnNewPage("WDX_FBP00.PFM");
  c.Heading("M1", Sj("床版に作用する等分布荷重及び断面力"));
  c.Place("WDX_FBP00.PFM");

  // Self weight: one line for one thickness (or a uniform weight), two for an
  // interior and an end slab.
  {
    const double h1 = k.SlabThickness, h2 = k.EndSlabThickness, t = k.SelfWeightLayer;
    const double g1 = k.UnitWeightSlab, g2 = k.UnitWeightLayer;
    auto weight = [&](double h) { return RoundTo((h - t) * g1 + t * g2, 3); };
    auto fields = [&](int first, double h) {
      c.Field(first + kSlabDepth, Real("%6.3f", h - t));
      c.Field(first + kSlabUnitWeight, Real("%4.1f", g1));
      c.Field(first + kLayerThickness, Real("%6.3f", t));
      c.Field(first + kLayerUnitWeight, Real("%4.1f", g2));
      c.Field(first + kSelfWeight, Real("%6.3f", weight(h)));
    };
    if (h1 == h2 || k.UniformSelfWeight != 0) {
      c.Place("WDX_FBP14.PFM");
      fields(0, h1);
    } else {
      c.Place(kTwoThicknessTemplate);
      fields(0, h1);
      fields(kEndSlab, h2);
    }
  }

  // The superimposed load, once for the deck: the first panel's.
  c.Place("WDX_FBP25.PFM");
  if (!SlabPanels.empty()) c.Field(kSuperimposedLoad, Real("%6.3f", SlabPanels.front().UniformLoads[1]));

  // Vehicle loads converted to uniform loads, one group per panel.
  int n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    const Spans spans = SpansOf(p);
    const std::string title = Sj("床版 ") + SlabLabel(++n);
    c.GroupBegin();
    c.Place("WDX_FBP15.PFM");
    c.Field(kPanelTitle, title);
    c.PageHeader("WDX_FBP15.PFM");
    c.Field(kPanelTitle, title);
    c.PageFooter("WDX_FBP17.PFM");
    for (std::size_t j = 0; j < p.VehicleLaneWidth.size(); ++j) {
      CurrentSgpExtra = j < SgpExtras.size() ? &SgpExtras[j] : nullptr;
      const std::string name = CurrentSgpExtra != nullptr ? CurrentSgpExtra->Name : std::string();
      const double load = LoadAt(p.VehicleEquivalentLoad, j);
      if (load == 0.0) {
        c.Place("WDX_FBP24.PFM");
        c.Field(kVehicleTitle, name);
        c.Field(kEquivalentLoad, Real("%6.3f", RoundTo(load, 1)));
      } else {
        c.Place("WDX_FBP16.PFM");
        c.Field(kVehicleTitle, name);
        c.Field(kWheelLoad, Real("%8.3f", LoadAt(p.VehicleWheelLoad, j)));
        c.Field(kLaneWidth, Real("%6.3f", p.VehicleLaneWidth[j]));
        c.Field(kLongSpan, Real("%6.3f", spans.longer));
        c.Field(kShortSpan, Real("%6.3f", spans.shorter));
        c.Field(kEquivalentLoad, Real("%6.3f", RoundTo(load, 1)));
      }
    }
    c.Place("WDX_FBP17.PFM");
    c.PageHeader("");
    c.PageFooter("");
    c.GroupEnd();
  }

  if (uplift) {
    c.Place("WDX_FBP18.PFM");
    c.Field(kUpliftFactor, Format("%.1f", k.UpliftFactorFour != 0 ? 4.0 : 2.0));
    c.Field(kUpliftWaterWeight, Real("%4.1f", k.UpliftValues[0]));
    c.Field(kUpliftHeight, Real("%5.3f", k.UpliftValues[1]));
    c.Field(kUpliftPressure, Real("%5.1f", k.UpliftValues[2]));
  }

  // The uniform loads of all panels.
  c.Heading("M1", Sj("床版に作用する等分布荷重の一覧"));
  c.PlaceOnNewPage("WDX_FBP00.PFM");
  c.Place("WDX_FBP01.PFM");
  c.PageHeader("WDX_FBP01.PFM");
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_FBP02.PFM");
    c.Field(kUniformPanel, SlabLabel(++n));
    // The dead load to the three decimals it is derived and designed with
    // above; the other loads are intensities to 0.1 kN/m².
    c.Field(kUniformLoad, Real("%6.3f", p.UniformLoads[0]));
    for (int q = 1; q < (uplift ? 4 : 3); ++q) c.Field(kUniformLoad + q, Real("%6.1f", p.UniformLoads[q]));
  }
  c.PageHeader("");
  c.Place("WDX_FBP00.PFM");

  c.Heading("M1", Sj("等分布荷重による断面力の特性値"));
  c.Place("WDX_FBP19.PFM");

  // Moments of the uniform loads at the three points of every panel.
  c.Heading("M2", Sj("等分布荷重による曲げモーメント (kN・m/m)"));
  c.PlaceOnNewPage("WDX_FBP00.PFM");
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_FBP06.PFM");
    PanelHeadFields(c, ++n, p);
    for (int pt = 0; pt < 3; ++pt) {
      c.Field(kCoefX + pt, Real("%7.4f", p.CoefX[pt]));
      c.Field(kCoefY + pt, Real("%7.4f", p.CoefY[pt]));
      for (int q = 0; q < (uplift ? 4 : 3); ++q) {
        c.Field(kMx + kMomentLoadStep * q + pt, Real("%6.2f", p.CoefMx[q][pt]));
        c.Field(kMy + kMomentLoadStep * q + pt, Real("%6.2f", p.CoefMy[q][pt]));
      }
    }
    c.Place("WDX_FBP00.PFM");
  }

  // Shears of the uniform loads at points [1] and [3].
  c.Heading("M2", Sj("等分布荷重によるせん断力"));
  c.PlaceOnNewPage("WDX_FBP00.PFM");
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    c.Place("WDX_FBP08.PFM");
    PanelHeadFields(c, ++n, p);
    c.Field(kCoefQ, Real("%7.4f", p.CoefQ[0]));
    c.Field(kCoefQ + 1, Real("%7.4f", p.CoefQ[1]));
    for (int pt = 0; pt < 2; ++pt) {
      for (int q = 0; q < (uplift ? 4 : 3); ++q) {
        c.Field(kUniformSx + kShearLoadStep * q + pt, Real("%6.2f", p.CaseSx[q]));
        c.Field(kUniformSy + kShearLoadStep * q + pt, Real("%6.2f", p.CaseSy[q]));
      }
    }
    c.Place("WDX_FBP00.PFM");
  }

  // Concentrated wheel loads: the printed arrangements of every vehicle.
  c.Heading("M1", Sj("集中荷重による断面力"));
  c.PlaceWithFigure(true, "WDX_FBP20.PFM", "ZK_FBP00.PZK");
  c.Heading("M2", Sj("集中荷重による曲げモーメント及びせん断力"));
  c.PlaceOnNewPage("WDX_FBP00.PFM");
  const std::size_t vehicles = k.VehicleCount > 0 ? static_cast<std::size_t>(k.VehicleCount) : 0;
  n = 0;
  for (SlabPanelRecord& p : SlabPanels) {
    CurrentSlab = &p;
    ++n;
    int rows = 0;
    for (std::size_t v = 0; v < vehicles; ++v) rows += ArrangementsOf(p, v).Count();
    c.BlockSize(2 * rows + 5);
    c.Place("WDX_FBP10.PFM");
    PanelHeadFields(c, n, p);
    c.PageHeader("WDX_FBP10.PFM");
    PanelHeadFields(c, n, p);
    for (std::size_t v = 0; v < vehicles; ++v) {
      const Arrangements a = ArrangementsOf(p, v);
      for (int N = a.J; N < a.M; ++N) {
        const char* name = "WDX_FBP13.PFM";
        if (a.M - a.J != 1) {
          if (N == 0 || (N == 1 && a.J == 1)) name = "WDX_FBP11.PFM";
          else if (N == 1 && a.J == 0) name = "WDX_FBP12.PFM";
        }
        c.Place(name);
        if (N == a.J) c.Field(kVehicleName, v < k.VehicleNames.size() ? k.VehicleNames[v] : std::string());
        c.Field(kVehicleLoad, Real("%6.1f", LoadAt(p.VehicleP[N][0], v)));
        for (int r = 0; r < 2; ++r) {
          c.Field(kWheelU + r, Real("%6.2f", LoadAt(p.VehicleU[N][r], v)));
          c.Field(kWheelV + r, Real("%6.2f", LoadAt(p.VehicleV[N][r], v)));
          c.Field(kWheelMx + r, Real("%6.2f", LoadAt(p.VehicleMx[N][r], v)));
          c.Field(kWheelMy + r, Real("%6.2f", LoadAt(p.VehicleMy[N][r], v)));
          c.Field(kWheelSx + r, Real("%6.2f", LoadAt(p.VehicleSx[N][r], v)));
          c.Field(kWheelSy + r, Real("%6.2f", LoadAt(p.VehicleSy[N][r], v)));
        }
      }
    }
    c.PageHeader("");
    c.PageHeader("");
    c.Place("WDX_FBP00.PFM");
  }
}

}  // namespace dravik::mirolet
