#pragma once
// The two load tables of the analysis input: every distinct set of six load
// values of the beam-line nodes (concentrated loads) and of the beam members
// (distributed loads) is listed once, and each node and member refers to its
// record per basic load case. Record 0 of both tables is all zeros: the
// record of every case without load.

#include <array>
#include <vector>

namespace dravik::sandrix {

class CLoadRecord {
 public:
  std::array<double, 6> Values{};
};
using CConcentratedLoad = CLoadRecord;
using CDistributedLoad = CLoadRecord;

// The position of the first record equal to `values` (exact comparison),
// appending one when there is none.
int FindOrAppendLoad(std::vector<CLoadRecord>& table, const std::array<double, 6>& values);

}  // namespace dravik::sandrix
