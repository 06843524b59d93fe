// The coroutine types from whichever header the standard library has: g++'s libstdc++ has
// <coroutine>; the libc++ of the web compiler only <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace oink {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace oink
#else
#include <experimental/coroutine>
namespace oink {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace oink
#endif
