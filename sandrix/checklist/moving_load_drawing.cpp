// The plan drawing of a vehicle. Model coordinates are metres with x along
// the vehicle and y across it (positive to the left of the driving
// direction); the figure's Y grows down the page, so a larger y is drawn
// higher. The plan fills X from 100 to about 3900 and Y from about 400 to
// 1400; dimension lines run below and above it.

#include "sandrix/checklist/moving_load_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/checklist/check_list_text.h"
#include "sandrix/records/input_vehicle.h"

namespace dravik::sandrix {
namespace {

using printdata::Format;

class VehicleDrawing {
 public:
  VehicleDrawing(printdata::FigureFile& f, const CInputVehicle& v) : f_(f), v_(v) {}

  void Draw() {
    SetDrawingScale();
    DrawVehicleOutline();
    DrawAxleLine(0);
    DrawAxleLine(1);
  }

 private:
  static constexpr int kX0 = 100;
  static constexpr int kY0 = 1400;
  static constexpr int kT = 70;  // text size

  int X(double x) const { return kX0 + batch::TruncToInt((x - xmin_) * k_); }
  int Y(double y) const { return kY0 - batch::TruncToInt((y - ymin_) * k_); }

  void Line(int x1, int y1, int x2, int y2, int kind = 0, int pen = 2) {
    f_.Line(x1, y1, x2, y2, kind, pen);
  }
  static std::string Number(double value) { return Format("%.3f", value); }
  static int Chars(const std::string& text) { return static_cast<int>(text.size()); }

  void TextAt(int x, int y, const std::string& text) { f_.Text(x, y, kT, kT, 0, 2, text); }
  void VerticalTextAt(int x, int y, const std::string& text) { f_.Text(x, y, kT, kT, 90, 2, text); }
  // A number centred between xa and xb (horizontal) or ya and yb (vertical).
  void CentredText(int xa, int xb, int y, double value) {
    const std::string s = Number(value);
    TextAt((xa + xb) / 2 - Chars(s) * kT / 4, y, s);
  }
  void CentredVerticalText(int x, int ya, int yb, double value) {
    const std::string s = Number(value);
    VerticalTextAt(x, Chars(s) * kT / 4 + (ya + yb) / 2, s);
  }

  // Arrow heads along a horizontal dimension line at y: pointing left at x
  // (lines to the right) when `dx` is +30, pointing right when −30.
  void HorizontalHead(int x, int y, int dx, int dy = 10) {
    Line(x, y, x + dx, y + dy);
    Line(x, y, x + dx, y - dy);
  }
  void VerticalHead(int x, int y, int dy, int dx = 10) {
    Line(x, y, x + dx, y + dy);
    Line(x, y, x - dx, y + dy);
  }

  void SetDrawingScale() {
    const double length = v_.TotalLength;
    const double width = v_.TotalWidth;
    xmin_ = ymin_ = 999.9;
    xmax_ = ymax_ = -999.9;
    for (const ContactPatch& p : v_.Patches) {
      for (double x : {p.X - p.WidthX / 2.0, p.X + p.WidthX / 2.0}) {
        xmin_ = std::min(xmin_, x);
        xmax_ = std::max(xmax_, x);
      }
      for (double y : {p.Y - p.WidthY / 2.0, p.Y + p.WidthY / 2.0}) {
        ymin_ = std::min(ymin_, y);
        ymax_ = std::max(ymax_, y);
      }
    }
    if (xmin_ > 0.0) xmin_ = 0.0;
    if (length > xmax_) xmax_ = length;
    if (width / 2.0 > ymax_) ymax_ = width / 2.0;
    if (-width / 2.0 < ymin_) ymin_ = -width / 2.0;
    xmax_ += 0.5;
    xmin_ -= 0.5;
    k_ = 3800.0 / (xmax_ - xmin_);
    // A vehicle of no width and no patches has no height: the length alone
    // sets the scale.
    if (ymax_ - ymin_ > 0.0) k_ = std::min(k_, 1000.0 / (ymax_ - ymin_));
  }

  void DrawVehicleOutline() {
    const double length = v_.TotalLength;
    const double half = v_.TotalWidth / 2.0;
    Line(X(0.0), Y(half), X(length), Y(half));
    Line(X(0.0), Y(-half), X(length), Y(-half));
    Line(X(0.0), Y(half), X(0.0), Y(-half));
    // Each rectangle's right edge is drawn before the next one begins.
    double right = length, top = half, bottom = -half;
    for (int i = 0; i <= v_.PatchCount(); ++i) {
      Line(X(right), Y(top), X(right), Y(bottom));
      if (i == v_.PatchCount()) break;
      const ContactPatch& p = v_.Patches[i];
      const double left = p.X - p.WidthX / 2.0;
      right = p.X + p.WidthX / 2.0;
      top = p.Y + p.WidthY / 2.0;
      bottom = p.Y - p.WidthY / 2.0;
      Line(X(left), Y(top), X(right), Y(top));
      Line(X(left), Y(bottom), X(right), Y(bottom));
      Line(X(left), Y(top), X(left), Y(bottom));
    }
    DrawPatchDimensions();
  }

  // Positions of one group's patches along the vehicle on the dimension
  // line at y, with extension lines from ext1 (patches from patchExt) to ext2
  // and texts at textY.
  void DrawGroupPositions(const std::vector<ContactPatch>& group, int y, int ext1, int patchExt,
                          int ext2, int textY) {
    const double length = v_.TotalLength;
    if (!group.empty()) {
      Line(X(0.0), y, X(length), y);
      HorizontalHead(X(0.0), y, 30);
      HorizontalHead(X(length), y, -30);
    }
    Line(X(0.0), ext1, X(0.0), ext2);
    Line(X(length), ext1, X(length), ext2);
    for (const ContactPatch& p : group) {
      const int x = X(p.X);
      Line(x, patchExt, x, ext2);
      HorizontalHead(x, y, 30);
      HorizontalHead(x, y, -30);
    }
    double previous = 0.0;
    for (const ContactPatch& p : group) {
      CentredText(X(previous), X(p.X), textY, p.X - previous);
      previous = p.X;
    }
    if (!group.empty()) CentredText(X(previous), X(length), textY, length - previous);
  }

  void DrawPatchDimensions() {
    const double length = v_.TotalLength;
    const auto& g0 = v_.PatchGroups[0];
    const auto& g1 = v_.PatchGroups[1];

    // Variant: 2 when the two wheel lines differ in count, 1 when they differ
    // in position, 0 for a symmetric vehicle.
    int variant = 0;
    std::vector<bool> differs(g0.size(), false);
    if (g0.size() != g1.size()) {
      variant = 2;
    } else {
      for (std::size_t i = 0; i < g0.size(); ++i) {
        if (g0[i].X != g1[i].X) {
          differs[i] = true;
          variant = 1;
        }
      }
    }
    variant_ = variant;

    if (variant != 0) Line(X(-0.5), Y(0.0), X(length + 0.5), Y(0.0), 1, 2);

    // Overall length.
    Line(X(0.0), 100, X(length), 100);
    HorizontalHead(X(0.0), 100, 30);
    HorizontalHead(X(length), 100, -30);
    CentredText(X(0.0), X(length), 100, length);

    // Patch positions of group 0 below the plan, of group 1 above it.
    const int top = Y(ymax_) - 150;
    DrawGroupPositions(g0, 200, 50, 150, top, 200);
    if (variant != 0) DrawGroupPositions(g1, 1600, 1625, 1625, kY0 + 150, kT + 1620);

    // Widths of the patches along the vehicle.
    for (const ContactPatch& p : v_.Patches) {
      const int y = p.Y >= 0.0 ? Y(ymax_) - 50 : kY0 + 50;
      const int xa = X(p.X - p.WidthX / 2.0);
      const int xb = X(p.X + p.WidthX / 2.0);
      const std::string s = Number(p.WidthX);
      const int textY = p.Y >= 0.0 ? y : y + kT + 20;
      if ((Chars(s) / 2) * kT < std::abs(xa - xb)) {
        Line(xa, y, xb, y);
        HorizontalHead(xa, y, 30);
        HorizontalHead(xb, y, -30);
        TextAt((xa + xb) / 2 - Chars(s) * kT / 4, textY, s);
      } else {
        // Too narrow for its text: arrows from outside, the text beside.
        Line(xa, y, xa - 50, y);
        Line(xb, y, xb + 50, y);
        HorizontalHead(xa, y, -30);
        HorizontalHead(xb, y, 30);
        TextAt(xb + 30, textY, s);
      }
      Line(xa, y + 25, xa, y - 25);
      Line(xb, y + 25, xb, y - 25);
    }

    // Positions of the patches across the vehicle, from its centre line.
    for (const ContactPatch& p : v_.Patches) {
      const int x = X(p.X - p.WidthX / 2.0) - 50;
      const int y = Y(p.Y);
      Line(x, Y(0.0), x, y);
      Line(x - 25, y, x + 25, y);
      if (p.Y > 0.0) VerticalHead(x, y, 30);
      if (p.Y < 0.0) VerticalHead(x, y, -30);
    }
    auto offsetText = [&](const ContactPatch& p) {
      CentredVerticalText(X(p.X - p.WidthX / 2.0) - 50, Y(0.0), Y(p.Y), std::fabs(p.Y));
    };
    if (variant == 2) {
      for (const auto* group : {&g0, &g1}) {
        for (const ContactPatch& p : *group) offsetText(p);
      }
    } else {
      for (std::size_t i = 0; i < g0.size(); ++i) {
        if (differs[i]) {
          offsetText(g0[i]);
          offsetText(g1[i]);
        } else {
          // The distance between the two wheel lines, once.
          const std::string s = Number(std::fabs(g0[i].Y) + std::fabs(g1[i].Y));
          VerticalTextAt(X(g0[i].X - g0[i].WidthX / 2.0) - 50, Y(0.0) + Chars(s) * kT / 4, s);
        }
      }
    }

    // Widths of the patches across the vehicle.
    for (const ContactPatch& p : v_.Patches) {
      const int x = X(p.X + p.WidthX / 2.0) + 50;
      const int ya = Y(p.Y + p.WidthY / 2.0);
      const int yb = Y(p.Y - p.WidthY / 2.0);
      Line(x, ya, x, yb);
      Line(x - 25, ya, x + 25, ya);
      Line(x - 25, yb, x + 25, yb);
      VerticalHead(x, ya, 30);
      VerticalHead(x, yb, -30);
      CentredVerticalText(x + kT + 20, ya, yb, p.WidthY);
    }
  }

  // A spacing text between two positions of a dimension line: centred, and
  // moved off the line when it is wider than the gap.
  void SpacingText(int a, int b, int line, double value, bool vertical) {
    const std::string s = Number(value);
    const int off = (Chars(s) * kT / 2 >= std::abs(b - a)) ? line - 20 : line;
    if (vertical) {
      VerticalTextAt(off, Chars(s) * kT / 4 + (a + b) / 2, s);
    } else {
      TextAt((a + b) / 2 - Chars(s) * kT / 4, off, s);
    }
  }

  void DrawAxleLine(int line) {
    const std::vector<Axle>& axles = v_.Axles[line];
    if (axles.empty()) return;
    const double length = v_.TotalLength;
    const double width = v_.TotalWidth;
    const double half = width / 2.0;
    if (line == 1) {
      const int b = variant_ != 0 ? 1900 : kY0 + 230;
      const int d = variant_ != 0 ? 1800 : kY0 + 250;
      Line(X(0.0), b + 50, X(length), b + 50);
      Line(X(0.0), d, X(length), d);
      HorizontalHead(X(0.0), d, 30);
      HorizontalHead(X(length), d, -30);
      Line(X(0.0), d + 25, X(0.0), d - 25);
      Line(X(length), d + 25, X(length), d - 25);
      int previousX = X(0.0);
      double previous = 0.0;
      for (const Axle& a : axles) {
        const int x = X(a.Position);
        SpacingText(previousX, x, d, a.Position - previous, false);
        Line(x, d + 25, x, d - 25);
        HorizontalHead(x, d, 30);
        HorizontalHead(x, d, -30);
        previousX = x;
        previous = a.Position;
      }
      SpacingText(previousX, X(length), d, length - previous, false);
      for (const Axle& a : axles) {
        const int x = X(a.Position);
        Line(x, b + 60, x, b + 150, 0, 8);
        Line(x, b + 150, x + 10, b + 120, 0, 8);
        Line(x, b + 150, x - 10, b + 120, 0, 8);
      }
      return;
    }
    // Across the width, to the right of the plan; positions from the edge
    // y = −W/2.
    const int x = X(xmax_) + 80;
    Line(x + 50, Y(-half), x + 50, Y(half));
    for (const Axle& a : axles) {
      const int y = Y(a.Position - half);
      Line(x + 60, y, x + 150, y, 0, 8);
      Line(x + 150, y, x + 120, y + 10, 0, 8);
      Line(x + 150, y, x + 120, y - 10, 0, 8);
    }
    const int d = X(xmax_) + 100;
    Line(d, Y(-half), d, Y(half));
    VerticalHead(d, Y(-half), -30);
    VerticalHead(d, Y(half), 30);
    Line(d + 25, Y(-half), d - 25, Y(-half));
    Line(d + 25, Y(half), d - 25, Y(half));
    int previousY = Y(-half);
    double previous = 0.0;
    for (const Axle& a : axles) {
      const int y = Y(a.Position - half);
      SpacingText(previousY, y, d, a.Position - previous, true);
      Line(d + 25, y, d - 25, y);
      VerticalHead(d, y, 30);
      VerticalHead(d, y, -30);
      previousY = y;
      previous = a.Position;
    }
    SpacingText(previousY, Y(half), d, width - previous, true);
  }

  printdata::FigureFile& f_;
  const CInputVehicle& v_;
  double xmin_ = 0.0, xmax_ = 0.0, ymin_ = 0.0, ymax_ = 0.0;
  double k_ = 0.0;
  int variant_ = 0;
};

}  // namespace

Status WriteMovingLoadDrawing(const std::filesystem::path& folder, printdata::ChapterFile& pdt,
                              const CInputVehicle& vehicle, int i) {
  const std::string name = Format("ZM_TKS%d.PZK", i + 10);
  pdt.PlaceFigure(false, name);
  printdata::FigureFile f(folder / name);
  f.NameLine(vehicle.Name + "   " + Sj("移動荷重"));
  f.SizeLine("46  20");
  VehicleDrawing(f, vehicle).Draw();
  return f.Commit();
}

}  // namespace dravik::sandrix
