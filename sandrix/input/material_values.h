#pragma once
// Values derived from the materials of the control file.

#include "sandrix/records/control_header.h"
#include "sandrix/records/pile_cell.h"

namespace dravik::sandrix {

// Design strengths per limit state, the concrete shear and punching terms,
// the modular ratio and the allowable stresses of allowable-stress design,
// interpolated in the concrete strength.
void DeriveMaterialValues(CControlHeader& control);

// Area and second moment of the steel pipe above the joint, and below it
// when the pile has a joint (m², m⁴).
void PipeSectionConstants(CInputPile& pile);

}  // namespace dravik::sandrix
