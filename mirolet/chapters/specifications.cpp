// WDX_05SGN.PDT "各種諸元": the constants of the RC beam and of the steel
// pipe piles layer by layer, the analysis model (figure and lists, in
// model_lists.cpp) and the loads of every present load case with its load
// figure. The model is the one ReadAnalysisModel read with the other inputs.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/chapters/beam_force_chapters.h"
#include "mirolet/chapters/properties_fields.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using printdata::Format;

// Prints the chapter of input constants: beam and pile properties, the analysis model, and the
// loads case by case. The figure and the templates are written first; the chapter then places them
// by name and fills fields numbered in properties. Tables are cut into head, row and foot
// templates, so the row can repeat for as many records as there are. FigureIndex is shared state:
// it is set to -1 before the load lists and raised before each one, and WriteLoadList reads it to
// choose the page. MantissaText serves the constants: 23500000 with n = 7 gives 2.350×10 and a
// raised 7.
std::string MantissaText(const char* mantissaFormat, double x, int n) {
  return Real(mantissaFormat, x / std::pow(10.0, n)) + Sj("×10") + Format("$U%d$Z", n);
}

// The frame figure and both sets of templates are written on every run that gets that far, even
// when the chapter itself is then left out.
Status WriteSpecificationsChapter(ReportGenerator& r) {
  if (auto s = r.WriteFrameModelFigure(); !s) return s;
  if (auto s = WriteSpecificationTemplates(r); !s) return s;
  if (auto s = WriteLoadListTemplates(r); !s) return s;
  // Without current moving-load results there is no chapter to print, and that counts as success.
  if (r.MovingLoadResultsCurrent == 0) return {};
  return r.WriteChapterFile("WDX_05SGN.PDT", Sj("各種諸元"), [&r](printdata::ChapterFile& c) -> Status {
    c.Heading("M0", Sj("各種諸元"));
    c.PlaceOnNewPage("WDX_SGN99.PFM");
    WriteSpecificationConstants(r, c);
    c.Heading("N1", Sj("解析モデル図"));
    c.PlaceFigure(true, printdata::kFrameModelFigure);
    WriteNodeList(r, c);
    WriteMemberList(r, c);
    // Starts below zero because the loops raise it before use, so the first present case gets 0.
    // It counts printed cases, not case numbers: if cases 2 and 5 are present, they get 0 and 1.
    r.FigureIndex = -1;
    c.Heading("M1", Sj("荷重リスト"));
    c.PlaceOnNewPage("QNB_GLT01.PFM");
    // The two kinds of run learn from different sources which cases exist: CasePresent here, the
    // CaseCount of BzhData in the other branch. If BzhData is null there, the heading stands
    // without lists.
    if (r.PrintFlag != 0) {
      for (int i = 0; i < kLoadCases; ++i) {
        if (r.Conditions.CasePresent[i] <= 0) continue;
        ++r.FigureIndex;
        // The figure has to be on disk before the list that places it by name, and a failure here
        // ends the chapter.
        if (auto s = r.WriteLoadFigure(i); !s) return s;
        WriteLoadList(r, c, i, true);
      }
    } else if (r.BzhData != nullptr) {
      // A normal run draws no load figure, so its lists name none.
      for (int i = 0; i < printdata::kNormalRunCases; ++i) {
        if (r.BzhData->CaseCount[i] <= 0) continue;
        ++r.FigureIndex;
        WriteLoadList(r, c, i, false);
      }
    }
    return {};
  });
}

// Writes the fixed layouts of the constants and of the model lists. Texts that belong to one pile,
// node or member are field marks, filled when the chapter is put together.
Status WriteSpecificationTemplates(const ReportGenerator& r) {
  using namespace properties;
  const auto& d = r.ProgramFolder();
  // Cells of fields, each followed by a blank.
  auto cells = [](std::initializer_list<int> fields) {
    // The comma goes before a cell, not after it, so the result has no loose end and the caller
    // can join two groups with its own comma, as the node row does.
    std::string text;
    for (int f : fields) {
      if (!text.empty()) text += ',';
      text += FieldMark(f);
      text += ' ';
    }
    return text;
  };
  // Node k's cells: its number and coordinates.
  auto node = [&](int k) {
    // A printed line holds two nodes side by side. The right one uses the same four fields moved
    // on by kNodeStep, which therefore has to be large enough to keep the two sets apart.
    const int n = kNodeNumber + kNodeStep * k, x = kNodeCoordinate + kNodeStep * k;
    return cells({n, x, x + 1, x + 2});
  };
  // Every template is attempted even if an earlier one fails; the statuses are collected and
  // FirstFailure picks the one to report.
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN99.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN00.PFM", {"     上部工の諸定数", ""}));
  // One column head is spread over three table rows, name, second half and unit, so a change of
  // wording has to keep the commas of the three rows in step.
  done.push_back(WriteTableTemplateUtf8(d, "WDX_SGN01.PFM", "4,4,4,0", "6,12,12,12",
                                        {{"3,3,3,3", ",断面積 A,断面二次 I,弾性係数 E", "1011,1011,1011,1011"},
                                         {"3,3,3,3", ",,モーメント,", "1010,1010,1010,1010"},
                                         {"3,3,3,3", ",(cm$U2$Z),(cm$U4$Z),(kN/m$U2$Z)", "1110,1110,1110,1110"},
                                         {"3,3,3,3",
                                          "RC梁," + FieldMark(kBeamArea) + "," + FieldMark(kBeamInertia) + "," +
                                              FieldMark(kBeamModulus),
                                          "1111,1111,1111,1111"}}));
  // The power of ten is a field of its own, whose text brings its own $U and $Z; the template
  // supplies just the ×10.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_SGN02.PFM",
      {"    各層での杭の諸定数", "                                          杭のヤング係数 Es : " +
                                   FieldMark(kPileModulus, 5) + "×10" + FieldMark(kPileModulusPower, 5) +
                                   " (kN/m$U2$Z)"}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN03.PFM", "3,6,4,1", "24,10,10,10,10,12",
      {{"3,3,3,3,3,3", FieldMark(kPileHead) + ",層厚 L,杭径 D,厚み t,断面積,断面二次 I", "1011,1011,1011,1011,1011,1011"},
       {"3,3,3,3,3,3", ",,,,A,モーメント", "1010,1010,1010,1010,1010,1010"},
       {"3,3,3,3,3,3", ",(m),(mm),(mm),(cm$U2$Z),(cm$U4$Z)", "1110,1110,1110,1110,1110,1110"}}));
  // Placed once for each soil layer, under the three-row head of WDX_SGN03.PFM; the six widths
  // must stay the same in both, or the rules will not meet.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN04.PFM", "1,6,4,0", "24,10,10,10,10,12",
      {{"1,1,1,1,1,1",
        cells({kLayerName, kLayerThickness, kPileDiameter, kWallThickness, kPileArea, kPileInertia}),
        "1111,1111,1111,1111,1111,1111"}},
      "1111,1111,1111,1111,1111,1111"));
  // The foot is drawn with box characters two columns wide. The corner and eleven strokes make 24,
  // the first width of the table above; a tee and four strokes make 10. Changing a width means
  // redrawing this line.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_SGN05.PFM", {"   └───────────┴────┴────┴────┴────┴─────┘", ""}));
  // The model lists.
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN06.PFM", "2,8,6,0", "6,10,10,10,6,10,10,10",
      {{"3,3,@,@,3,3,@,@", "番号,節点座標,@,@,番号,節点座標,@,@", "1011,1111,@,@,1011,1111,@,@"},
       {"3,3,3,3,3,3,3,3", ",x 座標,y 座標,z 座標,,x 座標,y 座標,z 座標", "1110,1111,1111,1111,1110,1111,1111,1111"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN07.PFM", "1,8,6,0", "6,10,10,10,6,10,10,10",
      {{"3,3,3,3,3,3,3,3", node(0) + "," + node(1), "1111,1111,1111,1111,1111,1111,1111,1111"}}));
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_SGN08.PFM", {"      └──┴────┴────┴────┴──┴────┴────┴────┘", ""}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN09.PFM", {"", "      結合条件"}));
  done.push_back(
      WriteTableTemplateUtf8(d, "WDX_SGN10.PFM", "1,2,6,0", "6,28", {{"3,3", "番号,結 合 条 件", "1111,1111"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_SGN11.PFM", "1,2,6,0", "6,28",
                                        {{"1,3", FieldMark(kJointNode) + " ," + FieldMark(kJoint), "1111,1111"}},
                                        "1111,1111"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN12.PFM", {"      └──┴──────────────┘", ""}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN13.PFM", "2,6,6,0", "6,6,6,12,16,16",
      {{"3,3,@,3,3,3", "部材,節  点,@,弾性係数,断 面 積,断面二次 I", "1011,1111,@,1011,1011,1011"},
       {"3,3,3,3,3,3", "番号,i,j,E (kN/m$U2$Z),A (m$U2$Z),モーメント(m$U4$Z)", "1110,1111,1111,1110,1110,1110"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN14.PFM", "1,6,6,0", "6,6,6,12,16,16",
      {{"1,1,1,1,1,1",
        cells({kMemberNumber, kMemberNodeI, kMemberNodeJ, kMemberModulus, kMemberArea, kMemberInertia}),
        "1111,1111,1111,1111,1111,1111"}},
      "1111,1111,1111,1111,1111,1111"));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN15.PFM", {"      └──┴──┴──┴─────┴──────┴──────┘", ""}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN16.PFM", "2,7,2,0", "5,16,6,10,12,12,12",
      {{"3,3,3,3,3,@,@", "部材,Kh値の計算方法,N 値,E$S0$Z値,水平方向地盤反力バネ係数(kN/m$U3$Z),@,@",
        "1011,1011,1011,1011,1111,@,@"},
       {"3,3,3,3,3,3,3", "番号,,(回),(kN/m$U2$Z),Kh,斜杭(＋θ),斜杭(－θ)", "1110,1110,1110,1110,1111,1111,1111"}}));
  done.push_back(WriteTableTemplateUtf8(
      d, "WDX_SGN17.PFM", "1,7,2,0", "5,16,6,10,12,12,12",
      {{"1,3,1,1,1,1,1",
        FieldMark(kSpringMember) + " ," + FieldMark(kKhMethod) + "," +
            cells({kNValue, kE0Value, kKh, kKhInBatter, kKhOutBatter}),
        "1111,1111,1111,1111,1111,1111,1111"}}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN18.PFM", {"      └──┴────┴──────┴──────┴──────┘", ""}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_SGN19.PFM", "2,2,6,0", "6,40",
                                        {{"3,3", "部材,特性値  β", "1011,1011"}, {"3,3", "番号,(m-1)", "1110,1110"}}));
  done.push_back(WriteTableTemplateUtf8(d, "WDX_SGN20.PFM", "1,2,6,0", "6,40",
                                        {{"3,3", FieldMark(kBetaMember) + "," + FieldMark(kBeta), "1111,1111"}},
                                        "1111,1111"));
  // A row for a member with two β values, shown on either side of a slash. It is plain text, so it
  // draws its own upper rule and side strokes, where WDX_SGN20.PFM leaves them to the table.
  done.push_back(WriteTextTemplateUtf8(
      d, "WDX_SGN21.PFM",
      {"      ├──┼────────────────────┤", "      │ " + FieldMark(kBetaMember) + "│           " +
                                                   FieldMark(kBeta, 8) + " / " + FieldMark(kBetaSecond, 8) +
                                                   "          │"}));
  done.push_back(WriteTextTemplateUtf8(d, "WDX_SGN22.PFM", {"      └──┴────────────────────┘", ""}));
  return FirstFailure(done);
}

// The column heads of the load tables are field marks and not fixed text, because the first column
// reads differently on the first page and on the pages after it.
Status WriteLoadListTemplates(const ReportGenerator& r) {
  using namespace properties;
  const auto& d = r.ProgramFolder();
  // A row of the head's four columns from field `first`.
  auto head = [](int first) {
    // Takes four fields in a row, so kHeadUpper and kHeadLower have to lie at least four apart.
    return FieldMark(first) + "," + FieldMark(first + 1) + "," + FieldMark(first + 2) + "," + FieldMark(first + 3);
  };
  std::vector<Status> done;
  done.push_back(WriteTextTemplateUtf8(d, "QNB_GLT01.PFM", {""}));
  done.push_back(WriteTextTemplateUtf8(d, "QNB_GLT02.PFM", {"", "    " + FieldMark(kLoadTableTitle, 29), ""}));
  // The concentrated-load tables declare three columns: the moment column
  // is never filled.
  done.push_back(WriteTableTemplateUtf8(d, "QNB_GLT03.PFM", "2,3,6,0", "6,12,12,12",
                                        {{"3,3,3,3", head(kHeadUpper), "1011,1011,1011,1011"},
                                         {"3,3,3,3", head(kHeadLower), "1110,1110,1110,1110"}}));
  done.push_back(WriteTableTemplateUtf8(d, "QNB_GLT04.PFM", "1,3,6,0", "6,12,12,12",
                                        {{"1,1,1,1",
                                          FieldMark(kLoadNode) + " ," + FieldMark(kVerticalLoad) + " ," +
                                              FieldMark(kHorizontalLoad) + " ," + FieldMark(kNodeMoment) + " ",
                                          "1111,1111,1111,1111"}},
                                        "1111,1111,1111,1111"));
  done.push_back(WriteTextTemplateUtf8(d, "QNB_GLT05.PFM", {"              鉛直力↓ + 、 水平力→ +", ""}));
  done.push_back(WriteTableTemplateUtf8(d, "QNB_GLT06.PFM", "2,4,6,0", "6,12,12,12",
                                        {{"3,3,3,3", head(kHeadUpper), "1011,1011,1011,1011"},
                                         {"3,3,3,3", head(kHeadLower), "1110,1110,1110,1110"}}));
  done.push_back(WriteTableTemplateUtf8(d, "QNB_GLT07.PFM", "1,4,6,0", "6,12,12,12",
                                        {{"1,1,1,1",
                                          FieldMark(kLoadMember) + " ," + FieldMark(kLoadKind) + " ," +
                                              FieldMark(kLoadAtI) + " ," + FieldMark(kLoadAtJ) + " ",
                                          "1111,1111,1111,1111"}},
                                        "1111,1111,1111,1111"));
  done.push_back(WriteTextTemplateUtf8(d, "QNB_GLT08.PFM", {"                        鉛直方向↓ + 、 水平方向→ +", ""}));
  return FirstFailure(done);
}

// Fills the beam table once, then one table for each pile. It returns as soon as the pile records
// run out, so anything added after the pile loops would be skipped in that case.
void WriteSpecificationConstants(const ReportGenerator& r, printdata::ChapterFile& c) {
  using namespace properties;
  const ShgnHeader& h = r.ShgnHead;
  const ReportConditions& k = r.Conditions;
  c.Heading("M1", Sj("上部工の諸元"));
  c.Place("WDX_SGN99.PFM");
  c.Place("WDX_SGN00.PFM");
  c.Place("WDX_SGN01.PFM");
  // An exponent of 0 means the value is printed as it stands: 52 with n = 0 reads 52.000, while
  // 52000 with n = 4 reads 5.200×10 and a raised 4. The modulus below goes straight to
  // MantissaText and shows its power in either case.
  auto constant = [](double x, int n) {
    return n != 0 ? MantissaText("%5.3f", x, n) : "$S$Z" + Real("%10.3f", x);
  };
  c.Field(kBeamArea, constant(h.SuperstructureA, h.ExponentA));
  c.Field(kBeamInertia, constant(h.SuperstructureI, h.ExponentI));
  c.Field(kBeamModulus, MantissaText("%5.3f", h.SuperstructureE, h.ExponentE));

  c.Place("WDX_SGN99.PFM");
  c.Heading("M1", Sj("鋼管杭の諸元"));
  c.Place("WDX_SGN99.PFM");
  // Brings the modulus to the kN/m2 of the template. A SpecValue of 200 becomes 2.0e8; with n = 8
  // the fields read 2.000 and a raised 8.
  const double es = k.SpecValue * 1.0e6;
  const int n = DecimalExponent(es);
  c.Place("WDX_SGN02.PFM");
  c.Field(kPileModulus, Real("%5.3f", es / std::pow(10.0, n)));
  c.Field(kPileModulusPower, Format("$U%d$Z", n));

  // Piles row by row; the pile count of a row is that of the reported
  // direction, as the reader counted the records.
  const int rows = k.LastFrameIndex;
  const int perRow = k.LeftRightLabels != 0 ? k.RowCount1 : k.RowCount2;
  for (int i = 0; i <= rows; ++i) {
    // Picks the row's word: label 0 for a single row, otherwise 1 for the first row and 2 for the
    // later ones. With LastFrameIndex = 2 the three rows take 1, 2, 2.
    const int word = rows == 0 ? 0 : (i == 0 ? 1 : 2);
    for (int j = 0; j < perRow; ++j) {
      // The records lie row after row. With three piles to a row, the third pile of the second row
      // is 1 x 3 + 2 = 5.
      const std::size_t index = static_cast<std::size_t>(i) * perRow + j;
      // Records the file did not hold end the tables.
      if (index >= r.ShgnMembers.size()) return;
      const ShgnMember& pile = r.ShgnMembers[index];
      // The cap keeps the loop below within kMaxLayers, whatever count the record carries.
      const int layers = std::min(pile.LayerCount, kMaxLayers);
      // The size has to be given before the head is placed; it grows with the layers, so five
      // layers ask for 9.
      c.BlockSize(layers + 4, false);
      const std::string head = Format("%-4s", r.RowLabels[word].c_str()) + Sj("  杭  ") + Format("%2d", j + 1) +
                               Sj("列目");
      c.Place("WDX_SGN03.PFM");
      c.Field(kPileHead, head);
      // From here the fields go to the head repeated on following pages, which is why the pile's
      // name is filled a second time.
      c.PageHeader("WDX_SGN03.PFM");
      c.Field(kPileHead, head);
      for (int layer = 0; layer < layers; ++layer) {
        c.Place("WDX_SGN04.PFM");
        // The first index of Layers picks the quantity and the second the layer: 0 and 1 are the
        // two levels that bound it, 2 to 6 the values of the remaining cells in column order.
        c.Field(kLayerName, Format("%2d", layer + 1) + Sj("層(") + Real("%+7.3f", pile.Layers[0][layer]) + Sj("～") +
                       Real("%+7.3f", pile.Layers[1][layer]) + ")");
        c.Field(kLayerThickness, Real("%6.3f", pile.Layers[2][layer]));
        c.Field(kPileDiameter, Real("%7.2f", pile.Layers[3][layer]));
        c.Field(kWallThickness, Real("%7.2f", pile.Layers[4][layer]));
        c.Field(kPileArea, Real("%7.1f", pile.Layers[5][layer]));
        c.Field(kPileInertia, Real("%10.1f", pile.Layers[6][layer]));
      }
      // Ends the repeated head, so that this pile's name does not appear over whatever follows.
      c.PageHeader("");
    }
  }
}

namespace {

// The column head of a load table, placed under its title and again as the
// head of every page the table runs on to: the first column's "<what>番号"
// over two lines on the first page, on one line on the others; then the
// other columns' texts by field (UTF-8).
void LoadTableHead(printdata::ChapterFile& c, const char* name, const std::string& what,
                   std::initializer_list<std::pair<int, const char*>> columns) {
  using namespace properties;
  c.Place(name);
  c.Field(kHeadUpper, Sj(what));
  c.Field(kHeadLower, Sj("番号"));
  for (const auto& [field, text] : columns) c.Field(field, Sj(text));
  // The first page's head must be complete by now, since later Field calls fill the repeated one.
  // That head stays in force after the return; the caller ends it with PageHeader("") once its
  // rows are done.
  c.PageHeader(name);
  c.Field(kHeadUpper, Sj(what + "番号"));
  for (const auto& [field, text] : columns) c.Field(field, Sj(text));
}

}  // namespace

// Prints case i: its heading, the loads at nodes, the loads along members, and the case's load
// figure if asked for. The caller must have raised FigureIndex for this case already.
void WriteLoadList(ReportGenerator& r, printdata::ChapterFile& c, int i, bool figure) {
  using namespace properties;
  c.Heading("M2", r.Labels[kBeamCaseLabelSlot + i]);
  // The first list goes on the page opened under the chapter's load heading; a later one starts
  // its own.
  if (r.FigureIndex != 0) {
    c.PlaceOnNewPage("QNB_GLT01.PFM");
  } else {
    c.Place("QNB_GLT01.PFM");
  }
  // Without a model the case keeps its heading and gets neither tables nor figure.
  if (r.Model == nullptr) return;
  const DatalistModel& m = *r.Model;
  // The counts decide whether a table appears at all; its rows are found by going through the
  // whole model and testing the loads.
  const int nodes = r.ModelCaseCounts[0][i], members = r.ModelCaseCounts[1][i];
  if (nodes != 0) {
    c.Place("QNB_GLT02.PFM");
    c.Field(kLoadTableTitle, Sj("集中荷重"));
    LoadTableHead(c, "QNB_GLT03.PFM", "節点",
                  {{kHeadUpper + 1, "鉛  直  力"},
                   {kHeadUpper + 2, "水  平  力"},
                   {kHeadUpper + 3, "モーメント"},
                   {kHeadLower + 1, "(kN)"},
                   {kHeadLower + 2, "(kN)"},
                   {kHeadLower + 3, "(kN・m)"}});
    for (std::size_t p = 0; p < m.Nodes.size(); ++p) {
      const DatalistNode& node = m.Nodes[p];
      // Unloaded nodes are skipped but still counted, so loads at positions 0 and 4 print as nodes
      // 1 and 5. The test is for exact zero: a load of 0.0001 still gets its row and reads 0.000.
      if (node.HorizontalLoad[i] == 0.0 && node.VerticalLoad[i] == 0.0) continue;
      c.Place("QNB_GLT04.PFM");
      c.Field(kLoadNode, Format("%3d", static_cast<int>(p) + 1));
      c.Field(kVerticalLoad, Real("%9.3f", node.VerticalLoad[i]));
      c.Field(kHorizontalLoad, Real("%9.3f", node.HorizontalLoad[i]));
    }
    // Comes before the sign note, which would otherwise be able to carry the table head on to a
    // new page.
    c.PageHeader("");
    c.Place("QNB_GLT05.PFM");
  }
  if (members != 0) {
    c.Place("QNB_GLT02.PFM");
    c.Field(kLoadTableTitle, Sj("等変分布荷重"));
    LoadTableHead(c, "QNB_GLT06.PFM", "部材",
                  {{kHeadUpper + 1, "荷重種類"},
                   {kHeadUpper + 2, "i端側荷重"},
                   {kHeadUpper + 3, "j端側荷重"},
                   {kHeadLower + 2, "(kN/m)"},
                   {kHeadLower + 3, "(kN/m)"}});
    for (std::size_t p = 0; p < m.Members.size(); ++p) {
      const DatalistMember& mb = m.Members[p];
      // One member may call this twice, giving two rows with the same number, one for each kind of
      // load.
      auto row = [&](const char* kind, double vi, double vj) {
        c.Place("QNB_GLT07.PFM");
        c.Field(kLoadMember, Format("%3d", static_cast<int>(p) + 1));
        c.Field(kLoadKind, Sj(kind));
        c.Field(kLoadAtI, Real("%9.3f", vi));
        c.Field(kLoadAtJ, Real("%9.3f", vj));
      };
      // Either end is enough, so a load rising from 0 to 5 is listed. LoadI and LoadJ hold the
      // axial or the vertical load, and AxialLoad tells which; it has no case index, so the choice
      // holds for the member in all cases.
      if (mb.LoadI[i] != 0.0 || mb.LoadJ[i] != 0.0)
        row(mb.AxialLoad != 0.0 ? "軸平行方向" : " 鉛直方向 ", mb.LoadI[i], mb.LoadJ[i]);
      if (mb.HorizontalLoadI[i] != 0.0 || mb.HorizontalLoadJ[i] != 0.0)
        row(" 水平方向 ", mb.HorizontalLoadI[i], mb.HorizontalLoadJ[i]);
    }
    c.PageHeader("");
    c.Place("QNB_GLT08.PFM");
  }
  // The figure follows the tables and is named by the case number i, not by FigureIndex. A case
  // with neither kind of load places none, even if one was drawn.
  if (figure && (nodes != 0 || members != 0)) c.PlaceFigure(true, printdata::LoadFigureName(i));
}

}  // namespace dravik::mirolet
