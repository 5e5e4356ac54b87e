#include "lane_digest.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "fennick/moving_load_search.h"
#include "test_cases.h"

namespace dravik::fennick::testing {
namespace {

// 64-bit FNV-1a over the bytes of the doubles and integers.
class Digest {
 public:
  void Add(const void* bytes, std::size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void Add(double v) { Add(&v, sizeof v); }
  void Add(int v) { Add(&v, sizeof v); }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// A beam line of 60 m in load points 0.5 m apart with four influence lines
// of random ordinates, and two vehicles of up to six axles, each load line
// also turned: long enough for chunks of starts, the tables' blocks and the
// walk over the straight pieces.
CEffectDoc LongLine(std::mt19937_64& rng) {
  auto milli = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) / 1000.0; };
  std::vector<double> xs;
  for (int p = 0; p <= 120; ++p) xs.push_back(p * 0.5);
  CEffectDoc doc = MakeDoc(xs, 4);
  for (int i = 0; i < 4; ++i) {
    std::vector<double> ys;
    for (std::size_t p = 0; p < xs.size(); ++p) ys.push_back(milli(-1500, 1500));
    SetMoment(doc, i, ys);
    SetShear(doc, i, ys);
  }
  for (int v = 0; v < 2; ++v) {
    Axles across, along;
    double at = 0.0;
    for (int j = 0; j < 6; ++j) {
      along.push_back({at, milli(5000, 90000)});
      at += milli(300, 2400);
    }
    across.push_back({0.3, milli(5000, 90000)});
    across.push_back({1.9, milli(5000, 90000)});
    AddVehicle(doc, 2.2, at + 0.7, across, along);
  }
  doc.MovingLoadPattern = 1;
  return doc;
}

void AddRun(Digest& digest, CEffectDoc& doc) {
  DispatchEffectSearch(doc, 1);
  for (const CEffectVehicle& vehicle : doc.Vehicles) {
    for (int k = 0; k < 2; ++k) {
      for (ForceKind kind : {ForceKind::Moment, ForceKind::Shear}) {
        for (int s = 0; s < 2; ++s) {
          for (int i = 0; i < doc.CheckingPointCount; ++i) {
            digest.Add(vehicle.SelectValue(k, s, kind, i));
            for (const CLoadPlacement& p : vehicle.SelectPlacementList(k, s, kind, i)) {
              digest.Add(p.StartPosition);
              digest.Add(p.Reversed);
              for (int j = 0; j < p.AxleCount; ++j) {
                digest.Add(p.Ordinates[j]);
                digest.Add(p.Products[j]);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace

std::string LaneDigest() {
  std::mt19937_64 rng(1050);
  Digest digest;
  for (int c = 0; c < 4; ++c) {
    CEffectDoc doc = LongLine(rng);
    AddRun(digest, doc);
  }
  for (int c = 0; c < 60; ++c) {
    CEffectDoc doc = RandomDoc(rng, 3);
    AddRun(digest, doc);
  }
  return digest.Hex();
}

}  // namespace dravik::fennick::testing
