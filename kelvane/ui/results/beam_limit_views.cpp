// The limit-state beam pages: member lists, grid layouts of both variants,
// the dispatch of the fills and the cells the fills of both variants share.
// The fills themselves: beam_limit_by_case.cpp, beam_limit_by_point.cpp.

#include "kelvane/ui/results/beam_limit_views.h"

#include <vector>

#include "kelvane/ui/results/beam_limit_cells.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {

constexpr int kColWidths[] = {1800, 1200, 1200};
constexpr int kRowHeight = 300;
// Width and height are the sums of the columns and rows plus this.
constexpr int kGridMargin = 100;

// The places the form gives the slots in their page frames (slot 6 none).
constexpr int kGridLeft[] = {1020, 1020, 1020, 6330, 6330, 6330, 0, 1020, 6330};
constexpr int kGridTop[] = {1020, 1020, 1020, 1020, 1020, 1020, 0, 1020, 3510};

const char* const kWidthCaption = "部材幅   b(mm)";

// Rows 1 on of each slot; "" for the rows whose caption the variant or the
// shear reinforcement decides (written by the layout afterwards).
const std::vector<const char*>& CaptionsOf(int grid) {
  static const std::vector<const char*> slot0 = {
      kWidthCaption,      "有効高さ h(mm)", "設計用値 Md(kN･m)", "必要鉄筋量 Asn", "鉄筋径１(mm)", "使用本数１(本)",
      "鉄筋径２(mm)",     "使用本数２(本)", "鉄筋径３(mm)",      "使用本数３(本)", "使用鉄筋量 As", "鉄筋比 Pw",
      "f'cd",             "fyd",            "曲げ耐力 Mu(kN･m)", "γi･Md/Mu",       "検討結果の照査"};
  static const std::vector<const char*> slot1 = {
      kWidthCaption, "有効高さ d(mm)", "設計用値 Md",    "鉄筋径１",     "使用本数１",     "鉄筋径２",
      "使用本数２",  "鉄筋径３",       "使用本数３",     "使用鉄筋量 As", "鉄筋比 Pw",     "中立軸比 k",
      "j=1-k/3",     "増加引張応力度", "ひび割れ幅 W",   "許容ひび割れ幅", "検討結果の照査"};
  static const std::vector<const char*> slot2 = {
      kWidthCaption, "有効高さ d(mm)", "鉄筋径１", "使用本数１",    "鉄筋径２",      "使用本数２",
      "鉄筋径３",    "使用本数３",     "(永久荷重) Md", "",         "",              "(変動荷重) Md",
      "",            "",               "Ns－曲げ (回)", "Nc－曲げ (回)", ""};
  static const std::vector<const char*> slot3 = {
      "設計用値 Vd", "Bd", "Bp",  "Bn",  "f'vcd",     "補強鉄筋径",     "配置間隔", "Aw",         "Z",
      "Vcd",         "Vsd", "Vyd", "γi･Vd/Vyd", "検討結果の照査", "Vwcd", "γi･Vd/Vwcd", "検討結果の照査"};
  static const std::vector<const char*> slot4 = {
      "設計用値 Vd", "Bd",  "Bp",      "Bn",  "f'vcd", "補強鉄筋径(mm)", "配置間隔 (mm)", "Aw", "Z(mm)",
      "Vcd",         "Vcd×0.7", "σwd", "σwdの制限値", "検討結果の照査"};
  static const std::vector<const char*> slot5 = {"設計疲労強度 fsrd", "γi･σrd/(fsrd/γb)", "検討結果の照査",
                                                 "設計疲労強度 fcrd", "γi･σrd/(fcrd/γb)", "検討結果の照査"};
  static const std::vector<const char*> slot7 = {"純かぶり", "σse", "w/L", "D0",         "Dk",
                                                 "Dd",       "C0",  "Cd",  "Clim",       "γi･Cd/Clim",
                                                 "検討結果の照査"};
  static const std::vector<const char*> slot8 = {"設計せん断力 Vpd", "設計せん断力 Vrd", "設計せん断力 Vcd",
                                                 "", "", "", "", "検討結果の照査"};
  static const std::vector<const char*> none;
  switch (grid) {
    case 0: return slot0;
    case 1: return slot1;
    case 2: return slot2;
    case 3: return slot3;
    case 4: return slot4;
    case 5: return slot5;
    case 7: return slot7;
    case 8: return slot8;
    default: return none;
  }
}

bool IsBeamSlot(int grid) { return grid >= 0 && grid <= 8 && grid != 6; }

// The layout both variants share: size, widths, heads and the fixed captions.
void LayOut(ResultGrid& g, int grid) {
  const std::vector<const char*>& captions = CaptionsOf(grid);
  const int rows = static_cast<int>(captions.size()) + 1;
  g.SetPlace(kGridLeft[grid], kGridTop[grid]);
  g.SetCols(3);
  g.SetRows(rows);
  int height = kGridMargin;
  for (int r = 0; r < g.Rows(); ++r) {
    g.SetRowHeight(r, kRowHeight);
    height += g.RowHeight(r);
  }
  int width = kGridMargin;
  for (int c = 0; c < 3; ++c) {
    g.SetColWidth(c, kColWidths[c]);
    width += g.ColWidth(c);
  }
  g.SetCentred(true);
  g.SetSize(width, height);
  g.SetText(0, 1, "上　側");
  g.SetText(0, 2, "下　側");
  for (int r = 1; r < rows; ++r) {
    const char* caption = captions[static_cast<std::size_t>(r - 1)];
    if (*caption != '\0') g.SetText(r, 0, caption);
  }
}

// The stresses of slot 2: σpc before σps by load case, σps before σpc by
// check point, in the order the fills write them.
void WriteStressCaptions(ResultGrid& g, bool byCase) {
  const char* const permanent[] = {"(永久荷重) σpc", "(永久荷重) σps"};
  const char* const variable[] = {"(変動荷重) σpc", "(変動荷重) σps"};
  const int first = byCase ? 0 : 1;
  g.SetText(10, 0, permanent[first]);
  g.SetText(11, 0, permanent[1 - first]);
  g.SetText(13, 0, variable[first]);
  g.SetText(14, 0, variable[1 - first]);
}

void SetupGrid(ResultsView& view, int grid, bool byCase, bool stirrups) {
  if (!IsBeamSlot(grid)) return;
  ResultGrid& g = view.GridofGnk_h[static_cast<std::size_t>(grid)];
  LayOut(g, grid);
  if (grid == 2) {
    WriteStressCaptions(g, byCase);
    WriteFatigueLifeCaption(g, stirrups);
  }
  if (grid == 8) WriteShearFatigueCaptions(g, stirrups, byCase);
}

}  // namespace

// ---------------------------------------------------------------- shared cells

void WriteBeamBarRows(ResultGrid& g, int firstRow, const std::array<BeamSideBars, 2>& sides) {
  for (int s = 0; s < 2; ++s) WriteValue(g, firstRow, s + 1, sides[s].size[0], "##0");
  for (int s = 0; s < 2; ++s) WriteValue(g, firstRow + 1, s + 1, sides[s].count[0], "##0");
  for (int s = 0; s < 2; ++s) MarkEditable(g, firstRow, s + 1);
  for (int group = 1; group < 3; ++group) {
    const int row = firstRow + 2 * group;
    for (int s = 0; s < 2; ++s) {
      const auto& bars = sides[static_cast<std::size_t>(s)];
      if (bars.size[static_cast<std::size_t>(group)] == 0.0) {
        BlankCell(g, row, s + 1);
        BlankCell(g, row + 1, s + 1);
        continue;
      }
      WriteValue(g, row, s + 1, bars.size[static_cast<std::size_t>(group)], "##0");
      WriteValue(g, row + 1, s + 1, bars.count[static_cast<std::size_t>(group)], "##0");
      MarkEditable(g, row, s + 1);
    }
  }
}

void WriteBothColumns(ResultGrid& g, int row, double value, std::string_view pattern) {
  WriteValue(g, row, 1, value, pattern);
  WriteValue(g, row, 2, value, pattern);
}

void WriteSideColumns(ResultGrid& g, int row, const BySide& values, std::string_view pattern) {
  WriteValue(g, row, 1, values[0], pattern);
  WriteValue(g, row, 2, values[1], pattern);
}

const char* SideName(int side) { return side == 0 ? kUpperSide : kLowerSide; }

std::string ServiceShearNote(int side, double shear, double concreteShear, bool stirrups, double stirrupStress,
                             double stirrupStressLimit) {
  const double share = kServiceConcreteShare * concreteShear;
  std::string note = LimitNote(SideName(side), "Vd", shear, "0.7Vcd", share, "##0.000");
  if (note.empty()) return {};
  if (!stirrups) return note + "（せん断補強鉄筋がありません）";
  const std::string stress = LimitNote("", "σwd", stirrupStress, "σwdの制限値", stirrupStressLimit, "##0.0");
  // The stirrups carry what the concrete does not.
  if (stress.empty()) return {};
  return note + "、" + stress.substr(std::string("：").size());
}

void WriteNotCheckedSide(ResultGrid& g, int side, std::initializer_list<int> rows) {
  for (int row : rows) WriteNotApplicable(g, row, side + 1);
}

void WriteNotApplicableRow(ResultGrid& g, int row) {
  for (int col = 1; col <= 2; ++col) {
    WriteNotApplicable(g, row, col);
    g.SetBackColorAt(row, col, std::nullopt);
  }
}

void WriteFatigueLifeCaption(ResultGrid& slot2, bool stirrups) {
  slot2.SetText(17, 0, stirrups ? "Ns－せん断 (回)" : "Nc－せん断 (回)");
}

void WriteShearFatigueCaptions(ResultGrid& slot8, bool stirrups, bool byCase) {
  static const char* const withStirrups[] = {"補強筋応力度 σwpd", "補強筋応力度 σwrd", "設計疲労強度 f'srd",
                                             "γi･σwrd/(f'srd/γb)"};
  static const char* const byCaseWithout[] = {"Vrd(海→陸)", "Vrd(陸→海)", "Vrcd", "Vrd/Vrcd"};
  static const char* const byPointWithout[] = {"Vrd", "Nc(回)", "Vrcd", "Vrd/Vrcd"};
  const char* const* captions = stirrups ? withStirrups : byCase ? byCaseWithout : byPointWithout;
  for (int k = 0; k < 4; ++k) slot8.SetText(4 + k, 0, captions[k]);
}

// ---------------------------------------------------------------- lists

void FillBeamLimitMemberList(ResultsView& view, int page) {
  if (page < 0 || page > 2) return;
  ResultList& list = view.Cmb_Genk1[static_cast<std::size_t>(page)];
  view.FillBeamMemberEntries(list, page, page == 2);
  // An empty list selects nothing: the grids keep their layout.
  list.Select(0);
}

// ---------------------------------------------------------------- layouts

void SetupBeamLimitGrid(ResultsView& view, int grid) {
  if (view.BeamByCase())
    SetupBeamLimitGridByCase(view, grid);
  else
    SetupBeamLimitGridByCheckPoint(view, grid);
}

void SetupBeamLimitGridByCase(ResultsView& view, int grid) {
  SetupGrid(view, grid, true, view.results().beam.CaseResults.CaseStirrupSize != 0);
}

void SetupBeamLimitGridByCheckPoint(ResultsView& view, int grid) {
  // The captions that follow the stirrups are those of the part of the first
  // listed point; the fills rewrite them with every point they show.
  const BeamCheckData& beam = view.results().beam;
  const int part = beam.CurrentBeamLine.SupportPointCount > 0 ? 0 : 1;
  SetupGrid(view, grid, false, beam.Conditions.StirrupGroups[static_cast<std::size_t>(part)].Size != 0);
}

// ---------------------------------------------------------------- fills

void ShowBeamLimitResults(ResultsView& view, int grid, int member) {
  if (view.BeamByCase())
    ShowBeamLimitResultsByCase(view, grid, member);
  else
    ShowBeamLimitResultsByCheckPoint(view, grid, member);
}

void RefreshBeamLimitPages(ResultsView& view) {
  // Selecting the shown entry again runs the selector's own handling, which
  // maps the position and fills the page's three slots.
  for (ResultList& list : view.Cmb_Genk1) list.Select(list.ListIndex());
}

}  // namespace dravik::kelvane::ui
