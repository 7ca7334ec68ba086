#pragma once

// GoogleTest support for engine::Result: a printer, so a failed comparison shows the value or the error
// message, and the matcher IsOk(), which names the error when there is one:
//
//     EXPECT_THAT(GameStateValidator::CheckPiles(state), IsOk());

#include "engine/base/Result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>

namespace engine {

template <class T>
void PrintTo(const Result<T>& result, std::ostream* out)
{
    if (!result)
        *out << "failure \"" << result.error() << "\"";
    else if constexpr (std::is_void_v<T>)
        *out << "ok";
    else
        *out << "ok " << ::testing::PrintToString(result.value());
}

} // namespace engine

namespace testing_support {

MATCHER(IsOk, negation ? "is a failure" : "is ok")
{
    if (arg.ok())
        return true;
    *result_listener << "fails with \"" << arg.error() << "\"";
    return false;
}

} // namespace testing_support
