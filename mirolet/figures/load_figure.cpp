// ZM_FLD<n>.PZK: the loads of one load case on the analysis frame, drawn
// from the drawing tables, model window and load scale that the frame model
// figure left: every node load an arrow at its node (gap 15, head 20 wide
// and 40 long), every distributed member load an outline along its member.

#include <cmath>
#include <cstdlib>
#include <tuple>
#include <algorithm>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

// Every line of a load drawn and kept clear of the numbers.
struct Ink {
  printdata::FigureFile& f;
  FigureTextRoom& room;
  void Line(int x1, int y1, int x2, int y2, int kind, int pen) {
    f.Line(x1, y1, x2, y2, kind, pen);
    // A heavy pen's line is kept clear by as many units as its number.
    room.BlockLine(x1, y1, x2, y2, pen > 2 ? pen : 0);
  }
};

// A load is drawn when it is a number other than 0.
bool Drawn(double load) { return std::isfinite(load) && load != 0.0; }

void VerticalNodeLoad(Ink& f, int x, int y, int v) {
  if (v > 0) {  // shaft toward smaller y, head at the node
    f.Line(x, y - 15, x, y - 15 - v, 0, 8);
    f.Line(x, y - 15, x + 20, y - 55, 0, 8);
    f.Line(x, y - 15, x - 20, y - 55, 0, 8);
  } else {  // shaft toward larger y, head at the node
    f.Line(x, y + 15, x, y + 15 - v, 0, 8);
    f.Line(x, y + 15, x + 20, y + 55, 0, 8);
    f.Line(x, y + 15, x - 20, y + 55, 0, 8);
  }
}

void HorizontalNodeLoad(Ink& f, int x, int y, int v) {
  if (v > 0) {  // shaft toward larger x, head at its far end
    f.Line(x + 15, y, x + 15 + v, y, 0, 8);
    f.Line(x + 15 + v, y, x + 15 + v - 40, y + 20, 0, 8);
    f.Line(x + 15 + v, y, x + 15 + v - 40, y - 20, 0, 8);
  } else {  // shaft toward smaller x, head at its far end
    f.Line(x - 15, y, x - 15 + v, y, 0, 8);
    f.Line(x - 15 + v, y, x - 15 + v + 40, y + 20, 0, 8);
    f.Line(x - 15 + v, y, x - 15 + v + 40, y - 20, 0, 8);
  }
}

}  // namespace

Status ReportGenerator::WriteLoadFigure(int n) {
  printdata::FigureFile f(ProgramFile(printdata::LoadFigureName(n)));
  f.NameLine(Format("zm_fld%d.pzk", n + 1) + Sj("    荷重図"));
  f.SizeLine("46  64");
  DrawFrameWithTitleBand(f, Sj("《 荷 重 図 》  ") + Labels[kBeamCaseLabelSlot + n]);

  const int nodes = ModelNodeCount;
  auto scaled = [this](double load) { return TruncToInt(load * FigLoadScale); };
  FigureTextRoom room = ModelTextRoom();
  Ink ink{f, room};
  for (int m = 0; m < ModelMemberCount; ++m) {
    const int i = ModelMemberStart[m], j = ModelMemberEnd[m];
    // A member whose ends name no node of the tables is left out.
    if (i < 0 || i >= nodes || j < 0 || j >= nodes) continue;
    const int x1 = ModelFigureX(ModelNodeX[i]), y1 = ModelFigureY(ModelNodeY[i]);
    const int x2 = ModelFigureX(ModelNodeX[j]), y2 = ModelFigureY(ModelNodeY[j]);
    DrawModelMember(f, m);
    BlockModelMember(room, m);

    // Node loads of both ends.
    for (const auto& [node, x, y] : {std::tuple{i, x1, y1}, std::tuple{j, x2, y2}}) {
      if (Drawn(ModelNodeLoadV[node][n])) VerticalNodeLoad(ink, x, y, scaled(ModelNodeLoadV[node][n]));
      if (Drawn(ModelNodeLoadH[node][n])) HorizontalNodeLoad(ink, x, y, scaled(ModelNodeLoadH[node][n]));
    }

    // Horizontal distributed load: an outline on the larger-y side.
    {
      const double Fi = ModelMemberLoadHStart[m][n], Fj = ModelMemberLoadHEnd[m][n];
      if (Drawn(Fi) || Drawn(Fj)) {
        const int vi = std::isfinite(Fi) ? scaled(Fi) : 0, vj = std::isfinite(Fj) ? scaled(Fj) : 0;
        const int ai = std::abs(vi), aj = std::abs(vj);
        ink.Line(x1, y1 + 15, x1, y1 + 15 + ai, 0, 4);
        ink.Line(x2, y2 + 15, x2, y2 + 15 + aj, 0, 4);
        ink.Line(x1, y1 + 15 + ai, x2, y2 + 15 + aj, 0, 4);
        if (vi > 0 && vj > 0) {
          ink.Line(x2, y2 + 15 + aj, x2 - 40, y2 + 35 + aj, 0, 4);
          ink.Line(x2, y2 + 15 + aj, x2 - 40, y2 - 5 + aj, 0, 4);
        } else if (vi < 0 && vj < 0) {
          ink.Line(x1, y1 + 15 + ai, x1 + 40, y1 + 35 + ai, 0, 4);
          ink.Line(x1, y1 + 15 + ai, x1 + 40, y1 - 5 + ai, 0, 4);
        }
      }
    }
    // Vertical distributed load: an outline on the smaller-y side. A load
    // along the member axis has no outline here, and so no heads either.
    {
      const double Fi = ModelMemberLoadVStart[m][n], Fj = ModelMemberLoadVEnd[m][n];
      if ((Drawn(Fi) || Drawn(Fj)) && ModelMemberAxialFlag[m] == 0) {
        const int vi = std::isfinite(Fi) ? scaled(Fi) : 0, vj = std::isfinite(Fj) ? scaled(Fj) : 0;
        const int ai = std::abs(vi), aj = std::abs(vj);
        ink.Line(x1, y1 - 15, x1, y1 - 15 - ai, 0, 4);
        ink.Line(x2, y2 - 15, x2, y2 - 15 - aj, 0, 4);
        ink.Line(x1, y1 - 15 - ai, x2, y2 - 15 - aj, 0, 4);
        if (vi > 0 && vj > 0) {
          ink.Line(x1, y1 - 15, x1 + 20, y1 - 55, 0, 4);
          ink.Line(x1, y1 - 15, x1 - 20, y1 - 55, 0, 4);
          ink.Line(x2, y2 - 15, x2 + 20, y2 - 55, 0, 4);
          ink.Line(x2, y2 - 15, x2 - 20, y2 - 55, 0, 4);
        } else if (vi < 0 && vj < 0) {
          ink.Line(x1, y1 - 15 - ai, x1 + 20, y1 + 25 - ai, 0, 4);
          ink.Line(x1, y1 - 15 - ai, x1 - 20, y1 + 25 - ai, 0, 4);
          ink.Line(x2, y2 - 15 - aj, x2 + 20, y2 + 25 - aj, 0, 4);
          ink.Line(x2, y2 - 15 - aj, x2 - 20, y2 + 25 - aj, 0, 4);
        }
      }
    }
  }
  // Drawn on the frame figure's scales: stretched as it is, and saying so.
  WriteModelStretchNote(f, room);
  WriteModelNumbers(f, room);
  return f.Commit();
}

}  // namespace dravik::mirolet
