# How the browser build compiles and links (Emscripten 3.1).
#
# The game throws (readers report bad data with exceptions), so exceptions
# are on everywhere, compiled and linked alike, and the libraries of
# scripts/build-web-deps are built the same way. They are WebAssembly's own
# exceptions rather than Emscripten's JavaScript ones, which wrap every call
# that may throw: the Game-scene frame runs about a fifth faster so. This
# Emscripten's libc++ has coroutines only as the Coroutines TS
# (engine/routines/coroutine.h), which its clang warns about on every
# routine; routines resume each other by symmetric transfer, which needs
# WebAssembly's tail calls. Browsers have had both since 2023 (Safari since
# 18.2, late 2024).
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# The browser build has no tools of its own: the content is baked and the
# sounds synthesised by a desktop build, the dev one that `make test` makes.
set(KAGEE_BAKED_ASSETS "${PROJECT_SOURCE_DIR}/build/dev/assets" CACHE PATH
    "The assets folder of a desktop build: its baked content and sounds")
