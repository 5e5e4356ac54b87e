#pragma once

namespace dravik::platform {

// Whether this build runs under the address and undefined-behaviour
// sanitizers, where code runs many times slower: tests leave their largest
// cases to the other builds there.
#if defined(DRAVIK_SANITIZED)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace dravik::platform
