#include "sandrix/records/constant_tables.h"

#include <cmath>
#include <string>

#include "common/batch_helpers.h"

namespace dravik::sandrix {

BarTables InitConstantTables() {
  BarTables t;
  t.BarDesignation = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
  t.BarDiameter = {6.35, 9.53, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9, 38.1, 41.3, 50.8};
  const double pi = std::acos(-1.0);
  for (int k = 0; k < kBarSizeCount; ++k) {
    const double d = t.BarDiameter[k];
    t.BarArea[k] = batch::RoundTo(pi * d * d * 0.25, 3);
  }
  return t;
}

Result<int> BarDesignationOfCode(const BarTables& bars, int code, const char* what) {
  if (code == 0) return 0;
  if (code < 0 || code > kBarSizeCount) {
    return Fail(std::string(what) + ": bar code " + std::to_string(code) +
                " is not in the bar table (0 to " + std::to_string(kBarSizeCount) + ")");
  }
  return bars.BarDesignation[code - 1];
}

}  // namespace dravik::sandrix
