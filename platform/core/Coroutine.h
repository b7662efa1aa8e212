#pragma once

// The browser build's libc++ still keeps coroutines in std::experimental; its clang lowers them all the same.
#if defined(__EMSCRIPTEN__)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#include <coroutine>
#endif
