// How many times longer a test waits for work to finish in a build with the
// sanitizers' checks (scripts/test-sanitized defines CORVAK_SANITIZED_BUILD
// there): instrumented code runs two to three times slower, and slower still
// on a machine busy with other builds. 1 in every other build.
#pragma once

namespace Testing {

#ifdef CORVAK_SANITIZED_BUILD
inline constexpr int sanitizedSlowdown = 6;
#else
inline constexpr int sanitizedSlowdown = 1;
#endif

} // namespace Testing
