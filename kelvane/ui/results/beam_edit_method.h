#pragma once
// The choice of the beam edit method dialog 梁の編集方法: how far a change of
// beam reinforcement in the result grids reaches along the beam. Option 0
// "梁全体で一括編集" (EditMethod 0, the whole beam), 1 "支点部・支間部毎に編集"
// (1, all support or all span points), 2 "各支点部・各支間部毎に編集" (2, one
// point alone).

#include <array>
#include <cstdint>
#include <string>

namespace dravik::kelvane::ui {

inline constexpr const char* kBeamEditMethodCaption = "梁の編集方法";
const std::array<std::string, 3>& BeamEditMethodOptions();

// The option shown for a stored EditMethod: any value but 0 and 1 (from a
// file) shows option 2.
int OptionOfEditMethod(std::int16_t editMethod);
// The EditMethod that O.K. stores for the selected option.
std::int16_t EditMethodOfOption(int option);

}  // namespace dravik::kelvane::ui
