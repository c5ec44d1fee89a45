// The standard coroutine types, wherever the standard library keeps them. The
// browser's toolchain (Emscripten 3.1 and its libc++) still ships them only
// as the Coroutines TS, in <experimental/coroutine> and std::experimental;
// there they are brought into std under their standard names, so the
// routines are written once against std::coroutine_handle and friends.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
