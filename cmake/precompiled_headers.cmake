# The library headers nearly every source includes, parsed once per target
# instead of once per source: most of a source's compile time went into
# reading these. Only headers that change with the system belong here, never
# the project's own (a change to one would rebuild every source).
set(KAGEE_PRECOMPILED_HEADERS
  <algorithm> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span>
  <sstream> <string> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(kagee_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${KAGEE_PRECOMPILED_HEADERS} ${ARGN})
endfunction()
