#pragma once
// The characteristic value β = (kH D / 4 E I)^(1/4) of a pile on elastic
// foundation. kH depends on β itself, through the loaded width √(D/β) and its
// average over the depth 1/β below the ground surface, so β is found by
// fixed-point iteration.

#include "torvane/frame/frame_pile.h"

namespace dravik::torvane {

// Sets the pile's Beta and InverseBeta from its embedded members (the first
// EmbeddedSegments of Segments, tip first). The members' N values must be
// final: a cohesive layer's N is derived from its cohesion beforehand. A pile
// without soil, or whose soil gives no modulus, gets β = 0.
void CalcPileCharacteristic(CFramePile& pile);

}  // namespace dravik::torvane
