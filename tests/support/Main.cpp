/*
 * Runs all registered tests while temporary setting folders are in place.
 */
#include <gtest/gtest.h>

#include "tests/support/Environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const qor::test::FreshSettings sparesTheUsersSettings;
    return RUN_ALL_TESTS();
}
