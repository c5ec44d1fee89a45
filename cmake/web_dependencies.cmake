# The libraries of the browser build, as the same targets the desktop's
# find_package calls give, so the rest of the build names them alike.
#
# scripts/build-web-deps compiles those with no header-only form (SQLite,
# Box2D, Google Benchmark) to WebAssembly from their Debian sources into
# KAGEE_WEB_DEPS, and stages there the folders of the header-only ones
# (glm, fmt, spdlog, nlohmann-json, stb) from the Debian packages: the
# browser build must not see the rest of /usr/include, whose C library is
# not the browser's.
set(KAGEE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH
    "The WebAssembly libraries scripts/build-web-deps made")
if(NOT EXISTS "${KAGEE_WEB_DEPS}/include/glm")
  message(FATAL_ERROR "No web libraries in ${KAGEE_WEB_DEPS}: run scripts/build-web-deps ${KAGEE_WEB_DEPS}")
endif()

function(kagee_web_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE "${KAGEE_WEB_DEPS}/include")
  target_compile_definitions(${target} INTERFACE ${ARGN})
endfunction()

function(kagee_web_static_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${KAGEE_WEB_DEPS}/lib/${file}")
  target_include_directories(${target} SYSTEM INTERFACE "${KAGEE_WEB_DEPS}/include")
endfunction()

kagee_web_header_library(glm::glm)
kagee_web_header_library(fmt::fmt FMT_HEADER_ONLY)
kagee_web_header_library(spdlog::spdlog)
kagee_web_header_library(nlohmann_json::nlohmann_json)
kagee_web_static_library(SQLite::SQLite3 libsqlite3.a)
kagee_web_static_library(box2d::box2d libbox2d.a)
kagee_web_static_library(benchmark::benchmark libbenchmark.a)
kagee_web_static_library(benchmark::benchmark_main libbenchmark_main.a)
