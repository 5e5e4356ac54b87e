/*
 * Builds the check, store and show functions of two grid pages; each check stores the grid first,
 * because the comparison with the snapshot sees only the input data.
 */
#include "kelvane/ui/common/pile_soil_sections.h"

namespace dravik::kelvane::ui {

BoundSection::Step PileRowStep(ProgramState& state, std::function<void()> storePileRow,
                               std::function<void()> showPileRow) {
  // The functions are kept after this call returns, so the state must outlive them.
  ProgramState* s = &state;
  return {[s, storePileRow](PageBinding& binding) {
            binding.MarkGridStored();
            if (storePileRow) storePileRow();
            return PileDimensionsChanged(s->data, s->snapshot);
          },
          [storePileRow](PageBinding& binding) {
            // CheckPageChanged resets the mark before the check and StorePage resets it after this
            // step, so it holds for one commit only.
            if (binding.GridStoredByCheck()) return;
            if (storePileRow) storePileRow();
          },
          [showPileRow](PageBinding&) {
            if (showPileRow) showPileRow();
          }};
}

BoundSection::Step SoilGridStep(ProgramState& state, std::function<void()> storeSoilGrid,
                                std::function<void()> showSoilGrid) {
  ProgramState* s = &state;
  return {[s, storeSoilGrid](PageBinding&) {
            if (storeSoilGrid) storeSoilGrid();
            return SoilLayersChanged(s->data, s->snapshot);
          },
          [storeSoilGrid](PageBinding&) {
            if (storeSoilGrid) storeSoilGrid();
          },
          [showSoilGrid](PageBinding&) {
            if (showSoilGrid) showSoilGrid();
          }};
}

}  // namespace dravik::kelvane::ui
