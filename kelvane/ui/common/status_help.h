#pragma once
// The one-line help sentences of the input pages, shown in panel 1 of the
// main window's status bar: text boxes and combo boxes on focus (pointer
// flag 0), frames, buttons, the catalogue check box and the moving-load lists
// on pointer moves (pointer flag non-zero). A family is chosen by the pointer
// flag and the group the calling control passes, the sentence by its index.
//
// Each lookup gives the sentence to show, an empty sentence where the panel
// is cleared, or nothing where the panel keeps its text.

#include <optional>
#include <string>

namespace dravik::kelvane::ui {

using HelpSentence = std::optional<std::string>;

// Page 1: focus of Txt_gm01(i) (group 0) and Txt_gm03(i) (group 1); pointer
// over Bt_gm1 (group 6) and frames Frm_gm1(i) (group 7).
HelpSentence ShowHelpPage1(int index, int group, int pointerFlag);
// Page 2: focus of Txt_gm11(i) (group 0); pointer over frames Frm_gm2(i) (1).
HelpSentence ShowHelpPage2(int index, int group, int pointerFlag);
// Page 3: focus of Txt_gm2(i) (0), Cmb_gm31(i) (4), Cmb_gm32(i) (5); pointer
// over Bt_gm3 (1), Chk_gm03 (2), frames Frm_gm3(i) (3).
HelpSentence ShowHelpPage3(int index, int group, int pointerFlag);
// Page 4: pointer over Bt_gm4(i) (group 2).
HelpSentence ShowHelpPage4(int index, int group, int pointerFlag);
// Page 5: focus of Txt_gm5(i) (0), Cmb_gm52(i) (5); pointer over frames
// Frm_gm5(i) (3), Lst_gm50(i) (6), Bt_gm53(i) (7), Bt_gm54(i) (8).
HelpSentence ShowHelpPage5(int index, int group, int pointerFlag);

}  // namespace dravik::kelvane::ui
