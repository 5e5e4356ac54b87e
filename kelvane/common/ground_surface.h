#pragma once
// The virtual ground surface at a pile: the sea bed lies at the front design
// depth in front of the slope, rises along the slope and, behind it, lies
// halfway between the front and back depths. A vertical pile meets it below
// its row position; an inclined pile where its axis, drawn from the pile
// head, crosses it.

#include <optional>
#include <string>
#include <vector>

namespace dravik::kelvane {

// The value of an input whose box is empty.
inline constexpr double kEmptyGroundInput = -99999.0;

struct GroundSurfaceInputs {
  double top = 0.0;     // 上部工天端高, m
  double bottom = 0.0;  // 上部工下端高, m
  double front = 0.0;   // 設計水深 前面, m
  double back = 0.0;    // 設計水深 背面, m
  double start = 0.0;   // 法勾配開始位置, m
  double end = 0.0;     // 法勾配終点位置, m
  double apron = 0.0;   // エプロン勾配, %
};

// The names of the inputs holding exactly kEmptyGroundInput, in the order the
// message lists them.
std::vector<std::string> MissingGroundInputs(const GroundSurfaceInputs& in);
// The message naming them: the heading, two line breaks, then a tab, the name
// and a line break for each.
std::string MissingGroundInputsMessage(const std::vector<std::string>& missing);

// The ground level at a pile whose head row stands at `x` (m, the axis of the
// pile-row positions) and whose axis is inclined by `inclination` degrees.
// Nothing where the axis neither crosses the slope nor clearly passes in
// front of or behind it (only inputs that make no sense reach that case).
std::optional<double> GroundLevelAt(const GroundSurfaceInputs& in, double x, double inclination);

}  // namespace dravik::kelvane
