# How the browser build compiles and links (Emscripten 3.1).
#
# The game throws (readers report bad data with exceptions), so exceptions
# are on everywhere, compiled and linked alike. This Emscripten's libc++
# has coroutines only as the Coroutines TS (engine/routines/coroutine.h),
# which its clang warns about on every routine.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# The browser build has no tools of its own: the content is baked and the
# sounds synthesised by a desktop build, the dev one that `make test` makes.
set(KAGEE_BAKED_ASSETS "${PROJECT_SOURCE_DIR}/build/dev/assets" CACHE PATH
    "The assets folder of a desktop build: its baked content and sounds")
