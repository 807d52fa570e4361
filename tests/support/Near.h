#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace qor::test {

/// Compares two points or vectors, 2D or 3D: `EXPECT_TRUE(Near(point, {1, 2, 3}))`.
template <class Tuple>
testing::AssertionResult Near(const Tuple& actual, const Tuple& expected, double tolerance = 1e-4) {
    if ((actual - expected).Norm() <= tolerance)
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "got " << actual.x << ", " << actual.y;
    if constexpr (requires { actual.z; })
        failure << ", " << actual.z;
    return failure;
}

}  // namespace qor::test
