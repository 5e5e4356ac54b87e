#pragma once
// The result list window 計算結果 (frmRTList) without its widgets: two tabs,
// 床版の検討結果 and 梁の検討結果, each with its list grid GridofRTList(t), its
// O.K. button and, in limit-state design, the header boxes that carry the
// titles of the three limit states over the top header row. Laid out for the
// design method of the run; the marks are result_list_marks.h's.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/ui/results/result_grid.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kResultListCaption = "計算結果";
inline constexpr int kListGridLeft = 360;
inline constexpr int kListGridTop = 600;
inline constexpr int kListOkWidth = 1305;
inline constexpr int kListOkHeight = 315;
inline constexpr int kListFormHeight = 5000;
inline constexpr int kListTabHeight = 4580;

struct ListButtonPlace {
  int Left = 0;
  int Top = 0;
};

// A borderless read-only box over the header row of a list grid.
struct ListHeaderBox {
  std::string Text;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = false;
  bool Enabled = false;
  Rgb BackColor = kFixedBackColor;
};

struct ResultListView {
  std::array<std::string, 2> TabCaptions{"床版の検討結果", "梁の検討結果"};
  std::array<bool, 2> TabVisible{};
  int CurrentTab = 0;
  int FormWidth = 0;
  int FormHeight = 0;
  int TabWidth = 0;
  int TabHeight = 0;
  std::array<ResultGrid, 2> GridofRTList;
  std::array<ListButtonPlace, 2> Bt_OK{};
  std::array<ListHeaderBox, 8> Txt_Lbl{};
  std::array<ListHeaderBox, 6> Txt_Dmy{};
  bool Loaded = false;
  // Counts every layout and fill, so the window redraws only what changed.
  std::uint64_t Generation = 0;
};

// What the layout reads besides the selectors' entries.
struct ListLayoutInputs {
  bool limitState = false;
  bool chlorideOn = false;
  bool slabDesigned = true;
  bool beamsDesigned = true;
  // Row labels: the entries of the slab and the beam selector.
  std::vector<std::string> slabRows;
  std::vector<std::string> beamRows;
};

// The open sequence's layout: both tabs laid out, visible or not, the tab and
// form sizes from the beam grid, the O.K. buttons and the header boxes. Marks
// are not written.
void LayOutResultList(ResultListView& list, const ListLayoutInputs& inputs);

}  // namespace dravik::kelvane::ui
