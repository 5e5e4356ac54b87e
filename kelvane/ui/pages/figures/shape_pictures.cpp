/*
 * Draws the fixed superstructure pictures: two beam arrangements, each lettered for either
 * direction, and three ways of taking a beam section. DrawShapePicture clears the canvas, writes
 * the title and hands over to one drawing function. The arrangements are lists of Beam that
 * Outline walks as one continuous line, after which Dimension adds the letters. Coordinates are
 * twips from the picture's centre, positive downwards.
 */
#include "kelvane/ui/pages/figures/shape_pictures.h"

#include <vector>

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui::figures {

namespace {

// The slab is 300 twips thick, and a haunch takes 150 both across and down. SectionPattern draws
// at a larger scale with its own levels.
constexpr double kSlabTop = -750;
constexpr double kSlabBottom = -450;
constexpr double kHaunch = 150;

// A haunch flag applies to the side where the slab continues. In the lists below the edge beams
// have none on their outer side.
struct Beam {
  double left, right, bottom;
  bool haunchLeft, haunchRight;
};

// A dimension between two points on a horizontal or vertical line, with
// heads at both ends pointing outwards onto the extension lines, and its
// letter beside the middle.
void Dimension(Canvas& canvas, const FigureCentre& c, double x1, double y1, double x2, double y2,
               const QString& letter, double letterDx, double letterDy) {
  canvas.Line(c.x + x1, c.y + y1, c.x + x2, c.y + y2, kCyan);
  // The signs give the unit vector along the axis that Arrowhead expects, so the two points must
  // share an x or a y; a slanting line would get skewed heads.
  const double dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0);
  const double dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
  Arrowhead(canvas, c.x + x1, c.y + y1, dx, dy, kCyan, 60, 20);
  Arrowhead(canvas, c.x + x2, c.y + y2, -dx, -dy, kCyan, 60, 20);
  Label(canvas, c.x + (x1 + x2) / 2 + letterDx, c.y + (y1 + y2) / 2 + letterDy, letter, kCyan);
}

// The outline of slab and beams, from the left end to the right end.
void Outline(Canvas& canvas, const FigureCentre& c, double left, double right, const std::vector<Beam>& beams) {
  // `beams` must hold at least one beam and run from left to right without overlap, because the
  // outline is traced in list order.
  canvas.Line(c.x + left, c.y + kSlabTop, c.x + right, c.y + kSlabTop, kWhite);
  double x = left;
  double y = kSlabBottom;
  // Works like a pen: it draws from the last point to the new one and keeps the new one as the
  // next start.
  auto to = [&](double nx, double ny) {
    canvas.Line(c.x + x, c.y + y, c.x + nx, c.y + ny, kWhite);
    x = nx;
    y = ny;
  };
  // When the first beam stands flush with the slab's end, the end line runs straight down to the
  // beam's bottom and the walk starts there.
  if (beams.front().left > left) {
    canvas.Line(c.x + left, c.y + kSlabTop, c.x + left, c.y + kSlabBottom, kWhite);
  } else {
    canvas.Line(c.x + left, c.y + kSlabTop, c.x + left, c.y + beams.front().bottom, kWhite);
    x = left;
    y = beams.front().bottom;
  }
  for (const Beam& b : beams) {
    // A flush beam already has its left side. For the beam from −1100 to −800 the pen goes (−1250,
    // −450), (−1100, −300), (−1100, 150), (−800, 150), (−800, −300), (−650, −450).
    if (b.left > left) {
      to(b.haunchLeft ? b.left - kHaunch : b.left, kSlabBottom);
      if (b.haunchLeft) to(b.left, kSlabBottom + kHaunch);
      to(b.left, b.bottom);
    }
    to(b.right, b.bottom);
    if (b.right < right) {
      if (b.haunchRight) {
        to(b.right, kSlabBottom + kHaunch);
        to(b.right + kHaunch, kSlabBottom);
      } else {
        to(b.right, kSlabBottom);
      }
    }
  }
  // After a flush last beam the pen is still at that beam's bottom, so one line up to the slab top
  // closes the outline.
  if (beams.back().right < right) {
    to(right, kSlabBottom);
    to(right, kSlabTop);
  } else {
    to(right, kSlabTop);
  }
}

void Heading(Canvas& canvas, const QString& text) {
  FigureTitle(canvas, text);
  // Six full-width characters at size 14 are estimated at 1680 twips, so the arrow ends at 50 +
  // 1680 + 600 = 2330 and starts at 1880, 150 clear of the title. Its y is half a line below the
  // title's top.
  const double end = 50 + EstimatedTextWidth(text, 14) + 600;
  const double y = 50 + 140;
  canvas.Line(end - 450, y, end, y, kWhite);
  Arrowhead(canvas, end, y, -1, 0, kWhite);
}

// Both directions share one geometry and differ in letters alone, so moving a beam here changes
// pictures 0 and 1 together.
void ShapeA(Canvas& canvas, const FigureCentre& c, bool parallel) {
  const QString a = parallel ? "a" : "g", b = parallel ? "b" : "h", cc = parallel ? "c" : "i",
                d = parallel ? "d" : "j", e = parallel ? "e" : "k", f = parallel ? "f" : "l";
  // The edge beams are wider than the interior ones and differ in depth, 450 on the left and 300
  // on the right, which is why they need letters of their own.
  const std::vector<Beam> beams = {{-2800, -2350, 450, false, true},
                                   {-1100, -800, 150, true, true},
                                   {800, 1100, 150, true, true},
                                   {2350, 2800, 300, true, false}};
  Outline(canvas, c, -2800, 2800, beams);
  canvas.SetFontSize(10);
  Dimension(canvas, c, -1100, 350, -800, 350, a, -50, 20);
  // Beam heights are measured from the slab's underside, not from its top.
  Dimension(canvas, c, -600, kSlabBottom, -600, 150, b, 40, -100);
  Dimension(canvas, c, -3000, kSlabBottom, -3000, 450, cc, -200, -100);
  Dimension(canvas, c, 3000, kSlabBottom, 3000, 300, d, 60, -100);
  Dimension(canvas, c, -2800, 650, -2350, 650, e, -50, 20);
  // The haunch: its letter under the short line, in the open corner beside
  // the beam, clear of the slab's underside and of the b dimension.
  Dimension(canvas, c, -800, -300, -650, -300, f, -35, 60);
}

// The edge beams have the interior beams' width and depth here, so three letters describe the
// whole section.
void ShapeB(Canvas& canvas, const FigureCentre& c, bool parallel) {
  const QString a = parallel ? "a" : "g", b = parallel ? "b" : "h", f = parallel ? "f" : "l";
  const std::vector<Beam> beams = {{-2800, -2500, 150, false, true},
                                   {-1100, -800, 150, true, true},
                                   {800, 1100, 150, true, true},
                                   {2500, 2800, 150, true, false}};
  Outline(canvas, c, -2800, 2800, beams);
  canvas.SetFontSize(10);
  Dimension(canvas, c, -1100, 350, -800, 350, a, -50, 20);
  Dimension(canvas, c, -600, kSlabBottom, -600, 150, b, 40, -100);
  // The haunch: its letter under the short line, in the open corner beside
  // the beam, clear of the slab's underside and of the b dimension.
  Dimension(canvas, c, -800, -300, -650, -300, f, -35, 60);
}

// One beam with its slab; `pattern` 0, 1, 2 fills what the pattern counts.
void SectionPattern(Canvas& canvas, const FigureCentre& c, int pattern) {
  // `web` is half the beam's width, so the beam spans −300 to 300. Haunches are drawn at twice
  // kHaunch, 300 twips.
  const double slabLeft = -1800, slabRight = 1800, web = 300, bottom = 900, top = -600, under = -250;
  std::vector<QPointF> area;
  auto p = [&](double x, double y) { return QPointF(c.x + x, c.y + y); };
  // The filled area grows with the pattern: the beam's own strip up to the slab top, then the slab
  // above the haunches out to ±600, then the full slab width.
  if (pattern == 0) {
    area = {p(-web, top), p(web, top), p(web, bottom), p(-web, bottom)};
  } else if (pattern == 1) {
    area = {p(-web - kHaunch * 2, top), p(web + kHaunch * 2, top), p(web + kHaunch * 2, under), p(web, under + kHaunch * 2),
            p(web, bottom), p(-web, bottom), p(-web, under + kHaunch * 2), p(-web - kHaunch * 2, under)};
  } else {
    area = {p(slabLeft, top), p(slabRight, top), p(slabRight, under), p(web + kHaunch * 2, under),
            p(web, under + kHaunch * 2), p(web, bottom), p(-web, bottom), p(-web, under + kHaunch * 2),
            p(-web - kHaunch * 2, under), p(slabLeft, under)};
  }
  // The fill comes before the outline, since the white lines would otherwise be covered along the
  // edge of the area.
  canvas.FilledPolygon(area, kCyan);
  const std::vector<QPointF> outline = {p(slabLeft, top), p(slabRight, top), p(slabRight, under),
                                        p(web + kHaunch * 2, under), p(web, under + kHaunch * 2), p(web, bottom),
                                        p(-web, bottom), p(-web, under + kHaunch * 2), p(-web - kHaunch * 2, under),
                                        p(slabLeft, under)};
  // The modulo joins the last point back to the first and so closes the outline.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const QPointF& a = outline[i];
    const QPointF& b = outline[(i + 1) % outline.size()];
    canvas.Line(a.x(), a.y(), b.x(), b.y(), kWhite);
  }
  if (pattern == 2) {
    canvas.SetFontSize(10);
    canvas.Line(c.x + slabLeft, c.y + top - 100, c.x + slabLeft, c.y + top - 300, kCyan);
    canvas.Line(c.x + slabRight, c.y + top - 100, c.x + slabRight, c.y + top - 300, kCyan);
    // The dimension runs at 200 above the slab, through the middle of the extension lines that
    // stand 100 to 300 above it.
    Dimension(canvas, c, slabLeft, top - 200, slabRight, top - 200, "上部工幅", -500, -230);
  }
}

}  // namespace

// The canvas is cleared before the number is looked at, so an unlisted number leaves an empty
// picture.
void DrawShapePicture(Canvas& canvas, int picture) {
  canvas.Cls();
  canvas.SetFillStyle(FillStyle::Transparent);
  const FigureCentre c = CentreOf(canvas);
  switch (picture) {
    case 0:
      Heading(canvas, "法線平行方向");
      ShapeA(canvas, c, true);
      break;
    case 9:
      Heading(canvas, "法線平行方向");
      ShapeB(canvas, c, true);
      break;
    case 1:
      Heading(canvas, "法線直角方向");
      ShapeA(canvas, c, false);
      break;
    case 10:
      Heading(canvas, "法線直角方向");
      ShapeB(canvas, c, false);
      break;
    case 2:
      FigureTitle(canvas, "パターンＡ");
      SectionPattern(canvas, c, 0);
      break;
    case 3:
      FigureTitle(canvas, "パターンB");
      SectionPattern(canvas, c, 1);
      break;
    case 4:
      FigureTitle(canvas, "パターンC");
      SectionPattern(canvas, c, 2);
      break;
    default:
      break;
  }
}

}  // namespace dravik::kelvane::ui::figures
