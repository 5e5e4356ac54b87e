#include "kelvane/data/moving_load_record.h"

#include <algorithm>
#include <cstddef>

namespace dravik::kelvane {

std::string MovingLoadLimitFault(const MovingLoad& load) {
  if (load.PatchCount < 0 || load.PatchCount > kMaxPatches)
    return "接地面の数 " + std::to_string(load.PatchCount) + " が 0～12 にありません";
  const char* lineNames[2] = {"全幅方向", "全長方向"};
  for (std::size_t d = 0; d < 2; ++d) {
    std::int16_t count = load.Lines[d].Count;
    if (count < 0 || count > kMaxLoadLinePoints)
      return std::string(lineNames[d]) + "の荷重の数 " + std::to_string(count) + " が 0～20 にありません";
  }
  return {};
}

std::int16_t AddMovingLoadEntry(InputData& data) {
  const auto index = static_cast<std::size_t>(std::max<int>(data.MovingLoadCount, 0)) + 1;
  data.MovingLoads.resize(index + 1);
  data.MovingLoads[index].BeamUse = 1;
  data.MovingLoads[index].SlabUse = 1;
  return static_cast<std::int16_t>(index);
}

void CancelMovingLoadEntry(InputData& data, std::int16_t& editIndex) {
  if (editIndex != data.MovingLoadCount + 1) return;
  if (data.MovingLoads.size() > static_cast<std::size_t>(editIndex))
    data.MovingLoads.resize(static_cast<std::size_t>(editIndex));
  --editIndex;
}

void DeleteMovingLoad(InputData& data, std::int16_t index) {
  if (index < 1 || index > data.MovingLoadCount) return;
  const auto i = static_cast<std::size_t>(index);
  if (i >= data.MovingLoads.size()) return;
  data.MovingLoads.erase(data.MovingLoads.begin() + static_cast<std::ptrdiff_t>(i));
  --data.MovingLoadCount;
  data.MovingLoads.resize(static_cast<std::size_t>(data.MovingLoadCount) + 1);
}

}  // namespace dravik::kelvane
