// ZM_EK / ZS_EK: the moving-load figures of one vehicle, direction and check
// section. The influence line of the section runs along the beam (figure y)
// with the ordinate across the page; the placements of the positive effect
// (side 0) stand left of the zero axis and those of the negative effect
// (side 1) right of it, every axle an arrow labelled ordinate x load =
// effect, with a dimension chain of the axle positions on each side.
//
// The moment and the shear figure are twins: they differ in the file name,
// the title, the value kind and the load groups.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_text.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;
using printdata::Format;

namespace {

// The page's drawing band along the beam: arrows and chains on or beyond it
// are left out.
constexpr int kTop = 300, kBottom = 5700;

bool InsideBand(int y) { return y > kTop && y < kBottom; }

}  // namespace

Status ReportGenerator::WriteMovingLoadMomentFigure(int d, int g, int p) { return WriteMovingLoadFigure(false, d, g, p); }

Status ReportGenerator::WriteMovingLoadShearFigure(int d, int g, int p) { return WriteMovingLoadFigure(true, d, g, p); }

Status ReportGenerator::WriteMovingLoadFigure(bool shear, int d, int g, int p) {
  const int kind = shear ? 0 : 1;
  const int T = FigTextSize, T2 = FigSmallTextSize;
  FigureFileName() = printdata::MovingLoadFigureName(shear, d, g, p);
  printdata::FigureFile f(ProgramFile(FigureFileName()));
  // Both figures carry the moment figure's title line.
  f.NameLine(FigureFileName() + Sj("   モーメント図"));
  f.SizeLine("46  65");

  // 3. Header.
  const MovingLoadEffectRecord* effect = CurrentEffect;
  const int supports = FrameResultCounts[0];
  const std::string section =
      g < 2 * supports ? Format("%s %d - %s", PositionLabels[0].c_str(), g / 2 + 1, Sj(g % 2 == 0 ? "左" : "右").c_str())
                       : Format("%s %d", PositionLabels[1].c_str(), g - 2 * supports + 1);
  const std::string load = (effect != nullptr ? effect->Label : std::string()) + " - " + DirectionLabels[d];
  DrawFrameWithTitleColumn(f, Sj(shear ? "〔せん断力 - " : "〔曲げモーメント - ") + section + Sj("〕") + load);
  f.Line(500, 5700, 3900, 5700, 0, 3);
  f.Line(2200, 5700, 2200, 550, 1, 3);

  // 4. Scale over the influence values of every table of both families; the
  // beam length from the last table read (1 when there is none).
  {
    if (!InfluenceSpans) {
      InfluenceSpans = std::array<ValueSpan, 2>{};
      for (const auto& family : InfluenceTables)
        for (const InfluenceTable& t : family) {
          for (double v : t.ShearValue) (*InfluenceSpans)[0].Take(v);
          for (double v : t.MomentValue) (*InfluenceSpans)[1].Take(v);
        }
    }
    SetValueAxisSpan(kind, (*InfluenceSpans)[kind]);
    std::vector<InfluenceTable>& last = !InfluenceTables[1].empty() ? InfluenceTables[1] : InfluenceTables[0];
    if (!last.empty()) CurrentInfluence = &last.back();
    double length = 0.0;
    if (!last.empty() && !last.back().MomentPosition.empty() && std::isfinite(last.back().MomentPosition.back()))
      length = last.back().MomentPosition.back();
    FigYMax = std::trunc(length) + 1.0;
    FigLengthScale = 5200.0 / FigYMax;
  }
  // 5. Ticks.
  FigOriginX = 500;
  FigOriginY = 5700;
  WriteValueAxisTicks(f, kind);

  // The mappings from the origin of the influence line and the placements.
  FigOriginY = 5500;
  auto X = [&](double v) -> std::optional<int> {
    const double x = (v - FigValueMin[kind]) * FigValueScale[kind];
    if (!std::isfinite(x)) return std::nullopt;
    return FigOriginX + TruncToInt(x);
  };
  auto Y = [&](double s) -> std::optional<int> {
    const double y = s * FigLengthScale;
    if (!std::isfinite(y)) return std::nullopt;
    return FigOriginY - TruncToInt(y);
  };
  const int z = *X(0.0);

  // 6, 7. The influence line of the section, closed onto the zero axis; the
  // family without the section's table draws none.
  const int family =
      Conditions.EffectFigureFlagA == 0 && ((effect != nullptr && effect->Kind != 3) || Conditions.EffectFigureFlagB != 0)
          ? 1
          : 0;
  if (g >= 0 && g < static_cast<int>(InfluenceTables[family].size())) {
    InfluenceTable& t = InfluenceTables[family][g];
    CurrentInfluence = &t;
    const std::vector<double>& s = shear ? t.ShearPosition : t.MomentPosition;
    const std::vector<double>& o = shear ? t.ShearValue : t.MomentValue;
    std::optional<int> px = z, py = Y(0.0);
    const std::size_t n = std::min(s.size(), o.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<int> nx = X(o[i]), ny = Y(s[i]);
      if (px && py && nx && ny) f.Line(*px, *py, *nx, *ny, 0, 2);
      px = nx;
      py = ny;
    }
    if (n > 0) {
      const std::optional<int> ny = Y(s[n - 1]);
      if (px && py && ny) f.Line(*px, *py, z, *ny, 0, 2);
    }
  }

  // 8. The placements of side 0, then side 1.
  if (effect == nullptr) return f.Commit();
  for (int e = 0; e < 2; ++e) {
    const int a = e == 0 ? -400 : 400, b = e == 0 ? -80 : 80, c = 30;
    CurrentEffect->SelectLoadGroup(d, e, shear ? 1 : 0, g);
    if (CurrentEffect->CurrentGroup == nullptr || CurrentEffect->CurrentGroup->empty()) continue;
    LoadGroup& group = (shear ? CurrentEffect->ShearGroups : CurrentEffect->MomentGroups)[d][e][g];
    std::vector<double> chain;
    for (LoadPositionRecord& R : group) {
      CurrentLoadPosition = &R;
      const int axles = std::clamp(R.PointCount, 0, kMaxAxles);
      for (int k = 0; k < axles; ++k)
        if (std::isfinite(R.ThirdValues[k])) chain.push_back(R.ThirdValues[k]);
      // The extent of the vehicle, clamped into the band.
      const std::optional<int> y1 = Y(R.Position), y2 = Y(R.Position + effect->AxleLength[d]);
      if (y1 && y2) f.Line(z + a, std::clamp(*y1, kTop, kBottom), z + a, std::clamp(*y2, kTop, kBottom), 0, 6);
      const LoadPositionRecord& arrangement = effect->Axles[d + 2 * (R.Orientation != 0 ? 1 : 0)];
      for (int k = 0; k < axles; ++k) {
        const std::optional<int> y = Y(R.ThirdValues[k]);
        if (!y || !InsideBand(*y)) continue;
        f.Line(z, *y, z + a, *y, 0, 8);
        f.Line(z, *y, z + b, *y + c, 0, 8);
        f.Line(z, *y, z + b, *y - c, 0, 8);
        const std::string t = Real("%8.6f", R.SecondValues[k]) + " x " + Real("%7.3f", arrangement.FirstValues[k]) +
                              " = " + Real("%8.3f", R.FirstValues[k]);
        const int tx = e == 0 ? z + a - T / 2 - static_cast<int>(t.size()) * T / 2 : z + a + T / 2;
        f.Text(tx, *y + T / 2, T, T, 0, 2, t);
      }
    }
    // The dimension chain from 0 to the deck length.
    const double deck = Conditions.LeftRightLabels != 0 ? Conditions.PlanExtentX : Conditions.PlanExtentY;
    if (std::isfinite(deck)) chain.push_back(deck);
    if (std::find(chain.begin(), chain.end(), 0.0) == chain.end()) chain.push_back(0.0);
    std::sort(chain.begin(), chain.end());
    const std::optional<int> xdValue = X(e == 0 ? FigValueMin[kind] : FigValueMax[kind]);
    const int xd = *xdValue;
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const double q1 = chain[i - 1], q2 = chain[i];
      const double difference = q2 - q1;
      if (difference == 0.0) continue;
      const std::string t = Real(difference < 10.0 ? "%5.3f" : "%6.3f", difference);
      const std::optional<int> y1o = Y(q1), y2o = Y(q2);
      if (!y1o || !y2o || !InsideBand(*y1o) || !InsideBand(*y2o)) continue;
      const int y1 = *y1o, y2 = *y2o;
      f.Line(xd, y1, xd, y2, 0, 1);
      f.Line(xd - 50, y1, xd + 50, y1, 0, 1);
      f.Line(xd - 50, y2, xd + 50, y2, 0, 1);
      f.Line(xd, y1, xd + 10, y1 - 30, 0, 1);
      f.Line(xd, y1, xd - 10, y1 - 30, 0, 1);
      f.Line(xd, y2, xd + 10, y2 + 30, 0, 1);
      f.Line(xd, y2, xd - 10, y2 + 30, 0, 1);
      f.Text(xd, (y1 + y2) / 2 + static_cast<int>(t.size()) * T2 / 4, T2, T2, 90, 2, t);
    }
  }
  return f.Commit();
}

}  // namespace dravik::mirolet
