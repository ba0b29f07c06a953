#pragma once
// The coroutine types under their standard names. A standard library that still keeps them in
// <experimental/coroutine> (the libc++ of the web build) gets them lifted into std.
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
} // namespace std
#endif
