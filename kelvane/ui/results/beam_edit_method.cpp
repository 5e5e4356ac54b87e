/*
 * Maps a stored edit method to a dialog option and back; a stored 7 shows as option 2 and returns
 * as 2, so a round trip normalises it.
 */
#include "kelvane/ui/results/beam_edit_method.h"

namespace dravik::kelvane::ui {

const std::array<std::string, 3>& BeamEditMethodOptions() {
  static const std::array<std::string, 3> options = {"梁全体で一括編集", "支点部・支間部毎に編集",
                                                     "各支点部・各支間部毎に編集"};
  return options;
}

int OptionOfEditMethod(std::int16_t editMethod) {
  if (editMethod == 0) return 0;
  if (editMethod == 1) return 1;
  return 2;
}

std::int16_t EditMethodOfOption(int option) {
  if (option == 0) return 0;
  if (option == 1) return 1;
  return 2;
}

}  // namespace dravik::kelvane::ui
