#pragma once

// <bit>, with std::bit_cast where the standard library lacks it (the web build's C++ library). The
// compiler's builtin does the work, as the library's own version would.
#include <bit>
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}

} // namespace std
#endif
