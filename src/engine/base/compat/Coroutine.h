#pragma once

// <coroutine>, or, where the standard library has only its earlier form (the web build's C++ library), that
// form under the standard's names. The compiler accepts both; the names are the same types either way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

} // namespace std
#endif
