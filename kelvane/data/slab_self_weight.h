#pragma once
// Self-weight of the RC deck slab per direction as a distributed load that
// changes value at given positions. The uplift coefficients that travel with
// it in the input data file are fields of ExternalLoadData.

#include <array>
#include <cstdint>

namespace dravik::kelvane {

// Change points 1..PointCount; element 0 is never used.
struct SlabWeightProfile {
  std::int16_t PointCount = 0;  // 0..50
  std::array<double, 51> Position{};  // m
  std::array<double, 51> Load{};      // kN/m², from that point on

  bool operator==(const SlabWeightProfile&) const = default;
};

// Element 1 the direction perpendicular to the face line, 2 the parallel one;
// element 0 is never used.
using SlabSelfWeightProfiles = std::array<SlabWeightProfile, 3>;

}  // namespace dravik::kelvane
