#pragma once
// Where the bars of a slab or a beam lie, from the effective covers the
// input gives to their centres: the concrete over the outermost bar and
// whether two layers of bars would intersect. Diameters are the nominal
// diameters of deformed bars (mm).

#include <cstddef>
#include <vector>

namespace dravik::tools::testing {

// The nominal diameter of bar D`designation`; 0 for a designation that is
// not a bar.
inline double NominalDiameter(double designation) {
  struct Bar {
    double designation;
    double diameter;
  };
  static constexpr Bar kBars[] = {{6, 6.35},  {10, 9.53}, {13, 12.7}, {16, 15.9}, {19, 19.1},
                                  {22, 22.2}, {25, 25.4}, {29, 28.6}, {32, 31.8}, {35, 34.9},
                                  {38, 38.1}, {41, 41.3}, {51, 50.8}};
  for (const Bar& bar : kBars)
    if (bar.designation == designation) return bar.diameter;
  return 0.0;
}

// The largest bar a slab or beam check can choose.
inline constexpr double kLargestBarDiameter = 50.8;

// One face of a slab: the two directions' bars cross, the outer layer's
// centre at `outerCover`, the inner layer's at `innerCover` (mm).
struct SlabFace {
  double outerCover = 0.0;
  double innerCover = 0.0;
  double outerBar = 0.0;  // diameters
  double innerBar = 0.0;
};

// Concrete over the outer layer; the inner layer lies further in.
inline double ClearCover(const SlabFace& f) { return f.outerCover - f.outerBar / 2.0; }

// What is left between the two layers where they cross: negative when the
// bars as placed would intersect.
inline double LayerGap(const SlabFace& f) {
  return f.innerCover - f.outerCover - (f.outerBar + f.innerBar) / 2.0;
}

// One layer of a beam side: how many bars and their diameter.
struct BarLayer {
  int count = 0;
  double diameter = 0.0;
};

// Concrete outside the stirrups over the outermost layer of a beam side
// whose tension steel has its centroid at `centroidCover` from the face,
// the layers (outermost first) stacked as closely as bars can lie, each on
// the one outside it. Where even then the outer layer lies within 70 mm,
// no arrangement of these bars gives the effective depth the input takes.
inline double BeamClearCover(double centroidCover, const std::vector<BarLayer>& layers, double stirrup) {
  if (layers.empty()) return centroidCover - stirrup;
  // Offsets of the layer centres from the outer one, and the centroid's.
  double offset = 0.0, moment = 0.0, area = 0.0;
  for (std::size_t n = 0; n < layers.size(); ++n) {
    if (n > 0) offset += (layers[n - 1].diameter + layers[n].diameter) / 2.0;
    const double a = layers[n].count * layers[n].diameter * layers[n].diameter;
    moment += a * offset;
    area += a;
  }
  const double outerCentre = centroidCover - (area > 0.0 ? moment / area : 0.0);
  return outerCentre - layers.front().diameter / 2.0 - stirrup;
}

}  // namespace dravik::tools::testing
