#pragma once
// A vehicle of the moving loads: its contact patches and its two load lines
// of axles. Positions and sizes m, loads kN.

#include <array>
#include <string>
#include <vector>

namespace dravik::sandrix {

struct ContactPatch {
  double X = 0.0;
  double Y = 0.0;
  double WidthX = 0.0;
  double WidthY = 0.0;
  double Load = 0.0;
};

struct Axle {
  double Position = 0.0;
  double Load = 0.0;
};

class CInputVehicle {
 public:
  int BeamUse = 0;
  int SlabUse = 0;
  std::string Name;  // CP932 bytes, at most 127
  // 0 トラック・トレーラー, 1 フォークリフト, 2 トラッククレーン(アウトリガー),
  // 3 ガントリークレーン.
  int Series = 0;
  double RatedLoad = 0.0;
  int Condition = 0;  // 0 常時, 1 地震時
  int ListFlag1 = 0;
  int ListFlag2 = 0;
  double TotalWidth = 0.0;
  double TotalLength = 0.0;
  double TotalLoad = 0.0;
  // At most 12; after SortVehiclePatches group 0 first, then group 1.
  std::vector<ContactPatch> Patches;
  // Group 0 the patches with Y ≥ 0, group 1 those with Y < 0, each by
  // ascending X.
  std::array<std::vector<ContactPatch>, 2> PatchGroups;
  // Load line 0 across the width, 1 along the length; at most 20 axles each.
  std::array<std::vector<Axle>, 2> Axles;

  int PatchCount() const { return static_cast<int>(Patches.size()); }
  int GroupPatchCount(int g) const { return static_cast<int>(PatchGroups[g].size()); }
  int AxleCount(int line) const { return static_cast<int>(Axles[line].size()); }

  // Splits the patches into the two groups, orders each group and each load
  // line by position (equal positions keep their input order) and puts the
  // groups back into Patches.
  void SortVehiclePatches();
  // Adds the patch loads to TotalLoad.
  void SumVehicleLoad();
};

}  // namespace dravik::sandrix
