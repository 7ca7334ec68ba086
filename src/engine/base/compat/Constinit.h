#pragma once

// KLONDIKE_CONSTINIT_VECTOR: constinit on a static std::vector where the standard library's vector can be
// constant-initialised (C++20's constexpr vector). The web build's C++ library cannot; there it is
// initialised before main like any static, which is safe because that program never runs static
// destructors (the page's runtime stays alive once main has returned).
#include <vector>

#if defined(__cpp_lib_constexpr_vector)
#define KLONDIKE_CONSTINIT_VECTOR constinit
#else
#define KLONDIKE_CONSTINIT_VECTOR
#endif
