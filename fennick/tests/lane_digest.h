#pragma once
// What a run of generated cases gives, reduced to a digest of the bits of
// every governing value and of every placed copy's start, turn, ordinates
// and products: the same digest, the same doubles.

#include <string>

namespace dravik::fennick::testing {

std::string LaneDigest();

}  // namespace dravik::fennick::testing
