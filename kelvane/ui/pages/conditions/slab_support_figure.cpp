#include "kelvane/ui/pages/conditions/slab_support_figure.h"

#include <vector>

#include "kelvane/ui/pages/conditions/figure_colours.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

struct SupportType {
  const char* legend;
  QColor colour;
};

const SupportType kFourFixed{"：四辺固定版", kBlue};
const SupportType kThreeFixed{"：三辺固定一辺自由版", kYellow};
const SupportType kCantilever{"：二辺固定二辺自由版(片持)", kRed};
const SupportType kNotStudied{"：検討しない", kGrey};

}  // namespace

void DrawSlabSupportFigure(Canvas& c, const PlanFigureView& view, int pattern) {
  c.SetBackColor(kBlack);
  c.SetFillStyle(FillStyle::Transparent);
  c.Cls();
  std::optional<PlanFigureFrame> frame = SetPilePlanFrame(view, 0.0, 0.0);
  if (!frame) return;
  const PlanFigureFrame& f = *frame;
  c.Box(f.left, f.top, f.jointX, f.bottom, kWhite);
  const int p = view.Count(0);
  const int q = view.Count(1);
  if (p == 0 || q == 0 || !view.HasPositions(0) || !view.HasPositions(1)) return;

  const double xa = f.X(view.Position(1, 1));
  const double xb = f.X(view.Position(1, q));
  const double ya = f.Y(view.Position(0, 1));
  const double yb = f.Y(view.Position(0, p));
  const double l = f.left, t = f.top, r = f.jointX, b = f.bottom;
  c.Box(l, t, r, b, pattern == 1 ? kGrey : kYellow, true);
  c.Box(xa, ya, xb, yb, kBlue, true);
  if (pattern != 0 && pattern != 1) {
    c.Box(l, t, xa, ya, kRed, true);
    c.Box(r, t, xb, ya, kRed, true);
    c.Box(l, b, xa, yb, kRed, true);
    c.Box(r, b, xb, yb, kRed, true);
  }
  c.Box(l, t, r, b, kWhite);
  for (int i = 1; i <= p; ++i) c.Line(l, f.Y(view.Position(0, i)), r, f.Y(view.Position(0, i)), kCyan);
  for (int k = 1; k <= q; ++k) c.Line(f.X(view.Position(1, k)), t, f.X(view.Position(1, k)), b, kCyan);

  std::vector<SupportType> legend = {kFourFixed};
  if (pattern == 0) {
    legend.push_back(kThreeFixed);
  } else if (pattern == 1) {
    legend.push_back(kNotStudied);
  } else {
    legend.push_back(kThreeFixed);
    legend.push_back(kCantilever);
  }
  const double size = c.FontSize();
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const double y = f.centreY + 2100 + 250 * static_cast<double>(i);
    c.SetForeColor(legend[i].colour);
    c.PrintAt(f.centreX, y, "■");
    c.SetForeColor(kWhite);
    c.PrintAt(f.centreX + 20 * size, y, QString::fromUtf8(legend[i].legend));
  }
}

}  // namespace dravik::kelvane::ui
